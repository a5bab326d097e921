/*
 * Parses XML by recursive descent into a tree of elements that are views into the caller's text,
 * so that text must outlive the tree. One cursor, _at, is shared by all the methods: ReadElement
 * and ReadContent call each other for nested tags, and a span is cut from a remembered start to
 * the cursor. A mismatch ends in Fail, which throws. Reading stops at the root's closing tag.
 */
#include "baker/xml.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace baker {
namespace {

class Parser {
public:
    explicit Parser(std::string_view text) : _text(text) {}

    Element ReadDocument() {
        SkipToTag();
        return ReadElement();
    }

private:
    Element ReadElement() {
        // The cursor stands on the '<', where SkipToTag left it; the start keeps that sign in
        // Text.
        const std::size_t start = _at++;
        Element element;
        element.Name = ReadName();
        while (!Take("/>")) {
            if (Take(">")) {
                ReadContent(element);
                break;
            }
            element.Attributes.push_back(ReadAttribute());
        }
        element.Text = Since(start);
        return element;
    }

    Element::Attribute ReadAttribute() {
        const std::size_t start = _at;
        const std::string_view name = ReadName();
        if (!Take("=")) Fail(fmt::format("{} has no value", name));
        for (const std::string_view quote : {"\"", "'"}) {
            // Braces evaluate from left to right, so Since runs after ReadUntil has passed the
            // closing quote, and Text includes it.
            if (Take(quote)) return {name, ReadUntil(quote), Since(start)};
        }
        Fail(fmt::format("the value of {} is not in quotes", name));
    }

    void ReadContent(Element& element) {
        const std::size_t start = _at;
        for (SkipToTag(); !Sees("</"); SkipToTag()) element.Children.push_back(ReadElement());
        // Cut before the closing tag is taken, so Content ends just ahead of "</".
        element.Content = Since(start);
        if (!Take("</") || ReadName() != element.Name || !Take(">")) Fail(fmt::format("expected </{}>", element.Name));
    }

    /// Passes over text, comments and declarations.
    void SkipToTag() {
        while (true) {
            ReadUntil("<");
            // Back onto the '<', so that the longer openings can be tested whole. "<!" must come
            // last, as it also begins a comment and a CDATA section.
            --_at;
            if (Take("<!--")) {
                ReadUntil("-->");
            } else if (Take("<![CDATA[")) {
                ReadUntil("]]>");
            } else if (Take("<?") || Take("<!")) {
                ReadUntil(">");
            } else {
                return;
            }
        }
    }

    std::string_view ReadName() {
        const std::size_t start = _at;
        // At the end of the text the search gives npos; the clamp keeps _at a valid position for
        // substr.
        _at = std::min(_text.find_first_of(" \t\r\n=/<>\"'", _at), _text.size());
        if (_at == start) Fail("expected a name");
        return Since(start);
    }

    std::string_view ReadUntil(std::string_view end) {
        const std::size_t start = _at;
        const std::size_t found = _text.find(end, _at);
        // The cursor has not moved yet, so an unclosed comment is reported at the line where it
        // opens.
        if (found == std::string_view::npos) Fail(fmt::format("the file ends where {} is expected", end));
        _at = found + end.size();
        return _text.substr(start, found - start);
    }

    /// Passes over white space, and over `token` if it comes next.
    bool Take(std::string_view token) {
        _at = std::min(_text.find_first_not_of(" \t\r\n", _at), _text.size());
        if (!Sees(token)) return false;
        _at += token.size();
        return true;
    }

    bool Sees(std::string_view token) const { return _text.substr(_at).starts_with(token); }

    std::string_view Since(std::size_t start) const { return _text.substr(start, _at - start); }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw std::runtime_error(fmt::format("line {}: {}", 1 + std::ranges::count(Since(0), '\n'), problem));
    }

    std::string_view _text;
    std::size_t _at = 0;
};

}  // namespace

std::optional<std::string_view> Element::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(Attributes, attribute, &Attribute::Name);
    return found == Attributes.end() ? std::nullopt : std::optional(found->Value);
}

Element ParseXml(std::string_view text) {
    return Parser(text).ReadDocument();
}

}  // namespace baker
