/*
 * Builds the list of sect posts with their holders and carries a challenge from the click to the
 * battle's result. For each post the panel awaits a header line and then a few randomly picked
 * holder rows, and a build number makes an older build stop once a newer one has begun. A clicked
 * row asks JudgeChallenge, closes the panel, takes the contribution and starts the fight, whose
 * callback hands over the post on a win. The static HasPlayer flag is shared by the rows of a
 * build, so that at most one is first drawn as the player's own.
 */
#include "game/sect/SectChallengePanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/ProfessionData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/BaseContent.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/battle/BattleMgr.h"
#include "game/character/ProfessionLogic.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/core/GameMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"
#include "game/sect/SectPositionLogic.h"

namespace Halvoran {
namespace {

using Config::SectPosition;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

// These are lookup keys, not display text; GameText turns them into words at the moment a row,
// toast or news line is made.
constexpr const char* kNeedBeforeKey = "[SectPositionUI.74590f305a4ff780e10f674408da581d]";
constexpr const char* kNeedAfterKey = "[SectPositionUI.bb966aa62cecd865aedff31c5116542d]";
constexpr const char* kSalaryKey = "[SectPositionUI.be3aead3f3891868c27e6963095db8a7]";
constexpr const char* kNoContributionKey = "[SectPositionUI.019660ceff4415e044df2fd7682d64ed]";
constexpr const char* kSamePostKey = "[SectPositionUI.e7abd58cec667484d8c770d52757f8a4]";
constexpr const char* kBelowKey = "[SectPositionUI.9af907fa989be0b3405ac823ec242a69]";
constexpr const char* kTooHighKey = "[SectPositionUI.f622fb6cee1f6fcfa6f221d0ec979924]";
constexpr const char* kWinFirstKey = "[SectPositionUI.562a6d9a886945ef2655126bd3f0af99]";
constexpr const char* kWinMiddleKey = "[SectPositionUI.c2d1398a0e2d5b1bcfe9ef3af4e66d29]";
// A challenge while another fight opens or runs, or with no opponent to make.
constexpr const char* kBattleBusyKey = "[SectPositionUI.3d1c0b9e7a5f42c8b6e1d2a4f9c07b15]";

// Rounds to the nearest whole number, halves away from zero, so 1234.5 prints as "1235" and no
// decimals reach the label.
std::string Whole(double v) {
    return std::to_string(std::llround(v));
}

void SetSpriteByName(engine::Image* image, const std::string& name) {
    ResMgr* res = ResMgr::Instance();
    if (res && image) res->SetSpriteHelp(image, name);
}

}  // namespace

// Cleared when a build starts and set by the first row drawn as the player's. SectPositionUI::Init
// reads it, so a second row of the same post shows its holder instead.
bool SectChallengePanel::HasPlayer = false;

// The order of the checks decides which refusal the player sees. Someone short of contribution who
// clicks a row of his own post gets Contribution, not SamePost, and a busy battle is reported only
// when everything else would allow the challenge.
ChallengeRefusal JudgeChallenge(const SectPositionLogic& holder) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // With no current player there is nothing to compare, so the general BattleBusy refusal is
    // used.
    if (!player) return ChallengeRefusal::BattleBusy;
    if (player->SectContribution() < holder.ChallengeNeed()) return ChallengeRefusal::Contribution;
    if (player->SectPosition() == holder.SectPosition()) return ChallengeRefusal::SamePost;
    // The player's own post has been handled above, so a post that is not the next one lies to one
    // side of it, and the order of the enum values tells BelowPost from TooHigh.
    if (!player->JudgeIsNextSectPosition(holder.SectPosition()))
        return holder.SectPosition() < player->SectPosition() ? ChallengeRefusal::BelowPost
                                                              : ChallengeRefusal::TooHigh;
    BattleMgr* battles = BattleMgr::Instance();
    if (!battles || !battles->CanBeginBattle()) return ChallengeRefusal::BattleBusy;
    return ChallengeRefusal::None;
}

// ------------------------------------------------------------------ header line

void SectPosLine::Init(SectPosition pos) {
    sectPosition = pos;
    // Read before the lookup below overwrites the pointer: it tells whether an earlier Init
    // already added the listener. A second listener would flip the line twice per click and leave
    // it unchanged.
    const bool bound = btnClickArea != nullptr;
    arrow = WidgetChild<engine::Image>(this, "Arrow");
    btnClickArea = WidgetChild<engine::Button>(this, "ClickArea");
    sectPosName = WidgetChild<engine::Text>(this, "SectPosName");
    isShow = true;
    if (btnClickArea && !bound) {
        // The listener checks a Ref instead of capturing the raw pointer, so a click that finds
        // the line gone does nothing.
        engine::Ref<SectPosLine> self(this);
        btnClickArea->onClick().AddListener([self] {
            if (SectPosLine* line = self.Get()) line->Click();
        });
    }
    if (sectPosName) sectPosName->SetText(ItemEnum::GetSectPosition(pos));
}

void SectPosLine::Click() {
    BagCommon::PlaySound(LibSounds::NormalButton);
    // Init starts the line as showing, so the first click turns the arrow to 90 degrees and the
    // next one turns it back to 0.
    const bool wasShowing = isShow;
    isShow = !isShow;
    if (arrow) arrow->transform()->SetLocalEulerZ(wasShowing ? 90.0f : 0.0f);
}

// ------------------------------------------------------------------ holder row

void SectPositionUI::Init(std::shared_ptr<SectPositionLogic> l) {
    InitComponent();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // A row becomes the player's when its post matches and no earlier row of this build has taken
    // that role. With two rows for the player's post, the first shows the player and the second
    // its holder.
    const bool mine =
        !SectChallengePanel::HasPlayer && player && l && l->SectPosition() == player->SectPosition();
    // The test above must come first, because the move leaves the parameter empty.
    RefreshUI(std::move(l), mine);
}

void SectPositionUI::InitComponent() {
    // As in SectPosLine::Init, this keeps a repeated call from adding a second listener, which
    // would start the challenge twice on one click. The widget pointers are still looked up afresh
    // each time.
    const bool bound = btnChallenge != nullptr;
    txtName = WidgetChild<engine::Text>(this, "Name");
    txtLv = WidgetChild<engine::Text>(this, "LvBkg/Lv");
    txtChallengeNeed = WidgetChild<engine::Text>(this, "ChallengeNeed");
    btnChallenge = WidgetChild<engine::Button>(this, "Challenge");
    imgIcon = WidgetChild<engine::Image>(this, "IconRimBkg/HeadIcon");
    txtSalary = WidgetChild<engine::Text>(this, "Salary");
    if (!btnChallenge || bound) return;
    engine::Ref<SectPositionUI> self(this);
    btnChallenge->onClick().AddListener([self] {
        BagCommon::PlaySound(LibSounds::NormalButton);
        if (SectPositionUI* row = self.Get()) row->ChallengeClick();
    });
}

namespace {

// The vertical world span of a rect, or of the part `inner` of it (in the rect's own coordinates).
std::pair<float, float> WorldSpan(const engine::RectTransform& rt, const engine::Rect* inner = nullptr) {
    engine::Vector3 c[4];
    rt.GetWorldCorners(c);
    // Takes two opposite corners and sorts them, so the result is low to high even if the rect is
    // flipped vertically.
    const float lo = std::min(c[0].y, c[2].y), hi = std::max(c[0].y, c[2].y);
    const engine::Rect r = rt.rect();
    // A rect without height has no parts to measure, and the check also keeps the division below
    // from dividing by zero.
    if (!inner || r.height <= 0) return {lo, hi};
    // Turns the inner part into fractions of the rect's height. For a rect from -20 to 20 and an
    // inner part from -10 to 10 these are 0.25 and 0.75, so a world span of 100 to 140 gives 110
    // to 130.
    const float f0 = (inner->y - r.y) / r.height, f1 = (inner->y + inner->height - r.y) / r.height;
    // A label's ink sits in the middle of its rect, so which way the axis runs does not matter.
    return {lo + (hi - lo) * std::min(f0, f1), lo + (hi - lo) * std::max(f0, f1)};
}

}  // namespace

// Hides the challenge button while its label lies wholly above or below the visible part of the
// list, and shows it again once they overlap. It measures the drawn text and not the button's
// rect, so empty margins around the words don't count.
void SectPositionUI::LateUpdate() {
    if (!btnChallenge || !btnChallenge->gameObject()->activeSelf()) return;
    auto* scroll = gameObject()->GetComponentInParent<engine::ScrollRect>();
    engine::GameObject* labelObject = btnChallenge->gameObject()->Find("Text");
    auto* label = labelObject ? labelObject->GetComponent<engine::Text>() : nullptr;
    auto* labelRect = labelObject ? engine::RectTransform::Of(labelObject) : nullptr;
    // What clips the list: its viewport, the content's parent when none is set.
    engine::RectTransform* view = scroll ? scroll->viewport() : nullptr;
    if (!view && scroll && scroll->content() && scroll->content()->gameObject()->parent())
        view = engine::RectTransform::Of(scroll->content()->gameObject()->parent());
    if (!view || !label || !labelRect) return;
    const engine::Rect ink = label->inkRect();
    const auto [inkLo, inkHi] = WorldSpan(*labelRect, &ink);
    const auto [viewLo, viewHi] = WorldSpan(*view);
    // Both comparisons are strict, so merely touching is not enough: in a view from 0 to 500, ink
    // from 490 to 510 is shown and ink from 500 to 520 is hidden.
    const bool shown = inkHi > viewLo && inkLo < viewHi;
    auto* group = btnChallenge->gameObject()->GetComponent<engine::CanvasGroup>();
    // The group is added only when a button first has to be hidden; until then a visible button
    // needs no change.
    if (!group) {
        if (shown) return;
        group = btnChallenge->gameObject()->AddComponent<engine::CanvasGroup>();
    }
    // Hiding goes through the group and not through SetActive, because the first check of this
    // method skips inactive buttons, so a button deactivated here would not be brought back. Alpha
    // alone would leave it invisible but still clickable.
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

// Draws the row either as the player or as its holder, and can be called again to switch between
// the two. The holder is stored in both cases, so a row that stops being the player's can show him
// again.
void SectPositionUI::RefreshUI(std::shared_ptr<SectPositionLogic> l, bool isPlayerRow) {
    logic = std::move(l);
    isPlayer = isPlayerRow;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!logic || !player) return;
    auto lvLine = [](const std::string& lv, const std::string& profession) {
        return lv + "（" + profession + "）";
    };
    if (isPlayer) {
        SectChallengePanel::HasPlayer = true;
        if (txtName) txtName->SetText(player->Name());
        if (txtChallengeNeed) txtChallengeNeed->SetText("");
        if (txtLv)
            txtLv->SetText(lvLine(ConfigDataMgr::GetPracticeLvNameByLv(player->HighLv(), player->CloudLv()),
                                  player->Profession() ? player->Profession()->Name() : ""));
        // The sprite name is built from the sex and head numbers: sex 1 with head 3 gives
        // "HeadPicture_1_3". The holder branch uses the same pattern.
        SetSpriteByName(imgIcon, "HeadPicture_" + std::to_string(static_cast<int>(player->CharacterSex())) +
                                     "_" + std::to_string(player->HeadSymbol()));
        if (btnChallenge) btnChallenge->gameObject()->SetActive(false);
    } else {
        // Needed when a row was the player's before, since the other branch switched the button
        // off.
        if (btnChallenge) btnChallenge->gameObject()->SetActive(true);
        if (txtName) txtName->SetText(logic->LastName() + logic->FirstName());
        if (txtChallengeNeed)
            txtChallengeNeed->SetText(GameText::GS(kNeedBeforeKey) + Whole(logic->ChallengeNeed()) +
                                      GameText::GS(kNeedAfterKey));
        // The lookup can give null; the profession is then left empty between the brackets.
        const Config::ProfessionData* row = ConfigDataMgr::GetProfessionDataById(logic->ProfessionId());
        if (txtLv)
            txtLv->SetText(lvLine(ConfigDataMgr::GetPracticeLvNameByLv(logic->CurHighLv(), player->CloudLv()),
                                  row ? row->Name : ""));
        SetSpriteByName(
            imgIcon, "HeadPicture_" + std::to_string(logic->Sex()) + "_" + std::to_string(logic->HeadNum()));
    }
    const std::shared_ptr<SectLogic>& sect = player->SectLogic();
    // The post's base salary is multiplied by the sect level's enum value plus one, so the lowest
    // value, 0, still pays the base. A base of 100 at value 2 gives 300; without a sect the factor
    // is 1.
    const double salary = ConfigDataMgr::GetSectPosSalary(logic->SectPosition()) *
                          (sect ? static_cast<int>(sect->SectLv()) + 1 : 1);
    if (txtSalary)
        txtSalary->SetText(GameText::Format("SectPositionUI", kSalaryKey,
                                            {GameMgr::GetValueChineseString(salary, true, 2)}));
}

// Turns the verdict into a toast and a yes or no. It dereferences the holder unchecked, so the
// caller must have made sure there is one, as ChallengeClick does.
bool SectPositionUI::JudgePosition() {
    switch (JudgeChallenge(*logic)) {
        case ChallengeRefusal::None:
            return true;
        case ChallengeRefusal::Contribution:
            Toast(GameText::GS(kNoContributionKey));
            return false;
        case ChallengeRefusal::SamePost:
            Toast(GameText::GS(kSamePostKey));
            return false;
        case ChallengeRefusal::BelowPost:
            Toast(GameText::GS(kBelowKey));
            return false;
        case ChallengeRefusal::TooHigh:
            Toast(GameText::GS(kTooHighKey));
            return false;
        case ChallengeRefusal::BattleBusy:
            Toast(GameText::GS(kBattleBusyKey));
            return false;
    }
    return false;
}

void SectPositionUI::ChallengeClick() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !logic) return;
    // Every check, and the opponent, come before anything is spent.
    if (!JudgePosition()) return;
    BattleMgr* battles = BattleMgr::Instance();
    // Fetched while backing out still costs nothing: without an opponent the player keeps his
    // contribution and the panel stays open.
    std::shared_ptr<CharacterLogic> opponent = logic->GetCharacter();
    if (!battles || !opponent) {
        Toast(GameText::GS(kBattleBusyKey));
        return;
    }
    if (CoreHotFix::UI) CoreHotFix::UI->Close<SectChallengePanel>();
    // JudgeChallenge has already refused anyone with less than the need, so this can't go below
    // zero: 500 with a need of 300 leaves 200, and an exact match leaves 0.
    player->SetSectContribution(player->SectContribution() - logic->ChallengeNeed());
    // The callback shares ownership of the holder and does not touch the row, because the panel
    // has been closed by the time the battle reports its end.
    std::shared_ptr<SectPositionLogic> holder = logic;
    battles->StartBattleWithCharacter(
        player, std::move(opponent), BattleHelpType::Click, [holder](BattleEndType how) {
            // Any other ending leaves the post as it was, and the contribution already taken is
            // not returned here.
            if (how != BattleEndType::Win) return;
            // The player is fetched again instead of captured, since the current one may have
            // changed or gone by the time the fight ends.
            const std::shared_ptr<PlayerLogic>& p = PlayerLogic::Current();
            if (!p) return;
            p->SetSectPosition(holder->SectPosition());
            p->ResethSectSalaryTime();
            News(GameText::GS(kWinFirstKey) + holder->LastName() + holder->FirstName() +
                     GameText::GS(kWinMiddleKey) + ItemEnum::GetSectPosition(holder->SectPosition()),
                 false);
        });
}

// ------------------------------------------------------------------ panel

void SectChallengePanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_CloseSectPosBkgButton, "CloseSectPosBkg");
    Bind(m_SectPosContentRectTransform, "SectPositionView/Viewport/SectPosContent");
    Bind(m_TitleImage, "SectPositionView/Title");
}

void SectChallengePanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_CloseSectPosBkgButton->onClick().AddListener([] {
        BagCommon::PlaySound(LibSounds::CloseButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<SectChallengePanel>();
        IGameMgr::Current().ResetPreCanExitGameState(false, false);
    });
    // Lets other code ask for a redraw by message name, without needing this class; the rows are
    // kept and only their content changes.
    RegisterUIMessageReceiver("SectChallengePanelRefreshSectPosition",
                              MessageReceiver::Of(this, &SectChallengePanel::RefreshSectPosition));
    if (ResMgr* res = ResMgr::Instance()) res->SetLocalizedSprite(m_TitleImage, kTitleSprite, true);
}

void SectChallengePanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const std::shared_ptr<SectLogic> sect = player ? player->SectLogic() : nullptr;
    // Holders are picked at random, so a new deal happens only after joining a sect, after a hall
    // upgrade, or when this panel has not built its list yet. Otherwise the same rows are kept and
    // redrawn.
    if (player && sect && (player->JoinNewSect() || sect->SectHallUpgrade() || !built_)) {
        CreateSectPosition(sect->SectPositionLogics());
        // Both flags are cleared once acted on, or each opening would deal new holders; the save
        // is requested after that, so it can take in the cleared state.
        player->SetJoinNewSect(false);
        sect->SetSectHallUpgrade(false);
        ProfileMgr::RequestSave();
    } else {
        RefreshSectPosition();
    }
    PushBackKey(*this, &SectChallengePanel::m_CloseSectPosBkgButton, BackKeyClick::Listeners);
}

void SectChallengePanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    Post("SectHallPanelEnableAimButton", std::any(true));
}

// The upper limit of rows for a post, not a promise: CreateSectPos stops earlier when holders run
// out. With the four posts listed in CreatePositionHelp this makes at most 1 + 2 + 2 + 2 = 7 rows.
int SectChallengePanel::GetPosCount(SectPosition pos) {
    return pos == SectPosition::SectLeader ? 1 : 2;
}

// Finds the rows of a post, adding an empty entry on first use. Ask again after an await instead
// of keeping the reference, because CreateSectPosition may have cleared the list in between.
std::vector<SectPositionUI*>& SectChallengePanel::RowsOf(SectPosition pos) {
    for (auto& entry : sectPositionUis)
        if (entry.first == pos) return entry.second;
    sectPositionUis.emplace_back(pos, std::vector<SectPositionUI*>{});
    return sectPositionUis.back().second;
}

// Throws away the present list and starts a new one. Rows and lines are destroyed before their
// pointers are dropped, and the content's height goes back to 0 while its width is kept, so the
// new items start from an empty area.
void SectChallengePanel::CreateSectPosition(const std::vector<std::shared_ptr<SectPositionLogic>>& logics) {
    for (auto& entry : sectPositionUis)
        for (auto it = entry.second.rbegin(); it != entry.second.rend(); ++it)
            if (*it) engine::GameObject::Destroy((*it)->gameObject());
    sectPositionUis.clear();
    if (m_SectPosContentRectTransform) {
        engine::Vector2 size = m_SectPosContentRectTransform->sizeDelta();
        m_SectPosContentRectTransform->SetSizeDelta({size.x, 0});
    }
    for (auto it = sectPosLines.rbegin(); it != sectPosLines.rend(); ++it)
        if (*it) engine::GameObject::Destroy((*it)->gameObject());
    sectPosLines.clear();
    // Must be reset before the new rows run Init, or none of them could become the player's.
    HasPlayer = false;
    built_ = true;
    // Any build still waiting for a template holds the old number and gives up when it resumes.
    ++build_;
    // The task runs on by itself after this call returns, so rows appear later. With no holders
    // nothing is started, not even the header lines.
    if (!logics.empty()) CreatePositionHelp(logics, build_).Forget();
}

// Owns the list of holders for the whole build. The two tasks below take it by reference, which
// holds because each is awaited before this one ends.
engine::Task<> SectChallengePanel::CreatePositionHelp(std::vector<std::shared_ptr<SectPositionLogic>> logics,
                                                      int build) {
    std::weak_ptr<UIBase> weak = weak_from_this();
    for (SectPosition pos :
         {SectPosition::SectLeader, SectPosition::Elder, SectPosition::QinChuan, SectPosition::NeiMen}) {
        auto self = LiveForm<SectChallengePanel>(weak);
        // Checked before each post, since the panel may have closed or begun another build while
        // the previous post was loading.
        if (!self || self->build_ != build) co_return;
        // Awaiting one post at a time keeps the order on screen: a header, its rows, then the next
        // header.
        co_await self->CreateSectPosLine(pos, logics, build);
    }
}

engine::Task<> SectChallengePanel::CreateSectPosLine(SectPosition pos,
                                                     std::vector<std::shared_ptr<SectPositionLogic>>& logics,
                                                     int build) {
    std::weak_ptr<UIBase> weak = weak_from_this();
    // The content object can be destroyed during the await, so it is held through a Ref and tested
    // again afterwards.
    engine::Ref<engine::GameObject> box(
        m_SectPosContentRectTransform ? m_SectPosContentRectTransform->gameObject() : nullptr);
    auto handle = UITemplateLoader::Instantiate(kLineTemplate, box.Get());
    engine::GameObject* go = co_await handle;
    auto self = LiveForm<SectChallengePanel>(weak);
    // After the await the form, the content, the template and the build number must all still hold
    // before a member is touched. Only a failed template is logged; the other cases are ordinary
    // endings.
    if (!self || !box.Get() || !go || self->build_ != build) {
        if (!go)
            engine::Log::Error(std::string("SectChallengePanel: the template \"") + kLineTemplate +
                               "\" could not be made");
        else if (self && self->build_ != build)
            engine::GameObject::Destroy(go);
        co_return;
    }
    go->SetName("SectPosLine" + std::to_string(static_cast<int>(pos)));
    auto* line = go->AddComponent<SectPosLine>();
    line->Init(pos);
    BaseContent::AddItemToContent(engine::RectTransform::Of(go), self->m_SectPosContentRectTransform, 20, 20,
                                  true);
    self->sectPosLines.push_back(line);
    // Runs only after the header has been placed, so the rows come below it.
    co_await self->CreateSectPos(pos, logics, build);
}

engine::Task<> SectChallengePanel::CreateSectPos(SectPosition pos,
                                                 std::vector<std::shared_ptr<SectPositionLogic>>& logics,
                                                 int build) {
    // A private list of the holders of this post, so that picks can be struck off without changing
    // the list the other posts read.
    std::vector<std::shared_ptr<SectPositionLogic>> candidates;
    for (const auto& l : logics)
        if (l && l->SectPosition() == pos) candidates.push_back(l);
    std::weak_ptr<UIBase> weak = weak_from_this();
    for (int i = 0; i < GetPosCount(pos) && !candidates.empty(); ++i) {
        // The pick is used as an index, so it has to stay below the size: three candidates allow 0
        // to 2, and after one is removed the next pick is among two.
        const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
        engine::Ref<engine::GameObject> box(
            m_SectPosContentRectTransform ? m_SectPosContentRectTransform->gameObject() : nullptr);
        auto handle = UITemplateLoader::Instantiate(kRowTemplate, box.Get());
        engine::GameObject* go = co_await handle;
        auto self = LiveForm<SectChallengePanel>(weak);
        // The same checks as for the header line; giving up here drops the remaining rows of this
        // post as well.
        if (!self || !box.Get() || !go || self->build_ != build) {
            if (!go)
                engine::Log::Error(std::string("SectChallengePanel: the template \"") + kRowTemplate +
                                   "\" could not be made");
            else if (self && self->build_ != build)
                engine::GameObject::Destroy(go);
            co_return;
        }
        std::vector<SectPositionUI*>& rows = self->RowsOf(pos);
        // The number is the count of rows so far, taken before this one is added, so the rows of a
        // post end in _0 and _1.
        go->SetName("SectPos" + std::to_string(static_cast<int>(pos)) + "_" + std::to_string(rows.size()));
        auto* row = go->AddComponent<SectPositionUI>();
        row->Init(candidates[pick]);
        rows.push_back(row);
        // Removing the pick keeps a holder from appearing twice in the list.
        candidates.erase(candidates.begin() + pick);
        BaseContent::AddItemToContent(engine::RectTransform::Of(go), self->m_SectPosContentRectTransform, 20,
                                      20, true);
    }
}

// Redraws the existing rows after the player's post may have changed, without dealing new holders.
// It tracks the player's row with its own local flag, as HasPlayer may still be set from the
// build.
void SectChallengePanel::RefreshSectPosition() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    bool shown = false;
    for (auto& entry : sectPositionUis)
        for (SectPositionUI* row : entry.second) {
            if (!row) continue;
            // Only the first row of the player's present post becomes his. After a win that is a
            // row of the new post, while his former row goes back to showing the holder it was
            // dealt.
            const bool mine = !shown && entry.first == player->SectPosition();
            shown = shown || mine;
            row->RefreshUI(row->logic, mine);
        }
}

}  // namespace Halvoran
