/*
 * Mutate tries to read the text as JSON and rolls once to choose the kind of damage: raw bytes, a
 * run of digits in text that is not JSON, or values in the parsed tree, which is then written out
 * again. Every choice is drawn from the shared whim. Each change adds a line to `changes`, so a
 * failure can be told together with what led to it.
 */
#include "endure/mutator.h"

#include <array>
#include <climits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace quenvald {
namespace {

constexpr std::array OddIntegers{0, 1, -1, 2, 3, 7, 50, 1000, -1000, 1 << 30, INT_MAX - 1, INT_MAX, INT_MIN};
// 3e38 is close to the largest float, while 1e300 fits a double but overflows a float.
constexpr std::array OddFractions{0.0, -1.0, 1e-30, 1e-4, 0.5, 1000.0, 1e9, 3e38, -3e38, 1e300};
constexpr std::array OddTexts{"", "?", "{0}{9}{", "<b><color=", "01/01/0001 00:00:00", "12/31/9999 23:59:59", "../.."};
// These are JSON sources, not strings. The long run of nines is beyond 64 bits, so the parser
// turns it into a floating-point number.
constexpr std::array OddValues{"null", "true", "-1", "0.5", "99999999999999999999", "\"x\"", "[]", "{}", "[[null]]"};

// The pointers lead into the live tree and hold only until it changes, so ChangeValue collects the
// nodes afresh each time. The root has no parent.
struct Node {
    std::string path;
    Json* value;
    Json* parent;
};

void Collect(Json& value, Json* parent, const std::string& path, std::vector<Node>& nodes) {
    nodes.push_back({path, &value, parent});
    if (!value.is_structured()) return;
    for (const auto& entry : value.items()) {
        Collect(entry.value(), &value, path + '/' + entry.key(), nodes);
    }
}

void Remove(const Node& node) {
    for (auto entry = node.parent->begin(); entry != node.parent->end(); ++entry) {
        // Compared by address, since a list may hold several equal values and only the chosen one
        // must go.
        if (&*entry != node.value) continue;
        node.parent->erase(entry);
        return;
    }
}

}  // namespace

std::string Mutator::Mutate(std::string text, int mostValues) {
    std::optional<Json> json = ParseJson(text);
    // For JSON the one roll gives 20% damaged bytes, 10% a single value of any type and 70%
    // changes that keep the type.
    const float roll = _whim.Value();
    if (roll < 0.2f) {
        ChangeBytes(text);
    } else if (!json) {
        ChangeNumber(text);
    } else {
        // One value of the wrong type has the whole file refused, which would hide the other changes.
        const bool keepsTypes = roll > 0.3f;
        for (int left = keepsTypes ? _whim.Range(0, mostValues) + 1 : 1; left > 0; --left) {
            ChangeValue(*json, keepsTypes);
        }
        text = DumpJson(*json);
    }
    return text;
}

void Mutator::ChangeBytes(std::string& text) {
    const int size = static_cast<int>(text.size());
    const int at = _whim.Range(0, size);
    const int length = _whim.Range(1, 200);
    switch (_whim.Range(0, 6)) {
        case 0:
            text.resize(at);
            break;
        case 1:
            text.erase(at, length);
            break;
        case 2:
            text.insert(at, text.substr(_whim.Range(0, size), length));
            break;
        case 3:
            // Near the end the text grows: with 10 bytes, at 8 and length 5, two bytes go and five
            // zeros come, which makes 13.
            text.replace(at, length, length, '\0');
            break;
        case 4:
            text.insert(at, 100'000, '[');
            break;
        default:
            // Flips a single bit: bit 3 turns '1' (0x31) into '9' (0x39).
            text[at] = static_cast<char>(text[at] ^ (1 << _whim.Range(0, 8)));
    }
    changes.push_back(fmt::format("bytes at {}", at));
}

void Mutator::ChangeNumber(std::string& text) {
    constexpr const char* Digits = "0123456789";
    // Half of the time near the start, where a picture says how large it is.
    const int reach = _whim.Value() < 0.5f ? 100 : static_cast<int>(text.size());
    // A start beyond a short text finds nothing, just as a text without digits does, and both fall
    // back to ChangeBytes.
    const std::size_t at = text.find_first_of(Digits, _whim.Range(0, reach));
    if (at == std::string::npos) return ChangeBytes(text);
    const std::string number = fmt::format("{}", _whim.Pick(OddFractions));
    // Only digits are replaced, so a sign or fraction stays: \"-12.5\" with 0.5 put for 12 becomes
    // \"-0.5.5\". Digits that end the text give a huge count, which replace cuts to what is left.
    text.replace(at, text.find_first_not_of(Digits, at) - at, number);
    changes.push_back(fmt::format("the number at {} = {}", at, number));
}

void Mutator::ChangeValue(Json& root, bool keepsType) {
    std::vector<Node> nodes;
    Collect(root, nullptr, "", nodes);
    const Node& node = _whim.Pick(nodes);
    Json& value = *node.value;

    if (!keepsType) {
        value = Json::parse(_whim.Pick(OddValues));
    } else if (node.parent && (value.is_object() || _whim.Value() < 0.1f)) {
        changes.push_back(node.path + " removed");
        return Remove(node);
    } else if (value.is_number()) {
        value = OtherNumber(value);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_array()) {
        value = OtherList(value);
    } else if (value.is_string()) {
        // Another text of the file is likely to be a name that exists, but of the wrong kind or taken already.
        std::vector<Json> texts(OddTexts.begin(), OddTexts.end());
        const bool borrows = _whim.Value() < 0.6f;
        for (const Node& other : nodes) {
            if (borrows && other.value->is_string()) texts.push_back(*other.value);
        }
        value = _whim.Pick(texts);
    }
    changes.push_back(fmt::format("{} = {:.100}", node.path, DumpJson(value)));
}

Json Mutator::OtherNumber(const Json& number) {
    if (number.is_number_float()) return _whim.Pick(OddFractions);
    return _whim.Value() < 0.2f ? _whim.Range(0, 40) : _whim.Pick(OddIntegers);
}

Json Mutator::OtherList(Json list) {
    if (list.empty()) return Json::array({_whim.Pick(OddIntegers)});
    if (_whim.Value() < 0.4f) return Json::array();
    // Copied first, because growing the list may move its elements while the picked one is being
    // repeated.
    const Json repeated = _whim.Pick(list);
    list.insert(list.end(), _whim.Value() < 0.5f ? 1 : 40, repeated);
    return list;
}

}  // namespace quenvald
