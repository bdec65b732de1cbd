#pragma once

#include <cstdint>

// The platform's message box, used before the game's own dialog can be drawn. Flags and answers
// keep the platform's values, since callers test them bit by bit.
inline constexpr uint32_t MB_OK = 0x0;
inline constexpr uint32_t MB_OKCANCEL = 0x1;
inline constexpr uint32_t MB_ABORTRETRYIGNORE = 0x2;
inline constexpr uint32_t MB_YESNOCANCEL = 0x3;
inline constexpr uint32_t MB_YESNO = 0x4;
inline constexpr uint32_t MB_RETRYCANCEL = 0x5;
inline constexpr uint32_t MB_TYPEMASK = 0xF;
inline constexpr uint32_t MB_ICONSTOP = 0x10;
inline constexpr uint32_t MB_ICONQUESTION = 0x20;
inline constexpr uint32_t MB_ICONEXCLAMATION = 0x30;
inline constexpr uint32_t MB_ICONINFORMATION = 0x40;
inline constexpr uint32_t MB_TASKMODAL = 0x2000;

inline constexpr int32_t IDOK = 1;
inline constexpr int32_t IDCANCEL = 2;
inline constexpr int32_t IDABORT = 3;
inline constexpr int32_t IDRETRY = 4;
inline constexpr int32_t IDIGNORE = 5;
inline constexpr int32_t IDYES = 6;
inline constexpr int32_t IDNO = 7;

// Shows the box and returns the answer. Text and caption are shown as they stand.
int32_t SystemMessageBox(const char* text, const char* caption, uint32_t flags);

// The back end that shows system boxes: the desktop's own dialog, or the headless answer queue.
// Without one, the box is written to standard error and answered with its first button.
using MessageBoxHandler = int32_t (*)(const char* text, const char* caption, uint32_t flags);
void SetMessageBoxHandler(MessageBoxHandler handler);

// The answer of a box's first button: OK, Yes, Abort or Retry by the button set.
int32_t FirstButtonAnswer(uint32_t flags);
