/*
 * Gives resource tests a private program folder, an application that stands on it and a record of
 * the debug trace. ProgramFolderTest points the globals ProgramFolder and TheApplication at its
 * own objects and sends debug output to CaptureTrace, then undoes all of that in TearDown. A test
 * writes its files first and then calls MakeDefaultManager, since the manager opens its packages
 * when it is made.
 */
#pragma once

// A program folder of fixture files in a temporary folder, an application on it, and the trace
// captured.

#include "engine/platform/DebugPrint.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/TSprite.h"
#include "engine/platform/UniHandle.h"
#include "engine/platform/VApplication.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fixture
{
class TestApplication : public VApplication
{
public:
    // The manager takes itself off the application's list when deleted, so it must go here, while
    // the base class still exists.
    ~TestApplication() override { delete resourceManager; }
    void BeginBusy() override {}
    void EndBusy() override {}
    // Made once the fixture files are in place, as the application's Run makes it.
    ResourceManager* MakeDefaultManager()
    {
        // Meant for one call per application: a second would overwrite the pointer to the first
        // manager.
        resourceManager = new ResourceManager(nullptr);
        return resourceManager;
    }
};

inline std::string& Trace()
{
    // One string for the whole test program; SetUp empties it, so text does not carry over between
    // tests.
    static std::string text;
    return text;
}

inline void CaptureTrace(const char* text)
{
    Trace() += text;
}

// Creates missing parent folders and replaces a file that already exists.
inline void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A resource without data gives an empty vector, so a comparison with expected bytes fails instead
// of reading through null.
inline std::vector<uint8_t> Bytes(const Resource* resource)
{
    auto* data = static_cast<const uint8_t*>(const_cast<Resource*>(resource)->GetData());
    return data ? std::vector<uint8_t>(data, data + resource->GetSize()) : std::vector<uint8_t>{};
}

// A picture straight from its bytes.
inline TSprite* MakeSprite(const std::vector<uint8_t>& bytes, int32_t number = 1)
{
    auto* block = new UniHandle(static_cast<uint32_t>(bytes.size()));
    if (void* data = block->Lock())
        std::memcpy(data, bytes.data(), bytes.size());
    block->Unlock();
    return new TSprite(number, block);
}

class ProgramFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tavrin-resources-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        savedFolder = ProgramFolder;
        // The slash is needed because file names are appended directly to this string.
        ProgramFolder = folder.string() + "/";
        application = new TestApplication;
        TheApplication = application;
        Trace().clear();
        SetDebugSink(CaptureTrace);
    }

    void TearDown() override
    {
        // The sink goes first, so nothing said during destruction is recorded. The application is
        // deleted while TheApplication still points to it and its folder still exists.
        SetDebugSink(nullptr);
        delete application;
        TheApplication = nullptr;
        ProgramFolder = savedFolder;
        std::filesystem::remove_all(folder);
    }

    void Write(const std::string& relative, const std::vector<uint8_t>& bytes)
    {
        WriteFile(folder / relative, bytes);
    }

    std::filesystem::path folder;
    std::string savedFolder;
    TestApplication* application = nullptr;
};
} // namespace fixture
