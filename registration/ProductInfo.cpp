/*
 * Fills a ProductInfo from the [Ident] section of an information file. ReadInfoFile first makes
 * sure that the file exists, has ReadIdent take the common values, then adds the name, the folder
 * and the setup key.
 */
#include "registration/ProductInfo.h"

#include "engine/platform/files/ProfileText.h"
#include "registration/RegistrationSettings.h"
#include "registration/RegistrationUrl.h"
#include "registration/TextRules.h"
#include "registration/UserFolders.h"

namespace
{
constexpr const char* kIdent = "Ident";
constexpr size_t kBufferSize = 260;
constexpr const char* kSetupKey = "SOFTWARE\\Valtek RiDavi\\Setup\\";

std::string IdentValue(const std::string& path, const char* key, const std::string& defaultText)
{
    const auto value = ReadProfileString(path, kIdent, key);
    return TextRules::Fitted(value ? *value : defaultText, kBufferSize);
}
} // namespace

void ProductInfo::ReadIdent(const std::string& path, const RegistrationSettings& settings)
{
    version = IdentValue(path, "Version", "0.0");
    companyName = IdentValue(path, "CompanyName", "Valtek On-Line");
    productCode = IdentValue(path, "ProductID", "000000");
    webPage = IdentValue(path, "WebPage", settings.webSite);
    // Has to follow the ProductID line, since the default address is built from productCode.
    registrationAddress = IdentValue(
        path, "PILVOURL", RegistrationUrl::DefaultAddress(settings.registrationHost, productCode));
}

ProductInfo ProductInfo::ReadInfoFile(const std::string& path, const RegistrationSettings& settings)
{
    ProductInfo product;
    if (!UserFolders::IsRegularFile(path))
        return product;
    product.ReadIdent(path, settings);
    product.productName = IdentValue(path, "ShortTitle", "??????");
    // "/opt/game/Valtek.Inf" gives "/opt/game/", with the slash kept; a bare file name gives an
    // empty folder.
    const size_t slash = path.rfind('/');
    product.folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    product.setupKey = kSetupKey + product.productName;
    return product;
}
