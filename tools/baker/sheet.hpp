#pragma once

#include <array>
#include <map>

#include "baker/system.hpp"
#include "baker/xml.hpp"

namespace baker {

/// One symbol of a sheet, made ready to render.
struct Drawing {
    std::string Name;    ///< `atlas/sheet/id`
    std::string Source;  ///< The file and the symbol, for messages.
    /// The symbol and only the definitions it uses, so that an edit elsewhere leaves this the same.
    std::string Svg;
    std::array<double, 4> Box{};
    std::optional<std::array<double, 4>> Border;
};

/// An SVG file of symbols and definitions. What it doesn't define is looked for in the palette.
class Sheet {
public:
    explicit Sheet(Path file, const Sheet* palette = nullptr);
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    std::vector<Drawing> Drawings() const;

private:
    class Extract;

    Drawing MakeDrawing(std::string_view id, const Element& symbol) const;

    Path _file;
    const Sheet* _palette;
    std::string _text;
    Element _root;
    // Apart, because a sprite is often named like its gradient: "fire", "panel".
    std::map<std::string_view, const Element*> _symbols;
    std::map<std::string_view, const Element*> _definitions;
    std::vector<const Element*> _styles;
};

}  // namespace baker
