/*
 * Defines the single TableHooks object that the program shares.
 */
#include "casino/TableHooks.h"

TableHooks TheTableHooks;
