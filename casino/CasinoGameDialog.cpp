/*
 * Defines the shared dialog pointer, null until a dialog is assigned.
 */
#include "casino/CasinoGameDialog.h"

CasinoGameDialog* TheGameDialog = nullptr;
