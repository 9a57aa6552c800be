#pragma once

namespace quenvald {

class DatabaseConfig;
class RectTransform;
class SceneObject;
class SeasonButtonController;
class SeasonCompleteController;
class SeasonTrackController;

// Its rows are Tier1 and so on, with the cells Free and Premium. The pass's pop-up goes on the other canvas.
SeasonTrackController& AddSeasonTrackScreen(SceneObject& tabArea, SceneObject& popUps, const DatabaseConfig& catalog);

// Fills its slot.
SeasonButtonController& AddSeasonButton(RectTransform& slot);

SeasonCompleteController& AddSeasonCompletePopUp(SceneObject& canvas);

}  // namespace quenvald
