#pragma once

// The wizard on the desktop: a GTK assistant whose pages show the sheet's pages, with the
// sheet's own wizard buttons, GTK message dialogs and a transmission status window. The sheet
// decides every move; this only shows it and passes on what the user does.

#include "registration/PilvoUi.h"

#include <memory>
#include <vector>

typedef struct _GtkWidget GtkWidget;
class GtkPageView;

class GtkPilvoUi : public PilvoUi
{
public:
    // Nothing when no display can be opened.
    static std::unique_ptr<PilvoUi> Open();
    ~GtkPilvoUi() override;

    int RunSheet(CPilvoSheet& sheet) override;
    void ShowMessage(const std::string& text, const std::string& caption,
                     MessageIcon icon) override;
    void OpenStatus() override;
    void SetStatus(const std::string& text) override;
    void CloseStatus() override;

    // Shows the sheet's active page and buttons; ends the main loop once the sheet has ended.
    void Sync();
    // Before a wizard button acts: the active page takes in what is still being typed.
    void CommitActivePage();
    CPilvoSheet& Sheet() { return *sheet; }

private:
    GtkPilvoUi() = default;
    void Build();
    GtkWidget* AddButton(const char* label, void (*pressed)(GtkWidget*, void*));
    void HideAssistantButtons();

    CPilvoSheet* sheet = nullptr;
    GtkWidget* assistant = nullptr;
    GtkWidget* back = nullptr;
    GtkWidget* next = nullptr;
    GtkWidget* finish = nullptr;
    GtkWidget* later = nullptr;
    GtkWidget* status = nullptr;
    GtkWidget* statusLine = nullptr;
    std::vector<std::unique_ptr<GtkPageView>> views;
    bool looping = false;
};
