#pragma once

#include "fuzz/FuzzRequire.h"
#include "outside/server/Accounts.h"

#include <cstdlib>
#include <string>

// One set of books in a scratch folder for the whole fuzzing run: each input plays on from
// where the last left them, which the audit checks as it goes.
inline Accounts& FuzzBooks()
{
    static Accounts books;
    if (!books.IsOpen())
    {
        static char folder[] = "/tmp/tavrin-fuzz-books-XXXXXX";
        std::string error;
        Require(mkdtemp(folder) && books.Open(folder, error));
    }
    return books;
}
