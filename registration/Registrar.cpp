/*
 * Carries out the registration method the user chose. SaveUserInfoAndWriteRecord runs first: it
 * saves the details, then either prints the card or writes the modem record. TransmitByModem must
 * follow on the same object, because both work on the one temporary file. During the call the
 * modem library reports back through ModemStatusCallback, which finds its Registrar in
 * `transmitting`.
 */
#include "registration/Registrar.h"

#include "registration/CPageSelectMethod.h"
#include "registration/KeyStore.h"
#include "registration/ModemLink.h"
#include "registration/PersonalDetails.h"
#include "registration/PilvoStrings.h"
#include "registration/PilvoTrace.h"
#include "registration/PilvoUi.h"
#include "registration/ProductInfo.h"
#include "registration/RegistrationCard.h"
#include "registration/RegistrationRecord.h"
#include "registration/RegistrationSettings.h"
#include "registration/ValtekIni.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr const char* kRegistrationError = "Registration Error";
constexpr const char* kCaption = "Product Registration";
constexpr int kErrorStrings = 3000;
constexpr int kStatusStrings = 4000;
// What the user is told when the library gives a code the table does not explain.
constexpr int kUnknownError = 102;
constexpr int kCantAccessFile = 101;
constexpr size_t kMachineIdBufferSize = RegistrationRecord::kMachineIdLimit + 1;

// The transmission reports its status through a plain function; this is the run it belongs to.
Registrar* transmitting = nullptr;
} // namespace

Registrar::Registrar(PilvoUi& ui, KeyStore& store, ValtekIni& ini,
                     const RegistrationSettings& settings, std::string libraryFolder)
    : ui(ui), store(store), ini(ini), settings(settings), libraryFolder(std::move(libraryFolder))
{
}

bool Registrar::SaveUserInfoAndWriteRecord(const PersonalDetails& details, const Offers& offers,
                                           int method, const ProductInfo& product)
{
    // A failed save is only traced. The card and the record are built from `details`, not from
    // what was saved, so registration can still go on.
    if (!details.Save(ini, offers))
        PilvoTrace::Line("The user's details could not be saved to " + ini.Path());
    if (method == CPageSelectMethod::kPrinter)
    {
        if (PrintRegistrationCard(details, offers, product))
            MarkRegistered(product);
        return false;
    }
    if (method != CPageSelectMethod::kModem)
        return false;
    // "Unknown" goes into the record when the ini holds no identifier.
    const std::string machineId = ini.Read("Config", "MachineID", "Unknown", kMachineIdBufferSize);
    if (file.Write(
            RegistrationRecord::Line(details, product, machineId, RegistrationRecord::Today())))
        return true;
    PilvoTrace::Line("The registration file could not be made");
    ShowError(kCantAccessFile);
    return false;
}

void Registrar::TransmitByModem(const std::string& prefix, const ProductInfo& product)
{
    // A prefix of "9" puts "9," before the number; in modem dialling the comma is a pause, which
    // gives an outside line time to open.
    const std::string number =
        (prefix.empty() ? std::string() : prefix + ",") + settings.tollFreeNumber;
    ModemLink link(libraryFolder);
    // RunModemTransmission and the status callback reach the link through this pointer. It is
    // cleared below, before the local link is destroyed.
    modem = &link;
    const int registered = RunModemTransmission(number, product);
    // lastError belongs to the library, so it is asked for only when the library was loaded. A
    // missing library is reported as kUnknownError, string 3102.
    const int error = registered || !link.IsLoaded() ? kUnknownError : link.lastError();
    modem = nullptr;
    if (registered)
    {
        ui.ShowMessage("You have successfully registered.", "Registration Successfully Completed",
                       MessageIcon::Information);
        MarkRegistered(product);
        return;
    }
    ShowError(error);
}

int Registrar::RunModemTransmission(const std::string& number, const ProductInfo& product)
{
    if (!modem->IsLoaded())
    {
        // Nothing will read the record now, so it is deleted at once and not left until the
        // Registrar is destroyed.
        file.Remove();
        return 0;
    }
    ui.OpenStatus();
    modem->prepare(1);
    // The braces zero whatever is not set below. The block only borrows its text pointers: `file`,
    // `number` and `product` must stay unchanged until transmit returns.
    TransmissionBlock block{};
    block.statusCallback = &Registrar::ModemStatusCallback;
    block.mode = modem_api::kMode;
    block.registrationFile = file.Path().c_str();
    block.number = number.c_str();
    block.productCode = product.productCode.c_str();
    for (size_t i = 0; i < modem_api::kSettings.size(); ++i)
        block.settings[i] = modem_api::kSettings[i];
    // Set just around the call, as the callback has no parameter that could carry the object. Once
    // it is null again, a late callback does nothing.
    transmitting = this;
    const int result = modem->transmit(&block);
    transmitting = nullptr;
    ui.CloseStatus();
    file.Remove();
    return result;
}

void Registrar::ModemStatusCallback(const char* statusText)
{
    if (!transmitting || !statusText)
        return;
    // "104" looks up string 4104. Text that is not a number counts as 0, finds no string 4000 and
    // is dropped.
    const std::string_view text = PilvoStrings::Find(kStatusStrings + std::atoi(statusText));
    if (text.empty())
        return;
    // fillPlaceholders changes the line in place, so it needs a writable copy. Copying at most one
    // byte less than the zeroed buffer keeps the final null.
    char line[modem_api::kStatusBufferSize] = {};
    std::memcpy(line, text.data(), std::min(text.size(), sizeof line - 1));
    transmitting->modem->fillPlaceholders(line);
    transmitting->ui.SetStatus(line);
}

bool Registrar::PrintRegistrationCard(const PersonalDetails& details, const Offers& offers,
                                      const ProductInfo& product)
{
    bool printed = false;
    if (file.Write(RegistrationCard::Text(details, offers, product, settings.mailingAddress,
                                          RegistrationRecord::Today())))
    {
        ModemLink link(libraryFolder);
        // print is called only on a loaded library, and 0 from it means success, unlike transmit,
        // where 0 is failure.
        printed = link.IsLoaded() && link.print(file.Path().c_str(), 1) == 0;
    }
    file.Remove();
    if (!printed)
        ui.ShowMessage("Unable to print registration info, please check the printer and try again.",
                       kCaption, MessageIcon::None);
    return printed;
}

void Registrar::MarkRegistered(const ProductInfo& product)
{
    // An empty key is caught before the store is touched. A failure is only traced, because the
    // registration itself has already succeeded.
    if (product.setupKey.empty() || !store.WriteValue(product.setupKey, kRegisteredValue, "1"))
        PilvoTrace::Line("The product could not be marked registered");
}

void Registrar::ShowError(int code)
{
    // Code 150 would look for string 3150, find none and show 3102 instead.
    std::string_view text = PilvoStrings::Find(kErrorStrings + code);
    if (text.empty())
        text = PilvoStrings::Find(kErrorStrings + kUnknownError);
    ui.ShowMessage(std::string(text), kRegistrationError, MessageIcon::Information);
}
