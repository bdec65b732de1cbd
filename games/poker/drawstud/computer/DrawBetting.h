#pragma once

#include <cstdint>

class DrawDecisionTable;

// High five-card draw's computer betting for the table's current seat: an action code (0 fold,
// 1 check, 2 bet, 3 call, 4 raise); on a bet or raise the seat's betting level 1-3 is set. The
// seat's memory is kept in the draw tables for the rest of the round and the run.
int32_t DecideDrawBet(const DrawDecisionTable& table, int32_t firstRound, int32_t playersDealt,
                      int32_t playersLeft, int32_t anteMultiplier);
// The current seat's chance to win against the other seats still in with chips to bet.
double EstimateDrawWinChance(const DrawDecisionTable& table, int32_t firstRound, int32_t players);
// The current seat's hand class, preferring a draw before the draw when it promises more.
void ClassifyDrawHand(const DrawDecisionTable& table, int32_t firstRound, int32_t players);
// True when a value or bluff mode was chosen for the current seat.
bool ChooseDrawBetMode(const DrawDecisionTable& table, int32_t players);
int16_t GetDrawRaiseChance(const DrawDecisionTable& table, int32_t firstRound, int32_t level,
                           int32_t players);

// A fresh optimism for the seat, (base + four draws below `range`) hundredths, and a fresh
// distrust of every other seat; drawn at the seat's first decision of a hand.
void DrawSeatOutlook(int32_t seat, int32_t base, int32_t range);

// Lowball's betting, on the lowball personality and classes: the same modes and codes, with no
// redeal.
int32_t DecideLowballBet(const DrawDecisionTable& table, int32_t firstRound, int32_t playersDealt,
                         int32_t playersLeft);
// With `shift` 1 (at the classification) the others' betting so far weighs as first-round
// betting and their last draw is read whatever the round.
double EstimateLowballWinChance(const DrawDecisionTable& table, int32_t firstRound, int32_t players,
                                int32_t shift);
void ClassifyLowballHand(const DrawDecisionTable& table, int32_t firstRound, int32_t players);
bool ChooseLowballBetMode(const DrawDecisionTable& table, int32_t players);

// The draws of the draw deciders: the application's generator, or a test's script.
using DrawDecisionDraw = uint32_t (*)(uint32_t n);
void UseDrawDecisionDraw(DrawDecisionDraw draw);
int32_t DrawDecisionRandom(int32_t n);
