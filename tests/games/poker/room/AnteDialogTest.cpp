#include "games/poker/room/AnteDialog.h"

#include "engine/kel/kelScript.h"
#include "games/poker/room/AnteButton.h"
#include "games/poker/room/NoAnteButton.h"
#include "tests/games/poker/room/PokerRoomFixture.h"

#include <vector>

namespace
{
using namespace poker_room;

class WaitingScript : public kelScript
{
public:
    void SetTicks(int32_t ticks) override { woken.push_back(ticks); }
    std::vector<int32_t> woken;
};

// The human seat's answer, by every key and with no script to wake: the status of the table's
// current seat, the result, and the dialog hidden.
TEST_F(PokerRoomTest, TheAnteDialogSetsTheCurrentSeatInOrOut)
{
    EnterRoom();
    PokerGame& table = Table();
    AnteDialog dialog;
    dialog.Build();
    dialog.Hide();
    EXPECT_EQ(dialog.GetAnteButton()->GetRect().left, 6);
    EXPECT_EQ(dialog.GetAnteButton()->GetRect().top, 29);
    EXPECT_EQ(dialog.GetNoAnteButton()->GetRect().top, 61);
    struct Case
    {
        uint8_t key;
        bool withScript;
        int32_t result, status;
    };
    const Case cases[] = {
        {27, true, AnteDialog::kResultNoAnte, PokerPlayer::kOut},
        {' ', true, AnteDialog::kResultAnte, PokerPlayer::kIn},
        {'S', false, AnteDialog::kResultNoAnte, PokerPlayer::kOut},
        {'A', false, AnteDialog::kResultAnte, PokerPlayer::kIn},
    };
    for (const Case& c : cases)
    {
        const int32_t seat = 5;
        table.SetCurrentSeat(seat);
        table.GetSeat(seat)->SetStatus(c.status == PokerPlayer::kIn ? PokerPlayer::kOut
                                                                    : PokerPlayer::kIn);
        WaitingScript script;
        dialog.Show(c.withScript ? &script : nullptr);
        Type(c.key);
        EXPECT_EQ(dialog.GetResult(), c.result) << c.key;
        EXPECT_EQ(table.GetSeat(seat)->GetStatus(), c.status) << c.key;
        EXPECT_TRUE(dialog.IsHidden()) << c.key;
        EXPECT_EQ(script.woken, c.withScript ? std::vector<int32_t>{0} : std::vector<int32_t>{})
            << c.key;
        // Hidden, the dialog hears no key; the answer stays until the next one.
        Type(c.key == 27 ? 'A' : 27);
        EXPECT_EQ(dialog.GetResult(), c.result) << c.key;
    }
}
// Each seat owns its dialog, hidden at its place. Only a table whose auto-ante flag is off asks
// the human (not when it deals): the seat sits out until the answer, which wakes the script;
// otherwise a seat with one unit antes at once.
TEST_F(PokerRoomTest, EachSeatAsksTheHumanByItsOwnAnteDialog)
{
    EnterRoom();
    PokerGame& table = Table();
    for (int32_t chair = 0; chair < PokerGame::kSeats; ++chair)
    {
        const AnteDialog* dialog = table.GetSeat(chair)->GetAnteDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetLeft(), 268);
        EXPECT_EQ(dialog->GetTop(), 211);
        EXPECT_TRUE(dialog->IsHidden());
    }
    const int32_t human = 5;
    PokerPlayer& seat = *table.GetSeat(human);
    ASSERT_EQ(seat.GetKind(), PokerPlayer::kHumanSeat);
    struct Case
    {
        int32_t autoAnte;
        int32_t dealer;
        bool asked;
    };
    const Case cases[] = {{1, 0, false}, {0, human, false}, {0, 0, true}};
    for (const Case& c : cases)
    {
        table.SetAutoAnte(c.autoAnte);
        table.SetDealer(c.dealer);
        table.SetCurrentSeat(2);
        WaitingScript script;
        EXPECT_EQ(seat.DecideAnte(&script), 1);
        EXPECT_EQ(seat.GetAnteDialog()->IsHidden(), !c.asked) << c.autoAnte << c.dealer;
        EXPECT_EQ(seat.GetStatus(), c.asked ? PokerPlayer::kOut : PokerPlayer::kIn);
        if (!c.asked)
            continue;
        EXPECT_EQ(table.GetCurrentSeat(), human);
        EXPECT_TRUE(script.woken.empty());
        Type('A');
        EXPECT_EQ(seat.GetStatus(), PokerPlayer::kIn);
        EXPECT_EQ(script.woken, std::vector<int32_t>{0});
    }
    table.SetAutoAnte(1);
}
} // namespace
