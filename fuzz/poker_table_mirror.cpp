// Arbitrary server records of the on-line poker table, one after another into one mirror: each
// input byte pair picks the record's kind and its length, so short records, every play code
// and wild values all arrive. The mirror must stay a table a screen can draw.
#include "fuzz/PokerTableChecks.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PokerTableMirror mirror(data && size ? data[0] % 8 : 0);
    mirror.SetTableCode(size > 1 ? data[1] : 11);
    size_t offset = 2;
    while (offset + 2 <= size)
    {
        const uint8_t kind = static_cast<uint8_t>(80 + data[offset] % 3);
        // The whole sizes of the three records, or any shorter one.
        constexpr size_t kSizes[] = {720, 100, 80};
        const uint8_t pick = data[offset + 1];
        const size_t wanted = pick < 3 ? kSizes[pick] : pick;
        offset += 2;
        const size_t length = std::min(size - offset, wanted);
        const std::span<const uint8_t> record(data + offset, length);
        switch (kind)
        {
            case 80:
                mirror.ApplyState(record);
                break;
            case 81:
                mirror.ApplyPlay(record);
                break;
            default:
                mirror.ApplySeat(record);
                break;
        }
        RequirePokerTable(mirror);
        mirror.DialogWanted();
        offset += length;
    }
    return 0;
}
