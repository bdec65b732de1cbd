// Random frames from a handful of clients that connect and leave as the input says: nothing may
// crash, every seat names a client seated there, and what the hall queues reads back as frames.
#include "fuzz/FuzzRequire.h"
#include "outside/server/FrameReader.h"
#include "outside/server/ServerHall.h"

#include <array>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ServerHall hall;
    std::array<ServerHall::ClientId, 6> clients{};
    for (auto& client : clients)
        client = hall.Connect();
    size_t at = 0;
    while (at + 3 <= size)
    {
        const uint8_t which = data[at] % clients.size();
        const uint8_t type = data[at + 1] % (ServerHall::kSaved + 1);
        const size_t length = std::min<size_t>(data[at + 2], size - at - 3);
        const std::span<const uint8_t> payload(data + at + 3, length);
        at += 3 + length;
        if (type == 0)
        {
            hall.Disconnect(clients[which]);
            clients[which] = hall.Connect();
        }
        else if (!hall.Receive(clients[which], type, payload))
        {
            hall.Disconnect(clients[which]);
            clients[which] = hall.Connect();
        }
    }
    for (int32_t table = 0; table < hall.TableCount(); ++table)
    {
        const auto seats = hall.SeatsAt(table);
        for (size_t slot = 0; slot < seats.size(); ++slot)
            if (seats[slot])
            {
                const auto seat = hall.SeatOf(seats[slot]);
                Require(seat && seat->table == table && seat->slot == static_cast<int32_t>(slot));
            }
    }
    for (auto client : clients)
    {
        FrameReader reader;
        Require(reader.Feed(hall.TakeOutput(client)));
        FrameReader::Frame frame;
        while (reader.Next(frame))
            Require(frame.type >= ServerHall::kHello && frame.type <= ServerHall::kSaved);
    }
    return 0;
}
