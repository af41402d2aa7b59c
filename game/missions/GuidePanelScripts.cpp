// The content of each guide: its widgets, its pages with what leaving each one does, what showing the
// guide does, and the controls that move it on or end it.
#include <algorithm>
#include <any>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/cultivation/LearnPara.h"
#include "game/cultivation/LearnXinfaPanel.h"
#include "game/mainui/WndName.h"
#include "game/missions/GuidePanel.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;

// Filled by SetPracticePrompt with two numbers, the experience so far and the aim, in that order.
constexpr const char* kPracticePromptKey = "[GuidePanelLogic.dd3d9d34d726bb4f1d5fd148e13baf28]";
// Labels of the next button in the Tree and Fishing guides: ShowExtras sets the first, leaving
// page 0 sets the middle one and leaving page 1 the last. CardBattle has a first label of its own
// and shares only the last.
constexpr const char* kFirstNextKey = "[GuidePanelLogic.035975fd441371cf7f86070fc126ca77]";
constexpr const char* kMiddleNextKey = "[GuidePanelLogic.38c5a4fddbd6d9dd75a9f4961c24c2f2]";
constexpr const char* kLastNextKey = "[GuidePanelLogic.fe033787b172f8fd2a3c5ce4e1d02a6c]";
constexpr const char* kCardFirstNextKey = "[GuidePanelLogic.e07a5bd4f8d203995735017978ff8db6]";
constexpr const char* kPetNextKey = "[GuidePanelLogic.a3e3b88377c8a2f34e0f9ef6e67dbe62]";
// The learning form takes the confirmation of the art chosen.
constexpr const char* kConfirmLearnMessage = "GotXinfaPanelConfirmLearnXinfa";

}  // namespace

// Fills the widget pointers from paths below the form. BindControls, NormalNext, SetStepTrans and
// ShowExtras read these pointers, and BindControls calls straight through them without a null
// check, so this has to run before any of them. A path must match the form's layout letter for
// letter; the underscore before a page number is present in some guides and absent in others.
void GuidePanel::BindGuides() {
    Bind(m_StartMonsterFightButton, "MonsterFight/Rim/StartMonsterFight");
    Bind(m_StartDanceButton, "Dance/Rim/StartDance");
    Bind(m_StartInspirationButton, "Inspiration/Rim/StartInspiration");

    // The array's size decides how many pages are looked up: i = 0 asks for
    // "LearnXinfaPanel/XinfaStep0", i = 1 for "LearnXinfaPanel/XinfaStep1". A page added to the
    // array therefore needs a child with the next number. The other page loops below work the same
    // way.
    for (std::size_t i = 0; i < m_XinfaStepRectTransforms.size(); ++i)
        Bind(m_XinfaStepRectTransforms[i], "LearnXinfaPanel/XinfaStep" + std::to_string(i));
    Bind(m_LearnXinfaNextButton, "LearnXinfaPanel/LearnXinfaNext");
    Bind(m_ClickPracticeButton, "LearnXinfaPanel/XinfaStep0/ClickPractice");
    Bind(m_ClickScreenTipRectTransform, "LearnXinfaPanel/XinfaStep0/ClickScreenTip");
    Bind(m_ClickScreenTextText, "LearnXinfaPanel/XinfaStep0/ClickScreenTip/ClickScreenText");
    Bind(m_OpenLearnXinfaButton, "LearnXinfaPanel/XinfaStep1/OpenLearnXinfa");
    Bind(m_StartLearnButton, "LearnXinfaPanel/XinfaStep3/StartLearn");

    Bind(m_PetStep0RectTransform, "Pet/Content/PetStep0");
    Bind(m_PetStep1RectTransform, "Pet/Content/PetStep1");
    Bind(m_FindPetNextPageButton, "Pet/Content/FindPetNextPage");
    Bind(m_FindPetNextInfoText, "Pet/Content/FindPetNextPage/FindPetNextInfo");

    for (std::size_t i = 0; i < m_MainFuncStepRectTransforms.size(); ++i)
        Bind(m_MainFuncStepRectTransforms[i], "MainFuncPanel/MainFuncStep" + std::to_string(i));
    Bind(m_NextMainFuncButton, "MainFuncPanel/NextMainFunc");
    Bind(m_OpenXinfaButton, "MainFuncPanel/MainFuncStep2/OpenXinfa");
    Bind(m_XinfaEnterMaskImage, "MainFuncPanel/MainFuncStep2/XinfaEnterMask");

    Bind(m_HomeStep_0RectTransform, "Home/Content/HomeStep_0");
    Bind(m_HomeStep_1RectTransform, "Home/Content/HomeStep_1");
    Bind(m_HomeNextStepButton, "Home/HomeNextStep");

    Bind(m_StartSurviveButton, "Survive/Rim/StartSurvive");
    Bind(m_FinishSurviveTogToggle, "Survive/Rim/FinishSurviveTog");

    for (std::size_t i = 0; i < m_InSectStepRectTransforms.size(); ++i)
        Bind(m_InSectStepRectTransforms[i], "InSect/InSectStep_" + std::to_string(i));
    Bind(m_InSectNextPageButton, "InSect/InSectNextPage");

    Bind(m_FindSectNextButton, "FindSect/FindSectNext");

    for (std::size_t i = 0; i < m_EquipStepRectTransforms.size(); ++i)
        Bind(m_EquipStepRectTransforms[i], "Equip/EquipStep_" + std::to_string(i));
    Bind(m_AirBagButton, "Equip/EquipStep_0/AirBag");
    Bind(m_FirstEquipButton, "Equip/EquipStep_1/FirstEquip");
    Bind(m_RefineButton, "Equip/EquipStep_2/Refine");
    Bind(m_HomeEnterButton, "Equip/EquipStep_3/HomeEnter");
    Bind(m_EquipClickAreaButton, "Equip/EquipClickArea");

    for (std::size_t i = 0; i < m_TreeStepRectTransforms.size(); ++i)
        Bind(m_TreeStepRectTransforms[i], "Tree/Rim/TreeStep_" + std::to_string(i));
    Bind(m_TreeNextStepButton, "Tree/Rim/TreeNextStep");
    Bind(m_NextTreeInfoText, "Tree/Rim/TreeNextStep/NextTreeInfo");

    Bind(m_OpenTreePanelButton, "FindTree/OpenTreePanel");

    for (std::size_t i = 0; i < m_FishingStepRectTransforms.size(); ++i)
        Bind(m_FishingStepRectTransforms[i], "Fishing/Content/FishingStep" + std::to_string(i));
    Bind(m_FishingNextPageButton, "Fishing/Content/FishingNextPage");
    Bind(m_FishingNextInfoText, "Fishing/Content/FishingNextPage/FishingNextInfo");

    Bind(m_OpenSacrificePanelButton, "FindSacrifice/OpenSacrificePanel");
    Bind(m_StartSacrificeButton, "Sacrifice/Rim/StartSacrifice");

    Bind(m_FishingExtraStep0RectTransform, "FishingExtra/FishingExtraStep0");
    Bind(m_FishingExtraStep1RectTransform, "FishingExtra/FishingExtraStep1");
    Bind(m_NextFishingExtraFuncButton, "FishingExtra/FishingExtraStep0/NextFishingExtraFunc");
    Bind(m_FishingExtraMask2Button, "FishingExtra/FishingExtraStep1/FishingExtraMask/FishingExtraMask2");

    // The names start at 2 while the arrays start at 0, so i = 0 binds
    // "CloudGame_2/Rim/StartCloudGame_2" and "CloudGame_2/Rim/FinishCloudGame_2Tog". BindControls
    // relies on the same offset when it turns an index into a GuideType.
    for (int i = 0; i < kCloudGameCount; ++i) {
        const std::string game = std::to_string(i + 2);
        const std::string rim = "CloudGame_" + game + "/Rim/";
        Bind(m_StartCloudGameButtons[static_cast<std::size_t>(i)], rim + "StartCloudGame_" + game);
        Bind(m_FinishCloudGameToggles[static_cast<std::size_t>(i)], rim + "FinishCloudGame_" + game + "Tog");
    }

    Bind(m_CardBattleStep_0RectTransform, "CardBattle/Rim/CardBattleStep_0");
    Bind(m_CardBattleStep_1RectTransform, "CardBattle/Rim/CardBattleStep_1");
    Bind(m_CardBattleNextStepButton, "CardBattle/Rim/CardBattleNextStep");
    Bind(m_CardBattleNextStepInfoText, "CardBattle/Rim/CardBattleNextStep/CardBattleNextStepInfo");
}

// Gives the controls their clicks, mostly through three small helpers: on guards a handler, next
// turns a page and finish ends a guide that has a single screen. It adds listeners without
// removing earlier ones, so a second call would make each click act twice.
void GuidePanel::BindControls() {
    std::weak_ptr<UIBase> self = weak_from_this();
    // The listener keeps only a weak hold, so a button does not keep its form alive, and a click
    // that comes after the form is gone does nothing. During the click the locked form stays
    // alive, which lets an action close the form and still use it afterwards.
    auto on = [self](engine::Button* button, auto action) {
        button->onClick().AddListener([self, action] {
            if (auto form = LiveForm<GuidePanel>(self)) action(*form);
        });
    };
    // The reference to on is good only while BindControls runs. That is enough, because next is
    // called only here and the stored listener copies the guide type instead of the helper.
    auto next = [&on](engine::Button* button, GuideType type) {
        on(button, [type](GuidePanel& f) { f.NextStep(type); });
    };
    // For guides without pages: the click goes straight to SetFinshGuide and never through
    // NextStep.
    auto finish = [&on](engine::Button* button, GuideType type) {
        on(button, [type](GuidePanel& f) { f.SetFinshGuide(type, true); });
    };

    finish(m_StartMonsterFightButton, GuideType::MonsterFight);
    finish(m_StartInspirationButton, GuideType::Inspiration);
    finish(m_StartDanceButton, GuideType::Dance);
    next(m_NextMainFuncButton, GuideType::MainFunc);
    // Page 2 of this guide does not use the shared next button, so the practice entrance is a
    // second way to move on. The window change itself is posted by that page's leaving action in
    // SetStepTrans.
    next(m_OpenXinfaButton, GuideType::MainFunc);
    next(m_FindPetNextPageButton, GuideType::CatchPet);
    next(m_LearnXinfaNextButton, GuideType::LearnXinfa);
    on(m_ClickPracticeButton, [](GuidePanel& f) {
        // A life that starts with its experience at the cap earns nothing from the taps, and no change
        // would ever turn the page: the tap itself does.
        const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
        // With a cap of 50 and 50 already earned, the tap calls OnExp(50); PracticeAim is at most
        // 50, so the page turns. Once the page has turned ListensToExp is false, which keeps a
        // further tap from turning another. A cap of 0 or less counts as no cap and is left to the
        // normal experience changes.
        if (f.ListensToExp() && player && player->ExpLimit() > 0 && player->Exp() >= player->ExpLimit())
            f.OnExp(player->Exp());
    });
    on(m_OpenLearnXinfaButton, [](GuidePanel& f) {
        // The guide moves on even if there is no UI component to open the learning form with.
        f.NextStep(GuideType::LearnXinfa);
        if (CoreHotFix::UI) CoreHotFix::UI->Open<LearnXinfaPanel>(OpenMode::Cover);
    });
    on(m_StartLearnButton, [](GuidePanel& f) {
        PlaySound(LibSounds::NormalButton);
        // The receivers are counted before posting because the page turn hangs on the extra action
        // carried by the message: with no receiver that action would never run.
        if (!CoreHotFix::UI || CoreHotFix::UI->MessageReceiverCount(kConfirmLearnMessage) == 0) {
            // Nobody would answer, and this page has no next button: the guide goes on without the art.
            engine::Log::Warning(std::string("GuidePanel: no form takes ") + kConfirmLearnMessage +
                                 "; the art guide goes on without learning");
            f.NextStep(GuideType::LearnXinfa);
            return;
        }
        // A paid study; once it is done the guide turns its page and holds time again.
        LearnPara para;
        // The action captures nothing and looks the guide up again, since the study may finish
        // after this form has closed. The pause sits outside that lookup and is set whether or not
        // a guide was found.
        para.SetExtraAc([] {
            if (CoreHotFix::UI)
                if (GuidePanel* guide = CoreHotFix::UI->Get<GuidePanel>())
                    guide->NextStep(GuideType::LearnXinfa);
            IGameMgr::Current().ChangeTimePauseState(true);
        });
        // std::any takes a copy of para here, so the extra action has to be set before this line.
        Post(kConfirmLearnMessage, std::any(para));
    });
    on(m_StartSurviveButton, [](GuidePanel& f) {
        PlaySound(LibSounds::NormalButton);
        // Survive starts through the same call as the cloud games, with its own toggle.
        f.StartCloudGameGuide(GuideType::Survive, f.m_FinishSurviveTogToggle);
    });
    on(m_FindSectNextButton, [](GuidePanel& f) {
        // The form is closed before the guide is marked finished and time is released. The calls
        // after CloseSelf may still use f, because the listener holds the form until this action
        // returns.
        f.CloseSelf();
        f.SetFinshGuide(GuideType::FindSect, true);
        IGameMgr::Current().ChangeTimePauseState(false);
    });
    next(m_InSectNextPageButton, GuideType::InSect);
    // One button for each of the four Equip pages, all with the same handler: what a click brings
    // about is decided by the leaving action of the page shown, not by the button.
    for (engine::Button* b : {m_AirBagButton, m_FirstEquipButton, m_RefineButton, m_HomeEnterButton})
        next(b, GuideType::Equip);
    next(m_HomeNextStepButton, GuideType::Home);
    next(m_TreeNextStepButton, GuideType::Tree);
    next(m_OpenTreePanelButton, GuideType::FindTree);
    next(m_FishingNextPageButton, GuideType::Fishing);
    next(m_OpenSacrificePanelButton, GuideType::FindSacrifice);
    next(m_StartSacrificeButton, GuideType::SacrificeTip);
    next(m_NextFishingExtraFuncButton, GuideType::FishingExtra);
    next(m_FishingExtraMask2Button, GuideType::FishingExtra);
    for (int i = 0; i < kCloudGameCount; ++i) {
        // Relies on CloudGame_2 to CloudGame_10 standing side by side in GuideType. CloudGame_2 is
        // number 17, so i = 3 gives 20, which is CloudGame_5, the same game that BindGuides bound
        // at index 3. An enumerator put between them would pair buttons with the wrong guide.
        const auto type = static_cast<GuideType>(static_cast<int>(GuideType::CloudGame_2) + i);
        // Read now and copied into the handler, so the toggles must already be bound.
        engine::Toggle* toggle = m_FinishCloudGameToggles[static_cast<std::size_t>(i)];
        on(m_StartCloudGameButtons[static_cast<std::size_t>(i)], [type, toggle](GuidePanel& f) {
            PlaySound(LibSounds::NormalButton);
            f.StartCloudGameGuide(type, toggle);
        });
    }
    next(m_CardBattleNextStepButton, GuideType::CardBattle);

    // The material is only decoration: if it is missing the image keeps the one it has and the
    // guide still works.
    if (ResMgr::HasInstance()) {
        if (auto material = ResMgr::Instance()->GetMaterial("MainFunc_2_D"))
            m_XinfaEnterMaskImage->SetMaterial(material);
        else
            engine::Log::Warning("GuidePanel: no material MainFunc_2_D for the practice entrance");
    }
}

// The next button shared by the pages of a guide. Each guide that SetStepTrans gives a page with
// useNormal set needs a case here. Null means that the guide has no shared button, as with Home,
// Equip and FishingExtra, so a caller has to check the result.
engine::Button* GuidePanel::NormalNext(GuideType type) const {
    switch (type) {
        case GuideType::LearnXinfa:
            return m_LearnXinfaNextButton;
        case GuideType::CatchPet:
            return m_FindPetNextPageButton;
        case GuideType::MainFunc:
            return m_NextMainFuncButton;
        case GuideType::InSect:
            return m_InSectNextPageButton;
        case GuideType::Tree:
            return m_TreeNextStepButton;
        case GuideType::Fishing:
            return m_FishingNextPageButton;
        case GuideType::CardBattle:
            return m_CardBattleNextStepButton;
        default:
            return nullptr;
    }
}

// Rebuilds the page list for one guide. The order of the add calls is the order of the pages, and
// each page carries the action to run when it is left. The list is emptied first, so pages of a
// guide shown earlier cannot remain in it.
void GuidePanel::SetStepTrans(GuideType type) {
    curGuideTrans.clear();
    // The flag says whether the page is passed with the button from NormalNext; false means that
    // it has a control of its own. Without a third argument the page gets an empty action, which
    // must be tested before it is called.
    auto add = [this](engine::RectTransform* page, bool useNormal, std::function<void()> ac = {}) {
        curGuideTrans.push_back(GetStepPara(page, useNormal, std::move(ac)));
    };
    // Returns the action instead of setting the text now. The label is therefore looked up and
    // written when the page is left, ready for the page that follows.
    auto label = [this](engine::Text* text, const char* key) {
        return [this, text, key] { SetText(text, GameText::GS(key)); };
    };
    auto post = [](const char* key) { return [key] { Post(key); }; };
    switch (type) {
        case GuideType::LearnXinfa:
            // Leaving the tapping page ends the practice experience that ShowExtras switched on,
            // and takes the background away. Page 1 brings it back, and page 4 hides it again for
            // the last page.
            add(m_XinfaStepRectTransforms[0], false, [this] {
                IGameMgr::Current().SetCanGetPracticeInc(false);
                SetActive(m_BkgRectTransform, false);
            });
            add(m_XinfaStepRectTransforms[1], false, [this] { SetActive(m_BkgRectTransform, true); });
            add(m_XinfaStepRectTransforms[2], true);
            // OnExp has already stopped listening if the taps turned page 0; this covers a link
            // that is still connected when the study page is left.
            add(m_XinfaStepRectTransforms[3], false, [this] { StopListeningToExp(); });
            add(m_XinfaStepRectTransforms[4], true, [this] { SetActive(m_BkgRectTransform, false); });
            add(m_XinfaStepRectTransforms[5], true);
            break;
        case GuideType::CatchPet:
            add(m_PetStep0RectTransform, true, label(m_FindPetNextInfoText, kPetNextKey));
            add(m_PetStep1RectTransform, true);
            break;
        case GuideType::MainFunc:
            add(m_MainFuncStepRectTransforms[0], true);
            add(m_MainFuncStepRectTransforms[1], true);
            // The entrance button only calls NextStep, so this message is what asks for the
            // practice window.
            add(m_MainFuncStepRectTransforms[2], false, [this] {
                Post("ChangePanelShowSpecificWnd", std::any(WndName::PracticeWnd));
                SetActive(m_BkgRectTransform, true);
            });
            add(m_MainFuncStepRectTransforms[3], true);
            add(m_MainFuncStepRectTransforms[4], true);
            break;
        case GuideType::Home:
            // Marked false although one button, m_HomeNextStepButton, passes both pages:
            // NormalNext does not know that button.
            add(m_HomeStep_0RectTransform, false);
            add(m_HomeStep_1RectTransform, false);
            break;
        case GuideType::InSect:
            for (engine::RectTransform* page : m_InSectStepRectTransforms) add(page, true);
            break;
        case GuideType::Equip:
            // Each page ends by posting the action its button stands for. The posts follow the
            // page order, so a page moved here must take its message along.
            add(m_EquipStepRectTransforms[0], false, post("AirBagChangeBagState"));
            add(m_EquipStepRectTransforms[1], false, post("AirBagShowFirstEquipInfo"));
            add(m_EquipStepRectTransforms[2], false, post("AirBagRefineFirstEquip"));
            add(m_EquipStepRectTransforms[3], false, post("ChangePanelShowHomeWnd"));
            break;
        case GuideType::Tree:
            // The label set on leaving a page belongs to the next one: page 1 shows the middle
            // label, page 2 the last. Page 2 ends the guide and has no label to prepare.
            add(m_TreeStepRectTransforms[0], true, label(m_NextTreeInfoText, kMiddleNextKey));
            add(m_TreeStepRectTransforms[1], true, label(m_NextTreeInfoText, kLastNextKey));
            add(m_TreeStepRectTransforms[2], true);
            break;
        case GuideType::Fishing:
            add(m_FishingStepRectTransforms[0], true, label(m_FishingNextInfoText, kMiddleNextKey));
            add(m_FishingStepRectTransforms[1], true, label(m_FishingNextInfoText, kLastNextKey));
            add(m_FishingStepRectTransforms[2], true);
            break;
        case GuideType::FishingExtra:
            add(m_FishingExtraStep0RectTransform, false, post("FishingPanelSetNextFishingExtraGuide"));
            add(m_FishingExtraStep1RectTransform, false, post("FishingPanelFishingExtraGuideOver"));
            break;
        case GuideType::CardBattle:
            // With two pages there is no middle label; leaving the first goes straight to the last
            // one.
            add(m_CardBattleStep_0RectTransform, true, label(m_CardBattleNextStepInfoText, kLastNextKey));
            add(m_CardBattleStep_1RectTransform, true);
            break;
        // Guides without a case, such as FindTree or MonsterFight, leave here with curGuideTrans
        // empty.
        default:
            break;
    }
}

// Puts a guide into its starting state. An earlier showing may have left another page visible or
// another label on the button, so the paged guides handled here are set back to page 0 with their
// first label.
void GuidePanel::ShowExtras(GuideType type) {
    switch (type) {
        case GuideType::LearnXinfa: {
            // The prompt starts from 0 whatever the player already has; the first change reported
            // to OnExp replaces it with the real figure.
            SetPracticePrompt(0);
            // Taps earn experience although the guide has paused time.
            IGameMgr::Current().SetCanGetPracticeInc(true);
            // OnExp switches the button off when the aim is reached, so a repeated showing has to
            // switch it on again.
            m_ClickPracticeButton->SetInteractable(true);
            if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
                expLink.Connect(player->OnCurExp, [this](double exp) { OnExp(exp); });
            break;
        }
        // The first label must be restored here because the leaving actions only ever move it
        // forward.
        case GuideType::Tree:
            SetText(m_NextTreeInfoText, GameText::GS(kFirstNextKey));
            SetActive(m_TreeStepRectTransforms[2], false);
            SetActive(m_TreeStepRectTransforms[0], true);
            break;
        case GuideType::Fishing:
            SetText(m_FishingNextInfoText, GameText::GS(kFirstNextKey));
            SetActive(m_FishingStepRectTransforms[2], false);
            SetActive(m_FishingStepRectTransforms[1], false);
            SetActive(m_FishingStepRectTransforms[0], true);
            break;
        case GuideType::CardBattle:
            SetText(m_CardBattleNextStepInfoText, GameText::GS(kCardFirstNextKey));
            SetActive(m_CardBattleStep_1RectTransform, false);
            SetActive(m_CardBattleStep_0RectTransform, true);
            break;
        default:
            break;
    }
}

namespace {
// A life whose experience is capped below the aim would wait for ever: its cap is enough.
double PracticeAim() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const double aim = GuidePanel::kPracticeExp;
    // If kPracticeExp were 100, a cap of 60 would give 60 and a cap of 500 would give 100. Without
    // a player, or with a cap of 0 or less, the full aim stands.
    return player && player->ExpLimit() > 0 ? std::min(aim, player->ExpLimit()) : aim;
}
}  // namespace

// Shows the same aim that OnExp compares with, so the page turns just when the prompt reads as
// reached.
void GuidePanel::SetPracticePrompt(double exp) {
    SetText(m_ClickScreenTextText, GameText::Format("GuidePanel", kPracticePromptKey, {exp, PracticeAim()}));
}

// Runs on each change of experience while the first page listens, and from the practice button
// when the experience is already at the cap. The prompt is updated before the test, so the figure
// that reaches the aim is shown too.
void GuidePanel::OnExp(double exp) {
    SetPracticePrompt(exp);
    if (exp < PracticeAim()) return;
    // Listening ends before the page turns: another change arriving afterwards would otherwise
    // skip a page.
    StopListeningToExp();
    m_ClickPracticeButton->SetInteractable(false);
    NextStep(GuideType::LearnXinfa);
}

}  // namespace Halvoran
