#pragma once

struct SDL_Window;

// Entering or leaving full screen, SDL takes the window to have the new size at once, trusting a
// window manager to carry it out. On an X display with none, or with one that does not do it, the
// window keeps its old size and the picture placed for the new one shows cut and shifted: the
// window is given the size SDL took itself, as a window manager would. Nothing happens off X or
// when the sizes agree. True when the window was resized. Kept apart from the back end, since the X
// headers' macros clash with the engine's names.
bool MatchX11WindowSize(SDL_Window* window);
