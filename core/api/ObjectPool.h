#pragma once

#include "platform/world/Component.h"
#include "platform/world/Template.h"

#include <limits>

namespace QuillfenGames::VeltrimPlok {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    /// On being rented.
    virtual void Activate() = 0;
    /// On being returned.
    virtual void ResetObject() = 0;
};

/// Keeps components that implement IPoolable for reuse. Free ones rest beneath the pool's own object.
template <class T>
class ObjectPool : public Component {
public:
    /// The most free objects it keeps.
    int MaxSize = std::numeric_limits<int>::max();
    /// Room reserved for free objects; none is made in advance.
    int InitialSize = 16;
    /// Where rented objects go.
    Ref<SceneObject> Parent;
    /// The most free objects it has held.
    int MaxPeak = 0;

    void Describe(Fields& fields) override {
        fields("MaxSize", MaxSize);
        fields("InitialSize", InitialSize);
        fields("_template", _template);
        fields("Parent", Parent);
    }

    T& Rent() {
        std::erase(_pool, nullptr);
        T& rented = _pool.empty() ? NewObject() : *_pool.back();
        if (!_pool.empty())
            _pool.pop_back();
        rented.Object().SetParent(Parent.Get());
        rented.Activate();
        return rented;
    }

    /// False if it was not kept. A full pool destroys the component, and leaves its object.
    bool Return(Ref<T> returned) {
        if (!returned)
            return false;
        returned->ResetObject();
        returned->Object().SetParent(&Object());
        if (TotalFree() >= MaxSize) {
            returned->Destroy();
            return false;
        }
        _pool.push_back(returned);
        MaxPeak = std::max(MaxPeak, TotalFree());
        return true;
    }

    /// Forgets the free objects without destroying them.
    void Clear(bool clearPeak) {
        _pool.clear();
        if (clearPeak)
            MaxPeak = 0;
    }

    int TotalFree() const { return static_cast<int>(_pool.size()); }

    std::string ToString() const override {
        return fmt::format("{} [Free: {} / MaxPeak: {}]", SimpleTypeName(typeid(*this)), TotalFree(), MaxPeak);
    }

protected:
    virtual T& NewObject() = 0;
    void Wake() override { _pool.reserve(std::max(InitialSize, 0)); }

    Template<T> _template;

private:
    std::vector<Ref<T>> _pool;
};

} // namespace QuillfenGames::VeltrimPlok
