#pragma once

#include "games/paigow/PaigowAI.h"

#include <cstddef>
#include <string>

// The strategy tutor's three texts for each hand type, and the advice the tutorial dialog's
// strategy topic shows. Each copy is cut to the buffer; a type outside 0 to 72 gives "".
constexpr size_t kPaigowNameSize = 128;
constexpr size_t kPaigowRecommendationSize = 256;
constexpr size_t kPaigowReasonSize = 512;
constexpr size_t kPaigowAdviceSize = 1024;

void PaigowHandTypeName(PaigowHandType type, char* buffer, size_t size = kPaigowNameSize);
void PaigowRecommendation(PaigowHandType type, char* buffer,
                          size_t size = kPaigowRecommendationSize);
void PaigowReason(PaigowHandType type, char* buffer, size_t size = kPaigowReasonSize);
// The hand's name, the recommendation and the reason in the tutor's layout.
std::string PaigowAdviceText(PaigowHandType type);
