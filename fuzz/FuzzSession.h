#pragma once

#include "casino/online/GameORVO.h"
#include "casino/online/NetworkLibrary.h"
#include "casino/online/ORVO.h"
#include "tests/casino/online/FakeNetwork.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

// One input's session with the fake network library: the service and its linker in place, the
// out-of-date flag clear, and both put back when the input is done.
struct FuzzSession
{
    FuzzSession(int32_t ownPlayer, std::array<std::string, 8> names, std::string game)
    {
        service.ownPlayer = ownPlayer;
        service.names = std::move(names);
        service.game = std::move(game);
        SetNetworkLinker(&linker);
        OutOfDateVersion = 0;
    }
    ~FuzzSession()
    {
        OutOfDateVersion = 0;
        SetNetworkLinker(nullptr);
    }
    FuzzSession(const FuzzSession&) = delete;
    FuzzSession& operator=(const FuzzSession&) = delete;

    test_support::FakeService service;
    test_support::FakeLinker linker{service};
};
