#pragma once

// Gives the casino the keno lounge and the ticket editor, which the shell opens from its menu,
// refreshes after each draw and closes with the room.
void RegisterKeno();
