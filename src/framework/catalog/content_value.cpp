/*
 * Converts JSON values into typed fields and reports what does not fit, at the value's place in
 * the content. Expect reports a misfit and tells the caller whether it may assign. Lists and
 * tuples go through Elements, which gives each element its own index in the faults. Reference
 * turns to ContentLoader to find a named record or create one in place, and ReadRecord hands an
 * object to a RecordReader. A ContentValue only refers to its loader and its JSON, so both must
 * outlive it.
 */
#include "framework/catalog/content_value.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "framework/catalog/content_loader.h"
#include "framework/catalog/record_reader.h"
#include "framework/utilities/int_vec2.h"
#include "platform/animation/curve.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/color.h"
#include "platform/graphics/sprite.h"
#include "platform/tween/ease.h"

namespace quenvald {
namespace {

// Compares as double, before any narrowing. 3000000000 passes for double but not for int, whose
// largest value is 2147483647.
template <class Number>
bool FitsIn(const nlohmann::ordered_json& json) {
    return json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<Number>::max();
}

}  // namespace

void ContentValue::Into(bool& field) const {
    if (Expect(json.is_boolean(), "true or false")) field = json.get<bool>();
}

void ContentValue::Into(int& field) const {
    // 2.0 is refused, because the parser stores it as a floating-point number.
    if (Expect(json.is_number_integer() && FitsIn<int>(json), "a whole number of 32 bits")) field = json.get<int>();
}

void ContentValue::Into(float& field) const {
    if (Expect(FitsIn<float>(json), "a number")) field = json.get<float>();
}

void ContentValue::Into(double& field) const {
    if (Expect(FitsIn<double>(json), "a number")) field = json.get<double>();
}

void ContentValue::Into(std::string& field) const {
    if (Expect(json.is_string(), "a text")) field = json.get<std::string>();
}

void ContentValue::Into(Vec2& field) const {
    IntoTuple(field.x, field.y);
}

void ContentValue::Into(Vec3& field) const {
    IntoTuple(field.x, field.y, field.z);
}

void ContentValue::Into(IntVec2& field) const {
    IntoTuple(field.x, field.y);
}

void ContentValue::Into(Color& field) const {
    // Text that does not parse and a value that is no text both end as nullopt, and so share one
    // message.
    const auto color = json.is_string() ? Color::Parse(json.get<std::string>()) : std::nullopt;
    if (Expect(color.has_value(), "a colour like \"#rrggbb\"")) field = *color;
}

void ContentValue::Into(Sprite& field) const {
    if (!Expect(json.is_string(), "a picture's name")) return;
    field = json.get<std::string>();
    if (field && !loader.rules.hasPicture(field.Path())) {
        faults.Add(fmt::format("there is no picture \"{}\"", field.Path()));
    }
}

void ContentValue::Into(AudioClip& field) const {
    if (!Expect(json.is_string(), "a sound's name")) return;
    const auto name = json.get<std::string>();
    field = name;
    if (field && !loader.rules.hasSound(name)) faults.Add(fmt::format("there is no sound \"{}\"", name));
}

void ContentValue::Into(Ease& field) const {
    const auto ease = json.is_string() ? ParseEase(json.get<std::string>()) : std::nullopt;
    if (Expect(ease.has_value(), "an ease like \"InOutSine\"")) field = *ease;
}

void ContentValue::Into(Curve& field) const {
    std::vector<Curve::Point> points;
    for (const ContentValue& element : Elements()) {
        // The reference is valid only until the next emplace_back, so each point is filled before
        // another is added.
        Curve::Point& point = points.emplace_back();
        element.IntoTuple(point.time, point.value);
    }
    field = Curve(points, Curve::Shape::Smooth);
}

void ContentValue::ReadRecord(const std::function<void(RecordReader&)>& read, std::string_view alreadyRead) const {
    if (!Expect(json.is_object(), "a record")) return;
    RecordReader in(*this);
    read(in);
    // Which fields were named is known only once read has run. alreadyRead excuses one that the
    // caller took itself.
    for (const auto& [field, value] : json.items()) {
        if (!in.WasNamed(field) && (alreadyRead.empty() || field != alreadyRead)) faults.Add(field, "unknown field");
    }
}

// A field that was left out arrives here as null. false, 0 and an empty object pass.
void ContentValue::CheckNotEmpty() const {
    if (json.is_null() || (json.is_string() && json.get_ref<const std::string&>().empty()) ||
        (json.is_array() && json.empty()))
        faults.Add("must not be missing or empty");
}

void ContentValue::CheckTextKey(const std::string& key) const {
    if (!key.empty() && !loader.rules.hasText(key)) faults.Add(fmt::format("there is no text \"{}\"", key));
}

void ContentValue::ReportBound(std::string_view rule, double number) const {
    faults.Add(fmt::format("must {} {:g}", rule, number));
}

void ContentValue::ReportWrongKind(const DataAsset& asset, const std::type_info& wanted) const {
    // typeid of the reference gives the record's actual class, not DataAsset.
    faults.Add(fmt::format("expected a {}, found a {}", AssetKinds::NameOf(wanted), AssetKinds::NameOf(typeid(asset))));
}

bool ContentValue::IsNull() const {
    return json.is_null();
}

bool ContentValue::Expect(bool fits, std::string_view wanted) const {
    if (!fits) faults.Add(fmt::format("expected {}", wanted));
    return fits;
}

std::vector<ContentValue> ContentValue::Elements() const {
    std::vector<ContentValue> elements;
    if (!Expect(json.is_array(), "a list")) return elements;
    elements.reserve(json.size());
    for (const auto& element : json) {
        // The size before the append is this element's index.
        elements.emplace_back(loader, element, faults.At(elements.size()));
    }
    return elements;
}

const DataAsset* ContentValue::Reference(const std::type_info& wanted) const {
    if (json.is_null()) return nullptr;
    if (json.is_string()) return loader.Find(json.get<std::string>(), faults);
    if (!Expect(json.is_object(), "a record or a record's name")) return nullptr;

    constexpr const char* KindField = "kind";
    // The field's own class is the kind unless the record names another.
    std::string kind = AssetKinds::NameOf(wanted);
    if (json.contains(KindField)) ContentValue(loader, json[KindField], faults.In(KindField)).Into(kind);
    // The empty name keeps the record out of the lookup by name, while the manager still owns it
    // and _loaded lists it for Link and Check.
    DataAsset* asset = loader.Create(kind, "", faults);
    if (asset) ReadRecord([&](RecordReader& in) { asset->Read(in); }, KindField);
    return asset;
}

template <class... Fields>
void ContentValue::IntoTuple(Fields&... fields) const {
    constexpr std::size_t Count = sizeof...(fields);
    // The exact size is checked first, since the indexing below has no bounds check. The comma
    // fold runs left to right, so [3, 4] puts 3 in x and 4 in y.
    if (!Expect(json.is_array() && json.size() == Count, fmt::format("a list of {} numbers", Count))) return;
    const std::vector<ContentValue> elements = Elements();
    std::size_t next = 0;
    (elements[next++].Into(fields), ...);
}

}  // namespace quenvald
