#pragma once
// The title's application object: the learner's selection and what is on
// view, shared by the screens, the current trail, and the title's start-up
// steps.

#include "content/trail_save_list.h"
#include "shell/shell_win_app.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CVideoLibrary;

class CReligionApp : public CShellWinApp {
public:
    // Makes the progress window; none runs the steps with nothing on view.
    using InitWindowFactory = std::function<std::unique_ptr<CShellInit>(CMessageBoxes*)>;

    CReligionApp(CShellServices services, CVideoLibrary* video,
                 InitWindowFactory makeInitWindow = {});

    bool InitInstance() override;
    // The progress window and the one step object.
    std::unique_ptr<CShellInit> CreateInitSequence() override;

    // The selection (meanings belong to the screens).
    int32_t religion = 0;
    int32_t religion2 = 0;
    int32_t theme = 0;
    int32_t issue = 0;
    int32_t slide = 1;
    int32_t slide2 = 1;

    // What is on view, published for the tool box and the trail editor.
    std::string currentSlideName = "blank";
    std::string quoteSlideName;
    int32_t currentSlideNumber = 1;
    std::string currentPageName;
    uint8_t slideAvailable = 1;

    // A caption font's height made for 96 pixels per inch, kept the same size
    // on a display whose resolution differs in either direction (scaled by
    // the vertical one).
    static int AdjustFontHeight(int height, int dpiX, int dpiY);

    // The current trail: empty at start, never saved on its own.
    CTrailSaveList trail;

private:
    CVideoLibrary* video_;
    InitWindowFactory makeInitWindow_;
};

// An initialisation sequence with nothing on view: for runs without windows.
class CPlainInit : public CShellInit {
public:
    using CShellInit::CShellInit;
    bool Run() override { return RunItems(); }
    void SetStatus(std::string_view text) override { status_ = text; }
    void SetProgress(int done, int total) override { done_ = done, total_ = total; }

    const std::string& Status() const { return status_; }
    int Done() const { return done_; }
    int Total() const { return total_; }

private:
    std::string status_;
    int done_ = 0;
    int total_ = 0;
};
