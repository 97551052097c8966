#pragma once
// The progress window of the initialisation sequence: a captionless form,
// centred, with the step's text and a progress bar. It exists only while the
// steps run.

#include "platform/ui/form.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/static_text.h"
#include "shell/shell_init.h"

#include <string>

namespace platform {
class WindowSystem;
}

inline constexpr const char* kInitWindowText = "Αρχικοποιώντας...";

class CInitWindow : public CShellInit {
public:
    static constexpr int kStatusId = 1001;
    static constexpr int kProgressId = 1002;

    CInitWindow(platform::WindowSystem& system, CMessageBoxes* messages);

    bool Run() override;
    void SetStatus(std::string_view text) override;
    void SetProgress(int done, int total) override;

    // What the window last showed, also after it went away.
    const std::string& Status() const { return status_; }
    int Done() const { return done_; }
    int Total() const { return total_; }
    bool IsShown() const { return form_.exists(); }

protected:
    void DispatchPendingMessages() override;

private:
    bool create();

    platform::WindowSystem& system_;
    platform::StaticText upperFrame_;
    platform::StaticText lowerFrame_;
    platform::StaticText statusText_;
    platform::ProgressBar progress_;
    // After its children: the form goes first and takes their windows.
    platform::OwnedWindow<platform::Form> form_;
    std::string status_;
    int done_ = 0;
    int total_ = 0;
};
