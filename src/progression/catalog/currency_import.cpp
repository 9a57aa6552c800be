/*
 * Loads the currency import table, in which a row must have an id and may leave out the rest.
 */
#include "progression/catalog/currency_import.h"

#include "framework/catalog/record_reader.h"

namespace quenvald {

void CurrencyTypeSerializedDataElement::Read(RecordReader& in) {
    in.Field("id", id).Required();
    in.Field("title", title);
    in.Field("icon", icon);
    in.Field("conversionFromHard", conversionFromHard);
}

void CurrencyTypeSerializedData::Read(RecordReader& in) {
    in.Field("list", list);
}

}  // namespace quenvald
