/*
 * Steps shared by the scripts that deal or play a hand, covering the script's own end, the deck,
 * the pot's refund and a seat's discards. Except for HandBack they are static and work on the game
 * or seat passed in.
 */
#include "games/poker/drawstud/PokerHandScript.h"

#include "engine/kel/kelList.h"
#include "engine/platform/DebugPrint.h"
#include "games/poker/table/Card.h"
#include "games/poker/table/CardView.h"
#include "games/poker/table/Deck.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"

void PokerHandScript::HandBack()
{
    if (auto* client = static_cast<kelScript*>(GetClient()))
    {
        // The ticks are set first, because clearing the client's script deletes this object.
        client->SetTicks(0);
        client->SetScript(nullptr);
    }
}

void PokerHandScript::ShuffleDeck(PokerGame& game)
{
    if (Deck* deck = game.GetDeck())
    {
        deck->SetCardValues();
        deck->Shuffle();
    }
}

void PokerHandScript::ReturnUncalled(PokerGame& game)
{
    PokerPot& pot = game.GetPot();
    if (pot.GetReturnedAmount() <= 0)
        return;
    // The pot counts in bet units: 3 units returned at a unit of 5 pay the seat 15.
    if (PokerPlayer* seat = game.GetSeat(game.FindSeatIndex(pot.GetReturnSeat())))
        seat->AddMoney(static_cast<int32_t>(pot.GetReturnedAmount() * game.GetBetUnit()));
    game.UpdatePot(0);
}

bool PokerHandScript::DiscardCard(PokerGame& game, PokerPlayer& seat, int32_t position)
{
    Card* card = seat.CardAt(position);
    if (!card)
        return false;
    if (CardView* sprite = card->GetSprite())
        sprite->Hide();
    game.Discard(card);
    seat.GetCardList()->Remove(card);
    return true;
}

void PokerHandScript::ShowDraw(PokerPlayer& seat, int32_t cards)
{
    // Draw counts follow the stand pat code directly, so drawing 2 shows the action two above it.
    seat.ShowAction(PokerPlayer::kActionStandPat + cards, 0);
    DebugPrint("POKER DRAW: %s draws %d\n",
               seat.GetKind() == PokerPlayer::kHumanSeat ? "the human" : "a computer",
               static_cast<int>(cards));
}
