#pragma once
// The title's start-up steps: start the video library, load path.inf and
// find the content, then finish.

#include "shell/shell_init.h"

class CShellWinApp;

// The two entries of the media-window library that start-up relies on: the
// program hands in the platform's media library (CMediaVideoLibrary), tests
// a library of their own.
class CVideoLibrary {
public:
    virtual ~CVideoLibrary() = default;
    // 0 when the library is ready, anything else when it is not.
    virtual int StartVideoLibrary() = 0;
    virtual void ShutdownVideoLibrary() = 0;
};

inline constexpr const char* kInitStepPrefix = "Αρχικοποιώντας : ";
inline constexpr const char* kVideoFailed = "Απότυχια στην αρχικοποίηση του Βίντεο για τα Windows.";
inline constexpr const char* kLocateFailed = "Αποτυχία στον εντοπισμό του CD-ROM.";

class CInitModules : public CShellInitItem {
public:
    // `video` none: step 0 fails as a library that did not start.
    CInitModules(CShellWinApp& app, CVideoLibrary* video) : app_(app), video_(video) {}

    int GetStepCount() const override { return 3; }
    std::string GetStepText(int step) const override;
    bool DoStep(int step) override;
    void Terminate() override;

    bool IsVideoReady() const { return videoReady_; }

private:
    CShellWinApp& app_;
    CVideoLibrary* video_;
    bool videoReady_ = false;
};
