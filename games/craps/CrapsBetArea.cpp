/*
 * Runs one betting spot on the craps table: its shape, highlight, bets and labels. SetUp must come
 * first, as it stores the index from which later methods read the layout. A click goes through
 * PlaceBet, which hands it to the server on-line, or else redirects it to the seat's own strip,
 * picks the amount and places it, with commission for buys and lays. ResolveRoll later decides the
 * spot for a roll and settles the given seat's bet. Table state such as the point, current seat
 * and options comes from the shared TheCraps, which many methods allow to be null.
 */
#include "games/craps/CrapsBetArea.h"

#include "casino/bank/BetTag.h"
#include "casino/bank/GamblersBank.h"
#include "casino/room/CasinoRoom.h"
#include "engine/kel/ShowMessageBox.h"
#include "engine/kel/kelFlash.h"
#include "engine/kel/kelProp.h"
#include "engine/platform/SystemMessageBox.h"
#include "games/craps/Craps.h"
#include "games/craps/CrapsBet.h"
#include "games/craps/CrapsORVO.h"
#include "games/craps/CrapsPlayer.h"

#include <algorithm>

namespace
{
using namespace CrapsRules;

constexpr int32_t kTableY = -17;
constexpr int32_t kShapePriority = 1;
constexpr int32_t kMarkerPriority = 99;
constexpr int32_t kStackStep = -2;
constexpr int32_t kTagLeft = 3;
constexpr int32_t kTagAbove = 15;
constexpr int32_t kFlashes = 4;
constexpr int32_t kLabelAbove = 9;

// The don't-pass strips: seats 0 and 1 bet on the upper, 2 and 3 on the lower.
constexpr int32_t kLowerStrip = 2;
constexpr int32_t kUpperStrip = 4;
constexpr int32_t kPassLineArea = 0;

// The flat bet each odds kind rides on: the come and don't-come points by family position.
constexpr int32_t kComePointAreas[] = {35, 37, 39, 41, 43, 45};
// Indexed like the table above: the third don't-come odds kind has position 2 and rides on area
// 51.
constexpr int32_t kDontComePointAreas[] = {47, 49, 51, 53, 55, 57};

bool HoldsDollars(const CasinoBet* bet)
{
    return bet && bet->GetDollars() > 0;
}

// The family constant serves as the number of its first kind, which gives 0. Check IsInFamily
// first, since another kind would index outside the area tables.
int32_t FamilyPosition(int32_t kind, int32_t family)
{
    return kind - family;
}
} // namespace

CrapsBetArea::~CrapsBetArea()
{
    DeleteLabel();
    delete highlight;
    delete oddsHint;
}

// Drops the pointer to a part so that neither the destructor nor the marker methods use it again.
void CrapsBetArea::ForgetPart(kelFeature* part)
{
    if (part == highlight)
        highlight = nullptr;
    if (part == oddsHint)
        oddsHint = nullptr;
    if (part == label)
        label = nullptr;
    BetArea::ForgetPart(part);
}

// Every bet made here is a CrapsBet, which is what SetSeatBet's cast relies on.
CasinoBet* CrapsBetArea::CreateBet()
{
    return new CrapsBet(this);
}

void CrapsBetArea::SetUp(int32_t areaIndex)
{
    const AreaLayout& layout = GetAreaLayout(areaIndex);
    // Stored before MakeHighlight, which looks up its cel by index.
    index = areaIndex;
    InitAt(kShapeView, 0, kTableY, kShapePriority);
    SetCel(layout.cel);
    SetAlpha(0);
    Hide();
    MakeHighlight();
    SetAreaKind(layout.kind);
    CreateBets(layout.rows, 1, kChipView, 1, 1);
    if (layout.kind == PassOdds || layout.kind == DontPassOdds)
        MakeOddsHint();
    // The layout's base point is the foot of the row. With a base of (100, 200) the tag goes to
    // (97, 185), and the stack is raised by kStackAbove.
    for (int32_t row = 0; row < layout.rows; ++row)
    {
        const int32_t x = layout.base[row][0];
        const int32_t y = layout.base[row][1];
        SetBetStackPosition(x, y - kStackAbove, row, 0);
        SetBetStackStep(0, kStackStep, row, 0);
        SetBetTagPosition(x - kTagLeft, y - kTagAbove, row, 0);
    }
}

// Of two areas sharing a shape only the first lights up.
void CrapsBetArea::MakeHighlight()
{
    if (!highlight)
    {
        highlight = new kelProp;
        highlight->SetOwner(this);
        highlight->SetPlane(GetPlane());
        highlight->InitAt(kHighlightView, 0, kTableY, kMarkerPriority);
    }
    // The sharing test looks only at the area just before, so areas with the same cel must be
    // neighbours in the layout.
    const int32_t cel = GetAreaLayout(index).cel;
    highlight->SetCel(cel);
    highlight->Hide();
    if (index > 0 && GetAreaLayout(index - 1).cel == cel)
        highlight->SetView(0);
}

void CrapsBetArea::MakeOddsHint()
{
    if (oddsHint)
        return;
    oddsHint = new kelProp;
    oddsHint->SetOwner(this);
    oddsHint->SetPlane(GetPlane());
    oddsHint->InitAt(kOddsHintView, 0, 0, kMarkerPriority);
    oddsHint->SetCel(0);
    oddsHint->Hide();
}

void CrapsBetArea::FlashHighlight()
{
    if (highlight)
        highlight->SetCycle(new kelFlash(kFlashes, true, false));
}

// The seat picks the row of the layout, so it is checked against kSeatCount before indexing.
void CrapsBetArea::FlashOddsHint(int32_t seat)
{
    if (!oddsHint || seat < 0 || seat >= kSeatCount)
        return;
    const auto& base = GetAreaLayout(index).base[seat];
    // Centres the hint on the seat's base point, shifted by kTableY like the shape. A 40 by 20
    // hint for base (200, 300) lands at (180, 273).
    oddsHint->MoveTo(base[0] - oddsHint->GetWidth() / 2,
                     base[1] + kTableY - oddsHint->GetHeight() / 2);
    oddsHint->SetCycle(new kelFlash(kFlashes, true, false));
}

// A flash still running would show its marker again.
void CrapsBetArea::HideMarkers()
{
    for (kelProp* marker : {highlight, oddsHint})
        if (marker)
        {
            marker->SetCycle(nullptr);
            marker->Hide();
        }
}

// All rows get the same odds, since they depend on the kind and the roll, not on the seat. Rows
// without a bet are skipped.
void CrapsBetArea::ApplyPayoutOdds(const Roll& roll)
{
    const Odds odds = PayoutOdds(areaKind, roll);
    for (int32_t row = 0; row < kRows; ++row)
        if (CasinoBet* bet = GetBet(row, 0))
            bet->SetOdds(odds.numerator, odds.denominator);
}

// Works for one seat at a time, but the stored result and the highlight describe the area: a
// winning spot lights up even if this seat has no bet on it.
Result CrapsBetArea::ResolveRoll(const Roll& roll, int32_t seat)
{
    result = NoDecision;
    HideMarkers();
    // Bets that are off on the come-out keep their chips and return NoDecision, unless the roll
    // says all bets are working.
    if (!roll.IsPointOn() && !roll.allBetsWorking && IsOffOnComeOut(areaKind))
        return result;
    result = Decide(areaKind, roll);
    // The payout odds must be in place before Settle is called on the bet.
    ApplyPayoutOdds(roll);
    if (result == Win && highlight)
        highlight->Show();
    for (int32_t row = 0; row < kRows; ++row)
        if (CasinoBet* bet = GetBet(row, 0); bet && bet->GetSeat() == seat)
        {
            // The result is passed as a plain number, so its values must agree with the bet's
            // kWon, kLost and kReturned.
            bet->Settle(result, 0);
            break;
        }
    return result;
}

// Adds the table's odds multiple to the rule; without a table the multiple is 1.
int64_t CrapsBetArea::GetMaxOdds(int64_t base, int32_t point, int32_t kind) const
{
    const int32_t multiple = TheCraps ? TheCraps->GetOptions().oddsMultiple : 1;
    return CrapsRules::GetMaxOdds(base, point, kind, multiple);
}

// Finds the current seat's flat bet that these odds ride on, in dollars. The third come odds kind,
// for example, has position 2 and reads area 39.
int32_t CrapsBetArea::GetOddsBaseBet() const
{
    if (!TheCraps)
        return 0;
    const int32_t seat = TheCraps->GetCurrentSeat();
    int32_t base = -1;
    if (areaKind == PassOdds)
        base = kPassLineArea;
    else if (areaKind == DontPassOdds)
        base = TheCraps->GetArea(kLowerStrip)->HasBet(seat) ? kLowerStrip : kUpperStrip;
    else if (IsInFamily(areaKind, kComeOdds))
        base = kComePointAreas[FamilyPosition(areaKind, kComeOdds)];
    else if (IsInFamily(areaKind, kDontComeOdds))
        base = kDontComePointAreas[FamilyPosition(areaKind, kDontComeOdds)];
    const CrapsBetArea* area = TheCraps->GetArea(base);
    return area ? area->GetBetAmount(seat, 0).dollars : 0;
}

// A circle's single bet belongs to whoever put chips there first.
bool CrapsBetArea::IsHeldByAnother(int32_t seat) const
{
    // Spots with several rows are never held by another, because each seat has its own row.
    const CasinoBet* single = playerRows == 1 ? GetBet(0, 0) : nullptr;
    return HoldsDollars(single) && single->GetSeat() != seat;
}

// The argument is ignored. The spot is open only to a human whose turn it is, while betting is
// open, and not when another seat holds a single-bet circle.
int32_t CrapsBetArea::IsOpen(int32_t)
{
    if (!TheCraps || IsHeldByAnother(TheCraps->GetCurrentSeat()))
        return 0;
    const CrapsPlayer* player = TheCraps->GetCurrentPlayer();
    return player && player->IsHuman() && TheCraps->IsBettingOpen();
}

// The buy or lay label is not a bet's tag, so the base class would not clear it.
void CrapsBetArea::HideOtherTags(CasinoBet* bet)
{
    DeleteLabel();
    BetArea::HideOtherTags(bet);
}

// Falls back to this area when there is no table or no area for the seat.
CrapsBetArea* CrapsBetArea::StripFor(int32_t seat)
{
    CrapsBetArea* area = TheCraps ? TheCraps->GetArea(SeatArea(index, seat)) : nullptr;
    return area ? area : this;
}

void CrapsBetArea::PlaceBet(int32_t adding, const Money& chipAmount, int32_t betIndex,
                            int32_t checks)
{
    // On-line the server decides: the click is only asked of it.
    if (CrapsORVO::Current())
        return PlaceOnline(adding, chipAmount);
    CrapsPlayer* player = TheCraps ? TheCraps->GetCurrentPlayer() : nullptr;
    if (!player)
        return;
    const int32_t seat = TheCraps->GetCurrentSeat();
    // The redirected call must find that the strip belongs to the seat, or it would keep calling
    // itself. It goes on with checks set to 1, whatever the caller passed.
    if (CrapsBetArea* strip = StripFor(seat); strip != this)
        return strip->PlaceBet(adding, chipAmount, betIndex, 1);
    if (IsHeldByAnother(seat))
        return;
    const bool chipGiven = chipAmount.dollars != 0 || chipAmount.cents != 0;
    Money chip = chipAmount;
    // An amount is worked out only for a click without a chip; a chip given by the caller is used
    // as it is.
    if (IsOddsKind(areaKind) && adding && !chipGiven)
    {
        if (!ChooseOddsAmount(*player, seat, chip))
            return;
        // The amount is already held to the odds limit and the bank, so the table limits are
        // switched off.
        checks = 0;
    }
    else if (areaKind == Horn && !chipGiven)
        chip = HornChip(*player);
    // Only adding takes the commission route; removing a buy or lay goes on to the base class.
    if (IsBuyOrLay(areaKind) && adding)
        return PlaceWithCommission(*player, seat, chip, betIndex, checks);
    BetArea::PlaceBet(adding, chip, betIndex, checks);
    player->DeleteChipViews();
}

// Odds skip the table limits but never the bank: an empty bank or a full limit adds nothing.
bool CrapsBetArea::ChooseOddsAmount(CrapsPlayer& player, int32_t seat, Money& chip)
{
    // With $20 allowed, $5 already down, a $25 bet set and $100 in the bank, the result is min(25,
    // 15, 100) = $15. When this returns false, chip is left untouched and PlaceBet stops.
    const int64_t most = GetMaxOdds(GetOddsBaseBet(), TheCraps->GetPoint(), areaKind);
    const bool takeMax = player.IsHuman() && TheCraps->GetOptions().takeMaxOdds;
    int64_t amount = takeMax ? most : player.GetBetDollars();
    const int64_t current = GetBetAmount(seat, 0).dollars;
    if (current >= most)
        return false;
    amount = std::min({amount, most - current, int64_t{player.GetBank()->GetAmount().dollars}});
    if (amount <= 0)
        return false;
    chip = MakeMoney(static_cast<int32_t>(amount), 0);
    return true;
}

Money CrapsBetArea::HornChip(const CrapsPlayer& player) const
{
    CasinoRoom* room = CasinoRoom::Current();
    const int64_t minimum = room ? room->GetMinimumBet() : 0;
    const int64_t amount = HornAmount(player.GetBetDollars(), minimum);
    // Capped at kMoneyCap while still 64 bits wide, before it is narrowed to the 32-bit dollar
    // amount.
    return MakeMoney(static_cast<int32_t>(std::min(amount, kMoneyCap)), 0);
}

void CrapsBetArea::PlaceWithCommission(CrapsPlayer& player, int32_t seat, Money chip,
                                       int32_t betIndex, int32_t checks)
{
    CasinoRoom* room = CasinoRoom::Current();
    // Without a chip the player's set bet is used, and failing that the table minimum.
    if (chip.dollars <= 0 && chip.cents == 0)
        chip = player.GetBetDollars() > 0 ? MakeMoney(player.GetBetDollars(), 0)
                                          : MakeMoney(room ? room->GetMinimumBet() : 0, 0);
    GamblersBank& bank = *player.GetBank();
    const int32_t before = GetBetAmount(seat, 0).dollars;
    // A first chip below the minimum is placed as the minimum: the bank must cover that.
    const int64_t minimum = room ? room->GetMinimumBet() : 0;
    // On an empty spot with a $10 minimum, a $5 chip is checked as $10, so the bank must hold $10
    // plus the commission on $10. Later chips are checked at their own value.
    const int64_t asked = before == 0 ? std::max<int64_t>(chip.dollars, minimum) : chip.dollars;
    if (asked + Commission(asked) > bank.GetAmount().dollars)
    {
        // Only a human is told; for other players the bet is dropped silently.
        if (player.IsHuman())
            ShowMessageBox(nullptr, "You don't have enough money to place this bet.",
                           "Bank Exceeded", MB_OK | MB_TASKMODAL);
        return;
    }
    BetArea::PlaceBet(1, chip, betIndex, checks);
    // Commission is charged on what was really added, measured before and after, because the base
    // class may place a different amount or nothing.
    const int32_t placed = GetBetAmount(seat, 0).dollars - before;
    if (placed > 0)
        bank.AddAmount(MakeMoney(-static_cast<int32_t>(Commission(placed)), 0));
    player.DeleteChipViews();
}

// Reads TheCraps without a check, so call it only while a table exists, as UpdateAvailability
// does.
bool CrapsBetArea::IsShownFor(int32_t seat) const
{
    Opening opening;
    opening.pointOn = TheCraps->GetPoint() != 0;
    opening.holds = GetBetAmount(seat, 0).dollars != 0;
    const int32_t base = OddsBaseKind(areaKind);
    // A negative base kind means the bet rides on no other, and holdsBase stays false.
    opening.holdsBase = base >= 0 && TheCraps->SeatHoldsKind(seat, base);
    opening.allBetsWorking = TheCraps->GetOptions().allBetsWorking;
    return CrapsRules::IsOpen(areaKind, opening);
}

void CrapsBetArea::UpdateAvailability()
{
    const CrapsPlayer* player = TheCraps ? TheCraps->GetCurrentPlayer() : nullptr;
    if (!player)
        return;
    if (player->IsHuman() && IsShownFor(TheCraps->GetCurrentSeat()))
        Show();
    else
        Hide();
}

// Works without a label too; nulling the pointer lets it be called repeatedly.
void CrapsBetArea::DeleteLabel()
{
    if (label)
        label->Hide();
    delete label;
    label = nullptr;
}

void CrapsBetArea::ShowBuyLayLabel()
{
    // Clears the labels of all areas first, so one at most is showing. The call after the loop
    // covers this area when there is no table.
    if (TheCraps)
        for (int32_t area = 0; area < kAreaCount; ++area)
            if (CrapsBetArea* other = TheCraps->GetArea(area))
                other->DeleteLabel();
    DeleteLabel();
    label = CrapsBet::MakeLabel(this);
    label->SetAlignment(kelText::kAlignLeft | kelText::kAlignMiddle);
    label->SetTextOffset(5, 0);
    label->SetText(IsInFamily(areaKind, kLays) ? "Lay bets" : "Buy bets");
    const AreaLayout& layout = GetAreaLayout(index);
    label->MoveTo(layout.base[0][0], layout.base[0][1] - kStackAbove - kLabelAbove);
    label->Show();
}

// The row number doubles as the seat number; a row without a bet is ignored.
void CrapsBetArea::SetSeatBet(int32_t row, const Money& amount)
{
    if (auto* bet = static_cast<CrapsBet*>(GetBet(row, 0)))
        bet->SetSeatAmount(row, amount);
}

// Call only while CrapsORVO::Current() exists, as PlaceBet ensures. It uses the client's own seat,
// not the current one, and changes no chips here.
void CrapsBetArea::PlaceOnline(int32_t adding, const Money& chip)
{
    const int32_t own = CrapsORVO::Current()->OwnSeat();
    const CrapsPlayer* player = TheCraps ? TheCraps->GetSeat(own) : nullptr;
    // A given chip wins over the player's set bet. Removal is sent as a negative amount, so taking
    // off $5 sends -5.
    const Money& amount = chip.dollars != 0 || chip.cents != 0 || !player ? chip : player->GetBet();
    if (amount.dollars > 0)
        CrapsORVO::Current()->SendBet(index, adding ? amount.dollars : -amount.dollars);
}
