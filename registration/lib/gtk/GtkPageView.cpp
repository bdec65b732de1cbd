/*
 * Builds the GTK widgets for one wizard page and carries values both ways between them and the
 * page. The constructor picks a builder by the page's actual type, and the builder connects the
 * signals whose handlers write the user's changes into the page. Refresh goes the other way, with
 * a flag raised so that the handlers ignore the signals it causes. Widgets are tied to page fields
 * by position: a widget's index in its vector is also its index in the matching constant table, so
 * tables and build order must change together.
 */
#include "registration/lib/gtk/GtkPageView.h"

#include "registration/CPageListDlg.h"
#include "registration/CPageModem.h"
#include "registration/CPageOffers.h"
#include "registration/CPageRegister1.h"
#include "registration/CPageSelectMethod.h"

#include <array>
#include <gtk/gtk.h>

namespace
{
// Pairs a label with a pointer to the member it edits, so one loop can build, show and store all
// the text fields.
struct Labelled
{
    const char* label;
    std::string PersonalDetails::*field;
};

// The personal page's edits; the typed province is last, since it shares its place with the
// region lists.
constexpr std::array<Labelled, 11> kEdits = {{
    {"Organization", &PersonalDetails::organization},
    {"First Name", &PersonalDetails::firstName},
    {"MI", &PersonalDetails::middleName},
    {"Last", &PersonalDetails::lastName},
    {"Address", &PersonalDetails::address},
    {"", &PersonalDetails::address2},
    {"City", &PersonalDetails::city},
    {"Zip/Postal Code", &PersonalDetails::zip},
    {"Phone Number", &PersonalDetails::phone},
    {"E-mail", &PersonalDetails::email},
    {"", &PersonalDetails::provinceUser},
}};

struct MethodChoice
{
    const char* label;
    const char* text;
};

// The position in this table is the method number passed to SetMethod and read back from
// GetMethod.
constexpr std::array<MethodChoice, 3> kMethods = {{
    {"_Internet", "If you have an Internet connection you can register on the World Wide Web."},
    {"_Modem", "If you have a modem, you can use it to register now using our toll-free number."},
    {"_Printer",
     "If you have a printer, you can print your completed registration form and mail it to us."},
}};

struct OfferBox
{
    const char* text;
    bool Offers::*flag;
};

// The first two entries go into the magazine group and the rest into the marketing group, so a new
// offer's place here also decides its group.
constexpr std::array<OfferBox, 4> kOffers = {{
    {"Send me a free issue of Zentra, the Valtek news magazine.", &Offers::zentra},
    {"Send me a free issue of Hearthly, the Valtek family software magazine.", &Offers::hearthly},
    {"From time to time we may send you information related to our software products. In "
     "addition, we share the names of our customers with companies who have goods and services "
     "we believe you might be interested in. Check this box if you don't want third parties to "
     "receive your name.",
     &Offers::noSell},
    {"Check this box if you are under the age of 13.", &Offers::under13},
}};

// Positions 0 to 2 are compared with the page's ShownRegion value, and position 3 is the typed
// edit added after these lists; reordering them would show the wrong box.
constexpr std::array<Region, 3> kRegionLists = {Region::State, Region::Province, Region::Island};

// Wraps at about 60 characters, so that a long paragraph does not stretch the window to its full
// length.
GtkWidget* Text(const char* text)
{
    GtkWidget* label = gtk_label_new(text);
    gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
    gtk_label_set_max_width_chars(GTK_LABEL(label), 60);
    gtk_label_set_xalign(GTK_LABEL(label), 0);
    return label;
}

// The border is set on the content, which leaves the space inside the frame rather than around it.
GtkWidget* Group(const char* title, GtkWidget* content)
{
    GtkWidget* frame = gtk_frame_new(title);
    gtk_container_set_border_width(GTK_CONTAINER(content), 8);
    gtk_container_add(GTK_CONTAINER(frame), content);
    return frame;
}

GtkWidget* Column()
{
    return gtk_box_new(GTK_ORIENTATION_VERTICAL, 6);
}

void Pack(GtkWidget* column, GtkWidget* child)
{
    gtk_box_pack_start(GTK_BOX(column), child, FALSE, FALSE, 0);
}

// An entry that already shows the text is left alone, so a refresh does not disturb the caret or
// selection while the user types.
void ShowText(GtkWidget* entry, const std::string& text)
{
    if (text != gtk_entry_get_text(GTK_ENTRY(entry)))
        gtk_entry_set_text(GTK_ENTRY(entry), text.c_str());
}

// Turns the widget that sent a signal back into its table position, or -1 when it is not in the
// list.
int IndexOf(const std::vector<GtkWidget*>& widgets, GtkWidget* widget)
{
    for (size_t i = 0; i < widgets.size(); ++i)
        if (widgets[i] == widget)
            return static_cast<int>(i);
    return -1;
}

// GTK hands over a newly allocated string, or null when no row is active; it is copied and then
// freed here, and g_free accepts the null. For the country box, which has an entry, the text is
// what the entry shows.
std::string ActiveText(GtkWidget* combo)
{
    gchar* text = gtk_combo_box_text_get_active_text(GTK_COMBO_BOX_TEXT(combo));
    std::string copy = text ? text : "";
    g_free(text);
    return copy;
}
} // namespace

// The type tested here fixes which signals get connected, and the static_casts in the handlers
// rely on that. A page of another type gets an empty column, so that root is set before its border
// is.
GtkPageView::GtkPageView(CPilvoPage& page) : page(page)
{
    if (auto* list = dynamic_cast<CPageListDlg*>(&page))
        BuildList(*list);
    else if (auto* method = dynamic_cast<CPageSelectMethod*>(&page))
        BuildMethod(*method);
    else if (auto* personal = dynamic_cast<CPageRegister1*>(&page))
        BuildPersonal(*personal);
    else if (auto* offers = dynamic_cast<CPageOffers*>(&page))
        BuildOffers(*offers);
    else if (auto* modem = dynamic_cast<CPageModem*>(&page))
        BuildModem(*modem);
    else
        root = Column();
    gtk_container_set_border_width(GTK_CONTAINER(root), 12);
}

// Only the empty list is made here; Refresh fills in the rows.
void GtkPageView::BuildList(CPageListDlg&)
{
    root = Column();
    Pack(root, Text(CPageListDlg::kPrompt));
    GtkWidget* list = gtk_list_box_new();
    gtk_widget_set_size_request(list, 360, 160);
    Pack(root, list);
    g_signal_connect(list, "row-selected", G_CALLBACK(OnRowSelected), this);
    choices.push_back(list);
}

void GtkPageView::BuildMethod(CPageSelectMethod&)
{
    GtkWidget* column = Column();
    Pack(column, Text("Please choose a registration method  Click the Next button after "
                      "choosing, or click the Cancel button to bypass registration."));
    // Each button joins the group of the one before it, and null starts a new group. Without this
    // link the buttons would not switch one another off.
    GtkWidget* previous = nullptr;
    for (const MethodChoice& choice : kMethods)
    {
        GtkWidget* button = gtk_radio_button_new_with_mnemonic_from_widget(
            previous ? GTK_RADIO_BUTTON(previous) : nullptr, choice.label);
        previous = button;
        Pack(column, button);
        Pack(column, Text(choice.text));
        g_signal_connect(button, "toggled", G_CALLBACK(OnMethodToggled), this);
        choices.push_back(button);
    }
    root = Column();
    Pack(root, Group("Registration Method", column));
}

// Makes the edits in table order, then the country box, then the region widgets that share one
// cell of the grid.
void GtkPageView::BuildPersonal(CPageRegister1&)
{
    GtkWidget* grid = gtk_grid_new();
    gtk_grid_set_row_spacing(GTK_GRID(grid), 4);
    gtk_grid_set_column_spacing(GTK_GRID(grid), 8);
    int row = 0;
    for (const Labelled& edit : kEdits)
    {
        GtkWidget* entry = gtk_entry_new();
        g_signal_connect(entry, "changed", G_CALLBACK(OnEntryChanged), this);
        entries.push_back(entry);
        // The typed province is created and connected like the others but kept out of the grid;
        // being last in the table, it is entries.back() when the region place is filled below.
        if (edit.field == &PersonalDetails::provinceUser)
            continue;
        gtk_grid_attach(GTK_GRID(grid), Text(edit.label), 0, row, 1, 1);
        gtk_grid_attach(GTK_GRID(grid), entry, 1, row++, 1, 1);
    }
    country = gtk_combo_box_text_new_with_entry();
    g_signal_connect(country, "changed", G_CALLBACK(OnCountryChanged), this);
    // Leaving the box is an event of the entry inside the combo, so the handler is connected to
    // that child and not to the combo itself.
    g_signal_connect(gtk_bin_get_child(GTK_BIN(country)), "focus-out-event",
                     G_CALLBACK(OnCountryLeft), this);
    gtk_grid_attach(GTK_GRID(grid), Text("Country"), 0, row, 1, 1);
    gtk_grid_attach(GTK_GRID(grid), country, 1, row++, 1, 1);

    regionLabel = Text("State");
    // The lists and the typed province share one place, and the page's refresh shows the one the
    // country asks for; showing the page must not show them all side by side, which would widen
    // the whole window before this page is ever seen.
    GtkWidget* place = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    for (const Region region : kRegionLists)
    {
        GtkWidget* combo = gtk_combo_box_text_new();
        for (const std::string_view line : CPageRegister1::RegionLines(region))
            gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(combo), std::string(line).c_str());
        g_signal_connect(combo, "changed", G_CALLBACK(OnRegionChanged), this);
        gtk_widget_set_no_show_all(combo, TRUE);
        gtk_box_pack_start(GTK_BOX(place), combo, TRUE, TRUE, 0);
        regions.push_back(combo);
    }
    // The same widget now stands in both vectors: entries gives it its text, regions decides
    // whether it is visible.
    regions.push_back(entries.back());
    gtk_widget_set_no_show_all(entries.back(), TRUE);
    gtk_box_pack_start(GTK_BOX(place), entries.back(), TRUE, TRUE, 0);
    gtk_grid_attach(GTK_GRID(grid), regionLabel, 0, row, 1, 1);
    gtk_grid_attach(GTK_GRID(grid), place, 1, row, 1, 1);
    root = Column();
    Pack(root, Group("Biographical Information", grid));
}

void GtkPageView::BuildOffers(CPageOffers&)
{
    GtkWidget* magazines = Column();
    GtkWidget* marketing = Column();
    for (const OfferBox& offer : kOffers)
    {
        GtkWidget* box = gtk_check_button_new();
        // The text is added as a child label, because the label made by Text wraps and the longest
        // offer needs several lines.
        gtk_container_add(GTK_CONTAINER(box), Text(offer.text));
        g_signal_connect(box, "toggled", G_CALLBACK(OnBoxToggled), this);
        // The count is read before the box is added: sizes 0 and 1 go to the magazines, 2 and 3 to
        // marketing.
        Pack(choices.size() < 2 ? magazines : marketing, box);
        choices.push_back(box);
    }
    root = Column();
    Pack(root, Group("Free Magazine Offers", magazines));
    Pack(root, Group("Marketing", marketing));
}

void GtkPageView::BuildModem(CPageModem&)
{
    GtkWidget* column = Column();
    Pack(column, Text("Some phone systems require a special prefix (for example, 9) to get an "
                      "outside line. If you need such a prefix, please type it below and click "
                      "the Finish button.  Otherwise, leave the box below blank."));
    GtkWidget* line = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 8);
    prefix = gtk_entry_new();
    // The entry limits the length itself; which characters are allowed is left to the page,
    // through OnPrefixChanged.
    gtk_entry_set_max_length(GTK_ENTRY(prefix), CPageModem::kPrefixLimit);
    g_signal_connect(prefix, "changed", G_CALLBACK(OnPrefixChanged), this);
    gtk_box_pack_start(GTK_BOX(line), Text("Prefix"), FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(line), prefix, FALSE, FALSE, 0);
    Pack(column, line);
    root = Column();
    Pack(root, Group("Outside Line", column));
}

// GTK runs the handlers inside the calls that change a widget, so raising the flag for the length
// of this method is enough to silence them.
void GtkPageView::Refresh()
{
    refreshing = true;
    if (auto* list = dynamic_cast<CPageListDlg*>(&page))
    {
        GtkWidget* box = choices.front();
        // Rows are added only while the list is empty, so repeated refreshes do not duplicate
        // them; lines that change after the first fill are not picked up.
        if (!gtk_list_box_get_row_at_index(GTK_LIST_BOX(box), 0))
            for (const std::string& line : list->Lines())
                gtk_container_add(GTK_CONTAINER(box), Text(line.c_str()));
        // The rows were added after the page was first shown, so they have to be shown separately.
        gtk_widget_show_all(box);
        if (GtkListBoxRow* row =
                gtk_list_box_get_row_at_index(GTK_LIST_BOX(box), list->Selection()))
            gtk_list_box_select_row(GTK_LIST_BOX(box), row);
    }
    else if (auto* method = dynamic_cast<CPageSelectMethod*>(&page))
    {
        // A method outside 0 to 2 has no button, and the buttons then stay as they are.
        if (method->GetMethod() >= 0 && method->GetMethod() < static_cast<int>(choices.size()))
            gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(choices[method->GetMethod()]), TRUE);
    }
    else if (auto* personal = dynamic_cast<CPageRegister1*>(&page))
        RefreshPersonal(*personal);
    else if (auto* offers = dynamic_cast<CPageOffers*>(&page))
        for (size_t i = 0; i < choices.size(); ++i)
            gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(choices[i]),
                                         offers->Choices().*kOffers[i].flag);
    else if (auto* modem = dynamic_cast<CPageModem*>(&page))
    {
        ShowText(prefix, modem->Prefix());
        // Set after the text, since replacing the text moves the caret.
        gtk_editable_set_position(GTK_EDITABLE(prefix), static_cast<gint>(modem->Caret()));
    }
    refreshing = false;
}

// A wizard button can be pressed by its mnemonic without the focus leaving the country box, so the
// leave handler is called directly. On other pages country is null and nothing happens. No active
// row means the text was typed, and a picked row has already been applied. The handler ignores its
// event argument, so null will do.
void GtkPageView::Commit()
{
    if (country && gtk_combo_box_get_active(GTK_COMBO_BOX(country)) < 0)
        OnCountryLeft(gtk_bin_get_child(GTK_BIN(country)), nullptr, this);
}

void GtkPageView::RefreshCountries(CPageRegister1& personal)
{
    const std::vector<std::string>& lines = personal.CountryLines();
    // Adds only the lines not yet in the box: with 3 shown and 5 held, it appends those at 3 and
    // 4. This works as long as the page adds new countries at the end, because the selection below
    // is an index into the same order.
    for (; countryLines < lines.size(); ++countryLines)
        gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(country), lines[countryLines].c_str());
    if (personal.CountrySelection() >= 0)
        gtk_combo_box_set_active(GTK_COMBO_BOX(country), personal.CountrySelection());
    // Covers a country that is not among the lines, where the text alone carries the value.
    ShowText(gtk_bin_get_child(GTK_BIN(country)), personal.Details().country);
}

// Runs again after each country change, because the country decides which region widget is visible
// and what its label says.
void GtkPageView::RefreshPersonal(CPageRegister1& personal)
{
    for (size_t i = 0; i < entries.size(); ++i)
        ShowText(entries[i], personal.Details().*kEdits[i].field);
    RefreshCountries(personal);
    for (size_t i = 0; i < regions.size(); ++i)
    {
        const bool shown = i == static_cast<size_t>(personal.ShownRegion());
        gtk_widget_set_visible(regions[i], shown);
        // The typed edit has no lines to select, and its text was set with the entries above.
        if (i >= kRegionLists.size())
            continue;
        const auto lines = CPageRegister1::RegionLines(kRegionLists[i]);
        const std::string* value =
            i == 0 ? &personal.Details().state
                   : (i == 1 ? &personal.Details().province : &personal.Details().island);
        // Stays -1 when the stored value matches no line, which clears the combo instead of
        // leaving an old choice on show. A value equal to the line at 2 selects row 2.
        int active = -1;
        for (size_t line = 0; line < lines.size(); ++line)
            if (lines[line] == *value)
                active = static_cast<int>(line);
        gtk_combo_box_set_active(GTK_COMBO_BOX(regions[i]), active);
    }
    gtk_label_set_text(GTK_LABEL(regionLabel), personal.RegionLabel().c_str());
}

// GTK also sends this signal with a null row when the selection is cleared; the page then keeps
// its last choice.
void GtkPageView::OnRowSelected(GtkWidget*, GtkWidget* row, void* data)
{
    auto* view = static_cast<GtkPageView*>(data);
    if (!view->refreshing && row)
        static_cast<CPageListDlg&>(view->page)
            .Select(gtk_list_box_row_get_index(GTK_LIST_BOX_ROW(row)));
}

// Changing the choice toggles two buttons, the one going off and the one coming on; only the
// latter is reported.
void GtkPageView::OnMethodToggled(GtkWidget* button, void* data)
{
    auto* view = static_cast<GtkPageView*>(data);
    if (!view->refreshing && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(button)))
        static_cast<CPageSelectMethod&>(view->page).SetMethod(IndexOf(view->choices, button));
}

// Stores each keystroke straight into the page's details, through the member pointer at the
// entry's position.
void GtkPageView::OnEntryChanged(GtkWidget* entry, void* data)
{
    auto* view = static_cast<GtkPageView*>(data);
    const int index = IndexOf(view->entries, entry);
    if (view->refreshing || index < 0)
        return;
    static_cast<CPageRegister1&>(view->page).Details().*kEdits[static_cast<size_t>(index)].field =
        gtk_entry_get_text(GTK_ENTRY(entry));
}

// The signal comes both for a picked row and for typing. A picked row is applied at once and the
// page redrawn, since the region box may change. Typed text is only stored, because a half-typed
// name should not switch regions; OnCountryLeft applies it later.
void GtkPageView::OnCountryChanged(GtkWidget* combo, void* data)
{
    auto* view = static_cast<GtkPageView*>(data);
    if (view->refreshing)
        return;
    auto& personal = static_cast<CPageRegister1&>(view->page);
    if (gtk_combo_box_get_active(GTK_COMBO_BOX(combo)) >= 0)
    {
        personal.SelectCountry(ActiveText(combo));
        view->Refresh();
    }
    else
        personal.Details().country = ActiveText(combo);
}

int GtkPageView::OnCountryLeft(GtkWidget* entry, void*, void* data)
{
    auto* view = static_cast<GtkPageView*>(data);
    auto& personal = static_cast<CPageRegister1&>(view->page);
    if (gtk_combo_box_get_active(GTK_COMBO_BOX(view->country)) < 0)
    {
        personal.TypeCountry(gtk_entry_get_text(GTK_ENTRY(entry)));
        view->Refresh();
    }
    // FALSE lets GTK go on with its own handling of the lost focus.
    return FALSE;
}

void GtkPageView::OnRegionChanged(GtkWidget* combo, void* data)
{
    auto* view = static_cast<GtkPageView*>(data);
    const int index = IndexOf(view->regions, combo);
    // Only the three combos are connected here, so the index stays within kRegionLists although
    // regions holds a fourth widget; the typed edit reports through OnEntryChanged.
    if (!view->refreshing && index >= 0)
        static_cast<CPageRegister1&>(view->page)
            .SelectRegionLine(kRegionLists[static_cast<size_t>(index)], ActiveText(combo));
}

// Both ticking and clearing a box are stored, unlike the method buttons, where only the one
// switched on counts.
void GtkPageView::OnBoxToggled(GtkWidget* box, void* data)
{
    auto* view = static_cast<GtkPageView*>(data);
    const int index = IndexOf(view->choices, box);
    if (!view->refreshing && index >= 0)
        static_cast<CPageOffers&>(view->page).Choices().*kOffers[static_cast<size_t>(index)].flag =
            gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(box));
}

void GtkPageView::OnPrefixChanged(GtkWidget* entry, void* data)
{
    auto* view = static_cast<GtkPageView*>(data);
    if (view->refreshing)
        return;
    auto& modem = static_cast<CPageModem&>(view->page);
    modem.SetPrefix(gtk_entry_get_text(GTK_ENTRY(entry)));
    // A difference means the page did not take the text as typed, so the entry has to be set back
    // to what the page holds. When they agree, no refresh is needed.
    if (modem.Prefix() != gtk_entry_get_text(GTK_ENTRY(entry)))
        // The edit must not be changed while it reports its own change.
        g_idle_add(
            [](gpointer pending) -> gboolean
            {
                static_cast<GtkPageView*>(pending)->Refresh();
                // Removes the idle source, so the refresh runs once and not on every idle turn.
                return G_SOURCE_REMOVE;
            },
            view);
}
