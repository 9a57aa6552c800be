/*
 * Writes the count of copies and raises their share for the bar to draw.
 */
#include "screens/gear_widgets/gear_progress_bar.h"

#include "platform/text/label.h"

namespace quenvald {

void GearProgressBar::SetProgress(int current, int required) {
    // Kept once, since the lines below overwrite the label that holds the format.
    if (!_progressLabel) _progressLabel = progressText->Text();
    if (required > 0) {
        progressText->SetFormatted(*_progressLabel, current, required);
        onProgress.Raise(static_cast<float>(current) / static_cast<float>(required));
    } else {
        // "3/0" would read as a mistake.
        progressText->SetNumber(current);
        onProgress.Raise(1.0f);
    }
}

}  // namespace quenvald
