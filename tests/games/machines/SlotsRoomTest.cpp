#include "games/machines/SlotsRoom.h"

#include "casino/bank/CreditLevel.h"
#include "casino/bank/GamblersBank.h"
#include "casino/dialogs/CreditCardDialog.h"
#include "casino/dialogs/OutOfMoneyDialog.h"
#include "casino/room/CasinoMenu.h"
#include "casino/tutorial/TutorialDialog.h"
#include "engine/kel/kelPopUpMenuItem.h"
#include "engine/kel/kelProp.h"
#include "engine/kel/kelScript.h"
#include "engine/kel/kelText.h"
#include "engine/platform/Random.h"
#include "games/machines/SlotMachine.h"
#include "games/machines/Slots.h"
#include "games/machines/SlotsLights.h"
#include "games/machines/SlotsMoneyInsert.h"
#include "games/machines/SlotsPlayer.h"
#include "games/machines/SlotsReel.h"
#include "games/machines/SlotsRoomScript.h"
#include "games/machines/SlotsTextScroller.h"
#include "tests/casino/TableKitFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace
{
class SlotsRoomTest : public table_kit::TableKitTest
{
protected:
    SlotMachine& EnterMachine(int32_t kind, int32_t coin, const Money& bank)
    {
        if (TheSlotsRoom)
            Leave();
        Casino().SetSlotMachine(kind);
        // Every visit draws from its own seeded stream, so that the progressive machine's one
        // chance in twenty of coming up broken falls the same way every run.
        random.Seed(seed++);
        SetApplicationRandom(&random);
        game->SetSlotDenomination(coin);
        PlanHuman(0, "Ada", bank, 1);
        game->next = new SlotsRoom;
        game->RequestRoom(SlotsRoom::kRoomNumber);
        for (int frame = 0; frame < 3; ++frame)
            RunOneFrame(*game);
        return *TheSlots->GetMachine();
    }

    void TearDown() override
    {
        SetApplicationRandom(nullptr);
        TableKitTest::TearDown();
    }

    void Leave()
    {
        TheSlotsRoom->LeaveTable();
        game->next = nullptr;
        game->RequestRoom(Game::kLobby);
        RunOneFrame(*game);
    }

    int32_t State() { return TheSlotsRoom->GetScript()->GetState(); }

    // Frames until the room script waits at idle again; false when it never does.
    bool RunToIdle()
    {
        for (int frame = 0; frame < 2000; ++frame)
        {
            RunOneFrame(*game);
            if (State() == SlotsRoomScript::kIdle && !TheSlotsRoom->GetScript()->GetScript())
                return true;
        }
        return false;
    }

    // One spin from the Spin button; the reels must come to rest left to right.
    void SpinAndCheckReels(SlotMachine& machine)
    {
        machine.DoButton(SlotMachine::kSpinButton);
        std::array<int32_t, 3> stoppedAt{-1, -1, -1};
        std::array<bool, 3> turned{};
        for (int frame = 0; frame < 2000 && State() != SlotsRoomScript::kIdle; ++frame)
        {
            RunOneFrame(*game);
            for (int32_t reel = 0; reel < 3; ++reel)
            {
                turned[reel] = turned[reel] || machine.IsReelTurning(reel);
                if (turned[reel] && stoppedAt[reel] < 0 && !machine.IsReelTurning(reel))
                    stoppedAt[reel] = frame;
            }
        }
        ASSERT_EQ(State(), SlotsRoomScript::kIdle);
        EXPECT_LT(stoppedAt[0], stoppedAt[1]);
        EXPECT_LT(stoppedAt[1], stoppedAt[2]);
        const SlotMachineModel& model = machine.Model();
        for (int32_t reel = 0; reel < 3; ++reel)
        {
            const int32_t target = model.GetTargets()[reel];
            EXPECT_EQ(machine.GetReel(reel)->SymbolInRow(0), model.SymbolAt(reel, target + 1));
            EXPECT_EQ(machine.GetReel(reel)->SymbolInRow(1), model.SymbolAt(reel, target));
            EXPECT_EQ(machine.GetReel(reel)->SymbolInRow(2), model.SymbolAt(reel, target + 19));
        }
    }

    Random random;
    uint32_t seed = 1;

    static int64_t Cents(const Money& amount)
    {
        return amount.dollars * int64_t{100} + amount.cents;
    }
};

// A bet that is not a whole number of coins credits the whole coins and leaves the rest.
TEST_F(SlotsRoomTest, InsertingTakesOnlyTheCoinsCredited)
{
    SlotMachine& machine = EnterMachine(0, 5, MakeMoney(100, 0));
    SlotsPlayer& player = *TheSlots->GetPlayer();
    player.SetBet(MakeMoney(7, 0));
    ASSERT_TRUE(machine.InsertMoney());
    EXPECT_EQ(machine.Model().GetCredits(), 1);
    EXPECT_EQ(player.GetBank()->GetAmount().dollars, 95);
}

// The five buttons and their Actions items by credits and coins bet on a three-coin machine.
TEST_F(SlotsRoomTest, ControlsFollowCreditsAndCoinsBet)
{
    struct Case
    {
        int32_t credits;
        int32_t coinsBet;
        // Bet Max, Bet One, Play Max, Spin, Cash Out.
        std::array<bool, SlotMachine::kButtons> enabled;
    };
    constexpr Case kCases[] = {
        {0, 0, {false, false, false, false, false}}, {4, 0, {true, true, true, false, true}},
        {4, 2, {true, true, true, true, true}},      {0, 2, {false, false, false, true, false}},
        {4, 3, {false, false, false, true, true}},   {0, 3, {false, false, false, true, false}},
    };
    SlotMachine& machine = EnterMachine(0, 1, MakeMoney(100, 0));
    CasinoMenu& bar = *TheSlotsRoom->GetMenuBar();
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << c.credits << " credits, " << c.coinsBet << " bet");
        machine.DropCredits();
        machine.Model().AddCredits(c.credits + c.coinsBet);
        for (int32_t coin = 0; coin < c.coinsBet; ++coin)
            machine.Model().BetOne();
        machine.Refresh();
        for (int32_t button = 0; button < SlotMachine::kButtons; ++button)
        {
            EXPECT_EQ(machine.IsButtonEnabled(button), c.enabled[button]) << button;
            kelPopUpMenuItem* item = bar.FindItem(SlotMachine::kButtonItems[button]);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->IsEnabled(), c.enabled[button]) << button;
        }
    }
}

std::string Cells(SlotMachine& machine, bool credits)
{
    std::string text;
    for (int32_t cell = credits ? 5 : 3; cell >= 0; --cell)
        text += (credits ? machine.GetCreditCell(cell) : machine.GetWinCell(cell))->GetText();
    return text;
}

// A progressive win replaces the table pay with the jackpot of the machine's own coin, which
// alone goes back to its base; the meters overflow to stars.
TEST_F(SlotsRoomTest, TheProgressiveJackpotReplacesTheWinAndResets)
{
    SlotMachine& machine = EnterMachine(11, 5, MakeMoney(100, 0));
    ASSERT_EQ(machine.Model().GetKind(), 11) << "the seeded machine came up broken";
    game->SetProgressiveJackpot(5, 1'234'565);
    game->SetProgressiveJackpot(1, 777);
    TheSlots->GetPlayer()->SetBet(MakeMoney(5, 0));
    ASSERT_TRUE(machine.InsertMoney());
    machine.Refresh();
    machine.BetOne();
    // Three 6s on the centre row of strip set H.
    machine.Model().SetStops({0, 11, 12});
    machine.Model().EvaluateLines();
    ASSERT_TRUE(machine.Model().IsTopCombinationHit());
    machine.PaySpin();
    EXPECT_EQ(machine.Model().GetCredits(), 246'913);
    EXPECT_EQ(machine.Model().GetCoinsBet(), 0);
    EXPECT_EQ(game->GetProgressiveJackpot(5), 1'000'000);
    EXPECT_EQ(game->GetProgressiveJackpot(1), 777);
    EXPECT_EQ(Cells(machine, true), "246913");
    EXPECT_EQ(Cells(machine, false), "****");
    machine.Model().AddCredits(1'000'000);
    machine.UpdateMeters();
    EXPECT_EQ(Cells(machine, true), "******");
}

// A machine already broken in the game is allowed no spins: the repairman comes after the first
// is paid, and the closed machine takes no more money.
TEST_F(SlotsRoomTest, TheBrokenMachineClosesAfterItsFirstPaidSpin)
{
    SlotMachine& machine = EnterMachine(12, 1, MakeMoney(100, 0));
    TheSlots->GetPlayer()->SetBet(MakeMoney(5, 0));
    machine.GetCoinSlot()->DoAction(0);
    ASSERT_TRUE(RunToIdle());
    machine.DoButton(SlotMachine::kBetOneButton);
    SpinAndCheckReels(machine);
    EXPECT_TRUE(machine.IsClosed());
    EXPECT_EQ(Captions().back(), "Time For Maintenance");
    EXPECT_FALSE(machine.IsSpinEnabled());
    EXPECT_TRUE(machine.IsButtonEnabled(SlotMachine::kCashOutButton));
    const int32_t credits = machine.Model().GetCredits();
    machine.GetCoinSlot()->DoAction(0);
    EXPECT_EQ(machine.Model().GetCredits(), credits);
    Leave();
    EXPECT_EQ(TheSlots, nullptr);
}

// The win lights' cels by kind, coins and combination; the top combination lights the jackpot
// in place of the second light.
TEST_F(SlotsRoomTest, WinLightsShowTheCelsOfTheWinningRows)
{
    struct Case
    {
        int32_t kind;
        int32_t coins;
        SlotMachineModel::Stops draws;
        int32_t line;
        int32_t rowCel;
        int32_t secondCel; // -1: hidden
        bool jackpot;
    };
    constexpr Case kCases[] = {
        {0, 1, {6, 0, 0}, 0, 8, 5, false},    // 1, 1, any on one coin
        {7, 5, {15, 4, 12}, 0, 41, -1, true}, // the top combination on five coins
        {11, 2, {3, 19, 7}, 1, 0, -1, false}, // 2, 5, 2 on the second line
        {11, 2, {3, 19, 7}, 0, 7, 6, false},  // and 1, any, any on the centre row
    };
    // Light pictures with every cel the formulas reach.
    for (int32_t view : {90061, 90065, 90103, 90096, 90099, 90102, 90118, 90116, 90119})
    {
        tex::Picture picture;
        for (int32_t cel = 0; cel < 51; ++cel)
            AddCel(picture, 0, SolidCel(10, 10, 3));
        Write(view, picture);
    }
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " line " << c.line);
        SlotMachine& machine = EnterMachine(c.kind, 1, MakeMoney(100, 0));
        ASSERT_EQ(machine.Model().GetKind(), c.kind) << "the seeded machine came up broken";
        TheSlots->GetPlayer()->SetBet(MakeMoney(10, 0));
        ASSERT_TRUE(machine.InsertMoney());
        machine.Refresh();
        for (int32_t coin = 0; coin < c.coins; ++coin)
            machine.BetOne();
        ASSERT_EQ(machine.Model().GetCoinsBet(), c.coins);
        machine.Model().SetStops(c.draws);
        machine.Model().EvaluateLines();
        machine.PaySpin();
        SlotsLights& lights = *machine.GetLights();
        EXPECT_TRUE(lights.GetRowLight(c.line)->IsVisible());
        EXPECT_EQ(lights.GetRowLight(c.line)->GetCel(), c.rowCel);
        EXPECT_EQ(lights.GetSecondLight(c.line)->IsVisible(), c.secondCel >= 0);
        if (c.secondCel >= 0)
        {
            EXPECT_EQ(lights.GetSecondLight(c.line)->GetCel(), c.secondCel);
        }
        EXPECT_EQ(lights.GetJackpotLight()->IsVisible(), c.jackpot);
    }
}

// The progressive marquee: its title scrolls, the jackpot flashes and then holds, since the
// jackpot never grows; a jackpot win flashes sixteen times and starts the cycle again.
TEST_F(SlotsRoomTest, TheMarqueeCyclesToTheJackpotAndFlashesAWin)
{
    SlotMachine& machine = EnterMachine(11, 1, MakeMoney(100, 0));
    ASSERT_EQ(machine.Model().GetKind(), 11) << "the seeded machine came up broken";
    SlotsTextScroller& marquee = *machine.GetMarquee();
    EXPECT_STREQ(marquee.GetText()->GetText(), "Current Jackpot...");
    for (int frame = 0; frame < 5000 && marquee.GetMessage() != 3; ++frame)
        RunOneFrame(*game);
    ASSERT_EQ(marquee.GetMessage(), 3);
    for (int frame = 0; frame < 500; ++frame)
        RunOneFrame(*game);
    EXPECT_EQ(marquee.GetMessage(), 3);
    EXPECT_STREQ(marquee.GetText()->GetText(), "$500,000");

    marquee.FlashText("$500,000", SlotMachine::kJackpotFlashes);
    int32_t shows = 0;
    bool visible = marquee.GetText()->IsVisible();
    for (int frame = 0; frame < 5000 && marquee.IsFlashing(); ++frame)
    {
        RunOneFrame(*game);
        shows += !visible && marquee.GetText()->IsVisible();
        visible = marquee.GetText()->IsVisible();
    }
    EXPECT_FALSE(marquee.IsFlashing());
    EXPECT_EQ(shows, 16);
    EXPECT_EQ(marquee.GetMessage(), 1);
}

TEST_F(SlotsRoomTest, TheBrokenMarqueeShowsOnlyItsBrokenTexts)
{
    SlotMachine& machine = EnterMachine(12, 1, MakeMoney(100, 0));
    SlotsTextScroller& marquee = *machine.GetMarquee();
    std::set<std::string> seen;
    for (int frame = 0; frame < 3000; ++frame)
    {
        RunOneFrame(*game);
        seen.insert(marquee.GetText()->GetText());
    }
    EXPECT_GT(seen.size(), 1u);
    for (const std::string& text : seen)
        EXPECT_TRUE(text == "*!..@#.$#@.@@$$ %$##@#" || text == "********** * ** * *" ||
                    text == "Testing... abcdefghijklmnopqrstuvwxyz1234567890" ||
                    text == "Maintenance required...." || text == "     ")
            << text;
}

// The grand prize forfeits the coins bet and the table pay: the win meter spells the prize, and
// after the pause the prize's value reaches the bank and a new prize is drawn. From a low credit
// level the prize earns a credit card, whose dialog stands over the machine: the room waits
// under it and goes back to idle once the player has answered it.
TEST_F(SlotsRoomTest, TheGrandPrizeSpellsThePrizeThenPaysItsValue)
{
    for (const int32_t level : {0, int32_t{CreditLevel::kHighestEarned}})
    {
        SCOPED_TRACE(level);
        Casino().SetSlotGrandPrize(1);
        SlotMachine& machine = EnterMachine(0, 1, MakeMoney(100, 0));
        game->GetPlayerRecord(0)->creditLevel = level;
        ASSERT_TRUE(machine.Model().IsGrandPrizeMachine());
        TheSlots->GetPlayer()->SetBet(MakeMoney(10, 0));
        ASSERT_TRUE(machine.InsertMoney());
        machine.Refresh();
        machine.BetMax();
        const GrandPrize prize = game->GetGrandPrize();
        const int32_t bank = TheSlots->GetPlayer()->GetBank()->GetAmount().dollars;
        // Three 6s on strip set A.
        machine.Model().SetStops({17, 3, 11});
        machine.Model().EvaluateLines();
        machine.PaySpin();
        constexpr const char* kSpelled[] = {"BOAT", "CAR", "TRUK"};
        EXPECT_EQ(Cells(machine, false), kSpelled[prize.kind]);
        EXPECT_EQ(State() + 1, SlotsRoomScript::kGrandPrize);
        for (int32_t tick = 0; tick <= SlotMachine::kPrizeTicks; ++tick)
            RunOneFrame(*game);
        const auto captions = Captions();
        EXPECT_NE(std::find(captions.begin(), captions.end(), "Jackpot!!"), captions.end());
        EXPECT_EQ(TheSlots->GetPlayer()->GetBank()->GetAmount().dollars, bank + prize.stickerPrice);
        CreditCardDialog* card = TheSlotsRoom->GetCreditCardDialog();
        EXPECT_EQ(card != nullptr, level == 0);
        if (card)
        {
            EXPECT_FALSE(RunToIdle()) << "the room waits under the card";
            card->Finish();
        }
        ASSERT_TRUE(RunToIdle());
        EXPECT_EQ(machine.Model().GetCredits(), 7);
        EXPECT_EQ(machine.Model().GetCoinsBet(), 0);
    }
}

// The room opens on the slot machines' lesson, and a player who cannot buy one coin with
// nothing on the machine is offered the out-of-money dialog at idle until choosing to be
// skipped; the quarter machine counts the cents.
TEST_F(SlotsRoomTest, ABrokePlayerIsOfferedHelpAtIdleUntilSkipped)
{
    struct Case
    {
        int32_t coin;
        Money bank;
        bool broke;
    };
    constexpr Case kCases[] = {
        {5, {4, 99}, true}, {5, {5, 0}, false}, {0, {0, 0}, true}, {0, {0, 25}, false}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << c.coin << " " << c.bank.dollars << "." << c.bank.cents);
        EnterMachine(0, c.coin, c.bank);
        ASSERT_NE(TutorialDialog::Current(), nullptr);
        EXPECT_EQ(TutorialDialog::Current()->GetLesson().number, Slots::kLesson);
        ASSERT_TRUE(RunToIdle());
        EXPECT_EQ(TheSlotsRoom->GetOutOfMoneyDialog() != nullptr, c.broke);
        if (!c.broke)
            continue;
        // Its preselected choice is to be skipped.
        TheSlotsRoom->GetOutOfMoneyDialog()->Apply();
        EXPECT_TRUE(TheSlots->GetPlayer()->IsSkipped());
        TheSlotsRoom->GetScript()->SetNextState(SlotsRoomScript::kIdle);
        TheSlotsRoom->GetScript()->SetTicks(0);
        ASSERT_TRUE(RunToIdle());
        EXPECT_EQ(TheSlotsRoom->GetOutOfMoneyDialog(), nullptr);
    }
}

// The coin slot answers only at idle: not during the coin drop, nor while the reels turn.
TEST_F(SlotsRoomTest, TheCoinSlotWaitsForIdle)
{
    SlotMachine& machine = EnterMachine(0, 1, MakeMoney(100, 0));
    TheSlots->GetPlayer()->SetBet(MakeMoney(5, 0));
    machine.GetCoinSlot()->DoAction(0);
    machine.GetCoinSlot()->DoAction(0);
    ASSERT_TRUE(RunToIdle());
    EXPECT_EQ(machine.Model().GetCredits(), 5);
    machine.DoButton(SlotMachine::kBetOneButton);
    machine.DoButton(SlotMachine::kSpinButton);
    RunOneFrame(*game);
    machine.GetCoinSlot()->DoAction(0);
    ASSERT_TRUE(RunToIdle());
    EXPECT_EQ(TheSlots->GetPlayer()->GetBank()->GetAmount().dollars, 95);
    machine.GetCoinSlot()->DoAction(0);
    ASSERT_TRUE(RunToIdle());
    EXPECT_EQ(TheSlots->GetPlayer()->GetBank()->GetAmount().dollars, 90);
}

TEST_F(SlotsRoomTest, TheMiddleReelEntersOnItsLastStop)
{
    SlotMachine& machine = EnterMachine(3, 1, MakeMoney(100, 0));
    const SlotsReel& middle = *machine.GetReel(1);
    EXPECT_EQ(middle.GetTop(), 19);
    for (int32_t row = 0; row < 3; ++row)
        EXPECT_EQ(middle.SymbolInRow(row), machine.Model().SymbolAt(1, (19 + row) % 20));
}

// Seeded sessions on several kinds and coins: the coin slot, Bet One, Bet Max, spins and cash
// out keep every cent, and every reel rests on its target.
TEST_F(SlotsRoomTest, SessionsKeepTheMoneyAndStopOnTheTargets)
{
    struct Case
    {
        int32_t kind;
        int32_t coin;
        Money bet;
    };
    constexpr Case kCases[] = {
        {0, 0, {0, 75}}, {2, 1, {3, 0}}, {7, 5, {25, 0}}, {11, 25, {50, 0}}, {10, 100, {100, 0}}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.kind);
        SlotMachine& machine = EnterMachine(c.kind, c.coin, MakeMoney(5000, 0));
        TheSlots->GetPlayer()->SetBet(c.bet);
        SlotMachineModel& model = machine.Model();
        const int64_t start = Cents(TheSlots->GetPlayer()->GetBank()->GetAmount());
        int64_t spent = 0;
        int64_t won = 0;
        for (int32_t round = 0; round < 12; ++round)
        {
            if (model.GetCredits() < model.GetMaxCoins())
            {
                machine.GetCoinSlot()->DoAction(0);
                ASSERT_TRUE(RunToIdle());
            }
            machine.DoButton(round % 2 ? SlotMachine::kBetMaxButton : SlotMachine::kBetOneButton);
            const int32_t creditsBefore = model.GetCredits();
            spent += Cents(machine.CoinsToMoney(model.GetCoinsBet()));
            SpinAndCheckReels(machine);
            EXPECT_GE(model.GetCredits(), creditsBefore);
            won += Cents(machine.CoinsToMoney(model.GetCredits() - creditsBefore));
        }
        machine.DoButton(SlotMachine::kCashOutButton);
        ASSERT_TRUE(RunToIdle());
        EXPECT_EQ(model.GetCredits(), 0);
        EXPECT_EQ(model.GetTimesPulled(), 12);
        EXPECT_EQ(Cents(TheSlots->GetPlayer()->GetBank()->GetAmount()), start - spent + won);
    }
}
} // namespace
