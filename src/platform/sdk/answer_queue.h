#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace quenvald {

// Answers that wait for the next frame, as those of a real service would. One that is posted during a delivery waits
// for the delivery after.
class AnswerQueue final {
public:
    void Post(std::function<void()> answer) { _answers.push_back(std::move(answer)); }

    void Deliver() {
        for (const std::function<void()>& answer : std::exchange(_answers, {})) {
            answer();
        }
    }

private:
    std::vector<std::function<void()>> _answers;
};

}  // namespace quenvald
