/*
 * Shows and hides the curtain through its canvas group, and switches the whole object on before
 * showing and off after the fade. Once a failure is shown, Hide does nothing.
 */
#include "game/services/screen/loading_curtain.hpp"

#include "engine/ui/text.hpp"
#include "game/toolkit/canvas_group_extension.hpp"

namespace game {
namespace {

constexpr float FadeOutTime = 0.35f;

}  // namespace

void LoadingCurtain::Show() {
    GetObject().SetActive(true);
    CanvasGroupExtension::Show(*_canvasGroup);
}

void LoadingCurtain::Hide() {
    // A failure stays for good.
    if (_failure->IsActiveSelf()) return;
    CanvasGroupExtension::Hide(*_canvasGroup,
                               {.Duration = FadeOutTime, .Callback = [this] { GetObject().SetActive(false); }});
}

bool LoadingCurtain::IsClosed() const {
    return IsActive() && CanvasGroupExtension::IsActive(*_canvasGroup);
}

void LoadingCurtain::ShowFailure(const std::string& heading, const std::string& reason) {
    // Both texts are in place before their panel appears.
    _failureHeading->SetText(heading);
    _failureText->SetText(reason);
    _failure->SetActive(true);
    Show();
}

}  // namespace game
