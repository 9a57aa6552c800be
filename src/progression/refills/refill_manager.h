#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace quenvald {

class Database;
class PlayerRegistry;
class RefillRegistry;
struct RefillableData;

// Ticks the refill clocks. It lives in the main menu only, so nothing refills during a run; the steps that were missed
// meanwhile are applied when it starts.
class RefillManager final : public Component {
public:
    void Construct(PlayerRegistry& playerRegistry, RefillRegistry& refillRegistry, const Database& database);
    void Initialize();
    // Applies every step that is due.
    void Refresh();

    void Update() override;
    void FocusChanged(bool focused) override;

private:
    void ApplyDueSteps(const RefillableData& rule);
    void StartClockIfShort(const RefillableData& rule);
    void OnCurrencyChanged(const std::string& currencyId);
    const std::vector<RefillableData>& Rules() const;

    PlayerRegistry* _playerRegistry = nullptr;
    RefillRegistry* _refillRegistry = nullptr;
    const Database* _database = nullptr;
    bool _isInitialized = false;
};

}  // namespace quenvald
