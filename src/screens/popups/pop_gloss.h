#pragma once
// The glossary: the title's frameset of terms, kept with the content, shown
// in a modal dialog over whatever screen is on view. The learner browses it
// freely, following links between its frames, and closes it with OK. It keeps
// nothing between openings. From the keyboard the pane has the keys at first:
// the arrows and page keys scroll it, Tab and Shift+Tab step through its
// links and on to OK, Enter follows the link stepped to, Escape closes.

#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/web/html_view.h"

#include <string>

namespace platform {
class WindowSystem;
}

class CPopGloss : public platform::Dialog {
public:
    static constexpr int kDialogId = 143;
    static constexpr int kBrowserId = 2112;
    static constexpr const char* kCaption = "Γλωσσάριο";
    static constexpr platform::Rect kBrowserRect{5, 10, 5 + 525, 10 + 290};

    CPopGloss();

    // Runs the dialog over `owner` until OK; the result (1), or -1 when the
    // window could not be made.
    int DoModal(platform::WindowSystem& ui, platform::Window* owner);

    // The glossary's first page: data/glossary/frames.html under the base
    // folder, not mapped through path.inf.
    static std::string PagePath();

    platform::HtmlView& Browser() { return browser_; }

    std::string automationKind() const override { return "glossary"; }
    // What the pane shows: the page's file name, then each frame's as
    // "name=file", so that scripts can follow the learner's links.
    std::string automationText() const override;

protected:
    void onInitDialog() override;
    bool onDialogKey(int key) override;

private:
    platform::HtmlView browser_;
    platform::Button ok_;
};
