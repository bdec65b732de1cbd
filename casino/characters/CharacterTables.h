#pragma once

#include <cstdint>

// The tables every room shares about characters: portraits by picture, the pictures' genders
// and the default names of the ten computer characters.

// Pictures 0 to 16 have portraits; -1 is none.
inline constexpr int32_t kPortraitPictures = 17;

// The portrait of code = picture + 10. Off-line the view comes from the picture and the cel is
// the code; on-line every portrait is a cel of one view. A code with no portrait gives view 0.
int32_t GetPortraitView(int32_t code, int32_t ignored, int32_t alternate);
int32_t GetPortraitCel(int32_t code, int32_t ignored, int32_t alternate);

int32_t GetPictureGender(int32_t picture);
int32_t IsPictureGenderZero(int32_t picture);

// Into a 16-byte buffer; a character outside 0 to 9 gives an empty name.
void GetCharacterDefaultName(int32_t character, char* name);
