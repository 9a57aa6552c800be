/*
 * Reads the experiments and their variants from a record, and adds broken naming rules to the
 * reader's faults instead of stopping at the first.
 */
#include "services/experiments/ab_test_settings_data.h"

#include "framework/catalog/record_reader.h"
#include "services/experiments/qel_ab_test.h"

namespace quenvald {
namespace {

void ReadName(RecordReader& in, const std::string& field, std::string& name) {
    in.Field(field, name).Required();
    // The dot joins id and variant in a stored name. With dots allowed, "A" with "B.C" and "A.B"
    // with "C" would both become "A.B.C".
    if (name.find(QelAbTest::Separator) != std::string::npos) in.faults.Add(field, "must not contain a dot");
}

}  // namespace

void AbVariantData::Read(RecordReader& in) {
    ReadName(in, "variantName", variantName);
    // Such a variant could not be told from the control group once its name is stored.
    if (variantName == QelAbTest::ControlVariant) in.faults.Add("variantName", "is the control group's name");
    // The field is called value but holds the patch's file name. The member named value stays null
    // here.
    in.Field("value", patchFile).Required();
}

void AbExperimentData::Read(RecordReader& in) {
    ReadName(in, "id", id);
    in.Field("variants", variants);
    in.Field("controlGroupPercentage", controlGroupPercentage).AtLeast(0).AtMost(1);
}

void AbTestSettingsData::Read(RecordReader& in) {
    in.Field("experiments", experiments);
}

}  // namespace quenvald
