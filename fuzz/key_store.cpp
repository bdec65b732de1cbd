// Arbitrary bytes as the registration key store: enumerating and reading the installed products
// stays in bounds, and marking a product registered keeps every product that was listed.
#include "fuzz/FuzzFile.h"
#include "registration/InstalledProducts.h"
#include "registration/KeyStore.h"
#include "registration/RegistrationSettings.h"
#include "registration/ValtekIni.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
void Check(bool holds)
{
    if (!holds)
        std::abort();
}

constexpr const char* kSetup = "SOFTWARE\\Valtek RiDavi\\Setup";
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The path is worked out once, but the file behind it is overwritten by each input before a
    // new store is made on it.
    static const std::string path = fuzz_file::PathOf("registry");
    if (!fuzz_file::Write(path, data, size))
        return 0;

    static const RegistrationSettings settings = RegistrationSettings::Read(ValtekIni(""));
    KeyStore store(path);
    InstalledProducts::Find(store, settings);
    // Listed before the write below, to be compared with the list after it.
    const std::vector<std::string> before =
        store.Subkeys(kSetup, InstalledProducts::kNameBufferSize);
    for (const std::string& name : before)
        Check(name.size() < InstalledProducts::kNameBufferSize && !name.empty());
    // A missing value is fine. One that is found must be shorter than the limit, which leaves room
    // for a terminator.
    if (const auto id = store.ReadValue("SOFTWARE\\Valtek RiDavi", "MachineID", 260))
        Check(id->size() < 260);

    const std::string marked = std::string(kSetup) + "\\Fuzzed";
    Check(store.WriteValue(marked, "Pilvo", "1"));
    // By the same rule, 2 is the smallest limit that lets the one character through.
    Check(store.ReadValue(marked, "Pilvo", 2) == "1");
    const std::vector<std::string> after =
        store.Subkeys(kSetup, InstalledProducts::kNameBufferSize);
    // Only the loss of a name fails. The lists need not be equal, since the write may add "Fuzzed"
    // to the second.
    for (const std::string& name : before)
        Check(std::find(after.begin(), after.end(), name) != after.end());
    return 0;
}
