#pragma once

#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/text.hpp"

namespace engine {

// Shows one of several options. A tap opens a list of them all, over everything else.
class Dropdown : public Control {
public:
    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    void AddOption(std::string text);
    // The position of the selected option.
    int Value() const { return _value; }
    void SetValue(int value);

    bool IsOpen() const { return bool(_list); }
    void Open();
    void Close();

private:
    void OnCreate() override;
    void OnDisable() override { Close(); }
    void OnTap() override { Open(); }
    void ShowValue();
    Rect ListRect() const;
    void AddItem(Object& content, int index);

    Ref<Text> _label;
    std::vector<std::string> _options;
    int _value = 0;
    Color _listColor{0.13f, 0.1f, 0.27f, 1};
    Color _itemColor{0.33f, 0.25f, 0.56f, 1};
    Color _selectedColor{0.25f, 0.66f, 0.23f, 1};

    Ref<Object> _list;

    ENGINE_FIELDS(Dropdown, Control, _label, _options, _value, _listColor, _itemColor, _selectedColor);
};

// One line of typed text. A tap gives it the keyboard; Enter, Escape or a touch elsewhere takes it away.
class TextField : public Control {
public:
    Event<const std::string&> OnValueChanged;

    const std::string& Value() const { return _value; }
    void SetValue(std::string value);

private:
    void OnCreate() override;
    void OnDisable() override { SetFocus(false); }
    void OnTap() override { SetFocus(true); }
    void OnInteractableChanged() override { SetFocus(false); }
    void Update() override;
    void SetFocus(bool focus);
    void ShowValue();

    Ref<Text> _label;
    // Shown while the field is empty and has no focus.
    Ref<Object> _placeholder;
    std::string _value;
    int _maxLength = 32;

    bool _hasFocus = false;

    ENGINE_FIELDS(TextField, Control, _label, _placeholder, _value, _maxLength);
};

}  // namespace engine
