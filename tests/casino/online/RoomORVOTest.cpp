/*
 * Checks how an option text is matched to a game and how the waiting room takes the player to a
 * table or back out. The matching test stands alone; the others run the full Game with its
 * registered games against a fake service, scripting the connection and bank answers and then
 * letting frames pass. The core comes into being during those frames and not in the fixture, so
 * the tests watch it through TheORVOCore.
 */
#include "casino/online/RoomORVO.h"

#include "casino/online/NetworkLibrary.h"
#include "casino/online/ORVO.h"
#include "casino/room/Game.h"
#include "engine/kel/kelText.h"
#include "engine/kel/kelView.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "games/RegisterGames.h"
#include "tests/casino/online/FakeNetwork.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using test_support::FakeLinker;
using test_support::FakeService;

TEST(CasinoGameNameTest, TheFirstNameTheOptionHoldsGivesTheRoom)
{
    struct Case
    {
        const char* option;
        const char* game;
        int32_t room;
    };
    // The option usually holds more than the name, such as the stake. "5-Card Draw Lowball $10"
    // also contains "5-Card Draw", so the longer name has to be tried first, while "Pai Gow Poker
    // $25" is found by the shorter "Pai Gow".
    const Case cases[] = {
        {"Texas Hold'em $100", "Texas Hold'em", 4},
        {"Blackjack $2,500", "Blackjack", 0},
        {"5-Card Draw Lowball $10", "5-Card Draw Lowball", 4},
        {"5-Card Draw $10", "5-Card Draw", 4},
        {"7-Card Stud", "7-Card Stud", 4},
        {"Pai Gow Poker $25", "Pai Gow", 3},
        {"Craps $5", "Craps", 1},
        {"Roulette $1", "Roulette", 5},
        {"Backgammon", nullptr, -1},
        {"", nullptr, -1},
    };
    for (const Case& c : cases)
    {
        const CasinoGameName* found = FindCasinoGame(c.option);
        EXPECT_EQ(IsCasinoGameName(c.option), c.game ? 1 : 0) << c.option;
        // Without a match there is no entry, so the name and room must not be read.
        if (!c.game)
        {
            EXPECT_EQ(found, nullptr) << c.option;
            continue;
        }
        ASSERT_NE(found, nullptr) << c.option;
        EXPECT_STREQ(found->name, c.game);
        EXPECT_EQ(found->room, c.room) << c.option;
    }
    EXPECT_EQ(IsCasinoGameName(nullptr), 0);
}

// The program in the waiting room with a service that seats it after one answer of "wait".
class RoomORVOTest : public test_support::HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        RegisterGames();
        SetNetworkLinker(&linker);
        service.names = {"Ann", "Bob"};
        service.ownPlayer = 1;
        MakeApplication();
        game = std::make_unique<Game>();
        TheGame = game.get();
    }

    void TearDown() override
    {
        // The fixture holds no owner for the core, so one that is still alive is deleted here,
        // before the game and linker go. If the room has already ended it the pointer is null, and
        // deleting null does nothing.
        delete TheORVOCore;
        game.reset();
        SetNetworkLinker(nullptr);
        HeadlessTest::TearDown();
    }

    // The texts of the boxes the waiting room showed, which the headless platform answers.
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (const auto& box : platform.GetBoxes())
            texts.push_back(box.text);
        return texts;
    }

    void Frames(int32_t count)
    {
        for (int32_t frame = 0; frame < count; ++frame)
            RunOneFrame(*game);
    }

    FakeService service;
    FakeLinker linker{service};
    std::unique_ptr<Game> game;
};

TEST_F(RoomORVOTest, SeatedAtATableOfAGameItDoesNotHaveThePlayerIsToldAndLeavesTheNetwork)
{
    service.game = "Backgammon $100";
    // With 0 the room keeps waiting, which gives time to check its status text, title and picture.
    // The change to 1 further down seats the player.
    service.connectStatus = 0;
    service.bankAnswers = {0, 4};
    service.bankText = "1234";
    game->RequestRoom(RoomORVO::kRoomNumber);
    // The request is applied by a frame, so Current can only be checked after this one.
    RunOneFrame(*game);
    RoomORVO* room = RoomORVO::Current();
    ASSERT_NE(room, nullptr);
    Frames(2);
    ASSERT_NE(TheORVOCore, nullptr);
    EXPECT_STREQ(RoomORVO::Status->GetText(), "Waiting for network game...");
    EXPECT_NE(platform.GetTitle().find(" - Network "), std::string::npos) << platform.GetTitle();
    ASSERT_NE(RoomORVO::Picture, nullptr);
    EXPECT_TRUE(RoomORVO::Picture->IsVisible());
    service.connectStatus = 1;
    Frames(3);
    EXPECT_EQ(Boxes(),
              std::vector<std::string>{"This casino has no game of the kind this table plays."});
    EXPECT_TRUE(service.savedBanks.empty()) << "the account was read, never written";
    // The box has been answered by now; these frames carry out the move to the lobby, where core,
    // picture and title text must be gone.
    Frames(3);
    EXPECT_EQ(TheORVOCore, nullptr);
    EXPECT_EQ(game->GetCurrentRoomNumber(), Game::kLobby);
    EXPECT_EQ(RoomORVO::Picture, nullptr) << "gone with the room";
    EXPECT_EQ(platform.GetTitle().find("Network"), std::string::npos);
}

TEST_F(RoomORVOTest, DecliningANewAccountWaitsAgainWithTheLibrariesStillBound)
{
    service.game = "Blackjack $2,500";
    service.bankAnswers = {-1};
    // Only one cancel is queued. The second offer gets the platform's ordinary answer, which
    // accepts it and leads to the single save of 5000.
    platform.QueueAnswer(IDCANCEL);
    game->RequestRoom(RoomORVO::kRoomNumber);
    // Twelve frames leave room for both rounds: the declined offer, the new wait, and the offer
    // that is accepted.
    Frames(12);
    const std::string offer = "Welcome to Dravo Internet Casino. I cannot find a bank account for "
                              "you. Shall I create one with $5000 in it?";
    const std::vector<std::string> boxes = Boxes();
    EXPECT_EQ(boxes, (std::vector<std::string>{offer, offer}))
        << "declined, the waiting room seats the player again and asks again";
    EXPECT_EQ(service.validations, 1) << "the waiting room again resets the bound core";
    EXPECT_EQ(service.savedBanks, std::vector<std::string>{"5000"});
}
} // namespace
