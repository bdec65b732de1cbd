// Arbitrary bytes as the game server's stream to the network library's link: nothing may crash,
// the own slot is a player's, every name fits the library's 63 bytes and every record kept comes
// from one of the nine slots, and user data agrees with its announced length.
#include "fuzz/FuzzRequire.h"
#include "outside/network/LoopbackLink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LoopbackLink link("127.0.0.1", 1, "Ann", "Blackjack $100", "");
    size_t offset = 0;
    while (offset < size)
    {
        const size_t piece = std::min<size_t>(size - offset, 1 + data[offset] % 32);
        if (!link.Feed({data + offset, piece}))
            break;
        offset += piece;
    }
    Require(!link.IsSeated() || (link.OwnSlot() >= 0 && link.OwnSlot() < 8));
    if (const auto answer = link.TakeUserData())
        Require(answer->status < 0 || answer->text.size() == static_cast<size_t>(answer->status));
    for (int32_t slot = -1; slot <= LoopbackLink::kSlots; ++slot)
    {
        Require(link.Name(slot).size() <= 63);
        const std::vector<uint8_t>* record = link.Peek(slot);
        Require(!record || (slot >= 0 && slot < LoopbackLink::kSlots && !record->empty()));
    }
    return 0;
}
