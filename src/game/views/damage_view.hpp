#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Text;
}

namespace game {

// One floating number of damage or healing. The battle makes it rise and removes it.
class DamageView : public engine::Component {
public:
    void SetValue(float value, bool heal);

    // One of these follows: the number grows on a weakness and shrinks on a resistance.
    void SetDefault(engine::Color defaultColor);
    void SetWeak(engine::Color weak);
    void SetResistance(engine::Color resistance);

private:
    void TurnTo(engine::Color color, float scale);

    engine::Ref<engine::Text> _damageValue;
    float _duration = 0.01f;
    // The scales of the two.
    float _weakColorValue = 1.5f;
    float _resistanceColorValue = 0.5f;

    ENGINE_FIELDS(DamageView, engine::Component, _damageValue, _duration, _weakColorValue, _resistanceColorValue);
};

}  // namespace game
