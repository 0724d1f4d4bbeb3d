#pragma once

#include "platform/world/Component.h"

namespace QuillfenGames::Core {

template <class T>
class PersistentSingletonBehaviour;

/// Base of a component T of which there is one. A second removes itself when it wakes.
template <class T>
class SingletonBehaviour : public Component {
public:
    /// Makes one, on an object of its own, if there is none.
    static T& Instance() { return s_instance ? *s_instance : SceneObject::Create(TypeName<T>()).template Add<T>(); }

protected:
    void Wake() override {
        if (s_instance)
            Destroy();
        else
            s_instance = static_cast<T*>(this);
    }

private:
    friend T;
    friend PersistentSingletonBehaviour<T>;
    SingletonBehaviour() = default;

    static inline Ref<T> s_instance;
};

/// The same, kept across scene changes.
template <class T>
class PersistentSingletonBehaviour : public SingletonBehaviour<T> {
protected:
    void Wake() override {
        SingletonBehaviour<T>::Wake();
        if (!this->IsBeingDestroyed())
            this->Object().KeepAcrossScenes();
    }

private:
    friend T;
    PersistentSingletonBehaviour() = default;
};

} // namespace QuillfenGames::Core
