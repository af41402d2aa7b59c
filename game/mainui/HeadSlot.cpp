/*
 * Ties one tile to one entry of the save dictionary in ProfileMgr. Init has to come first: it
 * finds the children, stores the slot number and loads the life, and RefreshInfo later draws from
 * those fields. A tap changes ProfileMgr and then posts ChooseSavePanelRefreshChooseSave, so the
 * tile never touches its neighbours itself.
 */
#include "game/mainui/HeadSlot.h"

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "game/common/ConfirmPara.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/ProfileMgr.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;

// Sex 1 with head symbol 3 gives "HeadPicture_1_3", the same pattern as DialogRole::PortraitName.
std::string PortraitOf(const PlayerLogic& p) {
    return "HeadPicture_" + std::to_string(static_cast<int>(p.CharacterSex())) + "_" +
           std::to_string(p.HeadSymbol());
}

// A missing child and a missing component both give null and one logged error. Users of the result
// test it, so an incomplete tile keeps its other parts working.
template <typename C>
C* Child(engine::GameObject* self, const char* path) {
    engine::GameObject* child = self->Find(path);
    C* found = child ? child->GetComponent<C>() : nullptr;
    if (!found) engine::Log::Error(std::string("HeadSlot: ") + self->name() + " has no " + path);
    return found;
}

void RefreshChooser() {
    Post("ChooseSavePanelRefreshChooseSave", std::any());
}

}  // namespace

void HeadSlot::RegisterTemplate() {
    engine::TemplateRegistry::Register<HeadSlot>("HeadSlot");
}

void HeadSlot::Init(int32_t num) {
    engine::GameObject* self = gameObject();
    imgIcon = Child<engine::Image>(self, "Icon");
    btnDelete = Child<engine::Button>(self, "Delete");
    mask = self->Find("Mask");
    if (!mask) engine::Log::Error(std::string("HeadSlot: ") + self->name() + " has no Mask");
    imgRim = Child<engine::Image>(self, "Rim");
    symbol = num;
    // The listeners hold a Ref instead of the bare pointer and look the slot up at tap time, so a
    // tap that finds no slot does nothing.
    engine::Ref<HeadSlot> ref(this);
    if (btnDelete)
        btnDelete->onClick().AddListener([ref] {
            if (HeadSlot* slot = ref.Get()) slot->AskDelete();
        });
    if (auto* own = self->GetComponent<engine::Button>())
        own->onClick().AddListener([ref] {
            if (HeadSlot* slot = ref.Get()) slot->Choose();
        });
    SetCurPlayer(num);
}

void HeadSlot::SetCurPlayer(int32_t num) {
    auto& saves = ProfileMgr::Instance()->PlayerSaveDic();
    auto it = saves.find(num);
    // An absent entry and a null one both count as an empty slot. The icon is left alone here;
    // RefreshInfo puts the unknown head on it.
    if (it == saves.end() || !it->second) {
        curPlayer = nullptr;
        return;
    }
    curPlayer = it->second;
    if (imgIcon) ResMgr::Instance()->SetSpriteHelp(imgIcon, PortraitOf(*curPlayer));
}

void HeadSlot::RefreshInfo(int32_t chosen) {
    if (imgIcon)
        ResMgr::Instance()->SetSpriteHelp(imgIcon, curPlayer ? PortraitOf(*curPlayer) : "Head_Unknown");
    SetActive(btnDelete, curPlayer != nullptr);
    SetChooseState(chosen == symbol);
}

void HeadSlot::SetChooseState(bool state) {
    if (mask) SetActive(mask, !state);
    if (imgRim) SetColorByHtmlStr(imgRim, state ? kChosenRimColor : kRimColor);
    if (auto* bkg = gameObject()->GetComponent<engine::Image>())
        ResMgr::Instance()->SetSpriteHelp(bkg, state ? "HeadBkg_Red" : "HeadBkg_White");
}

void HeadSlot::AskDelete() {
    if (!CoreHotFix::UI) return;
    engine::Ref<HeadSlot> ref(this);
    ConfirmPara para;
    // The answer comes later than this call, so the action looks the slot up again before using
    // it.
    para.SetConfirmInfo(GameText::GS(kDeleteAskKey)).SetConfirmAction([ref] {
        HeadSlot* slot = ref.Get();
        if (!slot) return;
        ProfileMgr::Instance()->DeleteSave(slot->symbol);
        slot->curPlayer = nullptr;
        // Passing its own number makes chosen == symbol true: the tile shows the unknown head,
        // hides its delete button and takes the chosen look before the chooser is told to refresh.
        slot->RefreshInfo(slot->symbol);
        RefreshChooser();
    });
    CoreHotFix::UI->Open<ConfirmPanel>(OpenMode::Cover, std::any(para));
}

void HeadSlot::Choose() {
    ProfileMgr::Instance()->SetCurSaveSymbol(symbol);
    RefreshChooser();
}

}  // namespace Halvoran
