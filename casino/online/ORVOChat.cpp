/*
 * Runs the chat of an on-line table: its window, the seats' balloons, the menu commands and the
 * emotes. OpenChat creates the window, brings its stored settings into range, marks the menu to
 * match and then registers the two callbacks through which the service delivers chat. From then on
 * menu commands change the same settings object and save it, while received lines go from the
 * callback to the window. The core holds window and balloons by plain pointer, so the Forget
 * methods must be called when one of them goes away.
 */
#include "casino/online/ChatBalloon.h"
#include "casino/online/ChatLog.h"
#include "casino/online/NetworkLibrary.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoMenu.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelSound.h"
#include "engine/platform/VApplication.h"
#include "engine/platform/Window.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
// The game menu's Chat items and the commands they give.
constexpr int32_t kBalloonsAndLog = 1005;
constexpr int32_t kBalloonsOnly = 1006;
constexpr int32_t kLogOnly = 1007;
constexpr int32_t kSlow = 1011;
constexpr int32_t kMedium = 1012;
constexpr int32_t kFast = 1013;
constexpr int32_t kFade = 1014;

constexpr int32_t kBalloonsAndLogCommand = 40078;
constexpr int32_t kBalloonsOnlyCommand = 40079;
constexpr int32_t kLogOnlyCommand = 40080;
constexpr int32_t kSlowCommand = 40085;
constexpr int32_t kMediumCommand = 40086;
constexpr int32_t kFastCommand = 40087;
constexpr int32_t kChatLineCommand = 40088;
constexpr int32_t kFadeCommand = 40089;

struct DisplayChoice
{
    int32_t command;
    int32_t logOn;
    int32_t balloonsOn;
    int32_t item;
};
// The command picks the row, the row sets both switches, and its item gets the mark. No row has
// both switches off.
constexpr DisplayChoice kDisplayChoices[] = {
    {kBalloonsAndLogCommand, 1, 1, kBalloonsAndLog},
    {kBalloonsOnlyCommand, 0, 1, kBalloonsOnly},
    {kLogOnlyCommand, 1, 0, kLogOnly},
};

struct SpeedChoice
{
    int32_t command;
    int16_t seconds;
    int32_t item;
};
constexpr SpeedChoice kSpeedChoices[] = {
    {kSlowCommand, 10, kSlow},
    {kMediumCommand, 5, kMedium},
    {kFastCommand, 2, kFast},
};
constexpr int16_t kMediumSeconds = 5;

// The only log times accepted; OpenChat replaces any other, so a stored 30 becomes 20.
constexpr int16_t kLogTimes[] = {5, 20, 40};
constexpr int16_t kDefaultLogTime = 20;

constexpr int32_t kEmoteKind = 134;
constexpr size_t kLongestReceivedChat = 200;
} // namespace

void ORVO::ForgetChatLog(const ChatLog* window)
{
    // The comparison keeps the current window when a different one reports its end.
    if (chatLog == window)
        chatLog = nullptr;
}

void ORVO::ForgetChatBalloon(const ChatBalloon* balloon)
{
    for (ChatBalloon*& seat : balloons)
        if (seat == balloon)
            seat = nullptr;
}

void ORVO::CheckChatMarks(std::initializer_list<int32_t> cleared, int32_t checked)
{
    CasinoRoom* room = CasinoRoom::Current();
    CasinoMenu* bar = room ? room->GetMenuBar() : nullptr;
    if (!bar)
        return;
    // Clearing comes before checking, so `checked` may also be in the cleared list. A `checked` of
    // 0 leaves the whole group unmarked.
    for (const int32_t item : cleared)
        bar->CheckItem(item, 0);
    if (checked)
        bar->CheckItem(checked, 1);
}

void ORVO::OpenChat(int32_t x, int32_t y, int32_t lines)
{
    // A second call changes nothing, not even the place or the number of lines.
    if (chatLog)
        return;
    chatLog = new ChatLog;
    ChatSettings& settings = chatLog->GetSettings();
    const int32_t room = ChatLog::SettingsRoom();
    // A negative room has no stored place, and the caller's values are used as they are.
    if (room >= 0)
    {
        const ChatSettings::Position stored = settings.windowPositions[room];
        // An x outside 0 to 640 means that no usable place is stored. The caller's place and line
        // count are then saved, so the next opening finds them.
        if (stored.x >= 0 && stored.x <= 640)
        {
            x = stored.x;
            y = stored.y;
        }
        else
        {
            settings.windowPositions[room] = {x, y};
            settings.lineCounts[room] = static_cast<int16_t>(lines);
            chatLog->SaveSettings();
        }
        lines = settings.lineCounts[room];
    }
    chatLog->SetHotKey('\r');
    chatLog->SetPriority(ChatLog::kPriority);
    chatLog->InitButton(0, 0);
    chatLog->Layout(x, y);
    chatLog->SetVisibleCount(lines);
    chatLog->Show();
    // The window is kept even when the log is off, because the menu commands and the chat callback
    // do nothing without it.
    if (!settings.logOn)
        chatLog->Hide();
    ShowChatChoices();
    if (std::find(std::begin(kLogTimes), std::end(kLogTimes), settings.logTimerSeconds) ==
        std::end(kLogTimes))
    {
        settings.logTimerSeconds = kDefaultLogTime;
        chatLog->SaveSettings();
    }
    const SpeedChoice* speed = std::find_if(std::begin(kSpeedChoices), std::end(kSpeedChoices),
                                            [&](const SpeedChoice& choice)
                                            { return choice.seconds == settings.balloonSeconds; });
    // A stored time that is not in the table, such as 7, becomes 5. Index 1 must stay the medium
    // row, or the mark and the seconds would disagree.
    if (speed == std::end(kSpeedChoices))
    {
        settings.balloonSeconds = kMediumSeconds;
        chatLog->SaveSettings();
        speed = &kSpeedChoices[1];
    }
    CheckChatMarks({}, speed->item);
    // Registered last, when the window can already take lines.
    if (Network().TellMeChatMessReceived)
        Network().TellMeChatMessReceived(1, ChatMessReceivedCallback, 0, 0);
    if (Network().TellMeSpecialChatReceived)
        Network().TellMeSpecialChatReceived(1, SpecialChatReceivedCallback, 0, 0);
}

// The display marks of the game menu as the settings stand.
void ORVO::ShowChatChoices()
{
    const ChatSettings& settings = chatLog->GetSettings();
    // Needs an open window. Settings with both switches off match no row and leave the display
    // items unmarked.
    for (const DisplayChoice& choice : kDisplayChoices)
        if (settings.logOn == choice.logOn && settings.balloonsOn == choice.balloonsOn)
            CheckChatMarks({}, choice.item);
    if (settings.fade)
        CheckChatMarks({}, kFade);
}

void ORVO::MakeChatBalloon(int32_t player, int32_t x, int32_t y, int32_t style)
{
    if (!IsSeat(player))
        return;
    // The seat is emptied before the delete, so it never points to a deleted balloon.
    if (ChatBalloon* old = balloons[player])
    {
        old->Hide();
        balloons[player] = nullptr;
        delete old;
    }
    auto* balloon = new ChatBalloon(x, y, style);
    balloon->Init();
    // The last style has a view of its own and uses cel 0. The others share one view, where the
    // style is the cel: style 2 shows cel 2.
    balloon->SetView(balloon->GetStyle() == ChatBalloon::kStyles - 1 ? ChatBalloon::kLastStyleView
                                                                     : ChatBalloon::kView);
    balloon->SetCel(balloon->GetStyle() == ChatBalloon::kStyles - 1 ? 0 : balloon->GetStyle());
    balloon->MoveTo(x, y);
    balloon->SetPriority(ChatBalloon::kPriority);
    balloon->Hide();
    balloons[player] = balloon;
}

void ORVO::DoChatMenuCommand(int32_t command)
{
    if (!chatLog)
        return;
    ChatSettings& settings = chatLog->GetSettings();
    for (const DisplayChoice& choice : kDisplayChoices)
        if (choice.command == command)
        {
            settings.logOn = choice.logOn;
            settings.balloonsOn = choice.balloonsOn;
            CheckChatMarks({kBalloonsAndLog, kBalloonsOnly, kLogOnly}, choice.item);
        }
    for (const SpeedChoice& choice : kSpeedChoices)
        if (choice.command == command)
        {
            settings.balloonSeconds = choice.seconds;
            CheckChatMarks({kSlow, kMedium, kFast}, choice.item);
        }
    if (command == kFadeCommand)
    {
        // The fade item is a switch of its own: each command turns it over, and the mark follows
        // the new value.
        settings.fade = !settings.fade;
        CheckChatMarks({kFade}, settings.fade ? kFade : 0);
    }
    chatLog->SaveSettings();
    // The chat line command changes no setting, so it leaves before the showing and hiding below.
    if (command == kChatLineCommand)
        return chatLog->DoAction(0);
    // This range test relies on the three display commands having consecutive numbers, 40078 to
    // 40080.
    if (command < kBalloonsAndLogCommand || command > kLogOnlyCommand)
        return;
    // Turning balloons off hides those now on screen; turning them on shows none here.
    if (!settings.balloonsOn)
        for (ChatBalloon* balloon : balloons)
            if (balloon)
                balloon->Hide();
    settings.logOn ? chatLog->Show() : chatLog->Hide();
}

void ORVO::SendEmote(int32_t digit)
{
    const int32_t code = ChatLog::kFirstEmote + digit;
    // A digit without an emote text ends here, before anything is played or sent.
    if (!ChatLog::EmoteText(code))
        return;
    // Without a chat window there is no sound, but the emote is still sent.
    if (kelSound* sound = chatLog ? chatLog->GetSeatSound(ownPlayer) : nullptr;
        sound && TheGame && TheGame->SoundEffectsOn())
        sound->Play(code);
    // Parameters left from earlier would otherwise go out with this message.
    ClearParameters();
    AddIntParameter("SOUND", code);
    SendParameters(kEmoteKind);
    if (!chatLog)
        return;
    if (chatLog->IsLineOpen())
        chatLog->DoAction(0);
    chatLog->PlayChatSound(ownPlayer, code);
}

void ChatMessReceivedCallback(char* text, int32_t player)
{
    ChatLog* window = TheORVOCore ? TheORVOCore->GetChatLog() : nullptr;
    // Lines that arrive while no window is open or no game adapter is in place are dropped.
    if (!text || !window || !TheORVOCore->GetAdapter())
        return;
    // The text is cut in the caller's own buffer, which must therefore be writable; 200 characters
    // remain.
    if (std::strlen(text) > kLongestReceivedChat)
        text[kLongestReceivedChat] = 0;
    // A number that is no seat, such as 8, is passed on as -1.
    window->AddLine(ORVO::IsSeat(player) ? player : -1, text);
}

void SpecialChatReceivedCallback()
{
    // Nothing happens unless the library has this entry and it returns a window.
    if (!TheORVOCore || !Network().GetGatheringPlaceHwnd || !Network().GetGatheringPlaceHwnd())
        return;
    if (Window* window = TheApplication ? TheApplication->GetWindow() : nullptr)
        window->Show();
}
