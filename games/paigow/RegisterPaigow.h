#pragma once

// Gives the casino the pai gow table's room, its on-line adapter, and whether the human is
// setting a hand, which the shell asks before it lets the seats change.
void RegisterPaigow();
