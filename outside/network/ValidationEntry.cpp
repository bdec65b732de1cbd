// The validation library: the game asks it once before it binds the network library. When the
// settings beside it name a game server, it signs the user in there first: a name whose token
// this computer does not hold, or a table the server does not offer, is refused with the
// server's reason in a message box, and the game stays off-line. Without a server, or when the
// server cannot be reached now, every game goes on.
#include "outside/network/LoopbackLink.h"
#include "outside/network/NetworkLibraryApi.h"
#include "outside/network/NetworkSettings.h"
#include "outside/network/TokenStore.h"

#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <thread>

#define TAVRIN_VALIDATION_DECLARE(name, result, parameters)                                        \
    extern "C" __attribute__((visibility("default"))) result name parameters;
TAVRIN_VALIDATION_ENTRIES(TAVRIN_VALIDATION_DECLARE)
#undef TAVRIN_VALIDATION_DECLARE

namespace
{
constexpr uint64_t kSignInWaitMs = 5000;
constexpr uint64_t kPollMs = 10;
constexpr int32_t kGoOn = 0;
constexpr int32_t kStayOffline = -1;
constexpr const char* kCaption = "Network Sign-in";
constexpr uint32_t kOkStop = 0x10;

using MessageBox = int32_t (*)(const char* text, const char* caption, uint32_t flags);

uint64_t NowMs()
{
    using namespace std::chrono;
    return static_cast<uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The program's own message box, as the system's would be shown; standard error without one.
void Show(const std::string& text)
{
    const auto box = reinterpret_cast<MessageBox>(dlsym(RTLD_DEFAULT, "TavrinSystemMessageBox"));
    if (box)
        box(text.c_str(), kCaption, kOkStop);
    else
        std::fprintf(stderr, "%s: %s\n", kCaption, text.c_str());
}

// The server's refusal, empty when it took the sign-in or could not be asked.
std::string SignIn(const NetworkSettings& settings, uint16_t port)
{
    LoopbackLink link(settings.ServerHost(), port, settings.user, settings.table,
                      TokenStore::DefaultFolder(), LoopbackLink::Purpose::SignIn);
    const uint64_t until = NowMs() + kSignInWaitMs;
    while (NowMs() < until && !link.IsSignedIn() && link.Refusal().empty() && !link.IsGivenUp())
    {
        link.Poll(NowMs());
        if (link.ConnectStatus() < 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
    return link.Refusal();
}
} // namespace

int32_t VNWValidate(const char*, int32_t*, int32_t*, int32_t*, const char*, const char*, void*)
{
    const NetworkSettings settings = NetworkSettings::ReadBesideLibrary();
    const std::optional<uint16_t> port = settings.ServerPort();
    if (!settings.scenario.empty() || settings.server.empty() || !port)
        return kGoOn;
    const std::string refusal = SignIn(settings, *port);
    if (refusal.empty())
        return kGoOn;
    Show("The game server at " + settings.server + " does not let " + settings.user +
         " play: " + refusal);
    return kStayOffline;
}
