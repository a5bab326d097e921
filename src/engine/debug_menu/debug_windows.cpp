/*
 * Shows the developer panels with ImGui. A frame runs BeginFrame, Show for each panel, then
 * EndFrame; Draw may follow until the next BeginFrame. BeginFrame takes touches and the wheel from
 * the game's input where they fall on a window, judged by the areas that Show recorded a frame
 * earlier. Presses and changed values are queued while the controls are walked and run in
 * EndFrame. ImGui counts y downward from the top, the engine upward from the bottom, so positions
 * are flipped on the way in and out.
 */
#include "engine/debug_menu/debug_windows.hpp"

#include <algorithm>
#include <cfloat>
#include <filesystem>

#include <fmt/core.h>
#include <imgui.h>

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/host.hpp"
#include "engine/platform/input.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/resources.hpp"

namespace engine {
namespace {

using Kind = DebugControl::Kind;

constexpr float FontSize = 50;
// One range, first and last character, ended by a zero. ImGui keeps the pointer until the atlas is
// built, so the array must outlive LoadFont's config.
constexpr ImWchar PrintableAscii[] = {0x20, 0x7E, 0};
// The share of a line that is left for the label beside a field.
constexpr float LabelShare = 0.38f;
constexpr float BottomMargin = 60;

Vec2 ToVec(ImVec2 value) {
    return {value.x, value.y};
}

Color ToColor(ImU32 packed) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(packed);
    return {color.x, color.y, color.z, color.w};
}

void LoadFont(ImFontAtlas& atlas, const std::string& file) {
    ImFontConfig config;
    // The built-in font takes its size from here; the font file gets it as an argument.
    config.SizePixels = FontSize;
    config.OversampleH = 1;
    config.GlyphRanges = PrintableAscii;
    atlas.Flags = ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoBakedLines;
    // The panels are for finding faults, so they open even when the game's fonts are missing.
    if (std::filesystem::exists(file)) {
        atlas.AddFontFromFileTTF(file.c_str(), FontSize, &config);
    } else {
        atlas.AddFontDefault(&config);
    }
    atlas.Build();
}

// Large enough for a finger, in the game's violet.
void SetStyle(ImGuiStyle& style) {
    style.WindowPadding = {20, 20};
    style.FramePadding = {24, 24};
    style.ItemSpacing = {16, 16};
    style.ItemInnerSpacing = {16, 16};
    style.SelectableTextAlign = {0, 0.5f};
    style.IndentSpacing = 32;
    style.ScrollbarSize = 72;
    style.GrabMinSize = 64;
    style.WindowBorderSize = style.PopupBorderSize = 4;
    style.WindowRounding = style.PopupRounding = style.ScrollbarRounding = 20;
    style.FrameRounding = style.GrabRounding = 14;

    const auto paint = [&style](ImU32 color, std::initializer_list<ImGuiCol> parts) {
        for (const ImGuiCol part : parts) style.Colors[part] = ImGui::ColorConvertU32ToFloat4(color);
    };
    paint(IM_COL32(20, 14, 40, 255), {ImGuiCol_WindowBg, ImGuiCol_PopupBg});
    paint(IM_COL32(52, 40, 98, 255), {ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive});
    paint(IM_COL32(84, 65, 143, 255), {ImGuiCol_TitleBg, ImGuiCol_TitleBgActive, ImGuiCol_TitleBgCollapsed,
                                       ImGuiCol_Header, ImGuiCol_Button, ImGuiCol_ScrollbarGrab, ImGuiCol_Border});
    paint(IM_COL32(124, 100, 200, 255),
          {ImGuiCol_HeaderHovered, ImGuiCol_HeaderActive, ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive,
           ImGuiCol_SliderGrab, ImGuiCol_SliderGrabActive, ImGuiCol_ScrollbarGrabActive});
    paint(IM_COL32(255, 197, 61, 255), {ImGuiCol_CheckMark});
}

}  // namespace

DebugWindows::DebugWindows(Context& context) : _context(context), _gui(ImGui::CreateContext()) {
    // CreateContext makes the new context current only if there was none, and GetIO and GetStyle
    // work on the current one.
    ImGui::SetCurrentContext(_gui);
    ImGuiIO& io = ImGui::GetIO();
    // Stops ImGui from saving and loading window positions in a file.
    io.IniFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    LoadFont(*io.Fonts, context.Use<Resources>().BakedFolder() + "/fonts/body.otf");
    SetStyle(ImGui::GetStyle());
}

DebugWindows::~DebugWindows() {
    ImGui::SetCurrentContext(_gui);
    ImGui::DestroyContext(_gui);
}

void DebugWindows::BeginFrame() {
    ImGui::SetCurrentContext(_gui);
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 screen = _context.Use<Screen>().Size();
    io.DisplaySize = {screen.x, screen.y};
    // ImGui needs a step above zero, even in a frame where the clock did not advance.
    io.DeltaTime = std::max(_context.Use<Clock>().UnscaledDelta(), FLT_EPSILON);
    // Has to come before the areas are cleared, because it tests touches against last frame's
    // windows, and before NewFrame, which reads the mouse state set here.
    FeedInput();
    _areas.clear();
    ImGui::NewFrame();
}

bool DebugWindows::IsOverWindow(Vec2 position) const {
    return std::ranges::any_of(_areas, [position](const Rect& area) { return area.Contains(position); });
}

void DebugWindows::FeedInput() {
    Input& input = _context.Use<Input>();
    // Walking backwards on a copy of the touch keeps the loop valid even if Withhold takes the
    // entry out of the list. Only a touch that begins on a window is taken; one that slides onto
    // it stays with the game.
    for (size_t i = input.Touches().size(); i-- > 0;) {
        const Touch touch = input.Touches()[i];
        if (touch.Phase == TouchPhase::Began && IsOverWindow(touch.Position)) input.Withhold(touch.Finger);
    }

    ImGuiIO& io = ImGui::GetIO();
    const auto pointAt = [&io](Vec2 position) { io.MousePos = {position.x, io.DisplaySize.y - position.y}; };
    // This position means "no mouse" to ImGui. Starting from it each frame keeps a lifted finger
    // from leaving a control highlighted.
    io.MousePos = {-FLT_MAX, -FLT_MAX};
    io.MouseDown[0] = false;
    if (!input.WithheldTouches().empty()) {
        const Touch& touch = input.WithheldTouches().front();
        // Leaves the mouse released and away from every window, so a cancelled touch does not
        // press the button it was on.
        if (touch.Phase == TouchPhase::Canceled) return;
        pointAt(touch.Position);
        // An ended touch still gives its position: ImGui presses a button when the mouse is
        // released over it.
        io.MouseDown[0] = touch.Phase != TouchPhase::Ended;
    } else if (input.Wheel() != 0 && IsOverWindow(input.PointerPosition())) {
        pointAt(input.PointerPosition());
        io.MouseWheel = input.WithholdWheel();
    }
}

void DebugWindows::Show(const std::string& title, const Placement& placement, std::vector<DebugControl>& controls) {
    // Applies the first time only, so a window that the user has dragged or folded stays that way.
    // The title is also the window's ImGui identity.
    ImGui::SetNextWindowPos({placement.Corner.x, placement.Corner.y}, ImGuiCond_Once);
    ImGui::SetNextWindowCollapsed(placement.Collapsed, ImGuiCond_Once);
    const float room = ImGui::GetIO().DisplaySize.y - placement.Corner.y - BottomMargin;
    // Equal least and greatest widths fix the width, while the height follows the content up to
    // the room and then scrolls. On a screen 1920 high with the corner at 200, the room is 1920 -
    // 200 - 60 = 1660.
    ImGui::SetNextWindowSizeConstraints({placement.Width, 0}, {placement.Width, room});
    if (ImGui::Begin(title.c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        // A negative width leaves that much space at the right edge: 760 * 0.38 = 288.8 units for
        // the label.
        ImGui::PushItemWidth(-placement.Width * LabelShare);
        ShowControls(controls);
        ImGui::PopItemWidth();
    }
    // Recorded for a folded window too, since its title bar must still catch touches. End is due
    // whatever Begin returned.
    _areas.push_back(ToScreen(ToVec(ImGui::GetWindowPos()), ToVec(ImGui::GetWindowSize())));
    ImGui::End();
}

void DebugWindows::ShowControls(std::vector<DebugControl>& controls) {
    for (DebugControl& control : controls) {
        // The index tells apart controls with equal labels, which ImGui would otherwise take for
        // one.
        ImGui::PushID(int(&control - controls.data()));
        const char* label = control.Label.c_str();
        bool isUnfolded = false;
        switch (control.Type) {
            case Kind::Button:
                if (ImGui::Button(label, {-FLT_MIN, 0})) _actions.push_back(control.Press);
                break;
            case Kind::ReadOnlyText: ImGui::TextWrapped("%s: %s", label, control.Text.c_str()); break;
            case Kind::Foldout: isUnfolded = ImGui::TreeNodeEx(label, ImGuiTreeNodeFlags_Framed); break;
            default: ShowValue(control);
        }
        // The item calls describe the last item submitted, so this must come before a foldout's
        // children are shown.
        control.ScreenRect = ToScreen(ToVec(ImGui::GetItemRectMin()), ToVec(ImGui::GetItemRectSize()));
        if (isUnfolded) {
            ShowControls(control.Children);
            ImGui::TreePop();
        }
        ImGui::PopID();
    }
}

void DebugWindows::ShowValue(const DebugControl& control) {
    double value = 0;
    // A getter that throws is logged, and the control shows 0 for this frame.
    _context.Use<Log>().Guard([&] { value = control.Get(); });
    if (control.Type == Kind::Choice) return ShowChoice(control, ToInt(value));

    const char* label = control.Label.c_str();
    if (control.Type == Kind::Toggle) {
        bool isOn = value != 0;
        if (ImGui::Checkbox(label, &isOn)) Change(control, isOn);
        return;
    }
    float number = float(value);
    // Two decimals give the format "%.2f".
    const std::string format = fmt::format("%.{}f", control.Decimals);
    if (ImGui::SliderFloat(label, &number, control.Min, control.Max, format.c_str())) Change(control, number);
}

void DebugWindows::ShowChoice(const DebugControl& control, int value) {
    // EndCombo may be called only when BeginCombo returned true, hence the early return for a
    // closed list.
    if (!ImGui::BeginCombo(control.Label.c_str(), detail::EnumName(control.Members, value).c_str())) return;
    // While the list is open, a touch anywhere is for it: one outside closes it.
    _areas.push_back({Vec2(-FLT_MAX), Vec2(FLT_MAX)});
    for (const EnumMember& member : control.Members) {
        const bool isSelected = member.Value == value;
        if (ImGui::Selectable(std::string(member.Name).c_str(), isSelected, 0, {0, ImGui::GetFrameHeight()})) {
            Change(control, member.Value);
        }
        if (isSelected) ImGui::SetItemDefaultFocus();
    }
    ImGui::EndCombo();
}

void DebugWindows::Change(const DebugControl& control, double value) {
    // Copies the setter, because an action that runs earlier may replace the controls and destroy
    // this one.
    _actions.emplace_back([set = control.Set, value] { set(value); });
}

void DebugWindows::EndFrame() {
    ImGui::Render();
    // By now no control list is being walked, so an action may rebuild its panel. Each is guarded
    // on its own, so one failure does not stop the rest.
    for (const auto& action : std::exchange(_actions, {})) _context.Use<Log>().Guard(action);
}

// On a screen 1920 high, a box 100 high whose top is 200 from the top spans y from 1620 to 1720.
Rect DebugWindows::ToScreen(Vec2 topLeft, Vec2 size) const {
    const Vec2 bottomLeft(topLeft.x, ImGui::GetIO().DisplaySize.y - topLeft.y - size.y);
    return {bottomLeft, bottomLeft + size};
}

// Made at the first call and kept. Each coverage byte fills all four channels, which is white
// already multiplied by its alpha. ImGui's context must be current, as Draw ensures.
const Texture& DebugWindows::FontTexture() {
    if (_fontTexture) return *_fontTexture;
    unsigned char* coverage = nullptr;
    PixelSize size;
    ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&coverage, &size.Width, &size.Height);
    std::vector<Pixel> pixels;
    for (const uint8_t alpha : std::span(coverage, size.Width * size.Height))
        pixels.push_back({alpha, alpha, alpha, alpha});
    _fontTexture = std::make_unique<Texture>(_context.Use<Host>(), size, pixels);
    return *_fontTexture;
}

void DebugWindows::Draw(Painter& painter) {
    ImGui::SetCurrentContext(_gui);
    // Render filled this data, and it holds only until the next NewFrame.
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        _vertices.clear();
        for (const ImDrawVert& vertex : list->VtxBuffer) {
            const Vec2 position(vertex.pos.x, data.DisplaySize.y - vertex.pos.y);
            _vertices.push_back({position, Pixel::From(ToColor(vertex.col)), ToVec(vertex.uv)});
        }
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImDrawIdx* first = list->IdxBuffer.Data + command.IdxOffset;
            // The indices count from the start of the list's vertices, so all its commands share
            // one vertex array.
            _indices.assign(first, first + command.ElemCount);
            const ImVec4 clip = command.ClipRect;
            // ClipRect holds two corners, not a size: (40, 200, 800, 900) is a box of 760 by 700.
            painter.PushClip(ToScreen({clip.x, clip.y}, {clip.z - clip.x, clip.w - clip.y}));
            painter.DrawTriangles(Mat4(1), FontTexture().Id(), _vertices, _indices);
            painter.PopClip();
        }
    }
}

}  // namespace engine
