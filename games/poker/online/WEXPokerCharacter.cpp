/*
 * Chooses which seat comments on a play or result, and how, then lets that seat's character speak.
 * Each path through Remark either wakes the calling script at once or passes it on to the speech,
 * so a script that set its next state beforehand can go on.
 */
#include "games/poker/online/WEXPokerCharacter.h"

#include "engine/kel/kelScript.h"
#include "engine/platform/Random.h"
#include "games/poker/online/PokerRemarkRules.h"
#include "games/poker/online/WEXPokerGame.h"
#include "games/poker/online/WEXPokerPlayer.h"
#include "games/poker/table/CardSet.h"
#include "games/poker/table/HandSwitches.h"
#include "games/poker/table/HandValue.h"

namespace
{
constexpr double kGenericChance = 0.1;

void Wake(kelScript* caller)
{
    if (caller)
        caller->SetTicks(0);
}
} // namespace

void WEXPokerCharacter::Remark(kelScript* caller, int32_t situation, double importance)
{
    const WEXPokerGame* table = WEXPokerGame::Current();
    if (!table || situation == PokerRemarkRules::kNoRemark)
    {
        Wake(caller);
        return;
    }
    // The choice may name another chair and another situation than those passed in, so both are
    // tested again below before anyone speaks.
    const PokerRemarkRules::Remark remark = PokerRemarkRules::Choose(
        table->RemarkSeats(), tableSeat, situation, importance,
        [](int32_t n) { return static_cast<int32_t>(RandomBelow(static_cast<uint32_t>(n))); });
    const WEXPokerPlayer* speaker = table->GetSeat(remark.speaker);
    BoardCharacter* voice = speaker ? speaker->GetCharacter() : nullptr;
    if (remark.situation == PokerRemarkRules::kNoRemark || !voice)
    {
        Wake(caller);
        return;
    }
    voice->DoLipSyncComplete(remark.situation, remark.second, kGenericChance, remark.importance,
                             caller, 0);
}

void WEXPokerCharacter::RemarkWinStrong(kelScript* caller)
{
    // The cards judged are those of kLocalSeat, whichever character was asked. With no table or no
    // such seat, the plain remark 207 is passed on.
    const WEXPokerGame* table = WEXPokerGame::Current();
    const WEXPokerPlayer* player = table ? table->GetSeat(WEXPokerGame::kLocalSeat) : nullptr;
    const bool strong =
        player &&
        player->GetCards().Evaluate(HandSwitches::HighHand).GetCategory() >= HandValue::Straight;
    Remark(caller, strong ? 236 : 207, 1.0);
}
