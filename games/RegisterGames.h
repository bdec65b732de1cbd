#pragma once

// Every game of the casino registers its rooms, its on-line adapter and its hooks: what the
// program does before it starts, and what a test does that plays the casino's tables. Static
// libraries drop the registrations no one calls, so each is called here by name.
void RegisterGames();
