#pragma once

#include <string>

class PokerGame;

// The tutorial's betting lesson for the question the make-play dialog asks: what its buttons do
// and how the table's draw or stud hand stands for the current seat.
class BettingHints
{
public:
    static std::string ButtonsText(bool check, bool open, bool raiseEnabled);
    // The draw family's advice; after the draw, a reading of every other seat still in.
    static std::string DrawStrategy(const PokerGame& table, bool afterTheDraw);
    // The stud family's summary of the face-up cards.
    static std::string StudStrategy(const PokerGame& table);
};
