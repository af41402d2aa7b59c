/*
 * Walks the content catalog and turns what is broken into a list of error texts. Collect drives
 * it: registered loaders fetch the assets, the loaded objects are then decoded, built or parsed,
 * and localization keys gathered from source code and templates are looked up in the dictionaries
 * of the game languages. Loaders, setups and extra checks live in one registry shared by the
 * process, so layers above have to add theirs before Collect runs. Run prints the list and derives
 * the exit code, and Main wraps Run with a data folder and a silent stderr log.
 */
#include "framework/resources/ContentCheck.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <regex>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "engine/app/AppOptions.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/CatalogTool.h"
#include "engine/content/TextAsset.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/TemplateContext.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/AudioLibrary.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/localization/LocalizationXml.h"
#include "framework/localization/LocalizedWidgetTemplates.h"
#include "framework/localization/RegexUnescape.h"
#include "framework/resources/MaterialAsset.h"
#include "framework/utilities/game/FilterHelp.h"

namespace Halvoran {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Corvane::Framework::Runtime::Localization::Language;
using Corvane::Framework::Runtime::Localization::LanguageName;
using Corvane::Framework::Runtime::Localization::LocalizationComponent;
using Corvane::Framework::Runtime::Localization::LocalizationXml;
using Corvane::Framework::Runtime::Localization::RegexUnescape;

// Upper bound for one wait: 3000 ticks of 1/60 s make 50 simulated seconds, after which a load
// counts as never finished.
constexpr int kMaxFrames = 3000;

// Loaders are found by catalog type, one for each type; setups and checks run in the order they
// were added.
struct Registry {
    std::map<std::string, ContentCheck::Loader> loaders;
    std::vector<ContentCheck::Check> checks;
    std::vector<std::function<void()>> setups;
};

// Built on first use, so code that registers during static initialization finds it ready whatever
// the order of the translation units.
Registry& Reg() {
    static Registry r;
    return r;
}

// Error lines logged while it lives, so a failed load is reported in the words of the code that failed.
class ErrorCapture {
public:
    ErrorCapture() {
        // The sink holds this object's address, which is why copying is ruled out: a copy would
        // remove the same sink a second time, and its own lines would never grow.
        sink_ = engine::Log::AddSink([this](const engine::LogLine& line) {
            if (line.level == engine::LogLevel::Error) lines_.push_back(line.text);
        });
    }
    ~ErrorCapture() { engine::Log::RemoveSink(sink_); }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }

private:
    int sink_ = 0;
    std::vector<std::string> lines_;
};

// Keeps the first occurrence and its position, so one fault that several assets run into is listed
// once. The search is linear, which suits a short error list.
void Append(std::vector<std::string>& errors, const std::vector<std::string>& lines) {
    for (auto& l : lines)
        if (std::find(errors.begin(), errors.end(), l) == errors.end()) errors.push_back(l);
}

const std::vector<std::string>& SourceFolders() {
    static const std::vector<std::string> folders = {"engine",   "framework", "config", "game",
                                                     "services", "debug",     "app"};
    return folders;
}

// The flag is set once a dictionary asset of the language has loaded. A language without one is
// left out of the key lookup, where it would otherwise report each key in use.
struct Dictionaries {
    bool any = false;
    std::unordered_map<std::string, std::string> keys;  // key -> file that holds it
};

struct Loaded {
    engine::ResourceLocation location;
    std::shared_ptr<void> object;
};

void RegisterDefaults() {
    // Runs at the first Collect only. As registering replaces, a loader added earlier for one of
    // these type names is overwritten here, while one added after the first run stays.
    static bool done = false;
    if (done) return;
    done = true;
    for (const char* text : {"Text", "Json", "Bytes"}) ContentCheck::RegisterType<engine::TextAsset>(text);
    ContentCheck::RegisterType<engine::Texture2D>("Texture");
    ContentCheck::RegisterType<engine::Sprite>("Sprite");
    ContentCheck::RegisterType<engine::ObjectTemplate>("Template");
    ContentCheck::RegisterType<engine::AudioClip>("Audio");
    // The C++ type given here must match the casts in Collect, which turn the untyped pointers
    // back without a check.
    ContentCheck::RegisterType<engine::Material>(MaterialAsset::kType);
    ContentCheck::RegisterType<Corvane::Framework::Runtime::Audio::AudioLibrary>(
        Corvane::Framework::Runtime::Audio::AudioLibrary::kContentType);
}

// The localized widgets of a template, by the same paths the template loader names.
void TemplateKeys(const json& node, const std::string& path, const std::string& file,
                  std::vector<ContentCheck::KeyUse>& out) {
    if (!node.is_object()) return;
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
        for (std::size_t i = 0; i < comps->size(); ++i) {
            const json& c = (*comps)[i];
            if (!c.is_object()) continue;
            std::string type = c.value("type", std::string());
            // Each widget type has its own enabling field; a component of another type yields no
            // enabling field and is passed over.
            const char* enable = type == "LocalizedText"    ? "EnableText"
                                 : type == "LocalizedImage" ? "EnableImage"
                                                            : nullptr;
            if (!enable) continue;
            // Only an explicit false excludes the widget. A missing field, or one that is no
            // boolean, counts as enabled, so its key is still checked.
            if (c.contains(enable) && c[enable].is_boolean() && !c[enable].get<bool>()) continue;
            auto key = c.find("LocalizationKey");
            if (key == c.end() || !key->is_string() || key->get_ref<const std::string&>().empty()) continue;
            // The place reads like "menu.json: Menu/Title.components[1].LocalizationKey" for the
            // second component of the child Title; the index counts all components, not just the
            // localized ones.
            out.push_back({key->get<std::string>(),
                           file + ": " + path + ".components[" + std::to_string(i) + "].LocalizationKey"});
        }
    }
    // A child without a text name is skipped together with everything below it, since no path
    // could be given for it.
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
        for (auto& child : *kids)
            if (child.is_object() && child.contains("name") && child["name"].is_string())
                TemplateKeys(child, path + "/" + child["name"].get<std::string>(), file, out);
}

void CheckSensitiveWords(std::vector<std::string>& errors) {
    std::string path = FilterHelp::FilePath();
    std::string text;
    if (!engine::File::Exists(path) || !engine::File::ReadText(path, text)) {
        errors.push_back(path + ": missing; the sensitive-word filter would pass every text");
        return;
    }
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR counts as a proper line end only with an LF right behind it; a CR as the very last
        // character fails the bounds test and is reported.
        bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (crlf) {
            ++i;
            ++line;
        } else if (text[i] == '\r' || text[i] == '\n') {
            errors.push_back(path + ": line " + std::to_string(line) + ": lines must end with CR LF");
            return;
        }
    }
    // A file can have correct line ends and still yield nothing to filter, so the split itself has
    // to produce at least one word.
    if (FilterHelp::SplitWords(text).empty()) errors.push_back(path + ": holds no word");
}

}  // namespace

void ContentCheck::RegisterLoader(const std::string& type, Loader loader) {
    // Assignment rather than insertion, so the last registration of a type wins.
    Reg().loaders[type] = std::move(loader);
}

void ContentCheck::AddCheck(Check check) {
    if (check) Reg().checks.push_back(std::move(check));
}

void ContentCheck::AddSetup(std::function<void()> setup) {
    if (setup) Reg().setups.push_back(std::move(setup));
}

bool ContentCheck::Pump(const std::function<bool()>& done) {
    // The condition is asked before each tick, so work that is already complete costs no frame.
    // Asking again after the loop lets completion in the very last tick count as success.
    for (int i = 0; i < kMaxFrames && !done(); ++i) engine::FrameLoop::Tick(1.0 / 60.0);
    return done();
}

std::vector<ContentCheck::KeyUse> ContentCheck::ScanSourceKeys(const std::string& sourceRoot) {
    // Accepts one or two identifiers before the 32 lowercase hex digits, so "[Menu.<hex>]" and
    // "[Menu.Title.<hex>]" match and a third identifier does not. The quotes are part of the match
    // but outside group 1, which holds the key with its brackets.
    static const std::regex kKey(
        R"re("(\[[A-Za-z_][A-Za-z0-9_]*(?:\.[A-Za-z_][A-Za-z0-9_]*)?\.[0-9a-f]{32}\])")re");
    std::vector<KeyUse> uses;
    for (auto& folder : SourceFolders()) {
        fs::path dir = fs::path(sourceRoot) / folder;
        std::error_code ec;
        // A folder the tree does not have is passed over; Collect reports the case where none of
        // them exists.
        if (!fs::is_directory(dir, ec)) continue;
        std::vector<fs::path> files;
        // The error_code forms end the walk of this folder on a failure instead of throwing out of
        // the check.
        for (auto it = fs::recursive_directory_iterator(dir, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            auto ext = it->path().extension().string();
            if (it->is_regular_file(ec) && (ext == ".cpp" || ext == ".h" || ext == ".hpp"))
                files.push_back(it->path());
        }
        // Sorted, so the first use reported is the same on every machine.
        std::sort(files.begin(), files.end());
        for (auto& file : files) {
            std::string text;
            if (!engine::File::ReadText(file.string(), text)) continue;
            std::string relative = fs::relative(file, sourceRoot, ec).generic_string();
            int line = 1;
            std::size_t start = 0;
            while (start < text.size()) {
                std::size_t end = text.find('\n', start);
                if (end == std::string::npos) end = text.size();
                std::string_view row(text.data() + start, end - start);
                // A cheap search that spares most rows the copy and the regular expression. Rows
                // are looked at singly, so a key is found only when its whole literal stands on
                // one line.
                if (row.find("\"[") != std::string_view::npos) {
                    std::string s(row);
                    for (std::sregex_iterator m(s.begin(), s.end(), kKey), none; m != none; ++m)
                        uses.push_back({(*m)[1].str(), relative + ":" + std::to_string(line)});
                }
                // For a last line without a line feed, end equals the text size, so start passes
                // it and the loop ends.
                start = end + 1;
                ++line;
            }
        }
    }
    return uses;
}

// The order of the stages matters: types and decoders are registered before the content system
// starts, assets load before anything inspects them, and template keys are gathered before the
// lookup. Later stages work on what did load, so one broken asset does not hide the faults of the
// others.
std::vector<std::string> ContentCheck::Collect(const Options& options) {
    std::vector<std::string> errors;
    if (!options.contentDir.empty()) engine::Paths::SetContentDir(options.contentDir);
    const std::string contentDir = engine::Paths::ContentDir();
    // With the content folder "/work/content" and no source root given, the sources are looked for
    // under "/work".
    const std::string sourceRoot =
        options.sourceRoot.empty() ? fs::path(contentDir).parent_path().string() : options.sourceRoot;
    const std::string catalogPath = engine::Paths::Join(contentDir, engine::CatalogTool::kCatalogFile);

    RegisterDefaults();
    MaterialAsset::RegisterDecoder();
    Corvane::Framework::Runtime::Localization::LocalizedWidgetTemplates::Register();
    Corvane::Framework::Runtime::Audio::AudioComponent::RegisterContentTypes();
    for (auto& setup : Reg().setups) setup();

    engine::Content::Reset();
    {
        ErrorCapture capture;
        auto init = engine::Content::Initialize();
        Pump([&] { return init.IsCompleted(); });
        // Without a catalog there is nothing to enumerate, and going on would bury the cause under
        // follow-up errors, so this is the one early return.
        if (!engine::Content::IsInitialized()) {
            Append(errors, capture.lines());
            if (errors.empty()) errors.push_back(catalogPath + ": the catalog cannot be read");
            return errors;
        }
    }
    {
        ErrorCapture quiet;  // the tool logs what it returns
        engine::CatalogTool::VerifyCatalog(contentDir, errors);
    }

    // Every asset once, in catalog order.
    std::vector<Loaded> loaded;
    // Several keys can lead to the same asset, so the primary key decides whether it was handled
    // already; a failed asset is not tried again either.
    std::set<std::string> seen;
    for (auto& locator : engine::Content::ResourceLocators())
        for (auto& key : locator.keys)
            for (auto& location : engine::Content::GetResourceLocations(key)) {
                if (!seen.insert(location.primaryKey).second) continue;
                auto loader = Reg().loaders.find(location.resourceType);
                if (loader == Reg().loaders.end()) {
                    errors.push_back(catalogPath + ": \"" + location.primaryKey +
                                     "\": no loader for the type \"" + location.resourceType + "\"");
                    continue;
                }
                // A fresh capture for each asset ties the logged lines to the load that caused
                // them. The loader's own message is used only when nothing was logged, so one
                // failure is not told twice.
                ErrorCapture capture;
                std::string error;
                auto object = loader->second(location, error);
                if (!object) {
                    Append(errors, capture.lines());
                    if (capture.lines().empty())
                        errors.push_back(engine::Paths::Join(contentDir, location.file) + ": " + error);
                    continue;
                }
                loaded.push_back({location, object});
            }

    // The game decodes a picture when it is first drawn; here each one is, so that damaged pixels show.
    for (auto& l : loaded) {
        // Sprites are decoded through the texture they refer to, textures directly; for other
        // types the pointer stays null and nothing is decoded.
        const engine::Texture2D* texture = nullptr;
        if (l.location.resourceType == "Sprite")
            texture = std::static_pointer_cast<engine::Sprite>(l.object)->texture().get();
        else if (l.location.resourceType == "Texture")
            texture = std::static_pointer_cast<engine::Texture2D>(l.object).get();
        std::string error;
        if (texture && !texture->Decode(&error)) errors.push_back(error);
    }

    // Templates build for real, under an inactive holder so that nothing in them wakes.
    std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> sprites;
    std::unordered_map<std::string, std::shared_ptr<engine::Material>> materials;
    for (auto& l : loaded) {
        if (l.location.resourceType == "Sprite") {
            auto sprite = std::static_pointer_cast<engine::Sprite>(l.object);
            // Each sprite can be found by its primary key and by its name. On a clash emplace
            // keeps the entry that came first in catalog order.
            sprites.emplace(l.location.primaryKey, sprite);
            sprites.emplace(sprite->name(), sprite);
        } else if (l.location.resourceType == MaterialAsset::kType) {
            auto material = std::static_pointer_cast<engine::Material>(l.object);
            materials.emplace(material->name(), material);
        }
    }
    // Both resolvers refer to local maps, so they have to be cleared before this function returns;
    // a template built later would otherwise read destroyed maps.
    engine::TemplateContext::SetSpriteResolver([&](const std::string& key) {
        auto it = sprites.find(key);
        return it == sprites.end() ? nullptr : it->second;
    });
    engine::TemplateContext::SetMaterialResolver([&](const std::string& key) {
        auto it = materials.find(key);
        return it == materials.end() ? nullptr : it->second;
    });
    std::vector<KeyUse> uses;
    engine::GameObject* holder = engine::GameObject::Create("ContentCheck");
    holder->SetActive(false);
    for (auto& l : loaded) {
        if (l.location.resourceType != "Template") continue;
        auto t = std::static_pointer_cast<engine::ObjectTemplate>(l.object);
        ErrorCapture capture;
        engine::GameObject* built = t->Instantiate(holder);
        // Lines logged during the build count as errors even when an object came back. The generic
        // message is added only for a build that failed without a word.
        Append(errors, capture.lines());
        if (!built && capture.lines().empty()) errors.push_back(t->file() + ": cannot be built");
        if (built) engine::GameObject::DestroyImmediate(built);
        std::string text;
        if (engine::File::ReadText(t->file(), text)) {
            // Keys are read from the template's JSON text rather than from the built object, which
            // is gone by now. Parsing is told not to throw and marks unreadable text as discarded
            // instead.
            json doc = json::parse(text, nullptr, false);
            if (!doc.is_discarded()) TemplateKeys(doc, t->name(), t->file(), uses);
        }
    }
    engine::GameObject::DestroyImmediate(holder);
    // Taken out while the maps they refer to still exist.
    engine::TemplateContext::SetSpriteResolver({});
    engine::TemplateContext::SetMaterialResolver({});

    // The dictionaries of every game language.
    std::unordered_map<std::string, std::shared_ptr<engine::TextAsset>> texts;
    for (auto& l : loaded)
        if (l.location.resourceType == "Text" || l.location.resourceType == "Json" ||
            l.location.resourceType == "Bytes")
            texts.emplace(l.location.primaryKey, std::static_pointer_cast<engine::TextAsset>(l.object));
    std::map<Language, Dictionaries> dictionaries;
    for (Language language : LocalizationComponent::GameLanguages()) {
        std::string name(LanguageName(language));
        Dictionaries& d = dictionaries[language];
        std::set<std::string> ofLanguage;
        // An asset is a dictionary of this language when it carries both the language name and the
        // dictionary label, so the two lookups are intersected by primary key.
        for (auto& l : engine::Content::GetResourceLocations(name)) ofLanguage.insert(l.primaryKey);
        std::set<std::string> found;
        for (auto& location :
             engine::Content::GetResourceLocations(LocalizationComponent::kDictionaryLabel)) {
            if (!ofLanguage.count(location.primaryKey)) continue;
            engine::CatalogEntry e;
            e.file = location.file;
            std::string asset = e.Name();
            if (asset != LocalizationComponent::kSceneDictionary &&
                asset != LocalizationComponent::kScriptDictionary)
                continue;
            // Noted before the loaded text is looked up, so a dictionary that is listed but failed
            // to load is not reported as absent too.
            found.insert(asset);
            auto text = texts.find(location.primaryKey);
            if (text == texts.end()) continue;  // its load failed, reported above
            d.any = true;
            std::string file = engine::Paths::Join(contentDir, location.file);
            LocalizationXml xml(language);
            try {
                xml.ParseLocalizationXml(text->second->text());
            } catch (const std::exception& ex) {
                errors.push_back(file + ": " + ex.what());
                continue;
            }
            for (auto& [key, value] : xml.KeyValue()) {
                std::string place =
                    file + ": Dictionary[@Language='" + name + "']/String[@Key='" + key + "']";
                // Only values with a backslash can hold an escape. The unescaped text is thrown
                // away; the call is made for the exception it raises on a bad sequence.
                if (value.Content.find('\\') != std::string::npos) {
                    try {
                        RegexUnescape::Unescape(value.Content);
                    } catch (const std::exception& ex) {
                        errors.push_back(place + ": " + ex.what());
                    }
                }
                // The scene and script dictionaries of a language share one set of keys. The first
                // file to bring a key stays its holder, and a second file with the same key is
                // reported against it.
                auto [at, added] = d.keys.emplace(key, file);
                if (!added && at->second != file)
                    errors.push_back(place + ": the key is in " + at->second + " as well");
            }
        }
        // Both dictionaries are required for each game language, even when the other one is
        // present.
        for (const char* asset :
             {LocalizationComponent::kSceneDictionary, LocalizationComponent::kScriptDictionary})
            if (!found.count(asset))
                errors.push_back(catalogPath + ": no \"" + std::string(asset) + "\" labelled \"" +
                                 LocalizationComponent::kDictionaryLabel + "\" and \"" + name + "\"");
    }

    // Every key in use, in every language that has dictionaries at all.
    bool anySource = false;
    for (auto& folder : SourceFolders())
        anySource = anySource || fs::is_directory(fs::path(sourceRoot) / folder);
    if (!anySource) errors.push_back(sourceRoot + ": no source tree to collect the localization keys from");
    std::vector<KeyUse> code = ScanSourceKeys(sourceRoot);
    // Uses in code go in front, so a key that appears in code and in a template is reported with
    // its place in the code.
    uses.insert(uses.begin(), code.begin(), code.end());
    std::unordered_set<std::string> reported;
    for (auto& use : uses) {
        // Only the first use of a key is looked up. A key used five times and missing from two
        // languages gives two errors, not ten.
        if (!reported.insert(use.key).second) continue;
        for (auto& [language, d] : dictionaries)
            if (d.any && !d.keys.count(use.key))
                errors.push_back(use.place + ": \"" + use.key + "\" is missing from the " +
                                 std::string(LanguageName(language)) + " dictionaries");
    }

    CheckSensitiveWords(errors);
    // Added checks come last, while the content system is still initialized, and append to the
    // same list.
    for (auto& check : Reg().checks) check(errors);
    return errors;
}

int ContentCheck::Run(const Options& options, std::ostream& out) {
    auto errors = Collect(options);
    for (auto& e : errors) out << e << "\n";
    if (errors.empty())
        out << "check-content: ok\n";
    else
        out << "check-content: " << errors.size() << (errors.size() == 1 ? " error\n" : " errors\n");
    out.flush();
    // The count of errors does not reach the exit code, which is 1 for one error as for many.
    return errors.empty() ? 0 : 1;
}

int ContentCheck::Main(const engine::AppOptions& options) {
    std::string temporary;
    if (options.dataDir.empty()) {
        std::string pattern = (fs::temp_directory_path() / "halvoran-check-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in the string itself, so the pattern holds
        // the real folder name afterwards.
        if (!mkdtemp(pattern.data())) {
            std::cerr << "check-content: cannot make a temporary data folder\n";
            return 1;
        }
        temporary = pattern;
        engine::Paths::SetDataDir(temporary);
    } else {
        engine::Paths::SetDataDir(options.dataDir);
    }
    // Every error is printed once, with its place, below; the log would repeat them.
    engine::Log::SetEchoToStderr(false);
    // Empty options keep the content folder already set and take the folder above it as the source
    // root.
    int code = Run({}, std::cout);
    engine::Content::Reset();
    if (!temporary.empty()) {
        // With an error_code a folder that cannot be removed neither throws nor changes the result
        // of the check.
        std::error_code ec;
        fs::remove_all(temporary, ec);
    }
    return code;
}

}  // namespace Halvoran
