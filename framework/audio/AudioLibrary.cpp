/*
 * Reads a sound library from JSON and resolves numeric audio ids to clip objects. Parse walks the
 * root, its groups and their clip objects with one Reader, which gathers problems instead of
 * stopping at the first, and hands out the library only if none were found. Positions in the lists
 * form the ids, so null entries are kept as empty slots. Lookups split an id back into group and
 * index, and sounds and music use separate lists. RegisterDecoder must run before the content
 * system can load such assets through Parse.
 */
#include "framework/audio/AudioLibrary.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "framework/audio/AudioClipObject.h"
#include "framework/audio/AudioGroup.h"
#include "framework/utilities/RuntimeUtilities/Text.h"

namespace Corvane::Framework::Runtime::Audio {
namespace {

using json = nlohmann::json;
using CorvaneUtility::Runtime::RuntimeUtilities;

// Collects every problem of one file, each with its place.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    // Builds lines such as "lib.json: m_SoundGroups[0].m_AudioClipObjects[2].name: missing". An
    // empty place, used for faults of the whole file, leaves out the middle part.
    void Fail(const std::string& place, const std::string& message) {
        errors_.push_back(file_ + ": " + (place.empty() ? "" : place + ": ") + message);
    }
    // Rejects unknown keys so that a misspelt optional field is reported rather than quietly
    // replaced by its default.
    void OnlyFields(const json& node, const std::string& place, const std::set<std::string>& fields) {
        for (auto& [key, value] : node.items())
            if (!fields.count(key)) Fail(Join(place, key), "unknown field");
    }
    // Returns an empty string for an absent or mistyped field. Callers that must tell these from a
    // genuinely empty text have to look at the node themselves.
    std::string String(const json& node, const std::string& place, const char* field, bool required) {
        auto it = node.find(field);
        if (it == node.end()) {
            if (required) Fail(Join(place, field), "missing");
            return {};
        }
        if (!it->is_string()) {
            Fail(Join(place, field), "expected a string");
            return {};
        }
        return it->get<std::string>();
    }
    static std::string Join(const std::string& place, const std::string& field) {
        return place.empty() ? field : place + "." + field;
    }
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::string file_;
    std::vector<std::string> errors_;
};

// A null node is a valid empty slot and raises no error. Faulty objects may still be returned,
// which is harmless because any recorded error makes Parse discard the whole library.
std::shared_ptr<AudioClipObject> ReadClipObject(Reader& r, const json& node, const std::string& place) {
    if (node.is_null()) return nullptr;
    if (!node.is_object()) {
        r.Fail(place, "expected a clip object or null");
        return nullptr;
    }
    r.OnlyFields(node, place, {"name", "m_ReferenceAudioClip"});
    std::string name = r.String(node, place, "name", true);
    std::string guid = r.String(node, place, "m_ReferenceAudioClip", true);
    // String has already reported a missing or mistyped name; testing for a string here avoids a
    // second message about the same field.
    if (node.contains("name") && node["name"].is_string() && name.empty())
        r.Fail(Reader::Join(place, "name"), "expected a non-empty name");
    if (node.contains("m_ReferenceAudioClip") && node["m_ReferenceAudioClip"].is_string() &&
        !AssetReferenceAudioClip::IsGuidText(guid))
        r.Fail(Reader::Join(place, "m_ReferenceAudioClip"), "expected a GUID, got \"" + guid + "\"");
    return std::make_shared<AudioClipObject>(std::move(name), AssetReferenceAudioClip(std::move(guid)));
}

// Only the clip list is required; a group without a name or fold state is accepted. As with clip
// objects, null is allowed and keeps the group's number occupied.
std::shared_ptr<AudioGroup> ReadGroup(Reader& r, const json& node, const std::string& place) {
    if (node.is_null()) return nullptr;
    if (!node.is_object()) {
        r.Fail(place, "expected a group or null");
        return nullptr;
    }
    r.OnlyFields(node, place, {"m_GroupName", "m_AudioClipObjects", "m_IsFoldOut"});
    auto group = std::make_shared<AudioGroup>();
    group->m_GroupName = r.String(node, place, "m_GroupName", false);
    if (auto it = node.find("m_IsFoldOut"); it != node.end()) {
        if (it->is_boolean())
            group->m_IsFoldOut = it->get<bool>();
        else
            r.Fail(Reader::Join(place, "m_IsFoldOut"), "expected true or false");
    }
    auto clips = node.find("m_AudioClipObjects");
    if (clips == node.end()) {
        r.Fail(Reader::Join(place, "m_AudioClipObjects"), "missing");
    } else if (!clips->is_array()) {
        r.Fail(Reader::Join(place, "m_AudioClipObjects"), "expected a list");
    } else {
        // Each entry is appended, null or not. Skipping an empty one would move the later clips
        // down and change their ids.
        for (std::size_t i = 0; i < clips->size(); ++i)
            group->m_AudioClipObjects.push_back(
                ReadClipObject(r, (*clips)[i], place + ".m_AudioClipObjects[" + std::to_string(i) + "]"));
    }
    return group;
}

void ReadGroups(Reader& r, const json& root, const char* field, AudioLibrary::Groups& out) {
    auto it = root.find(field);
    if (it == root.end()) return r.Fail(field, "missing");
    if (!it->is_array()) return r.Fail(field, "expected a list");
    for (std::size_t i = 0; i < it->size(); ++i)
        out.push_back(ReadGroup(r, (*it)[i], std::string(field) + "[" + std::to_string(i) + "]"));
}

}  // namespace

std::shared_ptr<AudioLibrary> AudioLibrary::Parse(const std::string& text, const std::string& file) {
    Reader r(file);
    // With exceptions turned off, malformed text yields a discarded value, which is tested below.
    json root = json::parse(text, nullptr, false);
    auto library = std::make_shared<AudioLibrary>();
    if (root.is_discarded()) {
        r.Fail("", "not valid JSON");
    } else if (!root.is_object()) {
        r.Fail("", "expected an object");
    } else {
        r.OnlyFields(root, "", {"m_LibraryName", "m_RootPath", "m_SoundGroups", "m_MusicGroups"});
        library->m_LibraryName = r.String(root, "", "m_LibraryName", false);
        // The check preserves the default folder when the field is absent, since String would
        // return an empty text and overwrite it.
        if (root.contains("m_RootPath")) library->m_RootPath = r.String(root, "", "m_RootPath", false);
        ReadGroups(r, root, "m_SoundGroups", library->m_SoundGroups);
        ReadGroups(r, root, "m_MusicGroups", library->m_MusicGroups);
    }
    if (r.errors().empty()) return library;
    for (auto& e : r.errors()) engine::Log::Error(e);
    return nullptr;
}

void AudioLibrary::RegisterDecoder() {
    static bool done = false;
    if (done) return;
    done = true;
    // The asset's path is passed as the file name so that logged problems point to it; a rejected
    // library reaches the content system as null.
    engine::Content::RegisterDecoder<AudioLibrary>(
        kContentType, [](const std::vector<uint8_t>& bytes, const std::string&, const std::string& path) {
            return Parse(std::string(bytes.begin(), bytes.end()), path);
        });
}

std::shared_ptr<AudioClipObject> AudioLibrary::LoadSoundClipObject(int audioId) const {
    return GetClipObjectFromGroup(m_SoundGroups, audioId);
}

std::shared_ptr<AudioClipObject> AudioLibrary::LoadMusicClipObject(int audioId) const {
    return GetClipObjectFromGroup(m_MusicGroups, audioId);
}

const AudioLibrary::Groups& AudioLibrary::GetAudioGroups(AudioGroupType type) const {
    return type == AudioGroupType::Music ? m_MusicGroups : m_SoundGroups;
}

// Compares object identity, not names, and returns the first match: index 4 of group 1 gives 1004.
// Music groups are not searched, so a music clip gives -1.
int AudioLibrary::CalcAudioIds(const AudioClipObject* clipObject) const {
    if (!clipObject) return -1;
    for (std::size_t g = 0; g < m_SoundGroups.size(); ++g) {
        if (!m_SoundGroups[g]) continue;
        const auto& clips = m_SoundGroups[g]->AudioClipObjects();
        for (std::size_t i = 0; i < clips.size(); ++i)
            if (clips[i].get() == clipObject) return AudioIdFormula(static_cast<int>(g), static_cast<int>(i));
    }
    return -1;
}

// Refuses negative ids before the casts to an unsigned type. Unlike GetClipObjectFromGroup it logs
// nothing, and a bad id, a null group and an empty slot all give false.
bool AudioLibrary::ValidAudioId(const std::string& audioName, int audioId, AudioGroupType type) const {
    const Groups& groups = GetAudioGroups(type);
    if (audioId < 0) return false;
    std::size_t g = static_cast<std::size_t>(audioId / 1000), i = static_cast<std::size_t>(audioId % 1000);
    if (g >= groups.size() || !groups[g] || i >= groups[g]->AudioClipObjects().size()) return false;
    const auto& clip = groups[g]->AudioClipObjects()[i];
    return clip && clip->SafeName() == audioName;
}

std::shared_ptr<AudioClipObject> AudioLibrary::GetClipObjectFromGroup(const Groups& groups, int audioId) {
    using Text = RuntimeUtilities::Text;
    // Division truncates towards zero: 2015 gives group 2, while -1000 would give group -1, so ids
    // below -999 are refused before the vector is indexed.
    int groupIndex = audioId / 1000;
    if (audioId < -999 || groupIndex >= static_cast<int>(groups.size())) {
        engine::Log::Error(Text::Format("Invalid sound group Id (AudioId:{0})", audioId));
        return nullptr;
    }
    // Ids from -999 to -1 land in group 0 with a negative index, caught below.
    const auto& group = groups[static_cast<std::size_t>(groupIndex)];
    if (!group) {
        engine::Log::Error(
            Text::Format("Missing sound group: (groupId:{0},audioId:{1})", groupIndex, audioId));
        return nullptr;
    }
    // The remainder is the position, 15 for id 2015. A group can therefore address only indices 0
    // to 999; index 1000 of group 0 would share its id with the first clip of group 1.
    int index = audioId % 1000;
    if (index < 0 || index >= static_cast<int>(group->AudioClipObjects().size())) {
        engine::Log::Error(Text::Format("Invalid audio Id (AudioId:{0})", audioId));
        return nullptr;
    }
    // An empty slot is returned as null without a log entry, so callers have to check the result.
    return group->AudioClipObjects()[static_cast<std::size_t>(index)];
}

}  // namespace Corvane::Framework::Runtime::Audio
