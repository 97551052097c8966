#pragma once
// A screen of the title: a child window of the main frame's client area that
// the frame keeps on its stack. Screens are made by class name through the
// context registry, so each one can be made with no arguments.

#include "platform/ui/window.h"
#include "toolkit/palette_serf.h"

#include <cstdint>
#include <string>
#include <string_view>

class CShellMainFrame;

class CContextWindow : public platform::Window, public CPaletteSerf {
public:
    CContextWindow() = default;
    ~CContextWindow() override;

    // Makes the screen's window and everything in it. The default covers the
    // frame's client area and ignores the parameter.
    virtual bool CreateContext(int64_t param);
    // 0 keep the window's size, 1 stretch to the frame, 2 stretch keeping
    // the aspect.
    virtual int GetSizingMode() const { return 0; }
    virtual platform::Size GetMinimumSize() const { return {0, 0}; }
    virtual platform::Size GetAspect() const { return {1, 1}; }
    // Another screen was pushed over this one.
    virtual void Deactivate();
    // The screens above this one were popped.
    virtual bool Reactivate();

    // A child of the main frame, with the child and clip-siblings styles.
    bool CreateChild(std::string_view name, uint32_t style, const platform::Rect& rect, int id);

    // Asks the main frame to push a screen of the class; the push's result.
    static bool SwitchTo(std::string_view className, int64_t param);
    // Asks the main frame to go back one screen. When that destroys the
    // calling screen, the caller must not touch its members afterwards.
    static void GoBack();
    bool IsCurrent() const;

    // The registered class this screen was made as.
    const std::string& ContextClass() const { return class_; }
    void SetContextClass(std::string name) { class_ = std::move(name); }
    // Of the class, or of a class registered as derived from it.
    bool IsKindOf(std::string_view className) const;
    // What a scripted run's state line tells of this screen (its "screen"
    // field): a JSON object, or empty for nothing.
    virtual std::string AutomationState() const { return {}; }

private:
    std::string class_ = "CContextWindow";
};
