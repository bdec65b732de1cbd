/*
 * Compares the size SDL holds for a window with the one the X server reports, and sends the server
 * SDL's position and size when they differ.
 */
#include "engine/platform/sdl/X11WindowSize.h"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef TAVRIN_HAVE_X11
#include <X11/Xlib.h>
#endif

bool MatchX11WindowSize(SDL_Window* window)
{
#ifdef TAVRIN_HAVE_X11
    SDL_SysWMinfo info;
    // SDL checks this version to know which struct layout the caller was built with, so it must be
    // set before the query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    Display* display = info.info.x11.display;
    const Window xWindow = info.info.x11.window;
    XWindowAttributes attributes;
    int width = 0, height = 0, x = 0, y = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_GetWindowPosition(window, &x, &y);
    if (!XGetWindowAttributes(display, xWindow, &attributes) || width <= 0 || height <= 0 ||
        (attributes.width == width && attributes.height == height))
        return false;
    XMoveResizeWindow(display, xWindow, x, y, static_cast<unsigned>(width),
                      static_cast<unsigned>(height));
    // Xlib buffers requests; this sends the resize now.
    XFlush(display);
    return true;
#else
    return false;
#endif
}
