#include "engine/kel/kelList.h"
#include "games/poker/drawstud/StudHandState.h"
#include "games/poker/room/RoomPokerScript.h"
#include "games/poker/table/Card.h"
#include "games/poker/table/CardView.h"
#include "tests/games/poker/StudGameIds.h"
#include "tests/games/poker/room/PokerRoomFixture.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

namespace
{
using namespace poker_room;

constexpr int32_t kStudGames[] = {3, 4, 10, 11, 15, 16, 17, 18, 19, 22};

class StudRoomTest : public PokerRoomTest
{
protected:
    // Stud deals from the deck alone: every card a seat holds, up, down or extra, is in one
    // place only, folded hands included.
    void ExpectCardsInOnePlace()
    {
        if (!room || !room->GetTable())
            return;
        std::set<const kelObject*> held;
        size_t count = 0;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            const PokerPlayer* seat = Table().GetSeat(chair);
            for (const kelList* list : {seat->GetCardList(), seat->GetExtraCardList()})
                for (int32_t at = 0; list && at < list->Count(); ++at, ++count)
                    held.insert(list->At(at));
        }
        ASSERT_EQ(held.size(), count);
    }

    // At each betting question of the seven-card games: at most seven seats were dealt in, and
    // with all eight chairs able to play the one sitting out is the first below the dealer that
    // is not the human's; on the last street every computer still in holds its seventh card
    // face down.
    void ExpectSeatsAndSeventhCard()
    {
        if (!room || !room->GetTable() || !room->GetMakePlayDialog()->IsShown())
            return;
        const PokerGame& table = Table();
        if (table.GetKind() != PokerGame::kSevenCardStud &&
            table.GetKind() != PokerGame::kPassTheTrash)
            return;
        int32_t dealtIn = 0;
        int32_t occupied = 0;
        int32_t out = -1;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            const PokerPlayer& seat = *table.GetSeat(chair);
            occupied += seat.GetKind() != 0 ? 1 : 0;
            if (seat.GetStatus() != PokerPlayer::kOut)
                ++dealtIn;
            else
                out = chair;
        }
        ASSERT_LE(dealtIn, 7);
        if (occupied == PokerGame::kSeats && dealtIn == 7)
        {
            int32_t expected = table.GetDealer();
            do
                expected = (expected + PokerGame::kSeats - 1) % PokerGame::kSeats;
            while (table.GetSeat(expected)->GetKind() == PokerPlayer::kHumanSeat);
            ASSERT_EQ(out, expected) << "dealer " << table.GetDealer();
            ++sitOutsSeen;
        }
        if (table.GetKind() != PokerGame::kSevenCardStud || StudHandState::studCardsDealt != 7)
            return;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            const PokerPlayer& seat = *table.GetSeat(chair);
            const int32_t status = seat.GetStatus();
            if (seat.GetKind() == PokerPlayer::kHumanSeat || seat.CountCards() != 7 ||
                (status != PokerPlayer::kIn && status != PokerPlayer::kAllIn))
                continue;
            ASSERT_EQ(seat.CardAt(6)->GetSprite()->GetCel(), Card::kBackCel) << "chair " << chair;
            ++seventhCardsSeen;
        }
    }

    // A hand shown down dealt every street: seven cards to each seat still in at seven-card
    // stud (Baseball's extra cards besides), five at five-card stud and, after its discards,
    // at Pass the Trash.
    void ExpectEveryStreetDealt()
    {
        const PokerGame& table = Table();
        const int32_t kind = table.GetKind();
        const int32_t cards = kind == PokerGame::kSevenCardStud ? 7 : 5;
        int32_t shown = 0;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            shown += table.GetSeat(chair)->GetStatus() == PokerPlayer::kIn ||
                     table.GetSeat(chair)->GetStatus() == PokerPlayer::kAllIn;
        if (shown < 2)
            return;
        ++streetsChecked;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            const PokerPlayer& seat = *table.GetSeat(chair);
            if (seat.GetStatus() == PokerPlayer::kIn || seat.GetStatus() == PokerPlayer::kAllIn)
                EXPECT_EQ(seat.GetCardList()->Count(), cards)
                    << "game " << table.GetGameId() << " chair " << chair;
        }
    }

    bool HighOnly()
    {
        const PokerGame& table = Table();
        return table.GetHiLoMode() == 0 && table.GetSplitRule() == 0 && table.GetWildRule() == 0 &&
               table.GetShowingCardRule() == 0 && table.GetKind() != PokerGame::kPassTheTrash;
    }

    // In the high games without wild cards or a split, the best five of each seat's cards,
    // tried combination by combination, won the showdown.
    void ExpectHighShowdownWinners(const std::array<int32_t, PokerGame::kSeats>& before)
    {
        const PokerGame& table = Table();
        if (!HighOnly())
            return;
        const auto value = [](const PokerPlayer& seat)
        { return BestHigh(seat.GetCards(), {}, -1); };
        showdowns += ExpectBestHandsWon(before, value, std::greater<HandValue>());
        levelShowdowns += ExpectLevelsWon(value, std::greater<HandValue>());
    }

    // In the high/low games without wild cards, the cards speak: the best five of each seat's
    // cards take the high half and the best ace-to-five low of any five the low half.
    void ExpectSplitShowdownWinners(const std::array<int32_t, PokerGame::kSeats>& before)
    {
        const PokerGame& table = Table();
        if (table.GetHiLoMode() != 2 || table.GetWildRule() != 0 ||
            table.GetKind() == PokerGame::kPassTheTrash || !OnePotShownDown(table))
            return;
        ++splitShowdowns;
        EXPECT_TRUE(HalvesWentToTheBest(
            before, [](const PokerPlayer& seat) { return BestHigh(seat.GetCards(), {}, -1); },
            [](const PokerPlayer& seat) { return std::optional(BestLow(seat.GetCards())); }))
            << "game " << table.GetGameId();
    }

    // Where a hand that stops waits: the flow's state, the street, the seat and what is shown.
    std::string Stall()
    {
        const kelScript* flow = room->GetScript()->GetScript();
        std::ostringstream out;
        out << " flow " << (flow ? flow->GetState() : -9) << " street "
            << StudHandState::studCardsDealt << " seat " << Table().GetCurrentSeat() << " modal "
            << (game->GetRoom()->GetModalPlane() != nullptr) << " play "
            << room->GetMakePlayDialog()->IsShown() << " bet " << room->GetBetDialog()->IsShown()
            << " match " << room->GetBaseballMatchDialog()->IsShown();
        return out.str();
    }

    // Hands of one stud game through the room, the human answering every question at random;
    // a seat run low is topped up between hands so that the table stays full.
    void PlayHands(int32_t gameId, int32_t hands)
    {
        EnterRoom(gameId);
        answerHuman = [this]
        {
            ++handFrames;
            ExpectCardsInOnePlace();
            ExpectSeatsAndSeventhCard();
            // The blind open's round allows four raises; the live blind, called round, may also
            // bet, which the pot counts with the raises but not against them. Later rounds
            // hold a bet and three raises.
            const bool blindRound = !Table().IsHomeGame() &&
                                    Table().GetKind() == PokerGame::kSevenCardStud &&
                                    StudHandState::studCardsDealt == 3;
            ExpectRaiseLimit(blindRound ? 5 : 4);
            AnswerAtRandom();
        };
        for (int32_t hand = 0; hand < hands && !HasFatalFailure(); ++hand)
        {
            // Heads-up the raises are not capped, so two rich seats can raise for many minutes:
            // a bank grown large is set back too.
            for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
                if (PokerPlayer* seat = Table().GetSeat(chair);
                    seat->GetMoney() < 50 || seat->GetMoney() > 10000)
                    seat->SetMoney(2000);
            // Now and then a computer seat sits down short, to be all-in before the showdown.
            if (hand % 3 == 0)
                Table().GetSeat(1 + hand / 3 % (PokerGame::kSeats - 1))->SetMoney(kShortStack);
            handFrames = 0;
            const DealerMemory dealers = Dealers();
            const std::array<int32_t, PokerGame::kSeats> money = SeatMoney();
            ASSERT_TRUE(PlayHand()) << "game " << gameId << " hand " << hand << Stall();
            ExpectHighShowdownWinners(money);
            if (!HighOnly())
                ExpectFoldedSeatsGotNothing();
            ExpectSplitShowdownWinners(money);
            ExpectEveryStreetDealt();
            ExpectDealerMoved(dealers, true);
            longestHand = std::max(longestHand, handFrames);
            ++handsPlayed;
            ASSERT_EQ(TableMoney(), handStartMoney) << "game " << gameId << " hand " << hand;
            EXPECT_EQ(room->GetScript()->GetState(), RoomPokerScript::kPlayHand - 1);
            EXPECT_EQ(room->GetScript()->GetScript(), nullptr);
        }
    }

    static constexpr int32_t kShortStack = 60;
    int32_t sitOutsSeen = 0;
    int32_t showdowns = 0;
    int32_t splitShowdowns = 0;
    int32_t levelShowdowns = 0;
    int32_t streetsChecked = 0;
    int32_t seventhCardsSeen = 0;
    int64_t handFrames = 0;
    int64_t longestHand = 0;
    int32_t handsPlayed = 0;
};

// Every stud game plays hand after hand to the next deal, the money whole, whatever the human
// answers to the betting, the Baseball match, the pass, the discards and the declare.
TEST_F(StudRoomTest, RandomPlayerHandsOfEveryStudGameKeepTheMoneyAndEnd)
{
    for (int32_t gameId : kStudGames)
        PlayHands(gameId, 30);
    EXPECT_GE(mostRaises, 4);
    EXPECT_GT(sitOutsSeen, 0);
    EXPECT_GT(seventhCardsSeen, 0);
    EXPECT_GT(showdowns, 0);
    EXPECT_GT(splitShowdowns, 0);
    EXPECT_GT(levelShowdowns, showdowns) << "showdowns with an all-in seat were judged";
    EXPECT_GT(streetsChecked, 0);
}

// The long form, run by hand with --gtest_also_run_disabled_tests, one game a test so that
// the games can be shared among a few processes (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX). Each
// prints its hands, time and longest hand, for comparing runs.
class StudLongRunTest : public StudRoomTest, public testing::WithParamInterface<int32_t>
{
};

TEST_P(StudLongRunTest, DISABLED_TenThousandHands)
{
    const auto start = std::chrono::steady_clock::now();
    PlayHands(GetParam(), 10000);
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    std::cout << "stud game " << GetParam() << ": " << handsPlayed << " hands, " << seconds.count()
              << " s, longest hand " << longestHand << " frames, " << showdowns << " showdowns and "
              << splitShowdowns << " split showdowns and " << levelShowdowns
              << " by pot level checked, money whole " << (HasFailure() ? "no" : "yes")
              << std::endl;
}

INSTANTIATE_TEST_SUITE_P(EveryStudGame, StudLongRunTest, testing::ValuesIn(kStudGames));
} // namespace
