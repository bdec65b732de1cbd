/*
 * Gives each test an open ledger in a temporary folder, with Reopen serving both the first opening
 * and later ones after a Close.
 */
#pragma once

#include "outside/server/Accounts.h"
#include "tests/support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <string>

// A test on fresh books in a folder of its own.
class BooksFixture : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(Reopen()); }
    bool Reopen()
    {
        std::string error;
        const bool opened = books.Open(folder.Path().string(), error);
        EXPECT_TRUE(opened) << error;
        return opened;
    }
    void ExpectBalanced()
    {
        const Accounts::Audit audit = books.Check();
        EXPECT_TRUE(audit.balanced) << audit.accounts << " + " << audit.escrow << " + "
                                    << audit.house << " != " << audit.grants;
    }

    // Declared before the books, so it is destroyed after them.
    test_support::TemporaryFolder folder;
    Accounts books;
};
