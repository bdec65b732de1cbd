// Arbitrary bytes as a scenario file: the reader keeps only fields within their limits, and the
// scripted service built on what it kept answers within the buffers the game hands it.
#include "fuzz/FuzzRequire.h"
#include "outside/network/Scenario.h"
#include "outside/network/ScriptedService.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
void CheckFields(const Scenario& scenario)
{
    Require(scenario.ownSeat >= 0 && scenario.ownSeat < Scenario::kSeats);
    for (const std::string& name : scenario.names)
        Require(name.size() <= Scenario::kMaxName);
    for (const auto& [name, text] : scenario.options)
        Require(name.size() <= Scenario::kMaxOption && text.size() <= Scenario::kMaxOption);
    for (const Scenario::Delivery& delivery : scenario.deliveries)
    {
        const int32_t low = delivery.chat ? -1 : 0;
        const int32_t high = delivery.chat ? Scenario::kSeats - 1 : Scenario::kSlots - 1;
        Require(delivery.slot >= low && delivery.slot <= high);
        Require(delivery.data.size() <= Scenario::kMaxRecordData);
        Require(delivery.text.size() <= Scenario::kMaxChat);
    }
}

void PlayAgainst(ScriptedService& service)
{
    char name[kPlayerNameSize];
    for (int32_t seat = -1; seat <= Scenario::kSeats; ++seat)
    {
        service.PlayerName(name, seat);
        Require(std::memchr(name, 0, sizeof name) != nullptr);
    }
    char option[kGameOptionSize];
    service.GameOption("game", option);
    Require(std::memchr(option, 0, sizeof option) != nullptr);
    char userData[30];
    for (int tries = 0; tries < 4; ++tries)
        Require(service.UserData(userData, sizeof userData, "dravocasinobank") <=
                int32_t{sizeof userData});
    // Every sub-kind the scenario may wait for, so held deliveries are let go.
    for (const uint8_t kind : {64, 65, 66, 67})
    {
        const uint8_t record[9] = {4, 0, 0, 0, kind, 0, 0, 0, 0};
        service.Send(record, sizeof record);
    }
    // Small buffers take what fits and no more.
    uint8_t buffer[16];
    for (int32_t records = 0; records < 64 && service.AnyWaiting() == 0; ++records)
    {
        for (int32_t slot = 0; slot < Scenario::kSlots; ++slot)
        {
            int32_t length = 0;
            if (service.Peek(&length, slot) >= 0)
                Require(service.Receive(buffer, sizeof buffer, slot) <= int32_t{sizeof buffer});
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Scenario scenario =
        Scenario::Parse(std::string_view(reinterpret_cast<const char*>(data), size), nullptr);
    CheckFields(scenario);
    ScriptedService service(scenario, "");
    PlayAgainst(service);
    return 0;
}
