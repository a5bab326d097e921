#pragma once

#include <string_view>

#include "engine/scene/object.hpp"

namespace engine {
class CanvasGroup;
class Image;
class RawImage;
class Text;
}  // namespace engine

// The small read-outs of the battle screen. None listens to anything: the screen tells them what to show.

namespace game {

class AdaptiveScreenService;
class ProgressBar;
struct Mana;

// A part of the battle screen that the cheat panel can take out of the picture.
class IDisplay {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    ~IDisplay() = default;
};

// A display that is one canvas group, shown and hidden at once.
class Display : public engine::Component, public IDisplay {
public:
    void Show() override;
    void Hide() override;

protected:
    engine::CanvasGroup& CanvasGroup() const { return *_canvasGroup; }

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    ENGINE_FIELDS(Display, engine::Component, _canvasGroup);
};

// The mage's health.
class HpDisplay : public Display {
public:
    void SetHp(float currentValue, float maxValue);

private:
    engine::Ref<engine::Text> _hpText;
    engine::Ref<ProgressBar> _hpBar;

    ENGINE_FIELDS(HpDisplay, Display, _hpText, _hpBar);
};

// The mana pool.
class ManaDisplay : public Display {
public:
    void SetMana(const Mana& mana);
    engine::Vec3 GetIconPos() const;

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _manaText;
    engine::Ref<ProgressBar> _manaBar;

    ENGINE_FIELDS(ManaDisplay, Display, _icon, _manaText, _manaBar);
};

// The mage's attack power.
class PowerDisplay : public Display {
public:
    void SetPower(float power);

private:
    engine::Ref<engine::Text> _powerText;

    ENGINE_FIELDS(PowerDisplay, Display, _powerText);
};

// The picture of the battle itself.
class ScreenDisplay : public Display {
public:
    // Has the service keep its texture the size of this picture.
    void SetRawImage(AdaptiveScreenService& service);
    void SetRenderTexture(const AdaptiveScreenService& service);

private:
    engine::Ref<engine::RawImage> _rawImage;

    ENGINE_FIELDS(ScreenDisplay, Display, _rawImage);
};

// Flashes the name of the spell just cast.
class SpellDisplay : public Display {
public:
    // Wild magic goes unnamed.
    void ShowName(std::string_view spellName);

    void Show() override {}
    // No name is shown for the rest of the battle.
    void Hide() override;

private:
    engine::Ref<engine::Text> _spellNameText;
    float _showDuration = 0.25f;
    float _holdDelay = 1;

    bool _isCheatLock = false;

    ENGINE_FIELDS(SpellDisplay, Display, _spellNameText, _showDuration, _holdDelay);
};

// A boss's health. The bar unfolds with the first value and goes when none is left.
class BossHpDisplay : public engine::Component {
public:
    void SetHp(float currentValue, float maxValue);

private:
    void PlayEntrance();

    engine::Ref<engine::Text> _hpText;
    engine::Ref<ProgressBar> _hpBar;
    float _scaleDuration = 4;

    bool _isFirstShowBar = false;

    ENGINE_FIELDS(BossHpDisplay, engine::Component, _hpText, _hpBar, _scaleDuration);
};

}  // namespace game
