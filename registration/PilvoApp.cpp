/*
 * Runs the registration wizard and acts on how it ends. Pilvo opens the user's stores, builds the
 * pages around one sheet, then loops: the sheet runs, the product is settled, and the sheet's
 * result leads to the browser, to a Registrar or straight out. The pages hold the user's answers
 * and are built outside the loop, so those answers can be read after the sheet has ended. Only a
 * browser that could not be opened sends the loop round again.
 */
#include "registration/PilvoApp.h"

#include "registration/BrowserOpener.h"
#include "registration/CPageListDlg.h"
#include "registration/CPageModem.h"
#include "registration/CPageOffers.h"
#include "registration/CPageRegister1.h"
#include "registration/CPageSelectMethod.h"
#include "registration/CPilvoSheet.h"
#include "registration/InstalledProducts.h"
#include "registration/KeyStore.h"
#include "registration/MachineId.h"
#include "registration/PilvoTrace.h"
#include "registration/Registrar.h"
#include "registration/RegistrationSettings.h"
#include "registration/RegistrationUrl.h"
#include "registration/UserFolders.h"
#include "registration/ValtekIni.h"

#include <memory>

namespace
{
constexpr const char* kNoBrowser =
    "You don't have a default web browser defined. Use another method to register.";

// True once the browser shows the registration page; on any failure the user is told only when
// there is no browser at all.
bool OpenRegistrationPage(const ProductInfo& product, PilvoUi& ui)
{
    // Only the checked address goes to the browser; a refused one is written to the trace and the
    // caller falls back to the modem.
    const std::optional<std::string> url = RegistrationUrl::Checked(product.registrationAddress);
    if (!url)
    {
        PilvoTrace::Line("Refused to open the registration address \"" +
                         product.registrationAddress + "\"");
        return false;
    }
    const int opened = BrowserOpener::Open(*url);
    // This is the ShellExecute convention: 32 and above is success, 31 and below is an error code.
    if (opened > 31)
        return true;
    if (opened == BrowserOpener::kNoAssociation)
        ui.ShowMessage(kNoBrowser, CPilvoSheet::kCaption, MessageIcon::Exclamation);
    PilvoTrace::Line("The browser did not open " + *url);
    return false;
}
} // namespace

PilvoApp::PilvoApp(std::string libraryFolder) : libraryFolder(std::move(libraryFolder)) {}

int PilvoApp::GenId()
{
    KeyStore store = KeyStore::ForUser();
    ValtekIni ini = ValtekIni::ForUser();
    return MachineId::Generate(store, ini) ? 1 : 0;
}

int PilvoApp::Pilvo(const std::string& infoFile, PilvoUi& ui)
{
    KeyStore store = KeyStore::ForUser();
    ValtekIni ini = ValtekIni::ForUser();
    const RegistrationSettings settings = RegistrationSettings::Read(ini);
    // Decided on each call: a later call without a file shows the list again.
    singleProduct = UserFolders::IsRegularFile(infoFile);

    CPilvoSheet sheet(ui);
    // Stays null for a single product. The loop reads listPage only when singleProduct is false,
    // so the two must stay in step.
    std::unique_ptr<CPageListDlg> listPage;
    if (!singleProduct)
        listPage = std::make_unique<CPageListDlg>(sheet, InstalledProducts::Find(store, settings));
    CPageSelectMethod methodPage(sheet);
    CPageRegister1 personalPage(sheet, ini);
    CPageOffers offersPage(sheet, methodPage);
    CPageModem modemPage(sheet);
    if (listPage)
        sheet.AddPage(*listPage);
    for (CPilvoPage* page :
         {static_cast<CPilvoPage*>(&methodPage), static_cast<CPilvoPage*>(&personalPage),
          static_cast<CPilvoPage*>(&offersPage), static_cast<CPilvoPage*>(&modemPage)})
        sheet.AddPage(*page);

    for (;;)
    {
        const int result = ui.RunSheet(sheet);
        // Settled after the sheet has ended, because the list's choice is not final before that.
        // With nothing chosen the product is blank, and its empty setupKey later keeps Registrar
        // from writing a marker.
        if (singleProduct)
            current = ProductInfo::ReadInfoFile(infoFile, settings);
        else
            current = listPage->Chosen() ? *listPage->Chosen() : ProductInfo{};
        if (result == CPilvoSheet::kWebRegistration)
        {
            if (OpenRegistrationPage(current, ui))
                break;
            // The wizard reopens on the method page with the modem already selected, so the user
            // can go on without a browser.
            methodPage.SetMethod(CPageSelectMethod::kModem);
            sheet.SetActivePage(methodPage);
            continue;
        }
        if (result == CPilvoSheet::kFinished)
        {
            // One Registrar does both steps because the transmission sends the file that the first
            // step wrote. Leaving this block destroys it, and its temporary file goes too.
            Registrar registrar(ui, store, ini, settings, libraryFolder);
            if (registrar.SaveUserInfoAndWriteRecord(personalPage.Details(), offersPage.Choices(),
                                                     methodPage.GetMethod(), current) &&
                methodPage.GetMethod() == CPageSelectMethod::kModem)
                registrar.TransmitByModem(modemPage.Prefix(), current);
        }
        break;
    }
    return 1;
}
