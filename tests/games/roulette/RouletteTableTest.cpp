// The roulette room on the placeholder resources the build writes, played by its own round
// script: computers play on and every bank moves by its nets, a click on the wheel keeps the
// number, two humans take turns, the review dialog can be switched off for good, and the house
// keeps its edge when the table's own settlement pays.
#include "casino/bank/CasinoBet.h"
#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/dialogs/TournDialog.h"
#include "casino/files/GameBlock.h"
#include "casino/files/PlayerFile.h"
#include "casino/online/ORVO.h"
#include "casino/room/CasinoMenu.h"
#include "casino/room/CasinoPopUpButton.h"
#include "casino/room/CasinoRoom.h"
#include "casino/room/Game.h"
#include "engine/kel/kelButton.h"
#include "engine/kel/kelCheckBox.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelRoom.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelText.h"
#include "engine/platform/DebugPrint.h"
#include "engine/platform/Random.h"
#include "engine/platform/headless/RoomInput.h"
#include "games/RegisterGames.h"
#include "games/roulette/RoulContinueButton.h"
#include "games/roulette/RoulContinueDialog.h"
#include "games/roulette/RoulDoneDialog.h"
#include "games/roulette/RoulDonePlaying.h"
#include "games/roulette/Roulette.h"
#include "games/roulette/RouletteBetArea.h"
#include "games/roulette/RouletteORVO.h"
#include "games/roulette/RoulettePlayer.h"
#include "games/roulette/RouletteRoom.h"
#include "games/roulette/RouletteRoomScript.h"
#include "tests/games/roulette/HouseEdgeTally.h"
#include "tests/support/HeadlessFixture.h"
#include "tools/art/FeltLayout.h"
#include "tools/art/RouletteFelt.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
using State = RouletteRoomScript;

class RouletteTableTest : public test_support::HeadlessTest
{
protected:
    static constexpr uint32_t kSeed = 1'000'000;

    void SetUp() override
    {
        HeadlessTest::SetUp();
        RegisterGames();
        platform.SetDesktop({640, 480, 32});
        if (WithArt())
            CopyArt();
        // As a seeded headless run does: fast spins see the clock's seconds, not the wall's.
        SetClockSeed(kSeed);
        MakeApplication<test_support::ResourceLoopApplication>();
        game = std::make_unique<Game>();
        TheGame = game.get();
        RunOneFrame(*game);
    }

    virtual bool WithArt() const { return true; }

    void CopyArt()
    {
        namespace fs = std::filesystem;
        fs::copy_file(fs::path(TAVRIN_PROGRAM_DIR) / "VELMORA.PRF", folder.Path() / "VELMORA.PRF",
                      fs::copy_options::overwrite_existing);
        fs::copy(fs::path(TAVRIN_PROGRAM_DIR) / "resource", folder.Path() / "resource",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    void TearDown() override
    {
        game.reset();
        TheGame = nullptr;
        SetClockSeed(std::nullopt);
        HeadlessTest::TearDown();
    }

    // Seat record `record` is a human of that name; the table seats humans from seat 3 down.
    void PlanHuman(int32_t record, const char* name)
    {
        PlayerRecord& seat = *game->GetPlayerRecord(record);
        seat.seatKind = PlayerRecord::kHuman;
        seat.characterKind = PlayerRecord::kHumanCharacter;
        std::snprintf(seat.name, sizeof seat.name, "%s", name);
        std::snprintf(seat.fileName, sizeof seat.fileName, "user%d.log", record);
        seat.bank = MakeMoney(1000, 0);
        game->SavePlayerRecord(record);
    }

    Roulette& Enter()
    {
        game->RequestRoom(RouletteRoom::kRoomNumber);
        RunFrames(3);
        EXPECT_NE(TheRoulette, nullptr);
        return *TheRoulette;
    }

    void RunFrames(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
            RunOneFrame(*game);
    }

    int32_t ScriptState() const
    {
        kelRoom* room = game->GetRoom();
        return room && room->GetScript() ? room->GetScript()->GetState() : -1;
    }

    // Frames until `done` holds, at most `limit`; false when it never did.
    template <class Done> bool RunUntil(Done done, int32_t limit = 20000)
    {
        for (int32_t i = 0; i < limit; ++i)
        {
            if (done())
                return true;
            RunOneFrame(*game);
        }
        return done();
    }

    // Frames until the human's turn to bet, the "Finished Betting" dialog up.
    bool UntilTheHumanBets(Roulette& table)
    {
        return RunUntil(
            [&]
            {
                const RoulettePlayer* p = table.GetCurrentPlayer();
                return p && p->IsHuman() && table.GetDoneDialog()->IsShown();
            });
    }

    std::unique_ptr<Game> game;
};

Money BankOf(const RoulettePlayer& player)
{
    return player.GetBank()->GetAmount();
}

int64_t Cents(const Money& money)
{
    return int64_t{money.dollars} * 100 + money.cents;
}

// Bit 0 animations on, bit 1 speed 0 (else 3), bit 2 no art at all and the sound off.
class RouletteRoundTest : public RouletteTableTest, public ::testing::WithParamInterface<int>
{
protected:
    bool WithArt() const override { return (GetParam() & 4) == 0; }
};

// Between rounds no stake is on the felt, so each seat's bank has moved by exactly the net of
// its spin; seats that sat the spin out have not moved at all. With animations on and off, at
// speed 0 and 3, and with the sound off and every picture, sound and line missing.
TEST_P(RouletteRoundTest, ComputersPlayOnAndEveryBankMovesByItsNets)
{
    const int animations = GetParam() & 1;
    const int speed = GetParam() & 2 ? 0 : 3;
    game->GetPlayerRecord(0)->animations = static_cast<uint8_t>(animations);
    game->GetPlayerRecord(0)->speedDelay = static_cast<int8_t>(speed);
    game->GetPlayerRecord(0)->soundEffects = WithArt() ? 1 : 0;
    Roulette& table = Enter();
    std::array<Money, 4> before{};
    for (int32_t seat = 0; seat < 4; ++seat)
        before[seat] = BankOf(*table.GetSeat(seat));
    int32_t rounds = 0;
    int32_t previousNumber = -1;
    int32_t repeats = 0;
    while (rounds < 8)
    {
        ASSERT_TRUE(RunUntil([&] { return table.IsPhase(Roulette::kNewRoundPhase); }))
            << "the round stalled in state " << ScriptState() << " after " << rounds
            << " rounds, in room " << game->GetCurrentRoomNumber();
        for (int32_t seat = 0; seat < 4; ++seat)
        {
            RoulettePlayer& player = *table.GetSeat(seat);
            const int64_t moved = Cents(BankOf(player)) - Cents(before[seat]);
            EXPECT_TRUE(moved == Cents(player.GetSessionNet()) || moved == 0)
                << "seat " << seat << " moved " << moved << " with a net of "
                << Cents(player.GetSessionNet());
            EXPECT_FALSE(table.SeatHasBet(seat));
            player.ClearSessionNet();
            before[seat] = BankOf(player);
        }
        repeats += table.GetWinningNumber() == previousNumber;
        previousNumber = table.GetWinningNumber();
        EXPECT_EQ(table.GetHistory(0), table.GetWinningNumber());
        ++rounds;
        RunUntil([&] { return !table.IsPhase(Roulette::kNewRoundPhase); });
    }
    // Each spin reseeds from the headless calendar, which moves on between spins.
    EXPECT_LT(repeats, 4);
}

INSTANTIATE_TEST_SUITE_P(AnimationsSpeedAndArt, RouletteRoundTest,
                         ::testing::Values(0, 1, 2, 3, 5, 7));

TEST_F(RouletteTableTest, AClickOnTheWheelKeepsTheNumber)
{
    Roulette& table = Enter();
    EXPECT_NE(platform.GetTitle().find("Roulette"), std::string::npos);
    ASSERT_TRUE(RunUntil([&] { return table.GetSpinFrame() > 20; }));
    const int32_t expected = RouletteRules::NumberForStartCel(table.GetStartCel());
    CasinoMenu* bar = static_cast<CasinoRoom*>(game->GetRoom())->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->GetButton(CasinoMenu::kExitButton)->IsEnabled()) << "no menus mid-spin";
    kelEvent event;
    event.type = kelEvent::kButtonDown;
    event.x = 320;
    event.y = 200;
    event.modifiers = kelEvent::kLeftButton;
    event.plane = game->GetRoom()->GetBasePlane();
    game->GetRoom()->HandleEvent(event);
    EXPECT_EQ(table.GetWinningNumber(), expected);
    EXPECT_EQ(table.GetHistory(0), expected);
    EXPECT_EQ(game->GetRoom()->GetScript()->GetScript(), nullptr) << "the spin script is gone";
    EXPECT_TRUE(bar->GetButton(CasinoMenu::kExitButton)->IsEnabled());
    ASSERT_TRUE(RunUntil([&] { return table.IsPhase(Roulette::kSettlementPhase); }, 400))
        << "the marker's arrival moves the round on";
}

TEST_F(RouletteTableTest, TheHigherHumanSpinsAndTheFirstIsDone)
{
    PlanHuman(0, "Ann");
    PlanHuman(1, "Bob");
    Roulette& table = Enter();
    std::vector<std::string> labels;
    for (int turn = 0; turn < 2; ++turn)
    {
        ASSERT_TRUE(RunUntil(
            [&]
            {
                const RoulettePlayer* p = table.GetCurrentPlayer();
                return table.IsPhase(Roulette::kBettingPhase) && p && p->IsHuman() &&
                       table.GetDoneDialog()->IsShown();
            }));
        RoulDonePlaying* button = table.GetDoneDialog()->GetButton();
        labels.push_back(button->GetLabelText());
        button->DoAction(0);
        EXPECT_FALSE(table.GetDoneDialog()->IsShown());
        RunFrames(2);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Done", "Spin"}));
}

TEST_F(RouletteTableTest, DontAskAgainTurnsTheReviewOffForGood)
{
    PlanHuman(0, "Ann");
    Roulette& table = Enter();
    ASSERT_EQ(table.GetContinueButton(), 1);
    for (int guard = 0; guard < 50 && !table.GetContinueDialog(); ++guard)
    {
        ASSERT_TRUE(RunUntil(
            [&]
            {
                return table.GetContinueDialog() ||
                       (table.GetDoneDialog()->IsShown() && table.IsPhase(Roulette::kBettingPhase));
            }));
        if (!table.GetContinueDialog())
            table.GetDoneDialog()->GetButton()->DoAction(0);
        RunFrames(1);
    }
    RoulContinueDialog* dialog = table.GetContinueDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->GetCheckBox()->Check();
    dialog->GetButton()->DoAction(0);
    EXPECT_EQ(table.GetContinueDialog(), nullptr);
    EXPECT_EQ(game->GetGameBlock(Roulette::kGame, 0)->GetByte(2), 0);
    ASSERT_TRUE(RunUntil([&] { return table.IsPhase(Roulette::kNewRoundPhase); }, 400))
        << "the round goes on to pay the winners";

    PlayerRecord saved;
    ASSERT_FALSE(PlayerFile::Find("Ann", saved).empty());
    EXPECT_EQ(saved.games[Roulette::kGame].GetByte(2), 0) << "the player's file keeps it";

    // The next visit reads the option from the record the dialog saved.
    game->RequestRoom(Game::kLobby);
    RunFrames(3);
    Roulette& again = Enter();
    EXPECT_EQ(again.GetContinueButton(), 0);
}

// Every spot of every kind staked with a dollar for a computer seat and settled by the table's
// own settlement, which pays through the kit's bet: the house edge of each kind and a fair
// wheel. TAVRIN_ROULETTE_TABLE_SPINS runs a longer table and prints it.
TEST_F(RouletteTableTest, TheTableSettlementKeepsTheDoubleZeroEdge)
{
    Roulette& table = Enter();
    RunFrames(3);
    game->GetRoom()->SetScript(nullptr);
    const char* wanted = std::getenv("TAVRIN_ROULETTE_TABLE_SPINS");
    const int64_t spins = wanted ? std::max(100LL, std::atoll(wanted)) : 3000;
    constexpr uint32_t kSeed = 20261219;
    Random random;
    random.Seed(kSeed);
    SetApplicationRandom(&random);

    const int32_t seat = 0;
    table.SetCurrentSeat(seat);
    RoulettePlayer& player = *table.GetSeat(seat);
    GamblersBank& bank = *player.GetBank();
    HouseEdgeTally tally;
    for (int64_t n = 0; n < spins; ++n)
    {
        const int32_t number =
            RouletteRules::NumberForStartCel(RouletteRules::DrawStartCel(RandomBelow));
        std::array<double, HouseEdgeTally::kKinds> net{};
        for (int spot = 0; spot < RouletteRules::kSpotCount; ++spot)
        {
            RouletteBetArea& area = *table.GetSpot(spot);
            bank.SetAmount(MakeMoney(100000, 0), 1);
            area.GetPlayerBet(seat, 0)->SetAmount(MakeMoney(1, 0));
            area.SettleCurrentSeat(number);
            net[RouletteRules::GetSpot(spot).kind] +=
                static_cast<double>(Cents(bank.GetAmount()) - 10000000) / 100 - 1;
            area.ResetBets();
        }
        tally.Add(number, net);
    }
    SetApplicationRandom(nullptr);
    tally.Check(wanted != nullptr, kSeed);
}
} // namespace

namespace
{
GameBlock& RouletteBlock(Game& game)
{
    return *game.GetGameBlock(Roulette::kGame, 0);
}

// A stored option byte other than 0 reads as on; on-line the fixed values stay in memory and
// the player's record keeps its own.
TEST_F(RouletteTableTest, OptionsReadAsOnOrOffAndOnlineValuesStayInMemory)
{
    GameBlock& block = RouletteBlock(*game);
    block.SetByte(0, 1);
    block.SetByte(1, 0);
    block.SetByte(2, 7);
    Roulette table;
    table.ReadOptions();
    EXPECT_EQ(table.GetShowBetAmounts(), 0);
    EXPECT_EQ(table.GetContinueButton(), 1);

    block.SetByte(2, 0);
    ORVO core;
    TheORVOCore = &core;
    table.ReadOptions();
    TheORVOCore = nullptr;
    EXPECT_EQ(table.GetShowBetAmounts(), 1);
    EXPECT_EQ(table.GetContinueButton(), 1);
    EXPECT_EQ(block.GetByte(0), 1);
    EXPECT_EQ(block.GetByte(1), 0) << "the record keeps the player's own choice";
    EXPECT_EQ(block.GetByte(2), 0);
}

// The tournament's winner is the one strict leader; a human winner's own bank, kept aside in
// the player's record, gains the buy-in, and the game goes back to the lobby.
TEST_F(RouletteTableTest, AHumanWinnerGainsTheBuyIn)
{
    PlanHuman(0, "Ann");
    Roulette& table = Enter();
    game->GetRoom()->SetScript(nullptr);
    auto* room = static_cast<RouletteRoom*>(game->GetRoom());
    room->SetTournamentBuyIn(MakeMoney(500, 0));
    for (int32_t seat = 0; seat < Roulette::kSeats; ++seat)
    {
        RoulettePlayer& player = *table.GetSeat(seat);
        player.GetBank()->SetAmount(MakeMoney(player.IsHuman() ? 900 : 300 + seat, 0), 1);
    }
    const int32_t human = table.FindTournamentLeader();
    ASSERT_GE(human, 0);
    EXPECT_TRUE(table.GetSeat(human)->IsHuman());
    PlayerRecord* record = game->FindRecordOfCharacter(table.GetSeat(human)->GetCharacter());
    ASSERT_NE(record, nullptr);
    record->bank = MakeMoney(1000, 25);
    platform.QueueAnswer(1);
    table.AfterTournament();
    EXPECT_EQ(table.GetTournamentWinner(), human);
    EXPECT_EQ(record->bank.dollars, 1500);
    EXPECT_EQ(record->bank.cents, 25) << "the cents are kept";
    RunFrames(2);
    EXPECT_EQ(game->GetCurrentRoomNumber(), Game::kLobby);
}

// The entry dialog opens at the table; its OK seats the tournament and opens the players page,
// whose close starts round 1 with its status shown and every seat on the buy-in.
TEST_F(RouletteTableTest, ATournamentStartsThroughItsDialogs)
{
    PlanHuman(0, "Ann");
    game->SetTournamentPlay(1);
    Enter();
    auto* room = static_cast<RouletteRoom*>(game->GetRoom());
    ASSERT_NE(room->GetTournamentDialog(), nullptr);
    RunFrames(30);
    EXPECT_EQ(ScriptState(), State::kSetup) << "the round waits for the entry";
    room->GetTournamentDialog()->Confirm();
    ASSERT_NE(TheGameDialog, nullptr) << "the players page follows";
    EXPECT_EQ(TheRoulette->GetTournamentRound(), 0);
    TheGameDialog->Finish();
    EXPECT_EQ(TheRoulette->GetTournamentRound(), 1);
    ASSERT_NE(room->GetTournamentStatus(), nullptr);
    for (int32_t seat = 0; seat < Roulette::kSeats; ++seat)
        EXPECT_EQ(BankOf(*TheRoulette->GetSeat(seat)).dollars, room->GetTournamentBuyIn().dollars);
    EXPECT_TRUE(RunUntil([&] { return ScriptState() == State::kPlaceBets; }));
    game->SetTournamentPlay(0);
}

// A broke human gets the out-of-money dialog and the round waits for it; a broke computer is
// replaced by a fresh character with a fresh bank, and the round goes on.
TEST_F(RouletteTableTest, BrokeSeatsGetTheDialogOrAReplacement)
{
    PlanHuman(0, "Ann");
    Roulette& table = Enter();
    int32_t human = -1;
    int32_t computer = -1;
    for (int32_t seat = 0; seat < Roulette::kSeats; ++seat)
        (table.GetSeat(seat)->IsHuman() ? human : computer) = seat;
    ASSERT_GE(human, 0);
    ASSERT_GE(computer, 0);
    // One computer of its own, with no chips down to win anything back.
    for (int32_t seat = 0; seat < Roulette::kSeats; ++seat)
        if (seat != human && seat != computer)
            table.GetSeat(seat)->GetCharacter()->SetCharacter(Gambler::kOpenSeat, 0);
    table.GetSeat(computer)->UsePrivateBank();
    table.ClearSeatBets(computer);
    table.GetSeat(computer)->GetBank()->SetAmount(MakeMoney(0, 0), 1);
    ASSERT_TRUE(RunUntil([&] { return BankOf(*table.GetSeat(computer)).dollars > 0; }));
    EXPECT_GT(BankOf(*table.GetSeat(computer)).dollars, 0) << "replaced with a fresh bank";
    table.GetSeat(human)->GetBank()->SetAmount(MakeMoney(0, 0), 1);
    auto* room = static_cast<RouletteRoom*>(game->GetRoom());
    EXPECT_TRUE(RunUntil([&] { return room->GetOutOfMoneyDialog() != nullptr; }));
    const int32_t waiting = ScriptState();
    RunFrames(300);
    EXPECT_EQ(ScriptState(), waiting) << "the round waits for the player's choice";
}

// The "Play alone" option, changed in the settings, empties the computers' seats, and
// switched off again fills them.
TEST_F(RouletteTableTest, PlayAloneEmptiesAndRefillsTheComputerSeats)
{
    PlanHuman(0, "Ann");
    Roulette& table = Enter();
    const auto computers = [&]
    {
        int32_t count = 0;
        for (int32_t seat = 0; seat < Roulette::kSeats; ++seat)
            count += table.GetSeat(seat)->IsSeated() && !table.GetSeat(seat)->IsHuman();
        return count;
    };
    ASSERT_GT(computers(), 0);
    PlayerRecord& record = *game->GetPlayerRecord(0);
    record.computersJoin = 0;
    table.ReadOptions();
    EXPECT_EQ(computers(), 0);
    record.computersJoin = 1;
    table.ReadOptions();
    EXPECT_EQ(computers(), 3);
}

TEST_F(RouletteTableTest, NoBankAboveZeroLeavesNoLeader)
{
    Roulette& table = Enter();
    game->GetRoom()->SetScript(nullptr);
    for (int32_t seat = 0; seat < Roulette::kSeats; ++seat)
        table.GetSeat(seat)->GetBank()->SetAmount(MakeMoney(0, 0), 1);
    EXPECT_EQ(table.FindTournamentLeader(), -1);
    const size_t boxes = platform.GetBoxes().size();
    table.AfterTournament();
    EXPECT_EQ(platform.GetBoxes().size(), boxes) << "no winner dialog";
}
} // namespace

namespace
{
void Click(kelRoom& room, int32_t x, int32_t y, int32_t button)
{
    ClickAt(room, room.GetBasePlane(), x, y, button);
}

// The human's chips go where the mouse puts them on the placeholder felt: a left click stakes
// the selected chip on the spot under it (its shape, not its neighbours'), a right click takes
// one back, and "Spin" sends the wheel round with the stakes in play.
TEST_F(RouletteTableTest, TheHumanClicksChipsOntoSpotsAndTakesOneBack)
{
    PlanHuman(0, "Ann");
    Roulette& table = Enter();
    ASSERT_TRUE(UntilTheHumanBets(table));
    RoulettePlayer& human = *table.GetCurrentPlayer();
    const int32_t seat = human.GetSeat();
    const Money start = BankOf(human);
    const auto five = RouletteRules::GetSpot(5).centre;
    const auto corner = RouletteRules::GetSpot(114).centre;
    kelRoom& room = *game->GetRoom();
    Click(room, five[0], five[1], kelEvent::kLeftButton);
    Click(room, five[0] + 1, five[1] - 1, kelEvent::kLeftButton);
    Click(room, corner[0], corner[1], kelEvent::kLeftButton);
    Click(room, five[0], five[1], kelEvent::kRightButton);
    const int32_t minimum = static_cast<CasinoRoom&>(room).GetMinimumBet();
    EXPECT_EQ(table.GetSpot(5)->GetBetAmount(seat, 0).dollars, minimum);
    EXPECT_EQ(table.GetSpot(114)->GetBetAmount(seat, 0).dollars, minimum);
    EXPECT_FALSE(table.GetSpot(42)->HasBet(seat)) << "the split beside 5 is not touched";
    EXPECT_EQ(Cents(BankOf(human)), Cents(start) - 2 * 100 * minimum);

    table.GetDoneDialog()->GetButton()->DoAction(0);
    ASSERT_TRUE(RunUntil([&] { return table.IsPhase(Roulette::kSettlementPhase); }));
    EXPECT_EQ(human.GetRememberedBet(5), minimum) << "the stakes are kept for the repeat";
    EXPECT_EQ(human.GetRememberedBet(114), minimum);

    // The next turn, "Place Last Bets" stakes them again.
    ASSERT_TRUE(RunUntil(
        [&]
        {
            if (RoulContinueDialog* review = table.GetContinueDialog())
                review->GetButton()->DoAction(0);
            return table.GetCurrentPlayer() == &human && table.GetDoneDialog()->IsShown();
        }))
        << "phase " << table.GetPhase() << ", seat " << table.GetCurrentSeat();
    const Money before = BankOf(human);
    static_cast<CasinoRoom&>(room).DoTableAction(RouletteRoom::kRepeatBetsItem);
    EXPECT_EQ(table.GetSpot(5)->GetBetAmount(seat, 0).dollars, minimum);
    EXPECT_EQ(table.GetSpot(114)->GetBetAmount(seat, 0).dollars, minimum);
    EXPECT_EQ(Cents(BankOf(human)), Cents(before) - 2 * 100 * minimum);
}
} // namespace

namespace
{
std::vector<std::string> traced;
void Keep(const char* text)
{
    traced.emplace_back(text);
}

// The remark a situation asks of the characters, as the trace names it; empty for none.
std::string RemarkAsked()
{
    for (const std::string& line : traced)
        if (line.rfind("DoLipSyncComplete() called", 0) == 0)
        {
            const size_t from = line.find("gameSpecificSituation");
            return line.substr(from, line.find(", chanceGeneric") - from);
        }
    return {};
}

// After the spin the best and the worst nets at the table are talked about; at the end of a
// tournament the winner is. A table whose computers hold no money says nothing.
TEST_F(RouletteTableTest, TableTalkAfterTheSpinAndTheTournament)
{
    Roulette& table = Enter();
    game->GetRoom()->SetScript(nullptr);
    const int32_t min = static_cast<CasinoRoom*>(game->GetRoom())->GetMinimumBet();
    struct Case
    {
        int32_t situation;
        std::array<int32_t, 4> nets; // whole minimums
        std::array<int32_t, 4> banks;
        const char* remark;
    };
    const Case cases[] = {
        {Roulette::kTalkSpinDone,
         {0, 11, 0, 0},
         {500, 500, 500, 500},
         "gameSpecificSituation = 315, genericSituation = 338"},
        {Roulette::kTalkSpinDone,
         {0, 0, -11, 0},
         {500, 500, 500, 500},
         "gameSpecificSituation = 317, genericSituation = 340"},
        {Roulette::kTalkSpinDone, {0, 0, 0, 0}, {500, 500, 500, 500}, ""},
        {Roulette::kTalkSpinDone, {0, 11, 0, 0}, {0, 0, 0, 0}, ""},
        {Roulette::kTalkTournamentOver,
         {0, 0, 0, 0},
         {100, 900, 300, 200},
         "gameSpecificSituation = 325, genericSituation = 325"},
    };
    SetDebugSink(Keep);
    for (const Case& c : cases)
    {
        for (int32_t seat = 0; seat < Roulette::kSeats; ++seat)
        {
            RoulettePlayer& player = *table.GetSeat(seat);
            player.SetSessionNet(MakeMoney(c.nets[seat] * min, 0));
            player.GetBank()->SetAmount(MakeMoney(c.banks[seat], 0), 1);
        }
        table.FindTournamentLeader();
        traced.clear();
        kelScript caller;
        table.TableTalk(c.situation, &caller, State::kSweepBets, 7);
        EXPECT_EQ(RemarkAsked(), c.remark) << c.situation;
        EXPECT_EQ(caller.GetState(), State::kSweepBets - 1) << "the talk moves the round on";
    }
    SetDebugSink(nullptr);
    EXPECT_EQ(table.GetTournamentWinner(), 1);
}
} // namespace

namespace
{
// On-line the done dialog counts the server's spin timer down by the clock that drives the
// ticks; at 0 the human's betting ends as if Done had been pressed.
TEST_F(RouletteTableTest, TheOnlineSpinTimerEndsTheBettingAtZero)
{
    Roulette& table = Enter();
    game->GetRoom()->SetScript(nullptr);
    ORVO core;
    TheORVOCore = &core;
    table.SetHumanMayBet(1);
    RoulDoneDialog& dialog = *table.GetDoneDialog();
    dialog.Open();
    dialog.StartSpinTimer(2);
    platform.Advance(900);
    dialog.Update();
    EXPECT_STREQ(dialog.GetTimerText()->GetText(), "") << "not a second yet";
    platform.Advance(200);
    dialog.Update();
    EXPECT_STREQ(dialog.GetTimerText()->GetText(), "Spin Timer: 1");
    EXPECT_TRUE(dialog.IsShown());
    platform.Advance(1000);
    dialog.Update();
    EXPECT_STREQ(dialog.GetTimerText()->GetText(), "Spin Timer: 0");
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_FALSE(table.HumanMayBet());
    TheORVOCore = nullptr;
}

// Off-line a win highlight keeps the spot's chips for the payout; on-line the server pays, so a
// new round from the server takes every chip off the felt, highlighted or not.
TEST_F(RouletteTableTest, OnLineANewRoundClearsHighlightedChipsToo)
{
    Roulette& table = Enter();
    game->GetRoom()->SetScript(nullptr);
    ORVO core;
    TheORVOCore = &core;
    RouletteORVO adapter(&core);
    constexpr int32_t kStraight = 5;
    constexpr int32_t kColumn = 150;
    for (int32_t spot : {kStraight, kColumn})
    {
        table.GetSpot(spot)->GetBet(1, 0)->SetAmount(MakeMoney(25, 0));
        table.GetSpot(spot)->GetBet(1, 0)->BuildChipStack();
    }
    table.GetSpot(kStraight)->ShowWinHighlight();
    table.GetSpot(kStraight)->ResetBets();
    EXPECT_EQ(table.GetSpot(kStraight)->GetBetAmount(1, 0).dollars, 25)
        << "off-line the highlight keeps them";

    const TablePlay newRound{SlotTableORVO::kNewRound, 0, 0, {}};
    const auto bytes = newRound.Write();
    adapter.HandleServerMessage(0, SlotTableORVO::kPlayMessageKind, bytes);
    for (int32_t spot : {kStraight, kColumn})
        EXPECT_EQ(table.GetSpot(spot)->GetBetAmount(1, 0).dollars, 0) << spot;
    adapter.Shutdown();
    TheORVOCore = nullptr;
}
} // namespace

namespace
{
// Every spot of the felt as a player reads it: a click at the middle of its drawn label or
// marker stakes a chip on that spot and on no other, and a right click there takes it back.
TEST_F(RouletteTableTest, AClickOnEachDrawnSpotBetsOnThatSpot)
{
    PlanHuman(0, "Ann");
    Roulette& table = Enter();
    ASSERT_TRUE(UntilTheHumanBets(table));
    const int32_t seat = table.GetCurrentPlayer()->GetSeat();
    kelRoom& room = *game->GetRoom();
    const std::vector<CelItem> spots = FeltLayout::Cels("roulette-spots");
    ASSERT_EQ(spots.size(), size_t{RouletteRules::kSpotCount});
    const auto staked = [&]
    {
        std::vector<int32_t> on;
        for (int32_t spot = 0; spot < RouletteRules::kSpotCount; ++spot)
            if (table.GetSpot(spot)->HasBet(seat))
                on.push_back(spot);
        return on;
    };
    for (int32_t spot = 0; spot < RouletteRules::kSpotCount; ++spot)
    {
        SCOPED_TRACE("spot " + std::to_string(spot) + " \"" + RouletteFelt::Label(spot) + "\"");
        const auto [x, y] = FeltLayout::LabelCentre(spots[spot]);
        Click(room, x, y, kelEvent::kLeftButton);
        EXPECT_EQ(staked(), std::vector<int32_t>{spot});
        Click(room, x, y, kelEvent::kRightButton);
        EXPECT_TRUE(staked().empty());
    }
}
} // namespace
