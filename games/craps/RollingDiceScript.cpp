/*
 * Runs a roll in two steps. State 0 hides the big dice and starts a tumbling cycle on each table
 * die; the state after it shows the result, tells the table that the dice have stopped and sets
 * the round script's next state. On-line play and local play differ only in which state the round
 * goes to.
 */
#include "games/craps/RollingDiceScript.h"

#include "casino/online/ORVO.h"
#include "engine/kel/kelProp.h"
#include "games/craps/Craps.h"
#include "games/craps/RollingDiceCycle.h"

void RollingDiceScript::ChangeState(int32_t newState)
{
    kelScript::ChangeState(newState);
    if (!TheCraps)
        return;
    if (newState == 0)
    {
        TheCraps->GetBigDiceBack()->Hide();
        for (int32_t die = 0; die < 2; ++die)
        {
            TheCraps->GetBigDie(die)->Hide();
            // Only the first die's cycle has this script as its caller, so the script is cued once
            // and not once for each die.
            TheCraps->GetDie(die)->SetCycle(new RollingDiceCycle(die, die == 0 ? this : nullptr));
        }
        return;
    }
    if (TheCraps->GetOptions().showBigDice)
    {
        TheCraps->GetBigDiceBack()->Show();
        TheCraps->GetBigDie(0)->SetCel(TheCraps->GetDie1() - 1);
        TheCraps->GetBigDie(1)->SetCel(TheCraps->GetDie2() - 1);
        TheCraps->GetBigDie(0)->Show();
        TheCraps->GetBigDie(1)->Show();
    }
    TheCraps->DiceStopped();
    kelScript* round = TheCraps->GetRoundScript();
    // On-line the server has settled the roll: the round presents its results.
    if (TheORVOCore && round)
    {
        round->SetNextState(Craps::kOrvoRollDone);
        round->SetTicks(0);
        round->SetScript(nullptr);
        return;
    }
    if (!round)
        return;
    round->SetNextState(Craps::kCallRoll);
    round->SetTicks(0);
    // Dropping the script deletes it: nothing of it runs after.
    round->SetScript(nullptr);
}
