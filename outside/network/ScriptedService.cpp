/*
 * Plays a parsed scenario back as if a service were answering. Deliveries without a trigger are
 * queued on construction, the rest wait in a held list until Send passes a matching record.
 * Records queue per slot and are read with Peek and Receive, while chat lines share one queue that
 * AnyWaiting empties into the callback. The other queries answer from the scenario, some by
 * stepping through a list of answers whose last one repeats.
 */
#include "outside/network/ScriptedService.h"

#include <algorithm>
#include <cstring>

namespace
{

uint32_t LittleEndian32(const uint8_t* data)
{
    return uint32_t{data[0]} | uint32_t{data[1]} << 8 | uint32_t{data[2]} << 16 |
           uint32_t{data[3]} << 24;
}

// Copies a text into a buffer of `size` bytes, ending it inside.
void CopyText(const std::string& text, char* buffer, size_t size)
{
    const size_t length = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = 0;
}

// One byte more than the longest chat line the parser accepts, for the terminator.
constexpr size_t kChatBufferSize = Scenario::kMaxChat + 1;

} // namespace

ScriptedService::ScriptedService(Scenario played, const std::string& outboxPath)
    : scenario(std::move(played)), connected(true), outbox(outboxPath)
{
    // Held deliveries keep the script's order, which ReleaseAfter relies on to find runs of
    // neighbours.
    for (const Scenario::Delivery& delivery : scenario.deliveries)
    {
        if (delivery.afterKind)
            held.push_back(delivery);
        else
            Deliver(delivery);
    }
}

ScriptedService::~ScriptedService() = default;

void ScriptedService::Deliver(const Scenario::Delivery& delivery)
{
    // Chat must be sorted out first: its slot may be -1, which cannot index the waiting queues.
    if (delivery.chat)
        chatLines.push_back(delivery);
    else
        waiting[delivery.slot].push_back(delivery);
}

void ScriptedService::Send(const uint8_t* record, int32_t length)
{
    // The 5-byte header must be complete, since the kind is read from its last byte and the data
    // begin right after it.
    if (!record || length < 5)
        return;
    const uint8_t* data = record + 5;
    const auto dataLength = static_cast<size_t>(length - 5);
    outbox.Record(record, length);
    ReleaseAfter(record[4], data, dataLength);
}

// A record releases the first run of adjacent held lines it matches, so that a script can follow
// the same play twice: a later run of the same trigger waits for the next such record.
void ScriptedService::ReleaseAfter(int32_t kind, const uint8_t* data, size_t length)
{
    const auto matches = [&](const Scenario::Delivery& delivery)
    {
        // Data shorter than 4 bytes never match a given number, but do match a trigger without
        // one. Every held entry has a kind, so reading it below is valid.
        const bool subKindMatches = !delivery.afterSubKind ||
                                    (length >= 4 && LittleEndian32(data) == *delivery.afterSubKind);
        return *delivery.afterKind == kind && subKindMatches;
    };
    auto delivery = std::find_if(held.begin(), held.end(), matches);
    while (delivery != held.end() && matches(*delivery))
    {
        Deliver(*delivery);
        // erase returns the following entry, so the loop goes on with the neighbour and stops at
        // the first that differs. With A A B A held, sending A releases the first two and leaves B
        // A.
        delivery = held.erase(delivery);
    }
}

void ScriptedService::RunChatCallbacks()
{
    // Lines stay queued until a callback has been set.
    while (chatCallback && !chatLines.empty())
    {
        const Scenario::Delivery line = std::move(chatLines.front());
        // The line leaves the queue before the callback runs, so a callback that calls AnyWaiting
        // again does not get it twice.
        chatLines.pop_front();
        // The program may cut the text in place, so it gets a buffer of its own.
        char text[kChatBufferSize];
        CopyText(line.text, text, sizeof text);
        chatCallback(text, line.slot);
    }
}

int32_t ScriptedService::AnyWaiting()
{
    // Chat goes first, so a record released by something the callback sends is already counted
    // below.
    RunChatCallbacks();
    const bool any = std::any_of(std::begin(waiting), std::end(waiting),
                                 [](const auto& slot) { return !slot.empty(); });
    return any ? 0 : -1;
}

int32_t ScriptedService::Peek(int32_t* dataLength, int32_t slot) const
{
    if (!dataLength || slot < 0 || slot >= Scenario::kSlots || waiting[slot].empty())
        return -1;
    *dataLength = static_cast<int32_t>(waiting[slot].front().data.size());
    return *dataLength + 5;
}

int32_t ScriptedService::Receive(uint8_t* buffer, int32_t length, int32_t slot)
{
    if (!buffer || length < 0 || slot < 0 || slot >= Scenario::kSlots || waiting[slot].empty())
        return -1;
    // The record is taken off the queue whatever the buffer's size, so what does not fit is lost.
    // Callers can learn the full length from Peek beforehand.
    const Scenario::Delivery record = std::move(waiting[slot].front());
    waiting[slot].pop_front();
    const auto dataLength = static_cast<uint32_t>(record.data.size());
    // The data length fills three bytes, lowest first, then a zero and the kind. 300 bytes of data
    // give 44, 1, 0.
    const uint8_t header[5] = {
        static_cast<uint8_t>(dataLength), static_cast<uint8_t>(dataLength >> 8),
        static_cast<uint8_t>(dataLength >> 16), 0, static_cast<uint8_t>(record.kind)};
    const size_t headerBytes = std::min<size_t>(5, static_cast<size_t>(length));
    std::memcpy(buffer, header, headerBytes);
    // Header bytes are served first, so this cannot go below zero. A buffer of 8 for 10 bytes of
    // data gets 5 + 3 and the result is 8.
    const size_t dataBytes =
        std::min<size_t>(dataLength, static_cast<size_t>(length) - headerBytes);
    std::copy_n(record.data.begin(), dataBytes, buffer + headerBytes);
    return static_cast<int32_t>(headerBytes + dataBytes);
}

int32_t ScriptedService::PlayerCount() const
{
    return static_cast<int32_t>(std::count_if(std::begin(scenario.names), std::end(scenario.names),
                                              [](const std::string& name)
                                              { return !name.empty(); }));
}

int32_t ScriptedService::PlayerName(char* name, int32_t seat) const
{
    if (!name)
        return 0;
    const bool present = seat >= 0 && seat < Scenario::kSeats && !scenario.names[seat].empty();
    // An empty or invalid seat still writes an empty string, so the buffer is terminated either
    // way; it must hold kPlayerNameSize bytes.
    CopyText(present ? scenario.names[seat] : std::string(), name, kPlayerNameSize);
    return present;
}

int32_t ScriptedService::ConnectStatus()
{
    if (!connected)
        return -1;
    const std::vector<int32_t>& statuses = scenario.connectStatuses;
    if (statuses.empty())
        return 1;
    const int32_t status = statuses[std::min(connectAnswer, statuses.size() - 1)];
    // The index stops at the list's size and the read above clamps it to the last entry: 0, 0, 1
    // is answered as 0, 0, 1, 1 and so on.
    connectAnswer = std::min(connectAnswer + 1, statuses.size());
    return status;
}

int32_t ScriptedService::PlayerStatus(int32_t seat) const
{
    if (seat < 0 || seat >= Scenario::kSeats || scenario.names[seat].empty())
        return -1;
    return scenario.playerStatuses[seat];
}

void ScriptedService::GameOption(const char* name, char* text) const
{
    if (!text)
        return;
    const auto found = name ? scenario.options.find(name) : scenario.options.end();
    // An unknown or null name yields an empty text.
    CopyText(found != scenario.options.end() ? found->second : std::string(), text,
             kGameOptionSize);
}

void ScriptedService::SaveUserData(const char* text, int32_t length, const char* key)
{
    if (!text || length < 0)
        return;
    // The text ends at its first zero byte or at `length`, whichever comes first. It is only
    // logged; UserData keeps answering from the script.
    const std::string value(text, strnlen(text, static_cast<size_t>(length)));
    outbox.UserData(key, value);
}

int32_t ScriptedService::UserData(char* buffer, int32_t size, const char*)
{
    const std::vector<Scenario::UserData>& answers = scenario.userData;
    if (!connected || answers.empty())
        return -1;
    const Scenario::UserData& answer = answers[std::min(userDataAnswer, answers.size() - 1)];
    // The last answer is never stepped past, which makes it repeat.
    const bool last = userDataAnswer + 1 >= answers.size();
    switch (answer.kind)
    {
        case Scenario::UserData::NotYet:
            // With 2 times and a text after it, two calls return 0 and the third gets the text.
            // The count is reset for a later answer of this kind.
            if (++notYetGiven >= answer.times && !last)
            {
                notYetGiven = 0;
                ++userDataAnswer;
            }
            return 0;
        case Scenario::UserData::None:
            userDataAnswer += !last;
            return -1;
        case Scenario::UserData::Text:
            break;
    }
    // A text is used up even when the buffer below turns out to be unusable.
    userDataAnswer += !last;
    if (!buffer || size <= 0)
        return -1;
    // The text alone, without a terminator, as much of it as the buffer holds.
    const size_t length = std::min(answer.text.size(), static_cast<size_t>(size));
    std::memcpy(buffer, answer.text.data(), length);
    return static_cast<int32_t>(length);
}
