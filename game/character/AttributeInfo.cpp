/*
 * Keeps one status row in step with the current player. Init finds the texts, sizes the row, shows
 * a starting figure and then subscribes through SetAction to the one player signal that fits the
 * row's kind. Most signals go straight to SetInfo, while experience goes to SetExpInfo, which runs
 * the number up. The listeners hold this row's pointer, so each subscription leaves a closure in
 * unsubscribe_ that undoes it before a new subscription and on destruction.
 */
#include "game/character/AttributeInfo.h"

#include <cmath>
#include <memory>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/GameText.h"
#include "game/common/WidgetChild.h"
#include "game/core/GameMgr.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

constexpr const char* kExpName = "[AttributeInfo.cb493f3d162e4fac52e57e550cc0fe49]";
constexpr const char* kExpIncName = "[AttributeInfo.bba1cae00930f29f4872179423ba076f]";
constexpr const char* kLifeName = "[AttributeInfo.e242870f3671b87eeabbc714361f22a6]";
constexpr const char* kLifeIncName = "[AttributeInfo.c7f0c6870ed39b7e7e6467881a8b673c]";
constexpr const char* kMoneyName = "[AttributeInfo.7402599bc6350c095fb3ca545d950480]";
constexpr const char* kMoneyIncName = "[AttributeInfo.05b8ddbe078035df8b0e1b5dd093bc1e]";
constexpr const char* kPerYear = "[AttributeInfo.30d6f6ef53c203ce3f2227d039519c47]";
constexpr const char* kYears = "[AttributeInfo.465260fe80b0c3338d06194bb7a94446]";
constexpr const char* kLifeFull = "[AttributeInfo.259c1f77047f97819c23345d43940afe]";
constexpr const char* kExpFull = "[AttributeInfo.639f97ad3a5c7fa59468b47d1de4eb86]";
// The single-precision 0.1 the lifetime's closeness to its limit is measured with.
constexpr double kLifeFullMargin = static_cast<double>(0.1f);

// Below the top practice level; false (logged) without the practice table.
bool BelowTopLevel(int highLv) {
    // Levels count from 0, so with 10 names the top level is 9 and this holds up to 8.
    try {
        return highLv < ConfigDataMgr::GetPracticeLvNameCount() - 1;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("AttributeInfo: ") + e.what());
        return false;
    }
}

}  // namespace

void AttributeInfo::Init(AttrGroupInfoType attr) {
    txtName = WidgetChild<engine::Text>(this, "Name");
    txtValue = WidgetChild<engine::Text>(this, "Value");
    // SetWidth, SetInfo and SetAction choose by attrType, so it has to be set before they run.
    attrType = attr;
    SetWidth();
    gameObject()->SetName(AttrGroupInfoTypeName(attr));
    SetInfo(0);
    // The lifetime growth row starts at -1 a year in place of 0, until its signal brings a figure.
    if (attr == AttrGroupInfoType::LifeInc) SetInfo(-1);
    SetAction();
}

void AttributeInfo::SetWidth() {
    engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
    if (!rect) return;
    switch (attrType) {
        case AttrGroupInfoType::Exp:
            rect->SetSizeDelta({520, 63});
            if (txtValue) txtValue->SetColor(engine::Color{1, 1, 1, 1});
            break;
        case AttrGroupInfoType::Life:
        case AttrGroupInfoType::Money:
            rect->SetSizeDelta({131, 63});
            break;
        default:
            rect->SetSizeDelta({190, 63});
            break;
    }
}

int AttributeInfo::GetDecimalCountByType() const {
    return attrType == AttrGroupInfoType::Life ? 0 : 2;
}

void AttributeInfo::SetInfo(double value) {
    const std::string number = GameMgr::GetValueChineseString(value, true, GetDecimalCountByType());
    std::string name;
    std::string shown = number;
    switch (attrType) {
        case AttrGroupInfoType::Exp:
            name = kExpName;
            break;
        case AttrGroupInfoType::ExpInc:
            name = kExpIncName;
            shown += GameText::GS(kPerYear);
            break;
        case AttrGroupInfoType::Life: {
            name = kLifeName;
            shown += GameText::GS(kYears);
            const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
            // The mark is judged by the player's own lifetime and limit, not by the value passed
            // in. With a limit of 100 and a lifetime of 99.95 the gap is 0.05, under the margin,
            // so the mark is added.
            if (player && std::fabs(player->LifeTimeLimit() - player->LifeTime()) < kLifeFullMargin)
                shown += GameText::GS(kLifeFull);
            break;
        }
        case AttrGroupInfoType::LifeInc:
            name = kLifeIncName;
            shown += GameText::GS(kPerYear);
            break;
        case AttrGroupInfoType::Money:
            name = kMoneyName;
            break;
        case AttrGroupInfoType::MoneyInc:
            name = kMoneyIncName;
            shown += GameText::GS(kPerYear);
            break;
    }
    SetText(txtName, GameText::GS(name));
    SetText(txtValue, shown);
}

void AttributeInfo::SetAction() {
    DropAction();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // Earlier subscriptions are already dropped here, so without a player the row keeps its text
    // and follows nobody.
    if (!player) {
        engine::Log::Warning("AttributeInfo: no player to follow");
        return;
    }
    // The closure refers to a signal inside the player, which may be gone before this row is. The
    // weak lifetime tells whether the signal still exists, and only then is it touched.
    auto follow = [this](auto& signal, auto listener) {
        const int id = signal.AddListener(listener);
        std::weak_ptr<void> life = signal.lifetime();
        unsubscribe_.push_back([&signal, id, life] {
            if (!life.expired()) signal.RemoveListener(id);
        });
    };
    auto setInfo = [this](double v) { SetInfo(v); };
    switch (attrType) {
        case AttrGroupInfoType::Exp:
            follow(player->OnChangeCurExp, [this](double pre, double now) { SetExpInfo(pre, now); });
            break;
        case AttrGroupInfoType::ExpInc:
            follow(player->OnExpIncSpeed, setInfo);
            break;
        case AttrGroupInfoType::Life:
            follow(player->OnLife, setInfo);
            break;
        case AttrGroupInfoType::LifeInc:
            follow(player->OnLifeTimeIncSpeed, setInfo);
            break;
        case AttrGroupInfoType::Money:
            follow(player->OnMoney, setInfo);
            break;
        case AttrGroupInfoType::MoneyInc:
            follow(player->OnMoneyIncSpeed, setInfo);
            break;
    }
}

void AttributeInfo::SetExpInfo(double pre, double now) {
    if (attrType != AttrGroupInfoType::Exp || !txtValue) return;
    // A change event with an equal value still rewrites the text but does not pulse it.
    if (pre != now) ValueDoScale();
    const int run = ++expRun_;
    engine::Tween::ToFloat(0, 1, kExpRunSeconds,
                           [this, pre, now](float t) {
                               // The number moves in proportion to t: from 100 to 200, a t of 0.25
                               // shows 125.
                               SetText(txtValue,
                                       GameMgr::GetValueChineseString(pre + (now - pre) * t, true, 2));
                           })
        .SetTarget(this)
        .OnComplete([this, now, run] {
            // A second change within the 0.3 seconds raises expRun_, so the first run's end finds
            // its number outdated and leaves the text alone.
            if (run != expRun_) return;
            std::string shown = GameMgr::GetValueChineseString(now, true, 2);
            const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
            // Within 1 of the limit counts as full: 999.5 of 1000 gets the mark. At the top level
            // the mark is left out.
            if (player && std::fabs(now - player->ExpLimit()) < 1 && BelowTopLevel(player->HighLv()))
                shown += GameText::GS(kExpFull);
            SetText(txtValue, shown);
        });
}

void AttributeInfo::ValueDoScale() {
    if (!txtValue) return;
    engine::Transform* value = txtValue->transform();
    // A pulse still running is stopped and the scale put back to 1 first. The growth is relative,
    // 1 + 0.3 = 1.3, so starting in the middle of a pulse would otherwise build on an already
    // enlarged text.
    engine::DOKill(value);
    value->SetLocalScale({1, 1, 1});
    engine::DOScale(value, engine::Vector3{0.3f, 0.3f, 0.3f}, 0.15f)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .OnComplete([value] { engine::DOScale(value, 1.0f, 0.15f).SetEase(engine::Ease::Linear); });
}

void AttributeInfo::OnDestroy() {
    DropAction();
    UIRoot::OnDestroy();
}

void AttributeInfo::DropAction() {
    // Clearing the list after running it makes a second call harmless: SetAction and OnDestroy can
    // both come through here.
    for (auto& drop : unsubscribe_) drop();
    unsubscribe_.clear();
}

}  // namespace Halvoran
