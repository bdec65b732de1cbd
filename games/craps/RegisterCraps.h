#pragma once

// Gives the casino the craps table's room and its on-line adapter.
void RegisterCraps();
