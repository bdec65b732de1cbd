#pragma once

#include "engine/platform/headless/NullAudioOutput.h"

#include <deque>
#include <string>

// Writes what an output played as a PCM WAVE file; false when the file cannot be written.
bool WriteWav(const std::string& path, const AudioCapture& capture);

// Writes each capture: the first to `path`, the n-th to the path with "-n" before its extension;
// false when one cannot be written.
bool WriteWavs(const std::string& path, const std::deque<AudioCapture>& captures);
