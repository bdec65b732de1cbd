// Our build of the modem transmission library. A transmission copies the registration file into
// the user's outbox and plays back the status codes of a successful call; the environment
// variable PILVO3201_FAIL names an error code to fail with instead. A print writes the card to
// the outbox, or hands it to "lp" when PILVO3201_LP is set; PILVO3201_PRINT_FAIL names an error
// code to fail with.

#include "outside/modem/ModemLibraryApi.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
constexpr int32_t kCantAccessFile = 101;
constexpr int32_t kNoPrinter = 113;
constexpr const char* kPort = "1";
constexpr const char* kBaud = "2400";

// Replay passes these to the status callback in this order, each as decimal text.
constexpr std::array<int, 12> kCallStatus = {104, 108, 107, 121, 127, 201,
                                             213, 225, 303, 305, 311, 401};
constexpr std::array<int, 6> kFailedCallStatus = {104, 108, 107, 227, 303, 311};

// Outlives the single call: ModemPrepare clears it, a failed transmission or print sets it, and a
// success leaves it alone.
int32_t lastError = 0;

// An unset variable and text that doesn't start with a number both give 0, which the callers take
// as no forced failure.
int32_t CodeFromEnvironment(const char* name)
{
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : 0;
}

// Makes the outbox folder if needed and returns its path, or an empty string when neither variable
// holds an absolute path. The mkdir results are ignored because existing folders fail too; a real
// failure shows when a file is opened there.
std::string Outbox()
{
    std::string base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        base = data;
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        base = std::string(home) + "/.local/share";
    else
        return {};
    const std::string folder = base + "/valtek/outbox";
    // Creates each parent in turn, for a base of /home/u/.local/share first /home, then /home/u
    // and so on. The search starts at 1 to pass the leading slash.
    for (size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1))
        mkdir(folder.substr(0, slash).c_str(), 0700);
    mkdir(folder.c_str(), 0700);
    return folder;
}

// A new private file in the outbox, named after its kind and the first free number.
int NewOutboxFile(const char* kind)
{
    const std::string folder = Outbox();
    if (folder.empty())
        return -1;
    for (int number = 1; number < 10000; ++number)
    {
        const std::string path = folder + "/" + kind + "-" + std::to_string(number) + ".txt";
        // O_EXCL makes testing and taking a number one step, so two programs can't get the same
        // file. A taken number moves on to the next; any other error ends the search.
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    return -1;
}

// True only when the source opened, each chunk was written whole, reading ended without an error
// and the new file closed cleanly.
bool CopyToOutbox(const char* path, const char* kind)
{
    std::FILE* in = path ? std::fopen(path, "rb") : nullptr;
    if (!in)
        return false;
    const int out = NewOutboxFile(kind);
    bool copied = out >= 0;
    char chunk[4096];
    for (size_t got; copied && (got = std::fread(chunk, 1, sizeof chunk, in)) > 0;)
        copied = write(out, chunk, got) == static_cast<ssize_t>(got);
    copied = copied && !std::ferror(in);
    std::fclose(in);
    // close stands first in the condition so that it runs after a failed copy too.
    if (out >= 0)
        copied = close(out) == 0 && copied;
    return copied;
}

// The number that would have been dialled and the product sent, one call a line.
void LogCall(const TransmissionBlock& block)
{
    const std::string folder = Outbox();
    std::FILE* log = folder.empty() ? nullptr : std::fopen((folder + "/calls.txt").c_str(), "a");
    if (!log)
        return;
    std::fprintf(log, "%s %s\n", block.number ? block.number : "",
                 block.productCode ? block.productCode : "");
    std::fclose(log);
}

template <size_t N> void Replay(const TransmissionBlock& block, const std::array<int, N>& codes)
{
    if (!block.statusCallback)
        return;
    for (const int code : codes)
        block.statusCallback(std::to_string(code).c_str());
}

// Starts lp directly, without a shell, so a path with spaces stays one argument. The call waits
// until lp ends.
bool PrintedByLp(const char* path)
{
    char program[] = "lp";
    char* const arguments[] = {program, const_cast<char*>(path), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program, nullptr, nullptr, arguments, environ) != 0)
        return false;
    int status = 0;
    // A signal can interrupt the wait; only another error gives up.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Resumes the search behind the inserted value, so a value that contained the placeholder would
// not be replaced again.
void Replace(std::string& text, const std::string& placeholder, const char* value)
{
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + std::strlen(value)))
        text.replace(at, placeholder.size(), value);
}
} // namespace

extern "C"
{
    __attribute__((visibility("default"))) void ModemPrepare(int32_t)
    {
        lastError = 0;
    }

    // A forced failure comes before any file is touched. The copy comes before the log and the
    // status codes, so an unreadable registration file returns 0 with no status played. The
    // callbacks all run before this returns.
    __attribute__((visibility("default"))) int32_t ModemTransmit(TransmissionBlock* block)
    {
        if (!block)
            return 0;
        if (const int32_t failure = CodeFromEnvironment("PILVO3201_FAIL"); failure != 0)
        {
            Replay(*block, kFailedCallStatus);
            lastError = failure;
            return 0;
        }
        if (!CopyToOutbox(block->registrationFile, "record"))
        {
            lastError = kCantAccessFile;
            return 0;
        }
        LogCall(*block);
        Replay(*block, kCallStatus);
        return 1;
    }

    __attribute__((visibility("default"))) int32_t ModemLastError(void)
    {
        return lastError;
    }

    // The text can grow, so the buffer must have the full kStatusBufferSize bytes: "$P at $B" has
    // 8 characters and becomes "1 at 2400" with 9.
    __attribute__((visibility("default"))) void ModemFillPlaceholders(char* text)
    {
        if (!text)
            return;
        std::string filled(text, strnlen(text, modem_api::kStatusBufferSize - 1));
        Replace(filled, "$P", kPort);
        Replace(filled, "$B", kBaud);
        // Cuts the result at 80 characters, which leaves the last byte for the terminating NUL.
        const size_t length = std::min(filled.size(), modem_api::kStatusBufferSize - 1);
        std::memcpy(text, filled.data(), length);
        text[length] = '\0';
    }

    // Setting PILVO3201_LP to any value, even an empty one, chooses lp. A failure on either path
    // is reported as kNoPrinter.
    __attribute__((visibility("default"))) int32_t ModemPrint(const char* path, int32_t)
    {
        if (const int32_t failure = CodeFromEnvironment("PILVO3201_PRINT_FAIL"); failure != 0)
            lastError = failure;
        else if (std::getenv("PILVO3201_LP") ? PrintedByLp(path) : CopyToOutbox(path, "card"))
            return 0;
        else
            lastError = kNoPrinter;
        return lastError;
    }
}
