#pragma once

// The widgets of one wizard page, kept in step with the page: what the user does changes the
// page, and Refresh shows what the page now holds (the country rules may hide boxes, the prefix
// filter may refuse characters, leaving the personal page may clear separators).

#include <string>
#include <vector>

typedef struct _GtkWidget GtkWidget;
class CPilvoPage;
class CPageListDlg;
class CPageSelectMethod;
class CPageRegister1;
class CPageOffers;
class CPageModem;

class GtkPageView
{
public:
    explicit GtkPageView(CPilvoPage& page);

    GtkWidget* Widget() const { return root; }
    void Refresh();
    // Takes in what the user is still typing, as leaving the box would, before a wizard button
    // acts on the page.
    void Commit();

private:
    void BuildList(CPageListDlg& list);
    void BuildMethod(CPageSelectMethod& method);
    void BuildPersonal(CPageRegister1& personal);
    void BuildOffers(CPageOffers& offers);
    void BuildModem(CPageModem& modem);
    void RefreshPersonal(CPageRegister1& personal);
    void RefreshCountries(CPageRegister1& personal);

    static void OnRowSelected(GtkWidget* box, GtkWidget* row, void* view);
    static void OnMethodToggled(GtkWidget* button, void* view);
    static void OnEntryChanged(GtkWidget* entry, void* view);
    static void OnCountryChanged(GtkWidget* combo, void* view);
    static int OnCountryLeft(GtkWidget* entry, void* event, void* view);
    static void OnRegionChanged(GtkWidget* combo, void* view);
    static void OnBoxToggled(GtkWidget* box, void* view);
    static void OnPrefixChanged(GtkWidget* entry, void* view);

    CPilvoPage& page;
    GtkWidget* root = nullptr;
    std::vector<GtkWidget*> choices; // list rows, method buttons or offer boxes, in order
    std::vector<GtkWidget*> entries; // the personal page's edits, in the field table's order
    GtkWidget* country = nullptr;
    std::vector<GtkWidget*> regions; // state, province, island combos and the typed edit
    GtkWidget* regionLabel = nullptr;
    GtkWidget* prefix = nullptr;
    size_t countryLines = 0;
    // Set while Refresh changes widgets, so that their signals are not taken for the user's.
    bool refreshing = false;
};
