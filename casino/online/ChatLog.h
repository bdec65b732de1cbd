#pragma once

#include "casino/files/ChatSettings.h"
#include "engine/kel/kelButton.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class ChatDragBar;
class ChatEditText;
class ChatLine;
class ChatSizeLine;
class kelSound;
class kelView;

// The chat window of an on-line table: the last lines of chat over an edit line, translucent,
// dragged by its top strip and made taller or shorter by its bottom edge. With the window off the
// player types into their own speech balloon instead.
class ChatLog : public kelButton
{
public:
    static constexpr int32_t kLines = 25;
    static constexpr int32_t kBackgroundView = 25059;
    static constexpr int32_t kEditBackgroundView = 25057;
    static constexpr int32_t kPriority = 998;
    // What the player sees before the message in the window's edit line.
    static constexpr const char* kPrompt = "Chat: ";
    // The edit line holds at most this many characters, and a message sends at most the shorter.
    static constexpr size_t kLongestTyping = 254;
    static constexpr size_t kLongestMessage = 230;
    static constexpr int32_t kFirstEmote = 202;
    static constexpr int32_t kLastEmote = 211;

    ChatLog();
    ~ChatLog() override;

    void Layout(int32_t x, int32_t y);
    void Show() override;
    void Hide() override;
    void AddLine(int32_t player, const char* text);
    void PlayChatSound(int32_t player, int32_t code);
    // Opens the chat line, or sends what it holds.
    void DoAction(int32_t value) override;
    int32_t HandleEvent(kelEvent& event) override;

    // The visible line count, 1 to 25: the window is laid out again where it stands.
    void SetVisibleCount(int32_t count);
    int32_t GetVisibleCount() const { return visibleCount; }
    ChatSettings& GetSettings() { return settings; }
    void SaveSettings() const;
    bool IsLineOpen() const { return lineOpen != 0; }
    // The pieces other than the button are shown.
    bool IsLogShown() const { return logShown; }
    ChatLine* GetLine(int32_t index) const { return lines[index]; }
    ChatEditText* GetEditText() const { return editText; }
    kelView* GetBackground() const { return background; }
    kelView* GetEditBackground() const { return editBackground; }
    kelSound* GetSeatSound(int32_t player) const;
    int32_t GetLineHeight() const;
    // The settings' record of the current room, which has one for each of rooms 0 to 14.
    static int32_t SettingsRoom();

    static const char* EmoteText(int32_t code);

protected:
    void ForgetPart(kelFeature* part) override;

private:
    // The log is off and the player's own balloon is where the typing goes.
    bool TypesInBalloon() const;
    void OpenLine();
    void SendLine();
    void CloseLine();
    void TakeKey(uint8_t key);
    bool EditTextFits() const;
    void ShowInBalloon(int32_t player, const char* text);

    ChatSettings settings;
    int32_t lineOpen = 0;
    int32_t visibleCount = 0;
    bool logShown = false;
    // The line was opened in the player's balloon.
    bool typingInBalloon = false;
    kelView* background = nullptr;
    std::array<ChatLine*, kLines> lines{};
    ChatEditText* editText = nullptr;
    kelView* editBackground = nullptr;
    ChatDragBar* dragBar = nullptr;
    ChatSizeLine* sizeLine = nullptr;
    std::array<std::unique_ptr<kelSound>, 8> seatSounds;
    // The edit line's own place while it types into the balloon.
    Rect editPlace;
};
