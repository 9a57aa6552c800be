#pragma once

#include <vector>

#include "progression/catalog/stage_data.h"

namespace quenvald {

class ChapterData;
class RandomGenerator;
struct EndlessFloorProgressionDataElement;

// The waves of one endless floor. Each is an unscripted stage of one of the floor's chapters, with the floor's hit
// points and damage in place of its own.
class EndlessWaves final {
public:
    EndlessWaves(const EndlessFloorProgressionDataElement& floor, const std::vector<const ChapterData*>& allChapters);

    // First a chapter, then one of its stages. The wave lasts until the next is drawn.
    const StageData& Draw(RandomGenerator& random);
    // All that a wave can be made from.
    std::vector<const StageData*> Sources() const;

private:
    void OverrideStageData(const StageData& source);

    const EndlessFloorProgressionDataElement& _floor;
    std::vector<std::vector<const StageData*>> _stagesByChapter;
    StageData _currentWaveData;
};

}  // namespace quenvald
