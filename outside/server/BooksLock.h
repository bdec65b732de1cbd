#pragma once

#include <string>

// The one server a data folder's books have: an exclusive lock on the folder's server.lock,
// taken before the books are opened and held while the server runs. A reader of the books (the
// audit) takes none, and so still runs beside a live server.
class BooksLock
{
public:
    static constexpr const char* kFileName = "server.lock";

    BooksLock() = default;
    BooksLock(const BooksLock&) = delete;
    BooksLock& operator=(const BooksLock&) = delete;
    ~BooksLock();

    // Takes the folder's lock; false, with the reason, when another server holds it or the file
    // cannot be made. A command that must not change the books under a running server takes it
    // too.
    bool Take(const std::string& folder, std::string& error);

private:
    int file = -1;
};
