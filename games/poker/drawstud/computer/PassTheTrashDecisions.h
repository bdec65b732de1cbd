#pragma once

#include <array>
#include <cstdint>

// A computer seat's choices in Pass the Trash. Only the pass reads the cards; the rest is
// chance, so no seat gives its hand away by how it bets, discards or declares.
//
// The current seat's betting action: 0 fold, 1 check, 2 bet, 3 call, 4 raise.
int32_t DecideTrashBet();
// The three list positions the seat passes, highest first: it keeps its four best low cards.
void DecideTrashPass(int32_t seat, std::array<int32_t, 3>& positions);
// Two cards flagged to discard (order -1), the other five numbered 0-4 in the order shown.
void DecideTrashDiscards(int32_t seat, std::array<int32_t, 7>& discards,
                         std::array<int16_t, 7>& order);
// 1 high, 0 low.
int32_t DecideTrashDeclare(int32_t seat);
