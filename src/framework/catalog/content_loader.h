#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/catalog/asset_kinds.h"
#include "framework/catalog/asset_manager.h"
#include "framework/catalog/record_faults.h"

namespace quenvald {

struct ContentFile {
    // Below the content folder, as faults name it.
    std::string path;
    std::string text;
};

// What content is checked against.
struct ContentRules {
    using Exists = std::function<bool(const std::string&)>;

    AssetKinds kinds;
    Exists hasText = [](const std::string&) { return true; };
    Exists hasPicture = [](const std::string&) { return true; };
    Exists hasSound = [](const std::string&) { return true; };
};

// Turns content files into records. It gathers every fault that it can find and throws them as one ContentError, a
// line each, naming the file, the record and the field.
class ContentLoader final {
public:
    // The records of these files, and after them those of each variant that a JSON merge patch makes of them. The files
    // are parsed only once, which is most of the work.
    static std::vector<std::unique_ptr<AssetManager>> LoadCatalogs(const std::vector<ContentFile>& files,
                                                                   const ContentRules& rules,
                                                                   const std::vector<ContentFile>& patches = {});

    // A file that is one record by itself, such as the settings.
    static void LoadRecord(const ContentFile& file, const ContentRules& rules,
                           const std::function<void(RecordReader&)>& read);

    const ContentRules& rules;

private:
    friend class ContentValue;

    struct Loaded {
        DataAsset* asset;
        RecordFaults faults;
    };

    explicit ContentLoader(const ContentRules& contentRules) : rules(contentRules) {}

    nlohmann::ordered_json Parse(const ContentFile& file);
    nlohmann::ordered_json ParseRecords(const ContentFile& file);
    void Merge(const ContentFile& file, nlohmann::ordered_json& catalog);
    void Patch(const ContentFile& patch, nlohmann::ordered_json& catalog);
    std::unique_ptr<AssetManager> Build(const nlohmann::ordered_json& catalog);
    void ReadAll(const nlohmann::ordered_json& catalog);
    void ThrowIfFaulty() const;

    DataAsset* Create(const std::string& kind, const std::string& name, const RecordFaults& faults);
    const DataAsset* Find(const std::string& name, const RecordFaults& faults) const;

    std::unique_ptr<AssetManager> _assets = std::make_unique<AssetManager>();
    OrderedMap<std::string, std::string> _fileOfRecord;
    std::vector<Loaded> _loaded;
    std::vector<std::string> _faults;
};

}  // namespace quenvald
