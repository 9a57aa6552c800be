#pragma once

#include "platform/core/signal.h"

namespace quenvald {

class Spawner;

// The rule that says when a stage is won.
class StageCompletionValidator : public Trackable {
public:
    virtual ~StageCompletionValidator() = default;

    Signal<> OnStageComplete;

protected:
    void CompleteStage() { OnStageComplete.Raise(); }
};

// A stage is won when all of its enemies are gone.
class DefaultStageCompletionValidator final : public StageCompletionValidator {
public:
    explicit DefaultStageCompletionValidator(Spawner& spawner);
};

}  // namespace quenvald
