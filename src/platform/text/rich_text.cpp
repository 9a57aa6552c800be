/*
 * Splits marked-up UTF-8 into letters that each carry their own colour and scale. Parser tries
 * every '<' as a tag and falls back to reading it as a character, so a tag that it cannot read
 * stays visible. Colours and sizes are tracked on two separate stacks, which lets their tags
 * overlap without disturbing each other.
 */
#include "platform/text/rich_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

#include "platform/text/utf8.h"

namespace quenvald {
namespace {

constexpr char32_t PictureCharacter = 0xfffc;
constexpr std::string_view PictureFolder = "currency/";
constexpr float MinScale = 0.1f;
constexpr float MaxScale = 10;

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"black", Black},
    {"white", White},
    {"grey", Color::Rgb(0x808080)},
    {"red", Color::Rgb(0xff0000)},
    {"orange", Color::Rgb(0xff8000)},
    {"yellow", Color::Rgb(0xffff00)},
    {"green", Color::Rgb(0x00ff00)},
    {"cyan", Color::Rgb(0x00ffff)},
    {"blue", Color::Rgb(0x0000ff)},
    {"purple", Color::Rgb(0xa020f0)},
};

// The values of the tags of one kind that are open. Those nested deeper than any real text's change nothing.
template <class T>
class OpenTags final {
public:
    // Slot 0 holds the value outside all tags and is never overwritten, as Open raises the depth
    // before it stores.
    explicit OpenTags(T outside) : _values{outside} {}

    void Open(T value) {
        // The depth counts on past the last slot, so that each closing tag still meets its own
        // opening one. With eight slots, seven nested values take effect; an eighth leaves the
        // seventh in force.
        if (++_depth < _values.size()) _values[_depth] = value;
    }
    void Close() {
        // A closing tag with nothing open is ignored here, though it still disappears from the
        // text.
        if (_depth > 0) --_depth;
    }
    const T& Current() const { return _values[std::min(_depth, _values.size() - 1)]; }

private:
    std::array<T, 8> _values;
    std::size_t _depth = 0;
};

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, color] : NamedColors) {
        if (name == value) return color;
    }
    return Color::Parse(value);
}

// Answers a share of the whole text's size: "75%" is 0.75, and "40" in a text of size 32 is 1.25.
std::optional<float> ParseScale(std::string_view value, float textSize) {
    const bool percent = value.ends_with('%');
    if (percent) value.remove_suffix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), number);
    const float scale = number / (percent ? 100 : textSize);
    // Written as a negation so that NaN, which std::from_chars can read, is refused along with
    // zero and negative sizes.
    if (error != std::errc() || end != value.end() || !(scale > 0)) return std::nullopt;
    return std::clamp(scale, MinScale, MaxScale);
}

// A price's pattern may be on screen before it is filled in, so "{0}" must not be taken for a name.
Sprite ParsePicture(std::string_view name) {
    // The parameter is unsigned because std::isalnum is undefined for negative values, which bytes
    // outside ASCII may have as plain char.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    if (name.empty() || !std::ranges::all_of(name, isPlain)) return {};
    static std::string path;
    return path.assign(PictureFolder).append(name);
}

class Parser final {
public:
    Parser(float textSize, std::vector<Letter>& letters) : _textSize(textSize), _letters(letters) {}

    void Read(std::string_view text) {
        while (!text.empty()) {
            // Stopping at the next '<' as well keeps a lone one from swallowing a later tag: in "a
            // < b<br>" the first is text and the break still works.
            const std::size_t end = text.front() == '<' ? text.find_first_of("<>", 1) : text.npos;
            if (end != text.npos && text[end] == '>' && ReadTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                // Takes at least one byte, even from malformed input, so the loop comes to an end.
                ReadCharacter(TakeCharacter(text));
            }
        }
    }

private:
    void ReadCharacter(char32_t code) {
        if (code == '\t') code = ' ';
        // Other control characters are dropped. A carriage return is among them, so "\r\n" makes a
        // single break.
        if (code >= ' ' || code == '\n') Add(code);
    }

    bool ReadTag(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        if (equals == tag.npos) return ReadBareTag(tag);

        const std::string_view name = tag.substr(0, equals);
        std::string_view value = tag.substr(equals + 1);
        // The length test keeps a single quote mark from counting as both the opening and the
        // closing one.
        if (value.size() > 1 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);

        // Each value is parsed only under its own name, and one that fails to parse falls through
        // to the last branch, which leaves the tag as text. The split is at the equals sign alone,
        // hence the name "sprite name" with its blank.
        if (const auto color = name == "color" ? ParseColor(value) : std::nullopt) {
            _colors.Open(color);
        } else if (const auto scale = name == "size" ? ParseScale(value, _textSize) : std::nullopt) {
            // Scales replace one another and do not multiply: 50% inside 200% is half the text's
            // size.
            _scales.Open(*scale);
        } else if (const Sprite picture = name == "sprite name" ? ParsePicture(value) : Sprite()) {
            Add(PictureCharacter, picture);
        } else {
            return false;
        }
        return true;
    }

    bool ReadBareTag(std::string_view tag) {
        if (tag == "/color") {
            _colors.Close();
        } else if (tag == "/size") {
            _scales.Close();
        } else if (tag == "br") {
            Add('\n');
        } else {
            return false;
        }
        return true;
    }

    void Add(char32_t code, Sprite picture = {}) {
        _letters.push_back({code, picture, _colors.Current(), _scales.Current()});
    }

    float _textSize;
    std::vector<Letter>& _letters;
    OpenTags<std::optional<Color>> _colors{std::nullopt};
    OpenTags<float> _scales{1};
};

}  // namespace

void ParseRichText(std::string_view text, float textSize, std::vector<Letter>& letters) {
    letters.clear();
    Parser(textSize, letters).Read(text);
}

std::string WithoutTags(std::string_view text) {
    // The size passed below affects only the scales, which are thrown away here. A <br> does come
    // through, as a line break.
    std::vector<Letter> letters;
    ParseRichText(text, 1, letters);
    std::string plain;
    for (const Letter& letter : letters) {
        if (!letter.sprite) AppendCharacter(plain, letter.code);
    }
    return plain;
}

}  // namespace quenvald
