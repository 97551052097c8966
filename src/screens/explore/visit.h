#pragma once
// One visit: the page of the selected religion's place of worship, in a
// browser pane above the tool box.

#include "shell/context_window.h"
#include "shell/tool_box.h"
#include "toolkit/cui_layout.h"
#include "toolkit/ms_dbrowser.h"

#include <string>

class CVisit : public CContextWindow {
public:
    static constexpr const char* kLayout = "visit.cui";
    static constexpr platform::Rect kPane{0, 0, 640, 435};

    CVisit();

    // Fails when the layout can't be loaded.
    bool CreateContext(const CContextParam& param) override;
    bool Reactivate() override;

    // "VI" + the religion's code + ".html".
    static std::string PageName(int religion);
    // The full path of the page shown.
    const std::string& Page() const { return page_; }

protected:
    bool onEraseBackground(platform::DeviceContext& dc) override;

private:
    CCUILayout layout_;
    CMSDbrowser pane_;
    CToolBox toolBox_;
    std::string page_;
};
