#pragma once

#include "engine/kel/kelList.h"
#include "engine/platform/Object.h"
#include "engine/platform/Rect.h"

#include <cstdint>
#include <string>

class FrameBuffer;
class Palette;

// The portable part of the game window: the 640x480 picture, the rectangles of it that changed
// since the last screen update, and the title.
class VWindow : public Object
{
public:
    VWindow();
    ~VWindow() override;

    // Loads the screen palette.
    virtual void Create();
    virtual void Show() { shown = 1; }
    virtual void Hide() { shown = 0; }
    // Copies `rect` (view coordinates) of the picture to the screen.
    virtual void Blit(const Rect& rect) = 0;
    virtual void SetTitle(const char* text) { title = text ? text : ""; }

    // A new frame buffer of that size; the whole view is marked dirty.
    void SetSize(int32_t width, int32_t height);
    int32_t GetWidth() const { return view.Width(); }
    int32_t GetHeight() const { return view.Height(); }
    FrameBuffer* GetFrameBuffer() const { return frameBuffer; }
    // The screen palette, whose gamma every picture is drawn with; it lives as long as the window.
    Palette* GetPalette() const { return palette; }
    const std::string& GetTitle() const { return title; }
    int32_t IsShown() const { return shown; }

    // Dirty rectangles are collected only while the window is shown.
    void AddDirtyRect(const Rect& rect);
    void InvalidateAll();
    void ClearDirty();
    // Redraws every dirty rectangle through the current room's planes and copies their union.
    void UpdateScreen();
    // The same drawing; copies the whole view and keeps the union.
    void RepaintScreen();
    // The same drawing; copies `rect` and keeps the union.
    void DrawDirtyAndBlit(const Rect& rect);

    const kelList& GetDirtyList() const { return dirtyList; }
    const Rect& GetDirtyUnion() const { return dirtyUnion; }

protected:
    Rect WholeView() const { return {0, 0, GetWidth(), GetHeight()}; }

    Rect view{0, 0, 640, 480}; // where the picture lies in the client area
    FrameBuffer* frameBuffer = nullptr;
    Palette* palette;

private:
    static constexpr int32_t kMostDirtyRecords = 10;
    static constexpr int32_t kScreenPalette = 1002;

    void MergeOverlappingRecords();
    void DeleteDirtyRecords();
    void DrawDirty();
    void FinishCopy(const Rect& copied);

    kelList dirtyList;
    Rect dirtyUnion;
    int32_t shown = 0;
    std::string title;
};

// Set by the game when it changes rooms: the next copy to the screen lowers the busy cursor.
extern int32_t RoomJustChanged;
