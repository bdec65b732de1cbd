/*
 * The one shared set of hooks, where each pointer stays null until set.
 */
#include "casino/room/TableHooks.h"

TableHooks TheTableHooks;
