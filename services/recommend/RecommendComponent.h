#pragma once
// The list of the maker's other titles: asked of the listing service each time the component is enabled
// and shown as items of a list (name, descriptions, score, player count, tags, icon, download button).
// The address, this title's name and the channel are settings; without an address nothing is asked.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace CorvaneRecommend::Runtime {

struct GameInfo {
    std::string game;
    std::string downloadURL;
    std::string gameIcon;
    std::string gameDes;
    std::string subDes;
    std::vector<std::string> gameTags;
    std::string channelRate;
    std::string channelPlayer;
};

struct RecommendData {
    int32_t code = 0;
    std::vector<GameInfo> msg;
    // Throws std::runtime_error on a reply of another form.
    static RecommendData Parse(const std::string& text);
};

class RecommendComponent : public engine::Component {
public:
    static constexpr int kDefaultTimeOutSeconds = 10;

    std::string m_Url;
    std::string m_Game;
    std::string m_Channel;
    int32_t m_timeOut = kDefaultTimeOutSeconds;
    // One list item, copied under the content as needed.
    engine::GameObject* RecommendItemTemplate = nullptr;
    // The list's content: the items are its children.
    engine::GameObject* Content = nullptr;
    std::function<void(const std::string&)> ClickEvent;
    std::function<void(const std::vector<GameInfo>&)> ShowUI;

    // Reads the address, title name and channel from the settings store.
    void LoadSettings();
    engine::Task<> QueryRecommendCorvaneGames();
    void CancelWebRequest();

    // "12,345"; empty or unreadable counts as 0.
    static std::string GroupDigits(const std::string& count, int64_t& value);
    const std::map<std::string, std::shared_ptr<engine::Sprite>>& SpriteCache() const { return spriteCache; }
    // How many requests were started and how many finished filling the list (tests).
    int Requests() const { return requests; }
    int Fills() const { return fills; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fill(const std::vector<GameInfo>& list);
    void FillItem(engine::GameObject* item, const GameInfo& info);
    engine::Task<> LoadIcon(engine::GameObject* item, std::string name, std::string url);

    std::unique_ptr<engine::CancellationTokenSource> cancellation;
    std::map<std::string, std::shared_ptr<engine::Sprite>> spriteCache;
    int requests = 0;
    int fills = 0;
};

// The in-app review: only phones have the store's review dialog.
class GoogleInAppReview {
public:
    static void OpenReview();
};

}  // namespace CorvaneRecommend::Runtime
