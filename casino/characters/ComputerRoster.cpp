/*
 * Fills in a seat's player record when a computer character takes it or it is emptied, and
 * supplies the characters' names.
 */
#include "casino/characters/ComputerRoster.h"

#include "casino/files/PlayerRecord.h"

#include <cstdio>
#include <cstring>

namespace
{
constexpr const char* kNames[ComputerRoster::kCharacters] = {
    "Zoze", "Elayne", "Ethel", "Leo", "Jasper", "Rebecca", "Rick", "Anna", "Kathryn", "Carlos"};
constexpr int32_t kEmptiedBank = 5'000;
} // namespace

const char* ComputerRoster::NameOf(int32_t character)
{
    return character >= 0 && character < kCharacters ? kNames[character] : "";
}

void ComputerRoster::SeatCharacter(PlayerRecord& record, int32_t character)
{
    record.seatKind = PlayerRecord::kComputer;
    record.characterKind = character;
    // The name is cut to fit its field and terminated; a number outside 0 to 9 still makes a
    // computer seat, but a nameless one.
    std::snprintf(record.name, sizeof record.name, "%s", NameOf(character));
    record.picture = -1;
}

void ComputerRoster::EmptySeat(PlayerRecord& record)
{
    // This comes first so that the picture and bank set below stand, whatever it writes.
    record.MakeOpenSeat();
    record.picture = -1;
    record.bank = MakeMoney(kEmptiedBank, 0);
}
