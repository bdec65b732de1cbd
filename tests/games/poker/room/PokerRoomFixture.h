#pragma once

// The poker room as the game builds it, on the placeholder art the build writes, with seat 0 a
// human player of the prepared bank. Frames run until the table waits between hands, so every
// test starts at the deal dialog.

#include "casino/bank/GamblersBank.h"
#include "casino/dialogs/CreditCardDialog.h"
#include "engine/kel/kelScript.h"
#include "engine/platform/Random.h"
#include "engine/platform/Window.h"
#include "games/poker/room/BaseballMatchDialog.h"
#include "games/poker/room/BetDialog.h"
#include "games/poker/room/DealDialog.h"
#include "games/poker/room/DiscardDialog.h"
#include "games/poker/room/MakePlayDialog.h"
#include "games/poker/room/PokerDealersChoiceDialog.h"
#include "games/poker/room/PokerDeclareHiLoDialog.h"
#include "games/poker/room/PokerSimpleDeclareHiLoDialog.h"
#include "games/poker/room/RoomPoker.h"
#include "games/poker/room/TrashDiscardDialog.h"
#include "games/poker/room/TrashPassDialog.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/PokerGame.h"
#include "games/poker/table/PokerPlayer.h"
#include "tests/games/poker/room/PokerDialogFixture.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace poker_room
{
// The best five-card high hand with `fromHole` of the hole cards and the rest from the board
// (any number with -1), tried combination by combination.
inline HandValue BestHigh(const CardSet& hole, const CardSet& board, int32_t fromHole)
{
    HandValue best = HandValue::LowestHigh();
    const int32_t cards = hole.Count() + board.Count();
    for (uint32_t pick = 0; pick < (1u << cards); ++pick)
    {
        CardSet five;
        int32_t holeUsed = 0;
        for (int32_t i = 0; i < cards; ++i)
            if (pick & (1u << i))
            {
                five.Add(i < hole.Count() ? hole.At(i) : board.At(i - hole.Count()));
                holeUsed += i < hole.Count() ? 1 : 0;
            }
        if (five.Count() == 5 && (fromHole < 0 || holeUsed == fromHole))
            best = std::max(best, five.Evaluate(HandSwitches::HighHand));
    }
    return best;
}

// The best ace-to-five low of any five of the cards, tried combination by combination: the
// lowest value wins, and every low competes.
inline HandValue BestLow(const CardSet& cards)
{
    HandValue best = HandValue::WorstLow();
    for (uint32_t pick = 0; pick < (1u << cards.Count()); ++pick)
    {
        CardSet five;
        for (int32_t i = 0; i < cards.Count(); ++i)
            if (pick & (1u << i))
                five.Add(cards.At(i));
        if (five.Count() == 5)
            best = std::min(best, five.Evaluate(HandSwitches::AceToFiveLow));
    }
    return best;
}

// Whether two or more seats, none of them all-in, took the hand to the end: one pot was shown
// down.
inline bool OnePotShownDown(const PokerGame& table)
{
    int32_t in = 0;
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
    {
        const int32_t status = table.GetSeat(chair)->GetStatus();
        if (status == PokerPlayer::kAllIn)
            return false;
        in += status == PokerPlayer::kIn ? 1 : 0;
    }
    return in >= 2;
}

class PokerRoomTest : public poker_dialogs::PokerDialogTest
{
protected:
    static constexpr int32_t kFrameLimit = 20000;
    // A hand ends within this many frames. Two computer seats left alone at a board game may
    // go on raising each other until one is all-in: hundreds of raises at a small limit.
    static constexpr int32_t kHandFrameLimit = 250'000;
    // Every deck and generator that seeds from the clock starts here, so a run repeats.
    static constexpr uint32_t kSeed = 2024;

    void SetUp() override
    {
        PokerDialogTest::SetUp();
        SetClockSeed(kSeed);
        namespace fs = std::filesystem;
        if (WithArt())
            fs::copy_file(fs::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF",
                          folder.Path() / "VELMORA.PRF");
        Casino();
    }

    // Without the placeholder package the room runs on the few pictures the fixtures write.
    virtual bool WithArt() const { return true; }

    void TearDown() override
    {
        PokerDialogTest::TearDown();
        SetClockSeed(std::nullopt);
    }

    // Seat 0's record chooses the game, as the last game played.
    RoomPoker& EnterRoom(int32_t gameId = 5, int32_t stakes = 10, bool tournament = false)
    {
        game->SetTournamentPlay(tournament ? 1 : 0);
        PlanHuman(0, "Ann", MakeMoney(5000, 0), 1);
        game->GetGameBlock(4, 0)->SetWord(4, static_cast<uint16_t>(gameId));
        game->SetTableStakes(stakes);
        room = new RoomPoker;
        game->next = room;
        game->RequestRoom(RoomPoker::kRoomNumber);
        RunOneFrame(*game);
        RunUntil([this] { return room->GetTable() && (DealShown() || room->IsTournamentPlay()); });
        return *room;
    }

    // The human answers every question of the hand on the way, by `answerHuman`.
    template <class Done> bool RunUntil(Done done, int32_t limit = kFrameLimit)
    {
        for (int32_t frame = 0; frame < limit; ++frame)
        {
            if (done())
                return true;
            if (room && room->GetTable())
            {
                FollowSeatMoney();
                answerHuman();
            }
            RunOneFrame(*game);
        }
        return done();
    }

    bool DealShown() const { return room->GetDealDialog() && room->GetDealDialog()->IsShown(); }

    // Deals by the dialog's hot key and plays the hand to the next deal dialog, the human
    // answering each question the hand asks by `answerHuman`.
    bool PlayHand(uint8_t key = 'D')
    {
        if (!DealShown())
            return false;
        Type(key);
        // A Dealer's Choice hand the human deals waits for its game: the last pick again.
        if (room->GetDealersChoiceDialog()->IsShown())
            Type(13);
        // A broke computer seat is replaced, with fresh money, as the deal starts.
        handStartMoney = TableMoney();
        StartSeatMoney();
        return !DealShown() && RunUntil([this] { return DealShown(); }, kHandFrameLimit);
    }

    // The plain player: checks, or calls a bet that is small beside its money (so that a long
    // run never leaves it broke) and otherwise folds; stands pat; takes a bet as the dialog
    // offers it, and declares as the declaration dialog offers.
    void AnswerPlainly()
    {
        if (AnswerCasino())
            return;
        if (room->GetMakePlayDialog()->IsShown())
        {
            const PokerPlayer* seat = Table().GetSeat(Table().GetCurrentSeat());
            const int64_t call = Table().GetPot().AmountToCall() * Table().GetBetUnit();
            Type(call * kSmallCall <= seat->GetMoney() ? 'C' : 'F');
        }
        else if (room->GetDiscardDialog()->IsShown() || room->GetBetDialog()->IsShown() ||
                 room->GetDeclareDialog()->IsShown())
            Type(13);
        else
            AnswerHouseRules(false);
    }

    // A win big enough earns the human a credit card: the casino's dialog is taken with Enter.
    bool AnswerCasino()
    {
        auto* modal = dynamic_cast<CreditCardDialog*>(game->GetRoom()->GetModalPlane());
        if (!modal)
            return false;
        TypeAt(*game->GetRoom(), 13, modal);
        return true;
    }

    // The questions of the stud house rules and of Pass the Trash: the plain player matches
    // a pot small beside its money, passes and throws away its first cards and declares high; the
    // random one picks.
    void AnswerHouseRules(bool atRandom)
    {
        if (room->GetBaseballMatchDialog()->IsShown())
        {
            const int64_t pot = Table().GetPot().GetPotTotal() * Table().GetBetUnit();
            const bool small =
                pot * kSmallCall <= Table().GetSeat(PokerGame::kHumanSeat)->GetMoney();
            Type(atRandom ? Pick("MMF") : small ? 'M' : 'F');
        }
        else if (room->GetTrashPassDialog()->IsShown())
            PassThree(atRandom);
        else if (room->GetTrashDiscardDialog()->IsShown())
            DiscardAndOrder(atRandom);
        else if (room->GetSimpleDeclareDialog()->IsShown())
        {
            PokerSimpleDeclareHiLoDialog& dialog = *room->GetSimpleDeclareDialog();
            const int32_t choice = atRandom ? 1 + static_cast<int32_t>(human() % 2) : 1;
            const kelButton& button = *dialog.GetButton(choice);
            ClickAt(&dialog, button.GetRect().left + 4, button.GetRect().top + 4);
            Type(13);
        }
    }

    // A player who picks every answer at random, by the dialogs' own keys and buttons.
    void AnswerAtRandom()
    {
        if (!room || !room->GetTable() || AnswerCasino())
            return;
        if (room->GetMakePlayDialog()->IsShown())
            Type(Pick("CCCCRRF"));
        else if (room->GetBetDialog()->IsShown())
            Type(Pick("\r\r\r\x1b"));
        else
            AnswerHouseRules(true);
    }

    uint8_t Pick(const char* keys) { return static_cast<uint8_t>(keys[human() % strlen(keys)]); }

    std::array<int32_t, 7> Buttons(bool shuffled)
    {
        std::array<int32_t, 7> buttons{};
        std::iota(buttons.begin(), buttons.end(), 0);
        if (shuffled)
            std::shuffle(buttons.begin(), buttons.end(), human);
        return buttons;
    }

    void PassThree(bool atRandom)
    {
        const std::array<int32_t, 7> buttons = Buttons(atRandom);
        for (int32_t i = 0; i < 3; ++i)
            Type(static_cast<uint8_t>('1' + buttons[i]));
        Type(13);
    }

    // Two cards thrown away, Next, then the five kept ones numbered, Next.
    void DiscardAndOrder(bool atRandom)
    {
        TrashDiscardDialog& dialog = *room->GetTrashDiscardDialog();
        const std::array<int32_t, 7> buttons = Buttons(atRandom);
        for (int32_t i = 0; i < 2; ++i)
            Type(static_cast<uint8_t>('1' + buttons[i]));
        Type('N');
        for (int32_t b : buttons)
            if (!dialog.IsDiscarded(b))
                Type(static_cast<uint8_t>('1' + b));
        Type('N');
    }

    // Seats that share a bank count its money once.
    int64_t TableMoney()
    {
        std::set<const GamblersBank*> banks;
        int64_t sum = 0;
        for (int32_t seat = 0; seat < PokerGame::kSeats; ++seat)
        {
            const PokerPlayer* player = Table().GetSeat(seat);
            if (banks.insert(player->GetBank()).second)
                sum += player->GetMoney();
        }
        return sum;
    }

    // A hand that ended with two or more seats in and nobody all-in was one pot shown down:
    // exactly the seats whose `value` nothing beats (`beats`(a, b): a wins over b) came out even
    // or ahead. Answers whether the hand was such a showdown.
    template <class Value, class Beats>
    bool ExpectBestHandsWon(const std::array<int32_t, PokerGame::kSeats>& before, Value value,
                            Beats beats)
    {
        const PokerGame& table = Table();
        std::array<std::optional<HandValue>, PokerGame::kSeats> values{};
        std::optional<HandValue> best;
        int32_t shown = 0;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            const PokerPlayer& seat = *table.GetSeat(chair);
            if (seat.GetStatus() == PokerPlayer::kAllIn)
                return false;
            if (seat.GetStatus() != PokerPlayer::kIn)
                continue;
            values[chair] = value(seat);
            ++shown;
            if (!best || beats(*values[chair], *best))
                best = values[chair];
        }
        if (shown < 2)
            return false;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            if (values[chair])
                EXPECT_EQ(!beats(*best, *values[chair]),
                          table.GetSeat(chair)->GetMoney() >= before[chair])
                    << "chair " << chair << " game " << table.GetGameId() << " change "
                    << table.GetSeat(chair)->GetMoney() - before[chair];
        return true;
    }

    // A split showdown of one pot level (nobody all-in): the high half goes to the best `high`
    // and the low half to the best (lowest) `low`, none when the seat holds no qualifying low,
    // the whole pot to the high hand when nobody does. Every seat that won no half lost just what
    // the others in the showdown paid, and each winner came out better than they did.
    template <class High, class Low>
    bool HalvesWentToTheBest(const std::array<int32_t, PokerGame::kSeats>& before, High high,
                             Low low)
    {
        const PokerGame& table = Table();
        using LowValue = decltype(low(*table.GetSeat(0)));
        // A seat may claim no high at all, where the players declare.
        std::array<std::optional<HandValue>, PokerGame::kSeats> highs{};
        std::array<LowValue, PokerGame::kSeats> lows{};
        std::optional<HandValue> bestHigh;
        LowValue bestLow;
        std::vector<int32_t> in;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            if (const PokerPlayer& seat = *table.GetSeat(chair);
                seat.GetStatus() == PokerPlayer::kIn)
            {
                in.push_back(chair);
                highs[chair] = high(seat);
                if (highs[chair] && (!bestHigh || *bestHigh < *highs[chair]))
                    bestHigh = highs[chair];
                lows[chair] = low(seat);
                if (lows[chair] && (!bestLow || *lows[chair] < *bestLow))
                    bestLow = lows[chair];
            }
        std::optional<int32_t> loserChange;
        int32_t leastWinnerChange = std::numeric_limits<int32_t>::max();
        for (const int32_t chair : in)
        {
            const int32_t change = table.GetSeat(chair)->GetMoney() - before[chair];
            const bool won =
                (bestHigh && highs[chair] == bestHigh) || (bestLow && lows[chair] == bestLow);
            if (won)
                leastWinnerChange = std::min(leastWinnerChange, change);
            else if (loserChange && *loserChange != change)
                return false;
            else
                loserChange = change;
        }
        return !loserChange || (*loserChange < 0 && *loserChange < leastWinnerChange);
    }

    // Each seat's money over a hand, followed frame by frame: the least it held shows what it
    // paid in, since the pot hands back an uncalled bet and pays out only once the betting is
    // over.
    void StartSeatMoney() { moneyBefore = leastMoney = SeatMoney(); }
    void FollowSeatMoney()
    {
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            leastMoney[chair] = std::min(leastMoney[chair], Table().GetSeat(chair)->GetMoney());
    }
    int64_t Paid(int32_t chair) const { return moneyBefore[chair] - leastMoney[chair]; }
    // What came back to the seat after its last payment: its share of the pots and its bet
    // returned uncalled.
    int64_t Received(int32_t chair)
    {
        return Table().GetSeat(chair)->GetMoney() - leastMoney[chair];
    }

    // A seat that folded or sat out got nothing back.
    void ExpectFoldedSeatsGotNothing()
    {
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            if (const int32_t status = Table().GetSeat(chair)->GetStatus();
                status == PokerPlayer::kFolded || status == PokerPlayer::kOut)
                EXPECT_EQ(Received(chair), 0)
                    << "chair " << chair << " status " << status << " game " << Table().GetGameId();
    }

    // A hand that two or more seats took to the end, all-in seats among them, pays each pot level
    // to the seats whose `value` nothing beats among those that paid up to it, the level split
    // evenly in bet units (a tied seat may take the odd units); a seat's bet above all the others
    // comes back to it, with what seats that folded put in above that. So each seat's change is
    // what it won + what was returned to it - what it paid. Answers whether there was such a
    // showdown.
    template <class Value, class Beats> bool ExpectLevelsWon(Value value, Beats beats)
    {
        ExpectFoldedSeatsGotNothing();
        const PokerGame& table = Table();
        const int64_t unit = table.GetBetUnit();
        std::array<std::optional<HandValue>, PokerGame::kSeats> values{};
        std::set<int64_t> levels;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            if (const PokerPlayer& seat = *table.GetSeat(chair);
                seat.GetStatus() == PokerPlayer::kIn || seat.GetStatus() == PokerPlayer::kAllIn)
            {
                values[chair] = value(seat);
                levels.insert(Paid(chair));
            }
        if (std::count_if(values.begin(), values.end(),
                          [](const auto& shown) { return shown.has_value(); }) < 2)
            return false;
        // Above the top level only folded seats' money is left: it goes with the top level.
        levels.erase(std::prev(levels.end()));
        levels.insert(std::numeric_limits<int64_t>::max());
        std::array<int64_t, PokerGame::kSeats> least{};
        std::array<int64_t, PokerGame::kSeats> most{};
        int64_t floor = 0;
        for (const int64_t level : levels)
        {
            int64_t amount = 0;
            for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
                amount += std::clamp<int64_t>(Paid(chair), floor, level) - floor;
            const auto inLevel = [&](int32_t chair)
            { return values[chair] && Paid(chair) > floor; };
            std::optional<HandValue> best;
            for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
                if (inLevel(chair) && (!best || beats(*values[chair], *best)))
                    best = values[chair];
            std::vector<int32_t> winners;
            for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
                if (inLevel(chair) && !beats(*best, *values[chair]))
                    winners.push_back(chair);
            // A lone seat above the others takes its own bet back, whatever it holds.
            const int64_t units = amount / unit;
            const auto count = static_cast<int64_t>(winners.size());
            for (const int32_t chair : winners)
            {
                least[chair] += units / count * unit;
                most[chair] += (units - units / count * (count - 1)) * unit;
            }
            floor = level;
        }
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            EXPECT_GE(Received(chair), least[chair])
                << "chair " << chair << " game " << table.GetGameId() << " paid " << Paid(chair);
            EXPECT_LE(Received(chair), most[chair])
                << "chair " << chair << " game " << table.GetGameId() << " paid " << Paid(chair);
        }
        return true;
    }
    std::array<int32_t, PokerGame::kSeats> moneyBefore{};
    std::array<int32_t, PokerGame::kSeats> leastMoney{};

    std::array<int32_t, PokerGame::kSeats> SeatMoney()
    {
        std::array<int32_t, PokerGame::kSeats> money{};
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            money[chair] = Table().GetSeat(chair)->GetMoney();
        return money;
    }

    static bool InBettingTurn(const kelScript* flow, int32_t state)
    {
        return flow && state >= 4 && state <= 12;
    }
    static bool InBettingTurn(const kelScript* flow)
    {
        return flow && InBettingTurn(flow, flow->GetState());
    }

    // While more than two seats can still bet, the round holds at most `limit` bets and raises;
    // heads-up the pot lets two seats raise on. The most seen is kept, to show the limit is met.
    void ExpectRaiseLimit(int32_t limit)
    {
        PokerPot& pot = Table().GetPot();
        // The seat that acted since the last frame raised only when the pot let it.
        const kelScript* flow = room->GetScript()->GetScript();
        const PokerPlayer* actor = Table().GetSeat(lastTurn.chair);
        // States 4 to 12 are the betting turn of the draw and stud flows (antes and redeals
        // outside them move the counters too).
        if (actor && actor->GetHandIndex() >= 0 && flow && flow == lastTurn.flow &&
            InBettingTurn(lastTurn.flow, lastTurn.state))
        {
            const int32_t number = actor->GetHandIndex();
            EXPECT_FALSE(pot.GetRaisesThisRound(number) > lastTurn.raises && !lastTurn.mayRaise &&
                         !lastTurn.mayCheck)
                << "chair " << lastTurn.chair << " raised with no raise allowed, "
                << (actor->GetKind() == PokerPlayer::kHumanSeat ? "the human" : "a computer")
                << ", game " << Table().GetGameId() << ", flow state " << lastTurn.state
                << ", play " << lastTurn.play << ", amount " << lastTurn.amount << ", raises "
                << lastTurn.raises << " then " << pot.GetRaisesThisRound(number);
        }
        const int32_t chair = Table().GetCurrentSeat();
        const PokerPlayer* current = Table().GetSeat(chair);
        lastTurn = {chair,
                    current ? pot.GetRaisesThisRound(current->GetHandIndex()) : 0,
                    pot.MayRaise(),
                    pot.MayCheck(),
                    flow ? flow->GetState() : -1,
                    room->GetMakePlayDialog()->IsShown(),
                    room->GetBetDialog()->IsShown(),
                    flow};
        // Between the rounds the counters still hold the last round, under the next street.
        if (pot.CountActiveSeats() <= 2 || !InBettingTurn(flow))
            return;
        int32_t raises = 0;
        std::string seats;
        for (int32_t seat = 0; seat < PokerGame::kSeats; ++seat)
        {
            raises += pot.GetRaisesThisRound(seat);
            const PokerPlayer* player = Table().GetSeat(Table().FindSeatIndex(seat));
            seats += " [" + std::to_string(seat) + ": " +
                     std::to_string(pot.GetRaisesThisRound(seat)) + " raises, " +
                     std::to_string(pot.GetCallsThisRound(seat)) + " calls, " +
                     std::to_string(pot.GetChecksThisRound(seat)) + " checks, in " +
                     std::to_string(pot.GetAmountIn(seat)) + ", status " +
                     std::to_string(player ? player->GetStatus() : -1) + "]";
        }
        ASSERT_LE(raises, limit) << "game " << Table().GetGameId() << ", dealer "
                                 << Table().GetDealer() << ", flow state "
                                 << (room->GetScript()->GetScript()
                                         ? room->GetScript()->GetScript()->GetState()
                                         : -1)
                                 << seats;
        mostRaises = std::max(mostRaises, raises);
    }
    int32_t mostRaises = 0;
    struct Turn
    {
        int32_t chair = -1;
        int32_t raises = 0;
        bool mayRaise = false;
        bool mayCheck = false;
        int32_t state = -1;
        bool play = false;
        bool amount = false;
        // The hand flow, the same object for the whole hand.
        const kelScript* flow = nullptr;
    } lastTurn;

    // The table's two dealer memories and its dealer, before a deal.
    struct DealerMemory
    {
        int32_t home = -1;
        int32_t casino = -1;
        int32_t dealer = -1;
    };
    DealerMemory Dealers()
    {
        return {Table().GetHomeDealerSeat(), Table().GetCasinoDealerSeat(), Table().GetDealer()};
    }

    // After a hand with two or more seats dealt in, the memory of the game's form stepped from
    // where it stood to the next seat dealt in and the dealer sits there, while the other form's
    // memory stayed. A form never played starts from the dealer once the other form has been,
    // else from the table's starting seat. Stud keeps one memory, the casino one, for both forms.
    void ExpectDealerMoved(const DealerMemory& before, bool oneMemory)
    {
        const PokerGame& table = Table();
        int32_t dealtIn = 0;
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            dealtIn += table.GetSeat(chair)->GetStatus() != PokerPlayer::kOut ? 1 : 0;
        if (dealtIn < 2)
            return;
        const bool home = !oneMemory && table.IsHomeGame();
        const int32_t other = home ? before.casino : before.home;
        int32_t memory = home ? before.home : before.casino;
        if (memory == -1)
            memory = other == -1 ? table.GetFirstChooser() : before.dealer;
        do
            memory = (memory + 1) % PokerGame::kSeats;
        while (table.GetSeat(memory)->GetStatus() == PokerPlayer::kOut);
        EXPECT_EQ(table.GetDealer(), memory);
        EXPECT_EQ(home ? table.GetHomeDealerSeat() : table.GetCasinoDealerSeat(), memory);
        EXPECT_EQ(home ? table.GetCasinoDealerSeat() : table.GetHomeDealerSeat(), other);
    }

    std::mt19937 human{kSeed};
    int64_t handStartMoney = 0;
    static constexpr int64_t kSmallCall = 10;
    std::function<void()> answerHuman = [this] { AnswerPlainly(); };

    PokerGame& Table() { return *room->GetTable(); }

    RoomPoker* room = nullptr;
};
} // namespace poker_room
