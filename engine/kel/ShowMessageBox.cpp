#include "engine/kel/ShowMessageBox.h"

#include "engine/kel/MBDialog.h"
#include "engine/kel/kelGame.h"
#include "engine/platform/SystemMessageBox.h"

namespace
{
// The movie draws outside the scene, so a box drawn in the scene would not be seen.
constexpr int32_t kOpeningMovieRoom = 9002;
} // namespace

int32_t ShowMessageBox(const void* owner, const char* text, const char* caption, uint32_t flags)
{
    if (!TheGame || !TheGame->GetRoom() || TheGame->GetCurrentRoomNumber() == kOpeningMovieRoom)
        return SystemMessageBox(text, caption, flags);
    auto* dialog = new MBDialog;
    if (!dialog)
        return SystemMessageBox(text, caption, flags);
    dialog->Build(caption, text, flags);
    const int32_t result = dialog->GetResult();
    delete dialog;
    return result;
}
