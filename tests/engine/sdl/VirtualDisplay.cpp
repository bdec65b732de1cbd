/*
 * Starts an Xvfb server, connects to it and stands in for the user through plain Xlib calls. The
 * constructor learns the display number through a pipe and keeps the process id, name and
 * connection; the destructor closes the connection before it ends the server. The window methods
 * share that one connection and do not check it, so a test has to see that the display is up
 * first. Window ids come from a search by title and then go into screenshots, sent events and
 * resizes.
 */
#include "tests/engine/sdl/VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#define TAVRIN_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// This check has its own #if because a compiler without __has_feature could not parse the call in
// the line above.
#define TAVRIN_LEAK_CHECKED 1
#endif
#endif
#ifdef TAVRIN_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>

// The toolkit's font look-ups run on threads of its own, which the thread-local switch of
// `StopCountingLeaks` does not reach: the font library's cache they fill lives as long as the
// process and is never given back.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
#endif

extern char** environ;

namespace test_support
{
namespace
{
// A failed request shows in what the test then finds; it does not end the test program.
int NoteError(Display* connection, XErrorEvent* error)
{
    char text[256] = {};
    XGetErrorText(connection, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X error: %s\n", text);
    return 0;
}
} // namespace

void StopCountingLeaks()
{
#ifdef TAVRIN_LEAK_CHECKED
    // No matching enable follows, so what the calling thread allocates from here on stays
    // uncounted.
    __lsan_disable();
#endif
}

VirtualDisplay::VirtualDisplay()
{
    int ready[2];
    if (pipe(ready) != 0)
        return;
    // The child inherits the pipe's write end under the same number, so the number can be passed
    // as text.
    const std::string readyFd = std::to_string(ready[1]);
    const std::string screen =
        std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
    // The server ends with its last client, so that it does not outlive a test that crashed.
    std::vector<std::string> arguments{"Xvfb", "-displayfd", readyFd, "-screen",   "0",
                                       screen, "-nolisten",  "tcp",   "-terminate"};
    // These pointers lead into the strings of `arguments`, which must stay unchanged until the
    // spawn; the list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const bool started =
        posix_spawnp(&server, "Xvfb", &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the write end stayed open, a server that died early would not show as end
    // of file, and the read loop would sit out its timeout.
    close(ready[1]);
    // A failed spawn leaves the process id unspecified; 0 keeps the destructor from signalling
    // some other process.
    if (!started)
        server = 0;
    // The server writes its display number once it takes connections.
    std::string number;
    pollfd waiting{ready[0], POLLIN, 0};
    char digit = 0;
    // The ten seconds apply to each byte, not to the whole number. Reading "12" and a newline
    // gives the name ":12"; if no digit arrives, there is no connection and IsUp() stays false.
    while (started && poll(&waiting, 1, 10'000) == 1 && read(ready[0], &digit, 1) == 1 &&
           digit != '\n')
        number += digit;
    close(ready[0]);
    if (!number.empty())
    {
        name = ":" + number;
        // The handler counts for the whole process. Xlib's default one would exit the program on a
        // failed request, such as one for a window that has just gone.
        XSetErrorHandler(NoteError);
        connection = XOpenDisplay(name.c_str());
    }
}

VirtualDisplay::~VirtualDisplay()
{
    if (connection)
        XCloseDisplay(connection);
    if (server > 0)
    {
        // The server may have ended already with its last client, but its process id stays taken
        // until waitpid collects it.
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
}

std::optional<XWindowId> VirtualDisplay::WaitForWindow(const std::string& title,
                                                       std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The search runs at least once, even with a limit of zero.
    do
    {
        if (const std::optional<XWindowId> found = FindWindow(DefaultRootWindow(connection), title))
            return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

Screenshot VirtualDisplay::Take(XWindowId window)
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(connection, window, &attributes);
    Screenshot shot{attributes.width, attributes.height, {}};
    XImage* image = XGetImage(connection, window, 0, 0, attributes.width, attributes.height,
                              AllPlanes, ZPixmap);
    // XGetImage fails for a window that is not viewable or lies partly off the screen; the caller
    // then gets an empty screenshot of size 0 by 0.
    if (!image)
        return {};
    // Row by row from the top is the order in which Screenshot::At finds a pixel.
    for (int32_t y = 0; y < shot.height; ++y)
        for (int32_t x = 0; x < shot.width; ++x)
            shot.pixels.push_back(static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF);
    XDestroyImage(image);
    return shot;
}

void VirtualDisplay::Close(XWindowId window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server sends the event to the client that created the window.
    // This only asks that client to close it, so the window may still be there on return.
    XSendEvent(connection, window, False, NoEventMask, &event);
    XFlush(connection);
}

void VirtualDisplay::PressEnter(XWindowId window)
{
    PressKey(window, XK_Return);
}

void VirtualDisplay::PressHelpKey(XWindowId window)
{
    PressKey(window, XK_F1);
}

void VirtualDisplay::PressKey(XWindowId window, unsigned long keysym)
{
    XEvent event{};
    event.xkey.display = connection;
    event.xkey.window = window;
    event.xkey.root = DefaultRootWindow(connection);
    // Key events carry a keycode, which depends on the server's keyboard mapping, so the keysym is
    // translated on this connection.
    event.xkey.keycode = XKeysymToKeycode(connection, keysym);
    event.xkey.same_screen = True;
    for (const int type : {KeyPress, KeyRelease})
    {
        event.xkey.type = type;
        // The event names its window, so no keyboard focus is needed. True lets it pass up to an
        // ancestor if no client selected such events on the window itself.
        XSendEvent(connection, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
                   &event);
    }
    XFlush(connection);
}

void VirtualDisplay::Resize(XWindowId window, int32_t width, int32_t height)
{
    // Only what lies on the screen can be looked at.
    XMoveResizeWindow(connection, window, 0, 0, static_cast<unsigned>(width),
                      static_cast<unsigned>(height));
    // Waits for the server to apply the new size, not for the window's owner to redraw.
    XSync(connection, False);
}

void VirtualDisplay::Sync()
{
    XSync(connection, False);
}

std::string VirtualDisplay::TitleOf(XWindowId window)
{
    const Atom utf8Name = XInternAtom(connection, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(connection, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The length counts 32-bit units, so up to 4096 bytes of title are read.
    if (XGetWindowProperty(connection, window, utf8Name, 0, 1024, False, utf8, &type, &format,
                           &count, &after, &data) == Success &&
        data)
        title.assign(reinterpret_cast<char*>(data), count);
    if (data)
        XFree(data);
    char* plain = nullptr;
    // Windows without a UTF-8 title fall back to the older WM_NAME property.
    if (title.empty() && XFetchName(connection, window, &plain) && plain)
        title = plain;
    if (plain)
        XFree(plain);
    return title;
}

std::optional<XWindowId> VirtualDisplay::FindWindow(XWindowId parent, const std::string& title)
{
    Window root = 0, ignored = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(connection, parent, &root, &ignored, &children, &count))
        return std::nullopt;
    std::optional<XWindowId> found;
    for (unsigned int i = 0; i < count && !found; ++i)
    {
        XWindowAttributes attributes{};
        XGetWindowAttributes(connection, children[i], &attributes);
        // A window that is not viewable cannot match, but its children are still searched, depth
        // first. The parent itself is not compared.
        if (attributes.map_state == IsViewable && TitleOf(children[i]) == title)
            found = children[i];
        else
            found = FindWindow(children[i], title);
    }
    if (children)
        XFree(children);
    return found;
}

} // namespace test_support
