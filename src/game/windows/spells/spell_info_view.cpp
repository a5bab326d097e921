/*
 * Shows a spell's page with a live preview of the spell drawn into a texture. Show and Hide merely
 * record the latest request, and a single task, FollowRequests, clears the old preview, loads the
 * next and opens the page. While the page is open, a routine repeats the cast, and Update advances
 * the preview and renews the figures and the texture when they fall behind. InitSpellInfo must
 * supply the services before the first request.
 */
#include "game/windows/spells/spell_info_view.hpp"

#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/preview/dummy_game_play_service.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/economy/purchase_service.hpp"
#include "game/services/screen/adaptive_screen_service.hpp"
#include "game/toolkit/qel_extensions.hpp"
#include "game/widgets/simple_button.hpp"
#include "game/widgets/spell_counter.hpp"
#include "game/windows/spells/spell_figures.hpp"

namespace game {
namespace {

// About as long as the first cast takes to report its figures.
constexpr float FiguresDelay = 0.5f;

// Packs value and duration into one vector, so that a change in either shows up in a single
// comparison.
engine::Vec2 LastCast(const DummyGamePlayService& preview) {
    return {preview.GetCurrentSpellValue(), preview.GetCurrentSpellDuration()};
}

}  // namespace

void TextView::SetText(const std::string& text) {
    _text->SetText(text);
}

void SpellInfoView::InitSpellInfo(PurchaseService& purchaseService, AssetProvider& assetProvider,
                                  DummyGamePlayService& dummyGamePlayService,
                                  AdaptiveScreenService& adaptiveScreenService) {
    _purchaseService = purchaseService;
    _assetProvider = assetProvider;
    _dummyGamePlayService = dummyGamePlayService;
    _adaptiveScreenService = adaptiveScreenService;
}

void SpellInfoView::InitSpellCounter(const engine::Template<MagicSpellCounterView>& slot, int count) {
    _spellCounter->InitSpellCounter(slot, count);
}

void SpellInfoView::UpdateSpellCounter(const std::vector<ElementType>& recipe) {
    _spellCounter->ShowRecipe(*_assetProvider, recipe, {.Meta = false, .ShowNames = false});
}

void SpellInfoView::Show(const SpellDTO& spell) {
    Request(&spell);
}

void SpellInfoView::Hide() {
    Request(nullptr);
}

void SpellInfoView::UpdateView() {
    // Refills the texts in place, for instance after an upgrade, without reloading the preview. A
    // page still loading is skipped, as Open will fill it anyway.
    if (_isOpen) Construct(*_currentSpellDto);
}

void SpellInfoView::UpgradeSpell() {
    if (_currentSpellDto) OnUpgradeSpell(_currentSpellDto->Id);
}

void SpellInfoView::OnCreate() {
    // Remembered before any fade has moved the page, as PageFade returns to this position.
    _cachedPosition = _rectTransform->AnchoredPosition();
    _exitButton->OnClick.Add(this, &SpellInfoView::Exit);
}

void SpellInfoView::Update() {
    if (!_isOpen) return;
    _dummyGamePlayService->Tick();
    // A slow spell reports only after its figures have appeared.
    if (LastCast(*_dummyGamePlayService) != _shownCast) ShowFigures(*_currentSpellDto);
    // Compared in whole pixels: an area 300.7 wide matches a texture 300 wide, so a fraction does
    // not bring a new texture every frame.
    if (_rawImage->Texture()->Size() != glm::trunc(_rawImage->GetObject().Size())) SetRenderTexture();
}

void SpellInfoView::OnDestroy() {
    // The reference is empty if the page is destroyed before InitSpellInfo has run.
    if (_dummyGamePlayService) _dummyGamePlayService->Dispose();
}

// Null asks for the page to be closed. A request made during a load just replaces the waiting one:
// with A loading and B requested, the running task opens B. A second task would load and clear the
// same preview at the same time.
void SpellInfoView::Request(const SpellDTO* spell) {
    if (_isOpen) Close();
    _requestedSpellDto = spell;
    if (!_requestsTask.IsRunning()) _requestsTask = Spawn(FollowRequests());
}

engine::Task<> SpellInfoView::FollowRequests() {
    while (!_isOpen) {
        // The flag is reset before the wait, so each load is cleared once. Clearing comes before
        // the next load and also when nothing more is requested, which is how Hide frees the
        // preview.
        if (std::exchange(_isPreviewLoaded, false)) co_await _dummyGamePlayService->Clear();
        if (!_requestedSpellDto) co_return;
        co_await LoadPreview();
        // The request is read again after the wait, since it may have changed. If it became null,
        // the loop goes round once more, clears the preview and ends; otherwise opening the page
        // ends the loop.
        if (_requestedSpellDto) Open(*std::exchange(_requestedSpellDto, nullptr));
    }
}

engine::Task<> SpellInfoView::LoadPreview() {
    // Even a load that fails may leave its scene to be cleared.
    _isPreviewLoaded = true;
    try {
        co_await _dummyGamePlayService->Prewarm();
    } catch (...) {
        // The list has already made way for a page that will not come.
        Exit();
        throw;
    }
}

void SpellInfoView::Open(const SpellDTO& spell) {
    // Keeps a pointer, not a copy, so the spell's record has to outlive the open page.
    _currentSpellDto = &spell;
    Construct(spell);
    SetRenderTexture();
    // The figures start hidden and are brought in later by VisualRoutine, once a cast has had time
    // to report.
    CanvasGroupExtension::Hide(*_statCanvasGroup);
    CanvasGroupExtension::Show(*_spellInfoCanvasGroup, PageFade());
    _visualCoroutine = StartRoutine(VisualRoutine());
    // Set last, so that Update leaves the page alone until its spell, texts and texture are in
    // place.
    _isOpen = true;
}

void SpellInfoView::Close() {
    _isOpen = false;
    // The routine loops without end, so it has to be stopped here or casts would go on for a
    // closed page.
    _visualCoroutine.Stop();
    CanvasGroupExtension::Hide(*_spellInfoCanvasGroup, PageFade());
    // Detaches the camera from the page's texture; there may be no camera, hence the check.
    if (engine::Camera* camera = _dummyGamePlayService->GetDummyCamera()) camera->SetTarget(nullptr);
}

engine::Routine SpellInfoView::VisualRoutine() {
    co_await engine::Delay(0);
    OnVisualShowSpell(*_currentSpellDto);
    co_await engine::Delay(FiguresDelay);
    CanvasGroupExtension::Show(*_statCanvasGroup, {.Duration = _statCanvasGroupDurationShow,
                                                   .Position = _rectCanvasGroup->Position(),
                                                   .Rect = _rectCanvasGroup.Get(),
                                                   .AnimationType = CanvasGroupExtension::WindowAnimationType::Scale});
    // Repeats the cast until Close stops the routine.
    while (true) {
        co_await engine::Delay(_visualShowDuration);
        OnVisualShowSpell(*_currentSpellDto);
    }
}

void SpellInfoView::SetRenderTexture() {
    const engine::Vec2 size = _rawImage->GetObject().Size();
    _rawImage->SetTexture(_adaptiveScreenService->GetRenderTexture(engine::ToInt(size.x), engine::ToInt(size.y)));
    if (engine::Camera* camera = _dummyGamePlayService->GetDummyCamera()) {
        camera->SetTarget(_rawImage->Texture());
        // Draws at once, so the new texture already holds a picture when it is shown.
        camera->Render();
    }
}

void SpellInfoView::Construct(const SpellDTO& spell) {
    _iconSpell->SetSprite(_assetProvider->GetSpellSprite(spell.PriceType));
    _nameText->SetText(spell.Name);
    // Levels count from 1 and descriptions from 0, so level 2 reads entry 1. LevelOf never returns
    // less than 1, which keeps the index from going negative.
    _discroptionText->SetText(spell.Descriptions.at(LevelOf(spell) - 1).FullDescription);
    ShowFigures(spell);
}

void SpellInfoView::ShowFigures(const SpellDTO& spell) {
    // Stored before the lines are built, so Update compares against the cast on display and
    // rebuilds them only when the figures change.
    _shownCast = LastCast(*_dummyGamePlayService);
    QelExtensions::DestroyChildren(*_nameSpellTransform);
    for (const std::string& line : SpellFigures(spell, LevelOf(spell), {_shownCast.x, _shownCast.y})) {
        Use<engine::Scenes>().Instantiate(_assetProvider->GetTextPrefab(), *_nameSpellTransform).SetText(line);
    }
}

int SpellInfoView::LevelOf(const SpellDTO& spell) const {
    // A spell at level 0 is presented as level 1, so its page shows what the first level would
    // give.
    return std::max(_purchaseService->GetSpellCurrentPurchaseState(spell.Id).Level, 1);
}

// Puts the page back at its resting place, from which or to which it then moves.
CanvasGroupExtension::Fade SpellInfoView::PageFade() {
    // Must precede the call to Position() below; a fade cut short could otherwise pass on a
    // halfway point as the resting place.
    _rectTransform->SetAnchoredPosition(_cachedPosition);
    return {.Duration = _durationShow,
            .Position = _rectTransform->Position(),
            .Rect = _rectTransform.Get(),
            .AnimationType = _animationType};
}

}  // namespace game
