#pragma once
// Where a card widget stands (its click action follows) and the records the card widgets and forms pass
// one another in their messages.
#include <functional>
#include <memory>

#include "config/tables/CardEnums.h"

namespace Halvoran {

class CardLogic;

enum class CardUseScope : int {
    None = 0,
    LibPack = 1,
    LibAddSlot = 2,
    MergeUp = 3,
    MergeDown = 4,
    MergeOver = 5,
    Draw = 6,
    ChooseToBattle = 7,
    ChoosedToBattle = 8,
    EnemyOnBattle = 9,
    SelfOnBattle = 10,
    SelfOnPack = 11,
    AIOnBattle = 12,
    AIBattle = 13,
};

// How a pack was opened; it also decides how further picks are paid.
enum class DrawCardType : int { DailyFree = 0, WatchAd = 1, XianShi100 = 2, XianShi50 = 3, Ticket = 4 };

// A card widget's request to its host; the host answers through the callback (accepted or not).
struct UpdateCardsPara {
    int slotId = 0;
    bool isAdd = false;
    bool IsUsed = false;
    std::shared_ptr<CardLogic> curCardLogic;
    std::function<void(bool)> updateCallBack;
    CardUseScope curCardUseScope = CardUseScope::None;

    UpdateCardsPara& SetSlotID(int v) { return slotId = v, *this; }
    UpdateCardsPara& SetIsAdd(bool v) { return isAdd = v, *this; }
    UpdateCardsPara& SetIsUsed(bool v) { return IsUsed = v, *this; }
    UpdateCardsPara& SetCarLogic(std::shared_ptr<CardLogic> v) { return curCardLogic = std::move(v), *this; }
    UpdateCardsPara& SetUpdateCallBack(std::function<void(bool)> v) {
        return updateCallBack = std::move(v), *this;
    }
    UpdateCardsPara& SetCurCardUseScope(CardUseScope v) { return curCardUseScope = v, *this; }
};

// One of the library's refreshes, tested in the order rebuild, re-home, add slots.
struct UpdateCardLibPara {
    bool isReCreate = false;
    bool isAddEmptySlot = false;
    int32_t addCardSlotCount = 0;
    bool isToggleSwich = false;

    UpdateCardLibPara& SetIsRecreate(bool v) { return isReCreate = v, *this; }
    UpdateCardLibPara& SetIsAddEmptySlot(bool v) { return isAddEmptySlot = v, *this; }
    UpdateCardLibPara& SetAddCardSlotCount(int32_t v) { return addCardSlotCount = v, *this; }
    UpdateCardLibPara& SetIsToggleSwich(bool v) { return isToggleSwich = v, *this; }
};

enum class AniType : int { FormDownToUp = 0, FadeIn = 1 };

struct ShowFullCardInfoPara {
    std::shared_ptr<CardLogic> curCardLogic;
    CardUseScope curUseScope = CardUseScope::None;
    bool needFadeIn = false;
    AniType aniType = AniType::FadeIn;
    std::function<void()> finishAction;
    std::function<void()> confirmAction;
    std::function<void()> closeAction;

    ShowFullCardInfoPara& SetCurCardLogic(std::shared_ptr<CardLogic> v) {
        return curCardLogic = std::move(v), *this;
    }
    ShowFullCardInfoPara& SetCurUseScope(CardUseScope v) { return curUseScope = v, *this; }
    ShowFullCardInfoPara& SetAniType(AniType v) { return aniType = v, *this; }
    ShowFullCardInfoPara& SetFinishAction(std::function<void()> v) {
        return finishAction = std::move(v), *this;
    }
    ShowFullCardInfoPara& SetConfirmAction(std::function<void()> v) {
        return confirmAction = std::move(v), *this;
    }
    ShowFullCardInfoPara& SetCloseAction(std::function<void()> v) {
        return closeAction = std::move(v), *this;
    }
};

struct DrawCardPara {
    Config::CardPackType curCardPackType = Config::CardPackType::DaQianShiJie;
    DrawCardType curDrawCardType = DrawCardType::DailyFree;

    DrawCardPara& SetCurCardPackType(Config::CardPackType v) { return curCardPackType = v, *this; }
    DrawCardPara& SetCurDrawCardType(DrawCardType v) { return curDrawCardType = v, *this; }
};

}  // namespace Halvoran
