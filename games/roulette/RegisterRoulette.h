#pragma once

// Gives the casino the roulette table's room and its on-line adapter.
void RegisterRoulette();
