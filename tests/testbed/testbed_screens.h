#pragma once
// Screens that exist only in the test build.

#include "shell/context_window.h"
#include "shell/tool_box.h"

#include <memory>
#include <string>

// A grey 640 × 480 screen that pushes the template screen when clicked, so
// that scripts can go forward and back.
class CTestbedLauncher : public CContextWindow {
public:
    bool CreateContext(const CContextParam& param) override;

protected:
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    void onLeftDown(platform::Point p, uint32_t keys) override;
};

// A screen that owns a tool box and publishes a page stored compressed on
// the sample disc, so that the tool box's export has something to copy.
class CToolBoxTestbed : public CContextWindow {
public:
    static constexpr const char* kPage = "QOCHWP.html";

    CToolBoxTestbed();
    bool CreateContext(const CContextParam& param) override;
    bool Reactivate() override;

    // A click pushes, by band from the top: the full picture of a slide
    // with its caption, with a caption too wide for the screen, with an
    // empty caption, of a slide without a picture; then another of these.
    static constexpr int kBand = 80;

protected:
    // The page this screen publishes.
    virtual std::string PageName() const { return kPage; }
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    void onLeftDown(platform::Point p, uint32_t keys) override;
    void publish();

private:
    std::unique_ptr<CToolBox> toolBox_;
};

// The same with nothing to export.
class CToolBoxTestbedEmpty : public CToolBoxTestbed {
protected:
    std::string PageName() const override { return {}; }
};

// The same with a page that is not on the disc.
class CToolBoxTestbedMissing : public CToolBoxTestbed {
protected:
    std::string PageName() const override { return "NOSUCH.html"; }
};

// Every test-only screen, and the template.
void RegisterTestbedScreens();

// A screen that publishes a slide of the sample disc as a matrix does, so
// that the trail editor has something to add. A click chooses, by band from
// the top: an aspect slide, an issue slide's quotation on view, nothing
// ("blank"); lower down it opens the trail editor. It owns a tool box too.
class CTrailTestbed : public CContextWindow {
public:
    static constexpr int kBand = 80;
    static constexpr const char* kAspectSlide = "ASHIGE02";
    static constexpr const char* kQuoteSlide = "QOBUCP";
    static constexpr const char* kQuotedSlide = "CIBUCP";

    CTrailTestbed();
    bool CreateContext(const CContextParam& param) override;

protected:
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    void onLeftDown(platform::Point p, uint32_t keys) override;

private:
    std::unique_ptr<CToolBox> toolBox_;
    std::string shown_ = "blank";
};
