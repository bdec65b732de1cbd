/*
 * Starts, resets and ends an on-line session and keeps the player's bank during it. The session
 * constructor makes itself TheORVOCore, copies the game's seat records, resets, and binds first
 * the validation library and then the network library. `active` is set only when all of the
 * binding worked, and the destructor uses it to decide whether there is a library to close. Calls
 * to the service go through the table of Network(), which Unbind empties. Bank and reserve are
 * stored with integrityAddend added and must be read and written through their methods.
 */
#include "casino/online/ORVO.h"

#include "casino/online/ClientORVO.h"
#include "casino/online/NetworkLibrary.h"
#include "casino/room/Game.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelGame.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/Random.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/Window.h"

#include <algorithm>
#include <cstdlib>

ORVO* TheORVOCore = nullptr;

namespace
{

constexpr const char* kBankKey = "dravocasinobank";
constexpr int32_t kNewAccount = 5000;
constexpr int64_t kMaxBank = 2000000000;
// The service answers 0 while the account is on its way; it is asked this often at most.
constexpr int32_t kBankTries = 100;
constexpr uint32_t kBankRetryMilliseconds = 100;

Window* GameWindow()
{
    return TheApplication ? TheApplication->GetWindow() : nullptr;
}

Game* CasinoGame()
{
    // Null both when there is no game and when the current one is not a Game, so callers need a
    // single test.
    return dynamic_cast<Game*>(TheGame);
}

uint64_t Now()
{
    return HasPlatform() ? Platform().Milliseconds() : 0;
}

// The frame's pump and the window's emote keys reach whichever core is current through the hooks
// the cores set in the engine while any of them exists.
int32_t LiveCores = 0;

void PumpCurrentCore()
{
    if (TheORVOCore)
        TheORVOCore->DoFrame();
}

bool SendCurrentCoreEmote(int32_t digit)
{
    if (!TheORVOCore)
        return false;
    TheORVOCore->SendEmote(digit);
    return true;
}

void HookCore()
{
    // Only the first core sets the hooks and only the last one clears them: with two cores the
    // count goes 0, 1, 2, 1, 0, and the hooks stay set in between.
    if (LiveCores++ > 0)
        return;
    kelGame::SetFrameHook(&PumpCurrentCore);
    Window::SetEmoteKeyHook(&SendCurrentCoreEmote);
}

void UnhookCore()
{
    if (--LiveCores > 0)
        return;
    kelGame::SetFrameHook(nullptr);
    Window::SetEmoteKeyHook(nullptr);
}

} // namespace

ORVO::ORVO()
{
    HookCore();
}

ORVO::ORVO(const char* gameName, const char* commandTail) : session(true)
{
    HookCore();
    TheORVOCore = this;
    if (Window* window = GameWindow())
    {
        wasFullScreen = window->IsFullScreen();
        if (wasFullScreen)
            window->LeaveFullScreen();
        window->RepaintScreen();
    }
    // These are copies, which the destructor writes back, so changes made to the seats during the
    // session do not outlast it.
    if (Game* game = CasinoGame())
    {
        for (int32_t seat = 0; seat < kPlayers; ++seat)
            savedRecords[seat] = *game->GetPlayerRecord(seat);
    }
    Reset();
    // After a failed Bind the object still stands as TheORVOCore, with `active` 0, so users must
    // ask IsActive().
    if (!Bind(gameName, commandTail))
        Unbind();
}

bool ORVO::Bind(const char* gameName, const char* commandTail)
{
    NetworkLinker& linker = TheNetworkLinker();
    NetworkEntries& network = Network();
    if (linker.LoadValidation(network) != LibraryLoad::Loaded)
    {
        ShowMessageBox(nullptr, "Internet features can't be found.  Re-run Setup.", kProductTitle,
                       MB_TASKMODAL);
        return false;
    }
    std::string pathAndTail = ProgramPath;
    // The tail must not be null. "-x" and " -x" both end up one space after the program path; an
    // empty tail leaves a space at the end.
    if (commandTail[0] != ' ')
        pathAndTail += ' ';
    pathAndTail += commandTail;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    ValidationInProgress = 1;
    // A library without the entry counts as the answer -1, which ends the binding without a
    // message.
    const int32_t validation =
        network.VNWValidate
            ? network.VNWValidate(gameName, &value1, &value2, &value3, ProgramFolder.c_str(),
                                  pathAndTail.c_str(), nullptr)
            : -1;
    ValidationInProgress = 0;
    linker.FreeValidation(network);
    // The libraries are freed before the game is asked to quit. The constructor calls Unbind again
    // afterwards, which then finds nothing open.
    if (validation == -2)
    {
        Unbind();
        if (TheGame)
            TheGame->ConfirmQuit(1);
        return false;
    }
    if (validation == -1)
        return false;

    switch (linker.LoadNetwork(network))
    {
        case LibraryLoad::Loaded:
            break;
        case LibraryLoad::NotFound:
            ShowMessageBox(nullptr, "ValtekNW.DLL could not be found.", "Network Error",
                           MB_TASKMODAL);
            return false;
        case LibraryLoad::Failed:
            ShowMessageBox(nullptr, "Unknown error loading ValtekNW.DLL.", "Network Error",
                           MB_TASKMODAL);
            return false;
        case LibraryLoad::Incomplete:
            return false;
    }
    // The three values filled in by the validation are handed on here, the first by address, so
    // the library can change it.
    if (network.InitializeDLL(&value1, value2, value3) != 1)
        return false;
    // A seat number the library cannot give leaves the session unbound: every table is indexed
    // by it.
    const int32_t own = network.GetMyPlayerNumber();
    if (!IsSeat(own))
        return false;
    // Set last, so that every earlier return leaves the session inactive.
    active = 1;
    remoteLogTarget = -1;
    return true;
}

void ORVO::Unbind()
{
    TheNetworkLinker().FreeAll(Network());
    active = 0;
}

ORVO::~ORVO()
{
    UnhookCore();
    if (!session)
        return;
    // Cleared before the teardown, so that the frame hook, the emote keys and the chat callbacks
    // find no core while it runs.
    TheORVOCore = nullptr;
    if (active)
    {
        // This must come before Unbind, which clears the pointer and unloads the library.
        if (Network().CloseDLL)
            Network().CloseDLL();
        if (HasPlatform())
            Platform().Sleep(250);
        Unbind();
    }
    outgoing.Clear();
    // The states are handed to the adapter's DeleteFutureState, so this has to happen before the
    // adapter is shut down and deleted.
    for (auto& state : futureStates)
    {
        if (adapter)
            adapter->DeleteFutureState(*state);
    }
    futureStates.clear();
    if (adapter)
        adapter->Shutdown();
    adapter.reset();
    queue.clear();
    if (Game* game = CasinoGame())
    {
        for (int32_t seat = 0; seat < kPlayers; ++seat)
            *game->GetPlayerRecord(seat) = savedRecords[seat];
    }
    if (Window* window = GameWindow(); window && wasFullScreen)
        window->EnterFullScreen();
}

void ORVO::EndAdapter()
{
    if (!adapter)
        return;
    // The service is told before the adapter shuts down. SetGameInterface goes straight to
    // RetireAdapter and so replaces an adapter without this call.
    if (Network().GameClose)
        Network().GameClose();
    RetireAdapter();
}

// An adapter may be ended while one of its own handlers runs: by an eject that a modal loop in
// the handler pumps, or by the handler's own call to CloseGame. It then lives on, shut down,
// until the outermost dispatch has returned through it.
void ORVO::RetireAdapter()
{
    if (!adapter)
        return;
    // Shutdown runs at once in either case; only the deletion waits when a dispatch is under way.
    // After the move `adapter` is already null.
    adapter->Shutdown();
    if (dispatchDepth > 0)
        retiredAdapters.push_back(std::move(adapter));
    adapter.reset();
}

void ORVO::Reset()
{
    // The adapter ends first, so its Shutdown still finds the seats and the counters as the game
    // left them.
    EndAdapter();
    isNew.fill(0);
    futureStates.clear();
    currentState = 0;
    processing = 0;
    resetStamps[0] = resetStamps[1] = Now();
    sentCount = receivedCount = 0;
    playerCount = 0;
    ownPlayer = 0;
    for (int32_t seat = 0; seat < kPlayers; ++seat)
    {
        ClearSeat(seat);
        left[seat] = 0;
        // Only the pointer is dropped; the balloon is not deleted here, nor is the chat window
        // below.
        balloons[seat] = nullptr;
    }
    outgoing.Clear();
    chatLog = nullptr;
    bankInPlay = reserve = integrityAddend = 0;
}

void ORVO::ClearSeat(int32_t seat)
{
    // `left` is not touched here; Reset clears it separately.
    occupied[seat] = 0;
    isNew[seat] = 0;
    names[seat][0] = 0;
    names[seat][32] = 0;
}

void ORVO::SetGameInterface(std::unique_ptr<GameORVO> replacement)
{
    RetireAdapter();
    adapter = std::move(replacement);
}

void ORVO::CloseGame()
{
    EndAdapter();
}

std::string ORVO::GetGameOption(const char* name)
{
    char text[kGameOptionSize] = {};
    if (active && Network().GetGameOption)
        Network().GetGameOption(name, text);
    // Ends the text even if the library filled the whole buffer. Without a session the result is
    // empty.
    text[kGameOptionSize - 1] = 0;
    return text;
}

void ORVO::TellMeGameAttempted(int32_t on, GameNameFilter filter, int32_t unused1, int32_t unused2)
{
    if (Network().TellMeGameAttempted)
        Network().TellMeGameAttempted(on, filter, unused1, unused2);
}

const char* ORVO::GetPlayerName(int32_t seat) const
{
    // The pointer leads into the core's own table, so copy the name if it must outlast a change of
    // the seat.
    return IsSeat(seat) ? names[seat].data() : "";
}

void ORVO::LoadBank()
{
    char text[30] = {};
    int32_t answer = 0;
    // Blocks for up to 100 waits of 100 milliseconds, about ten seconds. A missing entry answers
    // -2 and ends the loop at once.
    for (int32_t tries = 0; tries < kBankTries; ++tries)
    {
        answer = Network().GetUserGameData
                     ? Network().GetUserGameData(text, sizeof text, kBankKey, 1)
                     : -2;
        if (answer != 0)
            break;
        if (HasPlatform())
            Platform().Sleep(kBankRetryMilliseconds);
    }
    // A positive answer is the length of the text and -1 means that there is no account;
    // everything else is a failure.
    if (answer == 0 || answer < -1)
    {
        // The service never answered, or failed: nothing is written over the account, and the
        // game does not start.
        ShowMessageBox(nullptr, "Your bank account could not be read.  Please try again later.",
                       "Network Error", MB_TASKMODAL);
        if (TheGame)
            TheGame->RequestRoom(kWaitingRoom);
        return;
    }
    int64_t bank = 0;
    if (answer > 0)
    {
        // Keeps the end inside the buffer: an answer of 40 puts the zero at index 29.
        text[std::min<int32_t>(answer, sizeof text - 1)] = 0;
        // A negative amount becomes 0, and 2500000000 becomes 2000000000.
        bank = std::clamp<int64_t>(std::strtoll(text, nullptr, 10), 0, kMaxBank);
    }
    else if (ShowMessageBox(nullptr,
                            "Welcome to Dravo Internet Casino. I cannot find a bank account for "
                            "you. Shall I create one with $5000 in it?",
                            "Create Bank Account?", MB_TASKMODAL | MB_OKCANCEL | kAboveAll) != IDOK)
    {
        if (TheGame)
            TheGame->RequestRoom(kWaitingRoom);
        return;
    }
    // A player who has just accepted an account and one whose account stands at 0 both begin with
    // 5000.
    if (bank == 0)
        bank = kNewAccount;
    // Small enough that the addend plus the largest bank stays within 32 bits.
    integrityAddend = static_cast<int32_t>(RandomBelow(1u << 27));
    if (bank == kNewAccount && Network().SaveUserGameData)
        Network().SaveUserGameData("5000", 4, kBankKey, 1);
    // With an addend of 1000 a bank of 5000 is held as 6000, and the reserve, held as 1000, reads
    // as 0.
    bankInPlay = static_cast<int32_t>(bank) + integrityAddend;
    reserve = integrityAddend;
}

int32_t ORVO::GetBank() const
{
    return bankInPlay - integrityAddend;
}

int32_t ORVO::GetReserveBank() const
{
    return reserve - integrityAddend;
}

void ORVO::SetReserveBank(int32_t amount)
{
    reserve = amount + integrityAddend;
}

void ORVO::SaveBank(int32_t bank, int32_t expected)
{
    // On a mismatch nothing changes, neither the bank held here nor the account.
    if (expected != -1 && expected != GetBank())
    {
        ShowMessageBox(nullptr, "Inconsistent bank value detected.  Bank not saved.",
                       "Illegal Bank", MB_TASKMODAL);
        return;
    }
    bank = static_cast<int32_t>(std::clamp<int64_t>(bank, 0, kMaxBank));
    bankInPlay = bank + integrityAddend;
    // The account is the bank and the reserve together: 4000 and 1000 are saved as "5000". The sum
    // is made in 64 bits so that it cannot overflow before it is limited.
    const std::string account =
        std::to_string(std::clamp<int64_t>(int64_t{bank} + GetReserveBank(), 0, kMaxBank));
    if (Network().SaveUserGameData)
        Network().SaveUserGameData(account.c_str(), static_cast<int32_t>(account.size()), kBankKey,
                                   1);
}

int32_t ORVO::GetSeatPlaqueFlag(const BoardCharacter* character) const
{
    // No adapter, or one that is not a ClientORVO, gives 0.
    const auto* table = dynamic_cast<const ClientORVO*>(adapter.get());
    return table ? table->GetSeatPlaqueFlag(character) : 0;
}
