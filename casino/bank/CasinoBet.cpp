/*
 * Holds one stake and turns it into chip actors, a hover label and bank payments. SetAmount is the
 * centre: it records who bet, rebuilds the stack and refreshes a visible label, and AddAmount and
 * a won settlement both go through it. Mouse moves are tested against the chips themselves, so a
 * bet without chips shows no label on hover. The label is filled differently in the roulette and
 * craps rooms. Both the bettor's seat and the bank to settle with come from the room's current
 * gambler, so that must be set before either call.
 */
#include "casino/bank/CasinoBet.h"

#include "casino/bank/BetArea.h"
#include "casino/bank/BetTag.h"
#include "casino/bank/ChipStack.h"
#include "casino/bank/Gambler.h"
#include "casino/bank/GamblersBank.h"
#include "casino/room/CasinoRoom.h"
#include "engine/kel/kelActor.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelGame.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <string>

namespace
{
constexpr int32_t kChipPriority = 20;
constexpr int32_t kTagFont = 4;
constexpr int32_t kTagWidth = 65;
constexpr int32_t kWideTagWidth = 85;
constexpr int32_t kWideTagDollars = 1'000'000;
constexpr int32_t kTagHeight = 15;
constexpr int32_t kTagPriority = 200;
// Equal to the label's height, so a one-line label ends where the area's top begins.
constexpr int32_t kTagAboveArea = 15;
constexpr int32_t kMeasuringWidth = 300;
constexpr int32_t kRouletteRoom = 5;
constexpr int32_t kCrapsRoom = 1;

std::string DollarText(int32_t dollars)
{
    std::string text = "$";
    FormatDollarsAndCents(text, MakeMoney(dollars, 0), false, false);
    return text;
}
} // namespace

CasinoBet::CasinoBet(BetArea* area) : area(area)
{
    if (area)
    {
        SetOwner(area);
        SetPlane(area->GetPlane());
        tagX = area->GetRect().left;
        tagY = area->GetRect().top - kTagAboveArea;
    }
    SetAmount({});
}

CasinoBet::~CasinoBet()
{
    RemoveChips();
    DeleteTag();
}

Money CasinoBet::Winnings(const Money& stake, int32_t numerator, int32_t denominator)
{
    // A denominator of zero or less earns nothing, cents included. Otherwise the product is taken
    // in 64 bits, as a large stake times the odds can pass 32: $15 at 3:2 gives 45 / 2, so $22.
    if (denominator <= 0)
        return {};
    const int64_t dollars = int64_t{stake.dollars} * numerator / denominator;
    return MakeMoney(static_cast<int32_t>(std::clamp<int64_t>(dollars, -GamblersBank::kMostDollars,
                                                              GamblersBank::kMostDollars)),
                     stake.cents);
}

void CasinoBet::Reset()
{
    SetAmount({});
    lastResult = kNone;
    previousAmount = {};
}

void CasinoBet::SetAmount(const Money& money)
{
    amount = money;
    // An empty bet forgets its bettor as well as its pictures, and makes no sound.
    if (amount.dollars <= 0 && amount.cents <= 0)
    {
        RemoveChips();
        DeleteTag();
        bettorSeat = -1;
        return;
    }
    CasinoRoom* room = CasinoRoom::Current();
    // The seat must be known before the stack is built, because BuildChipStack asks the room
    // whether that seat's bets are hidden. Without a current gambler the earlier seat stays.
    if (Gambler* gambler = room ? room->GetCurrentGambler() : nullptr)
        bettorSeat = gambler->GetSeat();
    if (TheGame)
        TheGame->GetEffectsSound()->Play(kChipSound);
    BuildChipStack();
    if (tag && tag->IsVisible())
        UpdateTag(amount);
}

void CasinoBet::AddAmount(const Money& money)
{
    Money sum;
    AddMoney(amount, money, sum);
    SetAmount(sum);
}

// The plane may delete the chips and the label first, when the room goes.
void CasinoBet::ForgetPart(kelFeature* part)
{
    if (part == tag)
        tag = nullptr;
    // Emptied slots keep RemoveChips from deleting an actor a second time.
    for (kelActor*& chip : chips)
        if (chip == part)
            chip = nullptr;
}

void CasinoBet::RemoveChips()
{
    for (kelActor*& chip : chips)
    {
        delete chip;
        chip = nullptr;
    }
}

void CasinoBet::BuildChipStack()
{
    // The old actors go first, since the new ones overwrite the same slots from 0 up.
    RemoveChips();
    CasinoRoom* room = CasinoRoom::Current();
    // A hidden bet keeps its amount but has no chips, which also keeps it out of the roulette
    // label.
    if (amount.dollars <= 0 || (room && room->IsSeatBetHidden(bettorSeat)))
        return;
    // $130 becomes three chips, 100, 25 and 5, numbered 0 to 2 from the bottom, with places 11, 13
    // and 15. The walk stops at 30 chips, the size of the slot array, so the index stays in range.
    ChipStack::ForEachChip(amount.dollars,
                           [&](int32_t chip, int32_t place)
                           {
                               kelActor* view = new kelActor;
                               view->SetOwner(this);
                               view->SetPlane(GetPlane());
                               view->SetPixelHit(true);
                               // With the default step of -4 each chip sits four pixels higher
                               // than the last, and its higher priority puts it in front.
                               view->InitAt(chipPicture, stackX, stackY + chip * stepY,
                                            kChipPriority + chip);
                               // Each denomination has three cels, picked at random: place 16, the
                               // $1 chip, uses 0 to 2 and place 0 uses 48 to 50.
                               view->SetCel(48 - 3 * place + static_cast<int32_t>(RandomBelow(3)));
                               view->Show();
                               chips[chip] = view;
                           });
}

int32_t CasinoBet::CountChipViews() const
{
    // The result is the index of the last chip before the first empty slot, not a count: -1 for no
    // chips, 0 for one chip.
    int32_t last = -1;
    while (last + 1 < kChipViews && chips[last + 1])
        ++last;
    return last;
}

kelActor* CasinoBet::GetChipView(int32_t index) const
{
    return index >= 0 && index < kChipViews ? chips[index] : nullptr;
}

int32_t CasinoBet::ContainsPoint(int32_t x, int32_t y)
{
    for (kelActor* chip : chips)
    {
        // Stacks fill from slot 0 without gaps, so an empty slot ends the search.
        if (!chip)
            return 0;
        if (chip->ContainsPoint(x, y))
            return 1;
    }
    return 0;
}

int32_t CasinoBet::HandleEvent(kelEvent& event)
{
    // A move that something else has claimed leaves this bet's label as it is.
    if (event.claimed || event.type != kelEvent::kMouseMove)
        return 0;
    if (!ContainsPoint(event.x, event.y))
    {
        DeleteTag();
        return 0;
    }
    UpdateTag(amount);
    event.claimed = 1;
    return 1;
}

void CasinoBet::DeleteTag()
{
    if (tag)
        tag->Hide();
    delete tag;
    tag = nullptr;
}

void CasinoBet::MakeTag()
{
    tag = new BetTag;
    tag->SetOwner(this);
    tag->SetPlane(GetPlane());
    tag->SetText("");
    tag->Init();
    tag->SetFont(kTagFont);
    tag->SetWidth(kTagWidth);
    tag->SetHeight(kTagHeight);
    tag->SetPriority(kTagPriority);
    tag->SetAlignment(kelText::kAlignCentre | kelText::kAlignMiddle);
    tag->SetColor(255, 255, 204);
}

void CasinoBet::UpdateTag(const Money& money)
{
    CasinoRoom* room = CasinoRoom::Current();
    // Returning here leaves an existing label untouched; it does not take it down.
    if ((money.dollars == 0 && money.cents == 0) || (room && !room->ShowBetAmounts()))
        return;
    // Hiding also resets the label to full alpha. Show comes after the text, size and position are
    // set, because it fits the shadow box to the label's size at that moment.
    if (tag)
        tag->Hide();
    else
        MakeTag();
    FillTag(money);
    tag->MoveTo(tagX, tagY);
    tag->Show();
    if (room)
        room->HideBetTagsExcept(this);
}

// Names go in as text, never as a format.
void CasinoBet::FillTag(const Money& money)
{
    CasinoRoom* room = CasinoRoom::Current();
    const int32_t roomNumber = TheGame ? TheGame->GetCurrentRoomNumber() : -1;
    // At roulette the label lists column 0 of the whole area, one line per row that has chips, and
    // the passed amount is not used. The row number doubles as the seat whose name is shown.
    if (room && roomNumber == kRouletteRoom)
    {
        tag->SetAlignment(kelText::kAlignLeft | kelText::kAlignMiddle);
        tag->SetTextOffset(5, 0);
        std::string lines;
        int32_t count = 0;
        int32_t widest = 0;
        for (int32_t row = 0; row < BetArea::kRows; ++row)
        {
            const CasinoBet* bet = area ? area->GetBet(row, 0) : nullptr;
            if (!bet || bet->CountChipViews() < 0)
                continue;
            const Gambler* gambler = room->GetGambler(row);
            lines += std::string(gambler ? gambler->GetName() : "") + ": " +
                     DollarText(bet->GetDollars()) + "\n";
            ++count;
            // The text is measured in a label 300 wide, so the width left from an earlier fill
            // doesn't affect the result.
            tag->SetWidth(kMeasuringWidth);
            tag->SetText(lines.c_str());
            widest = std::max(widest, tag->GetTextWidth());
        }
        // The margin of 10 takes in the left text offset of 5. Three listed bets make a label 45
        // high.
        tag->SetWidth(widest + 10);
        tag->SetHeight(kTagHeight * count);
        return;
    }
    // At craps the bettor's name goes before the amount; a seat without a gambler falls through to
    // the plain amount.
    const Gambler* bettor =
        room && roomNumber == kCrapsRoom ? room->GetGambler(bettorSeat) : nullptr;
    if (bettor)
    {
        const std::string text = std::string(bettor->GetName()) + ": " + DollarText(money.dollars);
        tag->SetWidth(kMeasuringWidth);
        tag->SetText(text.c_str());
        tag->SetWidth(tag->GetTextWidth() + 20);
        return;
    }
    // The label shows whole dollars, and widens from 65 to 85 at $1,000,000 to fit the longer
    // number.
    tag->SetWidth(money.dollars >= kWideTagDollars ? kWideTagWidth : kTagWidth);
    tag->SetText(DollarText(money.dollars).c_str());
}

// The gambler is the room's current one: the game makes the bettor current before settling.
void CasinoBet::Settle(int32_t result, int32_t removeChips)
{
    // Saved before any payout, because a win raises the amount below; GetPreviousAmount then still
    // gives the stake.
    previousAmount = amount;
    lastResult = result;
    CasinoRoom* room = CasinoRoom::Current();
    Gambler* gambler = room ? room->GetCurrentGambler() : nullptr;
    if (!gambler)
        return;
    GamblersBank* bank = gambler->GetBank();
    switch (result)
    {
        case kLost:
            // A streak is positive for wins and negative for losses, and a change of fortune
            // restarts it: after three wins a loss gives -1, and a loss after -2 gives -3.
            gambler->SetStreak(std::min(gambler->GetStreak(), 0) - 1);
            if (removeChips)
                RemoveChips();
            // The bank is not charged here; the loss goes into the gambler's nets alone.
            gambler->AddResult(Negated(amount));
            break;
        case kPush:
        case kReturned:
            // The stake goes back to the bank, and neither the streak nor the nets change.
            bank->SetAmount(GamblersBank::CappedSum(bank->GetAmount(), amount));
            break;
        case kWon:
        {
            gambler->SetStreak(std::max(gambler->GetStreak(), 0) + 1);
            const Money winnings = Winnings(amount, oddsNumerator, oddsDenominator);
            // The bank receives stake and winnings, the nets just the winnings. $10 at 2:1 adds
            // $30 to the bank and $20 to the nets, and the bet then stands at $30.
            bank->SetAmount(GamblersBank::CappedSum(bank->GetAmount(),
                                                    GamblersBank::CappedSum(amount, winnings)));
            gambler->AddResult(winnings);
            AddAmount(winnings);
            break;
        }
        default:
            break;
    }
}

double CasinoBet::GetOdds() const
{
    return oddsDenominator ? static_cast<double>(oddsNumerator) / oddsDenominator : 0.0;
}

void CasinoBet::SetOdds(int32_t numerator, int32_t denominator)
{
    oddsNumerator = numerator;
    oddsDenominator = denominator;
}

void CasinoBet::SetStackPosition(int32_t x, int32_t y)
{
    stackX = x;
    stackY = y;
}

void CasinoBet::SetStackStep(int32_t x, int32_t y)
{
    stepX = x;
    stepY = y;
}

void CasinoBet::SetTagPosition(int32_t x, int32_t y)
{
    tagX = x;
    tagY = y;
}
