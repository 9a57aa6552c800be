/*
 * Converts save records to JSON text and back, using the VisitFields lists for the shape of each
 * record. ToJson and FromJson choose a branch by the member's type at compile time and call
 * themselves for list elements and record members. Reading is strict about kinds but lenient about
 * keys: a wrong kind throws SaveFormatError, an unknown key is ignored, and a missing one leaves
 * the value from the defaults.
 */
#include "framework/save/save_text.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <ranges>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "framework/save/save_fields.h"
#include "platform/storage/json.h"

namespace quenvald {
namespace {

template <class T>
concept Plain = std::same_as<T, int> || std::same_as<T, bool> || std::same_as<T, std::string>;

// Clamping comes before the cast because a double beyond the range of float cannot be converted
// with a defined result. So 1e300 becomes the largest float, and NaN, which clamping would not
// remove, becomes 0.
float ToFiniteFloat(double value) {
    constexpr double Largest = std::numeric_limits<float>::max();
    return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -Largest, Largest));
}

// JSON numbers are doubles, and 0.1f as a double is 0.10000000149011612. This finds the one that is written 0.1.
double ShortestEquivalent(float value) {
    const double shortest = Json::parse(fmt::format("{}", value)).get<double>();
    return ToFiniteFloat(shortest) == value ? shortest : value;
}

template <class T>
Json ToJson(T& value) {
    // A std::string is also a range, so it must be caught here, ahead of the list branch.
    if constexpr (Plain<T>) {
        return value;
    } else if constexpr (std::same_as<T, float>) {
        return ShortestEquivalent(ToFiniteFloat(value));
    } else if constexpr (std::ranges::range<T>) {
        Json array = Json::array();
        // The element is a copy, since vector<bool> yields temporary proxies that cannot bind to a
        // T&.
        for (typename T::value_type element : value) {
            array.push_back(ToJson(element));
        }
        return array;
    } else {
        Json object = Json::object();
        VisitFields(value, [&](const char* key, auto& field) { object[key] = ToJson(field); });
        return object;
    }
}

void Require(bool holds, std::string_view key, std::string_view kind) {
    if (!holds) throw SaveFormatError(fmt::format("{} is not {}", key, kind));
}

template <class T>
void FromJson(const Json& json, std::string_view key, T& value) {
    if constexpr (std::same_as<T, int>) {
        const std::optional<int> number = JsonToInt(json);
        Require(number.has_value(), key, "an integer");
        value = *number;
    } else if constexpr (std::same_as<T, float>) {
        Require(json.is_number(), key, "a number");
        value = ToFiniteFloat(json.get<double>());
    } else if constexpr (std::same_as<T, bool>) {
        Require(json.is_boolean(), key, "true or false");
        value = json.get<bool>();
    } else if constexpr (std::same_as<T, std::string>) {
        Require(json.is_string(), key, "a text");
        value = json.get<std::string>();
    } else if constexpr (std::ranges::range<T>) {
        Require(json.is_array(), key, "a list");
        value.clear();
        for (const Json& entry : json) {
            // Each element starts from its initial values, so a key missing in one entry does not
            // take over the previous entry's value.
            typename T::value_type element{};
            FromJson(entry, fmt::format("an entry of {}", key), element);
            value.push_back(std::move(element));
        }
    } else {
        Require(json.is_object(), key, "an object");
        VisitFields(value, [&](const char* name, auto& field) {
            if (const auto found = json.find(name); found != json.end()) FromJson(*found, name, field);
        });
    }
}

}  // namespace

// The root is taken by value because the VisitFields overloads need a record that is not const.
template <class Root>
std::string WriteSaveText(Root root) {
    return DumpJson(ToJson(root));
}

template <class Root>
Root ReadSaveText(std::string_view text, Root defaults) {
    std::string error;
    const std::optional<Json> json = ParseJson(text, &error);
    if (!json) throw SaveFormatError(error);
    FromJson(*json, "the whole", defaults);
    return defaults;
}

// The templates are defined in this file, so a further root type needs its own line here to link.
template std::string WriteSaveText(PlayerSave_0_5);
template std::string WriteSaveText(AppInfoSave);
template PlayerSave_0_5 ReadSaveText(std::string_view, PlayerSave_0_5);
template PlayerSave_0_4 ReadSaveText(std::string_view, PlayerSave_0_4);
template AppInfoSave ReadSaveText(std::string_view, AppInfoSave);

}  // namespace quenvald
