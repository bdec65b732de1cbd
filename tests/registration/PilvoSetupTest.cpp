// The library as the set-up program runs it: loaded by path, driven by answer files, with the
// user's folders, the temporary folder and the programs on PATH its own for each test.

#include "tests/registration/RegistrationFixture.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace
{
using registration_test::Split;
using registration_test::TemporaryHome;

const std::string kProgramDir = TAVRIN_PROGRAM_DIR;
const std::string kSetup = kProgramDir + "/../tools/pilvo-setup";
const std::string kUserInfo = "cfg/valtek/VALTEK.INI";
const std::string kStore = "cfg/valtek/registry";
const std::string kOutbox = "data/valtek/outbox";

// The first name holds a comma, the record's own separator. It comes out as a blank, so "Ann,
// Marie" is expected as "Ann  Marie" with two blanks, in the user's file as well as in the record.
constexpr const char* kPersonal = "set first Ann, Marie\nset last Lee\nset address 1 Main St\n"
                                  "set city Springfield\nset country usa\nchoose state Texas\n";

class PilvoSetupTest : public ::testing::Test
{
protected:
    // The child gets this list and nothing else, so no setting of the real user reaches it. PATH
    // names only the bin folder, which starts out empty: no opener is found until a test installs
    // one.
    void SetUp() override
    {
        for (const char* folder : {"cfg", "data", "tmp", "bin"})
            std::filesystem::create_directories(home.Path(folder));
        environment = {"HOME=" + home.Path(),
                       "XDG_CONFIG_HOME=" + home.Path("cfg"),
                       "XDG_DATA_HOME=" + home.Path("data"),
                       "TEMP=" + home.Path("tmp"),
                       "PILVO_TRANSCRIPT=" + home.Path("transcript"),
                       "PATH=" + home.Path("bin"),
                       "PILVO_ANSWERS=" + home.Path("answers")};
        // A sanitizer build reads its options from the environment, which the child does not
        // inherit, so they are passed on by hand.
        if (const char* asan = std::getenv("ASAN_OPTIONS"))
            environment.push_back(std::string("ASAN_OPTIONS=") + asan);
    }

    // A product's information file, as a set-up program leaves it in the product's folder.
    std::string Product(const std::string& folder, const std::string& ident)
    {
        home.Write(folder + "/Valtek.Inf", "[Ident]\n" + ident);
        return home.Path(folder + "/Valtek.Inf");
    }

    // Adds a product to the list of installed ones. The text gathers in listStore and the whole
    // store file is rewritten on each call, so products have to be installed before Run: a later
    // call would wipe out the marks a run had made. Without withInfo the product is listed but has
    // no information file.
    void InstallInList(const std::string& name, const std::string& fullName, bool withInfo)
    {
        std::string& store = listStore;
        store += "[SOFTWARE\\Valtek RiDavi\\Setup\\" + name + "]\nFull Name=" + fullName +
                 "\nDirectory=" + home.Path(name) + "\n";
        home.Write(kStore, store);
        if (withInfo)
            Product(name, "ProductID=" + name + "\n");
    }

    // Runs the set-up program with its arguments; gives what it printed.
    std::string Run(const std::string& answers, std::vector<std::string> arguments)
    {
        // The file is the one PILVO_ANSWERS names, replaced on each run. The transcript is not
        // cleared here, so a test that runs more than once removes it between runs to keep its
        // counts to one run.
        home.Write("answers", answers);
        arguments.insert(arguments.begin(), kSetup);
        const pid_t child = registration_test::Spawn(arguments, environment, home.Path("output"));
        EXPECT_GT(child, 0);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return home.Read("output");
    }

    // Split gives an empty part after the closing line break; it is dropped so that back() is the
    // last line shown. A transcript that does not exist gives no lines.
    std::vector<std::string> Transcript() const
    {
        std::vector<std::string> lines = Split(home.Read("transcript"), '\n');
        if (!lines.empty() && lines.back().empty())
            lines.pop_back();
        return lines;
    }

    size_t Count(const std::string& line) const
    {
        const auto lines = Transcript();
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }

    bool Shown(const std::string& line) const { return Count(line) > 0; }

    // The outbox may not have been made yet, which gives an empty list. A directory is listed in
    // no particular order, so the names are sorted before they are compared.
    std::vector<std::string> OutboxFiles() const
    {
        std::vector<std::string> names;
        if (home.Exists(kOutbox))
            for (const auto& entry : std::filesystem::directory_iterator(home.Path(kOutbox)))
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    bool TemporaryFolderIsEmpty() const { return std::filesystem::is_empty(home.Path("tmp")); }

    // Nothing of the user's or the product's is kept: only the machine identifier.
    void ExpectNothingWritten() const
    {
        // A file that was never made reads as empty text and passes as well. The checks look for
        // the section and the mark, not for the file, since the machine identifier or a product
        // list may be there.
        EXPECT_EQ(home.Read(kUserInfo).find("[UserInfo]"), std::string::npos);
        EXPECT_EQ(home.Read(kStore).find("Pilvo="), std::string::npos);
        EXPECT_TRUE(OutboxFiles().empty());
        EXPECT_TRUE(TemporaryFolderIsEmpty());
    }

    // Puts a shell script on the child's PATH as xdg-open. Write makes a plain file, so the
    // owner's execute right is added afterwards.
    void InstallOpener(const std::string& script)
    {
        home.Write("bin/xdg-open", "#!/bin/sh\n" + script);
        chmod(home.Path("bin/xdg-open").c_str(), 0700);
    }

    TemporaryHome home;
    std::vector<std::string> environment;
    std::string listStore;
};

TEST_F(PilvoSetupTest, TheLibraryExportsItsFourEntryPointsOnly)
{
    std::FILE* names = popen(("nm -D --defined-only " + kProgramDir + "/pilvo.so").c_str(), "r");
    ASSERT_NE(names, nullptr);
    std::vector<std::string> symbols;
    char line[512];
    // The name is the last blank-separated part of a line from nm and keeps the line break that
    // fgets leaves, hence the "\n" in each expected name. The sort is by character code: capitals,
    // the underscore, then small letters.
    while (std::fgets(line, sizeof line, names))
        symbols.push_back(Split(line, ' ').back());
    pclose(names);
    std::sort(symbols.begin(), symbols.end());
    EXPECT_EQ(symbols, (std::vector<std::string>{"SetLanguage\n", "_StandAlonePilvo\n", "genid\n",
                                                 "pilvo\n"}));
}

TEST_F(PilvoSetupTest, ModemRegistrationSendsTheRecordAndMarksTheProduct)
{
    const std::string info = Product("poker", "ShortTitle=Poker\nProductID=PK01\n");
    // The answers pass the method page, the details, the offers and the outside line in turn. Of
    // the prefix "9-1" the digits 91 are dialled, then a comma and the number.
    EXPECT_EQ(Run(std::string("method modem\nnext\n") + kPersonal +
                      "next\ncheck zentra yes\nnext\nset prefix 9-1\nfinish\n",
                  {info}),
              "_StandAlonePilvo " + info + " -> 1\n");
    EXPECT_TRUE(Shown("page 140 \"Outside Line \" Back Finish"));
    EXPECT_TRUE(Shown("status Looking for a modem on COM1 at 2400 baud."));
    EXPECT_TRUE(Shown("status Registration successful!"));
    EXPECT_TRUE(Shown("message \"Registration Successfully Completed\" information: You have "
                      "successfully registered."));
    EXPECT_EQ(OutboxFiles(), (std::vector<std::string>{"calls.txt", "record-1.txt"}));
    EXPECT_EQ(home.Read(kOutbox + "/calls.txt"), "91,18005550199 PK01\n");
    const std::string record = home.Read(kOutbox + "/record-1.txt");
    // The whole file has to match and '.' takes no line end, so the file holds one record and no
    // more. The date is matched by its shape alone, as it changes from day to day, and the closing
    // empty field is the e-mail address, which was not given.
    EXPECT_TRUE(std::regex_match(record, std::regex("\"InstallShield\",\"\\d\\d/\\d\\d/\\d\\d\","
                                                    "\"PK01\",\"0.0\",\"Ann  Marie\",\"Lee\".*"
                                                    "\"\\{[0-9A-F-]{36}\\}\".*,\"\"\r\n")));
    EXPECT_TRUE(TemporaryFolderIsEmpty());
    const std::string store = home.Read(kStore);
    EXPECT_NE(store.find("[SOFTWARE\\Valtek RiDavi\\Setup\\Poker]\nPilvo=1"), std::string::npos);
    const std::string ini = home.Read(kUserInfo);
    EXPECT_NE(ini.find("FirstName=Ann  Marie\n"), std::string::npos);
    EXPECT_NE(ini.find("State=Texas\n"), std::string::npos);
    EXPECT_NE(ini.find("Zentra=Y\nHearthly=N\nNoSell=N\n"), std::string::npos);
    struct stat info_
    {
    };
    for (const std::string& file : {kUserInfo, kStore})
    {
        stat(home.Path(file).c_str(), &info_);
        EXPECT_EQ(info_.st_mode & 0777, 0600u) << file;
    }
    stat(home.Path("cfg/valtek").c_str(), &info_);
    EXPECT_EQ(info_.st_mode & 0777, 0700u);
}

TEST_F(PilvoSetupTest, FailedModemRegistrationExplainsAndMarksNothing)
{
    environment.push_back("PILVO3201_FAIL=111");
    const std::string info = Product("poker", "ShortTitle=Poker\n");
    Run(std::string("method modem\nnext\n") + kPersonal + "next\nnext\nfinish\n", {info});
    EXPECT_TRUE(Shown("status Transmission failed."));
    EXPECT_TRUE(Shown("message \"Registration Error\" information: The line is busy."));
    EXPECT_TRUE(OutboxFiles().empty());
    EXPECT_TRUE(TemporaryFolderIsEmpty());
    EXPECT_EQ(home.Read(kStore).find("Pilvo="), std::string::npos);
    // The details stay saved for the next try.
    EXPECT_NE(home.Read(kUserInfo).find("LastName=Lee\n"), std::string::npos);
}

TEST_F(PilvoSetupTest, PrintingMarksOnlyTheProductWhoseCardWasPrinted)
{
    const std::string blackjack = Product("blackjack", "ShortTitle=Blackjack\n");
    const std::string craps = Product("craps", "ShortTitle=Craps\n");
    const std::string answers =
        std::string("method printer\nnext\n") + kPersonal + "next\nfinish\n";
    home.Write("answers-failing", answers);
    // The arguments are taken in order, so the two --set options come after blackjack and touch
    // craps alone. Craps reads its own copy of the same answers, reaches the offers page and fails
    // at the printer.
    Run(answers, {blackjack, "--set", "PILVO3201_PRINT_FAIL=13", "--set",
                  "PILVO_ANSWERS=" + home.Path("answers-failing"), craps});
    EXPECT_EQ(Count("page 141 \"Other Offers\" Back Finish"), 2u);
    EXPECT_EQ(Count("message \"Product Registration\" : Unable to print registration info, please "
                    "check the printer and try again."),
              1u);
    const std::string store = home.Read(kStore);
    EXPECT_NE(store.find("[SOFTWARE\\Valtek RiDavi\\Setup\\Blackjack]\nPilvo=1"),
              std::string::npos);
    EXPECT_EQ(store.find("Setup\\Craps"), std::string::npos);
    EXPECT_EQ(OutboxFiles(), std::vector<std::string>{"card-1.txt"});
    EXPECT_NE(home.Read(kOutbox + "/card-1.txt").find("        Product: Blackjack\r\n"),
              std::string::npos);
    EXPECT_TRUE(TemporaryFolderIsEmpty());
}

TEST_F(PilvoSetupTest, WebRegistrationWithoutAnOpenerFallsBackToTheModem)
{
    const std::string info = Product("poker", "ShortTitle=Poker\n");
    // The first Next tries the web without any method command, and ok closes the message that
    // follows.
    Run(std::string("next\nok\nnext\n") + kPersonal + "next\nnext\nfinish\n", {info});
    EXPECT_EQ(Count("message \"Product Registration\" exclamation: You don't have a default web "
                    "browser defined. Use another method to register."),
              1u);
    EXPECT_EQ(Count("page 136 \"Choose Method of Registration\" Next"), 2u);
    EXPECT_EQ(Count("result 20"), 1u);
    // The Next after the message went on with the modem: its record was sent.
    EXPECT_EQ(OutboxFiles(), (std::vector<std::string>{"calls.txt", "record-1.txt"}));
    // With no prefix the toll-free number is dialled alone.
    EXPECT_EQ(home.Read(kOutbox + "/calls.txt"), "18005550199 000000\n");
}

TEST_F(PilvoSetupTest, WebRegistrationOpensTheCheckedAddressAndWritesNothing)
{
    InstallOpener("printf '%s\\n' \"$#\" \"$@\" > \"$HOME/opened\"\n");
    const std::string info = Product("poker", "ShortTitle=Poker\nProductID=A B&C;$(x)\n");
    Run("next\n", {info});
    // The opener writes its argument count first, so the 1 shows that the address arrived in one
    // piece. Characters of the product code that mean something to a shell or an address are
    // percent-coded: the blank is %20, '&' is %26, '$' is %24.
    EXPECT_EQ(home.Read("opened"),
              "1\nhttps://registration.example.com/prodreg.htmlw?skuA%20B%26C%3B%24%28x%29\n");
    EXPECT_EQ(Count("result 20"), 1u);
    ExpectNothingWritten();
}

TEST_F(PilvoSetupTest, WebAddressesThatAreNoWebPageAreRefused)
{
    InstallOpener("touch \"$HOME/opened\"\n");
    // In turn: a local file, no host after the scheme, a script, an empty host before the path,
    // and a blank inside the host.
    for (const char* address : {"file:///etc/passwd", "https://", "javascript:alert(1)",
                                "https:///no-host", "http://exa mple.com"})
    {
        SCOPED_TRACE(address);
        std::filesystem::remove(home.Path("transcript"));
        const std::string info = Product("poker", std::string("PILVOURL=") + address + "\n");
        Run("next\nlater\n", {info});
        EXPECT_FALSE(home.Exists("opened"));
        EXPECT_EQ(Count("page 136 \"Choose Method of Registration\" Next"), 2u);
        EXPECT_TRUE(Shown("result 2"));
    }
}

TEST_F(PilvoSetupTest, AnOpenerThatFailsSendsTheUserBackToTheMethodPage)
{
    // The opener's exit 3 says it found no program for the address: that alone is explained.
    for (const auto& [exit, explained] :
         {std::pair{"exit 4\n", false}, std::pair{"exit 3\n", true}})
    {
        SCOPED_TRACE(exit);
        std::filesystem::remove(home.Path("transcript"));
        InstallOpener(exit);
        // The ok closes the message that exit 3 brings; exit 4 brings none, and the later still
        // has to reach the method page.
        Run("next\nok\nlater\n", {Product("poker", "ShortTitle=Poker\n")});
        EXPECT_EQ(Count("page 136 \"Choose Method of Registration\" Next"), 2u);
        EXPECT_EQ(Count("message \"Product Registration\" exclamation: You don't have a default "
                        "web browser defined. Use another method to register."),
                  explained ? 1u : 0u);
        ExpectNothingWritten();
    }
}

TEST_F(PilvoSetupTest, RegisterLaterOnAnyPageEndsWithOneAndWritesNothing)
{
    InstallInList("Poker", "Poker Deluxe", true);
    const std::string toOffers = std::string("next\nmethod modem\nnext\n") + kPersonal + "next\n";
    // The cases leave from the product list, the method page, the details, the offers and the
    // outside line. The last one gives no later at all: the answers run out on the outside line
    // page, which ends the same way. Even details already typed in are not kept.
    for (const std::string& answers :
         {std::string("later\n"), std::string("next\nlater\n"),
          std::string("next\nmethod modem\nnext\nlater\n"), toOffers + "later\n",
          toOffers + "next\nlater\n", toOffers + "next\n"})
    {
        SCOPED_TRACE(answers);
        std::filesystem::remove(home.Path("transcript"));
        EXPECT_EQ(Run(answers, {""}), "_StandAlonePilvo  -> 1\n");
        EXPECT_EQ(Transcript().back(), "result 2");
        ExpectNothingWritten();
    }
}

TEST_F(PilvoSetupTest, ListModeShowsOnlyInstalledProductsWithTheirInformationFile)
{
    // Two of the four are expected to be missing from the list: VUTIL, although it has its
    // information file, and Craps, which has none. Keno comes before Poker though it was installed
    // last.
    InstallInList("Poker", "Poker Deluxe", true);
    InstallInList("VUTIL", "Valtek Utilities", true);
    InstallInList("Craps", "Craps Table", false);
    InstallInList("Keno", "Keno Lounge", true);
    Run("choose product Poker Deluxe\nnext\nmethod printer\nnext\n" + std::string(kPersonal) +
            "next\nfinish\n",
        {home.Path("no-such-file")});
    const auto lines = Transcript();
    const auto list =
        std::find(lines.begin(), lines.end(), "page 137 \"Product Registration\" Next");
    ASSERT_NE(list, lines.end());
    ASSERT_GE(lines.end() - list, 4);
    EXPECT_EQ(list[1], "product \"Keno Lounge\"");
    EXPECT_EQ(list[2], "product \"Poker Deluxe\"");
    EXPECT_EQ(list[3], "page 136 \"Choose Method of Registration\" Back Next");
    EXPECT_TRUE(Shown("page 141 \"Other Offers\" Back Finish"));
    EXPECT_NE(home.Read(kStore).find("[SOFTWARE\\Valtek RiDavi\\Setup\\Poker]\nFull Name=Poker "
                                     "Deluxe\nDirectory=" +
                                     home.Path("Poker") + "\nPilvo=1\n"),
              std::string::npos);
}

TEST_F(PilvoSetupTest, TextsThatNameNoFileShowTheProductList)
{
    // No text, a folder and a missing path are treated alike. Nothing is installed here, so the
    // list is empty and Next has nothing to go on with.
    for (const std::string& text : {std::string(), home.Path("bin"), home.Path("missing")})
    {
        SCOPED_TRACE(text);
        std::filesystem::remove(home.Path("transcript"));
        Run("later\n", {text});
        EXPECT_EQ(Transcript().front(), "page 137 \"Product Registration\" Next (Next disabled)");
    }
}

TEST_F(PilvoSetupTest, WithoutDisplayOrAnswerFileTheUserRegistersLater)
{
    // SetUp's environment names no display, so with this variable gone the program has neither a
    // screen nor answers; the file Run writes goes unread.
    environment.erase(std::remove_if(environment.begin(), environment.end(),
                                     [](const std::string& variable)
                                     { return variable.rfind("PILVO_ANSWERS=", 0) == 0; }),
                      environment.end());
    EXPECT_EQ(Run("", {""}), "_StandAlonePilvo  -> 1\n");
    EXPECT_TRUE(Shown("trace No display and no answer file: registering later"));
    ExpectNothingWritten();
    EXPECT_NE(home.Read(kUserInfo).find("[Config]\nMachineID={"), std::string::npos);
}
} // namespace
