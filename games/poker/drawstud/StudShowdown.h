#pragma once

#include "games/poker/drawstud/HandShowdown.h"

// The stud hand's end as the shared showdown plays it, with the stud rules: each seat's hand
// valued by the variant's wild cards, split rule or declare, the pot split into a high and a
// second half where the variant says so, the stud observation records and the stud remarks.
class StudShowdown : public HandShowdown
{
public:
    // The stud flow's states 51 to 60.
    static constexpr Situations kStudSituations{0, 7, 8, 9, 10, 11, 12};
    static constexpr Rules kStudRules{{51, 52, 53, 54, 55, 56, 57, 58, 60, 55, 55},
                                      kStudSituations,
                                      30,
                                      10,
                                      30,
                                      45,
                                      kLongestPauseSeconds,
                                      true};

    StudShowdown();

protected:
    void ShowSeat(PokerGame& game, int32_t seatNumber) override;
    void AwardPot(PokerGame& game) override;
    void NoteUncontestedWin(PokerGame& game, int32_t chair) override;
    void Remark(PokerGame& game, kelScript& flow) override;

private:
    void AwardHalves(PokerGame& game);
    void HumanWinnerRemark(PokerGame& game, PokerPlayer& human, kelScript& flow);
};
