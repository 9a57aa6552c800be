/*
 * Surveys the interface as it stands and answers a line for each fault, starting with the path of
 * the object. Tap targets are judged by their shorter side, and visible labels go through
 * AuditLabel, which can add up to three lines for one label.
 */
#include "playtest/audit.h"

#include <fmt/core.h>

#include "platform/app/application.h"
#include "platform/text/label.h"
#include "platform/ui/ui.h"

namespace quenvald {
namespace {

// In canvas units, less a little for rounding.
constexpr float SmallestTarget = 87.5f;
constexpr float SmallestText = 21.5f;

void AuditLabel(const Label& label, std::vector<std::string>& faults) {
    const std::string text = label.PlainText();
    if (text.empty()) return;
    const auto report = [&](std::string_view fault) {
        faults.push_back(fmt::format("{} {}: \"{}\"", label.Object().Path(), fault, text));
    };

    // One such character is enough: START_GAME is caught by its underscore and {0} by its braces.
    // A finished text that really needs one of them is reported too.
    if (text.find_first_of("_{}<>@") != std::string::npos) report("shows a key, a placeholder or a tag");
    if (label.Overflows()) report("overflows");
    // A size of 30 at a scale of 0.5 counts as 15 and is reported. A mirrored label has a negative
    // scale, hence the absolute value.
    if (label.Arranged().size * std::abs(label.Object().WorldScale().y) < SmallestText) report("is too small to read");
}

}  // namespace

std::vector<std::string> AuditScreen() {
    std::vector<std::string> faults;
    const UiSurvey survey = App().ui->Survey();
    for (const TapTarget& target : survey.TapTargets()) {
        const Vec2 size = target.rect.Size();
        if (std::min(size.x, size.y) < SmallestTarget) {
            faults.push_back(fmt::format("{} is only {:.0f}x{:.0f}", target.object->Path(), size.x, size.y));
        }
    }
    for (const Graphic* graphic : survey.VisibleGraphics()) {
        if (const auto* label = dynamic_cast<const Label*>(graphic)) AuditLabel(*label, faults);
    }
    return faults;
}

}  // namespace quenvald
