/*
 * Adds craps markers, tags and horn accounting to the kit's bet. Building the chip stack may put a
 * buy or lay marker beside the top chip, settling puts a result marker there, and removing the
 * chips deletes both. Both markers are placed from the top chip's rectangle, so the stack has to
 * exist first. The tag is one reused label, filled in one of two layouts depending on the last
 * result.
 */
#include "games/craps/CrapsBet.h"

#include "casino/bank/BetTag.h"
#include "casino/bank/Gambler.h"
#include "casino/room/CasinoRoom.h"
#include "engine/kel/kelActor.h"
#include "games/craps/CrapsBetArea.h"
#include "games/craps/CrapsRules.h"

#include <algorithm>
#include <string>

namespace
{
constexpr int32_t kTagFont = 4;
constexpr int32_t kTagWidth = 65;
constexpr int32_t kTagHeight = 15;
constexpr int32_t kWinTagHeight = 45;
constexpr int32_t kTagPriority = 200;
constexpr int32_t kMeasuringWidth = 300;
constexpr int32_t kTagShift = 20;

std::string DollarsText(const char* label, int32_t dollars)
{
    return std::string(label) + ": $" + std::to_string(dollars);
}
} // namespace

// The caller takes over the new label and must delete it. It comes back empty and hidden, so text,
// position and Show are still to be done.
BetTag* CrapsBet::MakeLabel(kelFeature* owner)
{
    auto* label = new BetTag;
    label->SetOwner(owner);
    label->SetPlane(owner->GetPlane());
    label->SetText("");
    label->Init();
    label->SetFont(kTagFont);
    label->SetWidth(kTagWidth);
    label->SetHeight(kTagHeight);
    label->SetPriority(kTagPriority);
    label->SetAlignment(kelText::kAlignCentre | kelText::kAlignMiddle);
    label->SetColor(255, 255, 204);
    return label;
}

CrapsBet::CrapsBet(CrapsBetArea* area) : CasinoBet(area)
{
    lastResult = kNone;
}

CrapsBet::~CrapsBet()
{
    DeleteMarkers();
}

// Clears a matching marker pointer so that DeleteMarkers and ShowResultMarker no longer touch that
// part, then lets the base class drop its own.
void CrapsBet::ForgetPart(kelFeature* part)
{
    if (part == buyLayMarker)
        buyLayMarker = nullptr;
    if (part == resultMarker)
        resultMarker = nullptr;
    CasinoBet::ForgetPart(part);
}

int32_t CrapsBet::AreaKind() const
{
    return area ? area->GetAreaKind() : -1;
}

// Nulling each pointer lets BuildChipStack and ShowResultMarker create a fresh marker for the next
// stack; without markers this does nothing.
void CrapsBet::DeleteMarkers()
{
    for (kelView** marker : {&buyLayMarker, &resultMarker})
    {
        if (*marker)
            (*marker)->Hide();
        delete *marker;
        *marker = nullptr;
    }
}

void CrapsBet::SetSeatAmount(int32_t seat, const Money& money)
{
    // The amount is set first because the test below reads the stored value. An empty bet keeps
    // its bettor, and an unchanged seat needs no second build of the stack.
    SetAmount(money);
    if ((amount.dollars <= 0 && amount.cents <= 0) || bettorSeat == seat)
        return;
    bettorSeat = seat;
    BuildChipStack();
}

void CrapsBet::RemoveChips()
{
    CasinoBet::RemoveChips();
    DeleteMarkers();
}

kelView* CrapsBet::MakeMarker(int32_t view, int32_t x, int32_t y, int32_t priority)
{
    auto* marker = new kelView;
    marker->SetOwner(this);
    marker->SetPlane(GetPlane());
    marker->InitAt(view, x, y, priority);
    marker->Show();
    return marker;
}

void CrapsBet::BuildChipStack()
{
    CasinoBet::BuildChipStack();
    const int32_t kind = AreaKind();
    // Used as the index of the top chip; a negative value means there is no chip to place a marker
    // on.
    const int32_t top = CountChipViews();
    // A marker that already exists is kept, so repeated builds do not create a second one.
    if (amount.dollars <= 0 || !CrapsRules::IsBuyOrLay(kind) || top < 0 || buyLayMarker)
        return;
    const kelActor* chip = GetChipView(top);
    const int32_t view =
        CrapsRules::IsInFamily(kind, CrapsRules::kBuys) ? kBuyMarkerView : kLayMarkerView;
    buyLayMarker =
        MakeMarker(view, chip->GetRect().left + 2, chip->GetRect().top, chip->GetPriority() + 1);
}

void CrapsBet::Settle(int32_t result, int32_t removeChips)
{
    // This has to come before the base Settle, which must see the reduced stake. A winning $20
    // horn books 5 - 20 = -15 with the current gambler and goes on as a $5 bet.
    if (AreaKind() == CrapsRules::Horn && result == kWon)
    {
        const Money quarter =
            MakeMoney(static_cast<int32_t>(CrapsRules::HornStake(amount.dollars)), amount.cents);
        if (Gambler* gambler =
                CasinoRoom::Current() ? CasinoRoom::Current()->GetCurrentGambler() : nullptr)
            gambler->AddResult(MakeMoney(quarter.dollars - amount.dollars, 0));
        amount = quarter;
    }
    CasinoBet::Settle(result, removeChips);
    ShowResultMarker(result);
}

void CrapsBet::ShowResultMarker(int32_t result)
{
    // Any other result maps to 0, which leaves the method before it touches a marker.
    const int32_t view = result == kLost       ? kLoseMarkerView
                         : result == kWon      ? kWinMarkerView
                         : result == kReturned ? kReturnedMarkerView
                                               : 0;
    const int32_t top = CountChipViews();
    if (!view || top < 0)
        return;
    const kelActor* chip = GetChipView(top);
    const int32_t x = chip->GetRect().left + stepX;
    const int32_t y = chip->GetRect().top + stepY;
    // Priority is the chip's plus 2, one above the buy or lay marker, so both can sit on one
    // stack. An existing marker is updated in full, since the result and the top chip may both
    // have changed.
    if (!resultMarker)
        resultMarker = MakeMarker(view, x, y, chip->GetPriority() + 2);
    else
    {
        resultMarker->SetView(view);
        resultMarker->MoveTo(x, y);
        resultMarker->SetPriority(chip->GetPriority() + 2);
        resultMarker->Show();
    }
}

// Names go in as text, never as a format.
void CrapsBet::UpdateTag(const Money& money)
{
    // Without a room the tag is still shown, with an empty name. A zero amount or switched-off bet
    // amounts return before any label is made.
    CasinoRoom* room = CasinoRoom::Current();
    if ((money.dollars == 0 && money.cents == 0) || (room && !room->ShowBetAmounts()))
        return;
    if (!tag)
        tag = MakeLabel(this);
    const Gambler* bettor = room ? room->GetGambler(bettorSeat) : nullptr;
    const char* name = bettor ? bettor->GetName() : "";
    if (lastResult == kWon)
        FillWinTag(name);
    else
        FillPlainTag(name, money);
    tag->MoveTo(tagX + kTagShift, tagY);
    tag->Show();
    if (room)
        room->HideBetTagsExcept(this);
}

// Ignores the amount passed to UpdateTag and compares the stake before and after settling: from
// $10 to $20 the lines read "Bet: $10" and "Won: $10".
void CrapsBet::FillWinTag(const char* name)
{
    const int32_t gain = amount.dollars - previousAmount.dollars;
    const std::string lines[] = {name, DollarsText("Bet", previousAmount.dollars),
                                 DollarsText(gain > 0 ? "Won" : "Lost", gain)};
    int32_t widest = 0;
    // Each line is measured alone at a generous width. The widest plus 10 becomes the tag's width,
    // so 62 gives 72, with 5 of it as the left offset.
    tag->SetWidth(kMeasuringWidth);
    for (const std::string& line : lines)
    {
        tag->SetText(line.c_str());
        widest = std::max(widest, tag->GetTextWidth());
    }
    tag->SetAlignment(kelText::kAlignLeft | kelText::kAlignMiddle);
    tag->SetTextOffset(5, 0);
    tag->SetWidth(widest + 10);
    tag->SetHeight(kWinTagHeight);
    tag->SetText((lines[0] + "\n" + lines[1] + "\n" + lines[2]).c_str());
}

void CrapsBet::FillPlainTag(const char* name, const Money& money)
{
    const std::string text = DollarsText(name, money.dollars);
    // Alignment, offset and height are all set again because the same label may last have held the
    // three-line win layout.
    tag->SetAlignment(kelText::kAlignCentre | kelText::kAlignMiddle);
    tag->SetTextOffset(0, 0);
    tag->SetWidth(kMeasuringWidth);
    tag->SetText(text.c_str());
    tag->SetWidth(tag->GetTextWidth() + 10);
    tag->SetHeight(kTagHeight);
}
