#pragma once
// The character-creation form. It rolls the portrait, lifetime, profession and talents of a new life,
// shows what a reborn life carries over, takes the name, and once the main scene is in turns the
// current player into the new life. Game time stands and saving is refused while it is open.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/TalentItemData.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class Image;
class InputField;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class AbilityTag;
class BeginTalent;
class PlayerLogic;
class ProfessionLogic;

class BeginWnd : public UIFormRoot {
public:
    static constexpr int kCopyTalentId = 62;

    static void RegisterType();
    // Opens the form over the others for a new life; logged when there is no UI.
    static void Open();

    // Only Chinese characters of the basic block (U+4E00 to U+9FA5) count; the empty text passes.
    static bool CheckChinese(std::string_view text);
    // Those characters of the text, in order.
    static std::string ReplaceToChinese(std::string_view text);
    static std::string GetProfessionColor(int id);
    // The whole part, limited to 0..4.
    static int GetXinfaQuaBySummaryNum(float num);

    engine::RectTransform* m_InfoRectTransform = nullptr;
    engine::Button* m_RefreshButton = nullptr;
    engine::Button* m_BornButton = nullptr;
    engine::RectTransform* m_ConstitutionContentRectTransform = nullptr;
    engine::InputField* m_InputNameInputField = nullptr;
    AbilityTag* m_LifeTagAbilityTag = nullptr;
    AbilityTag* m_ProfessionTagAbilityTag = nullptr;
    engine::Text* m_SamsaraTitleText = nullptr;
    engine::Text* m_SamsaraTimesText = nullptr;
    engine::RectTransform* m_SamsaraInfoRectTransform = nullptr;
    engine::Image* m_PlayerHeadIconImage = nullptr;
    engine::Button* m_TalentADButton = nullptr;
    engine::Text* m_SummaryDescText = nullptr;
    engine::Image* m_SummaryRimImage = nullptr;
    engine::RectTransform* m_SummaryRectTransform = nullptr;
    engine::Text* m_CloudLvText = nullptr;
    engine::Text* m_AdditionText = nullptr;
    engine::Button* m_DebugRefreshButton = nullptr;
    engine::Button* m_RefreshNameButton = nullptr;

    std::map<Config::AttributeType, double> initialAttrs;
    std::vector<BeginTalent*> curTalents;
    std::shared_ptr<ProfessionLogic> curProfession;
    int curSex = 0;
    int headNum = 0;
    std::shared_ptr<Config::TalentItemData> copyTalentData;
    int secondDebugTalentId = 0;
    bool isPayingRole = false;
    int summaryQua = 0;
    bool hasSummary = false;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void InitSamsaraInfo();
    // Asks first when the portrait is a special role's; the developer cycle only in a debug build.
    void RefreshInfo(bool isDebug);
    void RefreshName();
    void Born();
    void OfferExtraTalent();
    // Writes the rolled life into the current player once the main scene is in.
    void BuildNewLife();
    // Turns a drawn list into the one shown: the quality-setting rule, the developer cycle, the copy.
    std::vector<std::shared_ptr<Config::TalentItemData>> GetRandTalentHelp(
        std::vector<std::shared_ptr<Config::TalentItemData>> list, bool isDebug);
    // Runs once every talent widget of the current roll is in place (tests).
    std::function<void()> onTalentsShown;

private:
    void Roll(bool isDebug);
    void RollPortrait();
    void RollLifeTime();
    void RollProfession();
    engine::Task<> RollTalents(bool isDebug);
    engine::Task<> AddExtraTalent();
    engine::Task<BeginTalent*> MakeTalent(const Config::TalentItemData& row, bool first);
    void ApplyCopy(std::vector<std::shared_ptr<Config::TalentItemData>>& list);
    void DebugCycle(std::vector<std::shared_ptr<Config::TalentItemData>>& list);
    void OnNameChanged(const std::string& text);
    void SetHead();
    void DebugRefreshTalent();
    void DebugRefreshRandomPayingRole(const bool& unused);
    void StartMainFuncGuide(PlayerLogic& player);

    int talentRun_ = 0;
};

}  // namespace Halvoran
