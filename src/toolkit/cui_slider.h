#pragma once
// A layout-drawn slider: a back strip (its window, and the source of its
// background) with a thumb drawn over it transparently. Dragging the thumb,
// or pressing anywhere on the strip, moves it and tells the parent the new
// value with the scroll message of its orientation: code 5 (thumb tracking)
// in the low word and the value in the high word, the slider as sender.

#include "toolkit/cui_base_window.h"

class CCUISlider : public CCUIBaseWindow {
public:
    explicit CCUISlider(CCUILayout* layout = nullptr) : CCUIBaseWindow(layout) {}

    // Null names mean "SLIDEBACK_AREA" and "SLIDE_AREA". Both must be in the
    // layout; the layout's transparent colour is set (mask made once) and the
    // window is made at the back rectangle.
    bool CreateHorizontal(platform::Window& parent, int id, platform::ColorRef transparent,
                          const char* back = nullptr, const char* thumb = nullptr);
    bool CreateVertical(platform::Window& parent, int id, platform::ColorRef transparent,
                        const char* back = nullptr, const char* thumb = nullptr);

    // False when a equals b; otherwise the range is set and the position goes
    // to its minimum.
    bool SetRange(int a, int b);
    // Clamps to the range; moves the thumb and notifies when the value
    // changes. Returns the previous value.
    int SetPos(int value);
    int GetPos() const { return value_; }
    int GetMin() const { return min_; }
    int GetMax() const { return max_; }
    int GetTravel() const { return travel_; }
    int GetThumbOffset() const { return offset_; }
    bool IsVertical() const { return vertical_; }
    bool IsDragging() const { return dragging_; }

    // Moves the thumb to `offset` pixels (clamped to the travel) and takes
    // the value it stands for, as a drag does.
    void SetThumbOffset(int offset);
    // The value the offset stands for, rounded to the nearest.
    int OffsetToValue(int offset) const;

protected:
    bool Create(platform::Window& parent, int id, platform::ColorRef transparent, const char* back,
                const char* thumb, bool vertical);
    // The thumb's image (a position bar changes it with its mode).
    void SetThumbSource(const platform::Rect& r);

    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    bool onEraseBackground(platform::DeviceContext&) override { return true; }
    void onLeftDown(platform::Point p, uint32_t keys) override;
    void onMouseMove(platform::Point p, uint32_t keys) override;
    void onLeftUp(platform::Point p, uint32_t keys) override;
    void onCaptureLost(platform::Window* next) override;
    void onDestroy() override;
    void onSize(platform::Size size) override;

private:
    void DragTo(platform::Point p);
    void MoveThumb(int offset);
    void Notify();
    void StopDragging();

    bool vertical_ = false;
    platform::Rect back_, thumb_;
    int backW_ = 0, backH_ = 0, thumbW_ = 0, thumbH_ = 0;
    int offset_ = 0, oldOffset_ = 0;
    int travel_ = 0;
    int value_ = 0, min_ = 0, max_ = 1;
    bool dragging_ = false;
};
