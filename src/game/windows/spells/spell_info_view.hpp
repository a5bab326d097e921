#pragma once

#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/template.hpp"
#include "game/data/enums.hpp"
#include "game/toolkit/canvas_group_extension.hpp"

namespace engine {
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace game {

class AdaptiveScreenService;
class AssetProvider;
class DummyGamePlayService;
class MagicSpellCounterView;
class PurchaseService;
class SimpleButton;
class SpellCounter;
struct SpellDTO;

// One line of a spell's figures.
class TextView : public engine::Component {
public:
    void SetText(const std::string& text);

private:
    engine::Ref<engine::Text> _text;

    ENGINE_FIELDS(TextView, engine::Component, _text);
};

// A spell's page: its picture, recipe, figures and description, and a preview in which the practice
// mage casts it again and again.
//
// The preview takes frames to load and to unload, and Show and Hide may be called at any time in
// between. The last call wins, and there is never more than one preview.
class SpellInfoView : public engine::Component {
public:
    engine::Event<> OnExit;
    engine::Event<SpellId> OnUpgradeSpell;
    // Asks for a cast in the preview.
    engine::Event<const SpellDTO&> OnVisualShowSpell;

    void InitSpellInfo(PurchaseService& purchaseService, AssetProvider& assetProvider,
                       DummyGamePlayService& dummyGamePlayService, AdaptiveScreenService& adaptiveScreenService);
    void InitSpellCounter(const engine::Template<MagicSpellCounterView>& slot, int count);
    void UpdateSpellCounter(const std::vector<ElementType>& recipe);

    // Opens the page once its preview has loaded.
    void Show(const SpellDTO& spell);
    void Hide();
    bool IsOpen() const { return _isOpen; }

    // Fills in the picture, name, figures and description.
    void Construct(const SpellDTO& spell);
    // Writes the texts anew, if a spell is open.
    void UpdateView();
    void UpgradeSpell();
    void Exit() { OnExit(); }

private:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    void Request(const SpellDTO* spell);
    engine::Task<> FollowRequests();
    engine::Task<> LoadPreview();
    void Open(const SpellDTO& spell);
    void Close();
    engine::Routine VisualRoutine();
    void SetRenderTexture();
    void ShowFigures(const SpellDTO& spell);
    int LevelOf(const SpellDTO& spell) const;
    CanvasGroupExtension::Fade PageFade();

    engine::Ref<engine::Image> _iconSpell;
    engine::Ref<engine::RawImage> _rawImage;
    engine::Ref<SimpleButton> _exitButton;
    engine::Ref<SpellCounter> _spellCounter;
    engine::Ref<engine::CanvasGroup> _spellInfoCanvasGroup;
    // The block of figures, its rectangle, and the parent of its lines.
    engine::Ref<engine::CanvasGroup> _statCanvasGroup;
    engine::Ref<engine::Object> _rectCanvasGroup;
    engine::Ref<engine::Object> _nameSpellTransform;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _discroptionText;
    float _statCanvasGroupDurationShow = 0.1f;
    float _durationShow = 0.25f;
    // The time from one cast to the next.
    float _visualShowDuration = 2;
    engine::Ref<engine::Object> _rectTransform;
    CanvasGroupExtension::WindowAnimationType _animationType = CanvasGroupExtension::WindowAnimationType::None;

    engine::Ref<AssetProvider> _assetProvider;
    engine::Ref<PurchaseService> _purchaseService;
    engine::Ref<DummyGamePlayService> _dummyGamePlayService;
    engine::Ref<AdaptiveScreenService> _adaptiveScreenService;

    bool _isOpen = false;
    bool _isPreviewLoaded = false;
    // The spell that waits for its preview, and the one on the page.
    const SpellDTO* _requestedSpellDto = nullptr;
    const SpellDTO* _currentSpellDto = nullptr;
    // Relative to the anchors.
    engine::Vec2 _cachedPosition{0};
    // The value and the duration that the lines were written for.
    engine::Vec2 _shownCast{0};
    engine::TaskHandle _requestsTask;
    engine::TaskHandle _visualCoroutine;

    ENGINE_FIELDS(SpellInfoView, engine::Component, _iconSpell, _rawImage, _exitButton, _spellCounter,
                  _spellInfoCanvasGroup, _statCanvasGroup, _rectCanvasGroup, _nameSpellTransform, _nameText,
                  _discroptionText, _statCanvasGroupDurationShow, _durationShow, _visualShowDuration, _rectTransform,
                  _animationType);
};

}  // namespace game
