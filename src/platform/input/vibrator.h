#pragma once

#include <memory>
#include <vector>

namespace quenvald {

struct Vibration {
    // 0..1
    float strength = 0;
    float seconds = 0;
};

// The motor that shakes the device. The game plays patterns on it through Haptics.
class IVibrator {
public:
    virtual ~IVibrator() = default;
    virtual bool IsPresent() const = 0;
    // Takes the place of a vibration that is still going.
    virtual void Vibrate(Vibration vibration) = 0;
};

// The machine's first motor. Most desktops have none, and then it is simply not present.
std::unique_ptr<IVibrator> OpenSystemVibrator();

class SimulatedVibrator final : public IVibrator {
public:
    bool IsPresent() const override { return present; }
    void Vibrate(Vibration vibration) override { felt.push_back(vibration); }

    bool present = true;
    std::vector<Vibration> felt;
};

}  // namespace quenvald
