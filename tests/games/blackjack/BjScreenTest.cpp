#include "casino/room/CasinoMenu.h"
#include "engine/kel/kelCheckBox.h"
#include "engine/kel/kelEvent.h"
#include "engine/kel/kelPopUpMenuItem.h"
#include "games/blackjack/ActionButton.h"
#include "games/blackjack/ActionDialog.h"
#include "games/blackjack/BjAI.h"
#include "games/blackjack/BjDoneDialog.h"
#include "games/blackjack/BjDonePlaying.h"
#include "games/blackjack/FlickPad.h"
#include "tests/games/blackjack/BjTableFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using bj_table::BjTableTest;

constexpr int32_t kNone = -1;

// The human at the table, deciding on cards the test deals him.
class BjScreenTest : public BjTableTest
{
protected:
    void SetUp() override
    {
        BjTableTest::SetUp();
        Casino();
        PlanHuman(0, "Ann", MakeMoney(5000, 0), 1);
        SetRuleByte(BjRules::kDecksByte, 6);
        SetRuleByte(BjRules::kDealerVoiceByte, 0);
        SetRuleByte(BjRules::kSplittingByte, BjRules::kSplitThrice);
        SetRuleByte(BjRules::kDoubleRuleByte, BjRules::kDoubleAnything);
        room = &EnterTable();
        for (int32_t seat = 0; seat < Bj::kPlayerSeats; ++seat)
            if (Seat(seat).IsHuman())
                human = &Seat(seat);
        ASSERT_NE(human, nullptr);
    }

    bool HumanDecides() const
    {
        return State() == Bj::kStartActionState && Table().GetCurrentGambler() == human &&
               !human->acted && Table().GetPhase() == Bj::kDecisions;
    }

    // The human bets, and is dealt `first` and `second` against the dealer's 10 and 7; the
    // computers hold 17 and stand. `after` are the cards drawn later.
    void DealHuman(int32_t first, int32_t second, std::vector<int32_t> after = {})
    {
        ASSERT_TRUE(RunUntil([&] { return State() == Bj::kTakeBetState && Human(); }));
        Key(' ');
        ASSERT_TRUE(RunUntil([&] { return Table().GetPhase() == Bj::kDealing; }));
        // Two passes over the seats in the round, then the dealer: hole card, then up-card.
        std::vector<int32_t> cards;
        for (int32_t pass = 0; pass < 2; ++pass)
        {
            for (int32_t seat = 0; seat < Bj::kPlayerSeats; ++seat)
                if (Seat(seat).IsInRound())
                    cards.push_back(&Seat(seat) == human ? (pass ? second : first)
                                                         : (pass ? 7 : 10));
            cards.push_back(pass ? 7 : 10);
        }
        cards.insert(cards.end(), after.begin(), after.end());
        // A fresh shoe each time, so that the stacked values are never used up.
        Table().GetShoe()->Shuffle();
        StackShoe(cards);
        ASSERT_TRUE(RunUntil([&] { return HumanDecides(); })) << Describe();
    }

    std::string Describe() const
    {
        std::string text = "state " + std::to_string(State()) + " next " +
                           std::to_string(Table().GetShoe()->GetNextCard()) + ":";
        for (int32_t seat = 0; seat < Bj::kSeats; ++seat)
        {
            text += " [";
            const BjHand& hand = Seat(seat).GetHand();
            for (int32_t i = 0; i < hand.Count(); ++i)
                text += std::to_string(static_cast<const BjCard*>(hand.At(i))->GetValue()) + " ";
            text += "]";
        }
        return text;
    }

    bool Human() const { return Table().GetCurrentGambler() == human; }

    void Mouse(int32_t type, int32_t x, int32_t y, int32_t button, kelPlane* plane = nullptr)
    {
        kelEvent event;
        event.type = type;
        event.x = x;
        event.y = y;
        event.modifiers = button;
        Send(event, plane);
    }

    // A drag on the felt, from a corner far from the dialogs and the circles.
    void Drag(int32_t dx, int32_t dy, int32_t button)
    {
        constexpr int32_t kX = 300;
        constexpr int32_t kY = 150;
        Mouse(kelEvent::kButtonDown, kX, kY, button);
        Mouse(kelEvent::kButtonUp, kX + dx, kY + dy, button);
    }

    // A click in the middle of a button of a dialog.
    void ClickButton(kelButton& button, kelPlane& dialog)
    {
        const Rect& r = button.GetRect();
        const int32_t x = (r.left + r.right) / 2;
        const int32_t y = (r.top + r.bottom) / 2;
        Mouse(kelEvent::kButtonDown, x, y, kelEvent::kLeftButton, &dialog);
        Mouse(kelEvent::kButtonUp, x, y, kelEvent::kLeftButton, &dialog);
    }

    ActionDialog& Actions() const { return *Table().GetActionDialog(); }

    // The human stands on every hand left; the round ends and its pause is passed with Enter.
    void FinishRound()
    {
        const auto over = [&] { return State() == Bj::kRoundOverState; };
        while (!over())
        {
            ASSERT_TRUE(RunUntil([&] { return over() || HumanDecides(); }))
                << "state " << State() << " phase " << Table().GetPhase();
            if (HumanDecides())
                Table().ChooseAction(BjAI::kStand);
        }
        if (Table().GetDoneDialog() && Table().GetDoneDialog()->IsShown())
            Key('\r');
        ASSERT_TRUE(RunUntil([&] { return !over(); }));
    }

    BjRoom* room = nullptr;
    BjPlayer* human = nullptr;
};

// The gestures: the 50-pixel threshold, the larger of dx and dy, upward and equal drags, and the
// right button's split and double conditions.
TEST_F(BjScreenTest, GesturesChooseByTheDragRules)
{
    constexpr int32_t L = kelEvent::kLeftButton;
    constexpr int32_t R = kelEvent::kRightButton;
    const struct
    {
        int32_t first;
        int32_t second;
        int32_t dx;
        int32_t dy;
        int32_t button;
        int32_t action;
    } cases[] = {
        {8, 8, 60, 0, R, BjAI::kSplit},
        {10, 8, 60, 0, R, kNone},
        {10, 8, 40, 45, L, kNone},
        {10, 8, 0, -100, L, kNone},
        {10, 8, 60, 60, L, kNone},
        {10, 8, 50, 0, L, BjAI::kStand},
        {10, 8, 49, 0, L, kNone},
        {10, 8, -70, 55, L, BjAI::kStand},
        {10, 2, 10, 50, L, BjAI::kHit},
        {10, 2, 55, 80, L, BjAI::kHit},
        {6, 5, 0, 90, R, BjAI::kDoubleDown},
        {6, 5, 0, 40, R, kNone},
        {6, 5, 60, 90, R, BjAI::kDoubleDown},
    };
    for (const auto& c : cases)
    {
        DealHuman(c.first, c.second, {2, 3, 4, 5});
        Drag(c.dx, c.dy, c.button);
        EXPECT_EQ(human->acted ? human->action : kNone, c.action)
            << c.first << "," << c.second << " drag " << c.dx << "," << c.dy;
        EXPECT_FALSE(Table().GetFlickPad()->IsDragging());
        FinishRound();
    }
}

// The dialog shows the actions the hand allows; a disabled button ignores its click, an
// enabled one chooses. "h" points out the advised button and chooses nothing, not even Hit.
TEST_F(BjScreenTest, DialogButtonsFollowTheHandAndTheHintKeyOnlyHighlights)
{
    DealHuman(10, 6, {2});
    ActionDialog& dialog = Actions();
    ASSERT_TRUE(dialog.IsShown());
    const bool enabled[] = {true, true, true, false, true};
    for (int32_t action = 0; action < ActionDialog::kButtons; ++action)
    {
        EXPECT_EQ(dialog.GetButton(action)->IsEnabled(), enabled[action]) << action;
        EXPECT_EQ(dialog.GetButton(action)->GetLook() == kelButton::kLookDisabled,
                  !enabled[action]);
    }
    ClickButton(*dialog.GetButton(BjAI::kSplit), dialog);
    EXPECT_EQ(human->acted, 0);
    Key('h');
    EXPECT_EQ(human->acted, 0);
    const int32_t advised = Table().GetAdvice(*human);
    for (int32_t action = 0; action < ActionDialog::kButtons; ++action)
        EXPECT_EQ(dialog.GetButton(action)->GetHighlight()->IsVisible(), action == advised);
    ClickButton(*dialog.GetButton(BjAI::kHit), dialog);
    EXPECT_EQ(human->acted, 1);
    EXPECT_EQ(human->action, BjAI::kHit);
    EXPECT_FALSE(dialog.IsShown());
    FinishRound();
}

// The Actions menu's five plays follow the human's decision: on as the dialog's buttons are,
// off while nobody decides, and a chosen item plays as its button does.
TEST_F(BjScreenTest, TheActionsMenuOffersTheHumansPlaysWhileTheyDecide)
{
    constexpr int32_t kItems[] = {425, 426, 427, 428, 429};
    constexpr int32_t kActions[] = {BjAI::kHit, BjAI::kStand, BjAI::kDoubleDown, BjAI::kSplit,
                                    BjAI::kSurrender};
    CasinoMenu& bar = *room->GetMenuBar();
    for (int32_t item : kItems)
        EXPECT_FALSE(bar.FindItem(item)->IsEnabled()) << item;
    DealHuman(8, 8, {2});
    for (size_t i = 0; i < std::size(kItems); ++i)
        EXPECT_EQ(bar.FindItem(kItems[i])->IsEnabled(),
                  Actions().GetButton(kActions[i])->IsEnabled())
            << kItems[i];
    ASSERT_TRUE(bar.FindItem(425)->IsEnabled());
    bar.FindItem(425)->Choose();
    EXPECT_EQ(human->acted, 1);
    EXPECT_EQ(human->action, BjAI::kHit);
    FinishRound();
    for (int32_t item : kItems)
        EXPECT_FALSE(bar.FindItem(item)->IsEnabled()) << item;
}

// A split ace that may be split again can stand or split, never draw: the Hit button is off and
// the downward drag does nothing.
TEST_F(BjScreenTest, SplitAcesRefuseHitByButtonAndByDrag)
{
    SetRuleByte(BjRules::kResplitAcesByte, 1);
    Table().ReadRules();
    DealHuman(11, 11, {11, 9, 9, 9});
    Table().ChooseAction(BjAI::kSplit);
    ASSERT_TRUE(RunUntil([&] { return HumanDecides(); }));
    ASSERT_TRUE(human->GetHand().IsSplitAces());
    EXPECT_FALSE(Actions().GetButton(BjAI::kHit)->IsEnabled());
    EXPECT_TRUE(Actions().GetButton(BjAI::kSplit)->IsEnabled());
    Drag(0, 80, kelEvent::kLeftButton);
    EXPECT_EQ(human->acted, 0);
    Drag(80, 0, kelEvent::kLeftButton);
    EXPECT_EQ(human->action, BjAI::kStand);
    FinishRound();
}

// The pause waits for Continue; "Don't ask me again" turns it off for later rounds and saves
// byte 14 of the rule block in the player's file.
TEST_F(BjScreenTest, DontAskMeAgainEndsThePauseForGood)
{
    DealHuman(10, 8);
    Table().ChooseAction(BjAI::kStand);
    ASSERT_TRUE(RunUntil([&] { return State() == Bj::kRoundOverState; }));
    BjDoneDialog& done = *Table().GetDoneDialog();
    ASSERT_TRUE(done.IsShown());
    EXPECT_STREQ(BjDoneDialog::TitleForTable(), "Next Hand");
    for (int32_t frame = 0; frame < 300; ++frame)
        RunOneFrame(*game);
    EXPECT_EQ(State(), Bj::kRoundOverState);
    ClickButton(*done.GetCheckBox(), done);
    ASSERT_TRUE(done.GetCheckBox()->IsChecked());
    ClickButton(*done.GetButton(), done);
    EXPECT_FALSE(done.IsShown());
    EXPECT_EQ(Table().GetRules().continueButton, 0);
    EXPECT_EQ(game->GetGameBlock(GameBlock::kBlackjack, 0)->GetByte(BjRules::kContinueButtonByte),
              0);
    PlayerRecord saved;
    ASSERT_FALSE(PlayerFile::Find("Ann", saved).empty());
    EXPECT_EQ(saved.games[GameBlock::kBlackjack].GetByte(BjRules::kContinueButtonByte), 0);
    DealHuman(10, 8);
    Table().ChooseAction(BjAI::kStand);
    // The next round's betting comes without a pause.
    ASSERT_TRUE(RunUntil([&] { return State() == Bj::kTakeBetState && Human(); })) << Describe();
    EXPECT_FALSE(done.IsShown());
}
} // namespace

namespace
{
class BjHurryTest : public BjTableTest
{
protected:
    void SetUp() override
    {
        BjTableTest::SetUp();
        Bj::SetNoWaits(false);
        tex::Picture arm;
        for (int32_t cel = 0; cel < 8; ++cel)
            AddCel(arm, 0, SolidCel(20, 10, 5));
        for (int32_t view = 5026; view <= 5039; ++view)
            Write(view, arm);
        Casino();
        SetRuleByte(BjRules::kDealerVoiceByte, 0);
        EnterTable();
    }

    // Frames from the first arm picture of a deal to the end of the deal; a click on the felt
    // at the arm's first picture when `click`.
    int32_t DealFrames(bool click)
    {
        const auto armShown = [&] { return Table().GetArmA()->IsVisible(); };
        EXPECT_TRUE(
            RunUntil([&] { return Table().GetPhase() == Bj::kDealing && armShown(); }, 40000));
        if (click)
        {
            kelEvent event;
            event.type = kelEvent::kButtonDown;
            event.x = 300;
            event.y = 150;
            event.modifiers = kelEvent::kLeftButton;
            Send(event);
            EXPECT_TRUE(Table().IsHurrying());
        }
        int32_t frames = 0;
        while (Table().GetPhase() == Bj::kDealing && frames < 40000)
        {
            RunOneFrame(*game);
            ++frames;
        }
        for (int32_t seat = 0; seat < Bj::kSeats; ++seat)
            EXPECT_EQ(Seat(seat).GetHand().Count(), 2) << "seat " << seat;
        EXPECT_TRUE(RunUntil([&] { return State() == Bj::kRoundOverState; }, 40000));
        return frames;
    }
};

// A click while the dealer's arms deal hurries the rest of the deal.
TEST_F(BjHurryTest, ClickDuringTheDealHurriesIt)
{
    ASSERT_TRUE(game->AnimationsOn());
    const int32_t animated = DealFrames(false);
    const int32_t hurried = DealFrames(true);
    EXPECT_LT(hurried * 3, animated) << hurried << " against " << animated;
}
} // namespace
