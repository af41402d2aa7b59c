/*
 * Receives tip requests as UI messages and shows each according to its type: toasts are cloned
 * from a template, while the other kinds each use one fixed card. InstallField binds the widgets,
 * OnInit prepares them and registers the receiver, and ShowTip does the dispatch. Confirm, choice
 * and new-pet cards set the time state to pause; the death card uses the separate pause flag,
 * released by its own button. The auction card loads its lines asynchronously, and auctionRun_
 * tells a fill whether a later opening or a hide has overtaken it.
 */
#include "game/mainui/TipPanel.h"

#include <cmath>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/EventItemData.h"
#include "config/tables/RelationshipType.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/BaseContent.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/character/PartnerLogic.h"
#include "game/character/RelationshipTip.h"
#include "game/common/AuctionOverPara.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/events/ChooseTip.h"
#include "game/events/EventItemLogic.h"
#include "game/home/GetPetTip.h"
#include "game/items/ItemEnum.h"
#include "game/mainui/ConfirmTip.h"
#include "game/mainui/DeathTip.h"
#include "game/mainui/NormalTip.h"
#include "game/mainui/NotePara.h"
#include "game/player/PlayerLogic.h"
#include "game/roam/AuctionOverItemTip.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using TextFormat = CorvaneUtility::Runtime::RuntimeUtilities::Text;

constexpr const char* kHeKey = "[TipPanelLogic.5fe86c60debbf61a5ed388659fa027d7]";
constexpr const char* kSheKey = "[TipPanelLogic.92f3ca76d5608458de1465446fd24fcd]";
constexpr const char* kDeathDescriptionKey = "[TipPanelLogic.0d4bf3761014c52e27e6c9d3f922fe39]";
constexpr const char* kAuctionLineKey = "[TipPanelLogic.aba7daa2a00083dddd198276bf9849fb]";
constexpr const char* kAuctionFeeRateKey = "[TipPanelLogic.afdf28010a97d61fa769f8544cfea83e]";

// Drops the decimals in the text only; the sums are still worked out in full doubles.
std::string WholeNumber(double value) {
    return TextFormat::Format("{0:0}", value);
}

}  // namespace

void TipPanel::RegisterType() {
    UIFormType::Register<TipPanel>();
}

// Reaches the child through its RectTransform, then takes the widget class from that object or
// adds it, so the template need not carry the class. The path has to resolve, because the child is
// used straight away.
template <typename W>
void TipPanel::BindWidget(W*& field, std::string_view path) {
    engine::RectTransform* child = nullptr;
    Bind(child, path);
    field = GetOrAddComponect<W>(child->gameObject());
}

void TipPanel::InstallField() {
    UIFormRoot::InstallField();
    BindWidget(m_NormalTipNormalTip, "NormalTip");
    BindWidget(m_NewsTipNormalTip, "NewsTip");
    BindWidget(m_ConfirmTipConfirmTip, "ConfirmTip");
    BindWidget(m_ChooseTipChooseTip, "ChooseTip");
    BindWidget(m_RelationshipTipRelationshipTip, "RelationshipTip");
    BindWidget(m_GetPetTipGetPetTip, "GetPetTip");
    Bind(m_AuctionOverTipRectTransform, "AuctionOverTip");
    Bind(m_AuctionTipContentRectTransform, "AuctionOverTip/Rim/ScrollView/Viewport/AuctionTipContent");
    Bind(m_CloseAuctionTipButton, "AuctionOverTip/Rim/CloseAuctionTip");
    Bind(m_FeesInfoText, "AuctionOverTip/Rim/Fees/FeesInfo");
    Bind(m_TotalInfoText, "AuctionOverTip/Rim/Total/TotalInfo");
    // The same object is bound twice: as a RectTransform to show and hide it, and as a widget to
    // fill it.
    Bind(m_DeathTipRectTransform, "DeathTip");
    BindWidget(m_DeathTipDeathTip, "DeathTip");
    Bind(m_DeathTitleText, "DeathTip/Rim/DeathTitle");
    Bind(m_EventOptionButton, "DeathTip/Rim/EventOption");
    Bind(m_HeadImage, "DeathTip/Rim/DeathIconRim/Head");
    Bind(m_FeesText, "AuctionOverTip/Rim/Fees");
}

void TipPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_ChooseTipChooseTip->Init();
    m_DeathTipDeathTip->Init();
    m_ConfirmTipConfirmTip->Init();
    m_RelationshipTipRelationshipTip->Init();
    m_GetPetTipGetPetTip->Init();
    // Registered after the widgets' Init calls, so a message finds them ready.
    RegisterUIMessageReceiver("TipPanelShowTip", MessageReceiver::Of(this, &TipPanel::OnShowTipMessage));
    m_CloseAuctionTipButton->onClick().AddListener([this] {
        PlaySound(LibSounds::CloseButton);
        HideAuctionOverTip();
    });
    m_EventOptionButton->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        // Releases the pause taken in ShowDeathTip; nothing else in this class does.
        IGameMgr::Current().ChangeTimePauseState(false);
        SetActive(m_DeathTipRectTransform, false);
    });
}

void TipPanel::OnShowTipMessage(const std::any& parameter) {
    if (const TipPara* para = std::any_cast<TipPara>(&parameter)) {
        ShowTip(*para);
        return;
    }
    engine::Log::Error("TipPanel: \"TipPanelShowTip\" came without a TipPara");
}

void TipPanel::ShowTip(const TipPara& para) {
    if (IsDestroyed()) return;
    switch (para.type) {
        case TipType::Normal:
        case TipType::News:
            ShowToast(para);
            break;
        case TipType::Confirm:
            // Nothing in this class sets the time state back, neither for this card nor for the
            // choice and new-pet cards.
            IGameMgr::Current().ChangeTimeState(TimeState::Pause);
            m_ConfirmTipConfirmTip->SetTip(para.info, para.finishAction);
            break;
        case TipType::Choose:
            // Checked before the pause, so a request without its event leaves the clock as it was.
            if (!para.logic) {
                engine::Log::Error("TipPanel: a choice tip without its event");
                break;
            }
            IGameMgr::Current().ChangeTimeState(TimeState::Pause);
            m_ChooseTipChooseTip->ShowTip(para.logic);
            // The note takes the event's own description, not the info text of the request.
            if (para.needNote && !para.logic->Description().empty())
                MakeNote(para.logic->Description(), para.needNoteYears);
            break;
        case TipType::Relationship:
            m_RelationshipTipRelationshipTip->Show(para.curCharacterLogic, para.info, para.CloseAction);
            break;
        case TipType::GetPet:
            // Nothing to present would leave the clock stopped with no card to close.
            if (para.curPetLogics.empty()) {
                engine::Log::Error("TipPanel: a new-pet tip without pets");
                break;
            }
            IGameMgr::Current().ChangeTimeState(TimeState::Pause);
            m_GetPetTipGetPetTip->SetAndShowPetInfo(para.curPetLogics);
            break;
        case TipType::AuctionOver:
            ShowAuctionOverTip(para.auctionOver);
            break;
        case TipType::Death:
            ShowDeathTip(para.curCharacterLogic);
            break;
        default:
            break;
    }
}

// Toasts posted close together would be drawn over each other: a new one takes the first place, from the
// template's downwards, that no toast of its kind still on screen holds.
void TipPanel::PlaceToast(engine::GameObject* copy, const NormalTip* source, bool news) {
    constexpr int kPlaces = 4;
    constexpr float kGap = 12;
    auto* from = engine::RectTransform::Of(source->gameObject());
    auto* to = engine::RectTransform::Of(copy);
    if (!from || !to) return;
    // One place is the template's height plus the gap: a toast 60 high gives a step of 72.
    const float step = from->rect().height + kGap;
    bool taken[kPlaces] = {};
    for (engine::GameObject* other : EngineObject()->Children()) {
        // Skips the new copy, the template and hidden or destroyed children, none of which
        // occupies a place.
        if (other == copy || other == source->gameObject() || other->IsDestroyed() || !other->activeSelf())
            continue;
        const auto* tip = other->GetComponent<NormalTip>();
        const auto* rt = engine::RectTransform::Of(other);
        // News and normal toasts are counted separately, each kind from its own template's
        // position.
        if (!tip || !rt || (tip->type == TipType::News) != news) continue;
        // Rounds the distance below the template to the nearest place, so a toast slightly off its
        // place still counts. With a step of 72, one 75 lower gives 1.04 and holds place 1; one 40
        // above gives -0.56, rounds to -1 and holds none.
        const int place =
            static_cast<int>(std::lround((from->anchoredPosition().y - rt->anchoredPosition().y) / step));
        if (place >= 0 && place < kPlaces) taken[place] = true;
    }
    int place = 0;
    while (place < kPlaces && taken[place]) ++place;
    // With all four places taken the new toast goes to the first one, over the toast already
    // there.
    if (place == kPlaces) place = 0;
    // Places run downwards, so y shrinks: with a step of 72, place 2 lies 144 below the template.
    to->SetAnchoredPosition({from->anchoredPosition().x, from->anchoredPosition().y - step * place});
}

// Finds a visible toast with the same type and the same text, or returns null. The template is
// left out, since it is a child of the panel too and carries the same widget.
NormalTip* TipPanel::ShowingToast(const TipPara& para, const NormalTip* source) {
    for (engine::GameObject* other : EngineObject()->Children()) {
        if (other == source->gameObject() || other->IsDestroyed() || !other->activeSelf()) continue;
        auto* tip = other->GetComponent<NormalTip>();
        if (tip && tip->type == para.type && tip->info == para.info) return tip;
    }
    return nullptr;
}

void TipPanel::ShowToast(const TipPara& para) {
    NormalTip* source = para.type == TipType::News ? m_NewsTipNormalTip : m_NormalTipNormalTip;
    // The same words again while they still show would only stack; the repeat is held, and noted only
    // when the one on screen was.
    if (const NormalTip* showing = ShowingToast(para, source)) {
        if (para.needNote && showing->noted) MakeNote(para.info, para.needNoteYears);
        // This request gets no toast of its own to carry the action, so it runs at once.
        if (para.finishAction) para.finishAction();
        return;
    }
    engine::GameObject* copy = engine::ObjectTemplate::Clone(source->gameObject(), EngineObject());
    if (NormalTip* tip = GetOrAddComponect<NormalTip>(copy)) {
        // The kind comes from the request, because the copy receives its own only in ShowTip
        // below.
        PlaceToast(copy, source, para.type == TipType::News);
        tip->Init();
        tip->ShowTip(para);
    } else {
        engine::Log::Error("TipPanel: cannot copy the toast \"" + para.info + "\"");
        if (copy) engine::GameObject::Destroy(copy);
    }
    // Also reached when the copy failed, so the words still go to the notes.
    if (para.needNote) MakeNote(para.info, para.needNoteYears);
}

void TipPanel::MakeNote(const std::string& info, bool needYear) {
    NotePara note;
    note.SetInfo(info).SetNeedYear(needYear);
    SendUIMessage("ChangePanelMakeNotes", std::any(note));
}

void TipPanel::ShowDeathTip(const std::shared_ptr<CharacterLogic>& character) {
    // The cast gives null both for a missing character and for one that is not a partner.
    auto partner = std::dynamic_pointer_cast<PartnerLogic>(character);
    if (!partner) {
        engine::Log::Error("TipPanel: a death tip without the dead partner");
        return;
    }
    // Pause and card come before the table lookup, so the early return on missing rows still
    // leaves the card on screen, and with it the button that ends the pause.
    IGameMgr::Current().ChangeTimePauseState(true);
    SetActive(m_DeathTipRectTransform, true);
    std::vector<std::shared_ptr<Config::EventItemData>> rows;
    try {
        rows = ConfigDataMgr::GetAllEventItemDataByType(Config::EventType::Death);
    } catch (const Config::ConfigQueryError& e) {
        engine::Log::Error(std::string("TipPanel: ") + e.what());
    }
    // Only the first death row is used, whatever else the query returns.
    if (rows.empty() || !rows.front()) return;
    const Config::EventItemData& row = *rows.front();
    SetText(m_DeathTitleText, row.Name);
    const float favorability = partner->Favorability();
    const auto& player = PlayerLogic::Current();
    for (const auto& option : row.DeathOptions) {
        // The lower bound is excluded and the upper one included: a range from 0 to 50 takes 50
        // but not 0, so a neighbour starting at 50 does not match the same value as well.
        if (!(option.MinFavorability < favorability && favorability <= option.MaxFavorability)) continue;
        const Config::RelationshipType rel = partner->GetRelationshipWithPlayer();
        // Without any account there is nothing to draw, and no entry for the index to name.
        const int index =
            row.DeathDes.empty() ? -1 : engine::Random::Range(0, static_cast<int>(row.DeathDes.size()));
        std::string account;
        // A revenge death takes its account from a separate query: enemies have their own group,
        // and every other relationship counts as Relative. If the query fails the account stays
        // empty and the card is still filled.
        if (partner->IsDeadByRevenge()) {
            try {
                account = ConfigDataMgr::GetRandRevengeDeathDesByRelationship(
                    rel == Config::RelationshipType::Enemy ? Config::RevengeRelationShip::Enemy
                                                           : Config::RevengeRelationShip::Relative);
            } catch (const Config::ConfigQueryError& e) {
                engine::Log::Error(std::string("TipPanel: ") + e.what());
            }
        } else if (index >= 0) {
            account = row.DeathDes[static_cast<std::size_t>(index)].textDes;
        }
        // The index names an entry of this row's DeathDes, or -1 when it has none. It is stored
        // for a revenge death too, although the account shown then comes from elsewhere.
        partner->SetDeathDesIndex(index);
        const std::string pronoun =
            GameText::GS(partner->CharacterSex() == Config::SexType::Male ? kHeKey : kSheKey);
        const std::string name = partner->Name();
        const std::string description =
            GameText::Format("TipPanel", kDeathDescriptionKey,
                             {name, player ? player->TotalLifeTime() : 0.0, pronoun,
                              ItemEnum::GetRelationshipName(rel), account});
        m_DeathTipDeathTip->SetDeathOption(option.textDes, name, description);
        m_DeathTipDeathTip->SetDeathHead(partner);
    }
}

void TipPanel::ShowAuctionOverTip(const std::shared_ptr<AuctionOverPara>& para) {
    if (!para) {
        engine::Log::Error("TipPanel: an auction-over tip without its result");
        return;
    }
    // Resetting first releases the lines of an earlier result and raises auctionRun_, so the
    // number passed below is the new one. If it goes from 3 to 4, this fill works with 4 until the
    // next reset makes it 5.
    ResetAuctionOverTip();
    SetActive(m_AuctionOverTipRectTransform, true);
    FillAuctionOverTip(para, auctionRun_).Forget();
}

// Loads the lines one after another, then writes the totals. The result is taken by value, because
// the coroutine outlives the call that started it and a reference could dangle after the first
// wait.
engine::Task<> TipPanel::FillAuctionOverTip(std::shared_ptr<AuctionOverPara> para, int run) {
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> content(m_AuctionTipContentRectTransform->gameObject());
    // A copy of the list, so entries added or removed while lines load change neither the loop nor
    // the sum.
    const auto sold = para->soldParas;
    for (std::size_t k = 0; k < sold.size(); ++k) {
        engine::GameObject* line =
            co_await engine::Content::InstantiateAsync("AuctionOverItemTip", content.Get());
        // The weak pointer is tested first, since the members may be read only while the panel
        // exists. A line that arrives too late is released here, because it never entered
        // auctionTips and no reset would find it.
        if (self.expired() || IsDestroyed() || run != auctionRun_) {
            if (line) engine::Content::ReleaseInstance(line);
            co_return;
        }
        AuctionOverItemTip* tip = GetOrAddComponect<AuctionOverItemTip>(line);
        if (!tip) {
            engine::Log::Error("TipPanel: no auction-over line for sold item " + std::to_string(k + 1));
            if (line) engine::Content::ReleaseInstance(line);
            // A skipped line leaves a gap in the numbering, which follows k, and its value still
            // counts in the sum below.
            continue;
        }
        const auto& item = sold[k];
        // Numbers start at 1. A null entry shows an empty name and the value 0.
        tip->Init(GameText::Format("TipPanel", kAuctionLineKey,
                                   {static_cast<int>(k + 1), item ? item->name : std::string()}),
                  WholeNumber(item ? item->value : 0.0));
        // Remembered so that ResetAuctionOverTip can release the line.
        auctionTips.emplace_back(tip);
        BaseContent::AddItemToContent(engine::RectTransform::Of(line), m_AuctionTipContentRectTransform, 20,
                                      20, true);
    }
    // The fee and total texts are set only after the last line; while lines load they keep their
    // former content.
    SetText(m_FeesText, GameText::Format("TipPanel", kAuctionFeeRateKey, {para->rate}));
    double sum = 0;
    for (const auto& item : sold)
        if (item) sum += item->value;
    // The rate is a percentage and the fee comes out negative, so it is added to the sum: 2000 at
    // a rate of 5 gives a fee of -100 and a total of 1900.
    const double fee = sum * para->rate / -100;
    SetText(m_FeesInfoText, WholeNumber(fee));
    SetText(m_TotalInfoText, WholeNumber(sum + fee));
}

void TipPanel::ResetAuctionOverTip() {
    // A fill still waiting for a line compares its own number with this one when it wakes, and
    // stops.
    ++auctionRun_;
    if (m_AuctionTipContentRectTransform) m_AuctionTipContentRectTransform->SetSizeDelta({784, 0});
    for (auto it = auctionTips.rbegin(); it != auctionTips.rend(); ++it) {
        AuctionOverItemTip* tip = it->Get();
        // The reference can be empty when the line has already gone.
        if (!tip) continue;
        engine::GameObject* go = tip->gameObject();
        // A line that ReleaseInstance does not take back is destroyed directly, so it does not
        // stay in the list.
        if (!engine::Content::ReleaseInstance(go)) tip->DestroySelf();
    }
    auctionTips.clear();
}

// Goes through the reset as well, so closing the card in the middle of loading also ends the fill.
void TipPanel::HideAuctionOverTip() {
    ResetAuctionOverTip();
    SetActive(m_AuctionOverTipRectTransform, false);
}

}  // namespace Halvoran
