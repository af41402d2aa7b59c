/*
 * Runs character creation: it rolls a portrait, a life span, a profession and talents, takes a
 * name, and builds the new life after the main scene is loaded. The rolled values wait in members
 * until BuildNewLife writes them to the player, while Born sets the names earlier. Born closes the
 * form, OnClose reloads the scene, and the reload's callback calls BuildNewLife. Talent cards are
 * created asynchronously, so talentRun_ numbers the rolls and lets an outdated one stop. Game time
 * is paused on opening and stays so until the guide step at the end.
 */
#include "game/mainui/BeginWnd.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/ITalentCharacter.h"
#include "config/tables/PayingRoleData.h"
#include "config/tables/ProfessionData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "framework/utilities/game/FilterHelp.h"
#include "game/character/CharacterMgr.h"
#include "game/character/ProfessionLogic.h"
#include "game/common/ConfirmPara.h"
#include "game/common/DebugTools.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/cultivation/TalentItemLogic.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemEnum.h"
#include "game/mainui/AbilityTag.h"
#include "game/mainui/BeginTalent.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/mainui/Loading.h"
#include "game/missions/GuidePanel.h"
#include "game/platform/ADMgr.h"
#include "game/platform/ADType.h"
#include "game/platform/AdPara.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Config::AttributeType;
using Config::ItemQuality;
using Config::SexType;
using Config::TalentItemData;
using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;
using TalentRows = std::vector<std::shared_ptr<TalentItemData>>;

constexpr const char* kLifePlaceholderKey = "[BeginWnd.2aa39326b4a3551643c8b3052c782926]";
constexpr const char* kLifeTitleKey = "[BeginWnd.e242870f3671b87eeabbc714361f22a6]";
constexpr const char* kYearsKey = "[BeginWnd.465260fe80b0c3338d06194bb7a94446]";
constexpr const char* kProfessionPlaceholderKey = "[BeginWnd.e75a8120138f356defbfba3c2421219a]";
constexpr const char* kProfessionTitleKey = "[BeginWnd.2a7357fe659f0a83157420b1e287ec42]";
constexpr const char* kSamsaraTitleKey = "[BeginWnd.6e7ac090e3ec8b07fbe10d8ed5d1749e]";
constexpr const char* kSamsaraCountKey = "[BeginWnd.449d9d1e7ff49886ebb46f0ecf10ebe7]";
constexpr const char* kFirstLifeKey = "[BeginWnd.4144a3cd47b59e12e1162dc7ce9313ff]";
constexpr const char* kCloudNoneKey = "[BeginWnd.5041ffa68e08632d7e26cdd279894a11]";
constexpr const char* kAdditionKey = "[BeginWnd.f3311fd5f90c532f25f1544041501516]";
constexpr const char* kAdditionNoneKey = "[BeginWnd.2df4ea14b90d4bce0d885e889d8fcb4a]";
constexpr const char* kSummaryKey = "[BeginWnd.f2abfedc0d78859c102bf7f15e806aa2]";
constexpr const char* kSensitiveKey = "[BeginWnd.1ca50fc212510c79c1deb1b09f661eec]";
constexpr const char* kNotChineseKey = "[BeginWnd.a4e1ba6fbfa7dc194a3aa80224dd13fb]";
constexpr const char* kDefaultLastNameKey = "[BeginWnd.d81bb206a889656035b929cd8bb1ef10]";
constexpr const char* kDefaultFirstNameKey = "[BeginWnd.7dc757e11a5e7dbcf6473f25ef53647a]";
constexpr const char* kPayingRoleWarnKey = "[BeginWnd.a6faaf57d4d787a20c3e8d86079eaea8]";

// Both tags start in this colour; the life span keeps it on every roll, and so do professions
// without a colour of their own.
constexpr const char* kRimColour = "#CFF3F2";
constexpr const char* kTalentTemplate = "ui/BeginTalent.json";
// The developer cycle walks the talent ids up to this one, then starts again.
constexpr int kLastDebugTalentId = 73;

// One UTF-8 sequence from `at`: its code point and length; a malformed one gives -1 and length 1.
struct Decoded {
    int32_t codePoint;
    std::size_t length;
};

// The caller must pass an `at` inside the text, because the first byte is read unchecked. The
// length returned is at least 1, so a loop that adds it to its position moves forward even through
// malformed bytes.
Decoded DecodeAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at);
    // The lead byte's top bits give the length: 0xE4 shifted right by 4 is 0xE, so three bytes. A
    // continuation byte such as 0xA0 matches no pattern and gives 0.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    // A sequence cut off by the end of the text is refused here, before the loop could read past
    // it.
    if (length == 0 || at + length > text.size()) return {-1, 1};
    // The mask strips the length bits from the lead byte: for three bytes it is 0xFF >> 4 = 0x0F,
    // so 0xE4 leaves 4.
    int32_t cp = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {-1, 1};
        // Each continuation byte adds six bits. For E4 BD A0 the value goes from 4 to 0x13D and
        // then to 0x4F60.
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    }
    // An overlong form would let a disguised character through.
    static constexpr int32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // kLeast is indexed by length, with an unused entry at 0. The bytes C1 81 decode to 0x41,
    // below the 0x80 that two bytes must reach, so they are refused.
    if (cp < kLeast[length]) return {-1, 1};
    return {cp, length};
}

// The -1 of a malformed sequence falls outside the range and is refused with the rest. Code points
// in this range take three bytes in UTF-8, which Born relies on when it splits the name.
bool IsChinese(int32_t codePoint) {
    return codePoint >= 0x4E00 && codePoint <= 0x9FA5;
}

std::string GS(const char* key) {
    return GameText::GS(key);
}

std::string Fill(const char* key, const CorvaneUtility::Runtime::RuntimeUtilities::Text::Arg& arg) {
    return GameText::Format("BeginWnd", key, {arg});
}

// Runs a look-up in the tables. A failing one is logged ("BeginWnd: ", `missing`, the error) and gives
// false; the window goes on without what it looked up.
template <typename Action>
bool Query(Action&& action, const char* missing = "") {
    // Only ConfigQueryError is caught; other exceptions pass through. Whatever the action assigned
    // before the throw stays assigned, so callers give their results a usable value beforehand.
    try {
        action();
        return true;
    } catch (const Config::ConfigQueryError& e) {
        engine::Log::Error(std::string("BeginWnd: ") + missing + e.what());
        return false;
    }
}

void Toast(const char* key) {
    Halvoran::Toast(GS(key));
}

// Wraps a bare cloud level in the interface the talent draw expects, so a draw is possible without
// a player, at level 0.
struct CloudHolder : Config::ITalentCharacter {
    explicit CloudHolder(int32_t lv) : cloud(lv) {}
    int32_t CloudLv() const override { return cloud; }
    int32_t cloud;
};

// The result has at least one element: empty text gives one empty line, and "a\n" gives "a" and an
// empty line. ApplyCopy indexes the first line on that ground.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (;;) {
        std::size_t next = text.find('\n', at);
        lines.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) break;
        at = next + 1;
    }
    return lines;
}

bool Contains(const TalentRows& list, int id) {
    return std::any_of(list.begin(), list.end(), [id](const auto& t) { return t && t->Id == id; });
}

// A talent of any quality, never a quality-setting one nor one of `got`; nothing when none is left.
std::shared_ptr<TalentItemData> RandPlainTalent(const TalentRows& got) {
    // The ids of the talents already held are passed to the draw as the ones to leave out.
    std::vector<int> ids;
    for (const auto& t : got)
        if (t) ids.push_back(t->Id);
    return ConfigDataMgr::GetRandTalentWithoutInf(ids);
}

}  // namespace

void BeginWnd::RegisterType() {
    UIFormType::Register<BeginWnd>();
}

void BeginWnd::Open() {
    if (CoreHotFix::UI)
        CoreHotFix::UI->Open<BeginWnd>(OpenMode::Cover);
    else
        engine::Log::Error("BeginWnd: no UI to create the character in");
}

// Empty text passes, which is how Born comes to accept an empty name and fill in the default one.
// A malformed byte fails the whole text.
bool BeginWnd::CheckChinese(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Decoded d = DecodeAt(text, at);
        if (!IsChinese(d.codePoint)) return false;
        at += d.length;
    }
    return true;
}

// Malformed bytes are dropped one at a time, so a Chinese character standing after a broken byte
// is still found and kept.
std::string BeginWnd::ReplaceToChinese(std::string_view text) {
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        const Decoded d = DecodeAt(text, at);
        if (IsChinese(d.codePoint)) kept.append(text.substr(at, d.length));
        at += d.length;
    }
    return kept;
}

std::string BeginWnd::GetProfessionColor(int id) {
    if (id == 0) return "#FFCCF6";
    if (id == 1) return "#FFFCEA";
    return kRimColour;
}

// Rounds down and then limits the result to the qualities 0 to 4: 2.7 gives 2, -0.5 gives 0 and 9
// gives 4.
int BeginWnd::GetXinfaQuaBySummaryNum(float num) {
    return std::clamp(static_cast<int>(std::floor(num)), 0, 4);
}

void BeginWnd::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_InfoRectTransform, "Info");
    Bind(m_RefreshButton, "Info/Refresh");
    Bind(m_BornButton, "Info/Born");
    Bind(m_ConstitutionContentRectTransform, "Info/ConstitutionView/Viewport/ConstitutionContent");
    Bind(m_InputNameInputField, "Info/InputName");
    // A temporary for two look-ups: what the form keeps is the AbilityTag component on each
    // object, added there if it is not present yet.
    engine::RectTransform* tag = nullptr;
    Bind(tag, "Info/LifeTag");
    m_LifeTagAbilityTag = GetOrAddComponect<AbilityTag>(tag->gameObject());
    Bind(tag, "Info/ProfessionTag");
    m_ProfessionTagAbilityTag = GetOrAddComponect<AbilityTag>(tag->gameObject());
    Bind(m_SamsaraTitleText, "Info/SamsaraInfo/SamsaraTitle");
    Bind(m_SamsaraTimesText, "Info/SamsaraInfo/SamsaraTimes");
    Bind(m_SamsaraInfoRectTransform, "Info/SamsaraInfo");
    Bind(m_PlayerHeadIconImage, "Info/IconRim/PlayerHeadIcon");
    Bind(m_TalentADButton, "Info/ConstitutionView/Viewport/ConstitutionContent/TalentAD");
    Bind(m_SummaryDescText, "Info/Summary/InfoRim/SummaryDesc");
    Bind(m_SummaryRimImage, "Info/Summary/SummaryRim");
    Bind(m_SummaryRectTransform, "Info/Summary");
    Bind(m_CloudLvText, "Info/SamsaraInfo/CloudLv");
    Bind(m_AdditionText, "Info/SamsaraInfo/Addition");
    Bind(m_DebugRefreshButton, "Info/DebugRefresh");
    Bind(m_RefreshNameButton, "Info/InputName/RefreshName");
}

void BeginWnd::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    m_LifeTagAbilityTag->Init();
    m_ProfessionTagAbilityTag->Init();
    // The first name is set silently, so it does not pass through OnNameChanged; if the draw
    // fails, the field keeps the text it had.
    Query([&] { m_InputNameInputField->SetTextWithoutNotify(ConfigDataMgr::GetRandName()); },
          "no random name: ");
    m_RefreshNameButton->onClick().AddListener([this] { RefreshName(); });
    m_BornButton->onClick().AddListener([this] { Born(); });
    m_RefreshButton->onClick().AddListener([this] { RefreshInfo(false); });
    m_TalentADButton->onClick().AddListener([this] { OfferExtraTalent(); });
    m_InputNameInputField->onValueChanged().AddListener([this](const std::string& t) { OnNameChanged(t); });
    // Placeholders until the first roll. The profession's one stays visible for as long as no
    // profession could be drawn.
    m_LifeTagAbilityTag->RefreshInfo(GS(kLifePlaceholderKey), GS(kLifeTitleKey), false, kRimColour);
    m_LifeTagAbilityTag->SetAttr(AttributeType::LifeTime);
    m_ProfessionTagAbilityTag->RefreshInfo(GS(kProfessionPlaceholderKey), GS(kProfessionTitleKey), true,
                                           kRimColour);
    // The developer re-roll and the debug panel's messages are the testers' only.
    SetActive(m_DebugRefreshButton, DebugTools::Enabled());
    if (DebugTools::Enabled()) {
        m_DebugRefreshButton->onClick().AddListener([this] { RefreshInfo(true); });
        RegisterUIMessageReceiver("BeginWndDebugRefreshTalent",
                                  MessageReceiver([this](const std::any&) { DebugRefreshTalent(); }));
        RegisterUIMessageReceiver("BeginWndDebugRefreshRandomPayingRole",
                                  MessageReceiver::Of(this, &BeginWnd::DebugRefreshRandomPayingRole));
    }
}

// Time is paused first. The panel about past lives is filled before the roll, and IsLoaded and the
// creation flag then mark the game as creating a character; BuildNewLife clears that flag.
void BeginWnd::OnOpen(const std::any& userData) {
    IGameMgr::Current().ChangeTimePauseState(true);
    InitSamsaraInfo();
    RefreshInfo(false);
    UIFormRoot::OnOpen(userData);
    GameMgr::IsLoaded = false;
    if (GameMgr::HasInstance()) GameMgr::Instance()->SetIsCreatePlayer(true);
}

// Closing does not build the life itself: that has to wait until the main scene has replaced the
// first one, so the work is left to the reload's callback.
void BeginWnd::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    GameMgr::IsLoaded = true;
    if (!GameMgr::HasInstance()) {
        engine::Log::Error("BeginWnd: no game manager to load the main scene");
        return;
    }
    // The reload finishes later, so the callback holds the form weakly and does nothing if the
    // form is gone by then.
    std::weak_ptr<UIBase> self = weak_from_this();
    GameMgr::Instance()->ReloadScene(GameMgr::kBeginScene, GameMgr::kMainScene, [self] {
        if (auto form = LiveForm<BeginWnd>(self)) form->BuildNewLife();
    });
}

// Chooses between three layouts: a first life, a later life without a summary, and a later life
// with one. It also records hasSummary and summaryQua for BuildNewLife.
void BeginWnd::InitSamsaraInfo() {
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player) return;
    const auto& samsara = player->SamsaraLogic();
    SetText(m_SamsaraTitleText, GS(kSamsaraTitleKey));
    // The count must exceed 1 for the past-life figures to appear; a count of 1 is shown as a
    // first life.
    if (samsara && samsara->CurSamsaraCount() > 1) {
        m_SamsaraInfoRectTransform->SetSizeDelta({467, 533});
        SetActive(m_SamsaraTimesText, true);
        SetText(m_SamsaraTimesText, Fill(kSamsaraCountKey, samsara->CurSamsaraCount()));
        std::string cloud;
        Query([&] { cloud = ConfigDataMgr::GetCloudLvNameByLv(player->CloudLv()); });
        SetText(m_CloudLvText, cloud);
        SetText(m_AdditionText, Fill(kAdditionKey, player->PracticeRate()));
        // The info panel is 725 high when the summary panel is hidden and 533 when it is shown, so
        // the height and the panel's visibility must change together.
        if (!player->HasSummary()) {
            m_SamsaraInfoRectTransform->SetSizeDelta({467, 725});
            SetActive(m_SummaryRectTransform, false);
            hasSummary = false;
            return;
        }
        // The quality is worked out now and kept, because BuildNewLife resets the player's summary
        // number before it uses this value. A number of 3.4 gives quality 3 and the sprite
        // "XinfaQuality_3".
        summaryQua = GetXinfaQuaBySummaryNum(player->SummaryNum());
        if (ResMgr::HasInstance())
            ResMgr::Instance()->SetSpriteHelp(m_SummaryRimImage,
                                              "XinfaQuality_" + std::to_string(summaryQua));
        SetText(m_SummaryDescText,
                Fill(kSummaryKey, ItemEnum::GetItemQualityName(static_cast<ItemQuality>(summaryQua))));
        hasSummary = true;
        SetActive(m_SummaryRectTransform, true);
        return;
    }
    m_SamsaraInfoRectTransform->SetSizeDelta({467, 725});
    SetText(m_SamsaraTimesText, GS(kFirstLifeKey));
    SetActive(m_SamsaraTimesText, false);
    SetActive(m_SummaryRectTransform, false);
    SetText(m_CloudLvText, GS(kCloudNoneKey));
    SetText(m_AdditionText, GS(kAdditionNoneKey));
    hasSummary = false;
}

// An ordinary roll is replaced at once. While a paying role is on show the player has to confirm
// first, since rolling again would lose it.
void BeginWnd::RefreshInfo(bool isDebug) {
    PlaySound(LibSounds::NormalButton);
    isDebug = isDebug && DebugTools::Enabled();
    if (!isPayingRole) {
        Roll(isDebug);
        return;
    }
    // The confirmation can be answered after this form has gone, so the action looks the form up
    // again instead of using `this`.
    std::weak_ptr<UIBase> self = weak_from_this();
    ConfirmPara para;
    para.SetConfirmInfo(GS(kPayingRoleWarnKey)).SetConfirmAction([self, isDebug] {
        if (auto form = LiveForm<BeginWnd>(self)) form->Roll(isDebug);
    });
    if (CoreHotFix::UI) CoreHotFix::UI->Open<ConfirmPanel>(OpenMode::Cover, std::any(para));
}

// The portrait comes first because it decides isPayingRole, headNum and curSex, which RollTalents
// reads to choose between fixed and random talents. The first three steps finish at once; the
// talents go on appearing afterwards.
void BeginWnd::Roll(bool isDebug) {
    RollPortrait();
    RollLifeTime();
    RollProfession();
    RollTalents(isDebug).Forget();
}

// The paying flag is cleared and a sex drawn before the look-up, so a failed look-up leaves an
// ordinary character with the previous head number.
void BeginWnd::RollPortrait() {
    isPayingRole = false;
    curSex = static_cast<int>(ItemEnum::GetRandomEnum<SexType>());
    Query([&] {
        headNum = ConfigDataMgr::GetRandRoleNum();
        // Head 32 is male whatever sex was drawn, and this must be settled before SetHead builds
        // the sprite name and RollTalents looks up the role by number and sex.
        if (headNum == 32) curSex = static_cast<int>(SexType::Male);
        isPayingRole = ConfigDataMgr::JudgeIsPayingRoleCharacter(headNum);
    });
    SetHead();
}

// The sprite name joins sex and head number, so sex 1 with head 7 asks for "HeadPicture_1_7". Both
// must be set before the call.
void BeginWnd::SetHead() {
    if (ResMgr::HasInstance())
        ResMgr::Instance()->SetSpriteHelp(
            m_PlayerHeadIconImage, "HeadPicture_" + std::to_string(curSex) + "_" + std::to_string(headNum));
}

// The value is rounded up once and used for both the tag and the stored attribute, so 71.2 is
// shown and applied as 72. A failed look-up leaves 0. Clearing the map first drops what an earlier
// roll stored.
void BeginWnd::RollLifeTime() {
    initialAttrs.clear();
    double value = 0;
    Query([&] { value = std::ceil(ConfigDataMgr::GetInitialAttrValue(AttributeType::LifeTime)); });
    m_LifeTagAbilityTag->RefreshInfo(std::to_string(static_cast<int64_t>(value)) + GS(kYearsKey),
                                     GS(kLifeTitleKey), false, kRimColour);
    initialAttrs[AttributeType::LifeTime] = value;
}

void BeginWnd::RollProfession() {
    Config::ProfessionData* row = nullptr;
    Query([&] { row = ConfigDataMgr::GetRandProfessionData(); });
    // Without a row the earlier profession and its tag both stay, so the tag still matches what
    // BuildNewLife will apply.
    if (!row) return;
    curProfession = std::make_shared<ProfessionLogic>();
    curProfession->Init(*row);
    m_ProfessionTagAbilityTag->RefreshInfo(curProfession->Name(), GS(kProfessionTitleKey), true,
                                           GetProfessionColor(curProfession->Id()));
}

// Creates one card and adds it to curTalents, or gives null if the template failed or the roll is
// outdated. `row` is a reference used after the wait, so the caller must keep the row alive until
// the task ends; both callers hold it in their own coroutine.
engine::Task<BeginTalent*> BeginWnd::MakeTalent(const TalentItemData& row, bool first) {
    std::weak_ptr<UIBase> self = weak_from_this();
    // Noted before the wait, so that a roll started during it can be recognised afterwards.
    const int run = talentRun_;
    engine::Ref<engine::GameObject> area(m_ConstitutionContentRectTransform->gameObject());
    engine::GameObject* made = co_await UITemplateLoader::Instantiate(kTalentTemplate, area.Get());
    if (!made) co_return nullptr;
    // The weak pointer has to be tested first: if the form is gone, reading IsDestroyed or
    // talentRun_ would touch freed memory.
    if (self.expired() || IsDestroyed() || run != talentRun_) {
        // A newer roll owns the area now.
        engine::GameObject::Destroy(made);
        co_return nullptr;
    }
    // Putting each card in front reverses the order on screen, so talents A, B, C read C, B, A,
    // while curTalents keeps A, B, C. They also stand ahead of the advert button, which lives in
    // the same area.
    if (first) made->SetAsFirstSibling();
    auto* widget = GetOrAddComponect<BeginTalent>(made);
    widget->Init();
    widget->Refresh(row);
    // A card is listed only after it has been filled, so one still loading is not yet visible to
    // AddExtraTalent or BuildNewLife.
    curTalents.push_back(widget);
    co_return widget;
}

// Replaces the cards on show: it removes the old ones, settles the list of rows, then creates the
// cards one by one. It can overlap an earlier call that is still waiting, and the run number
// decides which of them may go on.
engine::Task<> BeginWnd::RollTalents(bool isDebug) {
    engine::Log::Debug("RefreshTalent");
    // Raising the number makes the unfinished calls of earlier rolls outdated: they destroy the
    // card they were waiting for and stop.
    const int run = ++talentRun_;
    for (auto it = curTalents.rbegin(); it != curTalents.rend(); ++it)
        if (*it) (*it)->DestroySelf();
    curTalents.clear();
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    // A player who has earned the extra talent draws 4 instead of 3 on each later ordinary roll.
    const bool extra = player && player->HasExtraTalent();
    TalentRows list;
    Query([&] {
        CloudHolder holder(player ? player->CloudLv() : 0);
        list = ConfigDataMgr::GetRandTalent(extra ? 4 : 3, &holder);
        // The advert is offered only for an ordinary character whose extra talent has not been
        // earned yet.
        SetActive(m_TalentADButton, !isPayingRole && !extra);
        if (isPayingRole) {
            // A paying role does not keep the random draw: its own talents replace it, up to
            // kFixedTalentCount, and ids without a row are skipped. If no role matches the head
            // and sex, the list stays empty.
            list.clear();
            std::shared_ptr<Config::PayingRoleData> role =
                ConfigDataMgr::GetPayingRoleDataByNum(headNum, static_cast<SexType>(curSex));
            if (role)
                for (std::size_t i = 0;
                     i < role->Talents.size() && i < Config::PayingRoleData::kFixedTalentCount; ++i)
                    if (auto row = ConfigDataMgr::GetTalentById(role->Talents[i])) list.push_back(row);
        } else {
            list = GetRandTalentHelp(std::move(list), isDebug);
        }
    });
    std::weak_ptr<UIBase> self = weak_from_this();
    for (const auto& row : list) {
        if (!row) continue;
        // One card is awaited before the next is started, which keeps their order fixed. A card
        // whose template failed is passed over and the loop goes on.
        auto made = MakeTalent(*row, true);
        co_await made;
        // The same test as in MakeTalent, needed again because the form may have closed or rolled
        // anew while this call waited.
        if (self.expired() || IsDestroyed() || run != talentRun_) co_return;
    }
    // Reached only by a roll that was not overtaken, so the listener is not told about a
    // half-built set.
    if (onTalentsShown) onTalentsShown();
}

// Applies the two talents that alter the others: one that sets the quality of the rest, then the
// copying one. The first quality-setting talent found wins.
TalentRows BeginWnd::GetRandTalentHelp(TalentRows list, bool isDebug) {
    std::shared_ptr<TalentItemData> setter;
    for (const auto& t : list)
        if (t && ConfigDataMgr::JudgeInfOtherTalentQua(t->Id)) {
            setter = t;
            break;
        }
    if (isDebug && DebugTools::Enabled()) DebugCycle(list);
    // The setter stays and the others are drawn again at its OtherTalentQua: with 4 rows that
    // means the setter and a request for 3 new ones.
    if (setter) {
        const int count = static_cast<int>(list.size());
        TalentRows rest = ConfigDataMgr::GetRandTalent(count - 1, setter->OtherTalentQua, setter->Id);
        list.clear();
        list.push_back(setter);
        list.insert(list.end(), rest.begin(), rest.end());
    }
    // Copying comes last, because the redraw above may have replaced the talents there were to
    // copy from.
    ApplyCopy(list);
    return list;
}

// Replaces the list with the copying talent, the next id in the cycle and one or two plain
// talents. The position is kept in secondDebugTalentId, so each call shows another id.
void BeginWnd::DebugCycle(TalentRows& list) {
    // The old size is taken before clearing, because it decides below how far the list is
    // refilled.
    const std::size_t had = list.size();
    list.clear();
    if (secondDebugTalentId > kLastDebugTalentId) secondDebugTalentId = 0;
    if (auto copy = ConfigDataMgr::GetTalentById(kCopyTalentId)) list.push_back(copy);
    // Advances before use and then passes over quality-setting talents: from 4 it tries 5, and
    // takes 6 if 5 sets quality.
    ++secondDebugTalentId;
    while (ConfigDataMgr::JudgeInfOtherTalentQua(secondDebugTalentId)) ++secondDebugTalentId;
    if (auto second = ConfigDataMgr::GetTalentById(secondDebugTalentId)) list.push_back(second);
    // Adds at most one row, and none if the draw yields nothing, the copying talent or one already
    // listed.
    auto more = [&] {
        TalentRows got = list;
        if (auto row = RandPlainTalent(got); row && row->Id != kCopyTalentId && !Contains(list, row->Id))
            list.push_back(row);
    };
    more();
    // With 4 rows before, the copy, the cycled talent and one plain one make 3, so another is
    // tried; with 3 before, the list is already full.
    if (list.size() < had) more();
}

// Gives the copying talent another one to copy and shows that in its text. The choice stays in
// copyTalentData, so BuildNewLife later applies the same talent the card describes.
void BeginWnd::ApplyCopy(TalentRows& list) {
    std::vector<std::shared_ptr<TalentItemData>> others;
    // The copying talent is left out of the candidates so that it cannot copy itself; if it stands
    // alone, its row stays as it is.
    for (const auto& t : list)
        if (t && t->Id != kCopyTalentId) others.push_back(t);
    for (auto& t : list) {
        if (!t || t->Id != kCopyTalentId || others.empty()) continue;
        copyTalentData =
            others[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
        const std::vector<std::string> own = Lines(t->Description);
        const std::vector<std::string> copied = Lines(copyTalentData->Description);
        // A changed copy: the table's own row keeps its text.
        auto changed = std::make_shared<TalentItemData>(*t);
        // Keeps the first line of its own text and adds the copied talent's second line, or its
        // first if it has just one: "A\nB" with "X\nY" becomes "A\nY", and with "X" it becomes
        // "A\nX".
        changed->Description = own[0] + "\n" + (copied.size() > 1 ? copied[1] : copied[0]);
        t = changed;
    }
}

void BeginWnd::OfferExtraTalent() {
    PlaySound(LibSounds::NormalButton);
    std::weak_ptr<UIBase> self = weak_from_this();
    // Handed to the advert as its confirm action. The button is hidden and the flag set on the
    // player before the card is requested, so a later roll already counts the extra talent.
    auto watched = [self] {
        auto form = LiveForm<BeginWnd>(self);
        if (!form) return;
        form->SetActive(form->m_TalentADButton, false);
        if (const auto player = PlayerLogic::Current()) player->SetHasExtraTalent(true);
        form->AddExtraTalent().Forget();
    };
    ADMgr::OfferAd(AdPara().SetType(ADType::Talent).SetConfirm(watched));
}

// Adds one card to those on show without rolling them again. The ids on show go to the draw as
// already taken, and if a quality-setting talent is among them, the new one is drawn at that
// quality too.
engine::Task<> BeginWnd::AddExtraTalent() {
    std::vector<int> got;
    std::shared_ptr<TalentItemData> setter;
    for (BeginTalent* t : curTalents) {
        if (!t || !t->Logic()) continue;
        got.push_back(t->Logic()->Id());
        if (!setter && ConfigDataMgr::JudgeInfOtherTalentQua(t->Logic()->Id()))
            setter = ConfigDataMgr::GetTalentById(t->Logic()->Id());
    }
    std::shared_ptr<TalentItemData> row;
    Query([&] {
        row = setter ? ConfigDataMgr::GetRandTalent(got, setter->OtherTalentQua)
                     : ConfigDataMgr::GetRandTalentWithoutInf(got);
    });
    if (!row) co_return;
    // Passing false leaves the card where the loader placed it instead of moving it to the front.
    auto made = MakeTalent(*row, false);
    co_await made;
}

void BeginWnd::RefreshName() {
    PlaySound(LibSounds::NormalButton);
    Query([&] { m_InputNameInputField->SetText(ConfigDataMgr::GetRandName()); }, "no random name: ");
}

// One sensitive word empties the whole field. Born tests the name again, because a name set
// silently does not come through here.
void BeginWnd::OnNameChanged(const std::string& text) {
    if (!FilterHelp::JudgeSensitiveWords(text)) return;
    Toast(kSensitiveKey);
    m_InputNameInputField->SetText("");
}

// Checks the name, writes it to the player and starts the switch to the game. Each refusal returns
// before any name is set, so the player can correct it and press again.
void BeginWnd::Born() {
    PlaySound(LibSounds::NormalButton);
    const std::string typed = m_InputNameInputField->text();
    if (!CheckChinese(typed)) {
        Toast(kNotChineseKey);
        return;
    }
    const std::string name = ReplaceToChinese(typed);
    m_InputNameInputField->SetTextWithoutNotify(name);
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player) {
        engine::Log::Error("BeginWnd: no player to give the name to");
        return;
    }
    // An empty field is allowed and takes the default last and first names.
    if (name.empty()) {
        player->SetLastName(GS(kDefaultLastNameKey));
        player->SetFirstName(GS(kDefaultFirstNameKey));
    } else {
        if (FilterHelp::JudgeSensitiveWords(name)) {
            Toast(kSensitiveKey);
            return;
        }
        // A Chinese character is three bytes of UTF-8.
        player->SetLastName(name.substr(0, 3));
        // Of a three-character name, nine bytes long, the first three bytes are the last name and
        // the other six the first name. A single character leaves the first name empty, as substr
        // may start at the very end.
        player->SetFirstName(name.substr(3));
    }
    // The first listed father takes the new last name, so this has to follow the naming above.
    if (auto* fathers = player->GetCharactersByRelationshipType(Config::RelationshipType::Father);
        fathers && !fathers->empty() && fathers->front())
        fathers->front()->SetLastName(player->LastName());
    if (!CoreHotFix::UI) return;
    // The loading screen goes up before this form closes, because closing it starts the scene
    // reload and the screen has to cover that.
    CoreHotFix::UI->Open<Loading>(OpenMode::Cover);
    CoreHotFix::UI->Close<BeginWnd>();
}

// Writes the rolled values to the player once the main scene is loaded. The order matters:
// attributes and profession first, talents on top of them, life span after the talents, and the
// previous life's art and equipment last.
void BeginWnd::BuildNewLife() {
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player) {
        engine::Log::Error("BeginWnd: no player to build the new life on");
        // OnClose set this flag to true for the reload, so it is put back here just as at the
        // normal end.
        GameMgr::IsLoaded = false;
        return;
    }
    GameMgr* mgr = GameMgr::HasInstance() ? GameMgr::Instance() : nullptr;
    if (mgr) {
        mgr->SetCorvaneFrameworkUI(true);
        mgr->InitOtherMgr();
    }
    for (const auto& [type, value] : initialAttrs) CharacterMgr::SetInitialAttrHelp(type, *player, value);
    // Null if no profession could be drawn, in which case the player's present one is left alone.
    if (curProfession) player->SetProfession(curProfession);
    if (!curTalents.empty()) {
        for (BeginTalent* widget : curTalents) {
            if (!widget || !widget->Logic()) continue;
            const std::shared_ptr<TalentItemLogic>& logic = widget->Logic();
            if (logic->Id() == kCopyTalentId && copyTalentData) {
                // The copying talent keeps its look and text and takes the copied talent's effects.
                const ItemQuality quality = logic->Quality();
                const std::string name = logic->Name();
                const auto icon = logic->Icon();
                const std::string description = logic->Description();
                // Init refills the object from the copied row, so the four values must be read
                // before it and written back after it. The description put back is the combined
                // text from ApplyCopy.
                logic->Init(*copyTalentData);
                logic->SetQuality(quality);
                logic->SetName(name);
                logic->SetIcon(icon);
                logic->SetDescription(description);
            }
            // The player shares the card's own talent object, so it lives on after the card and
            // the form are destroyed.
            player->Talents().Add(logic);
            logic->TalentTakeEffect(player.get(), true);
        }
        // Set after the loop so that a talent which changes the limit is already counted in the
        // starting life span.
        player->SetLifeTime(player->LifeTimeLimit());
    }
    player->InitInitialAttr();
    // The previous life's summary is used up here; its quality survives in summaryQua for the art
    // granted below.
    player->SetSummaryNum(0);
    player->SetCharacterSex(static_cast<SexType>(curSex));
    player->SetHeadSymbol(headNum);
    player->SetIsDead(false);
    player->SetIsInSamsara(false);
    // A previous life with a summary gives the new one an art of that quality, which takes effect
    // before it joins the learnt ones.
    if (hasSummary) {
        auto art = std::make_shared<XinfaLogic>();
        art->Init(static_cast<ItemQuality>(summaryQua), Config::StandPoint::Normal, "");
        art->TakeEffect(true, player.get());
        player->LearntXinfas().Add(art);
    }
    if (mgr) ProfileMgr::Instance()->Save();
    for (const auto& equip : player->SuperEquip()) {
        if (!equip) continue;
        // Equipment carried over is reset before it is applied, so that its effects are set up
        // afresh on the new life's attributes.
        equip->ResetEffect();
        equip->TakeEffect(player.get(), true, false, false);
    }
    if (mgr) mgr->SetIsCreatePlayer(false);
    // Under the loading screen no tip would be seen: the held ones wait for it to close.
    CharacterMgr::EndCreation();
    if (!CoreHotFix::UI || !CoreHotFix::UI->Has<Loading>()) CharacterMgr::ShowHeldCreationTips();
    StartMainFuncGuide(*player);
    // The story look-up may fail and is then just logged; the paying-role mark is set outside it
    // and so does not depend on it.
    if (isPayingRole) {
        Query([&] {
            const std::string guid =
                ConfigDataMgr::GetPayingRoleStoryEventGuidById(headNum, static_cast<SexType>(curSex));
            if (ResMgr::HasInstance()) ResMgr::Instance()->TriggerEventByGuid(guid, false);
        });
        player->SetIsPayringRole(true);
        player->SetHeadSymbol(headNum);
    }
    // A tree carried from the last life drops that life's listeners and loads its buried items.
    player->LoadTree();
    GameMgr::IsLoaded = false;
}

// Settles the pause that OnOpen began: time resumes at once if the main guide was finished before,
// otherwise it is left to the guide.
void BeginWnd::StartMainFuncGuide(PlayerLogic& player) {
    const auto& guides = player.FinishGuides();
    if (std::find(guides.begin(), guides.end(), GuideType::MainFunc) != guides.end()) {
        IGameMgr::Current().ChangeTimePauseState(false);
        return;
    }
    GameMgr::EventLogByEventType(EventLogType::GuideSt);
    // Time stays paused until the guide that follows it ends.
    GuidePanel::Show(GuidePara().SetType(GuideType::MainFunc));
}

void BeginWnd::DebugRefreshTalent() {
    TalentRows list;
    Query([&] { DebugCycle(list); });
}

void BeginWnd::DebugRefreshRandomPayingRole(const bool&) {
    // False if the look-up failed, in which case the character on show stays untouched.
    const bool drawn = Query([&] {
        std::shared_ptr<Config::PayingRoleData> role = ConfigDataMgr::GetRandPayingRoleData();
        headNum = role->RoleNum;
        curSex = static_cast<int>(role->RoleSex);
    });
    if (!drawn) return;
    // Set before RollTalents so that it picks the role's fixed talents. RollPortrait is left out
    // here, since it would overwrite the role just drawn.
    isPayingRole = true;
    SetHead();
    RollLifeTime();
    RollProfession();
    RollTalents(false).Forget();
}

}  // namespace Halvoran
