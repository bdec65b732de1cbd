/*
 * Converts a card's rank and suit into its hand value, advice byte and picture cel, and draws it
 * in the view of its seat. ShowBack and ShowFace choose view and cel and leave the drawing to
 * ShowPicture; ShowFace then reports the card to its shoe.
 */
#include "games/blackjack/BjCard.h"

#include "engine/kel/kelEvent.h"
#include "games/blackjack/BjDeck.h"
#include "games/blackjack/BjTotal.h"

namespace
{
// Seats 0 to 3, then the dealer.
constexpr int32_t kPerspectiveViews[] = {5001, 5002, 5003, 5004, 5007};
constexpr int32_t kHighAce = 14;
constexpr int32_t kCardsInSuit = 13;
} // namespace

int32_t BjCard::ViewForSeat(int32_t seat, bool perspective)
{
    if (!perspective || seat < 0 || seat > kDealerSeat)
        return kFlatView;
    return kPerspectiveViews[seat];
}

int32_t BjCard::HandleEvent(kelEvent& event)
{
    return event.claimed;
}

int32_t BjCard::GetValue() const
{
    return BjTotal::ValueOfRank(GetRank());
}

uint8_t BjCard::GetCardByte() const
{
    const int32_t place = GetRank() == kHighAce ? 0 : GetRank() - 1;
    // Rank 14 becomes place 0 and rank 13 place 12, so rank 13 of suit 2 gives 0x2C.
    return static_cast<uint8_t>((GetSuit() << 4) | (place & 0x0F));
}

int32_t BjCard::FaceCel() const
{
    const int32_t place = GetRank() == kHighAce ? 0 : GetRank() - 1;
    // Rank 13 of suit 3 gives 12 + 39 = 51, which stays below the back's cel.
    return place + kCardsInSuit * GetSuit();
}

void BjCard::ShowPicture(int32_t pictureView, int32_t pictureCel, bool faceUp)
{
    // Faces and back are cels of one view, so both sides get the same one.
    SetFaceView(pictureView);
    SetBackView(pictureView);
    SetView(pictureView);
    SetFaceUp(faceUp);
    SetCel(pictureCel);
    Show();
}

void BjCard::ShowBack(int32_t forHolder)
{
    const int32_t seat = forHolder == kNoHolder ? GetHolder() : forHolder;
    ShowPicture(ViewForSeat(seat, shoe && shoe->UsesPerspectiveCards()), kBackCel, false);
}

void BjCard::ShowFace(int32_t forHolder)
{
    const int32_t seat = forHolder == kNoHolder ? GetHolder() : forHolder;
    const int32_t view =
        sideways ? kSidewaysView : ViewForSeat(seat, shoe && shoe->UsesPerspectiveCards());
    ShowPicture(view, FaceCel(), true);
    if (shoe)
        shoe->CountFaceUp(*this);
}
