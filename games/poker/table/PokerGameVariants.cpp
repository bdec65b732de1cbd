/*
 * Turns a game id into the rule fields of the table and settles what is played next when the
 * dealer chooses. SetGame takes the id, sets the titles and passes a table row's number on to
 * SetVariant, which copies the row into the game. ChooseDealersChoiceGame first deals with seats
 * that can't pay a bet unit, then moves the choice to the next paying seat and calls SetVariant
 * with that seat's pick. The position of a row in kVariants is its variant number, so the rows,
 * the picks and the game ids must stay in step.
 */
#include "casino/characters/BoardCharacter.h"
#include "casino/room/CasinoRoom.h"
#include "engine/kel/kelText.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/Random.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

namespace
{
// Lies outside the 0 to 2 that the declare and showing columns use, so it can't be taken for a
// setting.
constexpr int32_t kKeep = -100;

// The rows are filled by position: a field added or moved here shifts the columns of the whole
// table.
struct VariantRow
{
    const char* name;
    int32_t kind;
    int32_t family;
    // 1 in the lowball rows, 2 in the Hi-Lo rows, Criss Cross and Pass the Trash, otherwise 0.
    int32_t hiLo;
    int32_t declare;
    int32_t home;
    int32_t wild;
    int32_t showing;
    int32_t split;
    int32_t jacks;
};

// kKeep: the field keeps the value it had.
constexpr VariantRow kVariants[] = {
    {"Texas Hold'em", 3, 2, 0, kKeep, 0, 0, kKeep, 0, 0},
    {"Omaha Hold'em", 4, 2, 0, kKeep, 0, 0, kKeep, 0, 0},
    {"Omaha Hold'em Hi-Lo", 4, 2, 2, 1, 0, 0, kKeep, 0, 0},
    {"7 Card Stud", 1, 1, 0, kKeep, 0, 0, 0, 0, 0},
    {"7 Card Stud Hi-Lo", 1, 1, 2, 0, 0, 0, 0, 0, 0},
    {"5 Card Draw", 0, 0, 0, kKeep, 0, 0, kKeep, 0, 0},
    {"5 Card Draw Lowball", 0, 0, 1, kKeep, 0, 0, kKeep, 0, 0},
    {"Texas Hold'em", 3, 2, 0, kKeep, 1, 0, kKeep, 0, 0},
    {"Omaha Hold'em", 4, 2, 0, kKeep, 1, 0, kKeep, 0, 0},
    {"Omaha Hold'em Hi-Lo", 4, 2, 2, 1, 1, 0, kKeep, 0, 0},
    {"7 Card Stud", 1, 1, 0, kKeep, 1, 0, 0, 0, 0},
    {"7 Card Stud Hi-Lo", 1, 1, 2, 0, 1, 0, 0, 0, 0},
    {"5 Card Draw", 0, 0, 0, kKeep, 1, 0, kKeep, 0, 0},
    {"5 Card Draw Lowball", 0, 0, 1, kKeep, 1, 0, kKeep, 0, 0},
    {"5 Card Draw Jacks or Better", 0, 0, 0, kKeep, 1, 0, kKeep, 0, 1},
    {"5 Card Stud", 2, 1, 0, kKeep, 1, 0, 0, 0, 0},
    {"Baseball", 1, 1, 0, kKeep, 1, 1, 1, 0, 0},
    {"High Chicago", 1, 1, 0, kKeep, 1, 0, 0, 4, 0},
    {"Murder", 1, 1, 0, kKeep, 1, 2, 2, 3, 0},
    {"The Bitch", 1, 1, 0, kKeep, 1, 0, 2, 2, 0},
    {"Cincinnati", 5, 2, 0, kKeep, 1, 0, kKeep, 1, 0},
    {"   Criss Cross", 6, 2, 2, 2, 1, 0, kKeep, 0, 0},
    {"Pass the Trash", 7, 1, 2, 2, 1, 0, 0, 0, 0},
};

// Picks 1 to 3 of computer characters 1 to 10; any other character plays 5 Card Draw.
constexpr int32_t kDealersChoicePicks[10][3] = {
    {21, 13, 11}, {11, 10, 12}, {10, 15, 11}, {20, 21, 18}, {14, 16, 21},
    {7, 9, 8},    {12, 14, 13}, {18, 21, 13}, {16, 17, 19}, {20, 19, 8},
};
// Row 12 is the 5 Card Draw with the home flag set, not row 5.
constexpr int32_t kOtherCharactersPick = 12;
constexpr int32_t kFewSeatsVariant = 7;
constexpr const char* kFridayNight = "Friday Night";

void Keep(int32_t& field, int32_t value)
{
    if (value != kKeep)
        field = value;
}
} // namespace

// Needs kLastVariant to be no larger than the last row's index, 22. Criss Cross comes back with
// its leading spaces.
const char* PokerGame::VariantName(int32_t value)
{
    return value >= 0 && value <= kLastVariant ? kVariants[value].name : "";
}

// Ids 14 and 21 get titles that differ from their rows: a shortened one, and one without the
// leading spaces.
const char* PokerGame::GameName(int32_t id)
{
    switch (id)
    {
        case kSimpleDraw:
            return "5 Card Draw";
        case 14:
            return "5 Card Draw Jacks...";
        case 21:
            return "Criss Cross";
        case kDealersChoice:
            return "Dealer's Choice";
        default:
            return VariantName(id);
    }
}

// A number outside the table is still stored and printed, but the rule fields stay as they were.
void PokerGame::SetVariant(int32_t value)
{
    variant = value;
    DebugPrint("POKER TABLE: variant %d\n", static_cast<int>(value));
    if (value < 0 || value > kLastVariant)
        return;
    const VariantRow& row = kVariants[value];
    kind = row.kind;
    family = row.family;
    hiLoMode = row.hiLo;
    // Going from row 2 to row 0 leaves declareMode at 1, because row 0 holds kKeep there.
    Keep(declareMode, row.declare);
    homeGame = row.home;
    wildRule = row.wild;
    Keep(showingCardRule, row.showing);
    splitRule = row.split;
    jacksToOpen = row.jacks;
}

void PokerGame::SetGame(int32_t id)
{
    gameId = id;
    dealMessage = GameName(id);
    gameLine = id >= kFirstHomeGame && id <= kDealersChoice ? kFridayNight : "";
    if (id >= 0 && id <= kLastVariant)
        SetVariant(id);
    else if (id == kSimpleDraw)
    {
        kind = kKindSimpleDraw;
        family = kFamilySimpleDraw;
        // A third value beside the table's 0 and 1. This branch leaves variant, declareMode and
        // showingCardRule alone.
        homeGame = -1;
        hiLoMode = 0;
        wildRule = 0;
        splitRule = 0;
        jacksToOpen = 0;
    }
    SetStakes(stakesLevel);
}

// Uses the variant rather than the game id, so under dealer's choice the title is that of the
// chosen game.
void PokerGame::ShowVariantTitle()
{
    if (!variantTitle)
        return;
    variantTitle->SetText(VariantName(variant));
    variantTitle->Show();
}

// Both arguments count from 1: character 3 with pick 2 reads [2][1], which is 15, 5 Card Stud.
int32_t PokerGame::DealersChoicePick(int32_t character, int32_t pick)
{
    if (character < 1 || character > 10 || pick < 1 || pick > 3)
        return kOtherCharactersPick;
    return kDealersChoicePicks[character - 1][pick - 1];
}

// Returns 1 when the hand can go on, 0 when humanChooser was called and the variant is still to be
// set.
int32_t PokerGame::ChooseDealersChoiceGame()
{
    CasinoRoom* room = CasinoRoom::Current();
    for (PokerPlayer* seat : seats)
    {
        if (!seat || seat->GetKind() == PokerPlayer::kEmpty || InTournament() ||
            seat->GetMoney() >= betUnit || !room)
            continue;
        if (seat->GetKind() == PokerPlayer::kComputer)
            room->ReplaceBrokeComputer(seat->GetCharacter());
        else if (!seat->IsSkipped())
            room->ShowOutOfMoneyDialog(seat);
    }
    if (gameId != kDealersChoice)
        return 1;
    std::array<bool, kSeats> inHand{};
    int32_t count = 0;
    for (int32_t i = 0; i < kSeats; ++i)
    {
        inHand[i] = seats[i] && seats[i]->GetKind() != PokerPlayer::kEmpty &&
                    seats[i]->GetMoney() >= betUnit;
        count += inHand[i] ? 1 : 0;
    }
    // Besides choosing a default, this guards the search below, which would never end with no seat
    // in the hand.
    if (count < 2)
    {
        SetVariant(kFewSeatsVariant);
        return 1;
    }
    // A negative casinoDealerSeat means no seat has chosen yet. The loop steps before it tests, so
    // the search begins at the chair after the last chooser and wraps to 0.
    int32_t chooser = casinoDealerSeat < 0 ? startDealerSeat : casinoDealerSeat;
    do
        chooser = chooser + 1 < kSeats ? chooser + 1 : 0;
    while (!inHand[chooser]);
    casinoDealerSeat = chooser;
    // At most kSeats steps, so the loop ends even if the dealer never reaches the chooser.
    for (int32_t step = 0; step < kSeats && dealer != chooser; ++step)
        AdvanceDealer();
    PokerPlayer* seat = seats[chooser];
    if (seat->GetKind() == PokerPlayer::kHumanSeat)
    {
        if (humanChooser)
        {
            humanChooser();
            return 0;
        }
        SetVariant(kFewSeatsVariant);
        return 1;
    }
    const auto r = static_cast<int32_t>(RandomBelow(10));
    // Of the ten values, 0 to 4 give pick 1, 5 to 7 pick 2, and 8 and 9 pick 3: odds of 50, 30 and
    // 20 percent.
    const int32_t pick = r < 5 ? 1 : r < 8 ? 2 : 3;
    // The qualified call gets the character's kind; plain GetKind would give the seat's kind,
    // kComputer.
    SetVariant(DealersChoicePick(seat->Gambler::GetKind(), pick));
    return 1;
}
