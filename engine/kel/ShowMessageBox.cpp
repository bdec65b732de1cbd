#include "engine/kel/ShowMessageBox.h"

#include "engine/platform/SystemMessageBox.h"

int32_t ShowMessageBox(const void* owner, const char* text, const char* caption, uint32_t flags)
{
    return SystemMessageBox(text, caption, flags);
}
