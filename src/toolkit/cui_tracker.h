#pragma once
// A layout-drawn scroll tracker (the index lists' scroll bar): a background,
// a track along which a thumb moves, and a second thumb image shown while the
// button is held. In snap mode every value has its own pixel step, spread so
// that the track is used to its end; otherwise values are spread evenly.
// It posts its owner the command message with its identifier and the event
// code in both halves of the second parameter: 101 button down, 102 a move
// with no button held, 5 the position changed by dragging, 4 button up.

#include "platform/gfx/surface.h"
#include "platform/ui/window.h"
#include "toolkit/cui_layout.h"
#include "toolkit/palette_serf.h"

#include <memory>

class CCUITracker : public platform::Window, public CPaletteSerf {
public:
    // Creation flags (also the window style's low bits).
    static constexpr uint32_t kVertical = 0x2;
    static constexpr uint32_t kTransparentThumb = 0x100;
    static constexpr uint32_t kSnap = 0x200;
    // Codes of the notifications.
    static constexpr int kNotifyDown = 101;
    static constexpr int kNotifyHover = 102;
    static constexpr int kNotifyTrack = 5;
    static constexpr int kNotifyUp = 4;

    CCUITracker() = default;

    // The window is made at the background rectangle with `flags` as its
    // style. False when a name is missing, the thumbs differ in size, the
    // range cannot be laid out on the track or the window cannot be made.
    bool Create(uint32_t flags, CCUILayout* layout, platform::Window& owner, int id,
                const char* track, const char* background, const char* thumb,
                const char* pressedThumb);

    // Refused unless minimum < maximum and, in snap mode, the range fits the
    // track's pixels.
    bool SetMin(int minimum, bool repaint = true);
    bool SetMax(int maximum, bool repaint = true);
    bool SetRange(int minimum, int maximum, bool repaint = true);
    // False for a value outside the range.
    bool SetPos(int value);
    int GetPos() const { return pos_; }
    int GetMin() const { return min_; }
    int GetMax() const { return max_; }
    void GetRange(int& minimum, int& maximum) const { minimum = min_, maximum = max_; }

    bool IsVertical() const { return vertical_; }
    bool IsSnap() const { return snap_; }
    bool IsPressed() const { return pressed_; }
    const platform::Rect& GetTrackRect() const { return track_; }
    const platform::Rect& GetThumbRect() const { return thumbRect_; }
    int GetTrackLength() const;
    int GetThumbOffset() const { return offset_; }

    // The conversions between values and thumb offsets on the track.
    int ValueToOffset(int value) const;
    int OffsetToValue(int offset) const;
    // The offset a pointer coordinate along the axis (window coordinates)
    // moves the thumb to; snapped to a value's step in snap mode.
    int PointerToOffset(int along) const;

    bool IsActive() const override { return exists(); }
    void OnPaletteRealized(bool background) override;
    CSharedPalette* GetSerfPalette() const override;

protected:
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    bool onEraseBackground(platform::DeviceContext&) override { return true; }
    void onLeftDown(platform::Point p, uint32_t keys) override;
    void onMouseMove(platform::Point p, uint32_t keys) override;
    void onLeftUp(platform::Point p, uint32_t keys) override;
    void onKillFocus(platform::Window* next) override;
    void onCaptureLost(platform::Window* next) override;

private:
    bool Layout(int minimum, int maximum, int pos);
    void PlaceThumb(int offset);
    void MoveThumbTo(int along);
    void Notify(int code);

    CCUILayout* layout_ = nullptr;
    platform::Window* owner_ = nullptr;
    bool vertical_ = false, transparentThumb_ = false, snap_ = false;
    platform::Rect backRect_, trackItem_, thumbSource_, pressedSource_;
    int min_ = 0, max_ = 100, range_ = 100, pos_ = 0;
    platform::Rect track_, thumbRect_;
    int thumbW_ = 0, thumbH_ = 0, half_ = 0;
    int pixelsPerUnit_ = 0, halfUnit_ = 0, remainder_ = 0;
    int offset_ = 0;
    bool pressed_ = false;
};
