#pragma once
// Screens by class name: a factory and the name of the base class for each,
// so that a screen can be made from its name and asked whether it is of a
// class or derived from it. Screens are registered by explicit calls from
// the program (a static registrar would be dropped from a static library).

#include "platform/ui/owned_window.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class CContextWindow;

class CContextRegistry {
public:
    using Factory = std::function<std::unique_ptr<CContextWindow>()>;

    // The program's registry; CContextWindow itself is always there.
    static CContextRegistry& Global();
    CContextRegistry();

    // False when the name is taken or the base is not registered.
    bool Register(std::string name, std::string base, Factory factory);
    bool Unregister(std::string_view name);
    bool IsRegistered(std::string_view name) const;
    // A new screen of the class, its class name set; none when the class is
    // unknown or has no factory.
    std::unique_ptr<CContextWindow> Create(std::string_view name) const;
    // True when `name` is `base` or has it among its bases.
    bool IsDerivedFrom(std::string_view name, std::string_view base) const;

private:
    struct Entry {
        std::string base;
        Factory factory;
    };
    std::map<std::string, Entry, std::less<>> classes_;
};

// Registers screen class T, made with no arguments; its window is destroyed
// before any part of the object goes.
template <class T> bool RegisterContext(std::string name, std::string base = "CContextWindow") {
    return CContextRegistry::Global().Register(std::move(name), std::move(base), [] {
        return std::make_unique<platform::OwnedWindow<T>>();
    });
}
