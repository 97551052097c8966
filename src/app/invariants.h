#pragma once
// The title's rules of the state on view, which the random runs check after
// every event (the window system and the media add their own): slide captions
// in range and in step with the selection, published slides whose files are
// on the disc, the trail editor's lines in step with the trail, the screen on
// view on top of the stack, the tool box closing once the pointer has left
// it, and no error page in a pane when the disc is complete.

#include "platform/ui/automation.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

class CReligionApp;

namespace platform {
class WindowSystem;
}

namespace app {

// What the run knows of the disc under it.
struct DiscFacts {
    // Every file the title names is there: a published page that is not, or
    // a pane that shows the browser's error page, breaks a rule.
    bool complete = false;
    // The files taken away on purpose are known: paths relative to the
    // content folder (lower case, '/' between folders). A published page may
    // be one of them, and every other must be there.
    bool listed = false;
    std::set<std::string> missing;
    bool knowsFiles() const { return complete || listed; }
};

// The file of --missing-files: a relative path a line; false when it can't be read.
bool ReadMissingFiles(const std::string& path, std::set<std::string>& out);

// "n από N" as {n, N}; none for any other text.
std::optional<std::pair<int, int>> ParseSlidePosition(std::string_view text);

// How long the tool box may stay open once the pointer has left it.
inline constexpr int kToolBoxLeaveMs = 1000;

// Makes `hooks` check the title's rules before whatever they already check.
void AddTitleChecks(platform::AutomationHooks& hooks, CReligionApp& app, platform::WindowSystem& ui,
                    DiscFacts disc);

} // namespace app
