#pragma once

#include "engine/kel/MenuDataRecord.h"

#include <cstdint>

// The bar's menus, built into the program. The table ends with a record numbered -1.
const MenuDataRecord* CasinoMenuTable();
// The first record with that number; null when none.
const MenuDataRecord* FindCasinoMenu(int32_t menuNumber);
