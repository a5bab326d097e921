#pragma once

#include "game/data/game_save.hpp"
#include "game/toolkit/service_locator.hpp"

namespace engine {
class Preferences;
}

namespace game {

// An owner of part of the save. Load keeps a pointer to the record's own containers, so the record sees
// every later change at once.
class ILoader {
public:
    virtual void Load(GameSave& save) = 0;

protected:
    ~ILoader() = default;
};

// Puts the owner's containers into a record that is about to be written.
class ISaver {
public:
    virtual void Save(GameSave& save) = 0;

protected:
    ~ISaver() = default;
};

class ILoadHandler {
public:
    virtual void LoadToObject(ILoader& loader) = 0;

protected:
    ~ILoadHandler() = default;
};

class ISaveHandler {
public:
    virtual void SaveFromObject(ISaver& saver) = 0;

protected:
    ~ISaveHandler() = default;
};

// The save store: holds the one GameSave and writes it whole, as JSON under one key of the preferences.
// An owner calls LoadToObject when it is made and SaveFromObject after each change.
class PersistentData final : public IService, public ILoadHandler, public ISaveHandler {
public:
    explicit PersistentData(engine::Preferences& preferences) : _preferences(preferences) {}
    PersistentData(const PersistentData&) = delete;
    PersistentData& operator=(const PersistentData&) = delete;

    // Reads the stored record. One that cannot be read throws, naming the file, and stays as it is.
    void Initialize();
    void Save();

    void LoadToObject(ILoader& loader) override;
    void SaveFromObject(ISaver& saver) override;

private:
    engine::Preferences& _preferences;
    GameSave _gameSave;
};

}  // namespace game
