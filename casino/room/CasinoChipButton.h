#pragma once

#include "casino/bank/Money.h"
#include "engine/kel/kelButton.h"

#include <cstdint>

class CasinoRoom;
class Game;

// One chip of the chip selector: a click adds its value to the current gambler's selected bet,
// a right click takes it off.
class CasinoChipButton : public kelButton
{
public:
    static constexpr int32_t kDenominations = 18;
    struct Denomination
    {
        double value;
        int32_t view;
    };
    static const Denomination kTable[kDenominations];

    explicit CasinoChipButton(double value = 1);

    void DoAction(int32_t) override;
    void DoAltAction() override;

    // The next denomination down or up, with its picture; a value off the table stays.
    void CycleValue(int32_t up);
    void SetValue(double newValue);
    double GetValue() const { return value; }
    // The place of the value in the table, -1 when it is not there.
    static int32_t PlaceOf(double value);
    void AddToBet(const Money& money);

private:
    Money AsMoney() const;
    static Money WholeCoinsOf(const Money& bank, const Game& game, int32_t roomNumber,
                              CasinoRoom& room);

    double value;
};
