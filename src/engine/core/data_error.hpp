#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace engine {

// A piece of the data quoted in a message. The log has it whole; a screen, which has room for a few lines, gets a
// long one by a few dozen characters of its start and of its end, so that the rest of the sentence still shows.
struct Quote {
    std::string_view Text;
};

// The quote as a screen shows it.
std::string Shortened(Quote quote);

// A message about data in its two forms: whole, and with each quote shortened.
struct DataMessage {
    DataMessage(const char* text) : Whole(text), Brief(text) {}
    DataMessage(std::string_view text) : Whole(text), Brief(text) {}
    DataMessage(std::string text) : Whole(text), Brief(std::move(text)) {}
    DataMessage(std::string whole, std::string brief) : Whole(std::move(whole)), Brief(std::move(brief)) {}

    std::string Whole, Brief;
};

namespace detail {
template <class T>
const T& InWhole(const T& value) {
    return value;
}
inline std::string_view InWhole(const Quote& quote) {
    return quote.Text;
}
inline const std::string& InWhole(const DataMessage& message) {
    return message.Whole;
}
template <class T>
const T& InBrief(const T& value) {
    return value;
}
inline std::string InBrief(const Quote& quote) {
    return Shortened(quote);
}
inline const std::string& InBrief(const DataMessage& message) {
    return message.Brief;
}
template <class T>
using Whole = std::remove_cvref_t<decltype(InWhole(std::declval<const T&>()))>;
}  // namespace detail

// Formats a message that may quote data, through Quote, and take in other messages.
template <class... Args>
DataMessage Say(fmt::format_string<detail::Whole<Args>...> format, const Args&... args) {
    const fmt::string_view text = format;
    return {fmt::vformat(text, fmt::make_format_args(detail::InWhole(args)...)),
            fmt::vformat(text, fmt::make_format_args(detail::InBrief(args)...))};
}

// Data that cannot be used. The message names the file and the field.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
    explicit DataError(const DataMessage& message)
        : runtime_error(message.Whole), _brief(std::make_shared<const std::string>(message.Brief)) {}

    // The message with what it quotes shortened, for a screen.
    std::string_view Brief() const { return _brief ? std::string_view(*_brief) : std::string_view(what()); }

private:
    std::shared_ptr<const std::string> _brief;
};

// The reason that an error gives, in both forms; only a DataError quotes data.
DataMessage ReasonOf(const std::exception& error);

}  // namespace engine
