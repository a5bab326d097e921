#pragma once

#include "engine/core/ref.hpp"
#include "game/data/persistent_data.hpp"

namespace game {

class PurchaseService;

// Remembers which spells are new, from their unlock until the player looks at them.
class NotificationService final : public IService, public ILoader, public ISaver, public engine::Tracked {
public:
    NotificationService(PersistentData& persistentData, const PurchaseService& purchaseService);

    void SetNewSpellNotification(SpellId spellId, bool show);
    bool GetSpellNotification(SpellId spellId) const;
    bool GetAnySpellNotification() const;

    // Drops the flags of spells whose row the spells tab never opens, which nothing could clear.
    void Load(GameSave& save) override;
    void Save(GameSave& save) override { save.ShowNotificationSpells = *_showNotificationSpells; }

private:
    PersistentData& _persistentData;
    const PurchaseService& _purchaseService;
    engine::OrderedMap<SpellId, bool>* _showNotificationSpells = nullptr;
};

}  // namespace game
