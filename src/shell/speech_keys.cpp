#include "shell/speech_keys.h"

#include "platform/backend/keys.h"
#include "platform/speech/speech.h"
#include "platform/ui/window_system.h"
#include "platform/web/html_view.h"
#include "shell/context_window.h"
#include "shell/shell_main_frame.h"

namespace {

constexpr uint32_t kCtrlAlt = platform::kModifierControl | platform::kModifierAlt;

void Toggle(platform::Speech& speech) {
    if (speech.enabled()) {
        // The last words still heard before it falls silent.
        speech.stop();
        speech.say(kSpeechOffWords);
        speech.setEnabled(false);
    } else {
        speech.setEnabled(true);
        speech.say(kSpeechOnWords);
    }
}

} // namespace

std::string PageTextIn(platform::Window& root) {
    if (!root.isShown())
        return {};
    if (auto* view = dynamic_cast<platform::HtmlView*>(&root))
        return view->readingText();
    const auto& children = root.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (std::string text = PageTextIn(**it); !text.empty())
            return text;
    return {};
}

std::string PageTextOnView(platform::WindowSystem& ui) {
    if (platform::Window* modal = ui.activeModal())
        return PageTextIn(*modal);
    CShellMainFrame* frame = CShellMainFrame::Instance();
    CContextWindow* on = frame ? frame->GetCurrentContext() : nullptr;
    return on ? PageTextIn(*on) : std::string();
}

void InstallSpeechKeys(platform::WindowSystem& ui, platform::Speech& speech) {
    ui.setKeyFilter([&ui, &speech](const platform::InputEvent& e) {
        if (e.kind != platform::InputEvent::Kind::KeyDown)
            return false;
        if (e.key == 'S' && e.modifiers == kCtrlAlt) {
            Toggle(speech);
            return true;
        }
        // Off, the voice's keys are left to the screens.
        if (e.modifiers != 0 || !speech.enabled())
            return false;
        switch (e.key) {
        case platform::kKeyF5:
            speech.say(PageTextOnView(ui));
            return true;
        case platform::kKeyF6:
            speech.stop();
            return true;
        case platform::kKeyEscape:
            // Stops the voice and still closes, skips or goes back.
            speech.stop();
            return false;
        default:
            return false;
        }
    });
}
