#include "game/services/notification_service.hpp"

#include <algorithm>

namespace game {

NotificationService::NotificationService(PersistentData& persistentData) : _persistentData(persistentData) {
    _persistentData.LoadToObject(*this);
}

void NotificationService::SetNewSpellNotification(SpellId spellId, bool show) {
    (*_showNotificationSpells)[spellId] = show;
    _persistentData.SaveFromObject(*this);
}

bool NotificationService::GetSpellNotification(SpellId spellId) const {
    return _showNotificationSpells->contains(spellId) && _showNotificationSpells->at(spellId);
}

bool NotificationService::GetAnySpellNotification() const {
    return std::ranges::any_of(*_showNotificationSpells, [](const auto& flag) { return flag.second; });
}

}  // namespace game
