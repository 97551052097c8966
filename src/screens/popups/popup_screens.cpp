#include "screens/popups/popup_screens.h"

#include "platform/ui/owned_window.h"
#include "screens/popups/full_pic.h"
#include "screens/popups/pop_gloss.h"
#include "shell/dialog_registry.h"

namespace {

int OpenGlossary(platform::WindowSystem& ui, platform::Window* owner) {
    platform::OwnedWindow<CPopGloss> gloss;
    return gloss.DoModal(ui, owner);
}

} // namespace

bool RegisterPopupScreens() {
    const bool fullPic = RegisterFullPicScreens();
    const bool glossary = CDialogRegistry::Global().Register("CPopGloss", OpenGlossary);
    return fullPic && glossary;
}
