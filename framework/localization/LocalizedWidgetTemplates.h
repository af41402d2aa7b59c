#pragma once
// Makes the localized text and image widgets usable in object templates:
//
//   { "type": "LocalizedText", "LocalizationKey": "Setting/SettingTitle", "fontSize": 40,
//     "LocalizationData": [ { "Language": "ChineseTraditional", "EnableFontSize": true, "FontSize": 30 } ] }
//
// They take every property of the plain Text and Image as well.
namespace Corvane::Framework::Runtime::Localization {

class LocalizedWidgetTemplates {
public:
    // Idempotent.
    static void Register();
};

}  // namespace Corvane::Framework::Runtime::Localization
