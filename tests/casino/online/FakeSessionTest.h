#pragma once

// A headless game with the service's libraries replaced by the fake ones and every message box
// recorded and answered as the test says: the ground of the on-line session's tests.

#include "casino/online/NetworkLibrary.h"
#include "engine/kel/kelGame.h"
#include "engine/platform/SystemMessageBox.h"
#include "tests/casino/online/FakeNetwork.h"
#include "tests/support/HeadlessFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace test_support
{
class FakeSessionTest : public HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        MakeApplication();
        gamePointer = std::make_unique<kelGame>();
        TheGame = gamePointer.get();
        SetNetworkLinker(&linker);
        SetMessageBoxHandler(RecordBox);
        boxes.clear();
        boxAnswer = IDOK;
    }

    void TearDown() override
    {
        gamePointer.reset();
        SetMessageBoxHandler(nullptr);
        SetNetworkLinker(nullptr);
        HeadlessTest::TearDown();
    }

    kelGame& Game() { return *gamePointer; }

    static int32_t RecordBox(const char* text, const char*, uint32_t)
    {
        boxes.emplace_back(text);
        return boxAnswer;
    }

    inline static std::vector<std::string> boxes;
    inline static int32_t boxAnswer = IDOK;

    FakeService service;
    FakeLinker linker{service};
    std::unique_ptr<kelGame> gamePointer;
};
} // namespace test_support
