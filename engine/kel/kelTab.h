#pragma once

#include "engine/kel/kelRadioButton.h"

#include <cstdint>

class kelFeature;
class kelList;
class kelTabGroup;

// A radio button that shows a page of features only while it is checked, and acts on the
// press. Its label covers the whole tab.
class kelTab : public kelRadioButton
{
public:
    // Callers pass 0 for the two spare values, which nothing reads.
    kelTab(int32_t value, int32_t spare1, int32_t spare2, int32_t checked);
    // Empties the page; its members belong to the plane's cast.
    ~kelTab() override;

    void Init() override;
    int32_t HandleEvent(kelEvent& event) override;
    // Placed on the picture's opaque part, as a push button's.
    void SetLabel(const char* text) override { kelButton::SetLabel(text); }
    void SetLabelFonts(int32_t normal, int32_t pressed, int32_t disabled) override
    {
        kelButton::SetLabelFonts(normal, pressed, disabled);
    }
    void SetView(int32_t newView) override { kelButton::SetView(newView); }
    // A selected tab keeps its normal label font under the mouse.
    void UpdateLook() override;
    // Shows the page, brings the tab's row to the front and raises the tab above the others.
    void Check() override;
    // Hides the page.
    void Uncheck() override;

    // The feature joins the page and the tab's plane; a second time changes nothing.
    void AddToPage(kelFeature* feature);
    void SetTabGroup(kelTabGroup* group) { tabGroup = group; }
    kelTabGroup* GetTabGroup() const { return tabGroup; }

private:
    void ForEachPageMember(void (kelFeature::*operation)());

    kelList* page = nullptr;
    kelTabGroup* tabGroup = nullptr;
};
