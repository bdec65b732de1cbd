#pragma once

// The modem transmission library's interface, shared by the library and the registration
// library that loads it. Our build dials nothing: it keeps what it would send in the user's
// outbox and plays back the status of a call.

#include <array>
#include <cstdint>

extern "C"
{
    // Called with a decimal status code as text while a transmission goes on.
    typedef void (*ModemStatusFunction)(const char* statusText);

    // Every word is pointer-sized, so that the addresses fit on any system.
    struct TransmissionBlock
    {
        uintptr_t reserved[2];
        ModemStatusFunction statusCallback;
        uintptr_t mode;
        const char* registrationFile;
        const char* number;
        uintptr_t unused[5];
        const char* productCode;
        uintptr_t settings[7];
    };

    // Before each transmission.
    void ModemPrepare(int32_t flag);
    // Dials, sends the registration file and hangs up; not 0 when the product is registered.
    int32_t ModemTransmit(TransmissionBlock* block);
    // After a failed transmission or print: the code whose text is error string 3000 + code.
    int32_t ModemLastError(void);
    // Fills in "$P" (port) and "$B" (baud) in place, keeping within the 81-character buffer.
    void ModemFillPlaceholders(char* text);
    // Prints a text file; 0 when printed, else the error code.
    int32_t ModemPrint(const char* path, int32_t copies);
}

namespace modem_api
{
constexpr uintptr_t kMode = 2;
constexpr std::array<uintptr_t, 7> kSettings = {2, 50, 1, 2400, 2, 512, 34};
constexpr std::size_t kStatusBufferSize = 81;
constexpr const char* kLibraryName = "pilvo3201.so";
} // namespace modem_api
