#pragma once

#include <cstdint>
#include <string>

class CardSet;

// At the human's turn in a board-card hand: the seat's hand named on its plaques and its
// cards marked, and, in Texas Hold'em and the Omaha games, two lines on what the shared cards
// allow every player, kept in the table's hint texts and written into the tutorial's strategy
// topic.
class BoardHints
{
public:
    struct Lines
    {
        std::string first;
        std::string second;
    };

    static void ShowHints(int32_t boardUp);

    static Lines TexasLines(const CardSet& board);
    // The second line is the Omaha game's reminder, or what the board allows the low half.
    static Lines OmahaLines(const CardSet& board, int32_t boardUp, bool hiLo, bool homeGame);
    static std::string TopicText(bool texas, const Lines& lines);
    // "A" for the ace, the digit for a two to an eight, "?" for anything else.
    static char LowRankLetter(int32_t rank);

private:
    static void NameHand(int32_t boardUp);
};
