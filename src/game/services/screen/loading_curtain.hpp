#pragma once

#include <string>

#include "engine/scene/object.hpp"
#include "game/toolkit/service_locator.hpp"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

// Covers the whole screen while the game starts and while scenes change.
class LoadingCurtain : public engine::Component, public IService {
public:
    // At once.
    void Show();
    // Fades out, then switches its object off.
    void Hide();
    // Whether it hides everything and takes all touches; no longer once it has begun to fade.
    bool IsClosed() const;
    // Shows the curtain with what could not be done, such as "The game could not start", and why.
    void ShowFailure(const std::string& heading, const std::string& reason);

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Object> _failure;
    engine::Ref<engine::Text> _failureHeading;
    engine::Ref<engine::Text> _failureText;

    ENGINE_FIELDS(LoadingCurtain, engine::Component, _canvasGroup, _failure, _failureHeading, _failureText);
};

}  // namespace game
