#pragma once

// "REGISTER.TXT": the record or card handed to the modem library. It holds the user's name and
// address, so it is made new in a private folder of its own, never continued, and removed with
// the folder once it has been used.

#include <string>

class RegistrationFile
{
public:
    RegistrationFile() = default;
    ~RegistrationFile();
    RegistrationFile(const RegistrationFile&) = delete;
    RegistrationFile& operator=(const RegistrationFile&) = delete;

    // Makes the file in the folder "TEMP" names (else TMPDIR, else /tmp) and writes the text;
    // false, with nothing left behind, when it cannot.
    bool Write(const std::string& text);
    const std::string& Path() const { return path; }
    void Remove();

private:
    std::string folder;
    std::string path;
};
