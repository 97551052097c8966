#include "screens/explore/tutorial_state.h"

#include "platform/base/paths.h"
#include "platform/ui/json_writer.h"
#include "screens/explore/tutorial.h"
#include "shell/shell_main_frame.h"

std::string TutorialStateJson() {
    CShellMainFrame* frame = CShellMainFrame::Instance();
    auto* tutorial = frame ? dynamic_cast<CTutorial*>(frame->GetCurrentContext()) : nullptr;
    if (!tutorial)
        return "null";
    const CShowPlayer& player = tutorial->Player();
    platform::JsonObject out;
    out.set("show", int64_t{tutorial->GetCurrentShow() + 1});
    out.set("options", int64_t{tutorial->GetOptions()});
    out.set("pending", tutorial->IsStartPending());
    out.set("playing", player.IsPlaying());
    out.set("playerShow", int64_t{player.ShowNumber()});
    out.set("picture", int64_t{player.CurrentPicture()});
    out.set("pictures", int64_t{player.PictureCount()});
    out.set("visible", player.IsVisible());
    std::string lit = "[";
    for (int k = 0; k < CTutorial::kButtonCount; ++k) {
        if (tutorial->Button(k).GetState() == CCUIButton::kPressed)
            lit += (lit.size() > 1 ? "," : "") + std::to_string(k + 1);
    }
    out.setRaw("highlighted", lit + "]");
    std::string off = "[";
    for (int k = 0; k < CTutorial::kButtonCount; ++k) {
        if (!tutorial->Button(k).isEnabled())
            off += (off.size() > 1 ? "," : "") + std::to_string(k + 1);
    }
    out.setRaw("disabled", off + "]");
    out.set("file", platform::fileNameOf(player.PictureFile()));
    return out.str();
}
