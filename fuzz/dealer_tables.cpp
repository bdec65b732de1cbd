// Random records from four players at a craps, roulette or pai gow table of the server, with
// players leaving, coming back and the clock running as the input says: nothing may crash, and
// the books balance however the records were made up.
#include "fuzz/FuzzRequire.h"
#include "outside/server/Accounts.h"
#include "outside/server/CrapsTableDealer.h"
#include "outside/server/PaigowTableDealer.h"
#include "outside/server/RouletteTableDealer.h"
#include "outside/server/ServerHall.h"

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
constexpr const char* kTables[] = {"Craps $100", "Roulette $25", "Pai Gow $500"};

Accounts& Books()
{
    static Accounts books;
    if (!books.IsOpen())
    {
        char folder[] = "/tmp/tavrin-fuzz-XXXXXX";
        std::string error;
        Require(mkdtemp(folder) != nullptr && books.Open(folder, error));
    }
    return books;
}

std::vector<uint8_t> Text(const std::string& text)
{
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

ServerHall::ClientId Join(ServerHall& hall, int32_t who, const char* table)
{
    const ServerHall::ClientId client = hall.Connect();
    std::vector<uint8_t> hello{ServerHall::kClientVersion};
    for (const std::string& text : {"fuzz" + std::to_string(who), std::string(table)})
    {
        const std::vector<uint8_t> bytes = Text(text);
        hello.insert(hello.end(), bytes.begin(), bytes.end());
    }
    hall.Receive(client, ServerHall::kHello, hello);
    std::vector<uint8_t> grant = Text(ServerHall::kBankKey);
    grant.insert(grant.end(), {'5', '0', '0', '0'});
    hall.Receive(client, ServerHall::kSetData, grant);
    return client;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const char* table = kTables[data[0] % 3];
    ServerHall hall;
    hall.SetBooks(&Books());
    hall.SetDealerMaker(
        [](const std::string& name, TableDesk& desk) -> std::unique_ptr<TableDealer>
        {
            if (name.find("Craps") != std::string::npos)
                return std::make_unique<CrapsTableDealer>(name, desk,
                                                          SlotTableDealer::Settings{100, 10, 1});
            if (name.find("Roulette") != std::string::npos)
                return std::make_unique<RouletteTableDealer>(name, desk,
                                                             SlotTableDealer::Settings{100, 10, 2});
            return std::make_unique<PaigowTableDealer>(name, desk,
                                                       PaigowTableDealer::Settings{100, 10, 3});
        });
    std::array<ServerHall::ClientId, 4> clients{};
    for (int32_t who = 0; who < 4; ++who)
        clients[who] = Join(hall, who, table);
    uint64_t now = 1;
    size_t at = 1;
    // Each step: the player, what it does, a length, then that many bytes: a wire record of the
    // kind in the first byte, or the clock moved, or the player gone and back.
    while (at + 3 <= size)
    {
        const uint8_t who = data[at] % 4;
        const uint8_t what = data[at + 1] % 8;
        const size_t length = std::min<size_t>(data[at + 2], size - at - 3);
        const std::span<const uint8_t> payload(data + at + 3, length);
        at += 3 + length;
        if (what == 0)
        {
            hall.Disconnect(clients[who]);
            clients[who] = Join(hall, who, table);
        }
        else if (what == 1)
            hall.Tick(now += 1 + payload.size() * 10);
        else if (!payload.empty())
        {
            const std::vector<uint8_t> record =
                TableDesk::Record(0, payload[0], payload.subspan(1));
            hall.Receive(clients[who], ServerHall::kRecord, record);
        }
        for (const ServerHall::ClientId client : clients)
            hall.TakeOutput(client);
    }
    Require(Books().Check().balanced);
    return 0;
}
