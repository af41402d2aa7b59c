// The social window's tiles and their portraits.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UITemplateLoader.h"
#include "game/character/CharacterLogic.h"
#include "game/common/BagCommon.h"
#include "game/common/WidgetChild.h"
#include "game/items/ItemEnum.h"
#include "game/mainui/DeathTip.h"
#include "game/player/PlayerLogic.h"
#include "game/social/SocialWnd.h"

namespace Halvoran {
namespace {

using Config::RelationshipType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;
using CharacterPtr = std::shared_ptr<CharacterLogic>;

// Portrait placement by how many a tile shows.
struct Place {
    float scale;
    // When true the portrait stays where its template put it and pos is ignored; only the scale is
    // applied.
    bool keep;
    engine::Vector2 pos;
};
// The first index is the number of portraits minus one, the second is the portrait's place in the
// list. With two portraits row 1 applies: both at scale 0.5, the first at x -65 and the second at
// x 45. Cells left as {} have scale 0 and are not read, because the second index stays below the
// count.
const Place kPlaces[3][3] = {
    {{0.9f, true, {0, 0}}, {}, {}},
    {{0.5f, false, {-65, 10}}, {0.5f, false, {45, 10}}, {}},
    {{0.45f, false, {-10, 70}}, {0.45f, false, {-65, -30}}, {0.45f, false, {40, -30}}},
};

}  // namespace

void Head::Init() {
    head = WidgetChild<engine::Image>(this, "");
}

Head& Head::SetScale(float s) {
    transform()->SetLocalScale({s, s, 0});
    return *this;
}

// The z part is dropped, since an anchored position has only x and y. Without a RectTransform the
// call changes nothing but still returns the head for chaining.
Head& Head::SetPos(engine::Vector3 p) {
    if (auto* rect = engine::RectTransform::Of(gameObject())) rect->SetAnchoredPosition({p.x, p.y});
    return *this;
}

Head& Head::SetIcon(const CharacterPtr& character) {
    ResMgr* res = ResMgr::Instance();
    if (!head || !character || !res) return *this;
    res->SetSpriteHelp(head, DeathTip::HeadPictureName(*character));
    // The material is set on both branches, so a head that is given a living character after a
    // dead one doesn't keep the grey.
    head->SetMaterial(character->IsDead() ? res->GetMaterial("Gray") : nullptr);
    return *this;
}

void RelationshipPart::Init(RelationshipGroup type) {
    // Indexing creates the entry, so Heads() finds this tile's own empty list before the first
    // refresh.
    memberHeadGroup[type].clear();
    txtTitle = WidgetChild<engine::Text>(this, "Title/TitleName");
    transHeadGroup = WidgetChild<engine::RectTransform>(this, "IconGroup");
    slSymbol = WidgetChild<engine::RectTransform>(this, "SLSymbol");
    zanwu = WidgetChild<engine::RectTransform>(this, "Zanwu");
    imgZanWu = WidgetChild<engine::Image>(this, "Zanwu");
    if (ResMgr* res = ResMgr::Instance(); res && imgZanWu) res->SetLocalizedSprite(imgZanWu, "ZanWu", true);
    curType = type;
    SetText(txtTitle, ItemEnum::GetRelationshipGroupName(type));
    if (auto* button = WidgetChild<engine::Button>(this, ""))
        button->onClick().AddListener([this] {
            BagCommon::PlaySound(LibSounds::NormalButton);
            // curType is read at the moment of the click. SocialWnd receives this message in
            // ShowRelationshipInfo, so the any must hold exactly a RelationshipGroup.
            BagCommon::Post("SocialWndShowRelationshipInfo", std::any(curType));
        });
}

const std::vector<Head*>& RelationshipPart::Heads() const {
    // A shared empty list lets the method return a reference even when the group has no entry yet.
    static const std::vector<Head*> none;
    auto it = memberHeadGroup.find(curType);
    return it == memberHeadGroup.end() ? none : it->second;
}

void RelationshipPart::ClearHeads() {
    // Bumping the number first marks any refresh still waiting for a template as outdated; it sees
    // the mismatch when it resumes and releases its own instance.
    ++generation;
    auto& heads = memberHeadGroup[curType];
    for (std::size_t i = handles.size(); i-- > 0;)
        if (handles[i].IsValid()) handles[i].Release();
    // Handles and head pointers are dropped together, because the pointers refer to components on
    // the objects the handles stand for.
    handles.clear();
    heads.clear();
}

// Clears the tile, then creates the portraits one after another and places them only once all
// exist. The type must equal CurType(), as SocialWnd passes it: new heads are stored under type,
// while ClearHeads() and Heads() look under curType.
engine::Task<> RelationshipPart::RefreshRelationshipGroupHead(RelationshipGroup type) {
    if (slSymbol) SetActive(slSymbol, false);
    if (zanwu) SetActive(zanwu, false);
    ClearHeads();
    const int mine = generation;
    // The list holds shared pointers of its own, so the characters stay alive through the waits
    // below even if the player's lists change.
    const std::vector<CharacterPtr> members = GetRelationshipGroupByType(type);
    if (members.empty()) {
        if (zanwu) SetActive(zanwu, true);
        co_return;
    }
    // The tile and its icon group may be destroyed during a wait, so both are held through Ref and
    // looked up again after each co_await.
    engine::Ref<RelationshipPart> self(this);
    engine::Ref<engine::GameObject> group(transHeadGroup ? transHeadGroup->gameObject() : nullptr);
    const std::size_t n = std::min<std::size_t>(members.size(), kMaxHeads);
    for (std::size_t i = 0; i < n; ++i) {
        auto handle = UITemplateLoader::Instantiate(kHeadTemplate, group.Get());
        engine::GameObject* go = co_await handle;
        RelationshipPart* part = self.Get();
        // A later refresh started meanwhile: it owns the tile now.
        if (!part || part->generation != mine || !group.Get() || !go) {
            if (!go)
                engine::Log::Error(std::string("RelationshipPart: the portrait template \"") + kHeadTemplate +
                                   "\" could not be made");
            // This instance isn't in part->handles yet, so no later ClearHeads() would release it;
            // it has to be let go here.
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        auto* head = go->AddComponent<Head>();
        go->SetName("Head" + std::to_string(i));
        head->Init();
        part->memberHeadGroup[type].push_back(head);
        part->handles.push_back(handle);
    }
    // There is no suspension between the loop's last check and this point, so the member can be
    // used directly again.
    auto& heads = memberHeadGroup[type];
    for (std::size_t i = 0; i < heads.size(); ++i) {
        // The row depends on the final count, which is why placing waits for the loop above. The
        // count is 1 to 3 here: an empty group returned early and kMaxHeads caps the rest. Raising
        // kMaxHeads needs more rows and columns in kPlaces.
        const Place& place = kPlaces[heads.size() - 1][i];
        heads[i]->SetScale(place.scale);
        if (!place.keep) heads[i]->SetPos({place.pos.x, place.pos.y, 0});
        heads[i]->SetIcon(members[i]);
    }
}

// A null list adds nothing and null entries are skipped, so the callers can dereference every
// member they get.
void RelationshipPart::Insert(std::vector<CharacterPtr>& source, const std::vector<CharacterPtr>* aim) {
    if (!aim) return;
    for (const auto& c : *aim)
        if (c) source.push_back(c);
}

// Without a current player, or for a group the switch doesn't name, such as TransactionPartner,
// the result is empty and the tile shows its zanwu mark instead of portraits.
std::vector<CharacterPtr> RelationshipPart::GetRelationshipGroupByType(RelationshipGroup type) {
    std::vector<CharacterPtr> members;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return members;
    std::vector<RelationshipType> kinds;
    switch (type) {
        case RelationshipGroup::Relative:
            kinds = {RelationshipType::Brother, RelationshipType::Master, RelationshipType::Apprentice};
            break;
        case RelationshipGroup::Friend:
            kinds = {RelationshipType::Friend};
            break;
        case RelationshipGroup::Parents:
            kinds = {RelationshipType::Father, RelationshipType::Mother};
            break;
        case RelationshipGroup::Partner:
            kinds = {RelationshipType::Partner};
            break;
        case RelationshipGroup::Enemy:
            kinds = {RelationshipType::Enemy};
            break;
        default:
            break;
    }
    // The dead go behind the living after each list is appended, so each kind keeps its living first.
    for (RelationshipType kind : kinds) {
        Insert(members, player->GetCharactersByRelationshipType(kind));
        for (std::size_t i = 0, n = members.size(); i < n; ++i) {
            if (!members.front()->IsDead()) continue;
            CharacterPtr dead = members.front();
            members.erase(members.begin());
            members.push_back(dead);
        }
    }
    return members;
}

}  // namespace Halvoran
