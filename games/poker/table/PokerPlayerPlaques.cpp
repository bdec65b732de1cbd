/*
 * Builds and drives what a seat shows beside its cards: the hand, low and action plaques, the
 * winner markers and the card markers. CreateHandPlaques and CreateActionPlaque make the pieces
 * hidden, placed by the side of the table the chair is on, and the Show and Hide methods then
 * switch them. The hand and action plaques share one place, so callers hide one's text before
 * showing the other's. MarkWinningCards moves the card markers onto cards, and DeletePlaques frees
 * all of it and clears the pointers.
 */
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Plaque.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "games/poker/table/Card.h"
#include "games/poker/table/CardView.h"
#include "games/poker/table/PokerPlayer.h"
#include "games/poker/table/PokerViews.h"

#include <cstdio>
#include <utility>

namespace
{
// Right-side and left-side places of each member, from the seat or the name plaque.
struct SidePlaces
{
    PokerOffset right;
    PokerOffset left;
};

constexpr SidePlaces kHandPlaque = {{105, 90}, {-97, 90}};
constexpr SidePlaces kHandText = {{5, 2}, {-5, 2}};
constexpr SidePlaces kLowPlaque = {{102, 22}, {-89, 22}};
constexpr SidePlaces kLowText = {{5, 20}, {-5, 20}};
// The three markers are placed from the character's name plaque, or from the seat when there is
// none.
constexpr SidePlaces kWinnerMarker = {{100, -5}, {0, -5}};
constexpr SidePlaces kSplitMarker = {{98, 28}, {4, 28}};
constexpr SidePlaces kPotShareMarker = {{98, 9}, {4, 9}};
// The two action lines lie 18 apart on the plaque, at 2 and 20 below its top.
constexpr SidePlaces kActionText1 = {{5, 2}, {7, 2}};
constexpr SidePlaces kActionText2 = {{5, 20}, {7, 20}};
constexpr int32_t kPlaquePriority = 400;
constexpr int32_t kTextPriority = 401;
constexpr int32_t kMarkerPriority = 500;
constexpr int32_t kHighMarkerPriority = 101;
constexpr int32_t kHoleMarkerPriority = 121;
constexpr int32_t kHandTextWidth = 94;
constexpr int32_t kActionTextWidth = 83;
constexpr int32_t kTextHeight = 20;
// Markers 0 to 3 use the high-card view, and the remaining three the hole-card view.
constexpr int32_t kHighMarkers = 4;

// How one marking mode works: the index of the first card marker it uses, the cel shown, and the
// marker's offset from the card's sprite.
struct MarkMode
{
    int32_t first;
    int32_t cel;
    PokerOffset place;
};

// Modes 0 and 1 both start at marker 0, so the later call moves the markers of the earlier one.
// Mode 2 starts at 2 and has five markers, mode 3 starts at 4 and has the three hole-card ones.
constexpr MarkMode kMarkModes[] = {
    {0, 2, {4, 35}}, {0, 0, {4, 33}}, {2, 1, {4, 51}}, {4, 2, {5, 35}}};

struct ActionLine
{
    // Title codes are the variant number plus 1000: 1015 is variant 15, 5 Card Stud.
    int32_t code;
    const char* line1;
    const char* line2;
};

// An empty second line without an amount; null: the amount.
constexpr ActionLine kActionLines[] = {
    {2, "Raise", nullptr},
    {3, "Call", ""},
    {4, "Fold", ""},
    {5, "Check", ""},
    {6, "Blind Open", nullptr},
    {7, "Blind Raise", nullptr},
    {9, "All-In", ""},
    {10, "Match Pot", ""},
    {99, "Thinking...", ""},
    {100, "Stand Pat", ""},
    {101, "Draw 1", ""},
    {102, "Draw 2", ""},
    {103, "Draw 3", ""},
    {104, "Draw 4", ""},
    {105, "Draw 5", ""},
    {200, "I'm In", ""},
    {201, "Sit Out", ""},
    {1007, "Texas", "Hold'em"},
    {1008, "Omaha", "Hold'em"},
    {1009, "Omaha", "Hi-Lo"},
    {1010, "7 Card Stud", ""},
    {1011, "7 Card Stud", "Hi-Lo"},
    {1012, "5 Card Draw", ""},
    {1013, "5 Card Draw", "Lowball"},
    {1014, "5 Card Draw", "Jacks..."},
    {1015, "5 Card Stud", ""},
    {1016, "Baseball", ""},
    {1017, "High", "Chicago"},
    {1018, "Murder", ""},
    {1019, "The Bitch", ""},
    {1020, "Cincinnati", ""},
    {1021, "Criss Cross", ""},
    {1022, "Pass The", "Trash"},
};

// True for the answers to the ante and for game titles, which are shown outside the betting and so
// clear the hand names of the last hand.
bool AnnouncesState(int32_t code)
{
    return code == PokerPlayer::kActionImIn || code == PokerPlayer::kActionSitOut ||
           (code >= PokerPlayer::kActionFirstTitle && code <= PokerPlayer::kActionLastTitle);
}
} // namespace

// The caller owns the view and keeps it in a member, where DeletePlaques finds it.
kelView* PokerPlayer::NewView(int32_t view, int32_t x, int32_t y, int32_t priority)
{
    auto* created = new kelView;
    created->SetView(view);
    created->InitAt(x, y, priority);
    created->Hide();
    return created;
}

kelText* PokerPlayer::NewText(int32_t x, int32_t y, int32_t width)
{
    auto* text = new kelText;
    text->SetFont(kPlaqueFont);
    text->SetWidth(width);
    text->SetHeight(kTextHeight);
    // Left-side chairs align right, so the text stays against the plaque edge nearest the
    // character.
    text->SetAlignment((IsLeftSide() ? kelText::kAlignRight : kelText::kAlignLeft) |
                       kelText::kAlignMiddle);
    text->InitAt(x, y, kTextPriority);
    text->Hide();
    return text;
}

// A seat at (200, 100) on the right side gets its hand plaque at (305, 190) and the text at (310,
// 192); on the left side they are at (103, 190) and (98, 192). Pieces that exist are kept where
// they are, so after a change of chair they must be deleted first to be placed anew.
void PokerPlayer::CreateHandPlaques()
{
    const bool left = IsLeftSide();
    const auto at = [left](const SidePlaces& places) { return left ? places.left : places.right; };
    const int32_t view = left ? kLeftPlaqueView : kRightPlaqueView;
    const PokerOffset hand = at(kHandPlaque);
    const int32_t hx = seatX + hand.x;
    const int32_t hy = seatY + hand.y;
    if (!handPlaque)
        handPlaque = NewView(view, hx, hy, kPlaquePriority);
    if (!handPlaqueText)
        handPlaqueText = NewText(hx + at(kHandText).x, hy + at(kHandText).y, kHandTextWidth);
    if (!lowPlaque)
        lowPlaque = NewView(kLowPlaqueView, seatX + at(kLowPlaque).x, seatY + at(kLowPlaque).y,
                            kPlaquePriority);
    if (!lowPlaqueText)
        lowPlaqueText = NewText(hx + at(kLowText).x, hy + at(kLowText).y, kHandTextWidth);
    // A seat without a character, or a character without a plaque, falls back to the seat's own
    // position.
    Plaque* plaque = GetCharacter() ? GetCharacter()->GetPlaque() : nullptr;
    const int32_t px = plaque ? plaque->GetX() : seatX;
    const int32_t py = plaque ? plaque->GetY() : seatY;
    if (!winnerMarker)
        winnerMarker = NewView(kWinnerMarkerView, px + at(kWinnerMarker).x,
                               py + at(kWinnerMarker).y, kMarkerPriority);
    if (!splitMarker)
        splitMarker = NewView(kSplitMarkerView, px + at(kSplitMarker).x, py + at(kSplitMarker).y,
                              kMarkerPriority);
    if (!potShareMarker)
        potShareMarker = NewView(kPotShareMarkerView, px + at(kPotShareMarker).x,
                                 py + at(kPotShareMarker).y, kMarkerPriority);
}

void PokerPlayer::CreateActionPlaque()
{
    const bool left = IsLeftSide();
    const auto at = [left](const SidePlaces& places) { return left ? places.left : places.right; };
    // The same offset as the hand plaque, so the two cover each other.
    const int32_t ax = seatX + at(kHandPlaque).x;
    const int32_t ay = seatY + at(kHandPlaque).y;
    if (!actionPlaque)
        actionPlaque = NewView(left ? kLeftPlaqueView : kRightPlaqueView, ax, ay, kPlaquePriority);
    if (!actionText1)
        actionText1 = NewText(ax + at(kActionText1).x, ay + at(kActionText1).y, kActionTextWidth);
    if (!actionText2)
        actionText2 = NewText(ax + at(kActionText2).x, ay + at(kActionText2).y, kActionTextWidth);
    // The card markers wait hidden at the seat's position until MarkWinningCards moves them.
    for (int32_t i = 0; i < kCardMarkers; ++i)
        if (!cardMarkers[i])
            cardMarkers[i] =
                NewView(i < kHighMarkers ? kHighCardMarkerView : kHoleCardMarkerView, seatX, seatY,
                        i < kHighMarkers ? kHighMarkerPriority : kHoleMarkerPriority);
}

void PokerPlayer::DeletePlaques()
{
    // Clearing the pointer as it is deleted lets a second call do nothing and lets the Create
    // methods build the piece again.
    const auto drop = [](auto*& feature) { delete std::exchange(feature, nullptr); };
    drop(handPlaque);
    drop(handPlaqueText);
    drop(lowPlaque);
    drop(lowPlaqueText);
    drop(winnerMarker);
    drop(splitMarker);
    drop(potShareMarker);
    drop(actionPlaque);
    drop(actionText1);
    drop(actionText2);
    // By reference, so that the null lands in the array and not in a copy.
    for (kelView*& marker : cardMarkers)
        drop(marker);
}

kelView* PokerPlayer::GetCardMarker(int32_t index) const
{
    return index >= 0 && index < kCardMarkers ? cardMarkers[index] : nullptr;
}

void PokerPlayer::ShowHandName(uint8_t category)
{
    if (handPlaqueText)
        handPlaqueText->SetText(HandValue::CategoryName(category));
    ShowPokerFeature(handPlaque, true);
    ShowPokerFeature(handPlaqueText, true);
}

void PokerPlayer::HideHandName()
{
    ShowPokerFeature(handPlaqueText, false);
    ShowPokerFeature(handPlaque, false);
}

// The ace has two places, 1 when low and 14 when high, and ten is the single letter T. Rank 0
// gives x, and ranks outside 0 to 14 give a question mark.
char PokerPlayer::RankLetter(int32_t rank)
{
    constexpr char kLetters[] = "xA23456789TJQKA";
    return rank >= 0 && rank <= 14 ? kLetters[rank] : '?';
}

// A hand with no pair or better is spelled by its ranks, so 8, 6, 4, 3 and 1 give "8-6-4-3-A".
// Other hands get the category's name.
std::string PokerPlayer::LowHandText(HandValue value)
{
    if (value.GetCategory() != HandValue::HighCard)
        return HandValue::CategoryName(value.GetCategory());
    const char letters[] = {
        RankLetter(value.GetTopRank()),   '-', RankLetter(value.GetSecondRank()), '-',
        RankLetter(value.GetThirdRank()), '-', RankLetter(value.GetFourthRank()), '-',
        RankLetter(value.GetFifthRank()), '\0'};
    return letters;
}

void PokerPlayer::ShowLowHandName(HandValue value)
{
    if (lowPlaqueText)
        lowPlaqueText->SetText(LowHandText(value).c_str());
    ShowPokerFeature(lowPlaque, true);
    ShowPokerFeature(lowPlaqueText, true);
}

// Takes over the hand plaque, replacing a hand name shown there, where ShowLowHandName leaves that
// name standing.
void PokerPlayer::ShowLowHandOnHandPlaque(HandValue value)
{
    if (handPlaqueText)
        handPlaqueText->SetText(LowHandText(value).c_str());
    ShowPokerFeature(handPlaque, true);
    ShowPokerFeature(handPlaqueText, true);
}

void PokerPlayer::HideLowHandName()
{
    ShowPokerFeature(lowPlaqueText, false);
    ShowPokerFeature(lowPlaque, false);
}

// Groups of three digits after the first are padded with zeros: 5040 gives "$5,040" and 1234567
// gives "$1,234,567". Negative amounts take the first branch and get no commas.
std::string PokerPlayer::AmountText(int32_t dollars)
{
    char text[32];
    if (dollars < 1000)
        std::snprintf(text, sizeof text, "$%d", dollars);
    else if (dollars < 1000000)
        std::snprintf(text, sizeof text, "$%d,%.3d", dollars / 1000, dollars % 1000);
    else
        std::snprintf(text, sizeof text, "$%d,%.3d,%.3d", dollars / 1000000, dollars / 1000 % 1000,
                      dollars % 1000);
    return text;
}

// Codes not in the table, kActionOpen among them, read "Open" with the amount. Entries with an
// empty second line ignore the amount, so a call shows no sum.
void PokerPlayer::ActionLines(int32_t code, int32_t amount, std::string& line1, std::string& line2)
{
    for (const ActionLine& line : kActionLines)
        if (line.code == code)
        {
            line1 = line.line1;
            line2 = line.line2 ? line.line2 : AmountText(amount);
            return;
        }
    line1 = "Open";
    line2 = AmountText(amount);
}

// Betting actions leave a hand name on screen; callers that need it gone hide it themselves.
void PokerPlayer::ShowAction(int32_t code, int32_t amount)
{
    if (AnnouncesState(code))
    {
        HideHandName();
        HideLowHandName();
    }
    std::string line1;
    std::string line2;
    ActionLines(code, amount, line1, line2);
    ShowPokerFeature(actionPlaque, true);
    // Both lines are set even when empty, so a "Fold" after a "Raise" wipes the old amount.
    for (auto [text, line] : {std::pair{actionText1, &line1}, std::pair{actionText2, &line2}})
    {
        if (!text)
            continue;
        text->SetFont(kPlaqueFont);
        text->SetText(line->c_str());
        text->Show();
    }
}

// Hides the two text lines and leaves the plaque view itself showing; HideAllPlaques takes that
// away.
void PokerPlayer::HideActionPlaque()
{
    ShowPokerFeature(actionText1, false);
    ShowPokerFeature(actionText2, false);
}

void PokerPlayer::ShowWinnerMarker()
{
    ShowPokerFeature(winnerMarker, true);
}

void PokerPlayer::HideWinnerMarker()
{
    ShowPokerFeature(winnerMarker, false);
}

void PokerPlayer::ShowPotWonMarker()
{
    ShowPokerFeature(potShareMarker, true);
}

void PokerPlayer::HidePotWonMarker()
{
    ShowPokerFeature(potShareMarker, false);
}

void PokerPlayer::ShowHiLoWinnerMarker()
{
    if (!splitMarker)
        return;
    splitMarker->SetView(kSplitMarkerView);
    splitMarker->Show();
}

void PokerPlayer::HideHiLoWinnerMarker()
{
    ShowPokerFeature(splitMarker, false);
}

void PokerPlayer::HideAllPlaques()
{
    HideHandName();
    HideLowHandName();
    HideActionPlaque();
    // Needed on its own, because HideActionPlaque leaves this view. The card markers are not
    // touched here: HideLabels hides those.
    ShowPokerFeature(actionPlaque, false);
    HideWinnerMarker();
    HidePotWonMarker();
    HideHiLoWinnerMarker();
}

void PokerPlayer::HideLabels()
{
    for (kelView* marker : cardMarkers)
        ShowPokerFeature(marker, false);
}

// Walks the seat's cards and puts the next free marker on each one found in the set. Markers shown
// by an earlier call stay unless they are reused, so call HideLabels first for a clean start. A
// mode outside the table does nothing.
void PokerPlayer::MarkWinningCards(const CardSet& set, int32_t mode)
{
    if (mode < 0 || mode >= static_cast<int32_t>(std::size(kMarkModes)))
        return;
    const MarkMode& how = kMarkModes[mode];
    int32_t marker = how.first;
    for (int32_t i = 0; i < CountCards(); ++i)
    {
        Card* card = CardAt(i);
        if (!set.Contains(card->GetCardByte()))
            continue;
        // Seven markers: a caller asking for more marks no further card.
        if (marker >= kCardMarkers)
            return;
        // The marker is used up even when the card has no sprite, so that card's marker is skipped
        // and not passed to the next card.
        kelView* view = cardMarkers[marker++];
        CardView* sprite = card->GetSprite();
        if (!view || !sprite)
            continue;
        view->SetCel(how.cel);
        // Placed once from where the sprite is now, so cards should be arranged beforehand. In
        // mode 2 a sprite at (300, 200) gets its marker at (304, 251).
        view->MoveTo(sprite->GetX() + how.place.x, sprite->GetY() + how.place.y);
        view->Show();
    }
}
