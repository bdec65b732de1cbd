/*
 * Fills the dialog's help line with a sentence about the control under the mouse. On the Controls
 * and Setup pages, HandleEvent builds a list that pairs controls with help strings, and the first
 * control containing the event's point decides the text. Controls reached through a fixed getter
 * have their own constants, while the Setup page's boxes and lists are matched by their on-screen
 * text and the game's number against one table. The handler returns 0 on every path and does not
 * touch the event's claimed flag.
 */
#include "casino/dialogs/GameDialogHelpText.h"

#include "casino/dialogs/CasinoControlsTab.h"
#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/CasinoSetupTab.h"
#include "casino/dialogs/GameDlgButton.h"
#include "casino/dialogs/GammaSlider.h"
#include "casino/dialogs/SetupTabDropButton.h"
#include "engine/kel/kelCheckBox.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelSlider.h"
#include "engine/kel/kelTabGroup.h"
#include "engine/kel/kelText.h"

#include <cstring>
#include <utility>
#include <vector>

namespace
{
// Help for controls that HandleEvent reaches through a fixed getter, so these strings need no
// lookup by label.
constexpr const char* kOk = "Click here to accept changes and dismiss this dialog box.";
constexpr const char* kCancel = "Click here to dismiss this dialog box without accepting changes.";
constexpr const char* kApply =
    "Click here to accept any changes made without dismissing this dialog box.";
constexpr const char* kAnimations =
    "Check this box to show animations. Gameplay is faster with animations off.";
constexpr const char* kSoundEffects =
    "Check this box to hear sound effects. This setting does not affect character speech.";
constexpr const char* kSpeech =
    "Check this box to enable character speech. If unchecked, the characters will be silent.";
constexpr const char* kBackgroundAudio = "Select your preference for background audio.";
constexpr const char* kBrightness =
    "Adjust this slider to increase or decrease the brightness of the casino. This will affect "
    "only Dravo Casino, not your display settings.";
constexpr const char* kAttitude = "Adjust this slider to set the attitude of the characters.";
constexpr const char* kSpeed = "Adust this slider to modify the pace of the game.";

// The Setup page's boxes and lists, by their labels and captions, and its slider; a label shared
// by games shares its help unless the game has its own.
struct SetupHelp
{
    // The number that CasinoSetupTab::GetGame() must return for the entry to apply, or kAnyGame.
    int32_t game;
    // Compared with strcmp, so case, spaces and punctuation must equal the text on the control. A
    // box that is relabelled without changing its entry here gets no help.
    const char* label;
    const char* help;
};
// A marker outside the game numbers used in the table, which are 0, 1, 3 and 5.
constexpr int32_t kAnyGame = -1;
// HandleEvent passes this constant for the shuffle slider instead of reading a label off the
// control. The table entry uses it too, so the two cannot drift apart.
constexpr const char* kShuffle = "Shuffle";
// The first match wins, so a game's own entry must stand before the kAnyGame entry with the same
// label. For "Continue button", game 1 gets the text about rolls, game 5 the one about spins, and
// game 3 falls through to the one about hands. With the kAnyGame row first, games 1 and 5 would
// get that text too.
constexpr SetupHelp kSetupHelp[] = {
    {0, "Double down after split",
     "Check this box to allow doubling down after splitting your hand."},
    {0, "Resplit aces", "Check this box to allow multiple splitting when aces are dealt."},
    {0, "Insurance", "Check this box to allow insurance bets."},
    {0, "Dealer hits on soft 17",
     "Check this box to force the dealer to hit when dealt a soft 17."},
    {kAnyGame, "Dealer voice", "Check this box to enable the dealer's voice."},
    {0, "Show hand totals", "Check this box to show the value of each player's hand."},
    {kAnyGame, "Show bet amounts",
     "Check this box to show bet amounts when you roll your cursor over a player's chips."},
    {0, "Card count",
     "Check this box to display the \"true count\", a running count of the ratio of high cards "
     "to low cards left in the deck.  The true count is useful for determining how much to bet."},
    {1, "Continue button",
     "Check this box if you want the game to pause after each roll and wait for you to click "
     "the Continue button. This allows you to analyze the results of each roll."},
    {5, "Continue button",
     "Check this box if you want the game to pause after each spin and wait for you to click "
     "the Continue button. This allows you to analyze the results of each spin."},
    {kAnyGame, "Continue button",
     "Check this box to pause between hands. This is helpful when you want to study each "
     "player's results."},
    {kAnyGame, "Perspective cards",
     "Check this box to display cards with perspective, giving the game a more realistic look."},
    {1, "Take max odds",
     "Check this box if you want to take the maximum allowable free odds by clicking once on "
     "your Pass Line and Don't Pass bets. If unchecked, you may need to click several times to "
     "take max odds."},
    {1, "Show big dice", "Check this box to display large dice at the end of each roll."},
    {1, "Stickman voice", "Check this box to enable the stickman's voice."},
    {1, "Auto roll",
     "Check this box if you just want the dice to roll automatically after everyone has placed "
     "their bets."},
    {1, "Dice selection",
     "Check this box if you want to choose your dice when it's your turn to roll."},
    {1, "All bets working on come out roll",
     "Check this box if you want Buy/Lay, Place/Don't Place and Free-odds wagers to be active "
     "(i.e. can be added or removed and pay-off or lose) on the Come Out roll."},
    {3, "A - 5 is second-highest Straight",
     "With this item checked, an Ace through 5 Straight ranks just under a royal Straight. If "
     "unchecked, Ace through 5 is the lowest ranking Straight."},
    {3, "Verify low hand",
     "Check this box to have the game verify that the cards you have selected are the cards "
     "you want as your low hand.  Without this box checked, the first two cards you click will "
     "be your low hand."},
    {3, "Allow player bankers",
     "Check this box to allow players to be banker.  In order to be banker, a player must have "
     "enough money to cover the maximum bet for all players at the table.  A player has the "
     "opportunity to be banker once every five turns."},
    {5, "Croupier voice", "Check this box to enable the croupier's voice."},
    {0, "Rules",
     "By changing this menu you will change several Blackjack settings at once. If you chose a "
     "unique combination of settings above, this menu will automatically be set to Custom."},
    {0, "Number of Decks",
     "Select the number of decks used. Casinos use multiple decks to discourage card counting."},
    {0, "Double Down", "Select the hand total required for doubling down."},
    {0, "Surrender",
     "Select whether or not you wish to have the option of surrendering half your bet and "
     "dropping out of the game at the start of your turn."},
    {0, "Splitting", "Select the number of consecutive splits allowed."},
    {0, kShuffle,
     "Adjust this slider to specify the percentage of cards that must be dealt before the "
     "dealer shuffles again."},
    {1, "Free Odds",
     "Select the amount of free odds allowed. 1x allows you to wager an amount equal to your "
     "Pass Line bet. 5x allows you to wager five times your Pass Line bet."},
};

// Searches the table from the top and returns a pointer to a string literal, which the caller must
// not free. A label with no entry for this game gives null: "Insurance" at game 1 finds only the
// entry for game 0 and is passed over. The label itself must not be null, because strcmp reads it.
const char* SetupHelpOf(int32_t game, const char* label)
{
    for (const SetupHelp& entry : kSetupHelp)
        if ((entry.game == game || entry.game == kAnyGame) && std::strcmp(entry.label, label) == 0)
            return entry.help;
    return nullptr;
}
} // namespace

// Handles events of any type, not just mouse moves: a key press or click whose point lies on a
// control sets the text as well. The list is local and rebuilt on each call, so no control pointer
// is kept between events.
int32_t GameDialogHelpText::HandleEvent(kelEvent& event)
{
    // Without a tab group the page number is -1.
    const int32_t page = dialog->GetTabGroup() ? dialog->GetTabGroup()->GetSelectedValue() : -1;
    // On any other page the text stays as it was; it is not cleared.
    if (page != CasinoGameDialog::kControlsPage && page != CasinoGameDialog::kSetupPage)
        return 0;
    // The Controls page's controls go into the list even when the Setup page is the selected one,
    // so this tab is needed for both pages.
    CasinoControlsTab* controls = dialog->GetControls();
    // In the order they are tried; "Play alone" has no help, and leaves the text as it is.
    std::vector<std::pair<kelFeature*, const char*>> helped = {
        {dialog->GetButton(GameDlgButton::kOk), kOk},
        {dialog->GetButton(GameDlgButton::kCancel), kCancel},
        {dialog->GetButton(GameDlgButton::kApply), kApply},
        {controls->GetBox(CasinoControlsTab::kAnimations), kAnimations},
        {controls->GetBox(CasinoControlsTab::kSoundEffects), kSoundEffects},
        {controls->GetBox(CasinoControlsTab::kSpeech), kSpeech},
        {controls->GetBox(CasinoControlsTab::kBackgroundAudio), kBackgroundAudio},
        {controls->GetBrightness(), kBrightness},
        {controls->GetAttitude(), kAttitude},
    };
    // The Setup page is optional, and without it the list holds only the buttons and the Controls
    // page's controls.
    if (CasinoSetupTab* setup = dialog->GetSetup())
    {
        for (int32_t i = 0; i < setup->GetBoxCount(); ++i)
        {
            // A box is listed even when the lookup gives null. It then still ends the search when
            // the mouse is over it, and the line keeps its earlier text.
            kelCheckBox* box = setup->GetBox(i);
            helped.emplace_back(box, SetupHelpOf(setup->GetGame(), box->GetLabelText()));
        }
        for (int32_t i = 0; i < setup->GetListCount(); ++i)
        {
            // A list is looked up by the text of its caption, such as "Number of Decks" at game 0.
            kelPopUpButton* button = setup->GetListButton(i);
            helped.emplace_back(button,
                                SetupHelpOf(setup->GetGame(), button->GetCaption()->GetText()));
        }
        // Only game 0 has an entry for the shuffle slider, so at other games its help is null. A
        // null slider is passed over by the search below.
        helped.emplace_back(setup->GetShuffle(), SetupHelpOf(setup->GetGame(), kShuffle));
    }
    // These two are tried after the Setup page's controls, so where areas overlap the earlier
    // entry wins.
    helped.insert(helped.end(), {
                                    {controls->GetSpeed(), kSpeed},
                                    {controls->GetBox(CasinoControlsTab::kPlayAlone), nullptr},
                                });
    // Null controls are skipped and the first hit ends the search. A point on Apply, for example,
    // fails for OK and Cancel, matches the third pair, sets kApply and returns.
    for (const auto& [control, help] : helped)
        if (control && control->ContainsPoint(event.x, event.y))
        {
            // Null help means that the control is known but has nothing to say, so the previous
            // sentence stays.
            if (help)
                SetText(help);
            return 0;
        }
    // Reached only when no control contains the point. Just a mouse move clears the line here; a
    // key press or click over empty space leaves the sentence standing.
    if (event.type == kelEvent::kMouseMove)
        SetText("");
    return 0;
}
