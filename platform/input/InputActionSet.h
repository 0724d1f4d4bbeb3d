#pragma once

#include "platform/base/Ref.h"
#include "platform/input/InputActions.h"

namespace QuillfenGames {

/// Base of a typed view of one action map. `Listener` is an interface with one operation for each action.
template <class Listener>
class InputActionSet {
public:
    InputActionMap& Get() const { return _actions->GetMap(_mapName); }
    bool enabled() const { return Get().Enabled(); }
    void Enable() { Get().Enable(); }
    void Disable() { Get().Disable(); }

    /// Null, and a listener that is registered already, are ignored.
    void AddCallbacks(Listener* listener) {
        if (!listener || Find(listener) != _registrations.end())
            return;
        const Ref<Listener> target = listener;
        const Tracked* owner = _registrations.emplace_back(std::make_unique<Registration>(target)).get();
        for (const Slot& slot : _slots) {
            for (auto* event : {&slot.Action->onStarted, &slot.Action->onPerformed, &slot.Action->onCanceled}) {
                event->Add(owner, [target, method = slot.Method](const InputContext& context) {
                    if (target)
                        (*target.*method)(context);
                });
            }
        }
    }

    void RemoveCallbacks(Listener* listener) {
        if (const auto found = Find(listener); found != _registrations.end())
            _registrations.erase(found);
    }

    void SetCallbacks(Listener* listener) {
        _registrations.clear();
        AddCallbacks(listener);
    }

protected:
    using Operation = void (Listener::*)(const InputContext&);

    InputActionSet(InputActions& actions, std::string mapName,
                   std::initializer_list<std::pair<std::string_view, Operation>> operations)
        : _actions(&actions), _mapName(std::move(mapName)) {
        for (const auto& [name, operation] : operations)
            _slots.push_back({&Get().GetAction(name), operation});
    }

    /// In the order given to the constructor.
    InputAction& ActionAt(size_t index) const { return *_slots[index].Action; }

private:
    struct Slot {
        Ref<InputAction> Action;
        Operation Method;
    };

    /// Owns one listener's handlers, so that dropping it ends them and no others.
    struct Registration : Tracked {
        explicit Registration(Ref<Listener> target) : Target(target) {}
        Ref<Listener> Target;
    };

    auto Find(const Listener* listener) const {
        return std::ranges::find_if(_registrations, [&](const auto& entry) { return entry->Target == listener; });
    }

    Ref<InputActions> _actions;
    std::string _mapName;
    std::vector<Slot> _slots;
    std::vector<std::unique_ptr<Registration>> _registrations;
};

} // namespace QuillfenGames
