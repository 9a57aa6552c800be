/*
 * Parses content files into JSON, merges them into one catalog and turns that into linked, checked
 * records. LoadCatalogs builds the plain catalog first, then one more for each patch from a copy
 * of the merged JSON. Faults collect in _faults, and ThrowIfFaulty ends the load between stages,
 * so each stage can count on what the earlier ones established. Build gives its AssetManager away,
 * so a loader can serve only one Build.
 */
#include "framework/catalog/content_loader.h"

#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/catalog/record_reader.h"
#include "platform/core/errors.h"

namespace quenvald {
namespace {

using Json = nlohmann::ordered_json;

// Far more than any record needs, and far less than the stack can take.
constexpr int DeepestNesting = 64;

}  // namespace

std::vector<std::unique_ptr<AssetManager>> ContentLoader::LoadCatalogs(const std::vector<ContentFile>& files,
                                                                       const ContentRules& rules,
                                                                       const std::vector<ContentFile>& patches) {
    ContentLoader loader(rules);
    Json catalog = Json::object();
    for (const ContentFile& file : files) {
        loader.Merge(file, catalog);
    }

    std::vector<std::unique_ptr<AssetManager>> catalogs;
    catalogs.push_back(loader.Build(catalog));
    for (const ContentFile& patch : patches) {
        // After Build the first loader has no _assets left, and its _loaded still lists the plain
        // catalog's records.
        ContentLoader variantLoader(rules);
        Json variant = catalog;
        variantLoader.Patch(patch, variant);
        catalogs.push_back(variantLoader.Build(variant));
    }
    return catalogs;
}

std::unique_ptr<AssetManager> ContentLoader::Build(const Json& catalog) {
    // Going on without a file's records would bury its fault under those of every reference to them.
    ThrowIfFaulty();

    ReadAll(catalog);
    ThrowIfFaulty();
    // Create lists records written in place here too, so they are linked and checked like the
    // named ones.
    for (const Loaded& loaded : _loaded) {
        loaded.asset->Link(*_assets, loaded.faults);
    }
    ThrowIfFaulty();
    for (const Loaded& loaded : _loaded) {
        loaded.asset->Check(*_assets, loaded.faults);
    }
    ThrowIfFaulty();
    return std::move(_assets);
}

void ContentLoader::LoadRecord(const ContentFile& file, const ContentRules& rules,
                               const std::function<void(RecordReader&)>& read) {
    ContentLoader loader(rules);
    const Json json = loader.Parse(file);
    loader.ThrowIfFaulty();
    // The value keeps a reference to json, so json must be a local that outlives the read. The
    // path alone heads each fault, as there is no record name.
    ContentValue(loader, json, {loader._faults, file.path}).ReadRecord(read);
    loader.ThrowIfFaulty();
}

// The parser would let the last of two equal keys win without a word, so the keys are watched as they go by.
Json ContentLoader::Parse(const ContentFile& file) {
    const RecordFaults faults(_faults, file.path);
    std::vector<std::set<std::string>> keys;
    std::vector<std::string> path;
    // keys and path hold one entry for each object that is still open. In {"A": {"x": 1, "x": 2}}
    // the second "x" finds its name already in the inner set while path holds A and x, so the
    // fault names the field "A.x".
    const auto watch = [&](int depth, Json::parse_event_t event, const Json& parsed) {
        // The catch below turns this into a fault of the file, like a syntax error.
        if (depth > DeepestNesting) throw std::length_error("nested too deeply");
        if (event == Json::parse_event_t::object_start) {
            keys.emplace_back();
            path.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            keys.pop_back();
            path.pop_back();
        } else if (event == Json::parse_event_t::key) {
            path.back() = parsed.get<std::string>();
            if (!keys.back().insert(path.back()).second) faults.Add(fmt::to_string(fmt::join(path, ".")), "duplicate");
        }
        return true;
    };

    try {
        return Json::parse(file.text, watch);
    } catch (const std::exception& error) {
        faults.Add(fmt::format("bad JSON: {}", error.what()));
        return Json::object();
    }
}

Json ContentLoader::ParseRecords(const ContentFile& file) {
    Json json = Parse(file);
    // An empty object passes, so a file may hold no records.
    if (json.is_object() && std::all_of(json.begin(), json.end(), std::mem_fn(&Json::is_object))) return json;
    RecordFaults(_faults, file.path).Add("expected records by kind and then by name");
    return Json::object();
}

void ContentLoader::Merge(const ContentFile& file, Json& catalog) {
    Json json = ParseRecords(file);
    for (const auto& [kind, records] : json.items()) {
        for (const auto& [name, record] : records.items()) {
            // Names are claimed across all kinds, so two records called "soft" clash even under
            // different kinds.
            if (_fileOfRecord.Add(name, file.path)) {
                catalog[kind][name] = std::move(record);
            } else {
                RecordFaults(_faults, file.path).Add(name, "duplicate of a record in " + _fileOfRecord[name]);
            }
        }
    }
}

void ContentLoader::Patch(const ContentFile& patch, Json& catalog) {
    // A null in place of a record removes it, and a field set to null falls back to its default.
    // ParseRecords wants an object under each kind, so a patch cannot remove a whole kind with
    // null.
    catalog.merge_patch(ParseRecords(patch));
    // The catalog alone has loaded before any variant does, so whatever is wrong now is the patch's doing.
    for (const auto& records : catalog) {
        for (const auto& [name, record] : records.items()) {
            _fileOfRecord[name] = patch.path;
        }
    }
}

// Every record exists before any is read, so a reference may point either way.
void ContentLoader::ReadAll(const Json& catalog) {
    std::vector<std::pair<DataAsset*, ContentValue>> unread;
    for (const auto& [kind, records] : catalog.items()) {
        for (const auto& [name, record] : records.items()) {
            const RecordFaults faults(_faults, fmt::format("{}: {}", _fileOfRecord[name], name));
            if (name.empty()) faults.Add("a record needs a name");
            if (DataAsset* asset = Create(kind, name, faults)) unread.push_back({asset, {*this, record, faults}});
        }
    }
    // Reading may create records written in place. They go into _assets and _loaded, not into
    // unread, so this loop is not disturbed.
    for (const auto& [asset, value] : unread) {
        value.ReadRecord([target = asset](RecordReader& in) { target->Read(in); });
    }
}

void ContentLoader::ThrowIfFaulty() const {
    if (!_faults.empty()) throw ContentError(fmt::to_string(fmt::join(_faults, "\n")));
}

DataAsset* ContentLoader::Create(const std::string& kind, const std::string& name, const RecordFaults& faults) {
    std::unique_ptr<DataAsset> owned = rules.kinds.Create(kind);
    if (!owned) {
        faults.Add(fmt::format("\"{}\" is not a kind that a record can have", kind));
        return nullptr;
    }
    DataAsset* asset = owned.get();
    asset->name = name;
    // The manager keeps a record even when it refuses the name, so the pointer stays good for
    // _loaded and the caller.
    if (!_assets->Add(std::move(owned))) faults.Add("duplicate");
    _loaded.push_back({asset, faults});
    return asset;
}

const DataAsset* ContentLoader::Find(const std::string& name, const RecordFaults& faults) const {
    const DataAsset* asset = _assets->GetAsset(name);
    if (!asset) faults.Add(fmt::format("there is no record \"{}\"", name));
    return asset;
}

}  // namespace quenvald
