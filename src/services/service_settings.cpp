/*
 * Loads settings.json into the three parts of ServiceSettings. The callback writes into the local
 * settings by reference, and only adjustTokens is required, so a file without the other sections
 * is still accepted.
 */
#include "services/service_settings.h"

#include "framework/catalog/content_loader.h"
#include "framework/catalog/record_reader.h"
#include "platform/storage/content.h"

namespace quenvald {

ServiceSettings LoadServiceSettings() {
    const std::string path = "settings.json";
    ServiceSettings settings;
    ContentLoader::LoadRecord({path, Content::Read(path)}, {}, [&](RecordReader& in) {
        in.Field("analytics", settings.analytics);
        in.Field("adjustTokens", settings.adjustTokens).Required();
        in.Field("abTests", settings.abTests);
    });
    return settings;
}

}  // namespace quenvald
