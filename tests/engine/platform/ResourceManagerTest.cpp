/*
 * Checks how a resource manager finds, caches, locks, purges and streams resources. Tests lay out
 * loose files and packages in the temporary program folder, make the manager, and compare what Get
 * returns; a file's or entry's text tells which source was served. Get adds a lock and caches the
 * object, Release removes a lock, and Preload leaves the object cached without one, which decides
 * what a purge may free. Tests that change the working folder or a global such as MemoryBudget put
 * it back themselves, as the fixture does not.
 */
#include "engine/platform/CountedAllocator.h"
#include "engine/platform/List.h"
#include "engine/platform/Resource.h"
#include "engine/platform/ResourceNode.h"
#include "tests/engine/platform/PackageWriter.h"
#include "tests/engine/platform/ResourceFixture.h"
#include "tests/engine/platform/TexWriter.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace
{
using fixture::Bytes;
using fixture::Trace;

std::vector<uint8_t> Text(const std::string& text)
{
    return {text.begin(), text.end()};
}

std::vector<uint8_t> Package(std::vector<prf::Entry> entries,
                             prf::Layout layout = prf::Layout::Current, bool names = false)
{
    return prf::Writer(layout, names).Write(entries);
}

// The name "font10" and the like reaches the file only when Package is called with names.
prf::Entry Font(uint32_t number, const std::string& text)
{
    return {"FONT", number, Text(text), "font" + std::to_string(number)};
}

// Lists the cached resources in the order they were first asked for, which is also the order a
// budget purge tries them.
std::vector<int32_t> CachedNumbers(ResourceManager& manager)
{
    std::vector<int32_t> numbers;
    // First and Next move a position kept in the list itself, so no other walk of the same list
    // may be under way.
    for (Object* node = manager.GetNodes()->First(); node; node = manager.GetNodes()->Next())
        numbers.push_back(static_cast<ResourceNode*>(node)->GetResource()->GetNumber());
    return numbers;
}

class ResourceManagerTest : public fixture::ProgramFolderTest
{
};

TEST_F(ResourceManagerTest, LooseFilesBeforePackagesInFolderOrderAndPackagesByFrontInsertion)
{
    // Names are matched in any case: the folder is "Resource" and some names are upper case.
    const std::vector<std::pair<std::string, int>> looseFiles = {{"Resource/10.FNT", 10},
                                                                 {"Resource/optional/10.FNT", 10},
                                                                 {"10.FNT", 10},
                                                                 {"optional/10.FNT", 10},
                                                                 {"Resource/Optional/11.fnt", 11},
                                                                 {"11.FNT", 11},
                                                                 {"optional/11.FNT", 11},
                                                                 {"12.FNT", 12},
                                                                 {"OPTIONAL/12.FNT", 12},
                                                                 {"optional/13.FNT", 13}};
    // Each file contains its own path, so a wrong choice shows by its text which file was taken.
    for (const auto& [path, number] : looseFiles)
        Write(path, Text(path));
    // Holds 10 to 13, each of which also exists as a loose file, so none of this package's entries
    // may ever be served.
    std::vector<prf::Entry> everywhere;
    for (uint32_t number = 10; number <= 13; ++number)
        everywhere.push_back(Font(number, "package"));
    Write("Resource/chars.prf", Package({Font(14, "resource chars"), Font(15, "resource chars"),
                                         Font(16, "resource chars")}));
    Write("Resource/custom.prf", Package({Font(14, "resource custom")}));
    Write("Resource/velmora.prf", Package({Font(15, "resource velmora")}));
    Write("Resource/wexcasino.prf", Package({Font(16, "resource wexcasino")}));
    Write("VELMORA.PRF", Package({Font(15, "program velmora")}));
    Write("chars.prf", Package({Font(16, "program chars"), Font(17, "first"), Font(17, "second")}));
    Write("optional.prf", Package(everywhere));

    ResourceManager* manager = application->MakeDefaultManager();
    // Four packages in the resource folder and three in the program folder.
    ASSERT_EQ(manager->GetPackages()->Count(), 7);
    const std::vector<std::pair<int32_t, std::string>> expected = {
        {10, "Resource/10.FNT"}, {11, "Resource/Optional/11.fnt"}, {12, "12.FNT"},
        {13, "optional/13.FNT"}, {14, "resource custom"}, // the later of two packages in one folder
        {15, "program velmora"}, // the program folder's packages before resource/'s
        {16, "program chars"},   // even its first package before resource/'s last
        {17, "first"},           // the first of two entries in one index
    };
    for (const auto& [number, text] : expected)
        EXPECT_EQ(Bytes(manager->Get(kResourceFont, number)), Text(text)) << number;
    // A number found nowhere still yields an object, only one without data.
    EXPECT_EQ(manager->Get(kResourceFont, 18)->GetData(), nullptr);
}

TEST_F(ResourceManagerTest, NothingIsTakenFromTheWorkingFolder)
{
    // Inside the temporary folder, so TearDown removes it, but under a name that is no search
    // location.
    const std::filesystem::path elsewhere = folder / "downloads";
    fixture::WriteFile(elsewhere / "velmora.prf", Package({Font(20, "strange")}));
    fixture::WriteFile(elsewhere / "resource" / "21.FNT", Text("strange"));
    fixture::WriteFile(elsewhere / "21.FNT", Text("strange"));
    const std::filesystem::path saved = std::filesystem::current_path();
    // Changed before the manager is made, so that both opening packages and looking for loose
    // files are put to the test.
    std::filesystem::current_path(elsewhere);
    ResourceManager* manager = application->MakeDefaultManager();
    EXPECT_EQ(manager->GetPackages()->Count(), 0);
    EXPECT_EQ(manager->Get(kResourceFont, 20)->GetData(), nullptr);
    EXPECT_EQ(manager->Get(kResourceFont, 21)->GetData(), nullptr);
    // The working folder belongs to the whole process and must be left before TearDown deletes it.
    // The checks above are EXPECTs, so a failed one still gets here.
    std::filesystem::current_path(saved);
}

class PackageLayoutTest : public fixture::ProgramFolderTest,
                          public ::testing::WithParamInterface<std::tuple<prf::Layout, bool>>
{
};

TEST_P(PackageLayoutTest, ServesTheSameEntriesInEveryLayout)
{
    const auto [layout, names] = GetParam();
    const std::vector<uint8_t> picture =
        tex::OneCel(2, 1, tex::Row({tex::Opaque({1, 2})})).Encode();
    // 40000 fits 16 unsigned bits but not signed ones: a signed read in Version1 would make it
    // -25536. The second font 1 must lose to the first.
    Write("velmora.prf", Package({Font(1, "one"),
                                  {"PAL ", 1002, Text("palette"), "pal"},
                                  {"TEX ", 300, picture, "picture"},
                                  {"FONT", 40000, Text("high"), ""},
                                  Font(1, "shadowed")},
                                 layout, names));
    ResourceManager* manager = application->MakeDefaultManager();
    EXPECT_EQ(Bytes(manager->Get(kResourceFont, 1)), Text("one"));
    EXPECT_EQ(Bytes(manager->Get(kResourcePalette, 1002)), Text("palette"));
    EXPECT_EQ(Bytes(manager->Get(kResourceFont, 40000)), Text("high"));
    // Pictures come back as a TSprite rather than a plain Resource, so the cast also checks which
    // class was made.
    auto* sprite = dynamic_cast<TSprite*>(manager->Get(kResourceTex, 300));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetCelWidth(0, 0), 2);
    EXPECT_EQ(manager->Get(kResourceFont, 2)->GetData(), nullptr);
    // Number 1 exists, but only as a font: the kind is part of the key.
    EXPECT_EQ(manager->Get(kResourcePalette, 1)->GetData(), nullptr);
}

// Builds names such as "SwappedWithNames" from letters alone, as GoogleTest allows no spaces or
// punctuation in them.
std::string LayoutName(const ::testing::TestParamInfo<std::tuple<prf::Layout, bool>>& info)
{
    // Indexed by the enum's value, so the order must stay that of prf::Layout.
    constexpr const char* kLayouts[] = {"Current", "Swapped", "Version1"};
    return std::string(kLayouts[static_cast<int>(std::get<0>(info.param))]) +
           (std::get<1>(info.param) ? "WithNames" : "WithoutNames");
}

// Three layouts, each with and without names, make six runs.
INSTANTIATE_TEST_SUITE_P(Layouts, PackageLayoutTest,
                         ::testing::Combine(::testing::Values(prf::Layout::Current,
                                                              prf::Layout::Swapped,
                                                              prf::Layout::Version1),
                                            ::testing::Bool()),
                         LayoutName);

TEST_F(ResourceManagerTest, AMissingResourceIsAnObjectWithoutDataCachedAndLocked)
{
    // The file is there to prove that number 0 is refused before any search.
    Write("resource/0.FNT", Text("never read"));
    ResourceManager* manager = application->MakeDefaultManager();
    Resource* missing = manager->Get(kResourceFont, 99);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->GetData(), nullptr);
    EXPECT_EQ(missing->GetSize(), 0u);
    // The empty object is cached like any other, and this second Get adds a second lock, so the
    // Release below leaves 1.
    EXPECT_EQ(manager->Get(kResourceFont, 99), missing);
    EXPECT_EQ(manager->Release(missing)->GetLockCount(), 1);
    EXPECT_EQ(manager->Get(kResourceFont, 0)->GetData(), nullptr);
}

// Told once for each kind and number, even after a purge has freed the empty object; number 0
// is never looked for, so it is never missing.
TEST_F(ResourceManagerTest, EachMissingResourceIsTracedOnceByKindAndNumber)
{
    // Makes font 5 the only one of the nine combinations that is found.
    Write("resource/5.FNT", Text("five"));
    ResourceManager* manager = application->MakeDefaultManager();
    auto* speech = new ResourceManager("bchars.prf");
    for (int round = 0; round < 2; ++round)
    {
        for (ResourceType type : {kResourceTex, kResourceFont, kResourcePalette})
            for (int32_t number : {0, 5, 99})
                manager->Release(manager->Get(type, number));
        speech->Release(speech->Get(kResourceTex, 99));
        // Frees the empty objects, so the second round has to search again and would repeat its
        // messages if the record lived in them.
        manager->Purge(0);
        speech->Purge(0);
    }
    // Three of the nine requests have number 0 and one is found, which leaves five lines. The
    // named manager keeps its own record: TEX 99 is told again with its name added.
    EXPECT_EQ(Trace(), "Resource not found: TEX 5\n"
                       "Resource not found: TEX 99\n"
                       "Resource not found: FNT 99\n"
                       "Resource not found: PAL 5\n"
                       "Resource not found: PAL 99\n"
                       "Resource not found: TEX 99 in bchars.prf\n");
    // Deleted before TearDown, since its destructor takes it off the application's list.
    delete speech;
}

TEST_F(ResourceManagerTest, ReleaseAndPreloadLowerTheLockAndKeepTheResourceCached)
{
    Write("resource/5.FNT", Text("five"));
    ResourceManager* manager = application->MakeDefaultManager();
    Resource* five = manager->Get(kResourceFont, 5);
    EXPECT_EQ(manager->Get(kResourceFont, 5), five);
    // Two Gets made two locks, so the count goes 2, 1, 0 and then stays at 0.
    EXPECT_EQ(manager->Release(five)->GetLockCount(), 1);
    EXPECT_EQ(manager->Release(five)->GetLockCount(), 0);
    EXPECT_EQ(manager->Release(five)->GetLockCount(), 0); // never below 0
    EXPECT_EQ(manager->Get(kResourceFont, 5), five);

    ResourceNode* preloaded = manager->Preload(kResourceFont, 6);
    // Number 6 does not exist, yet its empty object gets a node too.
    ASSERT_NE(preloaded, nullptr);
    EXPECT_EQ(preloaded->GetLockCount(), 0);
    EXPECT_EQ(manager->Get(kResourceFont, 6), preloaded->GetResource());
    // The Get after the Preload took the cached object, so there was no second search and no
    // second message.
    EXPECT_EQ(Trace(), "Resource not found: FNT 6\n");

    Trace().clear();
    // Same kind and number as a cached resource but a different object: Release matches the object
    // itself, and this one was never cached.
    Resource stranger(kResourceFont, 5, manager, 1);
    EXPECT_EQ(manager->Release(&stranger), nullptr);
    EXPECT_EQ(Trace(), "Freeing an invalid resource!\n");
}

TEST_F(ResourceManagerTest, PurgeFreesOnlyUnlockedResources)
{
    for (int number = 1; number <= 4; ++number)
        Write("resource/" + std::to_string(number) + ".FNT", std::vector<uint8_t>(100, 1));
    ResourceManager* manager = application->MakeDefaultManager();
    // Get keeps its lock on 1 and 3, while Preload leaves 2 and 4 free to go.
    manager->Get(kResourceFont, 1);
    manager->Preload(kResourceFont, 2);
    manager->Get(kResourceFont, 3);
    manager->Preload(kResourceFont, 4);
    manager->Purge(0);
    EXPECT_EQ(CachedNumbers(*manager), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Trace(), ""); // a full purge is silent
}

TEST_F(ResourceManagerTest, TheMemoryBudgetPurgesTheOldestUnlockedResourcesFirst)
{
    for (int number = 1; number <= 4; ++number)
        Write("resource/" + std::to_string(number) + ".FNT", std::vector<uint8_t>(1000, 1));
    ResourceManager* manager = application->MakeDefaultManager();
    // The budget is a global and is put back at the end, or later tests would purge without
    // warning.
    const int64_t savedBudget = MemoryBudget;
    manager->Preload(kResourceFont, 1);
    manager->Get(kResourceFont, 2);
    manager->Preload(kResourceFont, 3);
    manager->Preload(kResourceFont, 4);

    // One resource must go: the oldest.
    MemoryBudget = GetAllocatorCounters().bytesInUse - 500;
    // The budget is checked when memory is allocated, so one byte is asked for and given back just
    // to set it off. Usage is about 500 bytes over, and dropping a single resource of 1000 bytes
    // is enough.
    CountedDelete(CountedNew(1));
    EXPECT_EQ(CachedNumbers(*manager), (std::vector<int32_t>{2, 3, 4}));
    // One message, so exactly one resource was freed.
    EXPECT_EQ(Trace(), "Purging a resource.\n");

    // Two more must go: the held one is passed over.
    MemoryBudget = GetAllocatorCounters().bytesInUse - 1500;
    // About 1500 bytes over: number 2 is the oldest but locked, 3 frees some 1000 bytes, which is
    // too little, so 4 goes as well.
    CountedDelete(CountedNew(1));
    EXPECT_EQ(CachedNumbers(*manager), (std::vector<int32_t>{2}));
    MemoryBudget = savedBudget;
}

TEST_F(ResourceManagerTest, ANamedManagerOpensItsOwnPackageAndLooseFileFolder)
{
    // A folder that bears the package's file name holds the loose files of that manager.
    Write("resource/bchars.prf/optional/5.FNT", Text("loose"));
    Write("bchars.prf", Package({Font(5, "packaged"), Font(6, "packaged")}));
    Write("chars.prf", Package({Font(7, "default")}));
    ResourceManager* defaults = application->MakeDefaultManager();
    auto* speech = new ResourceManager("bchars.prf");
    EXPECT_STREQ(speech->GetName(), "bchars.prf");
    EXPECT_EQ(defaults->GetName(), nullptr);
    // Loose files come before the package for a named manager too.
    EXPECT_EQ(Bytes(speech->Get(kResourceFont, 5)), Text("loose"));
    EXPECT_EQ(Bytes(speech->Get(kResourceFont, 6)), Text("packaged"));
    // chars.prf is opened by the default manager only.
    EXPECT_EQ(speech->Get(kResourceFont, 7)->GetData(), nullptr);
    // The separation holds the other way as well: neither the named package nor its loose files
    // are visible to the default manager.
    EXPECT_EQ(defaults->Get(kResourceFont, 6)->GetData(), nullptr);
    EXPECT_EQ(defaults->Get(kResourceFont, 5)->GetData(), nullptr);
    delete speech;
}

TEST_F(ResourceManagerTest, ManagersEnterAndLeaveTheApplicationsListAndItsPurgeReachesThem)
{
    Write("resource/bchars.prf/1.FNT", Text("one"));
    ResourceManager* defaults = application->MakeDefaultManager();
    auto* speech = new ResourceManager("bchars.prf");
    List* managers = application->GetManagerList();
    EXPECT_EQ(managers->Count(), 2);
    // Managers stand in the order they were made. Next continues from First, so these two checks
    // cannot change places.
    EXPECT_EQ(managers->First(), defaults);
    EXPECT_EQ(managers->Next(), speech);
    speech->Preload(kResourceFont, 1);
    // The purge goes through the application's list and so empties the named manager too.
    application->PurgeResources(0);
    EXPECT_TRUE(CachedNumbers(*speech).empty());
    delete speech;
    EXPECT_EQ(managers->Count(), 1);
}

TEST_F(ResourceManagerTest, StreamingKeepsAFileOpenAtTheResourcesBytes)
{
    Write("resource/1.WAV", Text("loose sound"));
    Write("velmora.prf",
          Package({{"WAVE", 2, Text("packaged sound"), "sound two"}}, prf::Layout::Current, true));
    ResourceManager* manager = application->MakeDefaultManager();

    // Built directly instead of with Get, so the manager does not cache it, and its file is closed
    // with the object.
    Resource loose(kResourceSound, 1, manager, 0);
    ASSERT_NE(loose.GetStreamFile(), nullptr);
    EXPECT_EQ(loose.GetStreamOffset(), 0u);
    EXPECT_EQ(loose.GetStreamSize(), 11u);
    EXPECT_EQ(loose.GetSize(), 11u);
    EXPECT_EQ(loose.GetData(), nullptr);

    Resource packaged(kResourceSound, 2, manager, 0);
    ASSERT_NE(packaged.GetStreamFile(), nullptr);
    EXPECT_EQ(packaged.GetStreamOffset(), 24u + 10u); // after the header and "sound two"
    // The index records 23, the 9 letters of the name and 14 of sound; only the sound is to be
    // streamed.
    EXPECT_EQ(packaged.GetStreamSize(), 14u);
    // GetSize stays 0 for a packaged stream though it was 11 for the loose one, so code that
    // streams has to use GetStreamSize.
    EXPECT_EQ(packaged.GetSize(), 0u);
    char bytes[14];
    // Read without a seek: the file must already stand at the stream offset.
    ASSERT_EQ(std::fread(bytes, 1, sizeof bytes, packaged.GetStreamFile()), sizeof bytes);
    EXPECT_EQ(std::string(bytes, sizeof bytes), "packaged sound");

    Resource nowhere(kResourceSound, 3, manager, 0);
    EXPECT_EQ(nowhere.GetStreamFile(), nullptr);
}

TEST_F(ResourceManagerTest, ListsResourcesAndCopiesLooseFilesIntoTheOutputFolder)
{
    Write("resource/5.TEX", tex::OneCel(1, 1, tex::Row({tex::Fill(1, 0)})).Encode());
    Write("resource/6.FNT", Text("new"));
    // Already in the output folder with other contents, to show that a copy never replaces an
    // existing file.
    Write("work/prfout/6.FNT", Text("kept"));
    const std::filesystem::path saved = std::filesystem::current_path();
    // The output folder is looked for below the working folder; "work" exists because the Write
    // above created it.
    std::filesystem::current_path(folder / "work");
    ListResources = OutputResources = 1;
    ResourceManager* manager = application->MakeDefaultManager();
    manager->Get(kResourceTex, 5);
    manager->Get(kResourceFont, 6);
    manager->Get(kResourceFont, 7);
    // Both switches are globals, so they are turned off before another test can see them.
    ListResources = OutputResources = 0;
    std::filesystem::current_path(saved);
    // The picture is listed with its tag, number and path, a found font only as an unknown type,
    // and a missing one gets the usual message.
    EXPECT_EQ(Trace(), "file 'TEX ' (5) \"..\\resource\\5.TEX\"\nunknown resource type\n"
                       "Resource not found: FNT 7\n");
    EXPECT_TRUE(std::filesystem::exists(folder / "work/prfout/5.TEX"));
    std::ifstream kept(folder / "work/prfout/6.FNT");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
}
} // namespace
