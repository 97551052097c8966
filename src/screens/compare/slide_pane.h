#pragma once
// The slide of a matrix screen: its picture, centred in the picture area, and
// its text page beside it. The layout holds a landscape arrangement ("imageH",
// "textH") and an upright one ("imageV", "textV"); a picture wider than tall
// takes the first, any other (a square one too) the second. The text pane is
// made again whenever the arrangement changes, and at the start.

#include "toolkit/cui_layout.h"
#include "toolkit/dib.h"
#include "toolkit/ms_dbrowser.h"

#include <string>
#include <string_view>

class CSlidePane {
public:
    enum class Orientation { kUndetermined, kLandscape, kUpright };

    // Starts with the layout's rectangles IMAGE and TEXT, which stand for the
    // orientation `start`, and makes the text pane in `owner`.
    void Create(platform::Window& owner, const CCUILayout& layout, std::string_view image,
                std::string_view text, Orientation start);

    // Shows a slide: its picture (none when it cannot be read), the
    // arrangement that picture asks for, and its page.
    void Show(std::string_view picture, std::string_view page);
    // Shows another page in the text pane, leaving the picture.
    void Navigate(std::string_view page) { page_.Navigate(page); }

    void Paint(platform::DeviceContext& dc) const;
    bool InPicture(platform::Point p) const { return imageRect_.contains(p); }
    // The picture's area while a picture shows, else an empty one.
    platform::Rect ShownPictureArea() const {
        return picture_.IsValid() ? imageRect_ : platform::Rect{};
    }

    Orientation orientation() const { return orientation_; }
    const platform::Rect& ImageRect() const { return imageRect_; }
    const CDib& Picture() const { return picture_; }
    // How many times the text pane was made.
    int Panes() const { return panes_; }

private:
    void CreatePage();

    platform::Window* owner_ = nullptr;
    const CCUILayout* layout_ = nullptr;
    CDib picture_;
    platform::Rect imageRect_, textRect_;
    Orientation orientation_ = Orientation::kUndetermined;
    CMSDbrowser page_;
    int panes_ = 0;
};
