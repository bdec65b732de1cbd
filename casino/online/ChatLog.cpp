/*
 * Keeps the table's chat as a list of lines above an edit line, and carries a typed message from
 * the first key to the server. Enter reaches HandleEvent, which opens the line or sends it; while
 * it is open this object is the game's key handler and TakeKey edits the text. Sent messages and
 * emotes go through AddLine, which fills the next free line or scrolls. The lines array is used
 * from its end: the last visibleCount entries are the ones in view. lineOpen and typingInBalloon
 * say whether and where typing goes on, and CloseLine resets both.
 */
#include "casino/online/ChatLog.h"

#include "casino/online/ChatBalloon.h"
#include "casino/online/ChatDragBar.h"
#include "casino/online/ChatEditText.h"
#include "casino/online/ChatLine.h"
#include "casino/online/ChatScript.h"
#include "casino/online/ChatSizeLine.h"
#include "casino/online/ORVO.h"
#include "casino/room/Game.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelSound.h"
#include "engine/kel/kelView.h"

#include <algorithm>
#include <string>
#include <utility>

namespace
{
constexpr uint8_t kAlpha = 64;
constexpr int32_t kTextPriority = 999;
constexpr int32_t kBarPriority = 2;
constexpr int32_t kSizeLineHeight = 4;
constexpr int32_t kTextInset = 10;
constexpr int32_t kScreenWidth = 640;
constexpr int32_t kScreenHeight = 480;
constexpr int32_t kFarthest = 30000;
constexpr uint8_t kBackspace = 8;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEscape = 27;
constexpr uint8_t kBalloonTypingAlpha = 200;
// Must equal the length of ChatLog::kPrompt: SendLine cuts this many characters and TakeKey
// protects them from backspace.
constexpr size_t kPromptLength = 6;
constexpr int32_t kMessageKind = 128;

// Indexed by code less kFirstEmote, so the order and the count of ten must match codes 202 to 211.
constexpr const char* kEmoteTexts[] = {
    "<Good play!>", "<Quack!>", "<Rough!>", "<Woah!>",   "<Excuse me!>",
    "<Pardon me!>", "<Moo!>",   "<Hey!>",   "<Squawk!>", "<Awwwww!>",
};

kelView* MakeStrip(kelFeature* owner, int32_t view)
{
    auto* strip = new kelView;
    strip->SetOwner(owner);
    strip->SetView(view);
    strip->SetAlpha(kAlpha);
    strip->Init();
    strip->SetPriority(ChatLog::kPriority);
    return strip;
}

template <class Piece> Piece* Adopt(kelFeature* owner, Piece* piece, int32_t priority)
{
    piece->SetOwner(owner);
    piece->Init();
    piece->SetPriority(priority);
    return piece;
}

// Null without a core, so callers test the result.
ChatBalloon* BalloonOf(int32_t player)
{
    return TheORVOCore ? TheORVOCore->GetChatBalloon(player) : nullptr;
}

int32_t OwnPlayer()
{
    return TheORVOCore ? TheORVOCore->GetOwnPlayerNumber() : 0;
}
} // namespace

ChatLog::ChatLog()
{
    background = MakeStrip(this, kBackgroundView);
    for (ChatLine*& line : lines)
    {
        line = new ChatLine;
        line->SetOwner(this);
        line->Init();
    }
    editText = Adopt(this, new ChatEditText, kTextPriority);
    editText->SetFont(kelText::kDefaultFont);
    editText->SetAlignment(kelText::kAlignLeft | kelText::kAlignMiddle);
    editText->Hide();
    editBackground = MakeStrip(this, kEditBackgroundView);
    dragBar = Adopt(this, new ChatDragBar(*this), kBarPriority);
    sizeLine = Adopt(this, new ChatSizeLine(*this), kBarPriority);
    sizeLine->SetHeight(kSizeLineHeight);
    // The script reads its seconds from these settings, so they are loaded before it is attached.
    Game::LoadChatSettings(settings);
    SetScript(new ChatScript);
    for (auto& sound : seatSounds)
        sound = std::make_unique<kelSound>();
}

ChatLog::~ChatLog()
{
    for (auto& sound : seatSounds)
        sound.reset();
    // An open line holds every key; the game gets them back.
    if (lineOpen && TheGame)
        TheGame->SetKeyHandler(nullptr);
    if (TheORVOCore)
        TheORVOCore->ForgetChatLog(this);
    delete std::exchange(background, nullptr);
    for (ChatLine*& line : lines)
        delete std::exchange(line, nullptr);
    delete std::exchange(editText, nullptr);
    delete std::exchange(editBackground, nullptr);
    delete std::exchange(dragBar, nullptr);
    delete std::exchange(sizeLine, nullptr);
}

// Clears whichever pointer named the part. The null checks throughout the class rely on this when
// a piece goes before the window does.
void ChatLog::ForgetPart(kelFeature* part)
{
    kelButton::ForgetPart(part);
    if (part == background)
        background = nullptr;
    if (part == editText)
        editText = nullptr;
    if (part == editBackground)
        editBackground = nullptr;
    if (part == dragBar)
        dragBar = nullptr;
    if (part == sizeLine)
        sizeLine = nullptr;
    for (ChatLine*& line : lines)
        if (line == part)
            line = nullptr;
}

// -1 stands for no record: there is no game, or the room has no settings of its own. Layout then
// saves nothing.
int32_t ChatLog::SettingsRoom()
{
    const int32_t room = TheGame ? TheGame->GetCurrentRoomNumber() : -1;
    return room >= 0 && room < ChatSettings::kRooms ? room : -1;
}

const char* ChatLog::EmoteText(int32_t code)
{
    // Code 202 gives entry 0, "<Good play!>", and 211 gives entry 9, "<Awwwww!>". Other codes give
    // null, on which PlayChatSound stops.
    return code >= kFirstEmote && code <= kLastEmote ? kEmoteTexts[code - kFirstEmote] : nullptr;
}

int32_t ChatLog::GetLineHeight() const
{
    // The first line answers for all, as they share one view. The result is 0 once that line is
    // gone, so a caller must test it before dividing.
    return lines[0] ? lines[0]->GetHeight() : 0;
}

kelSound* ChatLog::GetSeatSound(int32_t player) const
{
    return ORVO::IsSeat(player) ? seatSounds[player].get() : nullptr;
}

void ChatLog::SaveSettings() const
{
    Game::SaveChatSettings(settings);
}

// Stacks the window downwards from (x, y): background strip, visible lines, edit strip. Each call
// also writes the position to the current room's settings and saves them.
void ChatLog::Layout(int32_t x, int32_t y)
{
    const int32_t backgroundWidth = background ? background->GetWidth() : 0;
    const int32_t backgroundHeight = background ? background->GetHeight() : 0;
    const int32_t editHeight = editBackground ? editBackground->GetHeight() : 0;
    const int32_t height = GetLineHeight() * visibleCount + editHeight + backgroundHeight;
    // Keeps the whole window on the screen: 200 wide, it turns an x of 500 into 440. A negative x,
    // or one beyond 30000, becomes 0 instead of the nearest edge. The same goes for y with the
    // full height.
    x = x < 0 || x > kFarthest ? 0 : std::max(0, std::min(x, kScreenWidth - backgroundWidth));
    y = y < 0 || y > kFarthest ? 0 : std::max(0, std::min(y, kScreenHeight - height));
    if (const int32_t room = SettingsRoom(); room >= 0)
    {
        // visibleCount is 0 until SetVisibleCount first runs; such a count must not replace the
        // saved one, though the position is still written.
        if (visibleCount >= 1 && visibleCount <= kLines)
            settings.lineCounts[room] = static_cast<int16_t>(visibleCount);
        settings.windowPositions[room] = {x, y};
        SaveSettings();
    }
    if (background)
        background->MoveTo(x, y);
    if (dragBar)
    {
        dragBar->SetWidth(backgroundWidth);
        dragBar->SetHeight(std::max(0, backgroundHeight - kSizeLineHeight));
        dragBar->MoveTo(x, y);
    }
    int32_t row = y + backgroundHeight;
    // With 5 lines visible this places entries 20 to 24. row advances past a missing line too, so
    // it ends at the top of the edit strip, where the code below needs it.
    for (int32_t index = kLines - visibleCount; index < kLines; ++index, row += GetLineHeight())
        if (lines[index])
            lines[index]->Place(x, row);
    if (editBackground)
        editBackground->MoveTo(x, row);
    if (sizeLine)
    {
        sizeLine->SetWidth(backgroundWidth);
        // The size line lies over the last 4 pixels of the edit strip, so the window's height does
        // not count it separately.
        sizeLine->MoveTo(x, row + editHeight - kSizeLineHeight);
    }
    if (!editText)
        return;
    // The edit text now sits in the balloon, so laying out the window must not pull it back under
    // the lines.
    if (lineOpen && typingInBalloon)
    {
        // The caret blinks on from the start again.
        editText->StopEditing();
        editText->StartEditing();
        return;
    }
    editText->MoveTo(x + kTextInset, row);
    editText->SetWidth(
        std::max(0, (editBackground ? editBackground->GetWidth() : 0) - 2 * kTextInset));
    editText->SetHeight(editHeight);
}

void ChatLog::SetVisibleCount(int32_t count)
{
    visibleCount = std::clamp(count, 1, kLines);
    Layout(background ? background->GetX() : 0, background ? background->GetY() : 0);
    // Layout moves just the lines in view, so Show has to run again to reveal added lines and hide
    // dropped ones.
    logShown ? Show() : Hide();
}

void ChatLog::Show()
{
    kelButton::Show();
    for (kelFeature* piece :
         {static_cast<kelFeature*>(background), static_cast<kelFeature*>(editText),
          static_cast<kelFeature*>(editBackground), static_cast<kelFeature*>(dragBar),
          static_cast<kelFeature*>(sizeLine)})
        if (piece)
            piece->Show();
    for (int32_t index = 0; index < kLines; ++index)
        if (lines[index])
            index >= kLines - visibleCount ? lines[index]->Show() : lines[index]->Hide();
    logShown = true;
}

// The button part stays: Enter still opens the chat line, which then types into the balloon.
void ChatLog::Hide()
{
    for (kelFeature* piece :
         {static_cast<kelFeature*>(background), static_cast<kelFeature*>(editText),
          static_cast<kelFeature*>(editBackground), static_cast<kelFeature*>(dragBar),
          static_cast<kelFeature*>(sizeLine)})
        if (piece)
            piece->Hide();
    for (ChatLine* line : lines)
        if (line)
            line->Hide();
    logShown = false;
    // Closing gives the keys back to the game, which a hidden line would otherwise go on holding.
    if (lineOpen)
        CloseLine();
}

// Looks up from the bottom for the last line with text and writes below it. With 5 visible lines
// and text down to entry 21, the new line goes into 22. With text in 24 the slot comes out as 25,
// so the texts move up one and 24 is used again.
void ChatLog::AddLine(int32_t player, const char* text)
{
    int32_t slot = kLines - visibleCount;
    for (int32_t index = kLines - 1; index >= kLines - visibleCount; --index)
        if (lines[index] && *lines[index]->GetText()->GetText())
        {
            slot = index + 1;
            break;
        }
    if (slot >= kLines)
    {
        // The hidden entries shift too, so lines that scroll out of view keep their text and come
        // back when the window is made taller.
        for (int32_t index = 0; index + 1 < kLines; ++index)
            if (lines[index] && lines[index + 1])
                lines[index]->GetText()->SetText(lines[index + 1]->GetText()->GetText());
        slot = kLines - 1;
    }
    // Player -1, or any player without a core, gets the bare text: no name before it and no
    // balloon.
    const bool named = TheORVOCore && player != -1;
    std::string line = named ? std::string(TheORVOCore->GetPlayerName(player)) + ": " + text : text;
    if (kelText* box = lines[slot] ? lines[slot]->GetText() : nullptr)
    {
        const int32_t room = (background ? background->GetWidth() : 0) - 2 * kTextInset;
        box->SetText(line.c_str());
        // Cuts characters from the end until the line fits, setting the text again before each
        // measurement. The empty check ends the loop even when there is no room at all. The
        // balloon still gets the uncut text.
        while (!line.empty() && box->GetTextWidth() >= room)
        {
            line.pop_back();
            box->SetText(line.c_str());
        }
    }
    if (GetScript())
        GetScript()->SetSeconds(settings.logTimerSeconds);
    if (named && settings.balloonsOn)
        ShowInBalloon(player, text);
}

void ChatLog::ShowInBalloon(int32_t player, const char* text)
{
    if (ChatBalloon* balloon = BalloonOf(player))
        balloon->ShowLine(text);
}

void ChatLog::PlayChatSound(int32_t player, int32_t code)
{
    const char* emote = EmoteText(code);
    if (!emote)
        return;
    AddLine(player, emote);
    // The player's own emote appears as a line but plays no sound here.
    if (!TheORVOCore || player == TheORVOCore->GetOwnPlayerNumber() || !TheGame ||
        !TheGame->SoundEffectsOn())
        return;
    if (kelSound* sound = GetSeatSound(player))
        sound->Play(code);
}

bool ChatLog::TypesInBalloon() const
{
    return !settings.logOn && TheORVOCore && BalloonOf(OwnPlayer());
}

void ChatLog::DoAction(int32_t value)
{
    lineOpen ? SendLine() : OpenLine();
}

void ChatLog::OpenLine()
{
    // Tested before the keys are taken, or they would be held for a line that cannot open.
    if (!editText)
        return;
    if (TheGame)
        TheGame->SetKeyHandler(this);
    // Decided once at opening and kept, because the log setting or the balloon may change before
    // the line closes.
    typingInBalloon = TypesInBalloon();
    if (typingInBalloon)
    {
        // Saved before the move below; CloseLine puts the edit text back from it.
        editPlace = editText->GetRect();
        // TypesInBalloon has just found this balloon, so it is used without a test.
        ChatBalloon* balloon = BalloonOf(OwnPlayer());
        balloon->OpenForTyping(kBalloonTypingAlpha);
        const Rect place = balloon->GetText()->GetRect();
        editText->SetText("");
        editText->MoveTo(place.left, place.top);
        editText->SetWidth(place.Width());
        editText->SetHeight(place.Height());
        editText->SetAlignment(kelText::kAlignCentre | kelText::kAlignMiddle);
    }
    else
        editText->SetText(kPrompt);
    editText->Show();
    editText->StartEditing();
    lineOpen = 1;
}

void ChatLog::SendLine()
{
    // The text is copied and its prompt cut before CloseLine, which empties the edit text and
    // clears typingInBalloon. "Chat: hello" becomes "hello"; text from the balloon has no prompt
    // to cut.
    std::string message = editText ? editText->GetText() : "";
    if (!typingInBalloon)
        message.erase(0, std::min(message.size(), kPromptLength));
    CloseLine();
    // Enter on an empty message just closes the line.
    if (message.empty())
        return;
    if (!TheORVOCore)
        return AddLine(0, message.c_str());
    // More can be typed than is sent, so the rest is dropped here; the minimum keeps a shorter
    // message from being padded.
    message.resize(std::min(message.size(), kLongestMessage));
    // The size counts the closing zero: "hello" goes out as 6 bytes.
    TheORVOCore->SendQuiet(kMessageKind,
                           {reinterpret_cast<const uint8_t*>(message.c_str()), message.size() + 1});
    AddLine(TheORVOCore->GetOwnPlayerNumber(), message.c_str());
}

// The keys are given back before the edit text is tested, so the game regains them even if that
// piece is gone.
void ChatLog::CloseLine()
{
    if (TheGame)
        TheGame->SetKeyHandler(nullptr);
    lineOpen = 0;
    if (!editText)
        return;
    if (typingInBalloon)
    {
        editText->MoveTo(editPlace.left, editPlace.top);
        editText->SetWidth(editPlace.Width());
        editText->SetHeight(editPlace.Height());
        editText->SetAlignment(kelText::kAlignLeft | kelText::kAlignMiddle);
        // Looked up afresh, since the balloon may have gone while the player typed.
        if (ChatBalloon* balloon = BalloonOf(OwnPlayer()))
            balloon->Hide();
        typingInBalloon = false;
    }
    editText->StopEditing();
    editText->SetText("");
    editText->Hide();
}

int32_t ChatLog::HandleEvent(kelEvent& event)
{
    if (!IsEnabled() || event.claimed)
        return 0;
    const bool key = event.type == kelEvent::kCharacter || event.type == kelEvent::kKeyDown ||
                     event.type == kelEvent::kKeyUp;
    if (!key || !IsVisible())
        return 0;
    // Enter comes before the open-line case because it both opens and sends.
    if (event.type == kelEvent::kCharacter && event.key == kEnter)
    {
        DoAction(0);
        event.claimed = 1;
    }
    else if (lineOpen)
    {
        if (event.type == kelEvent::kCharacter && !(event.modifiers & kelEvent::kNavigationKey))
            TakeKey(event.key);
        // An open line claims key presses and releases it makes no use of, so that they do not act
        // elsewhere.
        event.claimed = 1;
    }
    return event.claimed;
}

void ChatLog::TakeKey(uint8_t key)
{
    if (key == kEscape || !editText)
        return CloseLine();
    std::string text = editText->GetText();
    if (key == kBackspace)
    {
        // The prompt is part of the edited text: backspace stops at 6 characters in the window,
        // but at none in the balloon.
        if (text.size() > (typingInBalloon ? 0 : kPromptLength))
            text.pop_back();
        return editText->SetText(text.c_str());
    }
    // Control characters are no part of a message.
    if (key < ' ' || text.size() >= kLongestTyping)
        return;
    // The width is known only once the character is in the text, so it is added, measured and
    // taken out again if it does not fit.
    text.push_back(static_cast<char>(key));
    editText->SetText(text.c_str());
    if (!EditTextFits())
    {
        text.pop_back();
        editText->SetText(text.c_str());
    }
}

// Text in the balloon wraps, so its height is the limit; the window's edit line is a single row,
// so its width is.
bool ChatLog::EditTextFits() const
{
    if (typingInBalloon)
        return editText->GetWrappedHeight() <= editText->GetHeight();
    return editText->GetTextWidth() < (background ? background->GetWidth() : 0) - 2 * kTextInset;
}
