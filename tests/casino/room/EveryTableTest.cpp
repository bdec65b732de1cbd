// Every game played through its own room on the placeholder resources the build writes, one
// case a game: what a player sees of the tables' seats and their broke computers' replacement,
// and at every game the tutorial's lesson at the player's bet and the out-of-money dialog.
#include "casino/bank/Gambler.h"
#include "casino/bank/GamblersBank.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Plaque.h"
#include "casino/dialogs/OutOfMoneyDialog.h"
#include "casino/files/GameBlock.h"
#include "casino/room/CasinoRoom.h"
#include "casino/tutorial/TutorialDialog.h"
#include "engine/kel/kelButtonGroup.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelText.h"
#include "games/blackjack/Bj.h"
#include "games/blackjack/BjRoom.h"
#include "games/craps/Craps.h"
#include "games/craps/CrapsRoom.h"
#include "games/machines/Slots.h"
#include "games/machines/SlotsRoom.h"
#include "games/machines/VPokerRoom.h"
#include "games/machines/VideoPoker.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowRoom.h"
#include "games/poker/room/PokerLessonTexts.h"
#include "games/poker/room/RoomPoker.h"
#include "games/roulette/Roulette.h"
#include "games/roulette/RouletteRoom.h"
#include "tests/casino/TableKitFixture.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace
{
struct TableCase
{
    const char* name;
    int32_t room;
    CasinoRoom* (*make)();
    // The lesson shown while the human places his bet.
    int32_t bettingLesson;
    int32_t seats;
};

// The card and dice tables first, then the machines, which seat the player alone.
const TableCase kGames[] = {
    {"Blackjack", BjRoom::kRoomNumber, [] -> CasinoRoom* { return new BjRoom; }, Bj::kBettingLesson,
     4},
    {"Craps", Game::kCrapsRoom, [] -> CasinoRoom* { return new CrapsRoom; }, Craps::kLesson, 4},
    {"PaiGow", PaigowRoom::kRoomNumber, [] -> CasinoRoom* { return new PaigowRoom; },
     Paigow::kBettingLesson, 4},
    {"Poker", RoomPoker::kRoomNumber, [] -> CasinoRoom* { return new RoomPoker; },
     PokerLessonTexts::kBettingLesson, 8},
    {"Roulette", RouletteRoom::kRoomNumber, [] -> CasinoRoom* { return new RouletteRoom; },
     Roulette::kLesson, 4},
    {"Slots", SlotsRoom::kRoomNumber, [] -> CasinoRoom* { return new SlotsRoom; }, Slots::kLesson,
     1},
    {"VideoPoker", VPokerRoom::kRoomNumber, [] -> CasinoRoom* { return new VPokerRoom; },
     VideoPoker::kLesson, 1},
};
constexpr size_t kTables = 5;

class EveryTableTest : public table_kit::TableKitTest,
                       public ::testing::WithParamInterface<TableCase>
{
protected:
    void SetUp() override
    {
        TableKitTest::SetUp();
        CopyPlaceholderArt();
        namespace fs = std::filesystem;
        fs::copy(fs::path(TAVRIN_PROGRAM_DIR) / "resource", folder.Path() / "resource",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        Bj::SetShoeSeed(4040);
        Casino();
    }

    void TearDown() override
    {
        Bj::SetShoeSeed(0);
        TableKitTest::TearDown();
    }

    CasinoRoom& EnterTable()
    {
        // Rounds follow each other without the round-over box's Continue.
        game->GetGameBlock(Paigow::kGame, 0)->SetByte(Paigow::kContinueButton, 0);
        CasinoRoom* room = GetParam().make();
        game->next = room;
        game->RequestRoom(GetParam().room);
        RunOneFrame(*game);
        return *room;
    }

    // Frames, with the keys of PressRoundKeys every second, until the test holds.
    bool RunUntil(const std::function<bool()>& done, int32_t frames = 40000)
    {
        for (int32_t frame = 1; frame <= frames; ++frame)
        {
            if (done())
                return true;
            if (frame % 60 == 0)
                PressRoundKeys();
            RunOneFrame(*game);
        }
        return done();
    }

    void RunFrames(int32_t frames)
    {
        for (int32_t frame = 0; frame < frames; ++frame)
            RunOneFrame(*game);
    }

    // The keys a player at the keyboard presses as the round asks: Enter for a question, R to
    // roll the dice when they are his, D to deal the poker hand.
    void PressRoundKeys()
    {
        for (const uint8_t key : {uint8_t{13}, uint8_t{'R'}, uint8_t{'D'}})
            TypeAt(*game->GetRoom(), key);
    }

    Gambler* Human(CasinoRoom& room) const
    {
        for (int32_t seat = 0; seat < GetParam().seats; ++seat)
            if (Gambler* gambler = room.GetGambler(seat); gambler && gambler->IsHuman())
                return gambler;
        // At a machine the player is its only gambler.
        Gambler* current = room.GetCurrentGambler();
        return current && current->IsHuman() ? current : nullptr;
    }

    int32_t Lesson() const
    {
        TutorialDialog* tutorial = TutorialDialog::Current();
        return tutorial ? tutorial->GetLesson().number : -1;
    }
};

// The lesson and the out-of-money dialog are every game's; seats are the tables' alone.
class EveryGameTest : public EveryTableTest
{
};

std::string TextOf(kelText* text)
{
    return text && text->GetText() ? text->GetText() : "";
}

// Every seated player, the human and each computer, shows a portrait, a plaque with his name
// and his bank under it.
TEST_P(EveryTableTest, EverySeatedPlayerShowsPortraitNameAndBank)
{
    PlanHuman(0, "Ann", MakeMoney(500, 0), 1);
    CasinoRoom& room = EnterTable();
    RunFrames(120);
    int32_t humans = 0;
    int32_t computers = 0;
    for (int32_t seat = 0; seat < GetParam().seats; ++seat)
    {
        Gambler* gambler = room.GetGambler(seat);
        if (!gambler || !gambler->IsSeated() || !gambler->GetCharacter())
            continue;
        SCOPED_TRACE(gambler->GetName());
        (gambler->IsHuman() ? humans : computers) += 1;
        BoardCharacter& character = *gambler->GetCharacter();
        EXPECT_TRUE(character.GetBodyProp()->IsVisible());
        ASSERT_NE(character.GetPlaque(), nullptr);
        EXPECT_TRUE(character.GetPlaque()->IsVisible());
        EXPECT_EQ(TextOf(character.GetPlaque()->GetFirstLine()), gambler->GetName());
        EXPECT_EQ(TextOf(character.GetPlaque()->GetSecondLine()).substr(0, 1), "$");
    }
    EXPECT_EQ(humans, 1);
    EXPECT_GE(computers, 1);
}

// With the tutorial on (every table's default) the human's bet opens the table's betting
// lesson, whose tips have their titles.
TEST_P(EveryGameTest, TheHumansBetOpensTheBettingLesson)
{
    PlanHuman(0, "Ann", MakeMoney(500, 0), 1);
    EnterTable();
    ASSERT_TRUE(RunUntil([&] { return Lesson() == GetParam().bettingLesson; }))
        << "lesson " << Lesson();
    TutorialDialog& tutorial = *TutorialDialog::Current();
    EXPECT_TRUE(tutorial.IsShown());
    EXPECT_NE(std::string(tutorial.GetLesson().topics[0].title), "");
    EXPECT_NE(std::string(tutorial.GetLesson().topics[1].title), "");
}

// A human without the table minimum is shown the out-of-money dialog at his turn, and the table
// waits for it; after a loan he plays on.
TEST_P(EveryGameTest, ABrokeHumanIsOfferedALoanAndPlaysOn)
{
    PlanHuman(0, "Ann", MakeMoney(0, 0), 1);
    CasinoRoom& room = EnterTable();
    ASSERT_TRUE(RunUntil([&] { return room.GetOutOfMoneyDialog() != nullptr; }));
    OutOfMoneyDialog& dialog = *room.GetOutOfMoneyDialog();
    ASSERT_NE(dialog.GetChoice(OutOfMoneyDialog::kLoan), nullptr) << "a loan is offered";
    dialog.GetChoices()->SelectValue(OutOfMoneyDialog::kLoan);
    dialog.Apply();
    Gambler* human = Human(room);
    ASSERT_NE(human, nullptr);
    EXPECT_GE(human->GetBank()->GetAmount().dollars, room.GetMinimumBet());
    EXPECT_TRUE(RunUntil([&] { return Lesson() == GetParam().bettingLesson; }))
        << "the human's bet comes round";
    EXPECT_EQ(room.GetOutOfMoneyDialog(), nullptr);
}

// A computer character that runs out of money gives its seat to a fresh one with a new bank.
TEST_P(EveryTableTest, ABrokeComputerIsReplaced)
{
    PlanHuman(0, "Ann", MakeMoney(500, 0), 1);
    CasinoRoom& room = EnterTable();
    // The human sits out, so that nobody waits for his bet.
    ASSERT_TRUE(RunUntil([&] { return Human(room) != nullptr; }));
    Human(room)->SetSkip(1);
    Gambler* broke = nullptr;
    for (int32_t seat = 0; seat < GetParam().seats && !broke; ++seat)
        if (Gambler* gambler = room.GetGambler(seat);
            gambler && gambler->IsSeated() && !gambler->IsHuman())
            broke = gambler;
    ASSERT_NE(broke, nullptr);
    broke->UsePrivateBank();
    broke->GetBank()->SetAmount(MakeMoney(0, 0), 1);
    EXPECT_TRUE(
        RunUntil([&] { return broke->GetBank()->GetAmount().dollars >= room.GetMinimumBet(); }))
        << broke->GetName() << " keeps " << broke->GetBank()->GetAmount().dollars;
    EXPECT_EQ(room.GetOutOfMoneyDialog(), nullptr);
}

// A player who chose to sit out when broke is passed over without being asked again, and the
// others play round after round: their banks move while his stays as it was, to the cent.
TEST_P(EveryGameTest, APlayerSittingOutIsPassedOverAndTheOthersPlayOn)
{
    PlanHuman(0, "Ann", MakeMoney(0, 0), 1);
    CasinoRoom& room = EnterTable();
    ASSERT_TRUE(RunUntil([&] { return Human(room) != nullptr; }));
    Gambler& human = *Human(room);
    human.SetSkip(1);
    std::set<int64_t> totals;
    for (int32_t second = 0; second < 600; ++second)
    {
        RunUntil([] { return false; }, 60);
        ASSERT_EQ(room.GetOutOfMoneyDialog(), nullptr) << second;
        int64_t total = 0;
        for (int32_t seat = 0; seat < GetParam().seats; ++seat)
            if (Gambler* gambler = room.GetGambler(seat); gambler && gambler != &human)
                total += int64_t{gambler->GetBank()->GetAmount().dollars} * 100 +
                         gambler->GetBank()->GetAmount().cents;
        totals.insert(total);
    }
    if (GetParam().seats > 1)
        EXPECT_GE(totals.size(), 3u) << "the computers' rounds settle";
    EXPECT_EQ(human.GetBank()->GetAmount().dollars, 0);
    EXPECT_EQ(human.GetBank()->GetAmount().cents, 0);
}

const auto kCaseName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Tables, EveryTableTest,
                         ::testing::ValuesIn(std::begin(kGames), std::begin(kGames) + kTables),
                         kCaseName);
INSTANTIATE_TEST_SUITE_P(Games, EveryGameTest, ::testing::ValuesIn(kGames), kCaseName);
} // namespace
