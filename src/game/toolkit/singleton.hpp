#pragma once

#include "engine/core/log.hpp"
#include "engine/scene/scenes.hpp"

namespace game {

// The base of a component of which a game has one, reached from anywhere through the context.
template <class T>
class Singleton : public engine::Component {
public:
    // The instance; when none is set, the first T in the loaded scenes, or an empty reference.
    static engine::Ref<T> Instance(engine::Context& context) {
        engine::Ref<T>& instance = context.Shared<Slot>().Instance;
        if (!instance) instance = context.Use<engine::Scenes>().FindComponent<T>();
        return instance;
    }

    static bool IsInitialized(engine::Context& context) { return bool(context.Shared<Slot>().Instance); }

protected:
    void OnCreate() override {
        engine::Ref<T>& instance = GetContext().template Shared<Slot>().Instance;
        if (instance && instance.Get() != this) {
            Use<engine::Log>().Warning("[Singleton] Trying to instantiate a second instance of a singleton class.");
        } else {
            instance = static_cast<T&>(*this);
        }
    }

private:
    // The reference empties by itself when the instance is destroyed.
    struct Slot {
        engine::Ref<T> Instance;
    };
};

}  // namespace game
