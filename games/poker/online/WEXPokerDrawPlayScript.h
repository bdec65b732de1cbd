#pragma once

#include "engine/kel/kelScript.h"

#include <cstdint>
#include <vector>

class ObservationRecord;
class WEXPokerGame;
class WEXPokerPlayer;

// One hand of five-card draw at the on-line room's own table, from the first betting round to
// the last pot paid: the computer seats decide with the draw deciders, the player answers the
// make-play, bet and discard dialogs. Its end wakes the room script.
class WEXPokerDrawPlayScript : public kelScript
{
public:
    // Where the flow waits for the player's dialogs.
    static constexpr int32_t kMakePlayAnswer = 6;
    static constexpr int32_t kBetAnswer = 7;
    static constexpr int32_t kDiscardAnswer = 21;

    void ChangeState(int32_t newState) override;

    // The money side of the current seat's play; -99 for a probe, which only names the play.
    int32_t PlaySeatCall(bool probe);
    int32_t PlaySeatBet(bool probe, int32_t amount);
    int32_t PlaySeatRaise(bool probe, int32_t amount);

private:
    void Go(int32_t state, int32_t ticks);
    void Wait(int32_t state);
    WEXPokerPlayer& Current() const;
    void Start();
    void SortHands();
    void StartRound();
    void Highlight();
    void Decide();
    void TakeMakePlayAnswer();
    void TakeBetAnswer();
    void TakeOwnPlay();
    void PreviewPlay();
    void ApplyPlay();
    void FollowPot();
    void ReturnUncalled();
    void EndRound();
    void StartDraw();
    void DrawSeat();
    void DecideDiscards();
    void DiscardFlagged();
    void TakeOwnDiscards();
    void DealReplacement();
    void LayOutDraw();
    void NextDrawSeat();
    void Showdown();
    void ShowNextHand();
    void Award();
    void Uncontested();
    void EndRemark();
    void HandBack();
    // The observation records of every occupied seat, which learn from what the hand shows.
    std::vector<ObservationRecord*> Observers();

    // Pays the current seat's stake in units; all-in when it cannot cover them.
    void Pay(WEXPokerPlayer& seat, int64_t units);
    void PayWinner(int32_t handSeat, int64_t units);
    void StepToNextInHand();
    bool IsBigPot(int64_t units) const;
    bool IsSmallPot(int64_t units) const;
    int32_t BetSize() const;
    int32_t MaximumBet() const;
};
