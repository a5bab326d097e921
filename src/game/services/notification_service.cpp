/*
 * Keeps one flag per spell in the save's own map, which Load points to and first rids of spells
 * that cannot be opened. A change is written into that map and saved at once, so Load must have
 * run before any other call.
 */
#include "game/services/notification_service.hpp"

#include <algorithm>

#include "game/services/economy/purchase_service.hpp"

namespace game {

NotificationService::NotificationService(PersistentData& persistentData, const PurchaseService& purchaseService)
    : _persistentData(persistentData), _purchaseService(purchaseService) {
    _persistentData.LoadToObject(*this);
}

void NotificationService::SetNewSpellNotification(SpellId spellId, bool show) {
    (*_showNotificationSpells)[spellId] = show;
    _persistentData.SaveFromObject(*this);
}

bool NotificationService::GetSpellNotification(SpellId spellId) const {
    // The contains check keeps a question about an unknown spell from failing or adding an entry.
    return _showNotificationSpells->contains(spellId) && _showNotificationSpells->at(spellId);
}

bool NotificationService::GetAnySpellNotification() const {
    return std::ranges::any_of(*_showNotificationSpells, [](const auto& flag) { return flag.second; });
}

void NotificationService::Load(GameSave& save) {
    _showNotificationSpells = &save.ShowNotificationSpells;
    // The tab lists every player spell, but a placeholder's row cannot be opened.
    const auto& listed = _purchaseService.AllPlayerSpellsMap();
    const auto canBeOpened = [&](SpellId id) {
        return listed.contains(id) && listed.at(id)->AvailableType != AvailableType::Fake;
    };
    for (auto flag = _showNotificationSpells->begin(); flag != _showNotificationSpells->end();) {
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        flag = canBeOpened(flag->first) ? std::next(flag) : _showNotificationSpells->erase(flag);
    }
}

}  // namespace game
