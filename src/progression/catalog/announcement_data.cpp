/*
 * Loads the announcement's active flag and its gifts, demanding neither of them.
 */
#include "progression/catalog/announcement_data.h"

#include "framework/catalog/record_reader.h"

namespace quenvald {

void AnnouncementData::Read(RecordReader& in) {
    in.Field("isActive", isActive);
    in.Field("gifts", gifts);
}

}  // namespace quenvald
