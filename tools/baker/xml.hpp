#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace baker {

/// An XML element as views into the text it was read from: enough to cut a sheet into pieces and
/// hand them on unchanged. Entities are left as they are written.
struct Element {
    struct Attribute {
        std::string_view Name;
        std::string_view Value;
        std::string_view Text;  ///< `name="value"`
    };

    std::string_view Name;
    std::string_view Text;     ///< From its opening tag through its closing tag.
    std::string_view Content;  ///< Between the two tags.
    std::vector<Attribute> Attributes;
    std::vector<Element> Children;

    std::optional<std::string_view> Find(std::string_view attribute) const;

    /// Calls `visit` for all the elements inside this one, at any depth, in the order written.
    void ForEachDescendant(const auto& visit) const {
        for (const Element& child : Children) {
            visit(child);
            child.ForEachDescendant(visit);
        }
    }
};

/// The root element of a document. A malformed one throws, with the line's number.
Element ParseXml(std::string_view text);

}  // namespace baker
