#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quenvald {

struct AbExperimentData;
struct AbTestSettingsData;

enum class VariantNameType { Full = 0, VariantNameOnly = 1 };

// Which group of each experiment this installation is in. The groups are drawn on the very first launch and kept in the
// preferences for good, each under its full name: "StartBalances.Generous", "StartBalances.ControlGroup".
namespace QelAbTest {

inline const std::string PrefixKey = "QelAbTest.";
inline const std::string VariantsKey = PrefixKey + "Variants";
inline constexpr const char* ControlVariant = "ControlGroup";
inline constexpr const char* NoneVariant = "";
inline constexpr char Separator = '.';

// Call it before the launch is counted.
void Initialize(const AbTestSettingsData& settings);

// Draws a full name. An experiment without variants gives NoneVariant.
std::string GetExperimentVariant(const AbExperimentData& experiment);

// NoneVariant when nothing is stored for it. A full name is always the first experiment's, whatever the id.
std::string GetSelectedVariantByExperimentId(std::string_view id, VariantNameType type);
std::vector<std::string> GetAllSelectedVariantNames();

}  // namespace QelAbTest

}  // namespace quenvald
