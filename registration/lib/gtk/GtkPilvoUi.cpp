#include "registration/lib/gtk/GtkPilvoUi.h"

#include "registration/CPilvoPage.h"
#include "registration/CPilvoSheet.h"
#include "registration/lib/gtk/GtkPageView.h"

#include <array>
#include <gtk/gtk.h>

namespace
{
constexpr std::array<GtkMessageType, 4> kMessageTypes = {GTK_MESSAGE_OTHER, GTK_MESSAGE_INFO,
                                                         GTK_MESSAGE_WARNING, GTK_MESSAGE_ERROR};

void DrainEvents()
{
    while (gtk_events_pending())
        gtk_main_iteration();
}

GtkPilvoUi& UiOf(void* data)
{
    return *static_cast<GtkPilvoUi*>(data);
}

// A wizard button: the sheet decides, and the window shows what it decided.
template <auto press> void Pressed(GtkWidget*, void* data)
{
    UiOf(data).CommitActivePage();
    (UiOf(data).Sheet().*press)();
    UiOf(data).Sync();
}

// Closing the window is the sheet's cancel, as Escape is.
gboolean OnClose(GtkWidget*, GdkEvent*, void* data)
{
    Pressed<&CPilvoSheet::PressCancel>(nullptr, data);
    return TRUE;
}
} // namespace

std::unique_ptr<PilvoUi> GtkPilvoUi::Open()
{
    if (!gtk_init_check(nullptr, nullptr))
        return nullptr;
    return std::unique_ptr<PilvoUi>(new GtkPilvoUi());
}

GtkPilvoUi::~GtkPilvoUi()
{
    CloseStatus();
}

GtkWidget* GtkPilvoUi::AddButton(const char* label, void (*pressed)(GtkWidget*, void*))
{
    GtkWidget* button = gtk_button_new_with_mnemonic(label);
    g_signal_connect(button, "clicked", G_CALLBACK(pressed), this);
    gtk_assistant_add_action_widget(GTK_ASSISTANT(assistant), button);
    gtk_widget_show(button);
    return button;
}

// The assistant's own buttons stand beside ours, shown from its start, until it first shows a
// page. Every button of the row takes the width of the widest, so the row would be seven buttons
// wide when the window first takes its size, and a shown window does not shrink.
void GtkPilvoUi::HideAssistantButtons()
{
    GList* row = gtk_container_get_children(GTK_CONTAINER(gtk_widget_get_parent(back)));
    for (GList* item = row; item; item = item->next)
    {
        auto* button = static_cast<GtkWidget*>(item->data);
        if (button != back && button != next && button != finish && button != later)
            gtk_widget_hide(button);
    }
    g_list_free(row);
}

void GtkPilvoUi::Build()
{
    assistant = gtk_assistant_new();
    gtk_window_set_title(GTK_WINDOW(assistant), CPilvoSheet::kCaption);
    gtk_window_set_default_size(GTK_WINDOW(assistant), 640, 480);
    g_signal_connect(assistant, "delete-event", G_CALLBACK(OnClose), this);
    g_signal_connect(assistant, "cancel", G_CALLBACK(Pressed<&CPilvoSheet::PressCancel>), this);
    for (int i = 0; i < sheet->PageCount(); ++i)
    {
        views.push_back(std::make_unique<GtkPageView>(sheet->Page(i)));
        GtkWidget* widget = views.back()->Widget();
        gtk_widget_show_all(widget);
        gtk_assistant_append_page(GTK_ASSISTANT(assistant), widget);
        gtk_assistant_set_page_title(GTK_ASSISTANT(assistant), widget,
                                     sheet->Page(i).Caption().c_str());
        // The sheet decides the buttons; the assistant shows only ours.
        gtk_assistant_set_page_type(GTK_ASSISTANT(assistant), widget, GTK_ASSISTANT_PAGE_CUSTOM);
        gtk_assistant_set_page_complete(GTK_ASSISTANT(assistant), widget, TRUE);
    }
    // The assistant packs its action widgets from the right: this shows Back, Next, Finish and
    // Register Later from left to right.
    later = AddButton("Register _Later", Pressed<&CPilvoSheet::PressCancel>);
    finish = AddButton("_Finish", Pressed<&CPilvoSheet::PressFinish>);
    next = AddButton("_Next", Pressed<&CPilvoSheet::PressNext>);
    back = AddButton("_Back", Pressed<&CPilvoSheet::PressBack>);
    HideAssistantButtons();
}

int GtkPilvoUi::RunSheet(CPilvoSheet& running)
{
    sheet = &running;
    Build();
    sheet->Start();
    Sync();
    // Shown once the first page's buttons are the only ones in the row: the window takes its
    // width from what it holds when it is first shown.
    gtk_widget_show(assistant);
    if (sheet->IsRunning())
    {
        looping = true;
        gtk_main();
        looping = false;
    }
    gtk_widget_destroy(assistant);
    assistant = nullptr;
    DrainEvents();
    views.clear();
    return sheet->Result();
}

void GtkPilvoUi::Sync()
{
    if (!sheet->IsRunning())
    {
        if (looping)
            gtk_main_quit();
        return;
    }
    const int active = sheet->ActiveIndex();
    views[static_cast<size_t>(active)]->Refresh();
    gtk_assistant_set_current_page(GTK_ASSISTANT(assistant), active);
    const uint8_t buttons = sheet->Buttons();
    gtk_widget_set_visible(back, (buttons & CPilvoSheet::kBack) != 0);
    gtk_widget_set_visible(next, (buttons & CPilvoSheet::kNext) != 0);
    gtk_widget_set_sensitive(next, (buttons & CPilvoSheet::kNextDisabled) == 0);
    gtk_widget_set_visible(finish, (buttons & CPilvoSheet::kFinish) != 0);
}

void GtkPilvoUi::CommitActivePage()
{
    if (sheet->IsRunning())
        views[static_cast<size_t>(sheet->ActiveIndex())]->Commit();
}

void GtkPilvoUi::ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon)
{
    GtkWidget* dialog = gtk_message_dialog_new(
        assistant ? GTK_WINDOW(assistant) : nullptr, GTK_DIALOG_MODAL,
        kMessageTypes[static_cast<size_t>(icon)], GTK_BUTTONS_OK, "%s", text.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), caption.c_str());
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    DrainEvents();
}

void GtkPilvoUi::OpenStatus()
{
    CloseStatus();
    status = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(status), "Transmission Status");
    GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
    gtk_container_set_border_width(GTK_CONTAINER(column), 12);
    gtk_box_pack_start(GTK_BOX(column),
                       gtk_label_new("The registration process will take about a minute."), FALSE,
                       FALSE, 0);
    statusLine = gtk_label_new("");
    GtkWidget* group = gtk_frame_new("Status:");
    gtk_container_add(GTK_CONTAINER(group), statusLine);
    gtk_box_pack_start(GTK_BOX(column), group, FALSE, FALSE, 0);
    GtkWidget* cancel = gtk_button_new_with_label("Cancel");
    // The modem library decides what a cancel does to a call in progress; ours never waits.
    g_signal_connect_swapped(cancel, "clicked", G_CALLBACK(gtk_widget_hide), status);
    gtk_box_pack_start(GTK_BOX(column), cancel, FALSE, FALSE, 0);
    gtk_container_add(GTK_CONTAINER(status), column);
    gtk_widget_show_all(status);
    DrainEvents();
}

void GtkPilvoUi::SetStatus(const std::string& text)
{
    if (!statusLine)
        return;
    gtk_label_set_text(GTK_LABEL(statusLine), text.c_str());
    DrainEvents();
}

void GtkPilvoUi::CloseStatus()
{
    if (!status)
        return;
    gtk_widget_destroy(status);
    status = nullptr;
    statusLine = nullptr;
    DrainEvents();
}
