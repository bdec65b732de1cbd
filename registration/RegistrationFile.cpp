/*
 * Keeps one temporary file in a folder of its own. Write clears away any earlier file before
 * making a new one, and the destructor removes whatever is left.
 */
#include "registration/RegistrationFile.h"

#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace
{
std::string TemporaryBase()
{
    // A value that is empty or not an absolute path is passed over.
    for (const char* name : {"TEMP", "TMPDIR"})
        if (const char* value = std::getenv(name); value && value[0] == '/')
            return value;
    return "/tmp";
}

bool WriteAll(int file, const std::string& text)
{
    for (size_t done = 0; done < text.size();)
    {
        // write may take only part of the text, so the loop goes on from where it stopped.
        const ssize_t wrote = write(file, text.data() + done, text.size() - done);
        if (wrote <= 0)
            return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}
} // namespace

RegistrationFile::~RegistrationFile()
{
    Remove();
}

bool RegistrationFile::Write(const std::string& text)
{
    Remove();
    std::string folderTemplate = TemporaryBase() + "/pilvo-XXXXXX";
    if (!mkdtemp(folderTemplate.data()))
        return false;
    folder = folderTemplate;
    std::string fileTemplate = folder + "/REGISTER-XXXXXX.TXT";
    // The 4 is the length of ".TXT", which mkstemps must leave unchanged.
    const int file = mkstemps(fileTemplate.data(), 4);
    if (file < 0)
    {
        Remove();
        return false;
    }
    path = fileTemplate;
    const bool written = WriteAll(file, text) && fsync(file) == 0;
    // close comes first in the test so that the descriptor is released even after a failed write.
    if (close(file) != 0 || !written)
    {
        Remove();
        return false;
    }
    return true;
}

void RegistrationFile::Remove()
{
    // The file goes first, since rmdir removes only an empty folder.
    if (!path.empty())
        unlink(path.c_str());
    if (!folder.empty())
        rmdir(folder.c_str());
    path.clear();
    folder.clear();
}
