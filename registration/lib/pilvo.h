#pragma once

// The registration library's exports, for a set-up program that loads pilvo.so by its absolute
// path and binds them by name. Each has C linkage.
//
//   SetLanguage(language)            not used; gives 1.
//   _StandAlonePilvo(window, instance, commandLine, show)
//                                    the entry a library runner calls: genid, then pilvo with
//                                    the command line; gives 1. Only the command line is used.
//   pilvo(infoFile, unused)          runs the registration wizard for the product the
//                                    information file names, or for one of the installed
//                                    products when the text names no file; gives 1 however the
//                                    registration ends (its outcome is told to the user).
//   genid()                          finds or makes the machine identifier and stores it; gives
//                                    1 when stored, 0 when the store could not be written.
//
// The wizard shows on the desktop when there is a display. When the environment variable
// PILVO_ANSWERS names an answer file (format in registration/AnswerScript.h), or when there is
// no display, it runs without one: from the answer file, or as "Register Later".

#include <cstdint>

extern "C"
{
    int32_t SetLanguage(int32_t language);
    int32_t _StandAlonePilvo(void* window, void* instance, const char* commandLine, int32_t show);
    int32_t pilvo(const char* infoFile, int32_t unused);
    int32_t genid(void);
}
