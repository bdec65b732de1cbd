#include "games/machines/VPokerRoom.h"

#include "casino/bank/CreditLevel.h"
#include "casino/bank/GamblersBank.h"
#include "casino/dialogs/OutOfMoneyDialog.h"
#include "casino/room/CasinoMenu.h"
#include "casino/tutorial/TutorialDialog.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelHost.h"
#include "engine/kel/kelPopUpMenuItem.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelSound.h"
#include "engine/kel/kelText.h"
#include "engine/platform/FrameBuffer.h"
#include "engine/platform/Random.h"
#include "engine/platform/headless/RoomInput.h"
#include "games/machines/VPButton.h"
#include "games/machines/VPCard.h"
#include "games/machines/VPMachine.h"
#include "games/machines/VPMoneyInsert.h"
#include "games/machines/VPPlayer.h"
#include "games/machines/VPStrategyText.h"
#include "games/machines/VPokerRoomScript.h"
#include "games/machines/VideoPoker.h"
#include "tests/casino/TableKitFixture.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace
{
using M = VPMachine;

// The room runs on the headless fixture without any video poker picture or sound, so every
// deal here also shows that the cards turn and the hand ends with the art missing.
class VPokerRoomTest : public table_kit::TableKitTest
{
protected:
    void SetUp() override
    {
        TableKitTest::SetUp();
        SetClockSeed(4321);
    }

    void TearDown() override
    {
        SetApplicationRandom(nullptr);
        TableKitTest::TearDown();
    }

    VPMachine& EnterMachine(int32_t kind, int32_t coin, const Money& bank)
    {
        Casino().SetVideoPokerMachine(kind);
        game->SetVideoPokerDenomination(coin);
        random.Seed(7);
        SetApplicationRandom(&random);
        PlanHuman(0, "Ada", bank, 1);
        // Ada holds the top earned credit level already: no credit card comes up over the
        // machine when her bank grows.
        game->GetPlayerRecord(0)->creditLevel = CreditLevel::kHighestEarned;
        game->next = new VPokerRoom;
        game->RequestRoom(VPokerRoom::kRoomNumber);
        for (int frame = 0; frame < 3; ++frame)
            RunOneFrame(*game);
        return *TheVideoPoker->GetMachine();
    }

    VPPlayer& Player() { return *TheVideoPoker->GetPlayer(); }
    int32_t Bank() { return Player().GetBank()->GetAmount().dollars; }
    kelScript& Script() { return *TheVPokerRoom->GetScript(); }
    bool IsIdle()
    {
        return Script().GetState() == VPokerRoomScript::kIdle && !Script().GetScript();
    }

    // Frames until the room script waits at idle again; false when it never does.
    bool RunToIdle()
    {
        for (int frame = 0; frame < 2000; ++frame)
        {
            RunOneFrame(*game);
            if (IsIdle())
                return true;
        }
        return false;
    }

    void Insert(VPMachine& machine, int32_t betDollars)
    {
        Player().SetBet(MakeMoney(betDollars, 0));
        machine.GetCoinSlot()->DoAction(0);
        ASSERT_TRUE(RunToIdle());
    }

    void ClickAt(int32_t x, int32_t y)
    {
        ::ClickAt(*TheVPokerRoom, TheVPokerRoom->GetBasePlane(), x, y);
    }

    kelPopUpMenuItem& Item(int32_t id) { return *TheVPokerRoom->GetMenuBar()->FindItem(id); }

    std::string Buttons(const VPMachine& machine)
    {
        std::string looks;
        for (int32_t id = 0; id < M::kButtons; ++id)
        {
            looks += machine.IsButtonEnabled(id) ? '1' : '0';
            EXPECT_EQ(Item(M::kButtonItems[id]).IsEnabled(), machine.IsButtonEnabled(id)) << id;
        }
        return looks;
    }

    Random random;
};

// The room's picture stops above the bar, as the placeholder's does, so nothing of it lies
// under the "Bet:" readout: a changed readout still shows only its new text.
TEST_F(VPokerRoomTest, AChangedBetReadoutShowsOnlyItsNewText)
{
    tex::Picture picture;
    AddCel(picture, 0, SolidCel(640, 448, 3));
    Write(VPokerRoom::kPicture, picture);
    EnterMachine(0, 5, MakeMoney(1000, 0));
    ASSERT_TRUE(RunToIdle());
    const auto showBet = [this](int32_t dollars)
    {
        Player().SetBet(MakeMoney(dollars, 0));
        TheVPokerRoom->UpdateBetDisplay(&Player());
        RunOneFrame(*game);
    };
    showBet(35);
    kelText* readout = TheVPokerRoom->GetBetAmountText();
    ASSERT_TRUE(readout && readout->IsVisible());
    FrameBuffer& screen = *kelScreen();
    const Rect old =
        Intersection(readout->GetRect(), {0, 0, screen.GetWidth(), screen.GetHeight()});
    ASSERT_GE(old.top, CasinoRoom::kBarY) << "the readout lies below the picture";
    // A colour the room never draws marks every pixel of the old text's place.
    constexpr uint32_t kStale = 0x00FF00FF;
    for (int32_t y = old.top; y < old.bottom; ++y)
        for (int32_t x = old.left; x < old.right; ++x)
            std::memcpy(screen.RowAddress(y) + 4 * x, &kStale, 4);

    showBet(5);
    EXPECT_STREQ(readout->GetText(), "$5");
    int32_t stale = 0;
    for (int32_t y = old.top; y < old.bottom; ++y)
        for (int32_t x = old.left; x < old.right; ++x)
        {
            uint32_t pixel = 0;
            std::memcpy(&pixel, screen.RowAddress(y) + 4 * x, 4);
            stale += pixel == kStale ? 1 : 0;
        }
    EXPECT_EQ(stale, 0);
}

// The opening hand is face up with its result and no money moves; the bet controls follow the
// credits, the fifth coin deals, and the holds open only once the cards are turned.
TEST_F(VPokerRoomTest, BettingDealsAtFiveCoinsAndOpensTheHolds)
{
    VPMachine& machine = EnterMachine(0, 5, MakeMoney(1000, 0));
    ASSERT_TRUE(RunToIdle());
    for (int32_t slot = 0; slot < M::kSlots; ++slot)
        EXPECT_TRUE(machine.GetCardAt(slot)->IsVisible());
    EXPECT_EQ(Bank(), 1000);
    EXPECT_EQ(Buttons(machine), "000000");
    // Buttons: Bet Max, Bet One, Discard All, Hold All, Deal/Draw, Cash Out.
    Insert(machine, 35);
    EXPECT_EQ(machine.GetCredits(), 7);
    EXPECT_EQ(Bank(), 965);
    EXPECT_EQ(Buttons(machine), "110001");
    machine.GetButton(M::kBetOne)->DoAction(0);
    machine.GetButton(M::kBetOne)->DoAction(0);
    EXPECT_EQ(Buttons(machine), "110011");
    EXPECT_FALSE(machine.GetResultText()->IsVisible());
    EXPECT_EQ(std::string(machine.GetCoinMeter()->GetText()), "2");
    machine.ToggleHoldAt(0);
    EXPECT_FALSE(machine.GetCardAt(0)->IsHeld()) << "no holds before the deal";
    // Bet Max with 2 coins bet and 5 credits left bets 3 more, leaves 2 and deals at once.
    machine.GetButton(M::kBetMax)->DoAction(0);
    EXPECT_EQ(machine.GetCoins(), 5);
    EXPECT_EQ(machine.GetCredits(), 2);
    EXPECT_TRUE(machine.IsBusy());
    EXPECT_EQ(Buttons(machine), "000000");
    RunOneFrame(*game);
    RunOneFrame(*game);
    machine.ToggleHoldAt(0);
    EXPECT_FALSE(machine.Play().IsHeld(0)) << "no holds while the cards turn";
    machine.GetCoinSlot()->DoAction(0);
    ASSERT_TRUE(RunToIdle());
    EXPECT_EQ(machine.GetCredits(), 2) << "the coin slot waits for idle";
    EXPECT_EQ(Bank(), 965);
    EXPECT_EQ(machine.GetState(), VPPlay::kDealt);
    EXPECT_EQ(Buttons(machine), "001110");
    for (int32_t slot = 0; slot < M::kSlots; ++slot)
        EXPECT_TRUE(machine.GetCardAt(slot)->IsFaceUp()) << slot;
}

// A card click and the Hold items toggle the HELD text; the items are enabled and checked
// exactly while holds may be chosen.
TEST_F(VPokerRoomTest, HoldsFollowTheCardsAndTheMenu)
{
    // Faces to click on.
    tex::Picture faces;
    for (int32_t cel = 0; cel <= VPCard::kJokerCel; ++cel)
        AddCel(faces, 0, SolidCel(50, 70, 3));
    Write(VPCard::kFaceView, faces);
    VPMachine& machine = EnterMachine(0, 1, MakeMoney(100, 0));
    ASSERT_TRUE(RunToIdle());
    for (int32_t slot = 0; slot < M::kSlots; ++slot)
        EXPECT_FALSE(Item(M::kFirstHoldItem + slot).IsEnabled());
    Insert(machine, 10);
    machine.BetMax();
    ASSERT_TRUE(RunToIdle());
    TheVPokerRoom->DoTableAction(M::kFirstHoldItem + 1);
    VPCard& third = *machine.GetCardAt(2);
    ClickAt(third.GetX() + 5, third.GetY() + 5);
    for (int32_t slot = 0; slot < M::kSlots; ++slot)
    {
        const bool held = slot == 1 || slot == 2;
        EXPECT_EQ(machine.GetCardAt(slot)->IsHeld(), held) << slot;
        EXPECT_TRUE(Item(M::kFirstHoldItem + slot).IsEnabled());
        EXPECT_EQ(Item(M::kFirstHoldItem + slot).IsChecked(), held) << slot;
    }
    TheVPokerRoom->DoTableAction(511);
    for (int32_t slot = 0; slot < M::kSlots; ++slot)
        EXPECT_TRUE(machine.Play().IsHeld(slot));
    TheVPokerRoom->DoTableAction(512);
    for (int32_t slot = 0; slot < M::kSlots; ++slot)
        EXPECT_FALSE(machine.GetCardAt(slot)->IsHeld());
    TheVPokerRoom->DoTableAction(515);
    ASSERT_TRUE(RunToIdle());
    for (int32_t slot = 0; slot < M::kSlots; ++slot)
    {
        EXPECT_FALSE(Item(M::kFirstHoldItem + slot).IsEnabled());
        EXPECT_FALSE(Item(M::kFirstHoldItem + slot).IsChecked());
    }
}

// Holding all five draws nothing: the dealt hand is paid, with its sound and result text.
TEST_F(VPokerRoomTest, StandingPaysTheDealtHand)
{
    VPMachine& machine = EnterMachine(5, 1, MakeMoney(5000, 0));
    Insert(machine, 1000);
    int32_t wins = 0;
    for (int32_t hand = 0; hand < 60; ++hand)
    {
        machine.BetMax();
        ASSERT_TRUE(RunToIdle());
        std::array<VPHandCards::Card, M::kSlots> dealt{};
        for (int32_t slot = 0; slot < M::kSlots; ++slot)
            dealt[slot] = machine.Play().CardAt(slot);
        const int32_t credits = machine.GetCredits();
        const int32_t payout =
            VPKinds::GetPayout(5, machine.Play().GetAdvisor().GetCategory(), 5, false);
        machine.HoldAll();
        machine.DealOrDraw();
        ASSERT_TRUE(RunToIdle());
        for (int32_t slot = 0; slot < M::kSlots; ++slot)
        {
            EXPECT_EQ(machine.Play().CardAt(slot).rank, dealt[slot].rank);
            EXPECT_EQ(machine.Play().CardAt(slot).suit, dealt[slot].suit);
        }
        EXPECT_EQ(machine.GetCredits(), credits + payout);
        const std::string text = machine.GetResultText()->GetText();
        EXPECT_EQ(text, payout ? "WON: " + std::to_string(payout) : "GAME OVER");
        if (payout > 0)
        {
            ++wins;
            EXPECT_EQ(machine.GetSound(0)->GetNumber(), VPPlay::kSoundWin);
            EXPECT_TRUE(machine.GetRowHighlight()->IsVisible());
        }
    }
    EXPECT_GT(wins, 0);
}

// In practice mode the first Draw that differs from the advice releases the holds, shows the
// advised ones and draws nothing; the second Draw draws.
TEST_F(VPokerRoomTest, PracticeModeStopsTheFirstDrawThatDiffersFromTheAdvice)
{
    VPMachine& machine = EnterMachine(0, 1, MakeMoney(100, 0));
    game->GetPlayerRecord(0)->practice[VPokerRoom::kRoomNumber] = 1;
    ASSERT_TRUE(game->IsPracticeMode());
    ASSERT_NE(TutorialDialog::Current(), nullptr);
    Insert(machine, 20);
    for (int32_t hand = 0; hand < 20; ++hand)
    {
        machine.BetMax();
        ASSERT_TRUE(RunToIdle());
        const VPBestHandAI& advisor = machine.Play().GetAdvisor();
        // Hold what the advice discards and discard what it holds: always a difference.
        for (int32_t index = 0; index < M::kSlots; ++index)
            if (!advisor.IsAdvised(index))
                machine.ToggleHoldAt(machine.Play().SlotOfHandIndex(index));
        machine.DealOrDraw();
        EXPECT_EQ(machine.GetState(), VPPlay::kDealt);
        EXPECT_FALSE(machine.IsBusy());
        for (int32_t index = 0; index < M::kSlots; ++index)
            EXPECT_EQ(machine.GetCardAt(machine.Play().SlotOfHandIndex(index))->IsHeld(),
                      advisor.IsAdvised(index));
        machine.DealOrDraw();
        EXPECT_TRUE(machine.IsBusy()) << "the second Draw draws";
        ASSERT_TRUE(RunToIdle());
        EXPECT_EQ(machine.GetState(), VPPlay::kWaiting);
    }
}

// At idle with the cards dealt the tutorial explains the advice in its strategy topic.
TEST_F(VPokerRoomTest, TheTutorialShowsTheStrategyOfTheDealtHand)
{
    VPMachine& machine = EnterMachine(8, 1, MakeMoney(100, 0));
    TutorialDialog* tutorial = TutorialDialog::Current();
    ASSERT_NE(tutorial, nullptr);
    Insert(machine, 5);
    machine.BetMax();
    ASSERT_TRUE(RunToIdle());
    RunOneFrame(*game);
    const TutorialTopic& topic = tutorial->GetLesson().topics[TutorialLesson::kStrategyTopic];
    EXPECT_EQ(tutorial->GetLesson().number, VideoPoker::kStrategyLesson);
    EXPECT_STREQ(topic.title, "Strategy");
    EXPECT_STREQ(topic.text, VPStrategyText::For(machine.Play().GetAdvisor().GetAdvice(), 8));
    // Between hands the machine's own lesson comes back.
    machine.DealOrDraw();
    ASSERT_TRUE(RunToIdle());
    EXPECT_EQ(tutorial->GetLesson().number, VideoPoker::kLesson);
}

// The coin slot's limits: nothing without a coin's worth, a bet below one coin raised to it,
// the machine full at its limit, and one credit short of it only one coin taken.
TEST_F(VPokerRoomTest, TheCoinSlotKeepsToTheBankAndTheCreditLimit)
{
    VPMachine& machine = EnterMachine(0, 25, MakeMoney(500'000'000, 0));
    constexpr int32_t kLimit = 100'000'000 / 25;
    Insert(machine, (kLimit - 1) * 25);
    EXPECT_EQ(machine.GetCredits(), kLimit - 1);
    const int32_t bank = Bank();
    Insert(machine, 100);
    EXPECT_EQ(machine.GetCredits(), kLimit);
    EXPECT_EQ(Bank(), bank - 25);
    EXPECT_EQ(Player().GetBetDollars(), 25);
    Insert(machine, 100);
    EXPECT_EQ(machine.GetCredits(), kLimit);
    ASSERT_FALSE(Captions().empty());
    EXPECT_EQ(Captions().back(), "Machine Full");
    // A win that takes the credits past the limit moves every credit to the bank at once.
    const int64_t full = Bank();
    int64_t net = kLimit;
    for (int32_t hand = 0; hand < 200 && machine.GetCredits() > 0; ++hand)
    {
        machine.BetMax();
        ASSERT_TRUE(RunToIdle());
        net -= 5;
        const int32_t payout =
            VPKinds::GetPayout(0, machine.Play().GetAdvisor().GetCategory(), 5, false);
        net += payout;
        machine.HoldAll();
        machine.DealOrDraw();
        ASSERT_TRUE(RunToIdle());
        EXPECT_EQ(machine.GetCredits() == 0, net > kLimit) << hand;
    }
    EXPECT_EQ(machine.GetCredits(), 0);
    EXPECT_EQ(Bank(), full + net * 25);
    EXPECT_EQ(machine.GetSound(0)->GetNumber(), VPPlay::kSoundCashOut);
}

TEST_F(VPokerRoomTest, ABetBelowOneCoinIsRaisedAndAShortBankInsertsNothing)
{
    VPMachine& machine = EnterMachine(0, 5, MakeMoney(12, 0));
    Insert(machine, 2);
    EXPECT_EQ(machine.GetCredits(), 1);
    EXPECT_EQ(Player().GetBetDollars(), 5);
    Insert(machine, 50);
    EXPECT_EQ(machine.GetCredits(), 2) << "the bank buys one more coin only";
    EXPECT_EQ(Bank(), 2);
    Insert(machine, 5);
    EXPECT_EQ(machine.GetCredits(), 2);
    EXPECT_EQ(Bank(), 2);
}

// Leaving pays back the credits and the coins of an unfinished hand; a reset drops them.
TEST_F(VPokerRoomTest, LeavingPaysBackAndAResetDrops)
{
    VPMachine& machine = EnterMachine(0, 5, MakeMoney(1000, 0));
    Insert(machine, 215);
    machine.BetOne();
    machine.BetOne();
    machine.BetOne();
    EXPECT_FALSE(TheVPokerRoom->CanPlayerLeave("Ada"));
    Money held;
    TheVPokerRoom->GetSeatBetTotal(held, 0);
    EXPECT_EQ(held.dollars, 215);
    TheVPokerRoom->LeaveTable();
    EXPECT_EQ(Bank(), 1000);
    EXPECT_TRUE(TheVPokerRoom->CanPlayerLeave("Ada"));
    Insert(machine, 100);
    TheVPokerRoom->OnPlayerReset(&Player());
    EXPECT_EQ(machine.GetCredits(), 0);
    EXPECT_EQ(Bank(), 900);
}

// A player who cannot buy one coin, with nothing in the machine, is offered the out-of-money
// dialog at idle until choosing to be skipped.
TEST_F(VPokerRoomTest, ABrokePlayerIsOfferedHelpUntilSkipped)
{
    EnterMachine(0, 5, MakeMoney(4, 0));
    ASSERT_TRUE(RunToIdle());
    ASSERT_NE(TheVPokerRoom->GetOutOfMoneyDialog(), nullptr);
    // Its preselected choice is to be skipped.
    TheVPokerRoom->GetOutOfMoneyDialog()->Apply();
    EXPECT_TRUE(Player().IsSkipped());
    Script().SetNextState(VPokerRoomScript::kIdle);
    Script().SetTicks(0);
    RunOneFrame(*game);
    EXPECT_EQ(TheVPokerRoom->GetOutOfMoneyDialog(), nullptr);
}

// Seeded sessions through the face on several kinds and coins: insertions, bets, advised,
// random and no holds, cash outs and leaving keep every dollar, and a deuce of a deuces machine
// carries its wild marker while no other card does.
TEST_F(VPokerRoomTest, SessionsKeepEveryDollar)
{
    struct Case
    {
        int32_t kind;
        int32_t coin;
    };
    constexpr Case kCases[] = {{0, 1}, {5, 5}, {8, 25}, {10, 100}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.kind);
        VPMachine& machine = EnterMachine(c.kind, c.coin, MakeMoney(100'000, 0));
        const int64_t start = Bank();
        int64_t played = 0;
        int64_t paid = 0;
        for (int32_t hand = 0; hand < 40; ++hand)
        {
            if (machine.GetCredits() < 5)
                Insert(machine, c.coin * (1 + hand % 7));
            if (hand % 3 == 0)
                machine.BetOne();
            machine.BetMax();
            if (machine.GetState() == VPPlay::kWaiting)
                machine.DealOrDraw();
            const int32_t coins = machine.GetCoins();
            ASSERT_TRUE(RunToIdle());
            ASSERT_EQ(machine.GetState(), VPPlay::kDealt);
            for (int32_t slot = 0; slot < M::kSlots; ++slot)
            {
                const VPCard& card = *machine.GetCardAt(slot);
                const bool wild = VPKinds::DeucesAreWild(c.kind) && card.GetRank() == 2;
                EXPECT_EQ(card.HasWildMarker(), wild);
            }
            if (hand % 2 == 0)
                TheVPokerRoom->ShowHint(0);
            else
                machine.ToggleHoldAt(static_cast<int32_t>(random.Next(M::kSlots)));
            const int32_t credits = machine.GetCredits();
            machine.DealOrDraw();
            ASSERT_TRUE(RunToIdle());
            played += coins;
            paid += machine.GetCredits() - credits;
            if (hand % 9 == 8)
                machine.CashOut();
            const int64_t inMachine = int64_t{machine.GetCredits() + machine.GetCoins()} * c.coin;
            ASSERT_GE(Bank(), 0);
            EXPECT_EQ(Bank() + inMachine, start + (paid - played) * c.coin);
        }
        TheVPokerRoom->LeaveTable();
        EXPECT_EQ(Bank(), start + (paid - played) * c.coin);
        game->next = nullptr;
        game->RequestRoom(Game::kLobby);
        RunOneFrame(*game);
    }
}
} // namespace
