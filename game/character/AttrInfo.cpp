/*
 * Fills one row of a character's attribute display: a name, a value and, for favour, a line of
 * hearts. Init finds the row's child nodes and stores which kind of row it is, then RefreshInfo
 * writes the texts for that kind. The life and money rows also listen to the character, so their
 * values follow later changes without another refresh. Hearts are made asynchronously, and a
 * generation number tells a running spawn that its hearts are no longer wanted. OnDestroy cuts the
 * listeners and the hearts before the base class cleans up.
 */
#include "game/character/AttrInfo.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/character/AttributeWnd.h"
#include "game/character/CharacterLogic.h"
#include "game/character/PartnerLogic.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"

namespace Halvoran {
namespace {

using Config::AttributeType;
using Config::CharacterAttrType;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;
using Fmt = CorvaneUtility::Runtime::RuntimeUtilities::Text;

// These are keys for GameText, not display text. kValueAndGrowth and kLifeLimitValue name formats
// and go through Filled; the others are fetched as they are with GS.
constexpr const char* kPracticeIncName = "[AttrInfo.a84c4c2ce0f648fb86b1eb89fd9a355d]";
constexpr const char* kExpIncName = "[AttrInfo.ef8580e69bf6cd617e793d8f6045ecb5]";
constexpr const char* kMoneyIncName = "[AttrInfo.f9c0a693c56a5f85fe039bbc3a5f14de]";
constexpr const char* kCurLifeName = "[AttrInfo.a6d04d3cceb179351edf41a84e3ddf59]";
constexpr const char* kValueAndGrowth = "[AttrInfo.83b86e85a364edfe2d2b302e65934d55]";
constexpr const char* kSectName = "[AttrInfo.cb0eb2f1d71c709cb6c64ab8e2d683da]";
constexpr const char* kNoSect = "[AttrInfo.d81bb206a889656035b929cd8bb1ef10]";
constexpr const char* kStandPointName = "[AttrInfo.74364661bc96a6d35b16a398c7eddee1]";
constexpr const char* kJustice = "[AttrInfo.375e03456c8dd285d44bff26f47773bd]";
constexpr const char* kNormal = "[AttrInfo.6d641aca2eb1000cb59e7d9b317baa54]";
constexpr const char* kEvil = "[AttrInfo.a9f8cec755a7dccc1f2c45f20fea2986]";
constexpr const char* kFavorName = "[AttrInfo.1293aaca9a1b814c7e86bc28a26182f8]";
constexpr const char* kMoneyName = "[AttrInfo.71f11a7b5845b7293d0a8679945ca435]";
constexpr const char* kLifeAddName = "[AttrInfo.d8c01cd7f5b21358aa1192696ff04532]";
constexpr const char* kLifeLimitName = "[AttrInfo.aada104e7cb956950b6757506b652570]";
constexpr const char* kLifeLimitValue = "[AttrInfo.7a0a4de116dfcf4a0370f486b5d04582]";
constexpr const char* kExpAddName = "[AttrInfo.de61f515074755254e39a0f02d730020]";

std::string Filled(const char* key, const std::vector<Fmt::Arg>& args) {
    return GameText::Format("AttrInfo", key, args);
}

// Whole numbers as the row shows them: rounded half away from zero, never "-0".
std::string Whole(double value) {
    // std::round(-0.3) gives negative zero; adding 0.0 turns it into plain zero before formatting.
    return Fmt::Format("{0:0}", std::round(value) + 0.0);
}

// Unlike Whole this does not round: 2.5 keeps its fraction here, where Whole gives 3.
std::string Plain(double value) {
    return Fmt::Format("{0}", value);
}

// Asks for the real type of the object, because the player and other characters use different
// formulas for life growth and life speed.
bool IsPlayer(const CharacterLogic& c) {
    return dynamic_cast<const PlayerLogic*>(&c) != nullptr;
}

}  // namespace

// Adds up the second number stored for this attribute in the entry, event, buff and equipment
// stores. A store without the attribute, or with fewer than two numbers for it, counts as 0: {0,
// 5} and {0, 2.5} in two stores and nothing in the others give 7.5. The const_cast is there to
// reach the store accessors; the lookup uses find, so it adds no entries.
double AttrInfo::GetTotalValueOfCharacter(const CharacterLogic& c, AttributeType type) {
    auto& ch = const_cast<CharacterLogic&>(c);
    double total = 0;
    for (const AttrStore* store :
         {&ch.EntryEffectAttr(), &ch.EventEffectAttr(), &ch.BuffEffectAttr(), &ch.EquipEffectAttr()}) {
        auto it = store->find(type);
        if (it == store->end() || it->second.size() < 2) continue;
        total += it->second[1];
    }
    return total;
}

// Cuts the fraction off towards zero, so growth is never shown larger than it is: 3.7 gives "+3"
// and -3.7 gives "-3". Zero reads "+0", while -0.4 reads "0" without a sign.
std::string AttrInfo::AddPlusSymbol(double value) {
    if (value >= 0) return "+" + Fmt::Format("{0:0}", std::floor(value) + 0.0);
    return Fmt::Format("{0:0}", std::ceil(value) + 0.0);
}

std::string AttrInfo::PercentForm(double value) {
    value += 0.0;
    return (value >= 0 ? "+" : "") + Fmt::Format("{0:0.00}", value) + "%";
}

// The player's factor grows by 1.414 per body level, which is about double for every two levels;
// others double with each high level after the first. The lower bound of 1 matters for low levels:
// HighLv 0 would give 0.5 and is raised to 1, while HighLv 3 gives 4.
float AttrInfo::LifeGrowth(const CharacterLogic& c) {
    const float m = IsPlayer(c) ? std::pow(1.414f, static_cast<float>(c.BodyLv()))
                                : std::pow(2.0f, static_cast<float>(c.HighLv() - 1));
    return std::max(1.0f, m);
}

// The kind fields must be set before RefreshInfo at the end, which chooses its branch by them. A
// node that is not found leaves its pointer as it was; only a missing Name or Value is logged, and
// the refresh runs even then.
void AttrInfo::Init(const std::shared_ptr<CharacterLogic>& character, InfoType info, AttributeType attr,
                    ::Halvoran::OtherInfoType other, int standPoint) {
    curInfoType = info;
    attrType = attr;
    otherInfoType = other;
    standPointIndex = standPoint;
    engine::GameObject* go = gameObject();
    auto find = [go](const char* path) { return go->Find(path); };
    if (auto* n = find("Name")) txtName = n->GetComponent<engine::Text>();
    if (auto* v = find("Value")) txtValue = v->GetComponent<engine::Text>();
    if (auto* i = find("Icon")) icon = i->GetComponent<engine::Image>();
    if (auto* b = find("ValueBkg")) valueBkg = b->GetComponent<engine::Image>();
    if (auto* b = find("Visit")) btnVisit = b->GetComponent<engine::Button>();
    if (auto* h = find("Hearts")) imgValueSView = engine::RectTransform::Of(h);
    if (auto* h = find("Hearts/Content")) imgValueContent = engine::RectTransform::Of(h);
    if (!txtName || !txtValue) engine::Log::Error("AttrInfo: the row has no Name or Value text");
    RefreshInfo(character);
}

// Can be called again whenever the character's data changes. A null character leaves the row as it
// stands.
void AttrInfo::RefreshInfo(const std::shared_ptr<CharacterLogic>& character) {
    if (!character) return;
    CharacterLogic& c = *character;
    switch (curInfoType) {
        case InfoType::Attr: {
            // These are the defaults for a plain attribute; the cases below replace the name, the
            // value or both.
            std::string name = ItemEnum::GetAttrName(attrType) + ":";
            std::string value = Whole(c.GetCurValue(attrType));
            switch (attrType) {
                case AttributeType::PracticeInc:
                    name = GameText::GS(kPracticeIncName);
                    value = PercentForm(GetTotalValueOfCharacter(c, attrType));
                    break;
                case AttributeType::ExpIncSpeed:
                    name = GameText::GS(kExpIncName);
                    value = PercentForm(GetTotalValueOfCharacter(c, attrType));
                    break;
                case AttributeType::MoneyIncSpeed:
                    name = GameText::GS(kMoneyIncName);
                    value = PercentForm(GetTotalValueOfCharacter(c, attrType));
                    break;
                case AttributeType::Hp:
                    value += "/" + GameMgr::GetValueChineseString(c.GetCurHpLimit(), false, 2);
                    break;
                case AttributeType::LifeTime:
                    // Shows the initial life time, not the current value worked out above.
                    value = GameMgr::GetValueChineseString(
                        c.GetValueByChaAttrType(CharacterAttrType::Initial, AttributeType::LifeTime), false,
                        2);
                    break;
                case AttributeType::CurLife: {
                    name = GameText::GS(kCurLifeName);
                    value = Filled(kValueAndGrowth, {GameMgr::GetValueChineseString(c.LifeTime(), true, 0),
                                                     AddPlusSymbol(c.IsDead() ? 0 : c.GetCurLifeIncSpeed())});
                    // The old link goes first, so the character shown before can no longer write
                    // into this row. curCharacter must be set before connecting, because OnLife
                    // returns at once without it.
                    lifeLink.Drop();
                    curCharacter = character;
                    lifeLink.Connect(c.OnLife, [this](double v) { OnLife(v); });
                    break;
                }
                default:
                    break;
            }
            SetText(txtName, name);
            SetText(txtValue, value);
            break;
        }
        case InfoType::Sect:
            SetText(txtName, GameText::GS(kSectName));
            SetText(txtValue, c.SectLogic() ? c.SectLogic()->Name() : GameText::GS(kNoSect));
            break;
        case InfoType::StandPoint: {
            struct Row {
                const char* format;
                const char* word;
                Config::StandPoint point;
            };
            // standPointIndex picks the entry directly, so the order here is fixed: 0 justice, 1
            // normal, 2 evil.
            static const Row rows[] = {
                {"{0}<color=#53869A>(+{1})</color>", kJustice, Config::StandPoint::Justice},
                {"{0}<color=#000000>(+{1})</color>", kNormal, Config::StandPoint::Normal},
                {"{0}<color=#D54745>(+{1})</color>", kEvil, Config::StandPoint::Evil},
            };
            // An index outside the table would read past its end; such a row keeps its old texts.
            if (standPointIndex < 0 || standPointIndex > 2) break;
            const Row& row = rows[standPointIndex];
            auto& dic = c.StandPointDic();
            // Looked up with find so that showing a row does not add an entry; a missing stand
            // point counts as 0.
            auto it = dic.find(row.point);
            const double weight = it != dic.end() ? it->second : 0.0;
            // Only the first of the three rows carries the heading, so it appears once when they
            // are shown together.
            if (standPointIndex == 0)
                SetText(txtName, GameText::GS(kStandPointName));
            else
                SetActive(txtName, false);
            SetText(txtValue, Fmt::Format(row.format, {GameText::GS(row.word), Plain(weight)}));
            break;
        }
        case InfoType::Favorability: {
            // Only partners have favour; for another character the row is left alone.
            auto* partner = dynamic_cast<PartnerLogic*>(&c);
            if (!partner) break;
            SetActive(gameObject(), true);
            SetText(txtName, GameText::GS(kFavorName));
            SetHeartPart(partner->Favorability());
            if (imgValueSView) SetActive(imgValueSView, true);
            break;
        }
        case InfoType::HighLv:
            break;
        case InfoType::Other:
            switch (otherInfoType) {
                case ::Halvoran::OtherInfoType::Coin: {
                    SetText(txtName, GameText::GS(kMoneyName));
                    // AddPlusSymbol already cuts towards zero, so truncating first matters only
                    // between -1 and 0: -0.4 becomes negative zero, passes the sign test and reads
                    // "+0" instead of "0".
                    const std::string growth =
                        AddPlusSymbol(std::trunc(c.GetCurValue(AttributeType::MoneyIncSpeed)));
                    // The growth text is copied into the handler, so a money change redraws the
                    // amount with the speed from the last refresh. A changed speed shows only
                    // after RefreshInfo runs again.
                    auto show = [this, growth](double money) {
                        SetText(txtValue, Filled(kValueAndGrowth,
                                                 {GameMgr::GetValueChineseString(money, true, 2), growth}));
                    };
                    show(c.Money());
                    moneyLink.Connect(c.OnMoney, show);
                    break;
                }
                case ::Halvoran::OtherInfoType::LifeAdd:
                    SetText(txtName, GameText::GS(kLifeAddName));
                    SetText(txtValue, "+" + GameMgr::GetValueToPercentString(LifeGrowth(c), 2));
                    break;
                case ::Halvoran::OtherInfoType::LifeLimit:
                    SetText(txtName, GameText::GS(kLifeLimitName));
                    SetText(txtValue,
                            Plain(c.GetCurValue(AttributeType::LifeTime)) +
                                Filled(kLifeLimitValue,
                                       {GameMgr::GetValueToPercentString(LifeGrowth(c), 2),
                                        GameMgr::GetValueChineseString(c.LifeTimeLimit(), true, 2)}));
                    break;
                case ::Halvoran::OtherInfoType::ExpAdd:
                    SetText(txtName, GameText::GS(kExpAddName));
                    SetText(txtValue, Plain(c.GetCurValue(AttributeType::ExpIncSpeed)));
                    break;
                // Other kinds blank both texts, so nothing from an earlier use of the row remains.
                default:
                    SetText(txtName, "");
                    SetText(txtValue, "");
                    break;
            }
            break;
    }
}

// Runs on each life change and shows the value handed in by the event. Once the character is dead,
// the attribute window is closed and the growth is shown as 0.
void AttrInfo::OnLife(double value) {
    if (!curCharacter) return;
    double speed = IsPlayer(*curCharacter) ? curCharacter->GetCurValue(AttributeType::LifeTimeIncSpeed)
                                           : curCharacter->GetCurLifeIncSpeed();
    if (curCharacter->IsDead()) {
        if (CoreHotFix::UI) CoreHotFix::UI->Close<AttributeWnd>();
        speed = 0;
    }
    SetText(txtValue,
            Filled(kValueAndGrowth, {GameMgr::GetValueChineseString(value, true, 0), AddPlusSymbol(speed)}));
}

// Rounds up to whole hearts: 2.3 makes 3, 2.0 makes 2, and zero or less makes none. The old hearts
// are cleared first, so repeated refreshes do not pile them up. The spawn is not awaited, so the
// hearts may appear after this returns.
void AttrInfo::SetHeartPart(float value) {
    ClearHearts();
    int count = 0;
    while (value > static_cast<float>(count)) ++count;
    if (count > 0 && imgValueContent) SpawnHearts(count, heartGeneration).Forget();
}

void AttrInfo::ClearHearts() {
    // Raised before the release, so that a spawn still waiting for a template sees a different
    // number and stops instead of adding a heart to the emptied lists.
    ++heartGeneration;
    for (std::size_t i = heartHandles.size(); i-- > 0;)
        if (heartHandles[i].IsValid()) heartHandles[i].Release();
    heartHandles.clear();
    values.clear();
}

// Makes the hearts one after another, which keeps them in order. The generation is the number at
// the start: if it was 4 and ClearHearts has raised it to 5, the loop ends at its next check.
engine::Task<> AttrInfo::SpawnHearts(int count, int generation) {
    engine::Ref<engine::GameObject> self(gameObject());
    engine::Ref<engine::GameObject> content(imgValueContent->gameObject());
    // The row's object is checked first, because the row may be gone after a wait and
    // heartGeneration is read through this.
    auto alive = [this, generation, &self, &content] {
        return self.Get() && content.Get() && generation == heartGeneration;
    };
    for (int i = 0; i < count; ++i) {
        auto handle = UITemplateLoader::Instantiate(kHeartTemplate, content.Get());
        engine::GameObject* go = co_await handle;
        if (!alive() || !go) {
            if (!go)
                engine::Log::Error(std::string("AttrInfo: the heart template \"") + kHeartTemplate +
                                   "\" could not be made");
            // This handle is not in heartHandles yet, so ClearHearts cannot reach it and it must
            // be released here.
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        // Hearts 1, 3, 5 and so on are mirrored left to right.
        go->transform()->SetLocalScale(i % 2 == 1 ? engine::Vector3{-1, 1, 1} : engine::Vector3{1, 1, 1});
        values.push_back(go);
        heartHandles.push_back(handle);
    }
}

void AttrInfo::DropListeners() {
    lifeLink.Drop();
    moneyLink.Drop();
}

void AttrInfo::OnDestroy() {
    // The links go first, because their handlers write to this row through a captured this.
    DropListeners();
    ClearHearts();
    UIRoot::OnDestroy();
}

}  // namespace Halvoran
