#include "games/poker/drawstud/computer/StudLookAhead.h"

#include "games/poker/table/CardMask.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

namespace
{
// Folded and all-in seats' up cards are as visible as anyone's; every hole card is unseen.
CardMask UnseenCards(const PokerGame& game)
{
    CardMask unseen;
    unseen.Fill();
    for (int32_t i = 0; i < PokerGame::kSeats; ++i)
        if (const PokerPlayer* seat = game.GetSeat(i);
            seat && seat->GetStatus() != PokerPlayer::kOut)
            unseen.RemoveCards(seat->GetUpCards());
    return unseen;
}
} // namespace

void StudLookAhead::FindHighestUnseenSpade()
{
    if (!ThePokerGame)
        return;
    const CardMask unseen = UnseenCards(*ThePokerGame);
    // The deuce is the highest left when all above it are seen, tested or not.
    CardByte spade;
    spade.Compose(CardByte::Deuce, CardByte::Spades);
    for (uint8_t rank = CardByte::Ace; rank > CardByte::Deuce; --rank)
    {
        CardByte card;
        card.Compose(rank, CardByte::Spades);
        if (unseen.Contains(card))
        {
            spade = card;
            break;
        }
    }
    studHighestUnseenSpade = spade;
}

void StudLookAhead::FindBestWithOneMoreCard()
{
    if (!ThePokerGame)
        return;
    const CardMask unseen = UnseenCards(*ThePokerGame);
    for (int32_t i = 0; i < PokerGame::kSeats; ++i)
    {
        const PokerPlayer* seat = ThePokerGame->GetSeat(i);
        studBestWithOneMore[i] = seat && seat->GetStatus() == PokerPlayer::kIn
                                     ? seat->GetUpCards().BestHandWithOneMore(unseen)
                                     : HandValue().Set(HandValue::HighCard, 0, 0, 0, 0, 0);
    }
}
