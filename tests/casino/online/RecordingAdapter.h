#pragma once

#include "casino/online/ClientORVO.h"
#include "casino/online/Message.h"
#include "casino/online/ORVO.h"

#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace test_support
{

// An adapter that records what the core hands it.
class RecordingAdapter : public ClientORVO
{
public:
    using ClientORVO::ClientORVO;
    int32_t HasGame() override { return 1; }
    int32_t IsReadyForMessages() override { return ready; }
    int32_t IsIdleCheckWanted() override { return 0; }
    int32_t IsHoldingMessages() override { return holding; }
    int16_t GetTableCode() override { return 53; }
    void HandleServerMessage(int32_t sender, uint8_t kind, std::span<const uint8_t> data) override
    {
        if (whileHandling)
            std::exchange(whileHandling, nullptr)();
        handled.push_back(kind);
        if (reentry)
        {
            // A modal loop inside the handler runs the pump again.
            auto nested = std::move(reentry);
            connection->DispatchGameMessage(nested);
        }
    }
    void Shutdown() override {}
    // The core's own bank load only when the test asks for it.
    void PlayersRead() override
    {
        if (loadsBank)
            GameORVO::PlayersRead();
    }

    int32_t ready = 1;
    int32_t holding = 0;
    std::vector<int32_t> handled;
    std::unique_ptr<Message> reentry;
    // What a modal loop in the handler does before the handler goes on.
    std::function<void()> whileHandling;
    bool loadsBank = false;
};

} // namespace test_support
