#pragma once

#include <cstdint>

class kelScript;
class PokerGame;
class PokerPlayer;

// The end of a draw or stud hand: each pot contested and awarded in turn, the uncontested win,
// the observers' notes, the winner's or an opponent's remark, the tournament check, a pause by
// the game speed and the hand-over to the room's script. Each flow gives its own state numbers,
// waits and remark situations, and may override how a seat is shown, how a pot is paid and what
// the characters say; the loop over the pots and the end of the hand stay here.
class HandShowdown
{
public:
    // The flow's state numbers for each step; a step a flow does not run is -1.
    struct States
    {
        int32_t contest, show, award, uncontested, remark, tournamentWon, pause, toEnd, end;
        // Where the flow goes once every pot is paid, and after an uncontested win.
        int32_t afterPots, afterUncontested;
    };
    // The end-of-hand remark situations the flow numbers them by.
    struct Situations
    {
        int32_t none, won, lead, smallPot, bigPot, uncontested, shared;
    };
    struct Rules
    {
        States states;
        Situations situations;
        int32_t shownTicks;    // after each shown hand
        int32_t allShownTicks; // after the last one
        int32_t awardTicks;    // after each award, before the next pot
        // After an uncontested win: a fixed wait, or by the speed setting (up to this many
        // seconds) when the ticks are -1.
        int32_t uncontestedTicks;
        int32_t uncontestedLongestSeconds;
        // Observers' notes, the remark situations and the jacks opener's show.
        bool notesAndRemarks;
    };

    // The hand's figures the flow keeps for the whole run.
    struct Fields
    {
        int32_t& playersDealt;
        // Set at the end of the last betting round; only the first award judges its size.
        int32_t& reachedShowdown;
        int32_t& remarkSituation;
        int32_t& remarkSeat;
        int32_t& tournamentWinner;
        // Where the answer of each award is kept, when the flow keeps it.
        int32_t* awardAnswer = nullptr;
    };

    static constexpr Situations kDrawSituations{0, 8, 9, 10, 11, 12, 13};
    static constexpr int32_t kByTheSpeed = -1;
    static constexpr int32_t kLongestPauseSeconds = 3;
    // The draw flow's states 33 to 42.
    static constexpr Rules kDrawRules{{33, 34, 35, 36, 37, 38, 39, 40, 42, 37, 37},
                                      kDrawSituations,
                                      30,
                                      10,
                                      30,
                                      45,
                                      kLongestPauseSeconds,
                                      true};

    HandShowdown(const Rules& rules, const Fields& fields) : rules(rules), fields(fields) {}
    // The draw flow's figures, kept in its hand state.
    static Fields DrawFlowFields();
    // The end of the hand: the next deal is allowed and the room's script deletes the flow.
    static void HandOver(kelScript& flow);
    virtual ~HandShowdown() = default;
    HandShowdown(const HandShowdown&) = delete;
    HandShowdown& operator=(const HandShowdown&) = delete;

    // Runs the flow's state when it is one of the showdown's and names the next; false for any
    // other state. After the end state the flow is deleted: the caller returns at once.
    bool Run(kelScript& flow, int32_t state);

    // The thresholds in units, drawn afresh at each test.
    static int64_t BigPot(const PokerGame& game, int32_t playersDealt);
    static int64_t SmallPot(const PokerGame& game, int32_t playersDealt);
    // Seconds of the pause before the next hand: one more than the speed delay while it is 0 to
    // 2, else the longest.
    static int32_t PauseSeconds(int32_t longest);
    // The n-th (0 first) computer seat in chair order, all of them or those still in the hand;
    // the count when n is -1.
    static int32_t ComputerSeat(const PokerGame& game, int32_t n, bool inHandOnly);

protected:
    // The seat with this pot number turns its cards up and registers its hand.
    virtual void ShowSeat(PokerGame& game, int32_t seatNumber);
    // Pays the pot being settled and sets the remark situation.
    virtual void AwardPot(PokerGame& game);
    // Every occupied seat notes the winner of an uncontested pot.
    virtual void NoteUncontestedWin(PokerGame& game, int32_t chair);
    // The end-of-hand remark; the flow goes on when the line ends.
    virtual void Remark(PokerGame& game, kelScript& flow);

    // One winner of a shared pot, in the pot's order: the first computer among them speaks, a
    // later one takes its place on an even draw, and a human met before any computer keeps
    // everyone quiet. `computerMet` starts false for each pot.
    void NoteSharedWinner(const PokerGame& game, int32_t chair, bool& computerMet);
    // The situation of a single winner's `units` at the showdown.
    int32_t SizeOfWin(const PokerGame& game, int64_t units) const;
    static bool IsComputer(const PokerGame& game, int32_t chair);

    Rules rules;
    Fields fields;

private:
    void Contest(PokerGame& game, kelScript& flow);
    void Show(PokerGame& game, kelScript& flow);
    void Uncontested(PokerGame& game, kelScript& flow);
    void TournamentAndRemark(PokerGame& game, kelScript& flow);
    void TournamentWon(PokerGame& game, kelScript& flow);
    static void Next(kelScript& flow, int32_t state, int32_t ticks);
};
