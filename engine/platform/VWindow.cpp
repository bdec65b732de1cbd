#include "engine/platform/VWindow.h"

#include "engine/kel/kelGame.h"
#include "engine/kel/kelPlane.h"
#include "engine/kel/kelRECT.h"
#include "engine/kel/kelRoom.h"
#include "engine/platform/FrameBuffer.h"
#include "engine/platform/Palette.h"

int32_t RoomJustChanged = 0;

namespace
{
constexpr int32_t kBytesPerPixel = 4;

kelRECT* RecordAt(const kelList& list, int32_t index)
{
    return static_cast<kelRECT*>(list.At(index));
}
} // namespace

VWindow::VWindow() : palette(new Palette)
{
    VPalette::SetScreen(palette);
}

VWindow::~VWindow()
{
    DeleteDirtyRecords();
    // Pictures loaded later keep their colours rather than read a palette that is gone.
    if (VPalette::GetScreen() == palette)
        VPalette::SetScreen(nullptr);
    delete palette;
    delete frameBuffer;
}

void VWindow::Create()
{
    if (palette)
        palette->Load(kScreenPalette);
}

void VWindow::SetSize(int32_t width, int32_t height)
{
    view.right = view.left + width;
    view.bottom = view.top + height;
    delete frameBuffer;
    frameBuffer = new FrameBuffer(width, height, kBytesPerPixel);
    InvalidateAll();
}

void VWindow::AddDirtyRect(const Rect& rect)
{
    if (rect.IsEmpty() || !shown)
        return;
    dirtyUnion = BoundingUnion(dirtyUnion, rect);
    dirtyList.AddToEnd(new kelRECT(rect));
    if (dirtyList.Count() > kMostDirtyRecords)
    {
        // Beyond ten pieces one redraw of the whole view is cheaper; the copy stays the union.
        DeleteDirtyRecords();
        dirtyList.AddToEnd(new kelRECT(WholeView()));
        return;
    }
    MergeOverlappingRecords();
}

// Overlapping records become their bounding box until no two overlap, so that no pixel is drawn
// twice in one update. Records that only touch stay apart.
void VWindow::MergeOverlappingRecords()
{
    for (int32_t i = 0; i < dirtyList.Count(); ++i)
        for (int32_t j = i + 1; j < dirtyList.Count(); ++j)
        {
            kelRECT* first = RecordAt(dirtyList, i);
            kelRECT* second = RecordAt(dirtyList, j);
            if (!Overlaps(first->rect, second->rect))
                continue;
            first->rect = BoundingUnion(first->rect, second->rect);
            dirtyList.Remove(second);
            delete second;
            i = -1; // the scan starts again from the first pair
            break;
        }
}

void VWindow::InvalidateAll()
{
    AddDirtyRect(WholeView());
}

void VWindow::DeleteDirtyRecords()
{
    while (kelRECT* record = RecordAt(dirtyList, 0))
    {
        dirtyList.Remove(record);
        delete record;
    }
}

void VWindow::ClearDirty()
{
    DeleteDirtyRecords();
    dirtyUnion = {};
}

void VWindow::DrawDirty()
{
    kelRoom* room = TheGame ? TheGame->GetRoom() : nullptr;
    while (kelRECT* record = RecordAt(dirtyList, 0))
    {
        for (int32_t i = 0; room && i < room->PlaneCount(); ++i)
        {
            kelPlane* plane = room->PlaneAtIndex(i);
            plane->Draw(record->rect.Offset(-plane->GetLeft(), -plane->GetTop()));
        }
        dirtyList.Remove(record);
        delete record;
    }
}

void VWindow::FinishCopy(const Rect& copied)
{
    Blit(copied);
    if (RoomJustChanged && TheGame)
    {
        RoomJustChanged = 0;
        TheGame->EndBusy();
    }
}

void VWindow::UpdateScreen()
{
    if (dirtyUnion.IsEmpty())
        return;
    DrawDirty();
    FinishCopy(dirtyUnion);
    dirtyUnion = {};
}

void VWindow::RepaintScreen()
{
    DrawDirty();
    FinishCopy(WholeView());
}

void VWindow::DrawDirtyAndBlit(const Rect& rect)
{
    DrawDirty();
    FinishCopy(rect);
}
