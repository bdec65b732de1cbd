#pragma once

#include "engine/kel/kelProp.h"

#include <cstdint>

class kelText;

// The second plaque of a seat at an on-line table: it flips in over the name plaque with two
// short lines about the player, and flips away again. Cel 0 of its loop shows it face-on, the
// others turning. It never claims an event.
class CasinoNetPlaque : public kelProp
{
public:
    static constexpr int32_t kView = 1250;

    ~CasinoNetPlaque() override;

    void Init() override;
    // The picture only: the lines keep their state.
    void Show() override;
    void Hide() override;

    // Both texts, cut to fit the lines.
    void SetLines(const char* first, const char* second);
    void ShowLines();
    void HideLines();
    kelText* GetFirstLine() const { return firstLine; }
    kelText* GetSecondLine() const { return secondLine; }

protected:
    void ForgetPart(kelFeature* part) override;

private:
    void InitLine(kelText*& line, int32_t offsetY);
    void PlaceLine(kelText* line, int32_t offsetY);

    kelText* firstLine = nullptr;
    kelText* secondLine = nullptr;
};
