/*
 * Reads the support mail values from the settings store and checks whether they are complete and
 * whether a typed phrase matches.
 */
#include "game/platform/SupportMailSettings.h"

#include "framework/core/CoreMain.h"
#include "framework/setting/SettingComponent.h"

namespace Halvoran {

SupportMailSettings SupportMailSettings::Load() {
    SupportMailSettings s;
    const auto* setting = Corvane::Framework::Runtime::CoreMain::Setting;
    // The member defaults stand here: port 587, the default phrase and empty strings for the rest,
    // so IsConfigured answers false.
    if (!setting) return s;
    s.server = setting->GetString(kServerKey);
    s.port = setting->GetInt(kPortKey, kDefaultPort);
    s.account = setting->GetString(kAccountKey);
    s.password = setting->GetString(kPasswordKey);
    s.recipient = setting->GetString(kRecipientKey);
    s.phrase = setting->GetString(kPhraseKey, kDefaultPhrase);
    return s;
}

bool SupportMailSettings::IsConfigured() const {
    // A stored port of zero or less counts as not set.
    return !server.empty() && port > 0 && !account.empty() && !password.empty() && !recipient.empty();
}

bool SupportMailSettings::Unlocks(const std::string& typed) const {
    return !phrase.empty() && typed == phrase;
}

}  // namespace Halvoran
