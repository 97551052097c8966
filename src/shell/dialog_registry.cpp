#include "shell/dialog_registry.h"

CDialogRegistry& CDialogRegistry::Global() {
    static CDialogRegistry registry;
    return registry;
}

bool CDialogRegistry::Register(std::string name, Opener opener) {
    if (name.empty() || !opener || dialogs_.count(name))
        return false;
    dialogs_.emplace(std::move(name), std::move(opener));
    return true;
}

bool CDialogRegistry::Unregister(std::string_view name) {
    auto it = dialogs_.find(name);
    if (it == dialogs_.end())
        return false;
    dialogs_.erase(it);
    return true;
}

bool CDialogRegistry::IsRegistered(std::string_view name) const {
    return dialogs_.find(name) != dialogs_.end();
}

int CDialogRegistry::DoModal(std::string_view name, platform::WindowSystem& ui,
                             platform::Window* owner) const {
    auto it = dialogs_.find(name);
    if (it == dialogs_.end())
        return -1;
    // A copy: the dialog's own loop may change the registry under it.
    Opener opener = it->second;
    return opener(ui, owner);
}
