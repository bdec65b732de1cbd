/*
 * Walks the registration wizard through its sheet, with a RecordingUi collecting the messages it
 * would show. A Wizard ties the pages to one CPilvoSheet; the tests start the sheet, set fields on
 * the pages and press its buttons, then look at the active page, the buttons and the result. The
 * chosen method steers the path: Internet ends the sheet at the method page, the printer makes the
 * offers page the last, and the modem leads on to the modem page. The personal page only lets the
 * user on once its required fields are filled.
 */
#include "registration/CPageListDlg.h"
#include "registration/CPageModem.h"
#include "registration/CPageOffers.h"
#include "registration/CPageRegister1.h"
#include "registration/CPageSelectMethod.h"
#include "registration/ValtekIni.h"
#include "tests/registration/RegistrationFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
using registration_test::RecordingUi;
using registration_test::TemporaryHome;

// The wizard's pages as the library builds them, in list mode or for one product.
struct Wizard
{
    // Without a list argument there is one blank product, so list mode has a line to choose and
    // Next can leave the list page.
    explicit Wizard(bool listMode, std::vector<ProductInfo> products = {ProductInfo{}})
        : ini(home.Path("VALTEK.INI"))
    {
        // The list page must be added first to be page 0. Outside list mode the pointer stays null
        // and the method page comes first.
        if (listMode)
        {
            list = std::make_unique<CPageListDlg>(sheet, std::move(products));
            sheet.AddPage(*list);
        }
        for (CPilvoPage* page :
             std::initializer_list<CPilvoPage*>{&method, &personal, &offers, &modem})
            sheet.AddPage(*page);
    }

    // The order of these members matters: ini takes its path from home, the pages take the sheet,
    // and offers takes method. Destruction runs backwards, so the pages go before the sheet and
    // the home goes last.
    TemporaryHome home;
    ValtekIni ini;
    RecordingUi ui;
    CPilvoSheet sheet{ui};
    std::unique_ptr<CPageListDlg> list;
    CPageSelectMethod method{sheet};
    CPageRegister1 personal{sheet, ini};
    CPageOffers offers{sheet, method};
    CPageModem modem{sheet};
};

constexpr uint8_t kBack = CPilvoSheet::kBack;
constexpr uint8_t kNext = CPilvoSheet::kNext;
constexpr uint8_t kFinish = CPilvoSheet::kFinish;

// Fills the four fields without which the personal page refuses Next; the country is left alone.
void FillPersonal(CPageRegister1& personal)
{
    personal.Details().firstName = "Ann";
    personal.Details().lastName = "Lee";
    personal.Details().address = "1 Main St";
    personal.Details().city = "Springfield";
}

TEST(WizardPagesTest, SingleProductModemRunShowsTheButtonsOfEachPage)
{
    Wizard wizard(false);
    wizard.sheet.Start();
    EXPECT_EQ(wizard.sheet.Buttons(), kNext);
    EXPECT_EQ(wizard.method.GetMethod(), CPageSelectMethod::kInternet);
    // Has to be set before Next, because Internet, the starting choice, would end the sheet here.
    wizard.method.SetMethod(CPageSelectMethod::kModem);
    ASSERT_TRUE(wizard.sheet.PressNext());
    EXPECT_EQ(wizard.sheet.Buttons(), kBack | kNext);
    FillPersonal(wizard.personal);
    ASSERT_TRUE(wizard.sheet.PressNext());
    EXPECT_EQ(&wizard.sheet.ActivePage(), &wizard.offers);
    EXPECT_EQ(wizard.sheet.Buttons(), kBack | kNext);
    ASSERT_TRUE(wizard.sheet.PressNext());
    EXPECT_EQ(wizard.sheet.Buttons(), kBack | kFinish);
    // On the last page Next is refused and the sheet keeps running; only Finish ends it.
    EXPECT_FALSE(wizard.sheet.PressNext());
    ASSERT_TRUE(wizard.sheet.PressFinish());
    EXPECT_FALSE(wizard.sheet.IsRunning());
    EXPECT_EQ(wizard.sheet.Result(), CPilvoSheet::kFinished);
}

TEST(WizardPagesTest, PrinterMakesTheOffersPageTheLast)
{
    Wizard wizard(true);
    wizard.sheet.Start();
    EXPECT_EQ(wizard.sheet.Buttons(), kNext);
    ASSERT_TRUE(wizard.sheet.PressNext());
    // The same method page shows only Next in a single-product run; here the list page lies before
    // it, so Back appears too.
    EXPECT_EQ(wizard.sheet.Buttons(), kBack | kNext);
    wizard.method.SetMethod(CPageSelectMethod::kPrinter);
    ASSERT_TRUE(wizard.sheet.PressNext());
    FillPersonal(wizard.personal);
    ASSERT_TRUE(wizard.sheet.PressNext());
    // In the modem run this page offers Next. With the printer there is no page after it, so
    // Finish takes that place.
    EXPECT_EQ(wizard.sheet.Buttons(), kBack | kFinish);
    ASSERT_TRUE(wizard.sheet.PressBack());
    EXPECT_EQ(&wizard.sheet.ActivePage(), &wizard.personal);
}

TEST(WizardPagesTest, InternetEndsTheSheetAtTheMethodPage)
{
    Wizard wizard(false);
    wizard.sheet.Start();
    // Next reports success although no page follows: it closes the sheet with a result of its own.
    ASSERT_TRUE(wizard.sheet.PressNext());
    EXPECT_FALSE(wizard.sheet.IsRunning());
    EXPECT_EQ(wizard.sheet.Result(), CPilvoSheet::kWebRegistration);
    // The library sends the user back with the modem chosen.
    wizard.method.SetMethod(CPageSelectMethod::kModem);
    // The page is set before Start, which must keep it and clear the ended state, so that the same
    // sheet can run a second time.
    wizard.sheet.SetActivePage(wizard.method);
    wizard.sheet.Start();
    EXPECT_EQ(&wizard.sheet.ActivePage(), &wizard.method);
    EXPECT_TRUE(wizard.sheet.PressNext());
    EXPECT_EQ(&wizard.sheet.ActivePage(), &wizard.personal);
}

TEST(WizardPagesTest, AnEmptyProductListCannotBeLeft)
{
    Wizard wizard(true, {});
    wizard.sheet.Start();
    // With no lines there is no product to point to, and so Next has nothing to go on with. Cancel
    // remains as the way out.
    EXPECT_EQ(wizard.list->Chosen(), nullptr);
    EXPECT_FALSE(wizard.sheet.PressNext());
    EXPECT_EQ(wizard.sheet.ActiveIndex(), 0);
    wizard.sheet.PressCancel();
    EXPECT_EQ(wizard.sheet.Result(), CPilvoSheet::kRegisterLater);
}

TEST(WizardPagesTest, ProductListIsSortedAndStartsOnItsFirstLine)
{
    std::vector<ProductInfo> products(3);
    products[0].fullName = "roulette";
    products[1].fullName = "Blackjack";
    products[2].fullName = "Craps";
    Wizard wizard(true, products);
    wizard.sheet.Start();
    EXPECT_EQ(wizard.list->Lines(), (std::vector<std::string>{"Blackjack", "Craps", "roulette"}));
    EXPECT_EQ(wizard.list->Chosen()->fullName, "Blackjack");
    wizard.list->Select(2);
    EXPECT_EQ(wizard.list->Chosen()->fullName, "roulette");
}

// One typed country with what must follow from it: the name kept, the kind of region entry shown,
// its label, and whether the country list gains a line.
struct CountryCase
{
    const char* typed;
    const char* country;
    Region shown;
    const char* label;
    bool added;
};

// "U.S.A." and "us" both become United States, and "CANADA" takes the spelling Canada. Brazil
// matches no line, so it is added and its region is typed freely, under the label Province.
constexpr CountryCase kCountryCases[] = {
    {"U.S.A.", "United States", Region::State, "State", false},
    {"us", "United States", Region::State, "State", false},
    {"CANADA", "Canada", Region::Province, "Province", false},
    {"carribean islands", "carribean islands", Region::Island, "Island", false},
    {"Brazil", "Brazil", Region::Typed, "Province", true},
    // A line begins with it: it stays as typed and the list keeps its lines.
    {"Fra", "Fra", Region::Typed, "Province", false},
};

TEST(WizardPagesTest, CountryRules)
{
    for (const CountryCase& test : kCountryCases)
    {
        SCOPED_TRACE(test.typed);
        // A new wizard for each case, since a country added by one would change the lines the next
        // one starts with.
        Wizard wizard(false);
        wizard.method.SetMethod(CPageSelectMethod::kModem);
        wizard.sheet.Start();
        ASSERT_TRUE(wizard.sheet.PressNext());
        // Counted before typing, so that the check below sees only what this entry added.
        const size_t lines = wizard.personal.CountryLines().size();
        wizard.personal.TypeCountry(test.typed);
        EXPECT_EQ(wizard.personal.Details().country, test.country);
        EXPECT_EQ(wizard.personal.ShownRegion(), test.shown);
        EXPECT_EQ(wizard.personal.RegionLabel(), test.label);
        EXPECT_EQ(wizard.personal.CountryLines().size(), lines + (test.added ? 1 : 0));
        if (test.added)
        {
            // Looks up the line the selection points at instead of expecting a fixed index, so the
            // new country may stand anywhere in the list as long as it is the one selected.
            EXPECT_EQ(wizard.personal
                          .CountryLines()[static_cast<size_t>(wizard.personal.CountrySelection())],
                      test.country);
        }
    }
}

struct MissingCase
{
    // A pointer to a member, so that one loop can blank a different field of PersonalDetails in
    // each case.
    std::string PersonalDetails::*field;
    const char* message;
};

TEST(WizardPagesTest, MissingEntriesKeepTheUserOnThePersonalPage)
{
    constexpr MissingCase kMissing[] = {
        {&PersonalDetails::firstName, "Please enter your name."},
        {&PersonalDetails::lastName, "Please enter your name."},
        {&PersonalDetails::address, "Please enter your address."},
        {&PersonalDetails::city, "Please enter your city."},
    };
    for (const MissingCase& test : kMissing)
    {
        SCOPED_TRACE(test.message);
        // Starting afresh also empties the recorded messages, which lets the test demand exactly
        // one.
        Wizard wizard(false);
        wizard.method.SetMethod(CPageSelectMethod::kModem);
        wizard.sheet.Start();
        ASSERT_TRUE(wizard.sheet.PressNext());
        FillPersonal(wizard.personal);
        // The dot binds tighter than .*, so test.field is read first and then applied to the
        // details. The other three fields stay filled, which leaves this one as the only cause of
        // the message.
        wizard.personal.Details().*test.field = "";
        wizard.sheet.PressNext();
        EXPECT_EQ(&wizard.sheet.ActivePage(), &wizard.personal);
        // Stops the test here if there is no message, as the lines below read the first one.
        ASSERT_EQ(wizard.ui.messages.size(), 1u);
        EXPECT_EQ(wizard.ui.messages[0].text, test.message);
        EXPECT_EQ(wizard.ui.messages[0].caption, "Incomplete Data");
        EXPECT_EQ(wizard.ui.messages[0].icon, MessageIcon::Stop);
    }
}

TEST(WizardPagesTest, LeavingThePersonalPageReplacesSeparatorsWithSpaces)
{
    Wizard wizard(false);
    wizard.method.SetMethod(CPageSelectMethod::kModem);
    wizard.sheet.Start();
    ASSERT_TRUE(wizard.sheet.PressNext());
    FillPersonal(wizard.personal);
    wizard.personal.Details().firstName = "Ann, Marie";
    wizard.personal.Details().city = "\"Paris\"";
    wizard.personal.Details().provinceUser = "Ile, France";
    ASSERT_TRUE(wizard.sheet.PressNext());
    // Separators are replaced one for one: the comma becomes a space beside the one already there,
    // so two spaces remain. The quotes around Paris turn into spaces in the same way and are not
    // trimmed.
    EXPECT_EQ(wizard.personal.Details().firstName, "Ann  Marie");
    EXPECT_EQ(wizard.personal.Details().city, " Paris ");
    // This field is exempt and keeps its comma.
    EXPECT_EQ(wizard.personal.Details().provinceUser, "Ile, France");
}

TEST(WizardPagesTest, StoredDetailsFillThePersonalPage)
{
    Wizard wizard(false);
    // Written after the Wizard has built its ini, so the test passes only if the file is read
    // later than that, by the time the personal page is shown.
    wizard.home.Write("VALTEK.INI", "[UserInfo]\nFirstName=Ann\nCountry=usa\nState=Texas\n"
                                    "Province=Nowhere\n");
    wizard.method.SetMethod(CPageSelectMethod::kModem);
    wizard.sheet.Start();
    ASSERT_TRUE(wizard.sheet.PressNext());
    EXPECT_EQ(wizard.personal.Details().firstName, "Ann");
    // A stored country goes through the same kind of matching as a typed one: "usa" comes out as
    // United States.
    EXPECT_EQ(wizard.personal.Details().country, "United States");
    EXPECT_EQ(wizard.personal.Details().state, "Texas");
    // Not a line of the province list, so nothing is chosen there.
    EXPECT_EQ(wizard.personal.Details().province, "");
    // Quebec is no line of the state list, so the choice is refused.
    EXPECT_FALSE(wizard.personal.SelectRegionLine(Region::State, "Quebec"));
}

TEST(WizardPagesTest, PrefixKeepsDigitsOnly)
{
    struct PrefixCase
    {
        const char* typed;
        const char* kept;
        size_t caret;
    };
    // The caret lands where the first dropped character stood: in "9-1" the dash is at offset 1,
    // in "a9" the letter is at 0. Ten digits are cut to nine, which puts the caret at 9.
    constexpr PrefixCase kPrefixes[] = {
        {"9-1", "91", 1},
        {"9,", "9", 1},
        {"a9", "9", 0},
        {"", "", 0},
        {"1234567890", "123456789", 9},
    };
    // One wizard serves all cases, so SetPrefix must replace the earlier text: the empty case
    // follows "a9" and may not keep its 9. The sheet need not be started for this.
    Wizard wizard(false);
    for (const PrefixCase& test : kPrefixes)
    {
        wizard.modem.SetPrefix(test.typed);
        EXPECT_EQ(wizard.modem.Prefix(), test.kept) << test.typed;
        EXPECT_EQ(wizard.modem.Caret(), test.caret) << test.typed;
    }
}
} // namespace
