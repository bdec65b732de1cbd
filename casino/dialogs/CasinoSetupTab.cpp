/*
 * Shows one game's stored values as check boxes, drop lists and, at blackjack, a shuffle slider,
 * and writes them back. InitPage takes the game from the current table, builds the controls from
 * constant tables and calls Load; Store goes the other way, into the same block of record 0. A
 * control's index is its row in its table, which is how it finds its offset, position and values.
 * At blackjack the first list holds presets that set other controls. In a tournament Load shows
 * fixed values, and Store leaves the bytes behind them alone.
 */
#include "casino/dialogs/CasinoSetupTab.h"

#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/DialogParts.h"
#include "casino/dialogs/SetupTabCheckBox.h"
#include "casino/dialogs/SetupTabDropButton.h"
#include "casino/dialogs/SetupTabDropList.h"
#include "casino/files/GameBlock.h"
#include "casino/files/PlayerRecord.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelSlider.h"
#include "engine/kel/kelText.h"

#include <algorithm>
#include <span>
#include <utility>

// A row of a game's box table. A row with a null label ends the table.
struct CasinoSetupTab::Rule
{
    enum Lock
    {
        kFree,
        kOn,
        kOff,
        // Shown unchecked like kOff, but also locked outside a tournament when the table stakes
        // equal kHighStakes.
        kOffAtHighStakes,
    };
    const char* label;
    int32_t offset;
    int32_t x;
    int32_t y;
    Lock lock;
};

// One rule's list: item k of the menu (its id the menu's plus 1 + k) stands for value k of the
// list. A stored value the list does not hold shows `otherwise`, or leaves the list as it was.
struct CasinoSetupTab::Choice
{
    // Both markers are negative so that they cannot be mistaken for a list value; the lists below
    // hold only 0 and up.
    static constexpr int32_t kKeep = -1;
    static constexpr int32_t kTournamentDecks = -2;

    const char* caption;
    int32_t menu;
    int32_t x;
    int32_t y;
    int32_t offset;
    // True if the value takes 16 bits and goes through GetWord and SetWord, false for a single
    // byte.
    bool word;
    std::span<const int32_t> values;
    int32_t otherwise;
    // What a tournament shows and keeps: a value, the tournament's decks, or the stored value.
    int32_t tournament;
};

namespace
{
using Rule = CasinoSetupTab::Rule;
using Choice = CasinoSetupTab::Choice;
// Room numbers. They pick the tables and also index the record's games array.
constexpr int32_t kBlackjack = 0;
constexpr int32_t kCraps = 1;
constexpr int32_t kPaigow = 3;
constexpr int32_t kRoulette = 5;
constexpr int32_t kHighStakes = 100;

// The tournament's blackjack rules are the casino's own: doubling after a split, resplitting
// aces and insurance on, soft 17 off.
constexpr Rule kBlackjackRules[] = {{"Double down after split", 7, 21, 174, Rule::kOn},
                                    {"Resplit aces", 8, 21, 193, Rule::kOn},
                                    {"Insurance", 3, 21, 212, Rule::kOn},
                                    {"Dealer hits on soft 17", 5, 21, 231, Rule::kOff},
                                    {"Dealer voice", 10, 239, 106, Rule::kFree},
                                    {"Show hand totals", 11, 239, 125, Rule::kFree},
                                    {"Show bet amounts", 12, 239, 144, Rule::kFree},
                                    {"Card count", 13, 349, 106, Rule::kFree},
                                    {"Continue button", 14, 349, 125, Rule::kFree},
                                    {"Perspective cards", 15, 349, 144, Rule::kFree},
                                    {nullptr, 0, 0, 0, Rule::kFree}};
constexpr Rule kCrapsRules[] = {{"Take max odds", 1, 20, 100, Rule::kFree},
                                {"Show big dice", 2, 20, 125, Rule::kFree},
                                {"Stickman voice", 3, 20, 150, Rule::kFree},
                                {"Show bet amounts", 4, 20, 175, Rule::kOff},
                                {"Auto roll", 5, 20, 200, Rule::kFree},
                                {"Dice selection", 6, 20, 225, Rule::kFree},
                                {"Continue button", 7, 20, 250, Rule::kFree},
                                {"All bets working on come out roll", 8, 20, 275, Rule::kOff},
                                {nullptr, 0, 0, 0, Rule::kFree}};
// Offsets count within one game's own block, so byte 0 here and byte 0 of another game are
// different bytes.
constexpr Rule kPaigowRules[] = {{"A - 5 is second-highest Straight", 0, 20, 66, Rule::kOn},
                                 {"Perspective cards", 1, 20, 99, Rule::kFree},
                                 {"Show bet amounts", 2, 20, 132, Rule::kFree},
                                 {"Verify low hand", 3, 20, 165, Rule::kFree},
                                 {"Continue button", 4, 20, 198, Rule::kFree},
                                 {"Allow player bankers", 5, 20, 231, Rule::kOffAtHighStakes},
                                 {"Dealer voice", 6, 20, 264, Rule::kFree},
                                 {nullptr, 0, 0, 0, Rule::kFree}};
constexpr Rule kRouletteRules[] = {{"Croupier voice", 0, 20, 66, Rule::kFree},
                                   {"Show bet amounts", 1, 20, 91, Rule::kFree},
                                   {"Continue button", 2, 20, 116, Rule::kFree},
                                   {nullptr, 0, 0, 0, Rule::kFree}};

constexpr int32_t kPresets[] = {0, 1, 2, 3, 4};
constexpr int32_t kDecks[] = {1, 2, 4, 6};
constexpr int32_t kDoubleDowns[] = {0, 1, 2, 3, 4};
// Item 0 stands for the value 1 here, so an item's position must not be stored in place of its
// value.
constexpr int32_t kSurrenders[] = {1, 0};
constexpr int32_t kSplits[] = {1, 3, 0};
constexpr int32_t kOdds[] = {1, 2, 3, 5, 10};
constexpr int32_t kVariations[] = {0, 1, 2, 3, 4, 5, 6};
constexpr int32_t kCustom = 4;
constexpr int32_t kAnything = 4;
constexpr int32_t kNever = 0;
constexpr int32_t kThreeTimes = 3;

// The order matters: kRulesList is row 0, and ApplyPreset addresses rows 1 to 4 by number.
constexpr Choice kBlackjackChoices[] = {
    {"Rules", 200, 21, 77, 0, false, kPresets, Choice::kKeep, kCustom},
    {"Number of Decks", 206, 21, 117, 1, false, kDecks, Choice::kKeep, Choice::kTournamentDecks},
    {"Double Down", 211, 125, 117, 9, false, kDoubleDowns, Choice::kKeep, kAnything},
    {"Surrender", 217, 21, 149, 4, false, kSurrenders, 1, kNever},
    {"Splitting", 220, 125, 149, 6, false, kSplits, Choice::kKeep, kThreeTimes},
    {nullptr}};
constexpr Choice kCrapsChoices[] = {{"Free Odds", 233, 21, 77, 0, false, kOdds, Choice::kKeep, 2},
                                    {nullptr}};
// In a tournament the stored variation is still the one shown, but its button is disabled.
constexpr Choice kPokerChoices[] = {
    {"Variation", 250, 21, 77, 4, true, kVariations, 0, Choice::kKeep}, {nullptr}};

// The "Rules" list's presets: decks, double down, surrender, splitting, then the first four
// boxes (double down after split, resplit aces, insurance, soft 17).
struct Preset
{
    // These are values as stored, not item positions: a splitting of 3 is the second item of its
    // list.
    int32_t decks, doubleDown, surrender, splitting;
    bool boxes[4];
};
// The row number is the value of the "Rules" list, 0 to 3. Value 4, kCustom, has no row.
constexpr Preset kPresetRules[] = {{4, 4, 1, 3, {true, false, true, false}},
                                   {1, 4, 0, 3, {false, false, true, true}},
                                   {6, 4, 0, 1, {true, false, true, false}},
                                   {1, 1, 0, 3, {false, false, true, true}}};
constexpr int32_t kRulesList = 0;
constexpr int32_t kPresetBoxes = 4;
// Turning one of these boxes leaves the preset.
constexpr int32_t kCustomBoxes = 3;
constexpr int32_t kFirstListView = 1048;
constexpr int32_t kListView = 6003;
// At blackjack the slider owns byte 2, while the lists and boxes share out the other bytes from 0
// to 15. A new control needs an offset outside that range, or two controls would write the same
// byte.
constexpr int32_t kShuffleOffset = 2;
// Seven steps along the slider give eight settings, 10 to 80 percent.
constexpr int32_t kShuffleSteps = 7;
constexpr int32_t kPokerRoom = 4;

// The result is 0 for a room without a page of its own, and for the -1 that stands for no table.
int32_t BackgroundOf(int32_t game)
{
    if (game == kBlackjack)
        return 5013;
    return game == kCraps || game == kPaigow || game == kRoulette || game == 4 ? 4022 : 0;
}

// Asked afresh by each caller, so nothing about the tournament is remembered between Load and
// Store.
bool InTournament()
{
    Game* game = TheCasinoGame();
    return game && game->IsAtGameTable() && game->IsTournamentPlay();
}
} // namespace

CasinoSetupTab::CasinoSetupTab(CasinoGameDialog* dialog) : CasinoDialogTab(1), dialog(dialog) {}

CasinoSetupTab::~CasinoSetupTab()
{
    for (SetupTabCheckBox*& box : boxes)
        delete std::exchange(box, nullptr);
    for (SetupTabDropList*& list : lists)
        CasinoDropList::Release(list);
    for (SetupTabDropButton*& button : listButtons)
        delete std::exchange(button, nullptr);
    delete std::exchange(shuffle, nullptr);
    for (kelText*& text : shuffleTexts)
        delete std::exchange(text, nullptr);
}

const CasinoSetupTab::Rule* CasinoSetupTab::Rules() const
{
    switch (game)
    {
        case kBlackjack:
            return kBlackjackRules;
        case kCraps:
            return kCrapsRules;
        case kPaigow:
            return kPaigowRules;
        case kRoulette:
            return kRouletteRules;
        default:
            return nullptr;
    }
}

void CasinoSetupTab::InitPage()
{
    // A second pass would append another set of controls, since count and listCount are not reset.
    if (HasBackground())
        return;
    Game* casino = TheCasinoGame();
    // With -1 both Rules and Choices return null and Load and Store find no block, so the page
    // stays without controls.
    game = casino && casino->IsAtGameTable() ? casino->GetCurrentRoomNumber() : -1;
    MakeBackground(BackgroundOf(game));
    MakeBoxes();
    MakeLists();
    // The slider has to exist before Load, which sets its position from the block.
    if (game == kBlackjack)
        MakeShuffle();
    Load();
}

void CasinoSetupTab::MakeBoxes()
{
    // Stops at the null label or when the array is full. Boxes are added in table order, so
    // boxes[i] belongs to Rules()[i], as Load and Store expect.
    for (const Rule* rule = Rules(); rule && rule->label && count < kMostBoxes; ++rule)
    {
        auto* box = new SetupTabCheckBox(this, count);
        DialogParts::PlaceChoice(box, DialogParts::kCheckView, GetPlane(), rule->label, rule->x,
                                 rule->y);
        box->SetPriority(4);
        box->Hide();
        AddToPage(box);
        boxes[count++] = box;
    }
}

void CasinoSetupTab::MakeLists()
{
    for (const Choice* choice = Choices(); choice && choice->caption && listCount < kMostLists;
         ++choice)
    {
        auto* button = new SetupTabDropButton(this, listCount);
        button->SetPlane(GetPlane());
        button->SetView(listCount == 0 ? kFirstListView : kListView);
        button->SetLabelFonts(37, -1, 48);
        button->InitButton(0, 0);
        button->SetPriority(4);
        button->MoveTo(choice->x, choice->y);
        button->SetCaption(choice->caption, 37);
        button->Hide();
        AddToPage(button);
        auto* list = new SetupTabDropList(this, listCount);
        // When a list is deleted its slot becomes null, which is why the other methods test
        // lists[i] before use. The index is captured by value because listCount moves on right
        // after.
        list->SetOnDeleted([this, index = listCount] { lists[index] = nullptr; });
        list->BuildFor(button, choice->menu);
        listButtons[listCount] = button;
        lists[listCount++] = list;
    }
}

void CasinoSetupTab::MakeShuffle()
{
    constexpr struct
    {
        const char* text;
        int32_t x;
    } kTexts[] = {{"10%", 27}, {"Shuffle", 102}, {"80%", 190}};
    for (size_t i = 0; i < shuffleTexts.size(); ++i)
    {
        shuffleTexts[i] = DialogParts::MakeText(GetPlane(), 37, kTexts[i].x, 256, 80, 14, 4,
                                                kelText::kAlignLeft | kelText::kAlignTop);
        shuffleTexts[i]->SetText(kTexts[i].text);
        AddToPage(shuffleTexts[i]);
    }
    shuffle = PlaceSlider(new kelSlider(true, 0), 27, 27, 274, kShuffleRange, 5);
}

const CasinoSetupTab::Choice* CasinoSetupTab::Choices() const
{
    switch (game)
    {
        case kBlackjack:
            return kBlackjackChoices;
        case kCraps:
            return kCrapsChoices;
        case kPokerRoom:
            return kPokerChoices;
        default:
            return nullptr;
    }
}

SetupTabDropButton* CasinoSetupTab::GetListButton(int32_t index) const
{
    return index >= 0 && index < listCount ? listButtons[index] : nullptr;
}

SetupTabDropList* CasinoSetupTab::GetList(int32_t index) const
{
    return index >= 0 && index < listCount ? lists[index] : nullptr;
}

int32_t CasinoSetupTab::ShuffleByte(int32_t value)
{
    // Position 0 gives 10, 24 still gives 10 (168 / 172 is 0) and 25 gives 20 (175 / 172 is 1).
    // The minimum holds anything past the end of the range at 80.
    return (std::min(kShuffleSteps * value / kShuffleRange, kShuffleSteps) + 1) * 10;
}

// The first position of the byte's range: 0 for 10 %, and 172 for 80 %, the slider's end.
int32_t CasinoSetupTab::ShuffleValue(int32_t byte)
{
    // Bytes outside 10 to 80 go to the nearest end: 0 becomes step 0 and 200 becomes step 7. A
    // byte between tens is rounded down, so 55 counts as 50.
    const int32_t step = std::clamp(byte / 10, 1, kShuffleSteps + 1) - 1;
    if (step == kShuffleSteps)
        return kShuffleRange;
    // Rounds up so that ShuffleByte gives the same percentage back. For 50 the step is 4 and (688
    // + 6) / 7 is 99, which ShuffleByte turns into 50; rounded down, 98 would turn into 40.
    return (step * kShuffleRange + kShuffleSteps - 1) / kShuffleSteps;
}

// Selects the item that stands for a value and returns false, changing nothing, if the list lacks
// the value or is gone. For splitting, 3 is at position 1 of menu 220, so item 222 is selected.
// The caller must make sure the game has a table with that row.
bool CasinoSetupTab::ShowValue(int32_t list, int32_t value)
{
    const Choice& choice = Choices()[list];
    const auto found = std::find(choice.values.begin(), choice.values.end(), value);
    if (found == choice.values.end() || !lists[list])
        return false;
    lists[list]->SetSelection(choice.menu + 1 +
                              static_cast<int32_t>(found - choice.values.begin()));
    return true;
}

void CasinoSetupTab::LoadLists(const GameBlock& block)
{
    const bool tournament = InTournament();
    for (int32_t i = 0; i < listCount; ++i)
    {
        const Choice& choice = Choices()[i];
        const int32_t stored =
            choice.word ? block.GetWord(choice.offset) : block.GetByte(choice.offset);
        // From here on kKeep means that the stored value is to be shown.
        int32_t value = tournament ? choice.tournament : Choice::kKeep;
        if (value == Choice::kTournamentDecks)
        {
            const CasinoRoom* room = CasinoRoom::Current();
            // One deck only if the room says 1; any other number, or no room, gives 2.
            value = room && room->GetTournamentDecks() == 1 ? 1 : 2;
        }
        // The test itself shows the stored value, and only a failure there goes on to the
        // fallback. A surrender byte of 7, for example, is not in its list, so the value 1 is
        // shown. A tournament value skips this branch and goes to the second one.
        if (value == Choice::kKeep && !ShowValue(i, stored) && choice.otherwise != Choice::kKeep)
            ShowValue(i, choice.otherwise);
        else if (value != Choice::kKeep)
            ShowValue(i, value);
        if (tournament)
            listButtons[i]->Disable();
    }
    if (!shuffle)
        return;
    // In a tournament the slider stands at its end, which means 80 percent.
    shuffle->SetValue(tournament ? kShuffleRange : ShuffleValue(block.GetByte(kShuffleOffset)));
    if (tournament)
        shuffle->Disable();
}

// In a tournament the lists and the slider show the tournament's rules and keep the bytes.
void CasinoSetupTab::StoreLists(GameBlock& block) const
{
    // The controls now show tournament values, and storing them would overwrite the player's own
    // settings.
    if (InTournament())
        return;
    for (int32_t i = 0; i < listCount; ++i)
    {
        const Choice& choice = Choices()[i];
        // The reverse of ShowValue: item 222 of menu 220 gives position 1, the value 3. A deleted
        // list, or a selection outside the menu's values, leaves the stored value as it was.
        const int32_t item = lists[i] ? lists[i]->GetSelection() - choice.menu - 1 : -1;
        if (item < 0 || item >= static_cast<int32_t>(choice.values.size()))
            continue;
        if (choice.word)
            block.SetWord(choice.offset, static_cast<uint16_t>(choice.values[item]));
        else
            block.SetByte(choice.offset, static_cast<uint8_t>(choice.values[item]));
    }
    if (shuffle)
        block.SetByte(kShuffleOffset, static_cast<uint8_t>(ShuffleByte(shuffle->GetValue())));
}

// Sets only the controls; the block changes when Store runs. The preset must be a valid row, which
// ListChosen checks. Preset 1 shows one deck, double down 4, no surrender and splitting 3, clears
// the first two boxes and checks the next two.
void CasinoSetupTab::ApplyPreset(int32_t preset)
{
    const Preset& rules = kPresetRules[preset];
    ShowValue(1, rules.decks);
    ShowValue(2, rules.doubleDown);
    ShowValue(3, rules.surrender);
    ShowValue(4, rules.splitting);
    for (int32_t box = 0; box < kPresetBoxes && box < count; ++box)
        rules.boxes[box] ? boxes[box]->Check() : boxes[box]->Uncheck();
}

void CasinoSetupTab::ListChosen(int32_t index, int32_t id)
{
    if (game != kBlackjack)
        return;
    // A change to any other list means the rules may no longer match a preset, so the "Rules" list
    // goes to kCustom.
    if (index != kRulesList)
        return void(ShowValue(kRulesList, kCustom));
    // Item 203 gives 203 - 200 - 1 = 2, the third preset. Item 205 gives 4, which is kCustom, and
    // leaves the other controls alone.
    const int32_t preset = id - Choices()[kRulesList].menu - 1;
    if (preset >= 0 && preset < static_cast<int32_t>(std::size(kPresetRules)))
        ApplyPreset(preset);
}

void CasinoSetupTab::BoxTurned(int32_t index)
{
    if (game == kBlackjack && index < kCustomBoxes)
        ShowValue(kRulesList, kCustom);
}

void CasinoSetupTab::CloseLists(int32_t except)
{
    // With the default of -1 no index matches, so every open list closes.
    for (int32_t i = 0; i < listCount; ++i)
        if (i != except && lists[i] && lists[i]->IsShown())
            lists[i]->CloseAll();
}

kelCheckBox* CasinoSetupTab::GetBox(int32_t index) const
{
    return index >= 0 && index < count ? boxes[index] : nullptr;
}

// Load and Store both ask this, so a box whose fixed state is shown is also one whose byte is not
// written.
bool CasinoSetupTab::Locked(const Rule& rule) const
{
    if (rule.lock == Rule::kOffAtHighStakes)
    {
        Game* casino = TheCasinoGame();
        return InTournament() || (casino && casino->GetTableStakes() == kHighStakes);
    }
    return rule.lock != Rule::kFree && InTournament();
}

void CasinoSetupTab::Load()
{
    // Points into the dialog's working record, not to a copy, so Store's changes land in that
    // record.
    const GameBlock* block = game >= 0 ? &dialog->GetRecordCopy(0).games[game] : nullptr;
    if (block)
        LoadLists(*block);
    const Rule* rules = Rules();
    for (int32_t i = 0; i < count && block; ++i)
    {
        const Rule& rule = rules[i];
        bool on = block->GetByte(rule.offset) != 0;
        if (Locked(rule))
        {
            // Both kOff and kOffAtHighStakes come out unchecked here; the stored byte plays no
            // part.
            on = rule.lock == Rule::kOn;
            boxes[i]->Disable();
        }
        on ? boxes[i]->Check() : boxes[i]->Uncheck();
    }
}

// A fixed rule keeps its byte.
void CasinoSetupTab::Store()
{
    GameBlock* block = game >= 0 ? &dialog->GetRecordCopy(0).games[game] : nullptr;
    if (block)
        StoreLists(*block);
    // Null at poker, which has lists but no boxes; count is then 0 and the loop does not touch it.
    const Rule* rules = Rules();
    // Any nonzero byte loads as checked and is written back as 1.
    for (int32_t i = 0; i < count && block; ++i)
        if (!Locked(rules[i]))
            block->SetByte(rules[i].offset, boxes[i]->IsChecked() ? 1 : 0);
}
