#pragma once

#include <initializer_list>
#include <utility>

#include "framework/catalog/content_value.h"

namespace quenvald {

// The rules that one field can be held to, in the line that reads it. They hold for its default too.
template <class T>
class FieldRules final {
public:
    FieldRules(const T& field, ContentValue value, bool isPresent)
        : _field(field), _value(std::move(value)), _isPresent(isPresent) {}

    // It is written, and is not null or empty.
    const FieldRules& Required() const {
        _value.CheckNotEmpty();
        return *this;
    }
    const FieldRules& AtLeast(T least) const { return Must(_field >= least, "be at least", least); }
    const FieldRules& Above(T bound) const { return Must(_field > bound, "be above", bound); }
    const FieldRules& AtMost(T most) const { return Must(_field <= most, "be at most", most); }
    // Unless it is empty, it is a key of the English texts.
    const FieldRules& TextKey() const {
        _value.CheckTextKey(_field);
        return *this;
    }

    // Unless it is empty, it is the name of a record of this kind.
    template <class Asset>
    const FieldRules& NameOf() const {
        const Asset* asset = nullptr;
        if (_isPresent && !_field.empty()) _value.Into(asset);
        return *this;
    }

private:
    const FieldRules& Must(bool holds, std::string_view rule, double number) const {
        if (!holds) _value.ReportBound(rule, number);
        return *this;
    }

    const T& _field;
    ContentValue _value;
    bool _isPresent;
};

// Reads one record of a content file. A field that is left out keeps its default; one that nobody names is a fault.
//
//     void ChestData::Read(RecordReader& in) {
//         in.Field("title", title).Required().TextKey();
//         in.Field("freeDurationInHour", freeDurationInHour).Above(0);
//         in.Field("bundleData", bundleData).Required();
//     }
class RecordReader final {
public:
    explicit RecordReader(const ContentValue& record) : faults(record.faults), _record(record) {}

    template <class T>
    FieldRules<T> Field(std::string_view name, T& field) {
        const auto [value, isPresent] = Take(name);
        if (isPresent) value.Into(field);
        return {field, value, isPresent};
    }

    // An enumeration, written as one of these names.
    template <class Enum>
    void Choice(std::string_view name, Enum& field,
                std::initializer_list<std::pair<std::string_view, std::type_identity_t<Enum>>> choices) {
        std::vector<std::string_view> names;
        for (const auto& choice : choices) {
            names.push_back(choice.first);
        }
        if (const auto chosen = Choose(name, names)) field = choices.begin()[*chosen].second;
    }

    // For a record whose field names are data, such as a table of texts.
    std::vector<std::string> FieldNames() const;
    bool WasNamed(std::string_view name) const;

    const RecordFaults& faults;

private:
    std::pair<ContentValue, bool> Take(std::string_view name);
    std::optional<std::size_t> Choose(std::string_view name, const std::vector<std::string_view>& names);

    const ContentValue& _record;
    std::vector<std::string> _named;
};

}  // namespace quenvald
