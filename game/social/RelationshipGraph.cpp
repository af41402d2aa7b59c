/*
 * Fills the slots placed around a centre with a character's relations and joins each slot to the
 * centre by a chain of nodes and line segments. RelationshipRole finds the slots by object name,
 * sets each up once and starts its chain as a detached task, then empties and refills the slots at
 * every refresh. The chain is laid out while its nodes are siblings of the centre and the slot,
 * and is moved under the slot once complete. A slot showing a partner also listens for its talk
 * count and runs the countdown that restores it.
 */
#include "game/social/RelationshipGraph.h"

#include <cmath>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQueryError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UITemplateLoader.h"
#include "game/character/AttributeWnd.h"
#include "game/character/CharacterLogic.h"
#include "game/character/PartnerLogic.h"
#include "game/common/BagCommon.h"
#include "game/common/WidgetChild.h"
#include "game/core/GameMgr.h"
#include "game/items/ItemEnum.h"
#include "game/mainui/DeathTip.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Config::RelationshipType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kSlotPrefix = "Slot_";

engine::Vector2 Anchored(engine::Transform* t) {
    auto* rect = t ? engine::RectTransform::Of(t->gameObject()) : nullptr;
    return rect ? rect->anchoredPosition() : engine::Vector2{};
}

// A failed table lookup is logged and gives an empty level text, so the rest of the slot is still
// filled.
std::string LevelName(const CharacterLogic& c) {
    try {
        return ConfigDataMgr::GetPracticeLvNameByLv(c.HighLv(), c.CloudLv());
    } catch (const Config::ConfigQueryError& e) {
        engine::Log::Error(std::string("RelationshipUI: ") + e.what());
        return {};
    }
}

// A slot's kind stands in its object's name: "Slot_Friend" or "Slot_Friend_2".
bool KindOfSlotName(const std::string& name, RelationshipType& kind) {
    // Objects without the prefix are passed over silently; one that has it but names an unknown
    // kind is logged.
    if (name.rfind(kSlotPrefix, 0) != 0) return false;
    std::string rest = name.substr(std::char_traits<char>::length(kSlotPrefix));
    if (auto cut = rest.find('_'); cut != std::string::npos) rest = rest.substr(0, cut);
    const auto index = Config::RelationshipTypeNames().Parse(rest);
    if (!index) {
        engine::Log::Error("RelationshipRole: the slot \"" + name + "\" names no relationship kind");
        return false;
    }
    // Parse counts one higher than the enum, so index 3 becomes the kind with value 2.
    kind = static_cast<RelationshipType>(*index - 1);
    return true;
}

}  // namespace

// ---- segment ----

void RelationshipLine::Init() {
    txtRelationship = WidgetChild<engine::Text>(this, "RelationshipRim/Text");
    imgRealLine = WidgetChild<engine::Image>(this, "RealLine");
    rim = WidgetChild<engine::RectTransform>(this, "RelationshipRim");
    if (rim) SetActive(rim, false);
}

void RelationshipLine::RefreshInfo(int type) {
    if (!rim) return;
    if (type < 0) {
        SetActive(rim, false);
        return;
    }
    SetActive(rim, true);
    SetText(txtRelationship, ItemEnum::GetRelationshipName(static_cast<RelationshipType>(type)));
}

// Both ends must share a parent, since their anchored positions are subtracted directly. From
// (100, 0) to (130, 40) the difference is (30, 40): the line becomes 50 long and the label sits at
// (15, 20), halfway along.
void RelationshipLine::SetRealLine(engine::Transform* start, engine::Transform* end) {
    if (!imgRealLine || !start || !end) return;
    const engine::Vector2 a = Anchored(start);
    const engine::Vector2 b = Anchored(end);
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    auto* line = engine::RectTransform::Of(imgRealLine->gameObject());
    line->SetLocalEulerZ(GameMgr::Rotate2D(a, b));
    line->SetSizeDelta({5, std::sqrt(dx * dx + dy * dy)});
    if (rim) rim->SetAnchoredPosition({dx / 2, dy / 2});
}

// ---- connector node ----

engine::Task<> LineNode::Init(int index, RelationshipType type, engine::Transform* preNode) {
    // The first node of a chain has no predecessor and so gets no segment.
    if (!preNode) co_return;
    engine::Ref<LineNode> self(this);
    engine::Ref<engine::Transform> previous(preNode);
    handle = UITemplateLoader::Instantiate(kLineTemplate, gameObject());
    engine::GameObject* go = co_await handle;
    LineNode* node = self.Get();
    // The node or its predecessor may have been destroyed during the wait, so both are looked up
    // again through their Refs; only a failed template is logged.
    if (!node || !go || !previous.Get()) {
        if (!go)
            engine::Log::Error(std::string("LineNode: the segment template \"") + kLineTemplate +
                               "\" could not be made");
        co_return;
    }
    node->line = go->AddComponent<RelationshipLine>();
    node->line->Init();
    node->line->SetRealLine(node->transform(), previous.Get());
    // Only the segment from node 2 back to node 1 carries the label. NodePosition gives those two
    // the same height, so it is the horizontal one.
    node->line->RefreshInfo(index == 2 ? static_cast<int>(type) : -1);
}

// ---- slot ----

void RelationshipUI::InitComponent() {
    txtName = WidgetChild<engine::Text>(this, "Name");
    imgIcon = WidgetChild<engine::Image>(this, "Icon");
    txtLv = WidgetChild<engine::Text>(this, "LvRim/Text");
    hasRole = false;
    // RelationshipRole::RefreshInfo skips a slot once this is set, which keeps it from getting a
    // second click listener and a second chain.
    isInited = true;
    if (auto* button = WidgetChild<engine::Button>(this, ""))
        button->onClick().AddListener([this] {
            BagCommon::PlaySound(LibSounds::NormalButton);
            // The character is read at the time of the click, so this one listener serves whoever
            // the slot shows then; an empty slot only plays the sound.
            if (curCharacter && CoreHotFix::UI)
                CoreHotFix::UI->Open<AttributeWnd>(OpenMode::Cover, std::any(curCharacter));
        });
}

void RelationshipUI::RefreshInfo(const std::shared_ptr<CharacterLogic>& ch) {
    // The character shown before is not listened to any longer.
    talkLink.Drop();
    curCharacter = ch;
    if (!ch) {
        hasRole = false;
        if (imgIcon) SetActive(imgIcon, false);
        SetText(txtName, std::string());
        SetText(txtLv, std::string());
        return;
    }
    hasRole = true;
    if (imgIcon) {
        SetActive(imgIcon, true);
        if (ResMgr* res = ResMgr::Instance()) {
            res->SetSpriteHelp(imgIcon, DeathTip::HeadPictureName(*ch));
            // The null material matters too: it takes the grey off a slot that showed a dead
            // character before.
            imgIcon->SetMaterial(ch->IsDead() ? res->GetMaterial("Gray") : nullptr);
        }
    }
    SetText(txtName, ch->Name());
    SetText(txtLv, LevelName(*ch));
    if (auto* partner = dynamic_cast<PartnerLogic*>(ch.get()))
        talkLink.Connect(partner->OnCanTalkTimes, [this](int32_t count) {
            // Reaching 0 starts the countdown that gives the next talk.
            if (count == 0) engine::Routines::Start(this, RefreshTalkTimes());
        });
}

engine::Routine RelationshipUI::RefreshTalkTimes() {
    if (!curCharacter) co_return;
    // The character is fixed here, so the countdown stays with it even if the slot shows another
    // one later.
    std::weak_ptr<CharacterLogic> watched = curCharacter;
    auto wait = [] {
        const float s = GameMgr::HasInstance() ? GameMgr::Instance()->CurSpeedUp() : 1.0f;
        // One step lasts two real seconds divided by the game speed, read anew for each wait: at
        // speed 4 it is half a second. A speed of zero or less falls back to two seconds instead
        // of dividing by it.
        return s > 0 ? 2.0f / s : 2.0f;
    };
    co_yield engine::WaitForSecondsRealtime(wait());
    while (true) {
        auto partner = std::dynamic_pointer_cast<PartnerLogic>(watched.lock());
        if (!partner) co_return;
        partner->SetTalkCd(partner->TalkCd() - 1);
        // With 3 left, the third step reaches 0, sets the counter back to 100 for the next round,
        // grants one talk and ends the routine.
        if (partner->TalkCd() <= 0) {
            partner->SetTalkCd(100);
            partner->SetCanTalkTimes(1);
            co_return;
        }
        co_yield engine::WaitForSecondsRealtime(wait());
    }
}

// ---- centre ----

void RelationshipRole::Init(const std::shared_ptr<CharacterLogic>& ch) {
    // The icon has to be bound before RefreshInfo, which sets its picture.
    selfIcon = WidgetChild<engine::Image>(this, "SelfIcon");
    logic = ch;
    RefreshInfo(ch);
}

void RelationshipRole::DropListeners() {
    for (auto& [kind, slots] : relationshipUis)
        for (RelationshipUI* slot : slots) slot->DropListeners();
}

void RelationshipRole::RefreshInfo(const std::shared_ptr<CharacterLogic>& ch) {
    logic = ch;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    ResMgr* res = ResMgr::Instance();
    // The centre shows the player's head, whichever character's relations are listed.
    if (selfIcon && player && res) res->SetSpriteHelp(selfIcon, DeathTip::HeadPictureName(*player));
    if (engine::GameObject* parent = gameObject()->parent()) {
        for (engine::GameObject* child : parent->Children()) {
            RelationshipType kind;
            // Chain nodes still waiting under this parent are named "Node_" and a number, so they
            // are passed over here.
            if (!child || !KindOfSlotName(child->name(), kind)) continue;
            auto* slot = child->GetComponent<RelationshipUI>();
            if (slot && slot->IsInited()) continue;
            if (!slot) slot = child->AddComponent<RelationshipUI>();
            slot->relationshipType = kind;
            slot->InitComponent();
            // The chain is built in its own time; the slots are filled below without waiting for
            // it.
            SpawnNodes(slot).Forget();
            relationshipUis[kind].push_back(slot);
        }
    }
    // Every slot is emptied first, because the filling below takes only slots without a role.
    for (auto& [kind, slots] : relationshipUis)
        for (RelationshipUI* slot : slots) slot->RefreshInfo(nullptr);
    if (!ch) return;
    for (const auto& [kind, list] : ch->Relationships()) {
        auto found = relationshipUis.find(kind);
        if (found == relationshipUis.end()) continue;
        for (const auto& c : list) {
            if (!c) continue;
            // Each character takes the first free slot of its kind. With two slots and three
            // characters the third is not shown, and a kind without slots is skipped above.
            for (RelationshipUI* slot : found->second)
                if (!slot->HasRole()) {
                    slot->RefreshInfo(c);
                    break;
                }
        }
    }
}

// The chain leaves the centre r vertically, crosses over near the slot's height and ends
// vertically at the slot u. With r (0, 0) and u (300, 400) the nodes are (0, 113), (0, 265), (300,
// 265) and (300, 315); with u (300, -400) the heights are mirrored.
engine::Vector2 RelationshipRole::NodePosition(int index, engine::Vector2 r, engine::Vector2 u) {
    const float dy = u.y - r.y;
    // Node 0 goes down only for a slot more than 20 lower. At dy -10 it goes up to r.y + 113,
    // towards node 1 at u.y + 135, which is r.y + 125.
    const bool below = index == 0 ? dy < -20 : dy < 0;
    switch (index) {
        case 0:
            return {r.x, below ? r.y - 113 : r.y + 113};
        case 1:
            return {r.x, below ? u.y + 135 : u.y - 135};
        case 2:
            return {u.x, below ? u.y + 135 : u.y - 135};
        default:
            return {u.x, below ? u.y + 85 : u.y - 85};
    }
}

engine::Task<> RelationshipRole::SpawnNodes(RelationshipUI* ui) {
    engine::Ref<RelationshipRole> self(this);
    engine::Ref<RelationshipUI> slot(ui);
    engine::Ref<engine::GameObject> parent(gameObject()->parent());
    // Both positions are taken once before the first wait, so the whole chain is computed from the
    // same two points.
    const engine::Vector2 r = Anchored(transform());
    const engine::Vector2 u = Anchored(ui->transform());
    std::vector<engine::Ref<engine::GameObject>> nodes;
    engine::Transform* previous = nullptr;
    for (int i = 0; i < kNodes; ++i) {
        auto handle = UITemplateLoader::Instantiate(kNodeTemplate, parent.Get());
        engine::GameObject* go = co_await handle;
        RelationshipRole* role = self.Get();
        // The centre, the slot or their parent may be gone after the wait, so each round checks
        // them before touching anything.
        if (!role || !slot.Get() || !parent.Get() || !go) {
            if (!go)
                engine::Log::Error(std::string("RelationshipRole: the node template \"") + kNodeTemplate +
                                   "\" could not be made");
            // This handle has not reached the role's list yet, so it is released here.
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        role->handles.push_back(handle);
        auto* rect = engine::RectTransform::Of(go);
        rect->SetAnchoredPosition(NodePosition(i, r, u));
        rect->SetLocalScale({1, 1, 1});
        go->SetName("Node_" + std::to_string(i));
        auto* node = go->AddComponent<LineNode>();
        auto segment = node->Init(i, slot.Get()->relationshipType, previous);
        // The segment measures against the previous node, so it must be finished before the nodes
        // change parent below.
        co_await segment;
        previous = go->transform();
        nodes.emplace_back(go);
    }
    RelationshipUI* target = slot.Get();
    if (!target) co_return;
    // Under the slot they keep their place on screen; the labelled node is drawn on top.
    for (auto& node : nodes) {
        engine::GameObject* go = node.Get();
        if (!go) continue;
        auto* rect = engine::RectTransform::Of(go);
        const engine::Vector2 at = rect->anchoredPosition();
        go->SetParent(target->gameObject());
        // Subtracting the slot's position makes the place relative to it: a node at (300, 265)
        // under a slot at (300, 400) moves to (0, -135).
        rect->SetAnchoredPosition({at.x - u.x, at.y - u.y});
    }
    if (engine::GameObject* labelled = target->gameObject()->Find("Node_2")) labelled->SetAsLastSibling();
}

}  // namespace Halvoran
