#pragma once

#include "engine/platform/CountedAllocator.h"
#include "engine/platform/SystemMessageBox.h"

#include <climits>
#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Puts the allocator on system memory that fails on demand, logs the purges and the attempts in
// the order they happen, and takes the system message boxes instead of showing them.
class MemoryFixture : public ::testing::Test
{
protected:
    struct Box
    {
        std::string text;
        std::string caption;
        uint32_t flags;
    };

    static constexpr int kAlways = INT_MAX;

    void SetUp() override
    {
        failures = 0;
        events.clear();
        boxes.clear();
        SetSystemMemory({&Allocate, &std::free});
        SetMessageBoxHandler(&TakeBox);
        SetResourcePurger(nullptr);
    }

    void TearDown() override
    {
        SetResourcePurger(nullptr);
        SetMessageBoxHandler(nullptr);
        SetSystemMemory(DefaultSystemMemory());
    }

    static void InstallPurger() { SetResourcePurger(&LogPurge); }

    // The next `count` requests for system memory fail.
    static void Fail(int count) { failures = count; }

    static int64_t BytesInUse() { return GetAllocatorCounters().bytesInUse; }

    inline static int failures = 0;
    inline static std::vector<std::string> events;
    inline static std::vector<Box> boxes;

private:
    static void* Allocate(std::size_t size)
    {
        events.push_back("allocate");
        if (failures > 0)
        {
            --failures;
            return nullptr;
        }
        return std::malloc(size);
    }

    static void LogPurge(int32_t target) { events.push_back("purge " + std::to_string(target)); }

    static int32_t TakeBox(const char* text, const char* caption, uint32_t flags)
    {
        boxes.push_back({text, caption, flags});
        return IDOK;
    }
};
