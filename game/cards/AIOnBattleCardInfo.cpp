/*
 * Plays the reveal as a chain of tweens in which the end of each stage starts the next, and the
 * last one closes the form. OnOpen puts the widgets back, stops leftover tweens and calls Refresh,
 * which sets the starting pose and builds the chain. OnClose reports to the opener through
 * onFinish, whether the chain ended by itself or the form was closed early. Callbacks hold a weak
 * pointer and the run number, so one that belongs to a closed or restarted reveal quits.
 */
#include "game/cards/AIOnBattleCardInfo.h"

#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CardSkillItemData.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/LiveForm.h"
#include "game/cards/CardLogic.h"
#include "game/cards/CardPara.h"
#include "game/cards/CardSkillLogic.h"
#include "game/cards/MiniCardSlotUI.h"

namespace Halvoran {
namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using HotFix::CoreHotFix;
using HotFix::UI::MessageReceiver;
using HotFix::UI::UIFormType;

// The card comes in over 1 s, the skill part fills in 0.2 s, the text types in 0.5 s, then after 0.5 s
// everything fades in 0.5 s: 2.7 s in all.
constexpr float kMove = 1;
constexpr float kFill = 0.2f;
constexpr float kType = 0.5f;
constexpr float kWait = 0.5f;
constexpr float kFade = 0.5f;

}  // namespace

void AIOnBattleCardInfo::RegisterType() {
    UIFormType::Register<AIOnBattleCardInfo>();
}

void AIOnBattleCardInfo::InstallField() {
    UIFormRoot::InstallField();
    // SkillInfo and MiniCardSlotUI are each bound to several members, one per component of the
    // same object, so renaming a node in the layout affects all members with its path.
    Bind(m_UpSkillIconImage, "SkillInfo/UpSkillIcon");
    Bind(m_UpSkillDescRectTransform, "SkillInfo/UpSkillDesc");
    Bind(m_SkillInfoCanvasGroup, "SkillInfo");
    BindWidget(m_MiniCardSlotUIMiniCardSlotUI, "MiniCardSlotUI");
    Bind(m_MiniCardSlotUIRectTransform, "MiniCardSlotUI");
    Bind(m_MiniCardSlotUICanvasGroup, "MiniCardSlotUI");
    Bind(m_SkillInfoImage, "SkillInfo");
    Bind(m_SkillDescContentText, "SkillInfo/UpSkillDesc/Scroll View/Viewport/SkillDescContent");
    Bind(m_FullCardPartMaskImage, "FullCardPartMask");
}

void AIOnBattleCardInfo::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    // Lets other code bring the mini card back by message, without holding a pointer to this form.
    RegisterUIMessageReceiver("AIOnBattleCardInfoReSetMiniCardSlot",
                              MessageReceiver::Of(this, &AIOnBattleCardInfo::ReSetMiniCardSlot));
    if (m_MiniCardSlotUIMiniCardSlotUI)
        m_MiniCardSlotUIMiniCardSlotUI->Init(nullptr, CardUseScope::AIOnBattle, 0);
}

void AIOnBattleCardInfo::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // The pointer form of any_cast gives null for an empty or different payload instead of
    // throwing; the form then opens without a reveal.
    const AIOnBattlePara* para = std::any_cast<AIOnBattlePara>(&userData);
    if (!para) return;
    // onFinish was handed the card's object and may have moved it under another parent, so it is
    // taken back before the next reveal.
    ReSetMiniCardSlot();
    if (m_MiniCardSlotUICanvasGroup) m_MiniCardSlotUICanvasGroup->SetAlpha(1);
    if (m_FullCardPartMaskImage) m_FullCardPartMaskImage->SetColor({0, 0, 0, 0.47f});
    curPara = *para;
    // Old tweens must end before Refresh writes the starting values, or they would overwrite them
    // on their next step.
    StopAll();
    Refresh(curPara.curCardLogic, curPara.canTakeEffect);
}

void AIOnBattleCardInfo::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    StopAll();
    // Makes the number held by pending callbacks stale, so that none of them starts a further
    // stage after the close.
    ++run_;
    // The callback is moved out and the member cleared before the call. If it opens or closes this
    // form again, it can't run a second time and the new parameters aren't wiped.
    auto finish = std::move(curPara.onFinish);
    curPara.onFinish = {};
    if (finish) finish(m_MiniCardSlotUIRectTransform ? m_MiniCardSlotUIRectTransform->gameObject() : nullptr);
}

// Kills the tweens by the component they run on; a tween added to Refresh on another component
// must be listed here too.
void AIOnBattleCardInfo::StopAll() {
    for (const engine::Component* c : std::initializer_list<const engine::Component*>{
             m_MiniCardSlotUIRectTransform, m_SkillInfoImage, m_SkillDescContentText, m_FullCardPartMaskImage,
             m_SkillInfoCanvasGroup})
        if (c) engine::DOKill(c);
}

void AIOnBattleCardInfo::ReSetMiniCardSlot() {
    if (m_MiniCardSlotUIRectTransform) m_MiniCardSlotUIRectTransform->gameObject()->SetParent(EngineObject());
}

void AIOnBattleCardInfo::Refresh(const std::shared_ptr<CardLogic>& card, bool canTakeEffect) {
    if (!card) return;
    // Each reveal gets its own number. If this one is 4, a close raises run_ to 5, and callbacks
    // holding 4 return at their first check.
    const int run = ++run_;
    // Stays empty when the card has no skill or the skill has no table row; the chain still runs,
    // typing an empty text.
    std::string description;
    if (const auto& skill = card->CardSkill()) {
        if (auto row = ConfigDataMgr::GetCardSkillItemDataById(skill->SkillId())) {
            description = row->Description;
            if (ResMgr::HasInstance() && m_UpSkillIconImage && !row->IconAsset.AssetGUID().empty())
                ResMgr::Instance()->SetSpriteHelp(m_UpSkillIconImage, &row->IconAsset, {});
        }
    }
    // Gray marks a skill whose condition isn't met. The null material matters as well: it removes
    // the gray left by an earlier play.
    if (m_UpSkillIconImage && ResMgr::HasInstance())
        m_UpSkillIconImage->SetMaterial(canTakeEffect ? nullptr : ResMgr::Instance()->GetMaterial("Gray"));
    if (m_MiniCardSlotUIMiniCardSlotUI)
        m_MiniCardSlotUIMiniCardSlotUI->RefreshCardUI(card, false, false, false);
    engine::RectTransform* rect = m_MiniCardSlotUIRectTransform;
    // Starting pose: small and far above its goal, from where it grows from 0.3 to 2 while y runs
    // from 1800 to -150.
    rect->SetLocalScale({0.3f, 0.3f, 1});
    rect->SetAnchoredPosition({0, 1800});
    if (m_SkillInfoImage) m_SkillInfoImage->SetFillAmount(0.2f);
    // The skill part stays invisible until the card has arrived; the first callback sets its alpha
    // to 1.
    if (m_SkillInfoCanvasGroup) m_SkillInfoCanvasGroup->SetAlpha(0);
    SetText(m_SkillDescContentText, std::string());
    SetActive(m_UpSkillDescRectTransform, false);
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::DOScale(rect, 2.0f, kMove).SetEase(engine::Ease::OutCubic);
    // Scale and move last equally long, so it is enough for one of them to carry the callback.
    engine::DOAnchorPosY(rect, -150, kMove)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([self, run, description] {
            auto form = LiveForm<AIOnBattleCardInfo>(self);
            if (!form || form->run_ != run) return;
            if (form->m_SkillInfoCanvasGroup) form->m_SkillInfoCanvasGroup->SetAlpha(1);
            engine::DOFillAmount(form->m_SkillInfoImage, 1, kFill)
                .SetEase(engine::Ease::Linear)
                .OnComplete([self, run, description] {
                    auto f = LiveForm<AIOnBattleCardInfo>(self);
                    if (!f || f->run_ != run) return;
                    f->SetActive(f->m_UpSkillDescRectTransform, true);
                    engine::DOText(f->m_SkillDescContentText, description, kType)
                        .SetEase(engine::Ease::Linear)
                        .OnComplete([self, run] {
                            auto g = LiveForm<AIOnBattleCardInfo>(self);
                            if (!g || g->run_ != run) return;
                            // Both fades share delay and length; the second one alone carries the
                            // callback, so the close is asked for once.
                            engine::DOFade(g->m_FullCardPartMaskImage, 0, kFade)
                                .SetDelay(kWait)
                                .SetEase(engine::Ease::Linear);
                            engine::DOFade(g->m_SkillInfoCanvasGroup, 0, kFade)
                                .SetDelay(kWait)
                                .SetEase(engine::Ease::Linear)
                                .OnComplete([self, run] {
                                    auto h = LiveForm<AIOnBattleCardInfo>(self);
                                    // The close leads to OnClose, which is where onFinish is
                                    // called.
                                    if (h && h->run_ == run && CoreHotFix::UI)
                                        CoreHotFix::UI->Close<AIOnBattleCardInfo>();
                                });
                        });
                });
        });
}

}  // namespace Halvoran
