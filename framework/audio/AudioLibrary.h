#pragma once
// The sound library asset: sound groups and music groups of clip objects, read
// from JSON. A clip object's audio id is its group's index times 1000 plus its
// index in the group; sound ids and music ids are counted apart.
//
//   { "m_LibraryName": "Halvoran", "m_RootPath": "Assets/Audio",
//     "m_SoundGroups": [ { "m_GroupName": "Sound", "m_IsFoldOut": false,
//                          "m_AudioClipObjects": [ { "name": "ClickPractice", "m_ReferenceAudioClip":
//                          "<guid>" } ] } ],
//     "m_MusicGroups": [ ... ] }
#include <memory>
#include <string>
#include <vector>

#include "framework/audio/AudioGroupType.h"

namespace Corvane::Framework::Runtime::Audio {

class AudioClipObject;
class AudioGroup;

class AudioLibrary {
public:
    using Groups = std::vector<std::shared_ptr<AudioGroup>>;
    // The catalog type of library assets.
    static constexpr const char* kContentType = "AudioLibrary";

    // Null, with every problem logged as "file: path: message", when the text is not a library.
    static std::shared_ptr<AudioLibrary> Parse(const std::string& text, const std::string& file);
    // Lets the content system load library assets (idempotent).
    static void RegisterDecoder();

    std::string m_LibraryName;
    std::string m_RootPath = "Assets/Audio";  // the authoring folder
    Groups m_SoundGroups;
    Groups m_MusicGroups;

    const std::string& LibraryName() const { return m_LibraryName; }
    const std::string& RootPath() const { return m_RootPath; }
    const Groups& SoundGroups() const { return m_SoundGroups; }
    const Groups& MusicGroups() const { return m_MusicGroups; }

    std::shared_ptr<AudioClipObject> LoadSoundClipObject(int audioId) const;
    std::shared_ptr<AudioClipObject> LoadMusicClipObject(int audioId) const;
    const Groups& GetAudioGroups(AudioGroupType type) const;

    static int AudioIdFormula(int groupIndex, int audioIndex) { return groupIndex * 1000 + audioIndex; }
    // The sound id of a clip object, -1 when no sound group holds it. For the authoring tools.
    int CalcAudioIds(const AudioClipObject* clipObject) const;
    // Whether the id addresses a clip object of that kind whose safe name is `audioName`. For the authoring
    // tools.
    bool ValidAudioId(const std::string& audioName, int audioId, AudioGroupType type) const;

    // The clip object of an id, or nothing with the reason logged.
    static std::shared_ptr<AudioClipObject> GetClipObjectFromGroup(const Groups& groups, int audioId);
};

}  // namespace Corvane::Framework::Runtime::Audio
