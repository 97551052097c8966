#pragma once
// The keys of the title's voice, seen before any window sees them:
// Ctrl+Alt+S turns speech on or off (and says which), F5 reads the page on
// view, F6 stops reading, and Escape stops it too while still doing what it
// does on the screen.

#include <string>

namespace platform {
class Speech;
class Window;
class WindowSystem;
} // namespace platform

inline constexpr const char* kSpeechOnWords = "Ομιλία ενεργή";
inline constexpr const char* kSpeechOffWords = "Ομιλία ανενεργή";

// What F5 reads: the HTML pane's text of the modal on view, else of the
// screen on view (headings and paragraphs in document order); empty when
// neither shows a page.
std::string PageTextOnView(platform::WindowSystem& ui);
// The text of the first HTML pane on view inside `root`, in z-order from the top.
std::string PageTextIn(platform::Window& root);

void InstallSpeechKeys(platform::WindowSystem& ui, platform::Speech& speech);
