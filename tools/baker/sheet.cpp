/*
 * Splits an SVG sheet into standalone SVG documents, one for each symbol. The constructor parses
 * the file and indexes its symbols, its styles and the other elements that have an id. Drawings
 * then walks the symbols, and MakeDrawing wraps each in a new root, along with the definitions
 * that Extract collects for it. Lookups try the sheet first and then its chain of palettes, which
 * are held by plain pointer, so a palette has to outlive the sheets that use it.
 */
#include "baker/sheet.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include <fmt/format.h>

namespace baker {
namespace {

constexpr double MaxRenderedSide = 8192;

template <std::size_t Count>
std::optional<std::array<double, Count>> ReadNumbers(const Element& element, std::string_view attribute) {
    const auto value = element.Find(attribute);
    if (!value) return std::nullopt;
    std::string text(*value);
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<double, Count> numbers{};
    for (double& number : numbers) stream >> number;
    // A failed read makes the later ones fail too, so one check covers a missing number and a
    // stray word, and a further word that can be read means too many. For four numbers, "0,0 16
    // 16" passes and "0 0 16" throws.
    if (std::string rest; !stream || stream >> rest) {
        throw std::runtime_error(fmt::format("{} should be {} number(s), not \"{}\"", attribute, Count, *value));
    }
    return numbers;
}

int RenderedSide(double units, double scale) {
    const double pixels = units * scale;
    if (units <= 0 || pixels <= 0 || pixels > MaxRenderedSide) {
        throw std::runtime_error(fmt::format("viewBox and data-scale make a side of {} pixels", pixels));
    }
    return static_cast<int>(std::max(1.0, std::round(pixels)));
}

/// The attributes that children inherit or are drawn through, as they were written.
std::string Presentation(const Element& element) {
    // MakeDrawing gives the new root its own size, viewBox and preserveAspectRatio, and XML allows
    // an attribute only once in a tag.
    constexpr std::array<std::string_view, 5> Placement{"id", "viewBox", "width", "height", "preserveAspectRatio"};
    std::string text;
    for (const Element::Attribute& attribute : element.Attributes) {
        if (std::ranges::count(Placement, attribute.Name) == 0) text += fmt::format(" {}", attribute.Text);
    }
    return text;
}

}  // namespace

/// Gathers the definitions that one symbol needs, following references from each to the next.
class Sheet::Extract {
public:
    Extract(const Sheet& sheet, const Element& symbol) : _sheet(sheet) {
        // Ids inside the symbol come along with its content, so Require skips them. The set has to
        // be filled before any reference is followed.
        symbol.ForEachDescendant([this](const Element& child) { _local.insert(child.Find("id").value_or("")); });
        // Styles go in whether or not their rules match the symbol, because selectors are not
        // examined here. An edit to a style therefore changes every drawing of the sheets that see
        // it.
        for (const Sheet* owner = &sheet; owner != nullptr; owner = owner->_palette) {
            for (const Element* style : owner->_styles) Include(*style);
        }
        // MakeDrawing copies the root's attributes to the new root, so a fill of url(#fire) there
        // needs its definition as well.
        for (const Element::Attribute& attribute : sheet._root.Attributes) FollowUrls(attribute.Value);
        Follow(symbol);
    }

    const std::string& Text() const { return _text; }

private:
    void Include(const Element& definition) {
        _text += definition.Text;
        Follow(definition);
    }

    void Follow(const Element& element) {
        // One search of the element's text finds the url references of its descendants too. Links
        // are read element by element, because what they may point to depends on the element's
        // name.
        FollowUrls(element.Text);
        FollowLink(element);
        element.ForEachDescendant([this](const Element& child) { FollowLink(child); });
    }

    void FollowUrls(std::string_view text) {
        constexpr std::string_view Opening = "url(#";
        for (auto at = text.find(Opening); at != std::string_view::npos; at = text.find(Opening)) {
            // Cutting the text off behind each match makes the next search start there. For
            // fill="url(#fire)" the id asked for is fire.
            text.remove_prefix(at + Opening.size());
            Require(text.substr(0, text.find(')')), false);
        }
    }

    void FollowLink(const Element& element) {
        // A plain href wins over xlink:href. Links that don't begin with # lead out of the
        // document and are left as they are.
        const std::string_view link = element.Find("href").value_or(element.Find("xlink:href").value_or(""));
        if (link.starts_with('#')) Require(link.substr(1), element.Name == "use");
    }

    // An id is recorded before its definition is followed, and is followed only once, so
    // definitions that refer to each other in a ring still come to an end.
    void Require(std::string_view id, bool mayBeSymbol) {
        if (_local.contains(id)) return;
        const Element& definition = Resolve(id, mayBeSymbol);
        const auto [included, isNew] = _included.emplace(id, &definition);
        // If the sheet has a symbol "fire" and its palette a gradient "fire", a use element finds
        // the symbol but url(#fire) finds the gradient. One document can't hold both under the
        // same id.
        if (included->second != &definition) throw std::runtime_error(fmt::format("#{} means two things here", id));
        if (isNew) Include(definition);
    }

    const Element& Resolve(std::string_view id, bool mayBeSymbol) const {
        for (const Sheet* owner = &_sheet; owner != nullptr; owner = owner->_palette) {
            if (owner->_definitions.contains(id)) return *owner->_definitions.at(id);
            if (mayBeSymbol && owner->_symbols.contains(id)) return *owner->_symbols.at(id);
        }
        throw std::runtime_error(fmt::format("#{} is not defined", id));
    }

    const Sheet& _sheet;
    std::set<std::string_view> _local;
    std::map<std::string_view, const Element*> _included;
    std::string _text;
};

// The text is read through _file, as the parameter has been moved from by then. This relies on
// _file being declared before _text.
Sheet::Sheet(Path file, const Sheet* palette) : _file(std::move(file)), _palette(palette), _text(ReadFile(_file)) {
    Blaming(_file, [this] {
        _root = ParseXml(_text);
        _root.ForEachDescendant([this](const Element& element) {
            const auto id = element.Find("id");
            if (element.Name == "symbol") {
                if (!id) throw std::runtime_error("a symbol has no id");
                if (!_symbols.emplace(*id, &element).second) {
                    throw std::runtime_error(fmt::format("symbol {}: the id is used twice", *id));
                }
            } else if (element.Name == "style") {
                _styles.push_back(&element);
            } else if (id) {
                // When an id comes twice, emplace keeps the first element, whereas a repeated
                // symbol id throws.
                _definitions.emplace(*id, &element);
            }
        });
    });
}

std::vector<Drawing> Sheet::Drawings() const {
    std::vector<Drawing> drawings;
    for (const auto& symbol : _symbols) {
        const std::string source = fmt::format("{}: symbol {}", _file.string(), symbol.first);
        drawings.push_back(Blaming(source, [&] { return MakeDrawing(symbol.first, *symbol.second); }));
        drawings.back().Source = source;
    }
    return drawings;
}

Drawing Sheet::MakeDrawing(std::string_view id, const Element& symbol) const {
    const auto box = ReadNumbers<4>(symbol, "viewBox");
    if (!box) throw std::runtime_error("it has no viewBox");
    const auto [x, y, width, height] = *box;
    const double scale = ReadNumbers<1>(symbol, "data-scale").value_or(std::array{1.0})[0];

    Drawing drawing;
    // Symbol "idle" in art/heroes/knight.svg is named heroes/knight/idle.
    drawing.Name = fmt::format("{}/{}/{}", _file.parent_path().filename().string(), _file.stem().string(), id);
    drawing.Box = *box;
    drawing.Border = ReadNumbers<4>(symbol, "data-border");
    if (drawing.Border) {
        const auto [left, top, right, bottom] = *drawing.Border;
        // Opposite borders may meet but not overlap: in a box 16 wide, 8 and 8 pass, while 8 and 9
        // throw.
        if (std::ranges::min(*drawing.Border) < 0 || left + right > width || top + bottom > height) {
            throw std::runtime_error("data-border does not fit in the viewBox");
        }
    }
    // The box is stretched over whole pixels, so that a tile has no half-covered edge.
    drawing.Svg = fmt::format(R"(<svg{} width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none">)"
                              "<defs>{}</defs><g{}>{}</g></svg>",
                              Presentation(_root), RenderedSide(width, scale), RenderedSide(height, scale), x, y, width,
                              height, Extract(*this, symbol).Text(), Presentation(symbol), symbol.Content);
    return drawing;
}

}  // namespace baker
