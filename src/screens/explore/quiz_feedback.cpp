#include "screens/explore/quiz_feedback.h"

#include "platform/gfx/text_layout.h"
#include "shell/content_location.h"
#include "toolkit/dialog_button.h"

#include <cmath>

using platform::Rect;

namespace {

// The dialog's size in dialog units, and where OK stands in pixels.
constexpr int kWidthUnits = 80, kHeightUnits = 49;
const Rect kOkRect{50, 50, 117, 74};
constexpr int kIconSize = 32;

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    double dx = bx - ax, dy = by - ay;
    double t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
    t = std::fmin(1.0, std::fmax(0.0, t));
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

} // namespace

CQuizFeedback::CQuizFeedback(std::string text, bool right)
    : text_(std::move(text)), right_(right) {}

int CQuizFeedback::DoModal(platform::WindowSystem& system, platform::Window* owner) {
    layout_.Load(ResolveContentPath(kLayout));
    Rect units = dialogRect(0, 0, kWidthUnits, kHeightUnits);
    if (!createDialog(system, owner, "Religion", units.size()))
        return -1;
    return runModal();
}

void CQuizFeedback::onInitDialog() {
    PlaceDialogButton(ok_, okStandard_, *this, kOkCommand, "OK", "OK_HI", nullptr, "OK_MID", "OK",
                      kOkRect);
    centerOnOwner();
}

void CQuizFeedback::DrawIcon(platform::DeviceContext& dc) const {
    // A round badge: a green tick for a right answer, a red cross for a wrong one.
    const platform::ColorRef fill = right_ ? platform::rgb(0, 140, 40) : platform::rgb(200, 30, 30);
    const platform::ColorRef edge = platform::rgb(40, 40, 40);
    const platform::ColorRef mark = platform::rgb(255, 255, 255);
    const double c = (kIconSize - 1) / 2.0;
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            double r = std::hypot(x - c, y - c);
            if (r > c + 0.5)
                continue;
            bool onMark = right_ ? SegmentDistance(x, y, 8, 16, 13, 22) < 2.2 ||
                                       SegmentDistance(x, y, 13, 22, 24, 9) < 2.2
                                 : SegmentDistance(x, y, 9, 9, 22, 22) < 2.2 ||
                                       SegmentDistance(x, y, 22, 9, 9, 22) < 2.2;
            platform::ColorRef colour = r > c - 1 ? edge : onMark ? mark : fill;
            dc.setPixel({10 + x, 10 + y}, colour);
        }
    }
}

void CQuizFeedback::onPaint(platform::DeviceContext& dc, const Rect& area) {
    const Rect client = clientRect();
    if (!layout_.TileNamed(dc, client, "tile", &area, 0))
        dc.fillRect(area, platform::Brush::solid(platform::rgb(192, 192, 192)));
    DrawIcon(dc);
    dc.setBkMode(platform::BackgroundMode::Transparent);
    dc.setTextColor(platform::rgb(0, 0, 0));
    if (font())
        dc.selectFont(font());
    Rect text{10 + kIconSize + 8, 10, client.right - 6, 10 + kIconSize};
    dc.drawText(text_, text,
                platform::kTextLeft | platform::kTextVCenter | platform::kTextSingleLine |
                    platform::kTextNoPrefix);
}

bool CQuizFeedback::onCommand(const platform::Command& c) {
    if (c.id == kOkCommand) {
        endDialog(platform::kResultOk);
        return true;
    }
    return Dialog::onCommand(c);
}
