#include "shell/page_export.h"

#include "platform/base/i18n.h"
#include "platform/base/log.h"
#include "platform/base/lz_expand.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"
#include "shell/content_location.h"
#include "shell/message_boxes.h"
#include "shell/religion_app.h"
#include "shell/shell_main_frame.h"

namespace {

constexpr const char* kCaption = "Religion";

void showMessage(platform::WindowSystem& ui, const std::string& text) {
    CShellMainFrame* frame = CShellMainFrame::Instance();
    if (frame) {
        if (CMessageBoxes* boxes = frame->App().Services().messageBoxes) {
            boxes->ShowCaptioned(text, kCaption);
            return;
        }
    }
    platform::messageBox(ui, frame, text, kCaption);
}

} // namespace

std::string ExportSource(const CPageExportRequest& request) {
    return request.slideAvailable ? ResolveContentPath(request.pageName) : request.pageName;
}

bool ExportPage(platform::WindowSystem& ui, const CPageExportRequest& request) {
    if (request.pageName.empty()) {
        showMessage(ui, kExportNotPossible);
        return false;
    }
    platform::FileDialogOptions options;
    options.save = true;
    options.filter = kExportFilter;
    options.defaultExtension = "html";
    options.fileName = request.pageName;
    options.overwritePrompt = true;
    // Modal over the frame, so that nothing under it (the tool box's EXPORT
    // again) takes a click while it is up.
    std::optional<std::string> target =
        platform::runFileDialog(ui, CShellMainFrame::Instance(), options);
    if (!target)
        return false;
    platform::ExpandResult copied = platform::expandingCopy(ExportSource(request), *target);
    if (!copied.ok) {
        // The learner reads what to do; the log keeps which file failed and why.
        platform::logLine("content", "export: " + copied.error);
        showMessage(ui,
                    platform::trFormat("The page was not exported to the file \"{file}\".",
                                       {{"file", *target}}) +
                        "\n" +
                        (copied.sourceFailed
                             ? platform::tr("The page could not be read from the disc.")
                             : platform::tr("Check that the folder exists, that you may save in "
                                            "it and that the disk has room.")));
        return false;
    }
    return true;
}

bool ExportPageOnView(platform::WindowSystem& ui) {
    CPageExportRequest request;
    if (CShellMainFrame* frame = CShellMainFrame::Instance()) {
        if (auto* app = dynamic_cast<CReligionApp*>(&frame->App())) {
            request.pageName = app->currentPageName;
            request.slideAvailable = app->slideAvailable != 0;
        }
    }
    return ExportPage(ui, request);
}
