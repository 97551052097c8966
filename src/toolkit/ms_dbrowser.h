#pragma once
// The HTML pane of the title's screens: a child window holding a page view.
// Its one rule is that the learner cannot follow links: only the pages the
// program asks for are shown. A page that is missing or cannot be read
// leaves the pane empty, with no message. Presses on the pane go on to its parent, as
// presses on the screen itself.

#include "platform/ui/window.h"
#include "platform/web/html_view.h"

#include <string_view>

// The browser control the pane holds: the page view, which passes the presses
// it gets on to its pane once it has handled them itself.
class CWebBrowser2 : public platform::HtmlView {
protected:
    void onLeftDown(platform::Point p, uint32_t keys) override;
    void onLeftUp(platform::Point p, uint32_t keys) override;
};

class CMSDbrowser : public platform::Window {
public:
    static constexpr int kControlId = 2112;

    CMSDbrowser();

    // A visible child of `parent` at (x, y, x + width, y + height) with the
    // control identifier `id`, the page view filling it. False when either
    // window cannot be made (nothing is left behind then).
    bool Create(platform::Window& parent, int x, int y, int width, int height, int id = kControlId);
    // Shows the page at `address` (a path or file: address, #fragment allowed).
    bool Navigate(std::string_view address);
    // The page view first, then the pane.
    void Destroy();

    CWebBrowser2& GetBrowser() { return browser_; }

protected:
    // Decides every navigation, whoever started it; true lets it through.
    // Here: the program's own navigation (which spends the flag) and the
    // frames of the page it names; a followed link or a page's own refresh is
    // cancelled. A pane that lets the learner move between a page's frames
    // relaxes this.
    virtual bool AllowNavigation(const platform::NavigationRequest& request);

    void onSize(platform::Size size) override;
    void onLeftDown(platform::Point p, uint32_t keys) override;
    void onLeftUp(platform::Point p, uint32_t keys) override;

    bool programNavigation_ = false;

private:
    CWebBrowser2 browser_;
};
