#pragma once

// What engine and casino tests share: a temporary program folder, the headless back end
// installed, and an application whose timer and window exist without its Run.

#include "engine/kel/kelGame.h"
#include "engine/platform/Application.h"
#include "engine/platform/ResourceManager.h"
#include "engine/platform/StartupFacts.h"
#include "engine/platform/Timer.h"
#include "engine/platform/Window.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/SteppedApplication.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>

namespace test_support
{
inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The smallest package that holds together: a header and an index of no entries.
inline std::string EmptyPackage()
{
    const uint8_t bytes[] = {1, 0, 0, 0, 'P', 'R', 'F', ' ', 2, 0, 0, 0, 0, 0, 0, 0,
                             8, 0, 0, 0, 24,  0,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

class TemporaryFolder
{
public:
    // The folder is made in the system's temporary folder, or in `parent` (made if missing).
    explicit TemporaryFolder(const std::filesystem::path& parent = {})
    {
        const std::filesystem::path within =
            parent.empty() ? std::filesystem::temp_directory_path() : parent;
        std::error_code ignored;
        std::filesystem::create_directories(within, ignored);
        std::string pattern = (within / "tavrin-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            ADD_FAILURE() << "cannot make a temporary folder";
        path = pattern;
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::string Slashed() const { return path.string() + "/"; }
    void Write(const std::string& name, const std::string& contents) const
    {
        std::ofstream(path / name, std::ios::binary) << contents;
    }

private:
    std::filesystem::path path;
};

// Makes a folder the working folder for as long as it lives, where the game keeps its player
// files, the keno history and the chat settings.
class WorkingFolder
{
public:
    explicit WorkingFolder(const std::filesystem::path& folder)
        : previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(previous); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path previous;
};

// The application with the two services the game loop needs, as Run would make them. It is
// TheApplication from its construction on.
class LoopApplication : public SteppedApplication
{
public:
    LoopApplication() : SteppedApplication(false) {}

protected:
    explicit LoopApplication(bool withResources) : SteppedApplication(withResources) {}
};

// The loop's services and the default resource manager, in the order Run makes them.
class ResourceLoopApplication : public LoopApplication
{
public:
    ResourceLoopApplication() : LoopApplication(true) {}
};

// Installs the headless back end; the application is made on demand, once the test has set
// the platform up.
class HeadlessTest : public ::testing::Test
{
protected:
    // Pictures keep their stored colours: the settings file sets gamma 1 where the game's
    // default is 1.5. A test of the settings writes its own file over it.
    void SetUp() override
    {
        ProgramFolder = folder.Slashed();
        working = std::make_unique<WorkingFolder>(folder.Path());
        folder.Write("VELMORA.INI", "[Settings]\nGamma=1\n");
        SetPlatform(&platform);
    }

    void TearDown() override
    {
        TheGame = nullptr;
        application.reset();
        TheApplication = nullptr;
        SetPlatform(nullptr);
        working.reset();
        ProgramFolder.clear();
    }

    template <typename App = LoopApplication> App& MakeApplication()
    {
        auto made = std::make_unique<App>();
        App& result = *made;
        application = std::move(made);
        return result;
    }

    Window& GameWindow() { return *TheApplication->GetWindow(); }

    // Calls RunFrame until a frame has run: a call in an unchanged tick only waits for the next.
    void RunOneFrame(kelGame& game)
    {
        const uint32_t before = platform.GetFramesRun();
        while (platform.GetFramesRun() == before)
            game.RunFrame();
    }

    TemporaryFolder folder;
    std::unique_ptr<WorkingFolder> working;
    HeadlessPlatform platform;
    std::unique_ptr<Application> application;
};
} // namespace test_support
