/*
 * Reads the ChannelSetting JSON into a shared object made on first use. FromJson insists on a
 * "Config" object, while the members inside it are optional and keep their defaults when absent.
 * The switches under Settings are read through ReadBool, and one of the wrong type rejects the
 * whole asset. After a failed load the slot stays empty and the next Instance call loads again.
 */
#include "framework/core/build/ChannelSetting.h"

#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"

namespace CorvaneBuild::Runtime {
namespace {

using json = nlohmann::json;

bool ReadBool(const json& obj, const char* key, bool& out, const std::string& place) {
    // An absent key counts as success and leaves the default in place; the test also guards the
    // lookup below, since indexing a const JSON object needs an existing key.
    if (!obj.contains(key)) return true;
    if (!obj[key].is_boolean()) {
        engine::Log::Error(place + "." + key + ": expected true or false");
        return false;
    }
    out = obj[key].get<bool>();
    return true;
}

}  // namespace

std::unique_ptr<ChannelSetting> ChannelSetting::FromJson(const std::string& text, const std::string& source) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("Config") || !j["Config"].is_object()) {
        engine::Log::Error(source + ": expected an object with a \"Config\" object");
        return nullptr;
    }
    const json& c = j["Config"];
    auto setting = std::make_unique<ChannelSetting>();
    // Unlike the switches, a name or identifier of the wrong type is passed over and the field
    // stays empty.
    if (c.contains("Name") && c["Name"].is_string()) setting->Config.Name = c["Name"].get<std::string>();
    if (c.contains("ApplicationIdentifier") && c["ApplicationIdentifier"].is_string())
        setting->Config.ApplicationIdentifier = c["ApplicationIdentifier"].get<std::string>();
    if (c.contains("Settings")) {
        const json& s = c["Settings"];
        // ReadBool appends the key to this, so a bad Profiler value is reported at
        // "Config.Settings.Profiler" after the source path.
        std::string place = source + ": Config.Settings";
        BuildSetting& b = setting->Config.Settings;
        if (!s.is_object() || !ReadBool(s, "BuildAppBundle", b.BuildAppBundle, place) ||
            !ReadBool(s, "BuildWithExpansionFiles", b.BuildWithExpansionFiles, place) ||
            !ReadBool(s, "CreateSymbolZip", b.CreateSymbolZip, place) ||
            !ReadBool(s, "Development", b.Development, place) ||
            !ReadBool(s, "Profiler", b.Profiler, place) || !ReadBool(s, "ShowSplash", b.ShowSplash, place) ||
            !ReadBool(s, "ShowEngineLogo", b.ShowEngineLogo, place))
            return nullptr;
    }
    return setting;
}

ChannelSetting* ChannelSetting::Instance() {
    if (!m_Instance) {
        std::string source = engine::Content::BuiltInContentFolder() + "/ChannelSetting.json";
        auto asset = engine::Content::LoadBuiltIn("ChannelSetting");
        if (!asset) {
            engine::Log::Error(source + ": missing");
            return nullptr;
        }
        m_Instance = FromJson(asset->text(), source);
    }
    return m_Instance.get();
}

void ChannelSetting::SetInstanceForTests(std::unique_ptr<ChannelSetting> setting) {
    m_Instance = std::move(setting);
}

}  // namespace CorvaneBuild::Runtime
