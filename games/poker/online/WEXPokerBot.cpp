/*
 * Plays the local seat through the dialogs' own buttons. Each frame Update checks whether an ante,
 * play, bet or discard dialog is showing and counts the frames; once the wait is over, Answer
 * deals with the first one shown, in that fixed order. Raising takes two answers, one for the play
 * dialog and one for the bet dialog that follows it. Discards works from the card bytes alone and
 * touches no dialog.
 */
#include "games/poker/online/WEXPokerBot.h"

#include "engine/platform/IniFile.h"
#include "engine/platform/VApplication.h"
#include "games/poker/online/WEXAnteButton.h"
#include "games/poker/online/WEXAnteDialog.h"
#include "games/poker/online/WEXBetDialog.h"
#include "games/poker/online/WEXDiscardButton.h"
#include "games/poker/online/WEXDiscardDialog.h"
#include "games/poker/online/WEXMakePlayButton.h"
#include "games/poker/online/WEXMakePlayDialog.h"
#include "games/poker/online/WEXPokerCard.h"
#include "games/poker/online/WEXPokerGame.h"
#include "games/poker/online/WEXPokerOKButton.h"
#include "games/poker/online/WEXPokerPlayer.h"
#include "games/poker/online/WEXRoomPoker.h"
#include "games/poker/room/BetCancelButton.h"
#include "games/poker/room/BetDollarButton.h"
#include "games/poker/room/BetOKButton.h"

#include <algorithm>
#include <array>

namespace
{
constexpr int32_t kMaxDiscards = 3;
// Bounds the clicking in Answer, so a minimum the chips cannot reach does not hold the frame in an
// endless loop.
constexpr int32_t kChipClicks = 40;
// The $25 chip of the bet dialog.
constexpr int32_t kBetChip = 2;

bool Shown(const kelPlane* dialog)
{
    return dialog && !dialog->IsHidden();
}
} // namespace

bool WEXPokerBot::Wanted()
{
    if (!TheApplication || !TheApplication->GetSettings())
        return false;
    IniFile network(TheApplication->GetSettings()->GetPath().c_str(), "Network");
    return network.GetInt("Bot", 0) == 1;
}

WEXPokerBot::WEXPokerBot()
{
    random.Seed(ClockSeed());
}

void WEXPokerBot::Update(WEXRoomPoker& room)
{
    const bool asked = Shown(room.GetAnteDialog()) || Shown(room.GetMakePlayDialog()) ||
                       Shown(room.GetBetDialog()) || Shown(room.GetDiscardDialog());
    if (!asked)
    {
        waited = 0;
        return;
    }
    // The count grows only while some dialog is up, so the click falls on the 20th frame in a row.
    if (++waited < kThinkFrames)
        return;
    waited = 0;
    Answer(room);
}

// Ranks run from 0 for a deuce to 12 for an ace. Ranks 3, 3, 0, 7, 11 throw the 0 and the 7: the
// pair stays, and so does the 11, because rank 9 and up is kept. Ranks 0, 2, 4, 6, 8 throw the
// first three and stop at the limit.
std::array<bool, 5> WEXPokerBot::Discards(const std::array<uint8_t, 5>& cards)
{
    std::array<int32_t, 16> ofRank{};
    for (uint8_t card : cards)
        ++ofRank[card & 0x0F];
    std::array<bool, 5> thrown{};
    std::array<int32_t, 5> order{0, 1, 2, 3, 4};
    // The lowest unpaired cards go first.
    std::sort(order.begin(), order.end(),
              [&cards](int32_t a, int32_t b) { return (cards[a] & 0x0F) < (cards[b] & 0x0F); });
    int32_t count = 0;
    for (int32_t i : order)
        if (ofRank[cards[i] & 0x0F] == 1 && count < kMaxDiscards && (cards[i] & 0x0F) < 9)
        {
            thrown[i] = true;
            ++count;
        }
    return thrown;
}

void WEXPokerBot::Answer(WEXRoomPoker& room)
{
    if (WEXAnteDialog* ante = room.GetAnteDialog(); Shown(ante))
    {
        ante->GetAnteButton()->DoAction(0);
        return;
    }
    if (WEXMakePlayDialog* play = room.GetMakePlayDialog(); Shown(play))
    {
        // A 0 folds, a 1 or 2 raises if that button is enabled, and the rest check or call.
        const uint32_t r = random.Next(10);
        if (r == 0)
            play->GetFoldButton()->DoAction(0);
        else if (r <= 2 && play->GetRaiseButton()->IsEnabled())
            play->GetRaiseButton()->DoAction(0);
        else
            play->GetCallButton()->DoAction(0);
        return;
    }
    if (WEXBetDialog* bet = room.GetBetDialog(); Shown(bet))
    {
        for (int32_t click = 0; click < kChipClicks && bet->GetAmount() < bet->GetMinimum();
             ++click)
            bet->GetChip(kBetChip)->DoAction(0);
        // An amount of 0 is cancelled even when the minimum is 0 too.
        if (bet->GetAmount() > 0 && bet->GetAmount() >= bet->GetMinimum())
            bet->GetBetOKButton()->DoAction(0);
        else
            bet->GetBetCancelButton()->DoAction(0);
        return;
    }
    WEXDiscardDialog* discard = room.GetDiscardDialog();
    const WEXPokerGame* table = room.GetTable();
    const WEXPokerPlayer* own = table ? table->GetLocalSeat() : nullptr;
    if (!Shown(discard) || !own)
        return;
    std::array<uint8_t, 5> cards{};
    for (int32_t i = 0; i < own->CountCards() && i < 5; ++i)
        cards[static_cast<size_t>(i)] = own->CardAt(i)->GetCardByte();
    const std::array<bool, 5> thrown = Discards(cards);
    for (int32_t i = 0; i < 5; ++i)
        if (thrown[static_cast<size_t>(i)])
            discard->GetCardButton(i)->DoAction(0);
    discard->GetOKButtonOfDraw()->DoAction(0);
}
