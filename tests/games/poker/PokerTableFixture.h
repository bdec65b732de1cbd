#pragma once

// The poker table in a small room of its own, entered as room 4: the room answers the table
// kit's questions as the poker room will, and the tests call the table directly, so nothing
// waits on a frame.

#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "games/poker/table/Card.h"
#include "games/poker/table/CardView.h"
#include "games/poker/table/Deck.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"
#include "tests/casino/TableKitFixture.h"

#include <deque>
#include <gtest/gtest.h>

namespace poker_table
{
class PokerTestRoom : public CasinoRoom
{
public:
    ~PokerTestRoom() override { delete table; }

    void Init() override
    {
        CasinoRoom::Init();
        table = new PokerGame;
        table->Init();
    }

    Gambler* GetGambler(int32_t seat) override { return table ? table->GetSeat(seat) : nullptr; }
    Gambler* GetGamblerOfCharacter(BoardCharacter* character) override
    {
        for (int32_t seat = 0; table && seat < PokerGame::kSeats; ++seat)
            if (table->GetSeat(seat)->GetCharacter() == character)
                return table->GetSeat(seat);
        return nullptr;
    }
    int32_t GetRoundsPlayed() override { return roundsPlayed; }

    PokerGame* table = nullptr;
    int32_t roundsPlayed = 0;
};

// Draws answered from a script, for the seat's decisions.
struct ScriptedDraws
{
    static inline std::deque<uint32_t> draws;
    static uint32_t Next(uint32_t n)
    {
        if (draws.empty())
            return 0;
        const uint32_t value = draws.front();
        draws.pop_front();
        return n == 0 ? 0 : value % n;
    }
};

class PokerTableTest : public table_kit::TableKitTest
{
protected:
    static constexpr int32_t kRoom = 4;

    void SetUp() override
    {
        TableKitTest::SetUp();
        // The faces by card number, then an unused cel and the back.
        tex::Picture cards;
        for (int32_t cel = 0; cel <= Card::kBackCel; ++cel)
            AddCel(cards, 0, SolidCel(11, 16, static_cast<uint8_t>(1 + cel)));
        Write(Card::kPicture, cards);
        for (int32_t view : {PokerPlayer::kHighCardMarkerView, PokerPlayer::kHoleCardMarkerView})
        {
            tex::Picture markers;
            for (int32_t cel = 0; cel < 3; ++cel)
                AddCel(markers, 0, SolidCel(4, 4, static_cast<uint8_t>(60 + cel)));
            Write(view, markers);
        }
        Casino();
    }

    void TearDown() override
    {
        PokerPlayer::UseDraw(nullptr);
        ScriptedDraws::draws.clear();
        TableKitTest::TearDown();
    }

    PokerGame& Sit(int32_t stakes = 5)
    {
        game->SetTableStakes(stakes);
        auto* entered = new PokerTestRoom;
        game->next = entered;
        game->RequestRoom(kRoom);
        RunOneFrame(*game);
        room = entered;
        table = entered->table;
        table->GetDeck()->GetRandom().Seed(20261219);
        return *table;
    }

    PokerPlayer& Seat(int32_t chair) { return *table->GetSeat(chair); }

    void Script(std::initializer_list<uint32_t> draws)
    {
        ScriptedDraws::draws = draws;
        PokerPlayer::UseDraw(&ScriptedDraws::Next);
    }

    // The seat holds these card numbers, the first given dealt first.
    void Give(PokerPlayer& seat, std::initializer_list<int32_t> numbers)
    {
        seat.EmptyCardLists();
        for (int32_t number : numbers)
            seat.AddCard(FindCard(number));
    }

    Card* FindCard(int32_t number)
    {
        for (int32_t i = 0; i < Deck::kCards; ++i)
            if (table->GetDeck()->CardAt(i)->GetNumber() == number)
                return table->GetDeck()->CardAt(i);
        return nullptr;
    }

    PokerTestRoom* room = nullptr;
    PokerGame* table = nullptr;
};
} // namespace poker_table
