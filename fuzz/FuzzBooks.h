#pragma once

#include "fuzz/FuzzRequire.h"
#include "outside/server/Accounts.h"

#include <cstdlib>
#include <sqlite3.h>
#include <string>
#include <vector>

// One set of books in a scratch folder for the whole fuzzing run: each input plays on from
// where the last left them, which the audit checks as it goes. They do not wait for the disk: a
// fuzzing run is about what the tables do to the money, not about surviving a power cut. Their
// pages live in a buffer of their own, so that the cache growing as the books do is no change in
// the heap that the fuzzer would take for a leak and scan the whole heap for, input after input.
inline std::vector<char> FuzzPageCache()
{
    constexpr int kPage = 4096;
    constexpr int kPages = 4096;
    int header = 0;
    sqlite3_config(SQLITE_CONFIG_PCACHE_HDRSZ, &header);
    std::vector<char> pages(size_t{kPages} * (kPage + header));
    sqlite3_config(SQLITE_CONFIG_PAGECACHE, pages.data(), kPage + header, kPages);
    return pages;
}

inline Accounts& FuzzBooks()
{
    // Made before the books, so gone only after them.
    static std::vector<char> pages = FuzzPageCache();
    static Accounts books;
    if (!books.IsOpen())
    {
        static char folder[] = "/tmp/tavrin-fuzz-books-XXXXXX";
        std::string error;
        Require(mkdtemp(folder) && books.Open(folder, error));
        books.SetSynced(false);
    }
    return books;
}
