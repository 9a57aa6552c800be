/*
 * Wins the stage when the spawner completes, by raising OnStageComplete in answer to its signal.
 */
#include "run/context/stage_completion_validator.h"

#include "run/spawning/spawner.h"

namespace quenvald {

DefaultStageCompletionValidator::DefaultStageCompletionValidator(Spawner& spawner) {
    spawner.OnComplete.Subscribe(*this, &DefaultStageCompletionValidator::CompleteStage);
}

}  // namespace quenvald
