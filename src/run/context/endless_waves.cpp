#include "run/context/endless_waves.h"

#include "platform/core/random.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/endless_floor_data.h"

namespace quenvald {

EndlessWaves::EndlessWaves(const EndlessFloorProgressionDataElement& floor,
                           const std::vector<const ChapterData*>& allChapters)
    : _floor(floor) {
    for (const ChapterData* chapter : EndlessFloorProgressionData::GetChapterDatas(floor.chapters, allChapters)) {
        std::vector<const StageData*> stages = chapter->stages;
        std::erase_if(stages, [](const StageData* stage) { return !stage->CanBeEndlessWave(); });
        _stagesByChapter.push_back(std::move(stages));
    }
}

const StageData& EndlessWaves::Draw(RandomGenerator& random) {
    OverrideStageData(*random.Pick(random.Pick(_stagesByChapter)));
    return _currentWaveData;
}

std::vector<const StageData*> EndlessWaves::Sources() const {
    std::vector<const StageData*> sources;
    for (const auto& stages : _stagesByChapter) {
        sources.insert(sources.end(), stages.begin(), stages.end());
    }
    return sources;
}

void EndlessWaves::OverrideStageData(const StageData& source) {
    StageData& wave = _currentWaveData;
    wave.name = source.name;
    wave.maxAgentCount = source.maxAgentCount;
    wave.enemyHealthPointMultiplier = source.enemyHealthPointMultiplier;
    wave.enemyAttackPointMultiplier = _floor.damageMultiplier;
    wave.bucketDataList = source.bucketDataList;
    for (AgentBucketData& bucket : wave.bucketDataList) {
        bucket.hpRange = {_floor.hpMin, _floor.hpMax};
    }
}

}  // namespace quenvald
