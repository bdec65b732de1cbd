/*
 * Plays 150 rounds of random buying and drawing and checks that no dollar is lost or made up. Each
 * round both seated players buy a ticket through the editor's own controls, and then games are
 * resolved by quick play, by a watched draw or by leaving the lounge. Settled nets are recounted
 * from the stored draws, and each bank must equal its start plus the nets of its tickets, deleted
 * ones included. A third player, present only as a file, shows that absent players' tickets are
 * settled too.
 */
#include "casino/dialogs/EditBox.h"
#include "casino/files/KenoPayout.h"
#include "casino/files/PlayerFile.h"
#include "engine/kel/kelPopUpMenuItem.h"
#include "games/keno/KenoEditorButton.h"
#include "games/keno/KenoEditorCheckBox.h"
#include "games/keno/KenoEditorMenu.h"
#include "games/keno/KenoTicketEditor.h"
#include "tests/games/keno/KenoFixture.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <random>

namespace
{
// The payout of one game of a ticket, counted afresh from the stored draw.
int32_t PayoutOf(const KenoTicket& ticket, const KenoHistory::Draw& draw)
{
    // Counts catches by the rule of the ticket's kind and not by calling the game's own count, so
    // that a mistake there would show as a difference.
    int32_t catches = 0;
    for (const uint8_t drawn : draw)
    {
        if (ticket.kind == KenoTicket::kBorder)
            catches += KenoTicket::IsEdgeNumber(drawn);
        else if (ticket.kind == KenoTicket::kTopOrBottom)
            catches += drawn <= 40;
        else if (ticket.kind == KenoTicket::kLeftOrRight)
            catches += drawn % 10 >= 1 && drawn % 10 <= 5;
        else
            catches += std::count(ticket.picks.begin(), ticket.picks.end(), drawn) > 0;
    }
    // The board kinds have fixed numbers and are priced with 0 picks; the kinds below kBorder use
    // the picks on the ticket.
    const int32_t picks = ticket.kind >= KenoTicket::kBorder ? 0 : ticket.CountPicks();
    return KenoPayout(ticket.kind, picks, catches, ticket.sevenDollarTable, ticket.bet);
}

class KenoSimulationTest : public keno_test::KenoTest
{
protected:
    static constexpr int32_t kStart = 100000;

    // Asked for anew at each use, because the editor may have been closed since, for instance by
    // leaving the lounge.
    KenoTicketEditor& Editor()
    {
        return TheKenoTicketEditor ? *TheKenoTicketEditor : *KenoTicketEditor::Open();
    }

    void ShowPlayer(int32_t index)
    {
        KenoTicketEditor& editor = Editor();
        // Presses in one direction only, so the index must be a seat the button reaches; otherwise
        // the loop does not end.
        while (editor.GetCurrentPlayer() != index)
            editor.Press(KenoEditorButton::kNextPlayer);
    }

    // A ticket of a random kind, size, bet and run bought through the editor's controls.
    void BuyRandomTicket(std::mt19937& dice)
    {
        KenoTicketEditor& editor = Editor();
        editor.Press(KenoEditorButton::kNew);
        // 0 stands for numbers marked by hand, 1 to 6 for the kinds in the menu.
        const int32_t kind = static_cast<int32_t>(dice() % 7);
        if (kind > 0)
            editor.MenuItemChosen(KenoTicketEditor::kFirstKindItem + kind);
        else
        {
            constexpr std::array<int32_t, 16> kSizes{1, 2,  3,  4,  5,  6,  7,  8,
                                                     9, 10, 11, 12, 13, 14, 15, 20};
            const int32_t size = kSizes[dice() % kSizes.size()];
            // The same number may be rolled twice, so the loop goes by the picks on the ticket and
            // not by the number of rolls.
            while (editor.GetTicket().CountPicks() < size)
                editor.GetNumberBox(static_cast<int32_t>(1 + dice() % 80))->Check();
            if (size >= 4 && size <= 6 && dice() % 2)
                editor.GetFlagBox()->Check();
        }
        editor.BetChosen(static_cast<int32_t>(dice() % 4));
        editor.GetGamesBox()->SetText(std::to_string(1 + dice() % 6).c_str());
        editor.Press(KenoEditorButton::kBuy);
    }

    // Settled tickets leave their slots; their nets are kept for the books.
    void ClearSettled(int32_t seat, int64_t& archived)
    {
        ShowPlayer(seat);
        // Goes from the last slot down, so a deletion cannot shift the slots still to be visited.
        for (int32_t slot = PlayerRecord::kTicketSlots - 1; slot >= 0; --slot)
        {
            const KenoTicket& ticket = game->GetPlayerRecord(seat)->tickets[slot];
            if (ticket.firstGame == 0 || !ticket.done)
                continue;
            // The net is taken before the deletion, because the ticket is a reference into the
            // slot being cleared.
            archived += ticket.net;
            KenoTicketEditor& editor = Editor();
            // Starts from the new ticket's page and steps back until the editor stands on this
            // slot.
            editor.Press(KenoEditorButton::kNew);
            while (editor.GetPlayer(seat).position > slot)
                editor.Press(KenoEditorButton::kPreviousTicket);
            editor.Press(KenoEditorButton::kDelete);
        }
    }

    void CheckSettledNets(int32_t seat)
    {
        for (const KenoTicket& ticket : game->GetPlayerRecord(seat)->tickets)
        {
            if (ticket.firstGame == 0 || !ticket.done)
                continue;
            int64_t paid = 0;
            // LastGame is not reduced, so the loop can run past 1000 and each number is brought
            // back into 1 to 1000: 1000 stays 1000 and 1001 becomes 1. The draws must still be in
            // the history, so settled tickets should not be kept until their numbers come round
            // again.
            for (int64_t g = ticket.firstGame; g <= ticket.LastGame(); ++g)
                paid += PayoutOf(ticket, game->GetKenoHistory().GetDraw(
                                             static_cast<int32_t>((g - 1) % 1000 + 1)));
            EXPECT_EQ(ticket.net, -ticket.bet * ticket.games + paid);
        }
    }

    // Open tickets count too, since their cost left the bank when they were bought. A firstGame of
    // 0 marks an empty slot.
    int64_t Nets(const PlayerRecord& record)
    {
        int64_t sum = 0;
        for (const KenoTicket& ticket : record.tickets)
            if (ticket.firstGame != 0)
                sum += ticket.net;
        return sum;
    }
};

TEST_F(KenoSimulationTest, EveryDollarIsAccountedForOverHundredsOfDraws)
{
    // A fixed seed of its own, apart from the fixture's source for the draws, so a failure can be
    // repeated.
    std::mt19937 dice(1234);
    PlanHuman(0, "Ada", MakeMoney(kStart, 0), 1);
    PlanHuman(1, "Bea", MakeMoney(kStart, 0), 2);
    // Cy is away: his file's ticket is settled into the file and waits for his visit.
    PlayerRecord away;
    std::snprintf(away.name, sizeof away.name, "Cy");
    away.seatKind = PlayerRecord::kHuman;
    away.bank = MakeMoney(kStart, 0);
    // 100 games at $5 cost $500, but the bank above is not lowered for it, which matters for the
    // sums at the end.
    away.tickets[0] = OfKind(KenoTicket::kTopOrBottom, 1, 100);
    away.tickets[0].net = -500;
    ASSERT_TRUE(PlayerFile::Write(away, "user3.log"));

    EnterLounge();
    std::array<int64_t, 2> archived{};
    int32_t draws = 0;
    for (int32_t round = 0; round < 150; ++round)
    {
        for (int32_t seat = 0; seat < 2; ++seat)
        {
            ShowPlayer(seat);
            BuyRandomTicket(dice);
        }
        // 0 to 5 is quick play, 6 to 8 a watched draw and 9 a draw the players walk out on. With
        // nothing to resolve, quick play gives way to a watched draw.
        const uint32_t way = dice() % 10;
        const int32_t before = CurrentGame();
        if (way < 6 && Editor().GamesToResolve() > 0)
            Editor().MenuItemChosen(KenoTicketEditor::kQuickPlayItem);
        else if (way < 9)
        {
            DueNow();
            RunOneFrame(*game);
            ASSERT_TRUE(RunDraw());
        }
        else
        {
            DueNow();
            for (int frame = 0; frame < 1 + static_cast<int>(dice() % 600); ++frame)
                RunOneFrame(*game);
            Leave();
            EnterLounge();
        }
        // The number may have wrapped: from 995 to 3 is (3 - 995 + 1000) % 1000 = 8 draws.
        draws += (CurrentGame() - before + 1000) % 1000;
        // Each twentieth round the settled tickets are checked and cleared, which frees slots and
        // keeps their draws recent enough to recount.
        if (round % 20 == 19)
            for (int32_t seat = 0; seat < 2; ++seat)
            {
                CheckSettledNets(seat);
                ClearSettled(seat, archived[seat]);
            }
    }
    EXPECT_GT(draws, 300);
    for (int32_t seat = 0; seat < 2; ++seat)
    {
        const PlayerRecord& record = *game->GetPlayerRecord(seat);
        CheckSettledNets(seat);
        EXPECT_EQ(record.unpaidKenoWinnings, 0);
        EXPECT_EQ(record.bank.cents, 0);
        // Deleted tickets are in archived and the rest in Nets, so together they cover each ticket
        // the player bought.
        EXPECT_EQ(int64_t{record.bank.dollars}, kStart + archived[seat] + Nets(record)) << seat;
        PlayerRecord file;
        ASSERT_TRUE(PlayerFile::Read(file, seat == 0 ? "user1.log" : "user2.log"));
        EXPECT_EQ(file.bank.dollars, record.bank.dollars);
    }
    PlayerRecord cy;
    ASSERT_TRUE(PlayerFile::Read(cy, "user3.log"));
    EXPECT_EQ(cy.bank.dollars, kStart);
    // Adding back the $500 cost leaves the payouts alone. They wait as unpaid winnings, so the
    // bank in the file has not changed.
    EXPECT_EQ(int64_t{cy.unpaidKenoWinnings}, cy.tickets[0].net + 500);
    EXPECT_GT(cy.unpaidKenoWinnings, 0);
}
} // namespace
