#pragma once

#include <string>

#include "framework/save/i_registry.h"
#include "framework/save/save_manager.h"
#include "framework/save/save_records.h"
#include "framework/save/save_text.h"
#include "platform/host/simulation.h"
#include "platform/scene/world.h"

namespace quenvald {

// A machine that runs nothing but the save manager, and can be started any number of times on the same files.
class SaveMachine final : public Simulation {
public:
    void PutSave(const std::string& version, const std::string& text) {
        files.Put("appinfo.json", AppInfo(version));
        files.Put("save.json", text);
    }

    // Whatever was running crashes.
    void Start() {
        Launch({.version = "1.0.0"});
        save = {};
        manager = &SceneRoot().AddChild("Save").Add<SaveManager>();
        manager->Register(registry);
        manager->TryLoad(save, info);
    }

    void Play() {
        ++save.playCount;
        registry.OnChanged.Raise();
    }

    std::string File(const std::string& name) const { return files.Read(name).text; }
    int WrittenPlayCount() const { return ReadSaveText<PlayerSave_0_5>(File("save.json")).playCount; }

    static std::string AppInfo(const std::string& version) {
        return WriteSaveText(AppInfoSave{SaveVersion::Parse(version)});
    }

    PlayerSave_0_5 save;
    SaveInfo info;
    IRegistry registry;
    SaveManager* manager = nullptr;
};

}  // namespace quenvald
