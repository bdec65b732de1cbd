#pragma once

// Gives the casino the poker room, the on-line table's room in its place while a session is
// open, the on-line adapter of every poker game, and whether the table deals a draw game.
void RegisterPoker();
