#pragma once

class CasinoGameDialog;

// The open game settings dialog, or null: the hall of fame picks its tune by it and no credit
// card is shown over it.
extern CasinoGameDialog* TheGameDialog;
