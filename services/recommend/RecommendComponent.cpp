/*
 * Asks a listing service for titles over HTTP and turns the JSON reply into list rows. OnEnable
 * starts the query coroutine; the parsed reply goes to ShowUI when that callback is set, and
 * otherwise to Fill and FillItem, which also start the icon downloads. The settings must be loaded
 * before the component is enabled, since an empty address ends the query at once. Both coroutines
 * may resume after the component is gone, so they hold engine::Ref handles and check them after
 * the await. The cancellation source serves the query alone; LoadIcon does not look at it.
 */
#include "services/recommend/RecommendComponent.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/net/HttpClient.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "game/common/UiPost.h"
#include "services/mail/ServiceSettings.h"

namespace CorvaneRecommend::Runtime {
namespace {

using CorvaneMail::Runtime::ServiceSettings;
using nlohmann::json;

// Reads a member leniently: absent or null gives an empty string, and a number gives its JSON
// text, so a score sent as 4.5 or as "4.5" reads the same. A boolean, list or object throws, which
// fails the whole reply and not just one title.
std::string TextOf(const json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return it->dump();
    throw std::runtime_error(std::string("member ") + name + " is not a text");
}

// Gives null both when the path is missing and when the object there lacks the component, so
// callers need a single check.
template <typename C>
C* Child(engine::GameObject* root, const char* path) {
    engine::GameObject* go = root->Find(path);
    return go ? go->GetComponent<C>() : nullptr;
}

void SetText(engine::GameObject* root, const char* path, const std::string& value) {
    if (auto* text = Child<engine::Text>(root, path)) text->SetText(value);
}

// Links leave for the system's opener only as http(s).
bool IsWebLink(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

}  // namespace

RecommendData RecommendData::Parse(const std::string& text) {
    // The false turns parse exceptions off: broken JSON comes back as a discarded value and is
    // reported with the same runtime_error as a reply that is a list or a bare number.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw std::runtime_error("the reply is not a JSON object");
    RecommendData data;
    // A missing code stays 0, which the query takes as success; a missing or null msg leaves an
    // empty list.
    if (auto code = j.find("code"); code != j.end()) {
        if (!code->is_number_integer()) throw std::runtime_error("code is not a whole number");
        data.code = code->get<int32_t>();
    }
    if (auto msg = j.find("msg"); msg != j.end() && !msg->is_null()) {
        if (!msg->is_array()) throw std::runtime_error("msg is not a list");
        for (const json& g : *msg) {
            if (!g.is_object()) throw std::runtime_error("a title is not a JSON object");
            GameInfo info;
            info.game = TextOf(g, "game");
            info.downloadURL = TextOf(g, "downloadURL");
            info.gameIcon = TextOf(g, "gameIcon");
            info.gameDes = TextOf(g, "gameDes");
            info.subDes = TextOf(g, "subDes");
            info.channelRate = TextOf(g, "channelRate");
            info.channelPlayer = TextOf(g, "channelPlayer");
            // Tags are more forgiving than the texts above: a gameTags that is no list, or an
            // entry that is no string, is skipped without failing the reply.
            if (auto tags = g.find("gameTags"); tags != g.end() && tags->is_array())
                for (const json& t : *tags)
                    if (t.is_string()) info.gameTags.push_back(t.get<std::string>());
            data.msg.push_back(std::move(info));
        }
    }
    return data;
}

std::string RecommendComponent::GroupDigits(const std::string& count, int64_t& value) {
    value = 0;
    try {
        std::size_t used = 0;
        if (!count.empty()) value = std::stoll(count, &used);
        // stoll stops at the first character it cannot read, so a partly read text is caught by
        // comparing lengths: "12a" gives 12 with used 2 of 3, and counts as 0.
        if (used != count.size()) value = 0;
    } catch (const std::exception&) {
        // Reached for text without leading digits and for numbers beyond 64 bits.
        value = 0;
    }
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Working from the right keeps the positions still to come unshifted: 1234567 has 7 digits, so
    // at is 4 (1234,567) and then 1 (1,234,567). The size is cast to int because "12" starts at -1
    // and must skip the loop, where an unsigned size would wrap.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

void RecommendComponent::LoadSettings() {
    m_Url = ServiceSettings::Get(ServiceSettings::kRecommendUrlKey);
    m_Game = ServiceSettings::Get(ServiceSettings::kRecommendGameKey);
    m_Channel = ServiceSettings::Get(ServiceSettings::kRecommendChannelKey);
}

void RecommendComponent::OnEnable() {
    QueryRecommendCorvaneGames().Forget();
}

void RecommendComponent::OnDisable() {
    CancelWebRequest();
}

// Marks the running query as cancelled. The request itself is not given the token and may still
// complete; the coroutine checks its own copy after resuming and drops the answer.
void RecommendComponent::CancelWebRequest() {
    if (!cancellation) return;
    cancellation->Cancel();
    cancellation.reset();
}

engine::Task<> RecommendComponent::QueryRecommendCorvaneGames() {
    if (m_Url.empty()) {
        engine::Log::Debug("recommend: no listing address set (setting RecommendUrl); nothing is asked");
        co_return;
    }
    if (!ServiceSettings::IsAllowedUrl(m_Url)) {
        engine::Log::Error("recommend: " + ServiceSettings::ForLog(m_Url) +
                           " refused: only https addresses are asked");
        co_return;
    }
    // The older query is cancelled before the new source replaces it, so only the newest answer
    // reaches the list even when replies arrive out of order.
    CancelWebRequest();
    cancellation = std::make_unique<engine::CancellationTokenSource>();
    auto token = cancellation->Token();
    ++requests;
    engine::HttpRequest request;
    request.method = "POST";
    request.url = m_Url;
    request.body = engine::HttpClient::FormEncode({{"game", m_Game}, {"channel", m_Channel}});
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    // m_timeOut counts seconds: the default 10 becomes 10000 ms.
    request.timeoutMs = m_timeOut * 1000;
    request.maxResponseBytes = ServiceSettings::kMaxJsonReplyBytes;
    // Taken before the await, because this may no longer exist when the coroutine resumes; members
    // are touched only after self.Get() has answered.
    engine::Ref<RecommendComponent> self(this);
    engine::HttpResponse response = co_await engine::HttpClient::SendAsync(std::move(request));
    // A later request, a disable or the object's end drop this answer quietly.
    if (token.IsCancellationRequested() || !self.Get()) co_return;
    if (!response.Ok()) {
        engine::Log::Debug("recommend: no list: " + response.Problem());
        co_return;
    }
    RecommendData data;
    try {
        data = RecommendData::Parse(response.body);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("recommend: the reply is not the expected list: ") + e.what());
        co_return;
    }
    // Any other code ends the query quietly, leaving the rows as they were.
    if (data.code != 0) co_return;
    // ShowUI takes the place of the built-in list: while it is set, Fill does not run and fills
    // does not grow.
    if (ShowUI) {
        ShowUI(data.msg);
        co_return;
    }
    Fill(data.msg);
}

void RecommendComponent::Fill(const std::vector<GameInfo>& list) {
    if (!Content || !RecommendItemTemplate) {
        engine::Log::Error("recommend: no list to fill");
        return;
    }
    // Rows are reused by index and all hidden first, so a shorter list leaves no stale ones: with
    // 5 rows and 3 titles, rows 3 and 4 stay hidden; with 5 rows and 7 titles, two are cloned.
    std::vector<engine::GameObject*> items = Content->Children();
    for (engine::GameObject* item : items) item->SetActive(false);
    for (std::size_t i = 0; i < list.size(); ++i) {
        engine::GameObject* item =
            i < items.size() ? items[i] : engine::ObjectTemplate::Clone(RecommendItemTemplate, Content);
        if (!item) continue;
        FillItem(item, list[i]);
        item->SetActive(true);
    }
    ++fills;
}

// The row may have shown another title before, so whatever that title left behind (icon, listener,
// tags) has to be reset here.
void RecommendComponent::FillItem(engine::GameObject* item, const GameInfo& info) {
    auto* icon = Child<engine::Image>(item, "Icon");
    engine::GameObject* load = item->Find("Load");
    if (icon) icon->gameObject()->SetActive(false);
    // The cache is keyed by title name, not by icon address, and a hit saves the download when the
    // form is opened again.
    if (auto cached = spriteCache.find(info.game); cached != spriteCache.end() && icon) {
        icon->SetSprite(cached->second);
        icon->gameObject()->SetActive(true);
        if (load) load->SetActive(false);
    } else if (ServiceSettings::IsAllowedUrl(info.gameIcon)) {
        // Not awaited: the texts below appear at once and the icon follows when it arrives.
        LoadIcon(item, info.game, info.gameIcon).Forget();
    }
    // Plain texts: nothing the service sends is read as markup.
    SetText(item, "GroupTxt/Name", info.game);
    SetText(item, "GroupTxt/Desc", info.gameDes);
    SetText(item, "GroupTxt/ScoreAndDesc/Desc", info.subDes);
    SetText(item, "GroupTxt/ScoreAndDesc/ScoreIcon/Score", info.channelRate);
    int64_t players = 0;
    const std::string grouped = GroupDigits(info.channelPlayer, players);
    SetText(item, "DownAndView/View", grouped);
    // An absent or unreadable count comes back as 0, and then the counter is hidden instead of
    // showing 0.
    if (engine::GameObject* view = item->Find("DownAndView/View")) view->SetActive(players != 0);
    if (auto* download = Child<engine::Button>(item, "Download")) {
        // Without this a reused row would keep its former listener, and one click would open two
        // links.
        download->onClick().RemoveAllListeners();
        engine::Ref<RecommendComponent> self(this);
        // info is captured by value because the parsed list is gone by the time of a click; self
        // covers a component that has ended, in which case the link still opens but ClickEvent is
        // not called.
        download->onClick().AddListener([self, info] {
            Halvoran::PlaySound(Corvane::Framework::Runtime::Audio::LibSounds::NormalButton);
            if (RecommendComponent* c = self.Get(); c && c->ClickEvent) c->ClickEvent(info.game);
            if (IsWebLink(info.downloadURL))
                engine::Application::OpenURL(info.downloadURL);
            else
                engine::Log::Error("recommend: the download link of " + info.game +
                                   " is no web link; not opened");
        });
    }
    engine::GameObject* tags = item->Find("GroupTxt/Tags");
    if (!tags) return;
    if (info.gameTags.empty()) {
        tags->SetActive(false);
        return;
    }
    tags->SetActive(true);
    // The first child serves as template and as first label. With 1 child and 3 tags two clones
    // are made, and the next fill finds 3 children to reuse.
    std::vector<engine::GameObject*> children = tags->Children();
    if (children.empty()) return;
    engine::GameObject* templ = children.front();
    for (engine::GameObject* child : children) child->SetActive(false);
    for (std::size_t j = 0; j < info.gameTags.size(); ++j) {
        engine::GameObject* tag =
            j < children.size() ? children[j] : engine::ObjectTemplate::Clone(templ, tags);
        if (!tag) continue;
        SetText(tag, "Text", info.gameTags[j]);
        tag->SetActive(true);
    }
}

// name and url are taken by value because the coroutine runs on after the caller's GameInfo is
// gone. The row and the component are held as separate references, since either may end first.
engine::Task<> RecommendComponent::LoadIcon(engine::GameObject* item, std::string name, std::string url) {
    engine::Ref<engine::GameObject> target(item);
    engine::Ref<RecommendComponent> self(this);
    engine::HttpRequest request;
    request.url = url;
    request.timeoutMs = m_timeOut * 1000;
    request.maxResponseBytes = ServiceSettings::kMaxIconBytes;
    engine::HttpResponse response = co_await engine::HttpClient::SendAsync(std::move(request));
    RecommendComponent* component = self.Get();
    if (!component || !response.Ok()) co_return;
    std::vector<uint8_t> bytes(response.body.begin(), response.body.end());
    auto texture = engine::Texture2D::FromPngBytes(bytes, "icon of " + name);
    // Without a texture the icon stays hidden and the Load object is left as it was.
    if (!texture) co_return;
    auto sprite = engine::Sprite::Create(
        texture,
        engine::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
        engine::Vector2{0, 0});
    // Cached before the row is checked, so a download that outlives its row still serves the next
    // fill.
    component->spriteCache[name] = sprite;
    engine::GameObject* go = target.Get();
    if (!go) co_return;
    if (auto* icon = Child<engine::Image>(go, "Icon")) {
        icon->SetSprite(sprite);
        icon->gameObject()->SetActive(true);
        if (engine::GameObject* load = go->Find("Load")) load->SetActive(false);
    }
}

void GoogleInAppReview::OpenReview() {
    engine::Log::Debug("in-app review: only a phone's store shows the review dialog; nothing opens here");
}

}  // namespace CorvaneRecommend::Runtime
