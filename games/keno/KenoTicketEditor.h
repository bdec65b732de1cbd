/*
 * Declares a dialog that keeps up to four players, each with a full set of ticket slots, beside
 * one separate working ticket that the controls edit. The controls report back through Press,
 * BoxChanged, MenuItemChosen and BetChosen, while the casino's hooks reach the open editor through
 * Open, RefreshTickets and ShowTicket. The working ticket and the player lists are held by value,
 * so the editor never points into another object's ticket storage.
 */
#pragma once

#include "casino/files/KenoTicket.h"
#include "casino/files/PlayerRecord.h"
#include "engine/kel/kelDialogBox.h"

#include <array>
#include <cstdint>
#include <span>

class EditBox;
class KenoBetScroller;
class KenoDrawPanel;
class KenoEditorButton;
class KenoEditorCheckBox;
class KenoEditorMenu;
class kelPopUpButton;
class kelText;
class kelView;

// Where the seated human players fill in, buy and look back at their keno tickets, from any
// casino room. One at a time; the room deletes it when it goes.
class KenoTicketEditor : public kelDialogBox
{
public:
    static constexpr int32_t kPicture = 6080;
    static constexpr int32_t kNumberBoxView = 6081;
    static constexpr int32_t kFlagBoxView = 6082;
    static constexpr int32_t kOverlayView = 6083;
    static constexpr int32_t kWonStamp = 6023;
    static constexpr int32_t kLostStamp = 6022;
    static constexpr int32_t kMostPlayers = 4;
    static constexpr int32_t kNumbers = 80;
    static constexpr int32_t kMostGames = 100;
    // The kind pop-up's items, kind 0 first.
    static constexpr int32_t kFirstKindItem = 406;
    // Sits below the kind items, which run upwards from 406, so an item's id alone tells a kind
    // from this one: 406 is kind 0 and 408 is kind 2.
    static constexpr int32_t kQuickPlayItem = 404;
    // Keep this array the same length and in the same order as the minutes below it; a new
    // interval needs an entry in both.
    static constexpr std::array<int32_t, 3> kIntervalItems{413, 414, 415};
    static constexpr std::array<int32_t, 3> kIntervalMinutes{2, 5, 10};
    enum Text
    {
        kPosition,
        kRange,
        kSpots,
        kNet,
        kCost,
        kBank,
        // Counts the entries above and sizes the texts array, so new texts go before it.
        kTexts
    };

    struct Player
    {
        // The extra byte leaves room for a terminating zero when a name fills all kNameSize
        // characters.
        char name[PlayerRecord::kNameSize + 1] = {};
        std::array<KenoTicket, PlayerRecord::kTicketSlots> tickets{};
        int32_t count = 0;
        int32_t position = 0;
    };

    // Opens the editor, or leaves the open one as it is.
    static KenoTicketEditor* Open();

    KenoTicketEditor();
    ~KenoTicketEditor() override;

    void ShowTicket();
    void RefreshTickets();
    int32_t GamesToResolve() const;

    // The controls' actions.
    void Press(int32_t action);
    void BoxChanged(int32_t number);
    void MenuItemChosen(int32_t id);
    void BetChosen(int32_t position);
    int32_t CountOfferedBets() const;

    // A first game of 0 marks a ticket that has not been given a place in the draws.
    bool IsTicketNew() const { return ticket.firstGame == 0; }
    const KenoTicket& GetTicket() const { return ticket; }
    // Hands out the working ticket itself. A change made here reaches neither the player's ticket
    // slots nor the controls on its own.
    KenoTicket& EditTicket() { return ticket; }
    int32_t GetPlayerCount() const { return playerCount; }
    int32_t GetCurrentPlayer() const { return currentPlayer; }
    // The index is unchecked and counts from 0; entries from playerCount upwards are still valid
    // storage but hold no listed player.
    const Player& GetPlayer(int32_t index) const { return players[index]; }
    kelText* GetText(Text which) const { return texts[which]; }
    // Takes the board number, 1 to 80, not an array index: number 1 is boxes[0] and number 80 is
    // boxes[79]. 0 would read before the array.
    KenoEditorCheckBox* GetNumberBox(int32_t number) const { return boxes[number - 1]; }
    KenoEditorCheckBox* GetFlagBox() const { return flagBox; }
    KenoEditorMenu* GetKindMenu() const { return kindMenu; }
    KenoEditorMenu* GetPlayMenu() const { return playMenu; }
    kelPopUpButton* GetKindButton() const { return kindButton; }
    kelPopUpButton* GetPlayButton() const { return playButton; }
    KenoBetScroller* GetBetScroller() const { return betScroller; }
    EditBox* GetGamesBox() const { return gamesBox; }
    KenoEditorButton* GetButton(int32_t action) const { return buttons[action]; }
    kelView* GetOverlay() const { return overlay; }
    kelView* GetStamp() const { return stamp; }
    KenoDrawPanel* GetDrawPanel() const { return drawPanel; }

    // A board number's box on the editor.
    static int32_t NumberX(int32_t number);
    static int32_t NumberY(int32_t number);

private:
    void Build();
    void BuildBoard();
    void BuildMenus();
    void ListPlayers();
    void ReadTickets(Player& player);
    // With no player listed this still refers to players[0], so callers get an empty entry, not a
    // bad reference.
    Player& Current() { return players[currentPlayer]; }
    void NewTicket();
    void ShowPosition(int32_t position);
    int32_t CountChecked() const;
    void PicksFromBoxes();
    void ChooseKind(int32_t kind);
    void QuickPick(int32_t count);
    void PriceTicket();
    bool ReadGames();
    void Buy();
    void DeleteTicket();
    void QuickPlay();
    void SetInterval(int32_t minutes);
    void CloseEditor();
    void SetTextOf(Text which, const char* text);
    void ShowTicketControls(int32_t checked);

    std::array<Player, kMostPlayers> players{};
    int32_t playerCount = 0;
    int32_t currentPlayer = 0;
    KenoTicket ticket;
    // This and the control pointers below start null, so their getters return null until the
    // controls have been made.
    std::array<KenoEditorCheckBox*, kNumbers> boxes{};
    KenoEditorCheckBox* flagBox = nullptr;
    kelPopUpButton* kindButton = nullptr;
    KenoEditorMenu* kindMenu = nullptr;
    kelPopUpButton* playButton = nullptr;
    KenoEditorMenu* playMenu = nullptr;
    KenoBetScroller* betScroller = nullptr;
    EditBox* gamesBox = nullptr;
    std::array<KenoEditorButton*, 7> buttons{};
    std::array<kelText*, kTexts> texts{};
    std::array<kelText*, 2> captions{};
    kelView* overlay = nullptr;
    kelView* stamp = nullptr;
    KenoDrawPanel* drawPanel = nullptr;
};

// Null means that no editor is open; the hooks in RegisterKeno test it before they call through
// it.
extern KenoTicketEditor* TheKenoTicketEditor;
