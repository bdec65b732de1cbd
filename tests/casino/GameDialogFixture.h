#pragma once

// The settings dialog over the table kit's small table, with Ann signed in from her player file
// and the dialog's buttons, boxes, tabs, lists and sliders given faces to point at.

#include "casino/dialogs/CasinoGameDialog.h"
#include "tests/casino/TableKitFixture.h"

namespace table_kit
{
class GameDialogTest : public TableKitTest
{
protected:
    void SetUp() override
    {
        TableKitTest::SetUp();
        tex::Picture looks;
        for (int32_t look = 0; look < 8; ++look)
            AddCel(looks, 0, SolidCel(60, 14, 4));
        for (int32_t view : {1001, 1003, 1004, 1060, 1048, 6003, 1009, 1059})
            Write(view, looks);
    }

    TableRoom& TableWithAnn(int32_t roomNumber = kBlackjack)
    {
        Casino();
        PlanHuman(0, "Ann", MakeMoney(1'000, 0), 1);
        return Enter(roomNumber);
    }

    CasinoGameDialog& Open(TableRoom& table, int32_t page = CasinoGameDialog::kControlsPage)
    {
        table.OpenGameDialog(page, 0);
        return *TheGameDialog;
    }

    PlayerRecord Saved()
    {
        PlayerRecord record;
        PlayerFile::Find("Ann", record);
        return record;
    }
};
} // namespace table_kit
