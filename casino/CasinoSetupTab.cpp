/*
 * Builds the check boxes for the rules and display options of the game at the current table, and
 * moves their values between the boxes and single bytes of that game's block in working record 0.
 * InitPage picks a rule table by room number, makes one box per row and ends with Load; Store
 * carries the boxes back to the record copy. Box i belongs to row i of the table, and this shared
 * index is all that pairs them. Away from a table, or at a game with no rule table, there are no
 * boxes and Load and Store change nothing.
 */
#include "casino/CasinoSetupTab.h"

#include "casino/CasinoGameDialog.h"
#include "casino/DialogParts.h"
#include "casino/Game.h"
#include "casino/GameBlock.h"
#include "casino/PlayerRecord.h"
#include "engine/kel/kelCheckBox.h"
#include "engine/kel/kelView.h"

#include <utility>

struct CasinoSetupTab::Rule
{
    // What is forced on a rule: kOn and kOff fix it to that value in a tournament,
    // kOffAtHighStakes fixes it to off in a tournament and also at a table with stakes of
    // kHighStakes.
    enum Lock
    {
        kFree,
        kOn,
        kOff,
        kOffAtHighStakes,
    };
    // A null label ends a rule table.
    const char* label;
    // Position of the byte inside the game's block, which need not match the row: the first
    // blackjack box works on byte 7.
    int32_t offset;
    int32_t x;
    int32_t y;
    Lock lock;
};

namespace
{
using Rule = CasinoSetupTab::Rule;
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

int32_t BackgroundOf(int32_t game)
{
    // Game 4 has a background but no rule table, so its page stays without boxes. Other numbers,
    // -1 included, give 0.
    if (game == kBlackjack)
        return 5013;
    return game == kCraps || game == kPaigow || game == kRoulette || game == 4 ? 4022 : 0;
}

bool InTournament()
{
    Game* game = TheCasinoGame();
    return game && game->IsAtGameTable() && game->IsTournamentPlay();
}
} // namespace

CasinoSetupTab::CasinoSetupTab(CasinoGameDialog* dialog) : CasinoDialogTab(1), dialog(dialog) {}

CasinoSetupTab::~CasinoSetupTab()
{
    // Each slot is emptied before its box is deleted, so no slot is left pointing at a dead box.
    for (kelCheckBox*& box : boxes)
        delete std::exchange(box, nullptr);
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
    // A page that has its background counts as built; going on would append a second set of boxes.
    if (HasBackground())
        return;
    Game* casino = TheCasinoGame();
    // -1 stands for no table. It matches no rule table, and Load and Store test for it before they
    // index the games.
    game = casino && casino->IsAtGameTable() ? casino->GetCurrentRoomNumber() : -1;
    MakeBackground(BackgroundOf(game));
    // Stops at the row with the null label, or when the box array is full.
    for (const Rule* rule = Rules(); rule && rule->label && count < kMostBoxes; ++rule)
    {
        auto* box = new kelCheckBox(0);
        DialogParts::PlaceChoice(box, DialogParts::kCheckView, GetPlane(), rule->label, rule->x,
                                 rule->y);
        box->SetPriority(4);
        box->Hide();
        AddToPage(box);
        boxes[count++] = box;
    }
    // Comes last because Load goes through the boxes counted so far.
    Load();
}

kelCheckBox* CasinoSetupTab::GetBox(int32_t index) const
{
    return index >= 0 && index < count ? boxes[index] : nullptr;
}

bool CasinoSetupTab::Locked(const Rule& rule) const
{
    // Outside a tournament, at stakes of 100, "Allow player bankers" is locked while the kOn and
    // kOff rows can still be changed.
    if (rule.lock == Rule::kOffAtHighStakes)
    {
        Game* casino = TheCasinoGame();
        return InTournament() || (casino && casino->GetTableStakes() == kHighStakes);
    }
    return rule.lock != Rule::kFree && InTournament();
}

void CasinoSetupTab::Load()
{
    const GameBlock* block = game >= 0 ? &dialog->GetRecordCopy(0).games[game] : nullptr;
    const Rule* rules = Rules();
    for (int32_t i = 0; i < count && block; ++i)
    {
        const Rule& rule = rules[i];
        bool on = block->GetByte(rule.offset) != 0;
        if (Locked(rule))
        {
            // A locked box shows the forced value, not the stored byte; kOffAtHighStakes is not
            // kOn and so comes out unchecked.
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
    const Rule* rules = Rules();
    for (int32_t i = 0; i < count && block; ++i)
        if (!Locked(rules[i]))
            block->SetByte(rules[i].offset, boxes[i]->IsChecked() ? 1 : 0);
}
