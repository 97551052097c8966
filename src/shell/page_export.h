#pragma once
// The tool box's export: the learner saves a copy of the HTML page on view
// under a name of their choosing. Pages stored compressed on the disc are
// written expanded; the copy is written to a temporary file and renamed into
// place, so a failure never leaves half a page behind.

#include <string>
#include <string_view>

namespace platform {
class WindowSystem;
}

struct CPageExportRequest {
    std::string pageName;       // the application's currentPageName
    bool slideAvailable = true; // the page is a content file name, to be resolved
};

inline constexpr const char* kExportNotPossible = "Δεν είναι δυνατή η εξαγωγή.";
inline constexpr const char* kExportFilter = "HTML files (*.html)|*.html||";

// The file the export reads.
std::string ExportSource(const CPageExportRequest& request);

// Asks for a file name and copies the page there; false when nothing was
// written (nothing on view, cancelled, or the copy failed, each reported to
// the learner except the cancel).
bool ExportPage(platform::WindowSystem& ui, const CPageExportRequest& request);

// The same for what the application object publishes.
bool ExportPageOnView(platform::WindowSystem& ui);
