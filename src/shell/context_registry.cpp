#include "shell/context_registry.h"

#include "platform/ui/owned_window.h"
#include "shell/context_window.h"

CContextRegistry& CContextRegistry::Global() {
    static CContextRegistry registry;
    return registry;
}

CContextRegistry::CContextRegistry() {
    classes_.emplace(
        "CContextWindow",
        Entry{{}, [] { return std::make_unique<platform::OwnedWindow<CContextWindow>>(); }});
}

bool CContextRegistry::Register(std::string name, std::string base, Factory factory) {
    if (name.empty() || classes_.count(name) || !classes_.count(base))
        return false;
    classes_.emplace(std::move(name), Entry{std::move(base), std::move(factory)});
    return true;
}

bool CContextRegistry::Unregister(std::string_view name) {
    auto it = classes_.find(name);
    if (it == classes_.end() || name == "CContextWindow")
        return false;
    for (const auto& [other, entry] : classes_)
        if (entry.base == name)
            return false; // a derived class still names it
    classes_.erase(it);
    return true;
}

bool CContextRegistry::IsRegistered(std::string_view name) const {
    return classes_.find(name) != classes_.end();
}

std::unique_ptr<CContextWindow> CContextRegistry::Create(std::string_view name) const {
    auto it = classes_.find(name);
    if (it == classes_.end() || !it->second.factory)
        return nullptr;
    std::unique_ptr<CContextWindow> screen = it->second.factory();
    if (screen)
        screen->SetContextClass(it->first);
    return screen;
}

bool CContextRegistry::IsDerivedFrom(std::string_view name, std::string_view base) const {
    // Bases are registered before the classes that name them, so the chain
    // ends; the bound guards against a cycle all the same.
    for (size_t steps = 0; steps <= classes_.size(); ++steps) {
        if (name == base)
            return true;
        auto it = classes_.find(name);
        if (it == classes_.end() || it->second.base.empty())
            return false;
        name = it->second.base;
    }
    return false;
}
