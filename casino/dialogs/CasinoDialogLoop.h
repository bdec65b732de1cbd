#pragma once

#include <cstdint>
#include <functional>

// The loop of a casino dialog that waits for its player: the application's idle step and a
// screen update, turn after turn, until `done` is set. No frame runs meanwhile. The platform may
// answer the dialog as it answers a message box (the headless back end's answer queue); the
// answer then runs `dismiss`, which must set `done`.
class CasinoDialogLoop
{
public:
    static void Run(const char* caption, const char* text, const int32_t& done,
                    const std::function<void()>& dismiss);
};
