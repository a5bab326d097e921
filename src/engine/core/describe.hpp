#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>

// A type is described once, with BOOST_DESCRIBE_ENUM, BOOST_DESCRIBE_STRUCT or, inside a component,
// ENGINE_FIELDS. That one line serves templates, the static data, the save and the tools.

// Lists the fields that a template may set. Their keys are their names less a leading underscore.
#define ENGINE_FIELDS(Class, Base, ...) BOOST_DESCRIBE_CLASS(Class, (Base), (), (), (__VA_ARGS__))

namespace engine {

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

struct EnumMember {
    std::string_view Name;
    int Value;
};

namespace detail {

template <class List>
struct EnumTable;

template <template <class...> class List, class... Member>
struct EnumTable<List<Member...>> {
    static constexpr EnumMember Members[] = {{Member::name, int(Member::value)}...};
};

template <template <class...> class List, class... Item, class Visit>
void ForEachType(List<Item...>, [[maybe_unused]] Visit visit) {
    (visit(Item{}), ...);
}

std::string EnumName(std::span<const EnumMember> members, int value);
std::optional<int> ParseEnum(std::span<const EnumMember> members, std::string_view text);

}  // namespace detail

// The members in the order described.
template <DescribedEnum E>
constexpr std::span<const EnumMember> EnumMembers() {
    return detail::EnumTable<boost::describe::describe_enumerators<E>>::Members;
}

// The member's name, or the digits of a value that has none.
template <DescribedEnum E>
std::string EnumName(E value) {
    return detail::EnumName(EnumMembers<E>(), int(value));
}

// The member with this name or this number.
template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    const std::optional<int> value = detail::ParseEnum(EnumMembers<E>(), text);
    return value ? std::optional(E(*value)) : std::nullopt;
}

// Calls visit(key, field) for each described field in order, those of the bases first.
template <class T, class Visit>
void ForEachField(T& record, Visit&& visit) {
    using namespace boost::describe;
    using Record = std::remove_const_t<T>;
    if constexpr (DescribedRecord<Record>) {
        detail::ForEachType(describe_bases<Record, mod_any_access>{}, [&](auto base) {
            using Base = typename decltype(base)::type;
            ForEachField(static_cast<std::conditional_t<std::is_const_v<T>, const Base, Base>&>(record), visit);
        });
        detail::ForEachType(describe_members<Record, mod_any_access>{}, [&](auto member) {
            visit(std::string_view(member.name + (member.name[0] == '_')), record.*member.pointer);
        });
    }
}

}  // namespace engine
