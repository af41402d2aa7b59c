// The player's yearly update: the one place where every feature's per-life timers advance.
#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "config/tables/HomeEnums.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/archery/BowFragEventController.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/home/HerbLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"

namespace Halvoran {

namespace HotFix = Corvane::Framework::Runtime::HotFix;

namespace {

// Years past this in one offline catch-up that would end the life give it 100 years back with a toast.
constexpr float kOfflineRescueYears = 60;
constexpr float kShareLifeTimeEventYears = 20;

}  // namespace

void PlayerLogic::RefreshAttrByYear(float year, bool isLoad) {
    // 1. Experience, twice: the second grant is computed from the raised experience.
    if (!GameMgr::JumpExpInc) AddExp(GetTotalExp(year));
    AddExp(GetTotalExp(year));

    // 2. Money.
    AddMoney(GetCurMoneyIncSpeed() * year);

    // 3. Lifetime; offline years never end the life.
    const double n = GetCurLifeIncSpeed() * year + LifeTime();
    if (n >= 1 || !isLoad) {
        SetLifeTime(n);
    } else if (year > kOfflineRescueYears) {
        SetLifeTime(100);
        TipPara para;
        para.SetTipType(TipType::Normal)
            .SetInfo(GameText::GS("[PlayerLogic.78bb2d665da12a0badcce2f07b39afe0]"));
        Post("TipPanelShowTip", std::any(para));
    } else {
        SetLifeTime(1);
    }

    // 4. Total years lived.
    SetTotalLifeTime(TotalLifeTime() + year);

    // 5. Cultivation-art learning cool-down; it is not reset here.
    if (isLearnCD) {
        learnCD -= year;
        if (learnCD < 1) isLearnCD = false;
    }
    Post("GotXinfaPanelRefreshTimeInfo");

    // 6-7. Related characters and the sect fairyland.
    RefreshRelationshipAttr(year);
    RefreshSectFairylandCd(year);

    // 8. Sect salary and the fairyland herb.
    if (SectLogic()) {
        RefreshSectSalaryTime(year);
        RefreshShtmHerb(year);
    }

    // 9. Finding a sect.
    if (isFindSectCd) {
        SetFindSectCd(findSectCd - year);
        Post("SectWndRefreshFindSectInfo");
    }

    // 10. Buffs, pets and the home's buffs.
    RefreshCharacterBuff(year);
    RefreshPetWalkCd(year);
    RefreshPetMood();
    CheckHomeBuffEffect();

    // 11. Finding a pet, only inside a sect.
    if (SectLogic() && findPetCd > 0) {
        findPetCd -= year;
        Post("FindPetPanelRefreshCdTime");
    }

    // 12. Samsara cool-down.
    RefreshSamsaraTime(year);

    // 13. Sacrifice cool-down.
    if (isSacrificeCd) SetSacrificeCd(sacrificeCd - year);

    // 14-16. Home reiki, the sale check and the tree.
    if (HomeLogic()) {
        ReduceReiki(year);
        // An unhappy pet at home takes a harvest now and then.
        RefreshPetAngryYear();
    }
    RefreshSaleCheckYear(year);
    if (treeLogic) RefreshTree(year);

    // 17. The sect's own cool-downs.
    if (SectLogic()) SectLogic()->RefreshSectEventCd(year);

    // 18-20. Roaming, partner trade and bow fragments.
    RefreshRoamRelativeCD(year);
    RefreshPartnerTransactionItem(year);
    BowFragEventController::Raise(BowFragEventController::kYearFrag);

    // 21. The archery weather's lifetime penalty.
    RefreshArcheryWeather(year);

    // 22. Cloud game and auction cool-downs (no floor).
    if (cloudGameCd > 0) cloudGameCd -= year;
    RefreshAuctionCD(year);

    // 23. The power transfer room.
    PowerTransRoomAutoGetReward(year);

    // 24. Years left of the lifetime effects.
    if (leftTimeInfluencedByCangEr > 0) SetLeftTimeInfluencedByCangEr(leftTimeInfluencedByCangEr - year);
    if (LeftTimeInfluencedByBuMieZhu() > 0)
        SetLeftTimeInfluencedByBuMieZhu(std::max(0.0f, LeftTimeInfluencedByBuMieZhu() - year));

    // 25. Dual cultivation cool-down (no floor).
    shuangXiuCd -= year;

    // 26. Card battle; an offline catch-up never lets the count-down run out.
    float c = bFCD - year;
    if (isLoad && c <= 0) c = bFCD - 3;
    SetBFCD(c);
    SetBFLastTime(bFLastTime - year);

    // 27. Shared life: at level 0 the event is lost for this life.
    shareLifeTimeEventCd += year;
    if (shareLifeTimeEventCd >= kShareLifeTimeEventYears) {
        if (HighLv() == 0) {
            hasTriggerLifeTimeEvent = true;
        } else if (!hasTriggerLifeTimeEvent) {
            TriggerShareLifeTimeEvent();
        }
    }
}

}  // namespace Halvoran

namespace Halvoran {

void PlayerLogic::RefreshShtmHerb(float year) {
    if (CurFairylandType() == SectFairylandType::Shtm && shtmHerb)
        shtmHerb->Grow(year * 10, Config::ElementType::Gold);
}

void PlayerLogic::SetFindSectCd(float v) {
    findSectCd = v;
    if (findSectCd < 1) {
        isFindSectCd = false;
        findSectCd = findSectCdLimit;
    }
}

void PlayerLogic::SetSacrificeCd(float v) {
    sacrificeCd = v;
    if (sacrificeCd < 1) {
        isSacrificeCd = false;
        sacrificeCd = 100;
    }
}

void PlayerLogic::RefreshRoamRelativeCD(float year) {
    const int32_t offline = static_cast<int32_t>(year) / kRoamChanceYears;
    if (offline > 0) SetCanRoamTime(canRoamTime + offline);
    if (!isInCanRoamTimeCD) return;
    SetCanRoamTimeCD(canRoamTimeCD - year);
    if (canRoamTimeCD <= 0) {
        SetCanRoamTimeCD(kRoamChanceYears);
        SetCanRoamTime(canRoamTime + 1);
    }
}

}  // namespace Halvoran
