#pragma once

// Books in a scratch folder for a benchmark of a server table, removed after it: every stake
// and settlement a transaction written through to the disk, as the server keeps them.

#include "outside/server/Accounts.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

class BenchBooks
{
public:
    explicit BenchBooks(benchmark::State& state)
    {
        made = mkdtemp(folder) != nullptr;
        if (!made)
        {
            state.SkipWithError("no scratch folder");
            return;
        }
        std::string error;
        if (!books.Open(folder, error))
            state.SkipWithError(error.c_str());
    }
    ~BenchBooks()
    {
        books.Close();
        if (made)
            std::filesystem::remove_all(folder);
    }
    BenchBooks(const BenchBooks&) = delete;
    BenchBooks& operator=(const BenchBooks&) = delete;

    bool IsOpen() const { return books.IsOpen(); }
    Accounts& Books() { return books; }

private:
    char folder[32] = "/tmp/tavrin-bench-books-XXXXXX";
    bool made = false;
    Accounts books;
};
