#pragma once

#include "engine/platform/headless/NullAudioOutput.h"

#include <string>

// Writes what an output played as a PCM WAVE file; false when the file cannot be written.
bool WriteWav(const std::string& path, const AudioCapture& capture);
