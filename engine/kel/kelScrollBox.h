#pragma once

#include "engine/kel/kelRect.h"

#include <cstdint>

class kelEvent;
class kelScrollButton;
class kelScroller;

// A scroll bar: a framed track with a back arrow, a forward arrow and a draggable thumb. It keeps
// a position and asks its derived box how many items there are and how many show at once.
class kelScrollBox : public kelRect
{
public:
    static constexpr int32_t kBack = 1;
    static constexpr int32_t kForward = 0;

    explicit kelScrollBox(bool horizontal);
    ~kelScrollBox() override;

    // Puts the parts on the plane, then the box stays disabled until its owner enables it.
    void Init() override;
    // A press on the track pages towards it.
    int32_t HandleEvent(kelEvent& event) override;
    // The parts lie one above the box, so they see their events first.
    void SetPriority(int32_t newPriority) override;
    void Hide() override;
    // The thumb only while enabled.
    void Show() override;
    void MoveTo(int32_t x, int32_t y) override;
    void SetSize(int32_t width, int32_t height) override;
    virtual int32_t GetItemCount() { return 0; }
    virtual int32_t GetVisibleCount() { return 0; }
    virtual void Scroll(int32_t direction, int32_t amount);
    virtual void SetPosition(int32_t newPosition);

    // 0 keeps the default picture of that part.
    void SetPartViews(int32_t back, int32_t forward, int32_t thumb);
    void Enable();
    void Disable();
    // The thumb goes to where `at` lies along its travel.
    void PlaceThumb(int32_t at);
    // The position the thumb's place stands for, as a dragged thumb settles.
    int32_t PositionOfThumb();

    bool IsEnabled() const { return enabled; }
    bool IsHorizontal() const { return horizontal; }
    int32_t GetPosition() const { return position; }
    int32_t GetTravel() const { return travel; }
    kelScrollButton* GetBackButton() const { return backButton; }
    kelScrollButton* GetForwardButton() const { return forwardButton; }
    kelScroller* GetThumb() const { return thumb; }

protected:
    void ForgetPart(kelFeature* part) override;

private:
    void Layout(int32_t x, int32_t y);
    // Items beyond one screenful.
    int32_t Excess() { return GetItemCount() - GetVisibleCount(); }
    void SetPartsEnabled(bool on);

    kelScrollButton* backButton;
    kelScrollButton* forwardButton;
    kelScroller* thumb;
    bool horizontal;
    bool enabled = true;
    int32_t travel = 0;
    int32_t position = 0;
    int32_t backView = 0;
    int32_t forwardView = 0;
    int32_t thumbView = 0;
};
