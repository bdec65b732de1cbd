/*
 * Converts a player record to and from its 6144 bytes and resets parts of it. The bytes carry no
 * field marks, so Read and Write have to name the same fields and gaps in the same order, and a
 * change to one needs the same change in the other. Init and InitGameBlocks each set up one part
 * of a new record, which needs both.
 */
#include "casino/files/PlayerRecord.h"

#include "casino/files/ByteWriter.h"
#include "engine/platform/ByteReader.h"
#include "engine/platform/GammaTable.h"

#include <cmath>
#include <cstring>

namespace
{
// The gaps of the record, by the field they follow.
constexpr std::size_t kAfterPicture = 3;
constexpr std::size_t kAfterCents = 3;
constexpr std::size_t kAfterCreditLevel = 2;
// Brings the offset from 89 to 96, so that the gamma starts on a multiple of 8.
constexpr std::size_t kAfterSpeedDelay = 7;
constexpr std::size_t kAfterKenoMinutes = 1;
// The fields up to the tickets take 124 bytes and the 100 tickets 3600, so this gap starts the
// game blocks at byte 4096.
constexpr std::size_t kAfterTickets = 372;

// The size has to be at least 1, because the last character is always overwritten.
void ReadText(ByteReader& reader, char* text, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>(reader.Read8());
    // A name that fills its field is cut by one, so that it always ends.
    text[size - 1] = '\0';
}

double ReadDouble(ByteReader& reader)
{
    // The low half is read in a statement of its own, since C++ does not fix the order of two
    // reads within one expression.
    const uint64_t low = reader.Read32();
    const uint64_t bits = low | uint64_t{reader.Read32()} << 32;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void WriteDouble(ByteWriter& writer, double value)
{
    uint64_t bits;
    // Copies the bit pattern, not the number, so the value comes back exactly.
    std::memcpy(&bits, &value, sizeof bits);
    writer.Write32(static_cast<uint32_t>(bits));
    writer.Write32(static_cast<uint32_t>(bits >> 32));
}

void ReadBytes(ByteReader& reader, uint8_t* bytes, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = reader.Read8();
}

int8_t ReadSigned8(ByteReader& reader)
{
    // Byte 255 becomes -1, which is how a picture of -1 survives the file.
    return static_cast<int8_t>(reader.Read8());
}
} // namespace

void PlayerRecord::Init(int32_t seat)
{
    // Everything below the game blocks starts over, the character link included.
    const std::array<GameBlock, GameBlock::kGames> kept = games;
    *this = PlayerRecord{};
    // The assignment above cleared the blocks too, so they are put back from the copy.
    games = kept;
    seatNumber = static_cast<int8_t>(seat);
}

void PlayerRecord::InitGameBlocks()
{
    for (int32_t game = 0; game < GameBlock::kGames; ++game)
        games[game].InitRules(game);
}

void PlayerRecord::MakeOpenSeat()
{
    seatKind = kOpenSeat;
    characterKind = kOpenSeatCharacter;
    // The whole field is cleared, not just its first letter, because Write stores all 16 bytes.
    std::memset(name, 0, sizeof name);
}

bool PlayerRecord::HasName(const char* other) const
{
    // Upper and lower case differ. A name of 16 or more letters never matches a record that was
    // read, since ReadText leaves at most 15. An empty name matches any record without a name.
    return std::strncmp(name, other, kNameSize) == 0;
}

bool PlayerRecord::IsSamePlayer(const PlayerRecord& other) const
{
    return seatKind == other.seatKind && HasName(other.name);
}

bool PlayerRecord::Read(const uint8_t* bytes, std::size_t size)
{
    if (size != kSize)
        return false;
    ByteReader reader(bytes, size);
    // Fields go into a separate record, so a failure part of the way leaves this one untouched.
    // Its character link stays null, so a successful Read also drops the link this record had, and
    // the caller has to set it again.
    PlayerRecord read;
    read.seatKind = reader.Read8();
    read.seatNumber = ReadSigned8(reader);
    ReadText(reader, read.name, kNameSize);
    ReadText(reader, read.fileName, kFileNameSize);
    reader.Skip(4); // the character link of the program that wrote the file
    read.characterKind = static_cast<int32_t>(reader.Read32());
    read.picture = ReadSigned8(reader);
    reader.Skip(kAfterPicture);
    read.bank.dollars = static_cast<int32_t>(reader.Read32());
    read.bank.cents = ReadSigned8(reader);
    reader.Skip(kAfterCents);
    ReadText(reader, read.cardNumber, kCardNumberSize);
    read.loanOutstanding = reader.Read8();
    read.creditLevel = ReadSigned8(reader);
    reader.Skip(kAfterCreditLevel);
    read.unpaidKenoWinnings = static_cast<int32_t>(reader.Read32());
    read.animations = reader.Read8();
    read.backgroundAudio = reader.Read8();
    read.soundEffects = reader.Read8();
    read.speech = reader.Read8();
    read.speedDelay = ReadSigned8(reader);
    reader.Skip(kAfterSpeedDelay);
    read.gamma = ReadDouble(reader);
    read.attitude = ReadSigned8(reader);
    ReadBytes(reader, read.tutorial.data(), read.tutorial.size());
    ReadBytes(reader, read.practice.data(), read.practice.size());
    read.computersJoin = reader.Read8();
    // An interval under a minute would draw every frame and rewrite every player file each
    // time; it reads as the reset value.
    read.kenoMinutes = ReadSigned8(reader);
    // The byte is signed, so 200 reads as -56 and is replaced as well.
    if (read.kenoMinutes < 1)
        read.kenoMinutes = kResetKenoMinutes;
    reader.Skip(kAfterKenoMinutes);
    for (KenoTicket& ticket : read.tickets)
        ticket.Read(reader);
    reader.Skip(kAfterTickets);
    for (GameBlock& block : read.games)
        ReadBytes(reader, block.Bytes().data(), GameBlock::kSize);
    // One check after the last field covers all the reads above, and it has to come before the
    // record is taken over.
    if (!reader.Ok())
        return false;
    // The brightness becomes the palette's gamma: one that would turn the pictures black or
    // white reads as the default.
    read.gamma = SensibleGamma(read.gamma, PlayerRecord{}.gamma);
    *this = read;
    return true;
}

// Gaps are written as zeros, so whatever a file held in them is lost once its record is read and
// written back.
void PlayerRecord::Write(uint8_t* bytes) const
{
    ByteWriter writer(bytes, kSize);
    writer.Write8(seatKind);
    writer.Write8(static_cast<uint8_t>(seatNumber));
    writer.WriteBytes(name, kNameSize);
    writer.WriteBytes(fileName, kFileNameSize);
    writer.Zero(4); // no link outlives the run
    writer.Write32(static_cast<uint32_t>(characterKind));
    writer.Write8(static_cast<uint8_t>(picture));
    writer.Zero(kAfterPicture);
    writer.Write32(static_cast<uint32_t>(bank.dollars));
    writer.Write8(static_cast<uint8_t>(bank.cents));
    writer.Zero(kAfterCents);
    writer.WriteBytes(cardNumber, kCardNumberSize);
    writer.Write8(loanOutstanding);
    writer.Write8(static_cast<uint8_t>(creditLevel));
    writer.Zero(kAfterCreditLevel);
    writer.Write32(static_cast<uint32_t>(unpaidKenoWinnings));
    writer.Write8(animations);
    writer.Write8(backgroundAudio);
    writer.Write8(soundEffects);
    writer.Write8(speech);
    writer.Write8(static_cast<uint8_t>(speedDelay));
    writer.Zero(kAfterSpeedDelay);
    WriteDouble(writer, gamma);
    writer.Write8(static_cast<uint8_t>(attitude));
    writer.WriteBytes(tutorial.data(), tutorial.size());
    writer.WriteBytes(practice.data(), practice.size());
    writer.Write8(computersJoin);
    writer.Write8(static_cast<uint8_t>(kenoMinutes));
    writer.Zero(kAfterKenoMinutes);
    // All 100 slots are written, empty ones included, because the game blocks have a fixed place
    // after them.
    for (const KenoTicket& ticket : tickets)
        ticket.Write(writer);
    writer.Zero(kAfterTickets);
    for (const GameBlock& block : games)
        writer.WriteBytes(block.Bytes().data(), GameBlock::kSize);
}
