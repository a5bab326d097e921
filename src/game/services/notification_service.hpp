#pragma once

#include "engine/core/ref.hpp"
#include "game/data/persistent_data.hpp"

namespace game {

// Remembers which spells are new, from their unlock until the player looks at them.
class NotificationService final : public IService, public ILoader, public ISaver, public engine::Tracked {
public:
    explicit NotificationService(PersistentData& persistentData);

    void SetNewSpellNotification(SpellId spellId, bool show);
    bool GetSpellNotification(SpellId spellId) const;
    bool GetAnySpellNotification() const;

    void Load(GameSave& save) override { _showNotificationSpells = &save.ShowNotificationSpells; }
    void Save(GameSave& save) override { save.ShowNotificationSpells = *_showNotificationSpells; }

private:
    PersistentData& _persistentData;
    engine::OrderedMap<SpellId, bool>* _showNotificationSpells = nullptr;
};

}  // namespace game
