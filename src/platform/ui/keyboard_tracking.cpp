#include "platform/ui/keyboard_tracking.h"

#include "platform/backend/keys.h"
#include "platform/ui/dialog.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"

#include <algorithm>

namespace platform {

namespace {

// An empty window that holds the keyboard and the mouse while the target moves.
class Tracker : public Dialog {
public:
    Tracker(Window& target, KeyboardTrack how, Size minimum)
        : target_(target), how_(how), minimum_(minimum), start_(target.rect()) {}

    bool kept() const { return kept_; }
    std::string automationKind() const override {
        return how_ == KeyboardTrack::Move ? "move" : "size";
    }

protected:
    bool onDialogKey(int key) override {
        if (key == kKeyEnter) {
            finish(true);
            return true;
        }
        if (key == kKeyEscape) {
            target_.move(start_);
            finish(false);
            return true;
        }
        return key == kKeyTab;
    }
    bool onKeyDown(int key) override {
        int dx = key == kKeyLeft ? -1 : key == kKeyRight ? 1 : 0;
        int dy = key == kKeyUp ? -1 : key == kKeyDown ? 1 : 0;
        if (dx == 0 && dy == 0)
            return false;
        Rect r = target_.rect();
        dx *= kKeyboardTrackStep;
        dy *= kKeyboardTrackStep;
        if (how_ == KeyboardTrack::Move) {
            r = r.offset(dx, dy);
        } else {
            r.right = std::max(r.right + dx, r.left + minimum_.cx);
            r.bottom = std::max(r.bottom + dy, r.top + minimum_.cy);
        }
        target_.move(r);
        return true;
    }
    void onLeftDown(Point, uint32_t) override { finish(true); }
    void onCaptureLost(Window* next) override {
        if (next != this)
            finish(true);
    }
    void onClose() override {
        target_.move(start_);
        finish(false);
    }

private:
    void finish(bool keep) {
        if (done_)
            return;
        done_ = true;
        kept_ = keep;
        endDialog(keep ? kResultOk : kResultCancel);
    }

    Window& target_;
    KeyboardTrack how_;
    Size minimum_;
    Rect start_;
    bool done_ = false;
    bool kept_ = false;
};

} // namespace

bool trackWindowByKeyboard(Window& w, KeyboardTrack how, Size minimum) {
    WindowSystem* system = w.system();
    if (!w.exists() || !system)
        return false;
    OwnedWindow<Tracker> tracker(w, how, minimum);
    if (!tracker.createTopLevel(*system, {}, kStylePopup, {}, 0, w.topLevel()))
        return false;
    tracker.setCapture();
    tracker.runModal();
    tracker.releaseCapture();
    return tracker.kept();
}

} // namespace platform
