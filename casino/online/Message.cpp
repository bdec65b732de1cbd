/*
 * Decides from a record's length and bytes whether its kind can be read: four bytes for a state
 * number, a zero byte for a text.
 */
#include "casino/online/Message.h"

#include <algorithm>

bool Message::HoldsText() const
{
    return std::find(data.begin(), data.end(), uint8_t{0}) != data.end();
}

int32_t Message::GetStateNumber() const
{
    if (data.size() < 4)
        return 0;
    // Lowest byte first: 01 02 00 00 gives 513.
    return static_cast<int32_t>(uint32_t{data[0]} | uint32_t{data[1]} << 8 |
                                uint32_t{data[2]} << 16 | uint32_t{data[3]} << 24);
}

bool Message::IsWellFormed() const
{
    switch (kind)
    {
        case 16:
        case 17:
            return data.size() >= 4;
        case 128:
        case 130:
        case 131:
        case 132:
        case 133:
        case 134:
        case 135:
        case 136:
            return HoldsText();
        default:
            return true;
    }
}
