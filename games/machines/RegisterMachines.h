#pragma once

// Gives the casino the slot machines' and the video poker machines' rooms.
void RegisterMachines();
