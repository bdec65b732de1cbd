/*
 * Holds the lobby's fixed content: a table of clickable spots for each area, and an index that
 * joins it to a background and a run of ambient views. Navigator looks an area up with Find,
 * builds one HotSpot per row and gets the row's numbers back through EnterHotSpot when it is
 * clicked. Row order is data too, since it picks the shape: inserting or moving a row shifts the
 * shapes of those after it.
 */
#include "casino/lobby/LobbyArea.h"

namespace
{
// A row such as {2, 6, 11, 25, 0} opens room 6 with machine 11, coin value 25 and no grand-prize
// flag. A coin value of 0 goes with the $0.25 captions. Rows that repeat are separate shapes. The
// row of kind 5 takes 15 clicks, and its empty caption keeps it from showing a tooltip.
constexpr HotSpotRecord kArea1201[] = {
    {2, 6, 11, 25, 0, "Progressive\n$25"},
    {2, 6, 5, 1, 0, "Cover The Spread\n$1"},
    {2, 7, 10, 5, 0, "Wild Party\n$5"},
    {2, 7, 9, 5, 0, "Jokers Wild\n$5"},
    {2, 7, 7, 5, 0, "Wild Country\n$5"},
    {2, 7, 0, 5, 0, "Easy Money\n$5"},
    {2, 6, 4, 1, 0, "Shoes\n$1"},
    {2, 6, 3, 1, 0, "Bug Out\n$1"},
    {2, 6, 9, 1, 0, "Flying High\n$1"},
    {2, 6, 2, 1, 0, "Safari\n$1"},
    {2, 6, 5, 1, 0, "Cover The Spread\n$1"},
    {2, 6, 6, 1, 0, "Sweet Success\n$1"},
    {2, 6, 7, 1, 0, "Monsters\n$1"},
    {2, 6, 1, 1, 0, "Jurassic\n$1"},
    {2, 6, 9, 1, 0, "Flying High\n$1"},
    {2, 6, 6, 1, 0, "Sweet Success\n$1"},
    {2, 6, 3, 1, 0, "Bug Out\n$1"},
    {2, 6, 0, 1, 0, "Gone Fishin'\n$1"},
    {2, 6, 9, 5, 0, "Flying High\n$5"},
    {2, 6, 3, 5, 0, "Bug Out\n$5"},
    {2, 6, 1, 5, 0, "Jurassic\n$5"},
    {2, 6, 6, 5, 0, "Sweet Success\n$5"},
    {2, 6, 10, 5, 0, "Alien Invasion\n$5"},
    {2, 6, 8, 5, 0, "Funny Money\n$5"},
    {2, 6, 3, 5, 0, "Bug Out\n$5"},
    {2, 6, 5, 5, 0, "Cover The Spread\n$5"},
    {2, 6, 0, 5, 0, "Gone Fishin'\n$5"},
    {2, 6, 2, 5, 0, "Safari\n$5"},
    {2, 6, 7, 25, 0, "Monsters\n$25"},
    {2, 6, 10, 25, 0, "Alien Invasion\n$25"},
    {2, 6, 0, 25, 0, "Gone Fishin'\n$25"},
    {2, 6, 5, 25, 0, "Cover The Spread\n$25"},
    {2, 6, 2, 0, 0, "Safari\n$0.25"},
    {2, 6, 3, 0, 0, "Bug Out\n$0.25"},
    {2, 6, 10, 100, 0, "Alien Invasion\n$100"},
    {2, 7, 3, 100, 0, "A-10 Shun\n$100"},
    {2, 7, 0, 100, 0, "Easy Money\n$100"},
    {2, 7, 10, 100, 0, "Wild Party\n$100"},
    {2, 7, 5, 100, 0, "Wild Thing\n$100"},
    {2, 7, 8, 100, 0, "Joker Poker\n$100"},
    {3, 0, 0, 0, 0, "Loans"},
    {5, 1, 15, 0, 0, ""},
    {2, 6, 9, 1, 0, "Flying High\n$1"},
    {1, 1229, 0, 0, 0, "Poker"},
};
// Each slot row here ends in 1, which EnterGame hands to SetSlotGrandPrize. The last row's empty
// caption is replaced by the sticker price when the spots are built, and a click on it is claimed
// but leads nowhere.
constexpr HotSpotRecord kArea1202[] = {
    {2, 6, 3, 5, 1, "Bug Out\n$5"},
    {2, 6, 8, 5, 1, "Funny Money\n$5"},
    {2, 6, 1, 5, 1, "Jurassic\n$5"},
    {2, 6, 0, 5, 1, "Gone Fishin'\n$5"},
    {2, 6, 4, 5, 1, "Shoes\n$5"},
    {2, 6, 3, 5, 1, "Bug Out\n$5"},
    {2, 6, 9, 5, 1, "Flying High\n$5"},
    {2, 6, 2, 5, 1, "Safari\n$5"},
    {2, 6, 5, 5, 1, "Cover The Spread\n$5"},
    {2, 6, 6, 5, 1, "Sweet Success\n$5"},
    {2, 6, 8, 5, 1, "Funny Money\n$5"},
    {2, 6, 10, 5, 1, "Alien Invasion\n$5"},
    {2, 6, 0, 5, 1, "Gone Fishin'\n$5"},
    {2, 6, 6, 5, 1, "Sweet Success\n$5"},
    {2, 6, 7, 5, 1, "Monsters\n$5"},
    {4, 0, 0, 0, 0, ""},
};
// This is the area Find falls back to. A door's number must be one that Navigator's IsKnownArea
// accepts, or the door leads back here.
constexpr HotSpotRecord kArea1203[] = {
    {2, 6, 11, 1, 0, "Progressive\n$1"},
    {1, 1229, 0, 0, 0, "Poker"},
    {3, 0, 0, 0, 0, "Loans"},
    {1, 1204, 0, 0, 0, "High Stakes Area"},
    {1, 1207, 0, 0, 0, "Blackjack\nPaigow\nVideo Poker"},
    {1, 1201, 0, 0, 0, "Slots\nVideo Poker"},
    {1, 1205, 0, 0, 0, "Craps\nRoulette\nVideo Poker"},
    {1, 1206, 0, 0, 0, "Craps\nRoulette\nVideo Poker"},
};
// Table-game stakes match the amount in the caption, as in {2, 5, 25, 0, 0} for $25 roulette,
// except that 0 goes with $100.
constexpr HotSpotRecord kArea1204[] = {
    {1, 1201, 0, 0, 0, "Slots\nVideo Poker"},
    {2, 0, 0, 0, 0, "Blackjack\n$100"},
    {2, 3, 0, 0, 0, "Paigow\n$100"},
    {2, 7, 8, 100, 0, "Joker Poker\n$100"},
    {2, 7, 5, 100, 0, "Wild Thing\n$100"},
    {2, 7, 10, 100, 0, "Wild Party\n$100"},
    {2, 7, 0, 100, 0, "Easy Money\n$100"},
    {2, 7, 3, 100, 0, "A-10 Shun\n$100"},
    {2, 6, 10, 100, 0, "Alien Invasion\n$100"},
    {2, 1, 0, 0, 0, "Craps\n$100"},
    {2, 5, 0, 0, 0, "Roulette\n$100"},
};
// The rows read left to right and then down, so the Safari entry is cel 1 and the first Bug Out is
// cel 2.
constexpr HotSpotRecord kArea1205[] = {
    {2, 6, 11, 1, 0, "Progressive\n$1"},    {2, 6, 2, 1, 0, "Safari\n$1"},
    {2, 6, 3, 1, 0, "Bug Out\n$1"},         {2, 7, 4, 1, 0, "Hang 10\n$1"},
    {2, 7, 1, 1, 0, "Jack's Back\n$1"},     {2, 7, 8, 1, 0, "Joker Poker\n$1"},
    {2, 7, 6, 1, 0, "Born To Be Wild\n$1"}, {2, 5, 25, 0, 0, "Roulette\n$25"},
    {2, 5, 25, 0, 0, "Roulette\n$25"},      {2, 1, 5, 0, 0, "Craps\n$5"},
    {2, 1, 5, 0, 0, "Craps\n$5"},           {2, 1, 10, 0, 0, "Craps\n$10"},
    {2, 5, 10, 0, 0, "Roulette\n$10"},      {1, 1229, 0, 0, 0, "Poker"},
};
// EnterGame uses nothing but the room number from the keno row.
constexpr HotSpotRecord kArea1206[] = {
    {2, 2, 0, 0, 0, "Keno"},
    {2, 6, 11, 5, 0, "Progressive\n$5"},
    {3, 0, 0, 0, 0, "Loans"},
    {2, 6, 3, 5, 0, "Bug Out\n$5"},
    {2, 7, 2, 5, 0, "Crawdad\n$5"},
    {2, 7, 5, 5, 0, "Wild Thing\n$5"},
    {2, 7, 0, 5, 0, "Easy Money\n$5"},
    {2, 7, 3, 5, 0, "A-10 Shun\n$5"},
    {2, 5, 5, 0, 0, "Roulette\n$5"},
    {2, 5, 10, 0, 0, "Roulette\n$10"},
    {2, 1, 10, 0, 0, "Craps\n$10"},
    {2, 1, 25, 0, 0, "Craps\n$25"},
    {2, 1, 25, 0, 0, "Craps\n$25"},
    {2, 5, 5, 0, 0, "Roulette\n$5"},
    {2, 6, 0, 5, 0, "Gone Fishin'\n$5"},
};
constexpr HotSpotRecord kArea1207[] = {
    {2, 7, 10, 25, 0, "Wild Party\n$25"},
    {2, 7, 1, 25, 0, "Jack's Back\n$25"},
    {2, 7, 0, 25, 0, "Easy Money\n$25"},
    {2, 7, 8, 25, 0, "Joker Poker\n$25"},
    {2, 6, 7, 25, 0, "Monsters\n$25"},
    {2, 3, 0, 0, 0, "Paigow\n$100"},
    {2, 0, 0, 0, 0, "Blackjack\n$100"},
    {2, 0, 5, 0, 0, "Blackjack\n$5"},
    {2, 0, 5, 0, 0, "Blackjack\n$5"},
    {2, 0, 5, 0, 0, "Blackjack\n$5"},
    {2, 0, 10, 0, 0, "Blackjack\n$10"},
    {2, 0, 10, 0, 0, "Blackjack\n$10"},
    {2, 0, 25, 0, 0, "Blackjack\n$25"},
    {2, 0, 25, 0, 0, "Blackjack\n$25"},
    {2, 3, 5, 0, 0, "Paigow\n$5"},
    {2, 3, 5, 0, 0, "Paigow\n$5"},
    {2, 3, 10, 0, 0, "Paigow\n$10"},
    {2, 3, 25, 0, 0, "Paigow\n$25"},
    {2, 6, 5, 25, 0, "Cover The Spread\n$25"},
    {1, 1202, 0, 0, 0, "Grand Prize\nSlots"},
};
// Poker rows put the variant before the stakes, so {2, 4, 3, 10, 0} asks for variant 3 at stakes
// 10.
constexpr HotSpotRecord kArea1229[] = {
    {2, 4, 1, 0, 0, "Omaha Hold'em\n$100"},
    {2, 4, 5, 25, 0, "5 Card Draw\n$25"},
    {2, 4, 3, 10, 0, "7 Card Stud\n$10"},
    {2, 4, 0, 5, 0, "Texas Hold'em\n$5"},
};
// Ambient views are consecutive: area 1201 starts at 1183 and has 18, so it uses 1183 to 1200.
// Area 1229 has a count of 0 and gets no props.
constexpr LobbyArea kAreas[] = {
    {1201, 1182, kArea1201, 1183, 18}, {1202, 1176, kArea1202, 1177, 5},
    {1203, 1052, kArea1203, 1095, 28}, {1204, 1133, kArea1204, 1134, 17},
    {1205, 1166, kArea1205, 1167, 9},  {1206, 1158, kArea1206, 1159, 7},
    {1207, 1151, kArea1207, 1152, 6},  {1229, 1228, kArea1229, 0, 0},
};
} // namespace

const LobbyArea& LobbyArea::Find(int32_t area)
{
    for (const LobbyArea& known : kAreas)
        if (known.area == area)
            return known;
    // The entrance must stay in kAreas, because this call would otherwise repeat without end.
    return Find(kEntrance);
}

std::span<const LobbyArea> LobbyArea::All()
{
    return kAreas;
}
