/*
 * Exposes the registration program as C functions over one shared PilvoApp. Each call to pilvo
 * picks a user interface, lends it to the application for that run and destroys it afterwards,
 * while the application lives on between calls.
 */
#include "registration/AnswerDriver.h"
#include "registration/NoScreenUi.h"
#include "registration/PilvoApp.h"
#include "registration/PilvoTrace.h"
#include "registration/lib/pilvo.h"

#include <cstdlib>
#include <dlfcn.h>
#include <memory>
#include <string>

#ifdef PILVO_HAVE_GTK
#include "registration/lib/gtk/GtkPilvoUi.h"
#endif

#define PILVO_EXPORT __attribute__((visibility("default")))

namespace
{
// The folder this library was loaded from, where its modem library lies.
std::string LibraryFolder()
{
    // The address of a function in this library leads dladdr to the library's own file;
    // "/opt/x/lib.so" then gives "/opt/x".
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&genid), &info) == 0 || !info.dli_fname)
        return {};
    const std::string path = info.dli_fname;
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

PilvoApp& Application()
{
    // Built on the first call, whichever export makes it, and shared by later ones.
    static PilvoApp application(LibraryFolder());
    return application;
}

std::unique_ptr<PilvoUi> ChooseUi()
{
    if (const char* answers = std::getenv("PILVO_ANSWERS"); answers && answers[0])
    {
        if (auto commands = AnswerScript::Load(answers))
            return std::make_unique<AnswerDriver>(std::move(*commands));
        // An unreadable answer file leads to the screenless interface, so a scripted run does not
        // stop at a window nobody attends.
        PilvoTrace::Line(std::string("The answer file ") + answers + " cannot be read");
        return std::make_unique<NoScreenUi>();
    }
#ifdef PILVO_HAVE_GTK
    // Open gives null when GTK cannot start, and the choice falls through to the screenless
    // interface.
    if (auto screen = GtkPilvoUi::Open())
        return screen;
#endif
    return std::make_unique<NoScreenUi>();
}
} // namespace

extern "C"
{
    PILVO_EXPORT int32_t SetLanguage(int32_t)
    {
        return 1;
    }

    PILVO_EXPORT int32_t genid(void)
    {
        return Application().GenId();
    }

    PILVO_EXPORT int32_t pilvo(const char* infoFile, int32_t)
    {
        const std::unique_ptr<PilvoUi> ui = ChooseUi();
        return Application().Pilvo(infoFile ? infoFile : "", *ui);
    }

    PILVO_EXPORT int32_t _StandAlonePilvo(void*, void*, const char* commandLine, int32_t)
    {
        // The result is dropped; the call is made for what it does before the wizard runs.
        genid();
        return pilvo(commandLine, 0);
    }
}
