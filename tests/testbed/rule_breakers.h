#pragma once
// Screens that break one of the rules the random runs check, a while after
// they come on view and for as long as the run goes on, so that a test sees
// the run stop and say which rule broke.

#include "platform/ui/button.h"
#include "platform/web/html_view.h"
#include "shell/context_window.h"
#include "shell/tool_box.h"

#include <memory>

class CRuleBreaker : public CContextWindow {
public:
    enum class Rule { Caption, Published, TrailEditor, Stack, Modal, ToolBox, ErrorPage };
    static constexpr uint32_t kTimer = 7;
    static constexpr int kPeriodMs = 100;
    // What the published-page breaker names, a slide that no disc holds.
    static constexpr const char* kMissingSlide = "ASCHGE99";

    explicit CRuleBreaker(Rule rule);
    bool CreateContext(const CContextParam& param) override;

protected:
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    void onTimer(uint32_t id) override;

private:
    void breakRule();

    Rule rule_;
    int ticks_ = 0;
    int boxes_ = 0;
    platform::Button caption_;
    std::unique_ptr<CToolBox> toolBox_;
    platform::HtmlView page_; // the browser's own, as a link inside a page meets it
};

void RegisterRuleBreakers();
