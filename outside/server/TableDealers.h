#pragma once

#include "outside/server/TableDealer.h"
#include "outside/server/TableDesk.h"

#include <cstdint>
#include <memory>
#include <string>

// The dealer of a table by the game its name says; null for a game the server does not deal.
// A seat has `turnMs` for each answer; a table's decision is given a quarter of that again to
// be shown before the next round's clock runs.
std::unique_ptr<TableDealer> MakeTableDealer(const std::string& tableName, TableDesk& desk,
                                             uint64_t turnMs, uint32_t seed);
