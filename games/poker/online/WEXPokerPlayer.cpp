/*
 * Runs what one seat shows at the poker table: its character, its captions, its winner markers and
 * the placing of its cards. SetTablePosition has to come before SetUp, because the place and
 * facing it stores decide where SetUp puts everything. SetUp seats the character, derives the
 * anchor points from the character's name plaque and builds the captions and markers hidden. The
 * Show and Hide methods then work on those parts, while the Arrange methods lay out the cards of
 * mainCards, starting from cardAnchor. A caption or marker is made once and kept until
 * DeleteParts.
 */
#include "games/poker/online/WEXPokerPlayer.h"

#include "casino/characters/Plaque.h"
#include "engine/kel/kelList.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "engine/platform/FormatMoney.h"
#include "engine/platform/Random.h"
#include "games/poker/online/PokerORVO.h"
#include "games/poker/online/WEXPokerCard.h"
#include "games/poker/online/WEXPokerCardActor.h"
#include "games/poker/online/WEXPokerCharacter.h"
#include "games/poker/online/WEXPokerGame.h"
#include "games/poker/table/PokerPlayer.h"
#include "games/poker/table/PokerViews.h"

#include <utility>

namespace
{
struct Place
{
    int32_t x;
    int32_t y;
    bool facesLeft;
};

// Table seats -1 (the board) to 7.
constexpr Place kPlaces[] = {{104, 268, false}, {14, 10, false},  {218, 10, false},
                             {530, 10, true},   {530, 150, true}, {530, 290, true},
                             {321, 290, true},  {14, 290, false}, {14, 150, false}};

// Offsets from the name plaque, facing right and facing left.
struct Anchor
{
    WEXPokerPlayer::Point right;
    WEXPokerPlayer::Point left;
};

// Facing right, the cards start to the right of the plaque; facing left, they start to its left,
// so they lie toward the middle of the table.
constexpr Anchor kCardAnchor{{101, -79}, {-72, -79}};
constexpr Anchor kActionAnchor{{102, 6}, {-89, 6}};
constexpr Anchor kWinnerAnchor{{98, -5}, {3, -5}};
constexpr Anchor kHiLoAnchor{{78, -5}, {23, -5}};
constexpr Anchor kPotWonAnchor{{58, -5}, {43, -5}};

constexpr int32_t kPersonalities = 10;
constexpr int32_t kMoneyFont = 47;
constexpr int32_t kCaptionFont = 56;
constexpr int32_t kFullBankFont = 2;
constexpr int32_t kPartialBankFont = 3;
constexpr int32_t kTextHeight = 20;
constexpr int32_t kTextPriority = 401;
constexpr int32_t kBackgroundPriority = 400;
constexpr int32_t kMarkerPriority = 500;
constexpr int32_t kHoleMarkerPriority = 121;
constexpr int32_t kRightBackgroundView = 100005;
constexpr int32_t kLeftBackgroundView = 100006;
constexpr int32_t kWinnerView = 100010;
constexpr int32_t kLowWinnerView = 31020;
constexpr int32_t kHighWinnerView = 31019;
constexpr int32_t kHoleMarkerView = 101002;
constexpr int32_t kCardStep = 13;
constexpr int32_t kFrontPriority = 104;
constexpr int32_t kBackPriority = 13;
constexpr WEXPokerPlayer::Point kBoardRow{179, 201};
constexpr WEXPokerPlayer::Point kHoleMarkerOffset{5, 35};
constexpr int32_t kFirstTitle = 1007;
constexpr int32_t kLastTitle = 1022;

// An adapter object exists only at a server's table, so its presence is the test for on-line play.
bool Online()
{
    return PokerORVO::Current() != nullptr;
}

kelView* NewView(int32_t view, WEXPokerPlayer::Point at, int32_t priority)
{
    auto* created = new kelView;
    created->InitAt(view, at.x, at.y, priority);
    created->Hide();
    return created;
}

// A null text is skipped, so a caption can be set before SetUp has made it.
void SetShownText(kelText* text, const char* line)
{
    if (!text)
        return;
    text->SetText(line);
    text->Show();
}

void ClearText(kelText* text)
{
    if (!text)
        return;
    text->Hide();
    text->SetText("");
}
} // namespace

// The starting money is picked once, here, so the adapter must already exist when the seats of a
// server's table are made.
WEXPokerPlayer::WEXPokerPlayer(int32_t seat)
    : Gambler(seat), money(Online() ? kUnknownMoney : kLocalStartingMoney)
{
}

WEXPokerPlayer::~WEXPokerPlayer()
{
    DeleteParts();
}

// Each pointer is set to null as its object goes, so a second call finds nothing left to delete.
void WEXPokerPlayer::DeleteParts()
{
    delete std::exchange(mainCards, nullptr);
    delete std::exchange(secondCards, nullptr);
    const auto drop = [](auto*& part) { delete std::exchange(part, nullptr); };
    drop(moneyCaption);
    drop(actionLine1);
    drop(actionLine2);
    drop(actionBackground);
    drop(handCaption);
    drop(secondHandCaption);
    drop(winnerMarker);
    drop(hiLoMarker);
    drop(potWonMarker);
    for (kelView*& marker : holeMarkers)
        drop(marker);
}

// The table index is the seat plus one, because the board is seat -1. Seat 3 reads entry 4, which
// is (530, 150) facing left.
void WEXPokerPlayer::SetTablePosition(int32_t seat)
{
    tableSeat = seat;
    const int32_t index = seat + 1;
    // For a seat outside -1 to 7 the new number is kept, but the place and the facing stay as they
    // were.
    if (index < 0 || index >= static_cast<int32_t>(std::size(kPlaces)))
        return;
    characterPlace = {kPlaces[index].x, kPlaces[index].y};
    // Only the kFacesLeft bit changes; the other flags survive. The casts are there because the
    // bit operators widen to int.
    flags = kPlaces[index].facesLeft ? static_cast<uint16_t>(flags | kFacesLeft)
                                     : static_cast<uint16_t>(flags & ~kFacesLeft);
}

// The order matters: the character must be set before PlaceAnchors can read its plaque, and the
// anchors must be known before the Create methods use them. The lists, the character and the
// personality are new on each call, while captions and markers that exist already are kept as they
// are.
void WEXPokerPlayer::SetUp(int32_t characterKind)
{
    // The new list is in place before the old one is deleted, so mainCards never points at a
    // deleted list.
    delete std::exchange(mainCards, new kelList);
    delete std::exchange(secondCards, new kelList);
    GetObservations().ResetAll();
    handsDealt = 0;
    auto* character = new WEXPokerCharacter(characterPlace.x, characterPlace.y);
    character->SetCharacter(characterKind, 0);
    character->SetTableSeat(tableSeat);
    SetCharacter(character);
    PlaceAnchors();
    CreateMoneyCaption();
    CreateHandPlaques();
    CreateActionPlaque();
    // Personalities are numbered from 1, so the draw of 0 to 9 is moved up to 1 to 10.
    LoadPersonality(static_cast<int>(RandomBelow(kPersonalities)) + 1);
}

// Turns the fixed offsets into table coordinates. With a plaque at (100, 200) the card anchor is
// (201, 121) for a seat facing right and (28, 121) for one facing left. Without a character or
// plaque the offsets count from characterPlace instead.
void WEXPokerPlayer::PlaceAnchors()
{
    const Plaque* plaque = GetCharacter() ? GetCharacter()->GetPlaque() : nullptr;
    const int32_t px = plaque ? GetCharacter()->GetPlaqueX() : characterPlace.x;
    const int32_t py = plaque ? GetCharacter()->GetPlaqueY() : characterPlace.y;
    const bool left = FacesLeft();
    const auto at = [&](const Anchor& anchor)
    {
        const Point offset = left ? anchor.left : anchor.right;
        return Point{px + offset.x, py + offset.y};
    };
    cardAnchor = at(kCardAnchor);
    actionAnchor = at(kActionAnchor);
    winnerAnchor = at(kWinnerAnchor);
    hiLoAnchor = at(kHiLoAnchor);
    potWonAnchor = at(kPotWonAnchor);
}

// The caller owns the text, which comes back hidden and without a line.
kelText* WEXPokerPlayer::NewText(int32_t font, int32_t alignment, Point at, int32_t width,
                                 int32_t priority)
{
    auto* text = new kelText;
    text->SetFont(font);
    text->SetWidth(width);
    text->SetHeight(kTextHeight);
    text->SetAlignment(alignment);
    text->InitAt(at.x, at.y, priority);
    text->Hide();
    return text;
}

void WEXPokerPlayer::CreateMoneyCaption()
{
    if (moneyCaption)
        return;
    const BoardCharacter* character = GetCharacter();
    const Plaque* plaque = character ? character->GetPlaque() : nullptr;
    // The two coordinates fall back separately: x needs only a character, y needs its plaque too.
    // A plaque at y 200 puts the caption at 227.
    const int32_t x = (character ? character->GetSeatX() : characterPlace.x) + 4;
    const int32_t y = (plaque ? character->GetPlaqueY() : characterPlace.y) + 27;
    // One priority above the plaque, so that the money is drawn over it and not behind it.
    moneyCaption = NewText(kMoneyFont, kelText::kAlignCentre | kelText::kAlignMiddle, {x, y}, 96,
                           plaque ? plaque->GetPriority() + 1 : kTextPriority);
}

// Uses actionAnchor, winnerAnchor, hiLoAnchor and potWonAnchor, so PlaceAnchors must have run. The
// hand caption is aligned to the side the seat faces away from, so its text grows toward the
// table.
void WEXPokerPlayer::CreateHandPlaques()
{
    const bool left = FacesLeft();
    const int32_t aligned =
        (left ? kelText::kAlignRight : kelText::kAlignLeft) | kelText::kAlignMiddle;
    const Point a = actionAnchor;
    if (!handCaption)
        handCaption =
            NewText(kCaptionFont, aligned, {a.x + (left ? -8 : 21), a.y + 5}, 94, kTextPriority);
    if (!secondHandCaption)
        secondHandCaption = NewText(kCaptionFont, kelText::kAlignCentre | kelText::kAlignMiddle, a,
                                    94, kTextPriority);
    if (!winnerMarker)
        winnerMarker = NewView(kWinnerView, winnerAnchor, kMarkerPriority);
    // The picture given here is just a start; ShowHiLoWinnerMarker picks the low or high one each
    // time.
    if (!hiLoMarker)
        hiLoMarker = NewView(kLowWinnerView, hiLoAnchor, kMarkerPriority);
    if (!potWonMarker)
        potWonMarker = NewView(kHighWinnerView, potWonAnchor, kMarkerPriority);
}

// The background lies at priority 400 and both lines at 401, so the text stays readable on top.
// The second line sits 19 pixels below the first.
void WEXPokerPlayer::CreateActionPlaque()
{
    const bool left = FacesLeft();
    const int32_t aligned =
        (left ? kelText::kAlignRight : kelText::kAlignLeft) | kelText::kAlignMiddle;
    const Point a = actionAnchor;
    const int32_t lineX = a.x + (left ? 6 : 21);
    if (!actionBackground)
        actionBackground = NewView(left ? kLeftBackgroundView : kRightBackgroundView,
                                   {a.x + (left ? 1 : 16), a.y + 5}, kBackgroundPriority);
    if (!actionLine1)
        actionLine1 = NewText(kCaptionFont, aligned, {lineX, a.y + 5}, 83, kTextPriority);
    if (!actionLine2)
        actionLine2 = NewText(kCaptionFont, aligned, {lineX, a.y + 24}, 80, kTextPriority);
    // The card anchor is a provisional place; ArrangeStudCards moves each marker onto its card
    // before showing it.
    for (kelView*& marker : holeMarkers)
        if (!marker)
            marker = NewView(kHoleMarkerView, cardAnchor, kHoleMarkerPriority);
}

// At a server's table any money above zero will do, and the unknown amount of -1 does not count as
// money. Off line the seat must cover a whole bet unit, or 1 when there is no game: with a unit of
// 10, a seat holding 9 cannot play.
bool WEXPokerPlayer::CanPlay() const
{
    if (Online())
        return money > 0;
    const WEXPokerGame* game = WEXPokerGame::Current();
    return money >= (game ? game->GetBetUnit() : 1);
}

bool WEXPokerPlayer::IsShown() const
{
    const BoardCharacter* character = GetCharacter();
    return character && character->GetBodyProp() && character->GetBodyProp()->IsVisible();
}

// Collects the main list only; cards in the second list are not counted.
CardSet WEXPokerPlayer::GetCards() const
{
    CardSet set;
    for (int32_t i = 0; i < CountCards(); ++i)
        set.Add(CardAt(i)->GetCardByte());
    return set;
}

// The cast relies on SetUp having seated a WEXPokerCharacter; before that the result is null.
WEXPokerCharacter* WEXPokerPlayer::GetPokerCharacter() const
{
    return static_cast<WEXPokerCharacter*>(GetCharacter());
}

void WEXPokerPlayer::SetPlay(uint8_t kindByte, int32_t amount)
{
    playKind = kindByte;
    playAmount = amount;
}

int32_t WEXPokerPlayer::CountCards() const
{
    return mainCards ? mainCards->Count() : 0;
}

// The cast is unchecked, so nothing but WEXPokerCard objects may go into the list. With no list
// the result is null, and callers that use it directly stay below CountCards.
WEXPokerCard* WEXPokerPlayer::CardAt(int32_t index) const
{
    return mainCards ? static_cast<WEXPokerCard*>(mainCards->At(index)) : nullptr;
}

// Both lists stay in place, empty and ready for the next hand.
void WEXPokerPlayer::EmptyCardLists()
{
    for (kelList* list : {mainCards, secondCards})
        if (list)
            list->RemoveAll();
}

// The later steps override the earlier ones: first the plain amount, then the all-in wording, then
// the font for the bank, and last the question marks for an unknown amount.
void WEXPokerPlayer::UpdateMoneyCaption(int32_t allInCheck)
{
    if (!moneyCaption)
        return;
    // An empty seat, or one whose portrait is not up, gets a blank caption but the text object is
    // not hidden.
    if (kind == kEmpty || !IsShown())
    {
        moneyCaption->SetText("");
        return;
    }
    char buffer[32];
    std::string text = FormatMoney(money, buffer);
    // Zero money alone is not all-in: the seat must also hold cards, and the caller must have
    // asked for the check.
    if (allInCheck && money == 0 && CountCards() > 0)
        text = "$0 (All-In)";
    if (PokerORVO* adapter = PokerORVO::Current())
        moneyCaption->SetFont(adapter->HasPartialBank(tableSeat) ? kPartialBankFont
                                                                 : kFullBankFont);
    // Comes after the adapter's choice of font, so an unknown amount is shown in the full-bank
    // font whatever the adapter says.
    if (money == kUnknownMoney)
    {
        text = "???";
        moneyCaption->SetFont(kFullBankFont);
    }
    SetShownText(moneyCaption, text.c_str());
}

std::string WEXPokerPlayer::ActionLine(int32_t code, int32_t amount, int32_t line)
{
    std::string line1;
    std::string line2;
    PokerPlayer::ActionLines(code, amount, line1, line2);
    // The on-line captions mark the lines that an amount follows.
    const bool amountFollows = code == PokerPlayer::kActionRaise ||
                               code == PokerPlayer::kActionBlindOpen ||
                               code == PokerPlayer::kActionBlindRaise || line1 == "Open";
    if (amountFollows)
        line1 += " :";
    return line == 0 ? line1 : line2;
}

// The hand caption goes first because it occupies nearly the same place as the action lines.
void WEXPokerPlayer::ShowAction(int32_t code, int32_t amount)
{
    ShowPokerFeature(handCaption, false);
    // Codes 1007 to 1022, both included, clear the second hand caption as well; other codes leave
    // it up.
    if (code >= kFirstTitle && code <= kLastTitle)
        ShowPokerFeature(secondHandCaption, false);
    for (kelText* text : {actionLine1, actionLine2})
        if (text)
            text->SetFont(kCaptionFont);
    SetShownText(actionLine1, ActionLine(code, amount, 0).c_str());
    SetShownText(actionLine2, ActionLine(code, amount, 1).c_str());
}

void WEXPokerPlayer::HideActionLines()
{
    ClearText(actionLine1);
    ClearText(actionLine2);
}

void WEXPokerPlayer::ClearAction()
{
    HideActionLines();
}

// The reverse of ShowAction: the action lines must go before the hand text takes their place.
void WEXPokerPlayer::ShowHandText(const char* text)
{
    HideActionLines();
    SetShownText(handCaption, text);
}

void WEXPokerPlayer::ShowHandName(uint8_t category)
{
    ShowHandText(HandValue::CategoryName(category));
}

// Moves leading aces to the end, two characters at a time: "A-8-6-4-2" loses "A-" and gains "-A",
// which gives "8-6-4-2-A".
std::string WEXPokerPlayer::LowHandText(HandValue value)
{
    std::string text = PokerPlayer::LowHandText(value);
    // A hand with a pair or better keeps the text that PokerPlayer gave it.
    if (value.GetCategory() != HandValue::HighCard)
        return text;
    // At most five turns, so a hand of aces alone cannot go round for ever.
    for (int turns = 0; turns < 5 && text.size() >= 2 && text[0] == 'A'; ++turns)
        text = text.substr(2) + "-A";
    return text;
}

void WEXPokerPlayer::ShowLowHandName(HandValue value)
{
    ShowHandText(LowHandText(value).c_str());
}

void WEXPokerPlayer::HideHandName()
{
    ShowPokerFeature(handCaption, false);
}

void WEXPokerPlayer::HideLowHandName()
{
    ShowPokerFeature(secondHandCaption, false);
}

void WEXPokerPlayer::ShowWinnerMarker()
{
    ShowPokerFeature(winnerMarker, true);
}

void WEXPokerPlayer::HideWinnerMarker()
{
    ShowPokerFeature(winnerMarker, false);
}

// One view serves both halves of the pot, so a second call replaces the first marker. Flag 0 means
// low and any other value high.
void WEXPokerPlayer::ShowHiLoWinnerMarker(int32_t flag)
{
    if (!hiLoMarker)
        return;
    hiLoMarker->SetView(flag == 0 ? kLowWinnerView : kHighWinnerView);
    hiLoMarker->Show();
}

void WEXPokerPlayer::HideHiLoWinnerMarker()
{
    ShowPokerFeature(hiLoMarker, false);
}

void WEXPokerPlayer::ShowPotWonMarker()
{
    ShowPokerFeature(potWonMarker, true);
}

void WEXPokerPlayer::HidePotWonMarker()
{
    ShowPokerFeature(potWonMarker, false);
}

// The portrait is refreshed before the caption is updated, because UpdateMoneyCaption blanks the
// caption while the portrait is not up.
void WEXPokerPlayer::ShowSeat()
{
    if (BoardCharacter* character = GetCharacter())
        character->RefreshPortrait();
    UpdateMoneyCaption(0);
    ShowPokerFeature(actionBackground, true);
}

// Hides what the seat shows without deleting it, so ShowSeat can bring the seat back. The count
// limits how many cards of each list are hidden.
void WEXPokerPlayer::HideSeat(int32_t count)
{
    if (BoardCharacter* character = GetCharacter())
        character->Hide(1);
    ShowPokerFeature(moneyCaption, false);
    HideActionLines();
    HideHandName();
    HideLowHandName();
    HideWinnerMarker();
    HideHiLoWinnerMarker();
    HidePotWonMarker();
    HideCards(count);
    ShowPokerFeature(actionBackground, false);
}

void WEXPokerPlayer::HideLabels()
{
    for (kelView* marker : holeMarkers)
        ShowPokerFeature(marker, false);
}

kelView* WEXPokerPlayer::GetHoleMarker(int32_t index) const
{
    return index >= 0 && index < kHoleMarkers ? holeMarkers[static_cast<size_t>(index)] : nullptr;
}

// Sorts mainCards in place, equal ranks by suit. Normally the lowest card comes first; with aceLow
// the highest comes first and aces come last.
void WEXPokerPlayer::SortCards(bool aceLow)
{
    const auto value = [aceLow](const WEXPokerCard* card)
    {
        const int32_t rank = card->GetRank().Value();
        if (!aceLow)
            return rank;
        // Subtracting from 255 turns the order round. An ace counts as -1 and becomes 256, more
        // than any other rank can give, so it ends up last.
        return 255 - (rank == CardByte::Ace ? -1 : rank);
    };
    const auto suit = [aceLow](const WEXPokerCard* card)
    {
        const int32_t nibble = card->GetSuit().Value() >> 4;
        return aceLow ? 255 - nibble : nibble;
    };
    const int32_t n = CountCards();
    // In each pass the larger card of a pair is carried along, so the largest one left ends behind
    // the others; n passes are therefore enough. For 3, 1, 2 the first pass gives 1, 3, 2 and then
    // 2, 1, 3, and the second gives 1, 2, 3.
    for (int32_t pass = 0; pass < n; ++pass)
        for (int32_t i = 0; i + 1 < n; ++i)
        {
            const WEXPokerCard* a = CardAt(i);
            WEXPokerCard* b = CardAt(i + 1);
            if (value(a) > value(b) || (value(a) == value(b) && suit(a) > suit(b)))
            {
                // Moving b to the front pushes a up to place i + 1, where the next step compares
                // it again.
                mainCards->Remove(b);
                mainCards->AddToFront(b);
            }
        }
}

void WEXPokerPlayer::SortAndArrangeCards(bool aceLow)
{
    SortCards(aceLow);
    ArrangeCards(true);
}

// The index must be below CountCards, since the card is used unchecked. A card without a sprite is
// skipped.
void WEXPokerPlayer::MoveCard(int32_t i, Point at, bool face, int32_t priority)
{
    WEXPokerCardActor* sprite = CardAt(i)->GetSprite();
    if (!sprite)
        return;
    sprite->MoveTo(at.x, at.y);
    sprite->SetPriority(priority);
    if (face)
        sprite->ShowFace();
    else
        sprite->ShowBack(0);
}

// Without showFaces the cards keep the side they already show, unlike in ArrangeDrawCards, which
// turns them to their backs.
void WEXPokerPlayer::ArrangeCards(bool showFaces)
{
    const int32_t n = CountCards();
    for (int32_t i = 0; i < n; ++i)
    {
        WEXPokerCardActor* sprite = CardAt(i)->GetSprite();
        if (!sprite)
            continue;
        sprite->MoveTo(cardAnchor.x + kCardStep * i, cardAnchor.y);
        // Later cards lie over earlier ones: five cards get priorities 99 to 103.
        sprite->SetPriority(i - n + kFrontPriority);
        if (showFaces)
            sprite->ShowFace();
    }
    if (showFaces)
        HideLabels();
}

// Cards shown by their backs lie far lower than open ones: five of them get priorities 8 to 12 in
// place of 99 to 103.
void WEXPokerPlayer::ArrangeDrawCards(bool showFaces)
{
    const int32_t n = CountCards();
    for (int32_t i = 0; i < n; ++i)
        MoveCard(i, {cardAnchor.x + kCardStep * i, cardAnchor.y}, showFaces,
                 i - n + (showFaces ? kFrontPriority : kBackPriority));
}

// With showAll every card is face up, and the markers tell which ones were dealt closed; without
// it the closed cards show their backs.
void WEXPokerPlayer::ArrangeStudCards(bool showAll, bool hideMarkers)
{
    const int32_t n = CountCards();
    size_t marker = 0;
    for (int32_t i = 0; i < n; ++i)
    {
        // In stud the first two cards and the seventh are dealt closed, the four between them
        // open.
        const bool hole = i <= 1 || i >= 6;
        const Point at{cardAnchor.x + kCardStep * i, cardAnchor.y};
        MoveCard(i, at, showAll || !hole, i - n + kFrontPriority);
        // There are three markers, for cards 0, 1 and 6. Their priority of 121 keeps them above
        // the cards, which stay at 103 or lower.
        if (showAll && (i <= 1 || i == 6) && marker < holeMarkers.size() && holeMarkers[marker])
        {
            holeMarkers[marker]->MoveTo(at.x + kHoleMarkerOffset.x, at.y + kHoleMarkerOffset.y);
            holeMarkers[marker++]->Show();
        }
    }
    // Runs last, so it also takes down the markers the loop has just shown.
    if (hideMarkers)
        HideLabels();
}

// The first two cards belong to the seat and follow showAll; the rest are the shared board and are
// face up for everyone.
void WEXPokerPlayer::ArrangeHoldemCards(bool showAll)
{
    const int32_t n = CountCards();
    for (int32_t i = 0; i < n; ++i)
    {
        // The board row does not start again at zero: card 2 lies at x 205 (179 + 26) and card 6
        // at 257.
        const Point at = i < 2 ? Point{cardAnchor.x + kCardStep * i, cardAnchor.y}
                               : Point{kBoardRow.x + kCardStep * i, kBoardRow.y};
        MoveCard(i, at, showAll || i >= 2, i - n + kFrontPriority);
    }
}

// Hides up to count cards in each of the two lists. The board seat leaves its hole markers alone.
void WEXPokerPlayer::HideCards(int32_t count)
{
    if (tableSeat != kBoardSeat)
        HideLabels();
    for (const kelList* list : {mainCards, secondCards})
        for (int32_t i = 0; list && i < count && i < list->Count(); ++i)
            if (WEXPokerCardActor* sprite = static_cast<WEXPokerCard*>(list->At(i))->GetSprite())
                sprite->Hide();
}
