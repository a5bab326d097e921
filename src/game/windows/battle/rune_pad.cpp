/*
 * Builds the rune buttons, collects pressed runes into a sequence and hands that sequence to the
 * spell service to be cast. A press travels from the button through its view and the behaviour's
 * OnClickMagicElement to the handler, which checks the input lock and asks the behaviour to find
 * the rune under the pointer. The sequence and the counter's slots record the same runes: Append
 * adds to both, but after a cast the slots empty later than the sequence. The handler's Construct
 * must run before a rune is pressed or looked up, because it creates the behaviour that does this
 * work.
 */
#include "game/windows/battle/rune_pad.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/platform/input.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/pointer_dispatcher.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/spell_service.hpp"
#include "game/services/assets/asset_provider.hpp"
#include "game/services/input/touch_input_service.hpp"
#include "game/toolkit/circular_layout.hpp"
#include "game/toolkit/helper.hpp"
#include "game/toolkit/messenger.hpp"
#include "game/widgets/simple_button.hpp"
#include "game/widgets/spell_counter.hpp"

namespace game {
namespace {

// How long the runes of a cast stay in their slots.
constexpr float ClearDelay = 0.1f;

float AlphaFor(bool locked) {
    return locked ? 0.2f : 1;
}

}  // namespace

void MagicElementView::OnCreate() {
    // The type is read at the moment of the press, so the listener works even if SetMagicElement
    // comes later.
    _simpleButton->OnClick.Add(this, [this] { OnClickElement(_magicElementType); });
}

void MagicElementView::SetMagicElement(ElementType elementType, engine::Sprite sprite) {
    _magicElementType = elementType;
    _magicElementIcon->SetSprite(sprite);
    _magicElementShadowIcon->SetSprite(sprite);
    GetObject().SetName(engine::EnumName(elementType));
}

void MagicElementView::SetManaCost(float manaCost) {
    _manaCostText->SetText(Helper::FloatText(manaCost) + "<sprite=\"Mana\", index=0>");
}

void MagicElementView::SetRuneDamage(float runeDamage) {
    _runeDamageText->SetText(Helper::FloatText(runeDamage));
}

// copysign sets the side outright instead of flipping it, so a second call with the same point
// changes nothing. A button counts as left only when it is more than one unit left of the centre,
// so rounding cannot push one on the centre line to the left. With the centre at x = 100 and the
// figures at x = 30, a button at 98 gets -30 and one at 99.5 keeps 30.
void MagicElementView::TurnFiguresFrom(engine::Vec3 centre) {
    const bool isLeftOfCentre = GetObject().Position().x < centre.x - 1;
    const engine::Vec2 place = _figures->AnchoredPosition();
    _figures->SetAnchoredPosition({std::copysign(place.x, isLeftOfCentre ? -1.f : 1.f), place.y});
}

void MagicElementView::SetLockedAlpha(bool locked) {
    _imageView->SetAlpha(AlphaFor(locked));
    _magicElementIcon->SetAlpha(AlphaFor(locked));
}

// Turns the button itself off, whereas SetLockedAlpha only changes how the rune looks.
void MagicElementView::LockedElement(bool locked) {
    _lockIcon->SetActive(locked);
    _simpleButton->SetInteractable(!locked);
}

CreateMagicSpellBehavior::CreateMagicSpellBehavior(const AssetProvider& assetProvider, engine::Object& parentElements,
                                                   CircularLayout& circularLayout, SpellCounter& spellCounter,
                                                   SpellService& spellService, Messenger& messenger, bool changeRot)
    : _context(parentElements.GetContext()),
      _spellCounter(spellCounter),
      _spellService(spellService),
      _magicElementSO(assetProvider.GetMagicElementSO()) {
    spellService.OnUpdateElementList.Add(this, [this](const std::vector<ElementType>& runes) {
        for (const auto& view : _magicElementViewList) {
            if (std::ranges::count(runes, view->MagicElementType()) > 0) view->TryOpenElement();
        }
    });
    spellService.OnUpdateLockElement.Add(this, &CreateMagicSpellBehavior::UpdateLockElement);
    // The views hold the figures as finished text, so they are written again when the boon window
    // closes.
    messenger.Sub<CloseBoonWindow>(this, [this](CloseBoonWindow) { UpdateRunes(); });
    spellCounter.InitSpellCounter(assetProvider.GetMagicSpellCounterView(), spellService.SpellLength());

    std::vector<engine::Ref<engine::Object>> buttons;
    for (const ElementType rune : Helper::GetEnumValues<ElementType>()) {
        if (rune == ElementType::None) continue;
        auto& view = _context.Use<engine::Scenes>().Instantiate(assetProvider.GetMagicElementView(), parentElements);
        if (changeRot) view.GetObject().SetRotation(engine::NoRotation);
        view.SetMagicElement(rune, _magicElementSO.GetSprite(rune));
        view.OnClickElement.Add(this, [this](ElementType pressed) { OnClickMagicElement(pressed); });
        _magicElementViewList.emplace_back(view);
        buttons.emplace_back(view.GetObject());
    }
    circularLayout.ArrangeChildren(std::move(buttons));
    // The layout must have placed the buttons by now, since each one's side is worked out from its
    // position.
    for (const auto& view : _magicElementViewList) view->TurnFiguresFrom(parentElements.Position());
    UpdateRunes();
}

// A rune without a button, None included, ends in an exception, so callers need not check the
// result.
MagicElementView& CreateMagicSpellBehavior::Rune(ElementType rune) const {
    const auto view = std::ranges::find(_magicElementViewList, rune, &MagicElementView::MagicElementType);
    if (view == _magicElementViewList.end()) throw std::out_of_range("The pad has no rune " + engine::EnumName(rune));
    return **view;
}

// Looks for the rune at the current pointer position, so it has to run while the press is being
// handled. True does not mean that a rune was entered: a press that meets no rune, or none the
// mage can pay for, returns true as well.
bool CreateMagicSpellBehavior::TryAddMagicSpell(int maxMagicSpellCount) {
    std::vector<engine::Ref<engine::Object>> hits;
    _context.Use<engine::PointerDispatcher>().RaycastAll(_context.Use<engine::Input>().PointerPosition(), hits);
    for (const auto& hit : hits) {
        const auto* view = hit->FindComponent<MagicElementView>();
        if (!view) continue;
        // With a maximum of 3, the third rune is entered at size 2 and gives true; the fourth
        // press finds size 3, spends no mana and gives false. The test precedes the one for mana,
        // so a full sequence is reported even when the mage could not pay.
        if (int(_currentSpellElementList.size()) >= maxMagicSpellCount) return false;
        if (_spellService.ManaPool() < _spellService.GetManaCost(view->MagicElementType())) continue;
        Append(view->MagicElementType());
        break;
    }
    return true;
}

// The event comes last because its listeners may read the sequence, as the recipe hint does, and
// expect the new rune in it.
void CreateMagicSpellBehavior::Append(ElementType rune) {
    _spellService.SubtractMana(rune);
    _currentSpellElementList.push_back(rune);
    _spellCounter->UpdateSpellCounter(_magicElementSO.GetSprite(rune));
    OnAddElement(rune);
}

void CreateMagicSpellBehavior::ClearSpell() {
    _currentSpellElementList.clear();
    _context.Use<engine::Scheduler>().Start(*this, ClearSlots());
}

engine::Task<> CreateMagicSpellBehavior::ClearSlots() {
    co_await engine::Delay(ClearDelay);
    // This wipes every slot, including those of runes entered during the delay. A rune pressed
    // 0.05 seconds after the cast is already in the new sequence, so the loop below draws it
    // again.
    _spellCounter->ClearCounters();
    // A quick player has begun the next spell by now.
    for (const ElementType rune : _currentSpellElementList) {
        _spellCounter->UpdateSpellCounter(_magicElementSO.GetSprite(rune));
    }
}

ElementType CreateMagicSpellBehavior::GetLastElement() {
    _spellCounter->ClearLastElement();
    // back() and pop_back() must not be called on an empty vector.
    if (_currentSpellElementList.empty()) return ElementType::None;
    const ElementType last = _currentSpellElementList.back();
    _currentSpellElementList.pop_back();
    return last;
}

void CreateMagicSpellBehavior::SetLockedRune(bool locked) {
    for (const auto& view : _magicElementViewList) view->SetLockedAlpha(locked);
}

void CreateMagicSpellBehavior::SetLockedActivateSpellButton(SimpleButton& activateSpellButton, bool locked) {
    activateSpellButton.Button().TargetImage().SetAlpha(AlphaFor(locked));
}

void CreateMagicSpellBehavior::UpdateLockElement(ElementType rune, bool locked) {
    // None has no button, and Rune would throw for it.
    if (rune != ElementType::None) Rune(rune).LockedElement(locked);
}

void CreateMagicSpellBehavior::UpdateRunes() {
    for (const auto& view : _magicElementViewList) {
        view->SetManaCost(_spellService.GetManaCost(view->MagicElementType()));
        view->SetRuneDamage(_spellService.GetRuneDamage(view->MagicElementType()));
    }
}

void MagicRhombusHandler::Construct(TouchInputService& touchInputService, SpellService& spellService,
                                    const AssetProvider& assetProvider, SpellCounter& spellCounter,
                                    Messenger& messenger, bool autoConstructSpell, bool changeRot) {
    _touchInputService = touchInputService;
    _spellService = spellService;
    _spellCounter = spellCounter;
    _messenger = messenger;
    _autoConstructSpell = autoConstructSpell;
    _magicSpellBehavior = std::make_unique<CreateMagicSpellBehavior>(assetProvider, *_elementParent, *_circularLayout,
                                                                     spellCounter, spellService, messenger, changeRot);

    _activateSpellButton->OnClick.Add(this, &MagicRhombusHandler::ConstructSpell);
    // The argument is dropped, since the rune is looked up again under the pointer.
    _magicSpellBehavior->OnClickMagicElement.Add(this, [this](ElementType) { TryAddMagicSpell(); });
    touchInputService.OnLockedInput.Add(this, &MagicRhombusHandler::ReactionOnLockedInput);
    // Applies the lock state that already holds, without waiting for the event. It must follow the
    // creation of the behaviour, whose runes it dims.
    ReactionOnLockedInput(touchInputService.IsLockedInput());
}

CreateMagicSpellBehavior& MagicRhombusHandler::MagicSpellBehavior() const {
    return *engine::Ref<CreateMagicSpellBehavior>(_magicSpellBehavior.get());
}

void MagicRhombusHandler::TryAddMagicSpell() {
    // SetLockedRune only dims the buttons, so a press during the lock is refused here.
    if (_touchInputService->IsLockedInput()) return;
    _messenger->Pub(PlayerPressRune{});
    // The press that finds the sequence full does not enter its own rune. With _autoConstructSpell
    // it casts what is there; otherwise the sequence stays as it was.
    const bool wasFull = !MagicSpellBehavior().TryAddMagicSpell(_spellService->SpellLength());
    if (wasFull && _autoConstructSpell) ConstructSpell();
}

void MagicRhombusHandler::ConstructSpell() {
    _spellService->ConstructSpell(MagicSpellBehavior().CurrentSpellElementList(),
                                  _spellCounter->GetCurrentSpellCounterViews());
    // Must follow the cast: the service is handed the behaviour's own list by reference, and
    // clearing it first would leave no runes to cast.
    MagicSpellBehavior().ClearSpell();
}

void MagicRhombusHandler::ReactionOnLockedInput(bool locked) {
    _lockedObject->SetActive(locked);
    MagicSpellBehavior().SetLockedRune(locked);
    CreateMagicSpellBehavior::SetLockedActivateSpellButton(*_activateSpellButton, locked);
}

}  // namespace game
