#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/catalog/data_asset.h"
#include "framework/catalog/record_faults.h"
#include "platform/core/math.h"

namespace quenvald {

class AudioClip;
class ContentLoader;
class Curve;
class Sprite;
enum class Ease;
struct Color;
struct IntVec2;

// One JSON value of a content file on its way into a field. What does not fit is reported and leaves the field as it
// was. A new type of field is one more overload of Into.
class ContentValue final {
public:
    ContentValue(ContentLoader& owner, const nlohmann::ordered_json& value, RecordFaults place)
        : loader(owner), json(value), faults(std::move(place)) {}

    void Into(bool& field) const;
    void Into(int& field) const;
    void Into(float& field) const;
    void Into(double& field) const;
    void Into(std::string& field) const;
    // Lists of two or three numbers.
    void Into(Vec2& field) const;
    void Into(Vec3& field) const;
    void Into(IntVec2& field) const;
    // "#rrggbb" or "#rrggbbaa".
    void Into(Color& field) const;
    // Paths below content/art and content/sound.
    void Into(Sprite& field) const;
    void Into(AudioClip& field) const;
    void Into(Ease& field) const;
    // A list of [time, value] pairs.
    void Into(Curve& field) const;

    // A reference; null leaves it empty.
    template <std::derived_from<DataAsset> Asset>
    void Into(const Asset*& field) const {
        const DataAsset* asset = Reference(typeid(Asset));
        field = dynamic_cast<const Asset*>(asset);
        if (asset && !field) ReportWrongKind(*asset, typeid(Asset));
    }

    // A row: any plain record with a method Read.
    template <class Row>
    requires requires(Row& row, RecordReader& in) { row.Read(in); }
    void Into(Row& field) const {
        ReadRecord([&](RecordReader& in) { field.Read(in); });
    }

    template <class T>
    void Into(std::optional<T>& field) const {
        if (!IsNull()) Into(field.emplace());
    }

    template <class T>
    void Into(std::vector<T>& field) const {
        field.clear();
        for (const ContentValue& element : Elements()) {
            if (element.IsNull()) {
                element.faults.Add("a list has no place for null");
            } else {
                element.Into(field.emplace_back());
            }
        }
    }

    // Reads an object's fields, and reports those that `read` did not name.
    void ReadRecord(const std::function<void(RecordReader&)>& read, std::string_view alreadyRead = "") const;

    void CheckNotEmpty() const;
    void CheckTextKey(const std::string& key) const;
    void ReportBound(std::string_view rule, double number) const;

    ContentLoader& loader;
    const nlohmann::ordered_json& json;
    RecordFaults faults;

private:
    bool IsNull() const;
    void ReportWrongKind(const DataAsset& asset, const std::type_info& wanted) const;
    bool Expect(bool fits, std::string_view wanted) const;
    std::vector<ContentValue> Elements() const;
    const DataAsset* Reference(const std::type_info& wanted) const;

    template <class... Fields>
    void IntoTuple(Fields&... fields) const;
};

}  // namespace quenvald
