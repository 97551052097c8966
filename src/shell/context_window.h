#pragma once
// A screen of the title: a child window of the main frame's client area that
// the frame keeps on its stack. Screens are made by class name through the
// context registry, so each one can be made with no arguments.

#include "platform/ui/window.h"
#include "toolkit/palette_serf.h"

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

class CShellMainFrame;

// What a screen is pushed with: nothing, or a value of the one type the
// screen takes (a struct of its own, held by value). A screen handed anything
// else is not made, so a wrong pairing fails the push.
using CContextParam = std::any;

class CContextWindow : public platform::Window, public CPaletteSerf {
public:
    CContextWindow() = default;

    // Whether the screen can be made with `param`; by default only with none.
    virtual bool AcceptsParam(const CContextParam& param) const { return !param.has_value(); }
    // Makes the screen's window and everything in it, with a parameter it
    // accepts. The default covers the frame's client area.
    virtual bool CreateContext(const CContextParam& param);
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
    static bool SwitchTo(std::string_view className, CContextParam param = {});
    // Asks the main frame to go back one screen. A screen that goes is freed
    // only once the message being handled is done.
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
    // What a voice says after the screen's title when the screen comes on
    // view (the slide's place and title, the question); none by default.
    virtual std::string SpokenOnView() const { return {}; }
    // Says the screen's title and what it adds: the frame calls it each time
    // the screen comes on view.
    void AnnounceOnView();

protected:
    // The keys every screen shares: Escape closes the topmost open panel,
    // else goes back; Backspace goes back (never out of an edit field or a
    // list, which use it); F10 and the Menu key open the tool box from the
    // keyboard. Screens with keys of their own take those first and pass the
    // rest here.
    bool onKeyDown(int key) override;
    // Closes the topmost open panel over the screen; false when none is open.
    virtual bool CloseTopPanel();
    // Goes back as the tool box's BACK does; false on a screen without one.
    virtual bool GoBackFromKeyboard();
    // Opens the screen's tool box with its buttons shown and the first one
    // focused; false on a screen without one.
    bool OpenToolBoxFromKeyboard();

    // The parameter's value when it holds a T, else null.
    template <class T> static const T* ParamAs(const CContextParam& param) {
        return std::any_cast<T>(&param);
    }

private:
    std::string class_ = "CContextWindow";
};
