/*
 * Converts a play to and from its fixed 100-byte record; Read and Write share one set of offsets,
 * so a field moved in one must move in the other.
 */
#include "games/poker/online/PokerPlayMessage.h"

#include "games/poker/online/PokerWire.h"

using namespace poker_wire;

bool PokerPlayMessage::Read(std::span<const uint8_t> bytes)
{
    // A short record leaves the fields untouched.
    if (bytes.size() < kSize)
        return false;
    code = static_cast<uint32_t>(Get32(bytes, 0));
    first = Get32(bytes, 4);
    second = Get32(bytes, 8);
    GetText(bytes, 12, text);
    GetBytes(bytes, 32, seats);
    GetBytes(bytes, 40, discards);
    GetBytes(bytes, 46, deck);
    return true;
}

void PokerPlayMessage::Write(std::span<uint8_t> bytes) const
{
    // The span must hold kSize bytes. Clearing it first sends the bytes no field covers, 45, 98
    // and 99, as zero.
    std::fill_n(bytes.begin(), kSize, 0);
    Put32(bytes, 0, static_cast<int32_t>(code));
    Put32(bytes, 4, first);
    Put32(bytes, 8, second);
    PutText(bytes, 12, text);
    PutBytes(bytes, 32, seats);
    PutBytes(bytes, 40, discards);
    PutBytes(bytes, 46, deck);
}

int32_t PokerPlayMessage::MarkedSeat() const
{
    for (int32_t n = 0; n < 8; ++n)
        if (seats[n] == 1)
            return n;
    return -1;
}

const char* PokerPlayMessage::Name(uint32_t code)
{
    static constexpr const char* kNames[] = {
        "PP_RESETROUND",      "PP_REQUESTANTE", "PP_ANTE",
        "DoREQUESTDEAL",      "PP_REQUESTBET",  "PP_BET",
        "PP_REQUESTDISCARDS", "PP_DISCARD",     "PP_REQUESTADDCARDS",
        "PP_REQUESTSHOWDOWN"};
    // Codes 0 to 9 index the table directly, so its order must follow the enum.
    if (code < std::size(kNames))
        return kNames[code];
    if (code == ChangeGender)
        return "PP_CHANGEGENDER";
    if (code == PartialBank)
        return "PP_PARTIALBANK";
    return nullptr;
}
