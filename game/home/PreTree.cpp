/*
 * Fills one selectable tree card from a table row and reports clicks on it. Init has to succeed
 * first, as it finds the widgets and attaches the click. A click marks nothing by itself: the card
 * posts itself, and SetChosen is a separate call that switches the mark and the rim together.
 */
#include "game/home/PreTree.h"

#include <algorithm>
#include <any>
#include <vector>

#include "config/tables/TreeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/items/ItemEnum.h"

namespace Halvoran {

namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;

constexpr const char* kEffectKey = "[PreTree.0df1fc7ca3b85e47e0a7848897ee9f75]";
constexpr const char* kMaterialKey = "[PreTree.1b467083c31ee80696dd477f7bd7530c]";

}  // namespace

bool PreTree::Init() {
    engine::GameObject* go = gameObject();
    engine::GameObject* name = go->Find("Name");
    engine::GameObject* icon = go->Find("Icon");
    engine::GameObject* symbol = go->Find("ChosenSymbol");
    txtName = name ? name->GetComponent<engine::Text>() : nullptr;
    imgIcon = icon ? icon->GetComponent<engine::Image>() : nullptr;
    chosenSymbol = symbol ? engine::RectTransform::Of(symbol) : nullptr;
    rimImage = go->GetComponent<engine::Image>();
    button = go->GetComponent<engine::Button>();
    // The check stands before the listener is added, so a card with a missing part never reacts to
    // clicks.
    if (!txtName || !imgIcon || !chosenSymbol || !rimImage || !button) {
        engine::Log::Error("PreTree: the card \"" + go->name() + "\" lacks its name, icon, mark or button");
        return false;
    }
    engine::Ref<PreTree> self(this);
    button->onClick().AddListener([self] {
        if (PreTree* card = self.Get()) card->OnClickCard();
    });
    // Brings the symbol and the rim in line with isChosen, whatever state the card was laid out
    // in.
    SetChosen(false);
    return true;
}

// Id, name and effect text are copied, so the getters do not need the row afterwards.
void PreTree::RefreshInfo(const Config::TreeData& row) {
    curTreeId = row.Id;
    curName = row.Name;
    SetText(txtName, row.Name);
    if (ResMgr* res = ResMgr::Instance(); res && imgIcon && row.HealthyIconAsset.RuntimeKeyIsValid())
        res->SetSpriteHelp(imgIcon, &row.HealthyIconAsset, {});
    // Collects each reward type once, in order of first appearance: rewards of types A, B, A read
    // "A、B".
    std::vector<Config::RewardType> types;
    for (const auto& reward : row.Rewards)
        if (std::find(types.begin(), types.end(), reward.RewardType) == types.end())
            types.push_back(reward.RewardType);
    std::string names;
    for (Config::RewardType type : types) {
        if (!names.empty()) names += "、";
        names +=
            type == Config::RewardType::Material ? GameText::GS(kMaterialKey) : ItemEnum::GetRewardName(type);
    }
    // The text is only stored for EffectInfo, not shown on the card. A row without rewards still
    // gives its duration, with an empty list of names.
    effectInfo = GameText::Format("PreTree", kEffectKey, {row.Duration, names});
}

void PreTree::SetChosen(bool chosen) {
    isChosen = chosen;
    if (chosenSymbol) SetActive(chosenSymbol, chosen);
    if (ResMgr* res = ResMgr::Instance(); res && rimImage)
        res->SetSpriteHelp(rimImage, chosen ? "PreTreeRim_1" : "PreTreeRim_0");
}

void PreTree::OnClickCard() {
    PlaySound(LibSounds::NormalButton);
    // The payload holds a PreTree pointer, so a receiver has to cast the std::any to exactly that
    // type.
    Post("TreePanelChooseTree", std::any(this));
}

}  // namespace Halvoran
