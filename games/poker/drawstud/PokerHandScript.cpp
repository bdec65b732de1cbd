#include "games/poker/drawstud/PokerHandScript.h"

#include "games/poker/table/Deck.h"
#include "games/poker/table/PokerGame.h"

void PokerHandScript::HandBack()
{
    if (auto* client = static_cast<kelScript*>(GetClient()))
    {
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
