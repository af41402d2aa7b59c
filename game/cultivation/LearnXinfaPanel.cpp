/*
 * Presents the price and odds of studying and turns a press on either study button into a message.
 * InstallField binds the widgets, OnInit prepares the rims and the button handlers, and OnOpen
 * refills the view from the current player. Both study routes post
 * "GotXinfaPanelConfirmLearnXinfa" with a LearnPara; the paid route sends the default one, the
 * video route clears its cost first. Time is paused from OnOpen until OnClose, so the two calls
 * must stay paired.
 */
#include "game/cultivation/LearnXinfaPanel.h"

#include <any>
#include <cmath>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/cultivation/LearnPara.h"
#include "game/platform/ADMgr.h"
#include "game/platform/ADType.h"
#include "game/platform/AdPara.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SpRateRim.h"

namespace Halvoran {

namespace {

using Config::ItemQuality;
using Config::StandPoint;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

// These are lookup keys handed to GameText, not display text, so changing a character breaks the
// lookup.
constexpr const char* kCostLineKey = "[LearnXinfaPanelLogic.74590f305a4ff780e10f674408da581d]";
constexpr const char* kCompensatedKey = "[LearnXinfaPanelLogic.e1cf508855a3362266fdde1d985a5bd0]";
constexpr const char* kUntilCompensationKey = "[LearnXinfaPanelLogic.24805e43bd4ea70fb570015e1d7296ae]";
constexpr const char* kAdNoRoomKey = "[LearnXinfaPanelLogic.8823fba7d0a07ec8ee404bc6b75d04b1]";
constexpr const char* kAdCoolingKey = "[LearnXinfaPanelLogic.36803ffab5bfc35d76ff7aae67154a30]";

}  // namespace

void LearnXinfaPanel::RegisterType() {
    UIFormType::Register<LearnXinfaPanel>();
}

// OnInit and OnOpen use the bound rims and buttons without a null check, so this has to run before
// them and the paths must match the form's hierarchy.
void LearnXinfaPanel::InstallField() {
    UIFormRoot::InstallField();
    BindWidget(m_EvilRateRimSpRateRim, "InfoRim/EvilRateRim");
    Bind(m_StartLearnButton, "InfoRim/StartLearn");
    Bind(m_CloseButton, "InfoRim/Close");
    Bind(m_CostInfoText, "InfoRim/CostInfo");
    BindWidget(m_JusticeRateRimSpRateRim, "InfoRim/JusticeRateRim");
    BindWidget(m_NormalRateRimSpRateRim, "InfoRim/NormalRateRim");
    Bind(m_StandPointBkgImage, "InfoRim/StandPointBkg");
    Bind(m_QuaRate_3Text, "InfoRim/QualityInfo_3/QuaRate_3");
    Bind(m_QuaRate_2Text, "InfoRim/QualityInfo_2/QuaRate_2");
    Bind(m_QuaRate_1Text, "InfoRim/QualityInfo_1/QuaRate_1");
    Bind(m_QuaRate_0Text, "InfoRim/QualityInfo_0/QuaRate_0");
    Bind(m_CompensationText, "InfoRim/Compensation");
    Bind(m_RateLine_0RectTransform, "InfoRim/QualityInfo_0/RateLine_0");
    Bind(m_RateLine_1RectTransform, "InfoRim/QualityInfo_1/RateLine_1");
    Bind(m_ADLearnButton, "InfoRim/ADLearn");
    Bind(m_NoiseParticleSystem, "InfoRim/StandPointBkg/DisturbanceBall_FX/Noise");
}

void LearnXinfaPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    // The rims are initialised once here, before OnOpen calls SetInfo on them.
    m_EvilRateRimSpRateRim->Init();
    m_JusticeRateRimSpRateRim->Init();
    m_NormalRateRimSpRateRim->Init();
    // Exp and lifetime are neither checked nor charged here, and the form is not closed; the press
    // only posts the request with its default cost setting.
    m_StartLearnButton->onClick().AddListener([] {
        BagCommon::PlaySound(LibSounds::NormalButton);
        BagCommon::Post("GotXinfaPanelConfirmLearnXinfa", std::any(LearnPara()));
    });
    // The exit state is reset even when there is no UI component to close the form with.
    m_CloseButton->onClick().AddListener([] {
        BagCommon::PlaySound(LibSounds::CloseButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<LearnXinfaPanel>();
        IGameMgr::Current().ResetPreCanExitGameState(false, false);
    });
    m_ADLearnButton->onClick().AddListener([this] { AdLearnClick(); });
}

// Checks the player before offering the video, so nobody watches one for a study that would be
// refused. A full list is tested before the cooldown, so when both apply the player sees the
// message about room.
void LearnXinfaPanel::AdLearnClick() {
    BagCommon::PlaySound(LibSounds::NormalButton);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    if (!player->JudgeCanLearnMore()) {
        BagCommon::Toast(GameText::GS(kAdNoRoomKey));
        return;
    }
    if (player->IsLearnCD()) {
        BagCommon::Toast(GameText::GS(kAdCoolingKey));
        return;
    }
    // The confirm step may run long after this click, so it captures nothing from the form and
    // looks the player up again. The ad flag is set before the message goes out, so a receiver
    // already sees it; SetNeedCost(false) marks the study as free.
    ADMgr::OfferAd(AdPara().SetType(ADType::LearnXinfa).SetConfirm([] {
        if (const std::shared_ptr<PlayerLogic>& p = PlayerLogic::Current()) p->SetIsAdLearnXinfa(true);
        BagCommon::Post("GotXinfaPanelConfirmLearnXinfa", std::any(LearnPara().SetNeedCost(false)));
    }));
}

// Without a player the texts keep their former content, but time is still paused, the back key is
// still registered and the base class still opens the form.
void LearnXinfaPanel::OnOpen(const std::any& userData) {
    IGameMgr::Current().ChangeTimePauseState(true);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (player) {
        // The casts cut off the fraction, so three separately computed percentages could add up to
        // less than 100. Justice therefore takes the remainder: 0.333 evil and 0.333 normal give
        // 33 and 33, and justice shows 34.
        const int e = static_cast<int>(100 * player->GetStandPointRate(StandPoint::Evil, nullptr));
        const int n = static_cast<int>(100 * player->GetStandPointRate(StandPoint::Normal, nullptr));
        m_EvilRateRimSpRateRim->SetInfo(StandPoint::Evil, e);
        m_NormalRateRimSpRateRim->SetInfo(StandPoint::Normal, n);
        m_JusticeRateRimSpRateRim->SetInfo(StandPoint::Justice, 100 - e - n);
        SetText(m_CostInfoText, GameText::GS(kCostLineKey) + GetLearnCost(LearnXinfaCostType::Exp) + "，" +
                                    GetLearnCost(LearnXinfaCostType::Life));
        SetShanEImg(player->GetEvilJusticeRate());
        SetQuaRateName();
        // One flag drives the text and both rate lines. The lines sit in the rows for qualities 0
        // and 1, which SetQuaRateName fills for white and blue.
        const bool compensated = player->IsTrigerCompensation();
        SetText(m_CompensationText, compensated ? GameText::GS(kCompensatedKey)
                                                : GameText::Format("LearnXinfaPanel", kUntilCompensationKey,
                                                                   {player->CompensationCount()}));
        SetActive(m_RateLine_0RectTransform, compensated);
        SetActive(m_RateLine_1RectTransform, compensated);
    }
    // The back key is given the close button itself, so leaving that way shares the button's
    // handler.
    PushBackKey(*this, &LearnXinfaPanel::m_CloseButton);
    UIFormRoot::OnOpen(userData);
}

// Releases the pause taken in OnOpen, after the base class has started closing.
void LearnXinfaPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    IGameMgr::Current().ChangeTimePauseState(false);
}

// Gives an empty string when there is no player or the cost type is unknown, so the cost line can
// be joined without further checks.
std::string LearnXinfaPanel::GetLearnCost(LearnXinfaCostType type) const {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return {};
    switch (type) {
        case LearnXinfaCostType::Exp:
            return player->GetLearnCostExp();
        case LearnXinfaCostType::Life:
            return player->GetLearnCostLife();
    }
    return {};
}

// Rounds to a whole percent before choosing a band, which shifts the edges slightly: 0.196 becomes
// 20 and gives "ShanE_2", not "ShanE_1". The middle band runs from 40 to 59, so an even 0.5 gives
// "ShanE_4".
std::string LearnXinfaPanel::ShanESprite(float value) {
    // Halves go to the even neighbour.
    const float v = std::nearbyint(value * 100);
    int digit = 7;
    if (v < 20)
        digit = 1;
    else if (v < 30)
        digit = 2;
    else if (v < 40)
        digit = 3;
    else if (v < 60)
        digit = 4;
    else if (v < 70)
        digit = 5;
    else if (v < 80)
        digit = 6;
    return "ShanE_" + std::to_string(digit);
}

// Loads the background for the share, then passes its texture on to the noise particles. The
// second part waits in the callback because the sprite is not known until it has loaded.
void LearnXinfaPanel::SetShanEImg(float value) {
    if (!ResMgr::HasInstance() || !m_StandPointBkgImage) return;
    // The form may be gone when the sprite arrives, so the callback holds a weak reference and
    // goes on only if LiveForm still finds the form.
    std::weak_ptr<UIBase> self = weak_from_this();
    ResMgr::Instance()->SetSpriteHelp(ShanESprite(value), m_StandPointBkgImage, [self] {
        auto form = LiveForm<LearnXinfaPanel>(self);
        if (!form || !form->m_NoiseParticleSystem) return;
        const auto& sprite = form->m_StandPointBkgImage->sprite();
        if (!sprite) return;
        // The particles take the background's colours.
        auto material = form->m_NoiseParticleSystem->material()
                            ? std::make_shared<engine::Material>(*form->m_NoiseParticleSystem->material())
                            : std::make_shared<engine::Material>();
        // The texture goes into a copy, or into a new material if there was none, so the material
        // object the particles held before stays unchanged for anyone else using it.
        material->SetTexture("_BaseMap", sprite->texture());
        form->m_NoiseParticleSystem->SetMaterial(material);
    });
}

// Reads the shares for the player's practice level and writes their names into rows 0 to 3, white
// to orange. A quality missing from the table leaves its row's text as it was.
void LearnXinfaPanel::SetQuaRateName() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    const auto shares = ConfigDataMgr::GetQualityRateDicByLv(player->HighLv());
    const std::pair<ItemQuality, engine::Text*> lines[] = {{ItemQuality::White, m_QuaRate_0Text},
                                                           {ItemQuality::Blue, m_QuaRate_1Text},
                                                           {ItemQuality::Purple, m_QuaRate_2Text},
                                                           {ItemQuality::Orange, m_QuaRate_3Text}};
    for (const auto& [quality, line] : lines) {
        auto share = shares.find(quality);
        if (share != shares.end()) SetText(line, ConfigDataMgr::GetRateNameByValue(share->second));
    }
}

}  // namespace Halvoran
