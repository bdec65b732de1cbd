#pragma once

// Registering the product by the method chosen at the wizard's finish: the record sent by
// modem, or the card printed for the post. Either marks the product registered only once that
// registration itself has succeeded.

#include "registration/RegistrationFile.h"

#include <string>

class KeyStore;
class ModemLink;
class PilvoUi;
class ValtekIni;
struct Offers;
struct PersonalDetails;
struct ProductInfo;
struct RegistrationSettings;

class Registrar
{
public:
    static constexpr const char* kRegisteredValue = "Pilvo";

    Registrar(PilvoUi& ui, KeyStore& store, ValtekIni& ini, const RegistrationSettings& settings,
              std::string libraryFolder);

    // Saves the user's details and, for the printer, prints the card; true when a record is
    // ready for the modem.
    bool SaveUserInfoAndWriteRecord(const PersonalDetails& details, const Offers& offers,
                                    int method, const ProductInfo& product);
    void TransmitByModem(const std::string& prefix, const ProductInfo& product);

private:
    int RunModemTransmission(const std::string& number, const ProductInfo& product);
    static void ModemStatusCallback(const char* statusText);
    bool PrintRegistrationCard(const PersonalDetails& details, const Offers& offers,
                               const ProductInfo& product);
    void MarkRegistered(const ProductInfo& product);
    void ShowError(int code);

    PilvoUi& ui;
    KeyStore& store;
    ValtekIni& ini;
    const RegistrationSettings& settings;
    std::string libraryFolder;
    RegistrationFile file;
    ModemLink* modem = nullptr;
};
