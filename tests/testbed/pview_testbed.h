#pragma once
// A test-only screen that opens the personal view as the issues matrix does:
// it publishes an issue slide that trails may take, and a click pushes the
// personal view for a religion and a view name, by band from the top.

#include "shell/context_window.h"

#include <string>

class CPViewTestbed : public CContextWindow {
public:
    static constexpr int kBand = 60;
    struct Choice {
        int religion;
        const char* view; // null: pushed with no view
    };
    // Christianity, Judaism, Sikhism, Buddhism and Islam with views on the
    // sample disc; Shinto with none; Christianity with no view at all.
    static constexpr Choice kChoices[] = {{1, "viewWP"}, {2, "viewCP"}, {3, "viewDW"},
                                          {4, "viewWP"}, {8, "viewWP"}, {5, "viewWP"},
                                          {1, nullptr}};

    // Below the choices: Christianity's first view, covered by the template
    // screen 2 s later, as another screen would cover it, after this screen
    // published its slide again.
    static constexpr int kCoverMs = 2000;
    static constexpr uint32_t kCoverTimer = 1;

    bool CreateContext(const CContextParam& param) override;
    bool Reactivate() override;

protected:
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    void onLeftDown(platform::Point p, uint32_t keys) override;
    void onTimer(uint32_t id) override;

private:
    void Publish();
};

bool RegisterPViewTestbed();
