#include "engine/kel/kelSong.h"

namespace
{
// The stream starts past the 44-byte WAVE header and stops 2 bytes short of the data's end.
constexpr uint32_t kWaveHeaderSize = 44;
constexpr uint32_t kStreamTrim = 46;
} // namespace

kelSong::kelSong(int32_t number, ResourceManager* manager)
    : Resource(kResourceSound, number, manager, 0)
{
    NarrowStream(kWaveHeaderSize, kStreamTrim);
}
