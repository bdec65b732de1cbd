/*
 * Exercises the registration stores against real files: values go in through KeyStore or as
 * settings text and come back through the class under test. The tests that touch the disk start
 * with their own TemporaryHome and hand paths below it to the stores, so no state passes from one
 * test to the next. The product and machine tests combine the key store with the settings file,
 * where the order of writes matters. The address test works on strings alone.
 */
#include "registration/InstalledProducts.h"
#include "registration/KeyStore.h"
#include "registration/MachineId.h"
#include "registration/RegistrationSettings.h"
#include "registration/RegistrationUrl.h"
#include "registration/ValtekIni.h"
#include "tests/registration/RegistrationFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sys/stat.h>

namespace
{
using registration_test::TemporaryHome;

mode_t ModeOf(const std::string& path)
{
    // Zeroed first, so a failed stat that leaves it untouched gives 0 and not a chance match with
    // 0600.
    struct stat info
    {
    };
    stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

TEST(KeyStoreTest, SubkeysValuesAndTheirLimits)
{
    TemporaryHome home;
    KeyStore store(home.Path("registry"));
    const std::string setup = "SOFTWARE\\Valtek RiDavi\\Setup";
    ASSERT_TRUE(store.WriteValue(setup + "\\Poker", "Full Name", "Poker"));
    // Only the deeper key gets a value, yet Subkeys must list its parent Craps and must not list
    // Deeper.
    ASSERT_TRUE(store.WriteValue(setup + "\\Craps\\Deeper", "x", "1"));
    // Names of 59 and 60 characters sit on both sides of the limit of 60 used below: the first is
    // listed, the second left out, as if the limit counted a closing null.
    ASSERT_TRUE(store.WriteValue(setup + "\\" + std::string(59, 'L'), "x", "1"));
    ASSERT_TRUE(store.WriteValue(setup + "\\" + std::string(60, 'L'), "x", "1"));
    // Differs from Poker only in case, so it must join that key. The listing below keeps the first
    // spelling and shows it once.
    ASSERT_TRUE(store.WriteValue(setup + "\\poker", "Directory", std::string(259, 'd')));
    // The lines come in the order of writing; a sorted list would put Craps before Poker.
    EXPECT_EQ(store.Subkeys(setup, 60),
              (std::vector<std::string>{"Poker", "Craps", std::string(59, 'L')}));
    EXPECT_TRUE(store.KeyExists("software\\valtek ridavi"));
    // A key must match whole parts of a path: this is only the beginning of the part "Valtek
    // RiDavi".
    EXPECT_FALSE(store.KeyExists("SOFTWARE\\Valtek"));
    EXPECT_EQ(store.ReadValue(setup + "\\POKER", "full name", 60), "Poker");
    // "Poker" has five characters, so a limit of 5 is one too small. The value is then withheld,
    // not cut short; 259 characters under a limit of 260 still pass.
    EXPECT_EQ(store.ReadValue(setup + "\\Poker", "Full Name", 5), std::nullopt);
    EXPECT_TRUE(store.ReadValue(setup + "\\Poker", "Directory", 260));
    EXPECT_EQ(ModeOf(store.Path()), 0600u);
}

TEST(KeyStoreTest, NamesThatWouldNotStayOneKeyAreRefused)
{
    TemporaryHome home;
    KeyStore store(home.Path("registry"));
    // The store keeps keys as bracketed lines and values as name=value lines, so a line break in a
    // name could begin another section or entry.
    for (const char* name : {"Setup\\Poker]\n[Other", "Setup\\a=b", "Setup\\x\r", ""})
        EXPECT_FALSE(store.WriteValue(name, "Pilvo", "1")) << name;
    EXPECT_FALSE(store.WriteValue("Setup\\Poker", "Pil\nvo", "1"));
    // The refusal has to come before the file is created.
    EXPECT_FALSE(home.Exists("registry"));
}

TEST(MachineIdTest, MadeOnceThenKept)
{
    TemporaryHome home;
    KeyStore store(home.Path("registry"));
    ValtekIni ini(home.Path("VALTEK.INI"));
    ASSERT_TRUE(MachineId::Generate(store, ini));
    const auto kept = store.ReadValue(MachineId::kKey, "MachineID", 260);
    ASSERT_TRUE(kept);
    // The form of a random (version 4) UUID in braces and capitals: the third group starts with 4,
    // the fourth with 8, 9, A or B.
    EXPECT_TRUE(std::regex_match(
        *kept,
        std::regex("\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}")));
    // A second run finds it and puts it back in the settings file.
    ASSERT_TRUE(ini.Write("Config", "MachineID", "changed"));
    ASSERT_TRUE(MachineId::Generate(store, ini));
    EXPECT_EQ(store.ReadValue(MachineId::kKey, "MachineID", 260), kept);
    // The key store wins over the settings file: "changed" is overwritten with the kept
    // identifier.
    EXPECT_EQ(ini.Read("Config", "MachineID", "", 260), *kept);
    EXPECT_EQ(ModeOf(ini.Path()), 0600u);
}

TEST(MachineIdTest, AStoreThatCannotBeWrittenGivesFalseAndWritesNothing)
{
    TemporaryHome home;
    // A directory in the place of the store's file makes the write fail, whatever rights the user
    // running the test has.
    std::filesystem::create_directories(home.Path("registry"));
    KeyStore store(home.Path("registry"));
    ValtekIni ini(home.Path("VALTEK.INI"));
    EXPECT_FALSE(MachineId::Generate(store, ini));
    // The settings file may only be written once the store has accepted the identifier.
    EXPECT_FALSE(home.Exists("VALTEK.INI"));
}

TEST(InstalledProductsTest, OnlyProductsWithTheirDetailsAndInformationFileAreListed)
{
    TemporaryHome home;
    KeyStore store(home.Path("registry"));
    // Without the information file the Directory value still names a folder, but nothing creates
    // it.
    const auto add = [&](const std::string& key, const std::string& name, bool withInfo)
    {
        store.WriteValue(key, "Full Name", name);
        store.WriteValue(key, "Directory", home.Path(name));
        if (withInfo)
            home.Write(name + "/VALTEK.inf", "[Ident]\nProductID=" + name + "\nVersion=2.0\n");
    };
    add("SOFTWARE\\Valtek RiDavi\\Setup\\Poker", "Poker Deluxe", true);
    // Complete in every detail but absent from the expected result, so being complete is not
    // enough to be listed.
    add("SOFTWARE\\Valtek RiDavi\\Setup\\VUTIL", "Utilities", true);
    add("SOFTWARE\\Valtek RiDavi\\Setup\\Craps", "Craps", false);
    add("SOFTWARE\\Valtek On-Line\\Setup\\Keno", "Keno", true);
    // Borrows Poker's working folder, so the missing full name is the only ground for leaving it
    // out.
    store.WriteValue("SOFTWARE\\Valtek RiDavi\\Setup\\Slots", "Directory",
                     home.Path("Poker Deluxe"));
    // Here the folder is good as well, and the 60-character name is what rules the product out.
    store.WriteValue("SOFTWARE\\Valtek RiDavi\\Setup\\Long", "Full Name", std::string(60, 'n'));
    store.WriteValue("SOFTWARE\\Valtek RiDavi\\Setup\\Long", "Directory",
                     home.Path("Poker Deluxe"));

    ValtekIni ini(home.Path("VALTEK.INI"));
    // The settings file was never written in this test, so these are the default settings.
    const RegistrationSettings settings = RegistrationSettings::Read(ini);
    const std::vector<ProductInfo> products = InstalledProducts::Find(store, settings);
    // Of the six keys only Poker and Keno remain, with the Valtek RiDavi branch ahead of Valtek
    // On-Line.
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].productName, "Poker");
    EXPECT_EQ(products[0].fullName, "Poker Deluxe");
    EXPECT_EQ(products[0].productCode, "Poker Deluxe");
    EXPECT_EQ(products[0].version, "2.0");
    // The information file names no company and the key lies under Valtek RiDavi, so neither of
    // them supplies this value.
    EXPECT_EQ(products[0].companyName, "Valtek On-Line");
    EXPECT_EQ(products[0].setupKey, "SOFTWARE\\Valtek RiDavi\\Setup\\Poker");
    EXPECT_EQ(products[0].registrationAddress,
              settings.registrationHost + "/prodreg.htmlw?skuPoker%20Deluxe");
    EXPECT_EQ(products[1].setupKey, "SOFTWARE\\Valtek On-Line\\Setup\\Keno");
}

TEST(ProductInfoTest, InformationFileOfASingleProduct)
{
    TemporaryHome home;
    const RegistrationSettings settings = RegistrationSettings::Read(ValtekIni(""));
    // ProductID and Version are left out to bring up their defaults, while PILVOURL takes the
    // place of the address otherwise built from the product code.
    home.Write("game/valtek.inf", "[Ident]\nShortTitle=Poker\nPILVOURL=https://example.org/r\n");
    const ProductInfo product = ProductInfo::ReadInfoFile(home.Path("game/valtek.inf"), settings);
    EXPECT_EQ(product.productName, "Poker");
    EXPECT_EQ(product.productCode, "000000");
    EXPECT_EQ(product.version, "0.0");
    EXPECT_EQ(product.webPage, settings.webSite);
    EXPECT_EQ(product.registrationAddress, "https://example.org/r");
    EXPECT_EQ(product.folder, home.Path("game") + "/");
    EXPECT_EQ(product.setupKey, "SOFTWARE\\Valtek RiDavi\\Setup\\Poker");
    // A missing file leaves the code empty, unlike the "000000" of a file without a ProductID, so
    // the two cases can be told apart.
    EXPECT_EQ(ProductInfo::ReadInfoFile(home.Path("missing.inf"), settings).productCode, "");
}

TEST(RegistrationUrlTest, OnlyWebAddressesWithAHostPass)
{
    constexpr const char* kPass[] = {"http://example.com", "https://example.com/prodreg.htmlw?skuA",
                                     "HTTPS://user@example.com:8080/x", "http://[::1]:80/"};
    // Refused are other schemes, addresses with no host (a port alone does not count), blanks and
    // line breaks, and a leading dash, which a command line could take for an option.
    constexpr const char* kRefused[] = {"file:///etc/passwd",   "https://",
                                        "http:///path",         "javascript:alert(1)",
                                        "https://exa mple.com", "https://example.com/\n--help",
                                        "-https://example.com", "ftp://example.com",
                                        "https://:80/"};
    for (const char* url : kPass)
        EXPECT_EQ(RegistrationUrl::Checked(url), url);
    for (const char* url : kRefused)
        EXPECT_EQ(RegistrationUrl::Checked(url), std::nullopt) << url;
    // The code goes into the query, where &, = and the space would change its meaning; they become
    // %26, %3D and %20.
    EXPECT_EQ(RegistrationUrl::DefaultAddress("https://h.example", "A&B=c d"),
              "https://h.example/prodreg.htmlw?skuA%26B%3Dc%20d");
}
} // namespace
