// Arbitrary bytes as the registration key store: enumerating and reading the installed products
// stays in bounds, and marking a product registered keeps every product that was listed.
#include "registration/InstalledProducts.h"
#include "registration/KeyStore.h"
#include "registration/RegistrationSettings.h"
#include "registration/ValtekIni.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
char folder[64];

const std::string& StorePath()
{
    static const std::string path = []
    {
        const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::snprintf(folder, sizeof folder, "%s/pilvo-fuzz-store-XXXXXX", base);
        if (!mkdtemp(folder))
            std::abort();
        std::atexit([] { std::filesystem::remove_all(folder); });
        return std::string(folder) + "/registry";
    }();
    return path;
}

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

constexpr const char* kSetup = "SOFTWARE\\Valtek RiDavi\\Setup";
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::FILE* out = std::fopen(StorePath().c_str(), "wb");
    if (!out)
        return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    static const RegistrationSettings settings = RegistrationSettings::Read(ValtekIni(""));
    KeyStore store(StorePath());
    InstalledProducts::Find(store, settings);
    const std::vector<std::string> before =
        store.Subkeys(kSetup, InstalledProducts::kNameBufferSize);
    for (const std::string& name : before)
        Check(name.size() < InstalledProducts::kNameBufferSize && !name.empty());
    if (const auto id = store.ReadValue("SOFTWARE\\Valtek RiDavi", "MachineID", 260))
        Check(id->size() < 260);

    const std::string marked = std::string(kSetup) + "\\Fuzzed";
    Check(store.WriteValue(marked, "Pilvo", "1"));
    Check(store.ReadValue(marked, "Pilvo", 2) == "1");
    const std::vector<std::string> after =
        store.Subkeys(kSetup, InstalledProducts::kNameBufferSize);
    for (const std::string& name : before)
        Check(std::find(after.begin(), after.end(), name) != after.end());
    return 0;
}
