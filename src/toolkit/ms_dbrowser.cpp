#include "toolkit/ms_dbrowser.h"

#include "platform/ui/weak_window.h"

using platform::Message;

namespace {

// A press passed on carries no position: the receiver treats it as a press on
// itself, whatever the point.
void passOn(platform::Window& from, uint32_t message) {
    if (from.exists() && from.parent())
        from.parent()->send(Message{message, 0, 0});
}

} // namespace

void CWebBrowser2::onLeftDown(platform::Point p, uint32_t keys) {
    HtmlView::onLeftDown(p, keys);
    passOn(*this, platform::kMsgLeftDown);
}

void CWebBrowser2::onLeftUp(platform::Point p, uint32_t keys) {
    platform::WeakWindow<> self(this);
    HtmlView::onLeftUp(p, keys);
    // Following a link may have taken the pane away.
    if (self)
        passOn(*this, platform::kMsgLeftUp);
}

CMSDbrowser::CMSDbrowser() {
    // A page missing from the disc leaves the pane empty, with no message.
    browser_.setFailureDisplay(platform::FailureDisplay::Empty);
    browser_.setBeforeNavigate(
        [this](const platform::NavigationRequest& request) { return !AllowNavigation(request); });
}

bool CMSDbrowser::Create(platform::Window& parent, int x, int y, int width, int height, int id) {
    using namespace platform;
    if (!create(parent, Rect{x, y, x + width, y + height}, kStyleChild | kStyleVisible, id))
        return false;
    if (!browser_.create(*this, clientRect(), kStyleChild | kStyleVisible)) {
        destroy();
        return false;
    }
    // The page view is where the keyboard scrolls the page.
    browser_.setNavigable(true);
    return true;
}

bool CMSDbrowser::Navigate(std::string_view address) {
    programNavigation_ = true;
    browser_.navigate(address);
    // The view raises its event at once; should it not have, the flag must
    // not be left for the page's next link to find.
    programNavigation_ = false;
    return true;
}

void CMSDbrowser::Destroy() {
    browser_.destroy();
    destroy();
}

bool CMSDbrowser::AllowNavigation(const platform::NavigationRequest& request) {
    if (programNavigation_) {
        programNavigation_ = false;
        return true;
    }
    return request.cause == platform::NavigationCause::Frame;
}

void CMSDbrowser::onSize(platform::Size) {
    if (browser_.exists())
        browser_.move(clientRect());
}

void CMSDbrowser::onLeftDown(platform::Point, uint32_t) {
    passOn(*this, platform::kMsgLeftDown);
}

void CMSDbrowser::onLeftUp(platform::Point, uint32_t) {
    passOn(*this, platform::kMsgLeftUp);
}
