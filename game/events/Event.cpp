/*
 * Runs an event graph as a chain of coroutines. ShowNode fills a node's texts, loads its picture,
 * turns the children on offer into options and hands the item to the tip panel, or to a main
 * window button for a timed node. It then waits on a completion source which a click action
 * settles through ChooseNode. That runs the chosen node's results and calls ShowNode on it, so
 * each level of the chain waits for the one below. The pending children gathered on the way stay
 * in the Event.
 */
#include "game/events/Event.h"

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>

#include "config/tables/CharacterTemplateData.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/Random.h"
#include "engine/tasks/OperationCanceledException.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/character/CharacterLogic.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/events/EventItemLogic.h"
#include "game/events/RandEventConditionBase.h"
#include "game/events/RandEventMgr.h"
#include "game/events/ResultBase.h"
#include "game/events/SpawnEventBtnPara.h"
#include "game/events/nodegraph/AnyValue.h"
#include "game/events/nodegraph/VariableBase.h"

namespace Halvoran::NodeEditor {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Localization::Language;
using Corvane::NodeEditor::Runtime::AnyValue;
using TextFormat = CorvaneUtility::Runtime::RuntimeUtilities::Text;

constexpr const char* kDefaultEventIcon = "ShiJianTuPian_0";
constexpr const char* kIntervalNotice = "{0}还有{1}年将会开始";
// Entry pictures with words painted in, which come in a Traditional Chinese version of their own.
constexpr std::array<const char*, 8> kLocalizedIcons = {
    "ShiJianTuPian_3",  "ShiJianTuPian_10", "ShiJianTuPian_20", "ShiJianTuPian_30",
    "ShiJianTuPian_34", "ShiJianTuPian_37", "ShiJianTuPian_39", "ShiJianTuPian_54"};

std::set<std::string>& Shown() {
    static std::set<std::string> shown;
    return shown;
}

void Send(const std::string& key, const std::any& para) {
    namespace HotFix = Corvane::Framework::Runtime::HotFix;
    Post(key, para);
}

// A variable gives nothing when its value is empty or a reference to nobody.
bool IsNone(const std::any& value) {
    if (!value.has_value()) return true;
    if (auto* c = std::any_cast<std::shared_ptr<CharacterLogic>>(&value)) return !*c;
    // A list that exists but has no characters in it still counts as a value, as do zero, false
    // and an empty text.
    if (auto* g = std::any_cast<std::shared_ptr<std::vector<std::shared_ptr<CharacterLogic>>>>(&value))
        return !*g;
    if (auto* t = std::any_cast<std::shared_ptr<Config::CharacterTemplateData>>(&value)) return !*t;
    return false;
}

std::string Fill(const std::string& text, const std::vector<std::any>& args, const char* what) {
    std::vector<TextFormat::Arg> values;
    values.reserve(args.size());
    for (const std::any& a : args) {
        std::string s;
        // An argument without a text form becomes an empty text instead of being dropped, so the
        // later arguments keep their placeholder numbers.
        if (!AnyValue::TryText(a, s)) s.clear();
        values.emplace_back(std::move(s));
    }
    try {
        return TextFormat::Format(text, values);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("the ") + what + " \"" + text +
                                 "\" does not fit the node's arguments: " + e.what());
    }
}

// A cached sprite at once; else loaded by its address and kept in the cache. Nothing when it does not load.
engine::Task<std::shared_ptr<engine::Sprite>> LoadIcon(std::string address) {
    if (ResMgr::HasInstance()) {
        auto& cache = ResMgr::Instance()->SpriteDic();
        auto hit = cache.find(address);
        if (hit != cache.end()) co_return hit->second;
    }
    if (engine::Content::GetResourceLocations(address).empty()) {
        engine::Log::Warning("Event: no picture \"" + address + "\"");
        co_return nullptr;
    }
    auto load = engine::Content::LoadAssetAsync<engine::Sprite>(address);
    std::shared_ptr<engine::Sprite> sprite = co_await load;
    if (!sprite) {
        if (load.IsValid()) load.Release();
        co_return nullptr;
    }
    // Asked again because the manager may have come or gone during the wait. Without one the
    // sprite is returned uncached.
    if (ResMgr::HasInstance()) ResMgr::Instance()->SpriteDic().emplace(address, sprite);
    co_return sprite;
}

bool IsEntry(const EventNode& node) {
    return dynamic_cast<const EntryEventNode*>(&node) != nullptr;
}

}  // namespace

Event::Event(std::shared_ptr<EventNodeViewAsset> asset) : m_EventNodeViewAsset(std::move(asset)) {
    if (!m_EventNodeViewAsset) throw std::invalid_argument("an event needs its graph");
    for (auto& variable : Variables()) {
        if (!variable) continue;
        // Checked first because emplace would silently keep the earlier of two values. The
        // dictionary is a snapshot for IsValid; Reset does not refresh it.
        if (m_VariableDic.count(variable->Name()))
            throw std::runtime_error("the graph " + m_EventNodeViewAsset->AssetGuid.ToString() +
                                     " has two variables named \"" + variable->Name() + "\"");
        m_VariableDic.emplace(variable->Name(), variable->GetValue());
    }
}

std::shared_ptr<Event> Event::Create(std::shared_ptr<EventNodeViewAsset> asset) {
    // make_shared cannot reach the private constructor. The event must be owned by a shared
    // pointer, since Show calls shared_from_this.
    return std::shared_ptr<Event>(new Event(std::move(asset)));
}

const ConditionBase::Variables& Event::Variables() const {
    return m_EventNodeViewAsset->SmartView()->GetVariableView()->VariableBases();
}

bool Event::IsValid() const {
    return std::none_of(m_VariableDic.begin(), m_VariableDic.end(),
                        [](const auto& entry) { return IsNone(entry.second); });
}

bool Event::CheckEntry() {
    const auto& entry = m_EventNodeViewAsset->SmartView()->GetEntryEventNode();
    // A graph without an entry node counts as having no conditions to fail.
    return !entry || ConditionBase::CheckCondition(entry->m_Conditions, &Variables());
}

void Event::Reset() {
    m_EventNodeViewAsset->SmartView()->GetVariableView()->Reset();
}

engine::Task<> Event::Trigger() {
    return Show(m_EventNodeViewAsset->SmartView()->GetEntryEventNode());
}

engine::Task<> Event::Trigger(NodePtr rootNode) {
    return Show(std::move(rootNode));
}

engine::Task<> Event::Show(NodePtr rootNode) {
    // The coroutine is static and takes the event by value, so its frame keeps the event alive
    // while it waits.
    return ShowNode(shared_from_this(), std::move(rootNode));
}

bool Event::JudgeHasChildNodes(const EventNode& node) const {
    return !m_EventNodeViewAsset->SmartView()->FindChildNodes(node).empty();
}

Event::Groups Event::CalcAvailableNode(const EventNode& rootNode) {
    Groups groups;
    for (auto& child : m_EventNodeViewAsset->SmartView()->FindChildNodes(rootNode)) {
        auto node = std::dynamic_pointer_cast<EventNode>(child);
        if (!node) continue;
        // Children with a delay are set aside without running their conditions; with afterYears at
        // 0 such a child is judged like the others. A child whose conditions fail is dropped
        // unless it is of the UntilTrigger kind. Children titled A, B, A that all hold give two
        // groups, A with two nodes and B with one. A second call for the same node would record
        // its pending children again.
        if (node->eventType == EventType::AfterTrigger && node->afterYears > 0) {
            m_AfterNodeIds.emplace_back(*m_EventNodeViewAsset, *node, node->afterYears);
        } else if (ConditionBase::CheckCondition(node->m_Conditions, &Variables())) {
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [&](const auto& g) { return g.first == node->m_Title; });
            if (group == groups.end()) group = groups.insert(groups.end(), {node->m_Title, {}});
            group->second.push_back(node);
        } else if (node->eventType == EventType::UntilTrigger) {
            m_UntilNodeIds.emplace_back(*m_EventNodeViewAsset, *node);
        }
    }
    return groups;
}

const std::set<std::string>& Event::ShownGraphs() {
    return Shown();
}

void Event::LogEnded(const std::string& what, const std::exception& e) {
    if (dynamic_cast<const engine::OperationCanceledException*>(&e))
        engine::Log::Debug(what + " ended with its tip or button gone");
    else
        engine::Log::Error(what + " ended in an error: " + e.what());
}

engine::Task<> Event::ShowNode(std::shared_ptr<Event> self, NodePtr node) {
    if (!node) throw std::invalid_argument("an event node to show is missing");
    const std::vector<std::any>& args = node->GetArgs(self->Variables());
    engine::TaskCompletionSource<> done;
    auto item = std::make_shared<EventItemLogic>();
    item->SetName(Fill(node->m_Title, args, "title"))
        .SetDescription(Fill(node->m_Content, args, "text"))
        .SetEventType(node->eventType);

    // An entry node without a picture gets the default one, while another node may go without. For
    // an entry in Traditional Chinese, ShiJianTuPian_3 becomes ShiJianTuPian_3_TC, but
    // ShiJianTuPian_4, which is not in the list, stays as it is.
    std::string iconAddress = node->OptionIcon;
    if (IsEntry(*node)) {
        iconAddress = static_cast<const EntryEventNode&>(*node).EventIcon;
        const Language language = CoreMain::Loc ? CoreMain::Loc->GetLanguage() : Language::Unspecified;
        if (iconAddress.empty())
            iconAddress = kDefaultEventIcon;
        else if (language == Language::ChineseTraditional &&
                 std::find(kLocalizedIcons.begin(), kLocalizedIcons.end(), iconAddress) !=
                     kLocalizedIcons.end())
            iconAddress += "_TC";
    }
    if (!iconAddress.empty()) {
        auto icon = LoadIcon(iconAddress);
        item->SetIcon(co_await icon);
    }

    std::vector<OptionsPara> options;
    for (auto& [title, members] : self->CalcAvailableNode(*node)) {
        // Children that share a title are variants of one option: one is drawn here and the button
        // leads to it. CalcAvailableNode creates a group just to add a node to it, so there is at
        // least one member to draw.
        NodePtr chosen =
            members[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(members.size())))];
        OptionsPara option;
        option.SetInfo(chosen->m_Title)
            .SetIsRoamEvent(chosen->eventType == EventType::RoamEvent ||
                            (chosen->eventType == EventType::BowFragEvent && chosen->canGetInRoam))
            .SetIsLast(!self->JudgeHasChildNodes(*chosen))
            .SetClickAction([weak = std::weak_ptr<Event>(self), chosen, done]() -> engine::Task<bool> {
                // The action holds the event weakly, so the item does not keep it alive. When the
                // event has gone, the source is still settled and the click gives false. The inner
                // lambda takes the source as a parameter because a coroutine's frame copies its
                // parameters, whereas captures would go with the temporary lambda.
                std::shared_ptr<Event> event = weak.lock();
                if (!event)
                    return [](engine::TaskCompletionSource<> d) -> engine::Task<bool> {
                        d.TrySetResult();
                        co_return false;
                    }(done);
                return ChooseNode(std::move(event), chosen, done);
            });
        options.push_back(std::move(option));
    }
    const bool hasOptions = !options.empty();
    item->SetOptions(std::move(options));
    Shown().insert(self->m_EventNodeViewAsset->AssetGuid.ToString());

    if (node->eventType == EventType::IntervalTrigger) {
        const bool placed = self->StartIntervalButton(*node, item, done);
        // A timed event waits on its button rather than in the panel, so time runs on and the
        // event flag is cleared right away.
        IGameMgr::Current().ChangeTimeState(TimeState::Normal);
        RandEventMgr::Instance()->SetHasOccurEvent(false);
        // Without a button no one can reach the options.
        if (!placed) co_return;
    } else {
        TipPara para;
        para.SetTipType(TipType::Choose).SetEventLogic(item);
        Send("TipPanelShowTip", std::any(para));
    }
    // The tip or the button holds the item from here; the run holds only what completes it.
    item.reset();
    if (!hasOptions) co_return;
    // Overwriting done drops this frame's own hold on the source. After that the click actions
    // hold it, and for a timed node the unused action; when they go with the item, the wait ends
    // in a cancellation instead of hanging.
    engine::Task<> chosen = done.Task();
    done = engine::TaskCompletionSource<>();
    co_await chosen;
}

engine::Task<bool> Event::ChooseNode(std::shared_ptr<Event> self, NodePtr node,
                                     engine::TaskCompletionSource<> offered) {
    // For a chain of entry, A and B: choosing A shows A with B on offer and waits. Choosing B
    // shows B without options, which returns without waiting for a choice, settles the source of
    // A's item and then that of the entry's, and so Trigger completes.
    bool ok = true;
    try {
        auto results = ResultBase::InvokeResult(node->m_Results, &self->Variables());
        co_await results;
        auto next = ShowNode(self, node);
        co_await next;
    } catch (const engine::OperationCanceledException&) {
        // The tip or button of the chain went away: the run ends with what it has.
    } catch (const std::exception& e) {
        engine::Log::Error("Event: the choice \"" + node->m_Title + "\" of graph " +
                           self->m_EventNodeViewAsset->AssetGuid.ToString() + " failed: " + e.what());
        ok = false;
    }
    // Reached after an error too, so the ShowNode that waits on this choice can end normally; the
    // failure shows in the log and the false result. A cancellation still gives true.
    offered.TrySetResult();
    co_return ok;
}

bool Event::StartIntervalButton(const EventNode& node, const std::shared_ptr<EventItemLogic>& item,
                                const engine::TaskCompletionSource<>& done) {
    const IntervalTriggerPara* interval = nullptr;
    for (auto& condition : node.m_Conditions)
        if (condition && (interval = RandEventConditionBase::IntervalOf(*condition))) break;
    if (!interval) {
        engine::Log::Warning("Event: the timed node \"" + node.m_Title + "\" of graph " +
                             m_EventNodeViewAsset->AssetGuid.ToString() + " has no interval condition");
        return false;
    }
    // On the heap because the callback may outlive this call. The flag is read right after the
    // request is sent, so a button made later would count as not placed.
    auto placed = std::make_shared<bool>(false);
    std::weak_ptr<EventItemLogic> weakItem = item;
    SpawnEventBtnPara request;
    // The interval and title are copied, as both belong to the node. With an interval of 10 and an
    // advance of 3 the notice says 7 years.
    request.SetLogic(item).SetSuccessAc([weakItem, para = *interval, title = node.m_Title, placed] {
        *placed = true;
        if (auto logic = weakItem.lock()) logic->SetIntervalPara(para);
        TipPara toast;
        toast.SetInfo(TextFormat::Format(kIntervalNotice, title, para.Interval - para.Advance));
        Send("TipPanelShowTip", std::any(toast));
    });
    // Lets the run end when the item goes unused, since no choice would then settle the source.
    // Set before the request, so the receiver gets a complete item.
    item->SetUnusedAction([done] { done.TrySetResult(); });
    Send("MainWndCreateBtnEvent", std::any(request));
    return *placed;
}

}  // namespace Halvoran::NodeEditor
