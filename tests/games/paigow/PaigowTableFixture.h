#pragma once

// The pai gow table in a small room of its own: the room answers the table kit's questions as
// the pai gow room will, and the tests drive the round script's states by hand, so every wait
// is over at once and message boxes answer from the headless queue.

#include "casino/bank/CasinoBet.h"
#include "casino/bank/GamblersBank.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowAI.h"
#include "games/paigow/PaigowBetArea.h"
#include "games/paigow/PaigowCard.h"
#include "games/paigow/PaigowDeck.h"
#include "games/paigow/PaigowHand.h"
#include "games/paigow/PaigowPlayer.h"
#include "games/paigow/PaigowRoom.h"
#include "tests/casino/TableKitFixture.h"
#include "tests/games/paigow/PaigowTestCards.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace paigow_table
{
class PaigowTestRoom : public CasinoRoom
{
public:
    ~PaigowTestRoom() override { delete table; }

    void Init() override
    {
        CasinoRoom::Init();
        table = new Paigow;
    }

    Gambler* GetCurrentGambler() override
    {
        const int32_t seat = table ? table->GetCurrentSeat() : -1;
        return seat >= 0 && seat < Paigow::kDealerSeat ? table->GetCurrentPlayer() : nullptr;
    }
    Gambler* GetGambler(int32_t seat) override
    {
        return table && seat >= 0 && seat < Paigow::kDealerSeat ? table->GetPlayer(seat) : nullptr;
    }
    Gambler* GetGamblerOfCharacter(BoardCharacter* character) override
    {
        for (int32_t seat = 0; seat < Paigow::kDealerSeat; ++seat)
            if (Gambler* gambler = GetGambler(seat);
                gambler && gambler->GetCharacter() == character)
                return gambler;
        return nullptr;
    }
    void OnBetPlaced() override { table->OnBetPlaced(); }
    int32_t IsPlayerBroke(Gambler* gambler) override { return table->IsSeatBroke(gambler); }
    void ContinueAfterBroke() override { table->ResumeTurnsAfter(table->GetCurrentSeat() - 1); }
    void ShowHint(int32_t) override
    {
        ++hints;
        table->GetCurrentPlayer()->GetHand().ResetLowChoice();
    }

    Paigow* table = nullptr;
    int32_t hints = 0;
};

// The game's own pai gow room, entered at the table limits of stakes 5.
class PaigowRoomKitTest : public table_kit::TableKitTest
{
protected:
    void EnterRoom()
    {
        game->SetTableStakes(5);
        room = new PaigowRoom;
        game->next = room;
        game->RequestRoom(PaigowRoom::kRoomNumber);
        RunOneFrame(*game);
        table = ThePaigow;
        ASSERT_NE(table, nullptr);
    }

    PaigowRoom* room = nullptr;
    Paigow* table = nullptr;
};

class PaigowTableTest : public table_kit::TableKitTest
{
protected:
    static constexpr int32_t kRoom = 3;

    void SetUp() override
    {
        TableKitTest::SetUp();
        Paigow::SetInstantWaits(true);
        WriteTablePictures();
        Casino();
    }

    // The pictures a test needs, written before the program looks for its resources.
    virtual void WriteTablePictures() {}

    void TearDown() override
    {
        Paigow::SetInstantWaits(false);
        TableKitTest::TearDown();
    }

    // Enters the room and sets the first round up, with the table limits of `stakes`.
    Paigow& Sit(int32_t stakes = 5)
    {
        game->SetTableStakes(stakes);
        auto* room = new PaigowTestRoom;
        game->next = room;
        game->RequestRoom(kRoom);
        RunOneFrame(*game);
        this->room = room;
        table = room->table;
        table->SetUpRound();
        table->GetDeck()->GetRandom().Seed(20261219);
        return *table;
    }

    void SetOption(int32_t option, uint8_t value)
    {
        game->GetGameBlock(Paigow::kGame, 0)->SetByte(option, value);
    }

    PaigowPlayer& Seat(int32_t seat) { return *table->GetPlayer(seat); }
    Money Bank(int32_t seat) { return Seat(seat).GetBank()->GetAmount(); }
    void SetBank(int32_t seat, const Money& money) { Seat(seat).GetBank()->SetAmount(money); }

    // The seat's hand becomes these seven cards, the first two chosen as its two-card hand.
    void GiveSetHand(int32_t seat, const std::string& names)
    {
        PaigowHand& hand = Seat(seat).GetHand();
        hand.Empty();
        const std::vector<PaigowCode> codes = PaigowCards(names);
        for (PaigowCode code : codes)
        {
            PaigowCard* card = table->GetDeck()->FindCard(code);
            card->Init();
            ASSERT_TRUE(hand.AddCard(card));
        }
        hand.SetLowChoice(codes[0], codes[1]);
    }

    // A stake on the seat's own area, taken from its bank as a click would; clicks stake
    // whole dollars, so the cents are moved by hand.
    void Stake(int32_t seat, const Money& money)
    {
        table->SetCurrentSeat(seat);
        table->GetArea(seat)->PlaceBet(1, MakeMoney(money.dollars, 0), 0, 0);
        const Money cents = MakeMoney(0, money.cents);
        table->GetArea(seat)->GetBet(0, 0)->AddAmount(cents);
        GamblersBank& bank = *Seat(seat).GetBank();
        bank.SetAmount(GamblersBank::CappedSum(bank.GetAmount(), Negated(cents)));
    }

    // One step of the round script, as the room's script runs it; the human seat bets
    // `humanBet` and sets its hand the house way.
    void Step(int32_t state)
    {
        const bool human = table->IsHumanTurn();
        if (state == Paigow::kStateDeal)
            DealAll();
        else
            table->RunStep(state);
        if (human && state == Paigow::kStateBet)
            table->GetArea(table->GetCurrentSeat())->PlaceBet(1, humanBet, 0, 1);
        if (human && state == Paigow::kStateSetHand)
            SetHumanHand();
    }

    // The deal without its animation: seven cards to every seat from the first-deal seat on.
    void DealAll()
    {
        constexpr int32_t kCardsPerHand = 7;
        for (int32_t step = 0; step < Paigow::kSeats; ++step)
            table->DealCards((table->GetFirstDealSeat() + step) % Paigow::kSeats, kCardsPerHand);
        table->HideIdleHands();
        table->ResumeTurnsAfter(3);
    }

    void SetHumanHand()
    {
        PaigowHand& hand = Seat(table->GetCurrentSeat()).GetHand();
        PaigowCode high = kPaigowNoCode;
        PaigowCode low = kPaigowNoCode;
        table->GetAI().SetHouseWay(hand.GetCodes().data(), high, low);
        hand.SetLowChoice(high, low);
        table->CheckLowHand();
    }

    // Runs the round from the table's next state to the round over; the states met, in order,
    // with the seat whose turn each was.
    std::vector<std::pair<int32_t, int32_t>> PlayRound(int32_t limit = 200)
    {
        std::vector<std::pair<int32_t, int32_t>> trace;
        for (int32_t step = 0; step < limit && table->GetNextState() != Paigow::kStateRoundOver;
             ++step)
        {
            const int32_t state = table->GetNextState();
            Step(state);
            trace.emplace_back(state, table->GetCurrentSeat());
        }
        return trace;
    }

    PaigowTestRoom* room = nullptr;
    Paigow* table = nullptr;
    Money humanBet = MakeMoney(10, 0);
};
} // namespace paigow_table
