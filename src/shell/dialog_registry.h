#pragma once
// Modal dialogs by class name, as the screens are in CContextRegistry: a
// window can open a dialog that lives in a room it must not depend on (the
// tool box opens the glossary this way). The program registers each dialog
// at start-up.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {
class Window;
class WindowSystem;
} // namespace platform

class CDialogRegistry {
public:
    // Runs the dialog over `owner` until it ends; its result, or -1 when the
    // window could not be made.
    using Opener = std::function<int(platform::WindowSystem& ui, platform::Window* owner)>;

    static CDialogRegistry& Global();

    // False when the name is empty or taken, or the opener is empty.
    bool Register(std::string name, Opener opener);
    bool Unregister(std::string_view name);
    bool IsRegistered(std::string_view name) const;
    // Runs the dialog of that name; -1, with nothing shown, when no dialog
    // has that name.
    int DoModal(std::string_view name, platform::WindowSystem& ui, platform::Window* owner) const;

private:
    std::map<std::string, Opener, std::less<>> dialogs_;
};
