#pragma once

#include "engine/kel/kelDropList.h"

#include <cstdint>
#include <functional>
#include <span>
#include <utility>

struct MenuDataRecord;

// A drop list of a casino dialog's page, built from a fixed table of menus. The room deletes
// its planes in an order of its own, so the list and the control that keeps it each let the
// other know when they go first.
class CasinoDropList : public kelDropList
{
public:
    explicit CasinoDropList(std::span<const MenuDataRecord> menus);
    ~CasinoDropList() override;

    const MenuDataRecord* GetMenuData(int32_t menuNumber) override;
    // Builds the list from that menu and hangs it under the button.
    void BuildFor(kelPopUpButton* button, int32_t menuNumber);
    // Called when the room deletes the list first.
    void SetOnDeleted(std::function<void()> forget) { onDeleted = std::move(forget); }
    // The keeper is going: the list is deleted and may not call back.
    template <class List> static void Release(List*& list)
    {
        if (!list)
            return;
        list->SetOnDeleted(nullptr);
        delete std::exchange(list, nullptr);
    }

private:
    std::span<const MenuDataRecord> menus;
    std::function<void()> onDeleted;
};
