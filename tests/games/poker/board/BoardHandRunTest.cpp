#include "engine/kel/kelScript.h"
#include "games/poker/board/HoldemHandState.h"
#include "games/poker/table/Card.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/HandSwitches.h"
#include "tests/games/poker/room/PokerRoomFixture.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace poker_room
{
namespace
{
// Casino Texas, Omaha and Omaha Hi-Lo, their home forms, Cincinnati, Criss Cross.
constexpr int32_t kBoardGames[] = {0, 1, 2, 7, 8, 9, 20, 21};
constexpr int32_t kCasinoGames = 3;

// Every card on the table lies in one place only.
bool CardsInOnePlace(const PokerGame& table)
{
    std::set<int32_t> seen;
    auto fromSeat = [&](const PokerPlayer* seat)
    {
        for (int32_t i = 0; seat && i < seat->CountCards(); ++i)
            if (!seen.insert(seat->CardAt(i)->GetNumber()).second)
                return false;
        return true;
    };
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        if (!fromSeat(table.GetSeat(chair)))
            return false;
    return fromSeat(table.GetBoardSeat());
}

// Cincinnati's split half: the seat's own hole card of the split card's suit, the highest (ace
// high) on the high side and the lowest (ace low) on the low side; none without such a card.
// The smaller reading wins.
std::optional<int32_t> SplitReading(const CardSet& hole, uint8_t suit, bool high)
{
    std::optional<int32_t> best;
    for (int32_t i = 0; i < hole.Count(); ++i)
    {
        const CardByte card = hole.At(i);
        if (card.GetSuit() != suit)
            continue;
        const int32_t face = card.GetRank() == CardByte::Ace ? (high ? 14 : 1) : card.GetRank() + 2;
        const int32_t reading = high ? -face : face;
        best = best ? std::min(*best, reading) : reading;
    }
    return best;
}

// Whether two or more seats, none all-in, showed down a Cincinnati hand of four board cards.
bool CincinnatiShowdown(const PokerGame& table)
{
    return table.GetKind() == PokerGame::kCincinnati && table.GetBoardSeat()->CountCards() == 4 &&
           OnePotShownDown(table);
}

// What each seat shown down at Criss Cross claims: the high and the low it stands for. The board
// lies in two lines of three sharing the centre, the column at list positions 4, 2, 0 and the
// row at 3, 1, 0; every low competes. A seat declared high plays its better high line, low its
// better low line, both ways the line it chose, and keeps both claims only when it holds both
// best hands (ties count), unless every seat shown declared both ways.
struct CrissCrossClaims
{
    std::array<std::optional<HandValue>, PokerGame::kSeats> high{};
    std::array<std::optional<HandValue>, PokerGame::kSeats> low{};
};
CrissCrossClaims ClaimsAtCrissCross(const PokerGame& table)
{
    constexpr int32_t kLines[2][3] = {{4, 2, 0}, {3, 1, 0}};
    const CardSet board = table.GetBoardSeat()->GetCards();
    const HoldemHandState& hand = HoldemHandState::Get();
    CrissCrossClaims claims;
    bool allBoth = true;
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
    {
        if (table.GetSeat(chair)->GetStatus() != PokerPlayer::kIn)
            continue;
        std::array<HandValue, 2> highs{};
        std::array<HandValue, 2> lows{};
        for (int32_t line = 0; line < 2; ++line)
        {
            CardSet cards = table.GetSeat(chair)->GetCards();
            for (const int32_t at : kLines[line])
                cards.Add(board.At(at));
            highs[line] = BestHigh(cards, {}, -1);
            lows[line] = BestLow(cards);
        }
        const int32_t declared = hand.declaration[chair];
        const int32_t line = hand.declareLine[chair] == 1 ? 1 : 0;
        allBoth = allBoth && declared == PokerPot::DeclareBoth;
        if (declared == PokerPot::DeclareHigh)
            claims.high[chair] = std::max(highs[0], highs[1]);
        else if (declared == PokerPot::DeclareLow)
            claims.low[chair] = std::min(lows[0], lows[1]);
        else if (declared == PokerPot::DeclareBoth)
        {
            claims.high[chair] = highs[line];
            claims.low[chair] = lows[line];
        }
    }
    if (allBoth)
        return claims;
    std::optional<HandValue> bestHigh;
    std::optional<HandValue> bestLow;
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
    {
        if (claims.high[chair] && (!bestHigh || *bestHigh < *claims.high[chair]))
            bestHigh = claims.high[chair];
        if (claims.low[chair] && (!bestLow || *claims.low[chair] < *bestLow))
            bestLow = claims.low[chair];
    }
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        if (claims.high[chair] && claims.low[chair] &&
            (claims.high[chair] != bestHigh || claims.low[chair] != bestLow))
            claims.high[chair] = claims.low[chair] = std::nullopt;
    return claims;
}

// Whether the hand was of Texas Hold'em or Omaha high with the whole board dealt.
bool HighBoardGame(const PokerGame& table)
{
    return table.GetHiLoMode() == 0 && table.GetKind() <= PokerGame::kOmaha &&
           table.GetBoardSeat()->CountCards() == 5;
}

// Whether the hand ended in a showdown with nobody all-in, of a high game or, with `split`, of
// Omaha Hi-Lo.
bool PlainShowdown(const PokerGame& table, bool split)
{
    if ((table.GetHiLoMode() == 2) != split || table.GetKind() > PokerGame::kOmaha ||
        (split && table.GetKind() != PokerGame::kOmaha) || table.GetBoardSeat()->CountCards() != 5)
        return false;
    return OnePotShownDown(table);
}

// The best eight-or-better low of two hole cards and three of the board, tried combination by
// combination: five different ranks of eight or below, the ace low, the lowest top card first;
// none when no five cards qualify.
std::optional<std::array<int32_t, 5>> BestOmahaLow(const CardSet& hole, const CardSet& board)
{
    std::optional<std::array<int32_t, 5>> best;
    const int32_t cards = hole.Count() + board.Count();
    for (uint32_t pick = 0; pick < (1u << cards); ++pick)
    {
        std::vector<int32_t> ranks;
        int32_t holeUsed = 0;
        for (int32_t i = 0; i < cards; ++i)
            if (pick & (1u << i))
            {
                const CardByte card = i < hole.Count() ? hole.At(i) : board.At(i - hole.Count());
                ranks.push_back(card.GetRank() == CardByte::Ace ? 1 : card.GetRank() + 2);
                holeUsed += i < hole.Count() ? 1 : 0;
            }
        if (ranks.size() != 5 || holeUsed != 2)
            continue;
        std::sort(ranks.rbegin(), ranks.rend());
        if (ranks[0] > 8 || std::adjacent_find(ranks.begin(), ranks.end()) != ranks.end())
            continue;
        std::array<int32_t, 5> low{};
        std::copy(ranks.begin(), ranks.end(), low.begin());
        if (!best || low < *best)
            best = low;
    }
    return best;
}

// A human who answers at random by the dialogs' keys: mostly calls, sometimes raises with a
// few chips or thinks better of it, sometimes folds; declares any way at Criss Cross.
class BoardHandRunTest : public PokerRoomTest
{
protected:
    struct Seen
    {
        int32_t plays = 0;
        int32_t amounts = 0;
        int32_t declarations = 0;
    };

    void SetUp() override
    {
        PokerRoomTest::SetUp();
        answerHuman = [this] { AnswerBoardQuestions(); };
    }

    // Dealer's Choice deals stud games too: their questions go to the fixture's random player.
    void AnswerBoardQuestions()
    {
        if (AnswerCasino())
            return;
        if (room->GetMakePlayDialog()->IsShown())
        {
            ++seen.plays;
            const uint32_t draw = human() % 20;
            Type(static_cast<uint8_t>(draw < 11 ? 'C' : draw < 17 ? 'R' : 'F'));
        }
        else if (room->GetBetDialog()->IsShown())
        {
            ++seen.amounts;
            const uint32_t draw = human() % 10;
            Type(static_cast<uint8_t>(draw == 0 ? 27 : draw < 6 ? '1' + draw % 3 : ' '));
        }
        else if (room->GetDeclareDialog()->IsShown())
        {
            ++seen.declarations;
            constexpr uint8_t kChoices[] = {'h', 'L', 'P', 'R'};
            Type(kChoices[human() % 4]);
            Type(13);
        }
        else if (room->GetDiscardDialog()->IsShown())
            Type(13);
        else
            AnswerHouseRules(true);
    }

    // Plays `hands` hands of the game: every hand ends within the frame bound, no card lies in
    // two places, the money at the table is what it was before the hand and no script is left.
    // A human who runs low is given money between hands, outside the sums followed.
    void PlayGame(int32_t id, int32_t hands)
    {
        EnterRoom(id, 10);
        PokerPlayer& player = *Table().GetSeat(PokerGame::kHumanSeat);
        for (int32_t hand = 0; hand < hands; ++hand)
        {
            ASSERT_TRUE(DealShown()) << "game " << id << " hand " << hand;
            if (player.GetMoney() < 500)
                player.SetMoney(5000);
            // Now and then a computer seat is left short, to be all-in before the showdown.
            if (hand % 3 == 1)
                Table().GetSeat(1 + hand / 3 % (PokerGame::kSeats - 1))->SetMoney(kShortStack);
            const DealerMemory dealers = Dealers();
            // The deal gives a broke computer seat a new bank before the hand moves any money.
            Type('D');
            if (room->GetDealersChoiceDialog()->IsShown())
                Type(13);
            const int64_t money = TableMoney();
            StartSeatMoney();
            std::array<int32_t, PokerGame::kSeats> before{};
            for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
                before[chair] = Table().GetSeat(chair)->GetMoney();
            const std::array<BoardCharacter*, PokerGame::kSeats> sitting = Characters();
            bool onePlace = true;
            int32_t frames = 0;
            const bool ended = RunUntil(
                [&]
                {
                    ++frames;
                    answerHuman();
                    onePlace = onePlace && CardsInOnePlace(Table());
                    return DealShown();
                },
                kHandFrameLimit);
            longestHand = std::max(longestHand, frames);
            ASSERT_TRUE(ended) << "game " << id << " hand " << hand << " stalled: " << Where();
            ASSERT_TRUE(onePlace) << "game " << id << " hand " << hand;
            ASSERT_EQ(room->GetScript()->GetScript(), nullptr) << "a script was left behind";
            if (id != PokerGame::kDealersChoice)
                ExpectDealerMoved(dealers, false);
            // A character who leaves the table during the hand takes its bank along, and the
            // one who sits down brings its own: such a hand's sums are not followed.
            if (Characters() != sitting)
            {
                ++seatsChanged;
                continue;
            }
            ASSERT_EQ(TableMoney(), money)
                << "game " << id << " hand " << hand << ": " << Changes(before);
            // Two chairs of one player win and lose together, so neither tells its own result.
            if (SharedBank())
                ++sharedBanks;
            else if (HighBoardGame(Table()))
            {
                // Omaha plays two hole cards with three of the board.
                const CardSet board = Table().GetBoardSeat()->GetCards();
                const int32_t fromHole = Table().GetKind() == PokerGame::kOmaha ? 2 : -1;
                const auto value = [&](const PokerPlayer& seat)
                { return BestHigh(seat.GetCards(), board, fromHole); };
                if (PlainShowdown(Table(), false))
                    showdowns += ExpectBestHandsWon(before, value, std::greater<HandValue>());
                levelShowdowns += ExpectLevelsWon(value, std::greater<HandValue>());
                if (HasFailure())
                    return;
            }
            else if (PlainShowdown(Table(), true))
            {
                ++splitShowdowns;
                const CardSet board = Table().GetBoardSeat()->GetCards();
                ASSERT_TRUE(HalvesWentToTheBest(
                    before,
                    [&](const PokerPlayer& seat) { return BestHigh(seat.GetCards(), board, 2); },
                    [&](const PokerPlayer& seat) { return BestOmahaLow(seat.GetCards(), board); }))
                    << "game " << id << " hand " << hand << ": " << Changes(before);
            }
            else if (CincinnatiShowdown(Table()))
            {
                // The best five of the hole and the whole board take the high half; the split
                // card's suit in the hole alone, never the board's, takes the other.
                ++cincinnatiShowdowns;
                const CardSet board = Table().GetBoardSeat()->GetCards();
                const uint8_t suit = Table().GetBoardCardSuit();
                const bool high = Table().IsBoardCardHigh() != 0;
                ASSERT_TRUE(HalvesWentToTheBest(
                    before,
                    [&](const PokerPlayer& seat) { return BestHigh(seat.GetCards(), board, -1); },
                    [&](const PokerPlayer& seat)
                    { return SplitReading(seat.GetCards(), suit, high); }))
                    << "game " << id << " hand " << hand << ": " << Changes(before);
            }
            else if (Table().GetKind() == PokerGame::kCrissCross &&
                     Table().GetBoardSeat()->CountCards() == 5 && OnePotShownDown(Table()))
            {
                ++crissCrossShowdowns;
                const CrissCrossClaims claims = ClaimsAtCrissCross(Table());
                const auto chairOf = [&](const PokerPlayer& seat)
                {
                    int32_t chair = 0;
                    while (Table().GetSeat(chair) != &seat)
                        ++chair;
                    return chair;
                };
                ASSERT_TRUE(HalvesWentToTheBest(
                    before, [&](const PokerPlayer& seat) { return claims.high[chairOf(seat)]; },
                    [&](const PokerPlayer& seat) { return claims.low[chairOf(seat)]; }))
                    << "game " << id << " hand " << hand << ": " << Changes(before);
            }
            else
                ExpectFoldedSeatsGotNothing();
        }
    }

    bool SharedBank()
    {
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            for (int32_t other = 0; other < chair; ++other)
                if (Table().GetSeat(chair)->GetBank() &&
                    Table().GetSeat(chair)->GetBank() == Table().GetSeat(other)->GetBank())
                    return true;
        return false;
    }

    std::array<BoardCharacter*, PokerGame::kSeats> Characters()
    {
        std::array<BoardCharacter*, PokerGame::kSeats> characters{};
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
            characters[chair] = Table().GetSeat(chair)->GetCharacter();
        return characters;
    }

    // Each seat's money won or lost in the hand, and its kind and status.
    std::string Changes(const std::array<int32_t, PokerGame::kSeats>& before)
    {
        std::string changes = "variant " + std::to_string(Table().GetVariant()) + ":";
        for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
        {
            const PokerPlayer& seat = *Table().GetSeat(chair);
            for (int32_t other = 0; other < chair; ++other)
                if (seat.GetBank() && seat.GetBank() == Table().GetSeat(other)->GetBank())
                    changes += " (bank of " + std::to_string(other) + ")";
            changes += " [" + std::to_string(chair) + ": " +
                       std::to_string(seat.GetMoney() - before[chair]) + " kind " +
                       std::to_string(seat.GetKind()) + " status " +
                       std::to_string(seat.GetStatus()) + "]";
        }
        return changes;
    }

    // Where a stalled hand waits.
    std::string Where()
    {
        std::string where = "room state " + std::to_string(room->GetScript()->GetState());
        for (kelScript* script = room->GetScript()->GetScript(); script;
             script = script->GetScript())
            where += ", then state " + std::to_string(script->GetState());
        for (ViewGroup* dialog : std::initializer_list<ViewGroup*>{
                 room->GetMakePlayDialog(), room->GetBetDialog(), room->GetDeclareDialog()})
            where += dialog->IsShown() ? ", a dialog shown" : "";
        if (const kelPlane* modal = room->GetModalPlane())
            where += std::string(", modal ") + typeid(*modal).name();
        const PokerPlayer& player = *Table().GetSeat(PokerGame::kHumanSeat);
        where += ", human $" + std::to_string(player.GetMoney()) + " status " +
                 std::to_string(player.GetStatus()) + " seat " +
                 std::to_string(Table().GetCurrentSeat());
        return where;
    }

    void LeaveTable()
    {
        game->next = nullptr;
        game->RequestRoom(Game::kLobby);
        RunOneFrame(*game);
    }

    std::mt19937 human{20261219};
    Seen seen;
    int32_t longestHand = 0;
    int32_t showdowns = 0;
    int32_t splitShowdowns = 0;
    static constexpr int32_t kShortStack = 60;
    int32_t levelShowdowns = 0;
    int32_t cincinnatiShowdowns = 0;
    int32_t crissCrossShowdowns = 0;
    int32_t seatsChanged = 0;
    int32_t sharedBanks = 0;
};

// A short form of the long runs: every board game hand after hand with the human answering at
// random; the human meets each question its game asks.
TEST_F(BoardHandRunTest, EveryBoardGamePlaysToTheEndWithTheHumanAnsweringTheDialogs)
{
    constexpr int32_t kHands = 25;
    for (size_t i = 0; i < std::size(kBoardGames); ++i)
    {
        const int32_t id = kBoardGames[i];
        seen = Seen();
        PlayGame(id, kHands);
        if (HasFatalFailure())
            return;
        EXPECT_GT(seen.plays, 0) << "game " << id;
        if (i >= kCasinoGames)
            EXPECT_GT(seen.amounts, 0) << "game " << id;
        EXPECT_EQ(seen.declarations > 0, id == 21) << "game " << id;
        LeaveTable();
    }
    EXPECT_GT(showdowns, 0) << "the winners were checked";
    EXPECT_GT(splitShowdowns, 0) << "the halves were checked";
    EXPECT_GT(levelShowdowns, showdowns) << "showdowns with an all-in seat were judged";
    EXPECT_GT(cincinnatiShowdowns, 0) << "the split card's halves were judged";
    EXPECT_GT(crissCrossShowdowns, 0) << "the declared lines were judged";
}

// The long form: ten thousand hands of each board game and of Dealer's Choice.
TEST_F(BoardHandRunTest, DISABLED_TenThousandHandsOfEachBoardGame)
{
    constexpr int32_t kHands = 10'000;
    std::vector<int32_t> games(std::begin(kBoardGames), std::end(kBoardGames));
    games.push_back(PokerGame::kDealersChoice);
    // One game id alone, for a run of its own.
    if (const char* only = std::getenv("BOARD_RUN_GAME"))
        games = {std::atoi(only)};
    for (const int32_t id : games)
    {
        longestHand = 0;
        showdowns = 0;
        splitShowdowns = 0;
        levelShowdowns = 0;
        cincinnatiShowdowns = 0;
        crissCrossShowdowns = 0;
        seatsChanged = 0;
        sharedBanks = 0;
        PlayGame(id, kHands);
        if (HasFatalFailure())
            return;
        std::printf("game %d: %d hands, longest %d frames, %d showdowns, %d split showdowns, %d "
                    "by pot level, %d Cincinnati and %d Criss Cross showdowns checked, %d hands "
                    "with a new player, %d with two chairs on one bank\n",
                    id, kHands, longestHand, showdowns, splitShowdowns, levelShowdowns,
                    cincinnatiShowdowns, crissCrossShowdowns, seatsChanged, sharedBanks);
        std::fflush(stdout);
        LeaveTable();
    }
}

TEST_F(BoardHandRunTest, DealersChoicePlaysEveryPickConservingMoney)
{
    PlayGame(PokerGame::kDealersChoice, 60);
}

// At a home game Open or Raise asks the amount; its Cancel brings the betting question back
// with nothing paid, and its OK pays what it shows. The casino form bets its fixed amount
// without asking.
TEST_F(BoardHandRunTest, TheAmountIsAskedAtHomeAndItsCancelAsksThePlayAgain)
{
    for (const int32_t id : {7, 0})
    {
        EnterRoom(id, 10);
        PokerPlayer& player = *Table().GetSeat(PokerGame::kHumanSeat);
        Type('D');
        MakePlayDialog& play = *room->GetMakePlayDialog();
        BetDialog& amount = *room->GetBetDialog();
        ASSERT_TRUE(RunUntil([&] { return play.IsShown() || DealShown(); })) << id;
        ASSERT_TRUE(play.IsShown()) << id;
        const int32_t money = player.GetMoney();
        const bool mayCheck = Table().GetPot().MayCheck();
        const int32_t owed =
            static_cast<int32_t>(Table().GetPot().AmountToCall()) * Table().GetBetUnit();
        Type('R');
        RunUntil([&] { return amount.IsShown() || !play.IsHidden(); }, 4);
        if (id == 0)
        {
            EXPECT_TRUE(amount.IsHidden()) << "the casino form bets its fixed amount";
            RunUntil([&] { return player.GetMoney() != money; }, 60);
            EXPECT_LT(player.GetMoney(), money);
        }
        else
        {
            ASSERT_TRUE(amount.IsShown());
            EXPECT_EQ(amount.GetMode() != 0, !mayCheck);
            Type(27);
            ASSERT_TRUE(RunUntil([&] { return play.IsShown(); }, 10));
            EXPECT_EQ(player.GetMoney(), money);
            Type('R');
            ASSERT_TRUE(RunUntil([&] { return amount.IsShown(); }, 10));
            while (amount.GetAmount() < std::max(amount.GetMinimum(), 1))
                Type('1');
            const int32_t paid = amount.GetAmount() + owed;
            Type(' ');
            ASSERT_TRUE(RunUntil([&] { return player.GetMoney() != money; }, 60));
            EXPECT_EQ(money - player.GetMoney(), paid);
        }
        ASSERT_TRUE(RunUntil(
            [&]
            {
                answerHuman();
                return DealShown();
            }));
        LeaveTable();
    }
}
} // namespace
} // namespace poker_room
