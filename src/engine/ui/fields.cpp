/*
 * Implements the two controls that hold a value: a list to choose from and a line of typed text.
 * In both, SetValue first brings the value into range, then returns early if nothing changed, and
 * otherwise updates the label before it raises OnValueChanged. The dropdown builds its list of
 * objects on each opening and destroys it on closing. The text field reads the keyboard in Update,
 * but only while it has the focus.
 */
#include "engine/ui/fields.hpp"

#include <algorithm>

#include "engine/platform/host.hpp"
#include "engine/platform/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_view.hpp"

namespace engine {
namespace {

constexpr int ListSortingOrder = 30000;
constexpr float ItemHeight = Control::MinTouchSize;
// The half shows that there is more to scroll to.
constexpr float MostItemsShown = 6.5f;
constexpr float Gap = 8;

// A child that fills its parent but for a margin.
Object& AddFilling(Object& parent, std::string name, float margin) {
    Object& child = parent.AddChild(std::move(name));
    child.SetAnchors(Vec2(0), Vec2(1));
    // With the anchors in opposite corners this is relative to the parent's size: a margin of 4
    // gives -8, which is 4 off each side.
    child.SetSizeDelta(Vec2(-2 * margin));
    return child;
}

// A child as wide as its parent, `depth` below its top.
Object& AddRow(Object& parent, std::string name, float depth, float height) {
    Object& row = parent.AddChild(std::move(name));
    row.SetAnchors({0, 1}, {1, 1});
    row.SetSizeDelta({0, height});
    // The position is that of the row's middle, measured from the parent's top: depth 260 and
    // height 130 give -325.
    row.SetAnchoredPosition({0, -depth - height / 2});
    return row;
}

// In UTF-8 the bytes after a character's first one have the form 10xxxxxx. In C3 A9, which is one
// letter, only C3 starts a character.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

void RemoveLastCharacter(std::string& text) {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (StartsCharacter(last)) return;
    }
}

}  // namespace

void Dropdown::OnCreate() {
    Control::OnCreate();
    ShowValue();
}

void Dropdown::AddOption(std::string text) {
    _options.push_back(std::move(text));
    ShowValue();
}

void Dropdown::SetValue(int value) {
    // Without options the upper bound is 0 and not -1, as clamp needs bounds in order.
    value = std::clamp(value, 0, std::max(int(_options.size()) - 1, 0));
    if (std::exchange(_value, value) == value) return;
    ShowValue();
    OnValueChanged(value);
}

void Dropdown::ShowValue() {
    // The cast turns a negative value into a huge one, so a single comparison covers both ends.
    _label->SetText(size_t(_value) < _options.size() ? _options[_value] : "");
}

void Dropdown::Open() {
    if (IsOpen() || _options.empty()) return;
    _list = GetObject().AddChild("Options");
    _list->AddComponent<Canvas>().SetSortingOrder(ListSortingOrder);

    // Added before the panel and so drawn behind it, this catches the taps that miss the list and
    // closes it.
    Object& outside = _list->AddChild("Outside");
    outside.SetSize(2.f * Screen::LargestSize / Vec2(GetObject().Scale()));
    outside.AddComponent<Button>().OnClick.Add(this, &Dropdown::Close);

    const Rect rect = ListRect();
    Object& panel = _list->AddChild("Panel");
    panel.SetSize(rect.Size());
    // The rectangle is in the dropdown's space, while SetPosition takes a world position.
    panel.SetPosition(GetObject().ToWorld(Vec3(rect.Center(), 0)));
    panel.AddComponent<Image>().SetColor(_listColor);

    Object& view = AddFilling(panel, "View", Gap / 2);
    Object& content = AddRow(view, "Content", 0, _options.size() * ItemHeight);
    for (size_t i = 0; i < _options.size(); ++i) AddItem(content, int(i));
    ScrollView& scroller = view.AddComponent<ScrollView>();
    scroller.SetContent(content);
    // Brings the selected item to the middle of the view. With seven or more options the view is
    // 845 high, so option 3 gives 3.5 * 130 - 422.5 = 32.5.
    scroller.SetOffset((_value + 0.5f) * ItemHeight - view.Size().y / 2);
}

// Below the dropdown, in its own space, but pushed up as far as it takes to stay on the screen.
Rect Dropdown::ListRect() const {
    const Rect own = GetObject().LocalRect();
    const float height = std::min(float(_options.size()), MostItemsShown) * ItemHeight + Gap;
    // The second bound is the world height of one item, brought into the dropdown's space; on a
    // screen canvas that is 130 above the lower edge.
    const float bottom = std::max(own.Min.y - height, GetObject().ToLocal({0, ItemHeight, 0}).y);
    return {{own.Min.x, bottom}, {own.Max.x, bottom + height}};
}

void Dropdown::AddItem(Object& content, int index) {
    Object& item = AddRow(content, _options[index], index * ItemHeight, ItemHeight);
    AddFilling(item, "Plate", Gap / 2).AddComponent<Image>().SetColor(index == _value ? _selectedColor : _itemColor);
    Text& label = AddFilling(item, "Label", 2 * Gap).AddComponent<Text>();
    label.SetText(_options[index]);
    label.SetFontSize(_label->FontSize());
    item.AddComponent<Button>().OnClick.Add(this, [this, index] {
        // Closing first means that handlers of OnValueChanged find the dropdown closed.
        Close();
        SetValue(index);
    });
}

void Dropdown::Close() {
    // The reference is emptied before the list is destroyed, so a second Close, such as the one
    // from OnDisable, does nothing.
    if (Object* list = std::exchange(_list, nullptr).Get()) list->Destroy();
}

void TextField::OnCreate() {
    Control::OnCreate();
    ShowValue();
}

// The limit counts characters and not bytes. As the trimming comes before the comparison, typing
// into a full field raises no event.
void TextField::SetValue(std::string value) {
    while (std::ranges::count_if(value, StartsCharacter) > std::max(_maxLength, 0)) RemoveLastCharacter(value);
    if (value == _value) return;
    _value = std::move(value);
    ShowValue();
    OnValueChanged(_value);
}

void TextField::SetFocus(bool focus) {
    // Several callbacks take the focus away without asking whether it is there; the keyboard is
    // only touched on a real change.
    if (std::exchange(_hasFocus, focus) == focus) return;
    Use<Host>().ShowKeyboard(focus);
    if (_label) ShowValue();
}

void TextField::Update() {
    if (!_hasFocus) return;
    const Input& input = Use<Input>();
    std::string value = _value;
    if (input.WasPressed(Key::Backspace)) RemoveLastCharacter(value);
    // Backspace and typed text of the same frame become one change, with at most one event.
    SetValue(value + input.TypedText());

    const bool isTouchedElsewhere =
        !IsPressed() && std::ranges::count(input.Touches(), TouchPhase::Began, &Touch::Phase);
    if (isTouchedElsewhere || input.WasPressed(Key::Return) || input.WasPressed(Key::Escape)) SetFocus(false);
}

void TextField::ShowValue() {
    // The bar that serves as a cursor is added to the label only and never enters the value.
    _label->SetText(_hasFocus ? _value + "|" : _value);
    if (_placeholder) _placeholder->SetActive(_value.empty() && !_hasFocus);
}

}  // namespace engine
