// Cost of drawing one frame of the game's real screens (the title page, the slot chooser, character
// creation, the main screen and its navigation bar's windows, an event's choice, a duel with its reward tip,
// bag, item and end, the bag's item panel, the home, the offerings, the shop's floors and a goods detail, the
// cloud games and a cloud bout, the mailbox, the roaming chooser and map, the card screens with the draw
// panel, a card's full view and the opponent's card, the auction, the secret area, trade, fishing and the
// dance, archery, an offer; then, from the main screen again, the character and a friend's window, the social
// and mission windows, the retreat, the settings, a battle and its end, the sect's hall, details, building,
// facilities and members, the arts bag, the furnace, the pet search, a fish's card, the fish manual, the
// achievements and the inner-art lesson, the spirit tree, a talk with a friend, the tribulation's question,
// the practice room, the banner offer, the clouds between two places and the loading page, an achievement's
// banner, a stack of boxes used at once and a box's rewards, a toast and the pet's window, the sect's
// fairyland, the breakthrough's materials, the temple and its offering; last, an ascension's dialogue and its
// super-equipment choice), reached by playing the game headless as a player would, with the journeys' own
// commands setting the stage, and keeping each screen's draw list. Each is drawn at the logical size
// (screenshots) and as one window frame at the window's default size under SDL's offscreen driver (draw plus
// present), beside the floor of clearing one frame of either size and copying it out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <any>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/PlayRoad.h"
#include "config/model/ConfigDataMgr.h"
#include "config/tables/CardItemData.h"
#include "config/tables/EquipItemData.h"
#include "engine/app/AppOptions.h"
#include "engine/app/AppRunner.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/FrameImage.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlWindowBackend.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/TtfFont.h"
#include "engine/script/ScriptRunner.h"
#include "framework/core/StartScene.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "framework/utilities/game/FilterHelp.h"
#include "game/archery/Altitude.h"
#include "game/archery/ArcheryPanel.h"
#include "game/cards/CardBattleField.h"
#include "game/cards/CardBattlePanel.h"
#include "game/cards/CardLib.h"
#include "game/cards/CardLogic.h"
#include "game/cards/ChooseCardPanel.h"
#include "game/cards/DrawCardPanel.h"
#include "game/cards/FullCardInfoPanel.h"
#include "game/character/PartnerLogic.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/cultivation/SelectMatPanel.h"
#include "game/fishing/DancePanel.h"
#include "game/fishing/FishShop.h"
#include "game/fishing/FishingPanel.h"
#include "game/fishing/LakePearl.h"
#include "game/home/HomeLogic.h"
#include "game/home/PetLogic.h"
#include "game/items/BatchUsePanel.h"
#include "game/items/EquipItemLogic.h"
#include "game/mainui/Loading.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/missions/GuidePanel.h"
#include "game/missions/GuideType.h"
#include "game/platform/ADMgr.h"
#include "game/platform/AdPara.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxLogic.h"
#include "game/rewards/RewardBoxTip.h"
#include "game/roam/RoamChoose.h"
#include "game/roam/RoamPanel.h"
#include "game/shop/ShopUICloseFinishAcPara.h"
#include "game/shop/TransactionPanel.h"
#include "journeys/JourneyCommands.h"
#include "services/ServicesFeature.h"
#include "services/mailbox/MailMgr.h"

namespace {

using namespace engine;

constexpr int kLogicalW = 1080, kLogicalH = 1920;
constexpr int kWindowW = SdlWindowBackend::kDefaultWidth, kWindowH = SdlWindowBackend::kDefaultHeight;

// The road a new player takes from the title page to the main screen, the practice window and the shop,
// keeping each screen as drawn.
constexpr const char* kRoad = R"(seconds 1
wait-active UI/Root/BeginPage 5
seconds 1
call bench-keep title
click UI/Root/BeginPage/ForeignLoading/ForeignBkgMask
wait-active UI/Root/ChooseSavePanel 5
seconds 0.5
call bench-keep chooser
click UI/Root/ChooseSavePanel/Rim/FirstSlot
click UI/Root/ChooseSavePanel/Rim/Begin
wait-active UI/Root/BeginWnd 5
seconds 1
call bench-keep creation
click UI/Root/BeginWnd/Info/Born
wait-active UI/Root/MainWnd 10
seconds 2
call bench-keep main
click UI/Root/ChangePanel/btnPanel/btnPractice
seconds 1
call bench-keep practice
call bench-end-guides
click UI/Root/ChangePanel/btnPanel/btnMain
seconds 1
# An event's choice, as the shopkeeper's gift asks it.
call game-speed 1
call trigger-event c6f87718-6d76-407e-881e-d162ae2eb154
wait-active UI/Root/TipPanel/ChooseTip 5
seconds 1
call bench-keep choice
click "UI/Root/TipPanel/ChooseTip/Content/Rim/Scroll View/Viewport/Content/EventOption"
seconds 2
expect-inactive UI/Root/TipPanel/ChooseTip
# The years stand still from here: each screen is set by its own commands, not by what years bring.
call game-speed 0
# A duel: its reward tip, the fight with the duel bag, an item's detail, the end of a run without a win.
call apo-reset
call apo-reward Atk -60
wait-active UI/Root/ApoRewardTip/Bkg 5
seconds 1
call bench-keep apo_reward
click UI/Root/ApoRewardTip/Bkg
seconds 1
call give-duel-item 1
call open-duel
wait-active UI/Root/ApoBattleWnd 5
wait-active UI/Root/ApoItemPanel/PlayerItemSV/Viewport/ItemContent/ApoItemSlot 5
seconds 4
call bench-keep duel
click UI/Root/ApoItemPanel/PlayerItemSV/Viewport/ItemContent/ApoItemSlot
wait-active UI/Root/ApoItemInfo/Rim 2
seconds 0.5
call bench-keep duel_item
click "UI/Root/ApoItemInfo/Rim/Scroll View/Viewport/Content/Use"
seconds 0.5
wait-active UI/Root/ADPanel/Rim 90
seconds 0.5
click UI/Root/ADPanel/Rim/Cancel
wait-active UI/Root/ApoBattleEndTip/Rim 10
seconds 3.5
call bench-keep duel_end
click UI/Root/ApoBattleEndTip/Rim/Close
seconds 2
include to-main.part
# What events bring from here is answered as a player taps it away.
dismiss UI/Root/ApoRewardTip/Bkg
dismiss "UI/Root/TipPanel/ChooseTip/Content/Rim/Scroll View/Viewport/Content/EventOption"
dismiss UI/Root/TipPanel/DeathTip/Rim/EventOption
dismiss UI/Root/TipPanel/RelationshipTip
dismiss UI/Root/TipPanel/GetPetTip/Rim/Confirm
click UI/Root/AirBag/BagRim/ClickArea
seconds 1.5
click UI/Root/AirBag/BagRim/BagBkg/ScrollView/Viewport/BagContent/Slot0
wait-active UI/Root/AirBag/BagRim/ItemInfo 3
seconds 0.5
call bench-keep itempanel
click UI/Root/ChangePanel/btnPanel/btnPractice
seconds 1.5
click UI/Root/ChangePanel/btnPanel/btnMain
seconds 1
call bench-give-home
click UI/Root/ChangePanel/UpBtn/Home
wait-active UI/Root/HomeWnd 5
seconds 0.5
call bench-keep home
click UI/Root/ChangePanel/btnPanel/btnMain
seconds 0.5
click UI/Root/ChangePanel/UpBtn/Sacrifice
wait-active UI/Root/SacrificeWnd 5
wait-active UI/Root/GuidePanel/Sacrifice 3
click UI/Root/GuidePanel/Sacrifice/Rim/StartSacrifice
seconds 0.5
call bench-keep offerings
click UI/Root/SacrificeWnd/SecretArea
wait-active UI/Root/SecretAreaPanel/Rim 5
seconds 0.5
call bench-keep secretarea
click UI/Root/SecretAreaPanel/Rim/Close
seconds 0.5
click UI/Root/ChangePanel/btnPanel/btnMain
seconds 0.5
key back
wait-active UI/Root/ConfirmPanel 3
call bench-keep leave
click UI/Root/ConfirmPanel/Rim/Options/Cancel
seconds 0.5
click UI/Root/ChangePanel/UpBtn/Shop
wait-active UI/Root/ShopPanel/FirstFloor 3
seconds 1
call bench-keep shop
click UI/Root/ShopPanel/FirstFloor/ItemPart/Viewport/Content/Cell0
wait-active UI/Root/ShopItemInfo/Rim 3
seconds 0.5
call bench-keep shop_item
call bench-close ShopItemInfo
seconds 0.5
expect-inactive UI/Root/ShopItemInfo/Rim
click UI/Root/ShopPanel/FirstFloor/Room/Credit
seconds 1
call bench-keep shopcredit
click UI/Root/ShopPanel/CreditPanel/Rim/Close
click UI/Root/ShopPanel/FirstFloor/Upstairs
wait-active UI/Root/ShopPanel/SecondFloor 3
seconds 1
call bench-keep shopsecond
click UI/Root/ShopPanel/SecondFloor/Sale
wait-active UI/Root/ShopPanel/SalePanel 3
seconds 1
call bench-keep shopsale
click UI/Root/ShopPanel/SalePanel/TitleBar/Back
wait-active UI/Root/ShopPanel/SecondFloor 3
click UI/Root/ShopPanel/SecondFloor/PreAuction/Inspect
wait-active UI/Root/ShopPanel/InspectPanel 3
seconds 1
call bench-keep auctioninspect
click UI/Root/ShopPanel/InspectPanel/Rim/Close
click UI/Root/ShopPanel/SecondFloor/PreAuction/Auction
wait-active UI/Root/ShopPanel/SecondFloor/AuctionBar 3
seconds 1.5
call bench-keep auction
click UI/Root/ShopPanel/SecondFloor/TitleBar/Close
wait-active UI/Root/ShopPanel/LeavePanel 3
seconds 0.5
call bench-keep auctionleave
click UI/Root/ShopPanel/LeavePanel/Rim/Cancel
seconds 0.5
key back
wait-active UI/Root/ShopPanel/LeavePanel 3
click UI/Root/ShopPanel/LeavePanel/Rim/Confirm
seconds 1
click UI/Root/ChangePanel/UpBtn/Shop
wait-active UI/Root/ShopPanel/FirstFloor 3
click UI/Root/ShopPanel/FirstFloor/PayingRole
wait-active UI/Root/PayingRolePanel/Rim 3
seconds 1
call bench-keep payingroles
call bench-to-main
call bench-cloud-trial
wait-active UI/Root/CloudGame_5/Rim 5
seconds 3
call bench-keep lightballs
call bench-cloud-game 5
wait-active UI/Root/CloudGame_6/Rim 5
seconds 2
call bench-keep chains
call bench-cloud-game 2
wait-active UI/Root/MonsterFightPanel/FightInfo 5
seconds 2
click UI/Root/MonsterFightPanel/FightInfo/LeftClickTip
click UI/Root/MonsterFightPanel/FightInfo/RightClickTip
click UI/Root/MonsterFightPanel/FightInfo/LeftClickTip
click UI/Root/MonsterFightPanel/FightInfo/RightClickTip
seconds 0.5
call bench-keep monster_fight
call bench-cloud-game 3
wait-active UI/Root/CloudGame_4/CloudGame_4DownPart 5
seconds 3
call bench-keep clouds
call bench-cloud-game 8
wait-active UI/Root/CloudGame_4/CloudGame_9DownPart 5
seconds 3
call bench-keep sorting
call bench-cloud-game 9
wait-active UI/Root/CloudGamePanel_10/Area 5
seconds 3
call bench-keep heartballs
call bench-inspiration
wait-active UI/Root/InspirationPanel/SpawnArea 5
seconds 3
call bench-keep inspiration
call bench-cloud-game 0
call bench-mail
wait-active UI/Root/MailBox/Rim 5
seconds 1
call bench-keep mailbox
click UI/Root/MailBox/Rim/ItemsPartPart/Viewport/MailContent/MailItemUI/Rim/ClickArea
wait-active UI/Root/MailInfo/Rim 5
seconds 1
call bench-keep mailinfo
click UI/Root/MailInfo/Close
click UI/Root/MailBox/Close
call bench-good-games
wait-active UI/Root/GoodGameRec/Rim 5
seconds 1
call bench-keep goodgames
click UI/Root/GoodGameRec/Close
call bench-open-roam-choose
seconds 1
call bench-keep roam_choose
call bench-open-roam
seconds 2
call bench-keep roam
call bench-open-card lib
wait-active UI/Root/CardLib/Rim 5
seconds 1
call bench-keep cardlib
call bench-open-card draw
wait-active UI/Root/DrawCardPanel/Cards/Slot0 5
seconds 2
call bench-keep carddraw
call bench-open-card full
wait-active UI/Root/FullCardInfoPanel/CurCardSlot 5
seconds 1
call bench-keep fullcard
call bench-open-card field
wait-active UI/Root/CardBattleField/StreetBattle 5
seconds 1
call bench-keep cardfield
call bench-open-card deck
wait-active UI/Root/ChooseCardPanel/BtnBeginBattle 5
seconds 1
call bench-keep carddeck
call bench-open-card battle
wait-active UI/Root/CardBattlePanel/Rim 5
call bench-open-card begin
seconds 8
call bench-keep cardbattle
wait-call 120 tap-card-battle until-ai
wait-active UI/Root/AIOnBattleCardInfo 2
seconds 0.5
call bench-keep card_ai
call bench-open Fishing
seconds 1.5
call bench-keep fishing
call bench-open LakePearl
seconds 1
call bench-keep lake_pearl
call bench-open FishShop
seconds 1.5
call bench-keep fish_shop
call bench-open Dance
seconds 2
call bench-keep dance
call bench-altitude
wait-active UI/Root/Altitude/MainPanel 5
seconds 5
call bench-keep altitude
call bench-archery
wait-active UI/Root/ArcheryPanel 5
seconds 1
call bench-keep archery
call bench-archery lost
seconds 2
call bench-keep archery_lost
call bench-archery won
seconds 0.5
call bench-keep archery_won
call bench-archery rush
seconds 1
call bench-keep archery_rush
call bench-ad-offer
wait-active UI/Root/ADPanel/Rim 5
seconds 1
call bench-keep adoffer
call bench-trade
wait-active UI/Root/TransactionPanel/Rim 5
seconds 1
call bench-keep trade
# The screens past the main one, each walked as its journey walks it: the stage is set first with the
# journeys' own commands, from the main screen alone.
include to-main.part
call lock-life
call game-speed 0
seconds 1
click UI/Root/PlayerStatusWnd/TitleRim/PlayerHeadBkg/HeadIcon
wait-active UI/Root/AttributeWnd/Rim/Player 5
seconds 1
call bench-keep attribute
key back
seconds 0.5
click UI/Root/ChangePanel/btnPanel/btnSocial
wait-active UI/Root/SocialWnd/FriendPart 5
seconds 1
call bench-keep social
click UI/Root/SocialWnd/FriendPart
wait-active UI/Root/SocialInfo/Rim 5
seconds 1
call bench-keep socialinfo
include to-main.part
click UI/Root/ChangePanel/btnPanel/btnMission
wait-active UI/Root/MissionWnd/MissionPanel 3
seconds 1
call bench-keep mission
include to-main.part
click UI/Root/ChangePanel/UpBtn/Hang
wait-active UI/Root/HangPanel/Rim 5
seconds 1
call bench-keep hang
include to-main.part
click UI/Root/PlayerStatusWnd/TitleRim/Setting/SetIcon
wait-active UI/Root/Setting 5
seconds 1
call bench-keep setting
click UI/Root/Setting/btnReturn
include to-main.part
call game-speed 1
call start-battle Click 0
wait-active UI/Root/BattleWnd/BeginAni 5
seconds 0.5
click UI/Root/BattleWnd/BeginAni
seconds 2
call bench-keep battle
call end-battle Draw
wait-active UI/Root/BattleEndTip/Draw 5
seconds 1.5
call bench-keep battle_end
click UI/Root/BattleEndTip/Hide
seconds 1
wait-active UI/Root/MainWnd 5
call game-speed 0
call set-player-level 1
# Outside a sect: the search, then the dialog that replaces the candidates.
call game-speed 1
click UI/Root/ChangePanel/btnPanel/btnSect
wait-active UI/Root/SectWnd/OutSect/Content/FindSect 5
seconds 1
click UI/Root/SectWnd/OutSect/Content/FindSect
wait-active UI/Root/ProcessAni 3
seconds 4
call game-speed 0
wait-active UI/Root/GuidePanel/FindSect/FindSectNext 3
click UI/Root/GuidePanel/FindSect/FindSectNext
wait-active UI/Root/SectWnd/OutSect/PreviousSView/RefreshSect 3
seconds 0.5
click UI/Root/SectWnd/OutSect/PreviousSView/RefreshSect
wait-active UI/Root/ConfirmRefreshPanel/Rim 3
seconds 0.5
call bench-keep sect_refresh
include to-main.part
call join-sect
call give-money 100000
click UI/Root/ChangePanel/btnPanel/btnSect
wait-active UI/Root/SectWnd/InSect 5
seconds 1
call bench-keep sect
click UI/Root/SectWnd/InSect/InSectBkg/Challenge/btnChallenge
wait-active UI/Root/SectHallPanel/Content 3
seconds 0.5
call bench-keep sect_hall
click UI/Root/SectHallPanel/Content/SectDetail
wait-active UI/Root/SectInfoDetail/SectLevelUp 3
seconds 1
call bench-keep sect_details
click UI/Root/SectInfoDetail/SectLevelUp/BuildBtn
wait-active UI/Root/SectBuildPanel/Donate 3
seconds 1
call bench-keep sect_build
click UI/Root/SectBuildPanel/Return
seconds 0.5
click UI/Root/SectInfoDetail/SectLevelUp/FacilityBtn
wait-active UI/Root/SectFacilityPanel/ScrollView 3
seconds 1.5
call bench-keep sect_facilities
click UI/Root/SectFacilityPanel/Return
seconds 0.5
click UI/Root/SectInfoDetail/Close
wait-active UI/Root/SectHallPanel/Content 3
seconds 0.5
click UI/Root/SectHallPanel/Content/SectMember
wait-active UI/Root/SectChallengePanel/SectPositionView 3
seconds 1
call bench-keep sect_members
include to-main.part
call give-item Gongfa:2 1
call give-item Gongfa:4 1
click UI/Root/ChangePanel/btnPanel/btnPractice
wait-active UI/Root/PracticeWnd/LBRim 5
seconds 0.5
click UI/Root/PracticeWnd/LBRim/GongfaBag
wait-active UI/Root/GongfaPanel 5
seconds 1
call bench-keep gongfa
include to-main.part
call give-item Herb:1 1
call give-item Herb:2 1
click UI/Root/ChangePanel/UpBtn/Home
wait-active UI/Root/HomeWnd 5
seconds 0.5
click UI/Root/HomeWnd/EnterFurnace
wait-active UI/Root/FurnacePanel/Bkg/Rim/BagSView/Viewport/BagContent/Herb1 5
seconds 1
call bench-keep furnace
include to-main.part
call game-speed 1
call set-practice-level 1
call set-find-pet-cd 0
click UI/Root/ChangePanel/btnPanel/btnSect
wait-active UI/Root/SectWnd/InSect/InSectBkg/SecretArea/btnSecretArea 5
seconds 1
click UI/Root/SectWnd/InSect/InSectBkg/SecretArea/btnSecretArea
wait-active UI/Root/FindPetPanel/Entry/Enter 5
click UI/Root/FindPetPanel/Entry/Enter
wait-active UI/Root/GuidePanel/Pet/Content/PetStep0 5
seconds 0.5
click UI/Root/GuidePanel/Pet/Content/FindPetNextPage
seconds 0.3
click UI/Root/GuidePanel/Pet/Content/FindPetNextPage
wait-call 5 expect-guide-finished CatchPet
wait-active UI/Root/FindPetPanel/FindPart/PetPart/Shadow 5
seconds 0.8
call bench-keep find_pet
call bench-to-main
call game-speed 0
call bench-open Fishing
seconds 1
call bench-open LakePearl
seconds 1
click "UI/Root/LakePearl/Rim/DownPart/Scroll View/Viewport/Content/Slot0"
wait-active UI/Root/FishInfo/Rim/Use 2
seconds 0.5
call bench-keep fish_info
call bench-to-main
call bench-open Fishing
seconds 1
call bench-open LakePearl
seconds 1
click UI/Root/LakePearl/Rim/FishManual
wait-active UI/Root/ItemManual/Rim 3
seconds 0.5
call bench-keep manual
include to-main.part
call bench-achievements
wait-active UI/Root/AchieveWnd/Rim 5
seconds 1
call bench-keep achievements
click UI/Root/AchieveWnd/Rim/Close
seconds 0.5
call bench-learn-xinfa
wait-active UI/Root/LearnXinfaPanel/InfoRim 5
seconds 1
call bench-keep learn_xinfa
include to-main.part
call set-player-level 2
seconds 0.5
click UI/Root/ChangePanel/UpBtn/Tree
wait-active UI/Root/TreePanel 5
seconds 0.5
call bench-keep tree
include to-main.part
click UI/Root/ChangePanel/btnPanel/btnSocial
wait-active UI/Root/SocialWnd/FriendPart 5
seconds 1
click UI/Root/SocialWnd/FriendPart
wait-active UI/Root/SocialInfo/Rim 5
seconds 1
click UI/Root/SocialInfo/Rim/ScrollView/Viewport/InfoContent/Row0/IconRimBkg/Icon
wait-active UI/Root/AttributeWnd/Rim/Other 5
seconds 1
click UI/Root/AttributeWnd/Rim/Other/InterActBtn/Page1/P2_Talk
wait-active UI/Root/TalkPanel 3
seconds 1
call bench-keep talk
include to-main.part
call set-practice-level 3
call give-item Material:3 2
call give-item Material:4 1
call give-item Herb:2 1
call break-through
wait-active UI/Root/SurvivePanel/BeginPart/ConfirmPanel 5
seconds 0.5
call bench-keep survive
include to-main.part
call bench-form PowerTransRoom
wait-active UI/Root/PowerTransRoom 5
seconds 1
call bench-keep power_trans
call bench-to-main
call bench-speedup
wait-active UI/Root/SpeedUpPanel 5
seconds 1
call bench-keep speed_up
call bench-to-main
call bench-form TransitionsPanel
wait-active UI/Root/TransitionsPanel 5
seconds 0.4
call bench-keep transitions
call bench-to-main
call bench-form Loading
wait-active UI/Root/Loading 5
seconds 1
call bench-keep loading
call bench-to-main
call bench-achieve-tip
wait-active UI/Root/AchieveTip 5
seconds 0.8
call bench-keep achieve_tip
call bench-to-main
call give-item Box:1 3
call bench-batch-use
wait-active UI/Root/BatchUsePanel/Rim 5
seconds 0.5
call bench-keep batch_use
call bench-to-main
call bench-box-tip use
seconds 1
call bench-box-tip show
wait-active UI/Root/RewardBoxTip/TipBkg/Over 5
seconds 1
call bench-keep box_tip
include to-main.part
# A toast: the pet button before any pet; then the pet's window.
click UI/Root/ChangePanel/UpBtn/PetInfo
wait-active UI/Root/TipPanel/NormalTip 2
seconds 0.5
call bench-keep toast
seconds 3
call bench-give-pet
click UI/Root/ChangePanel/UpBtn/PetInfo
wait-active UI/Root/PetInfoPanel/Rim/Buttons/Feed 5
seconds 1
call bench-keep pet_info
include to-main.part
call set-fairyland-spot Statue
call set-fairyland-cd 0
click UI/Root/ChangePanel/btnPanel/btnSect
wait-active UI/Root/SectWnd/InSect 5
seconds 1
click UI/Root/SectWnd/InSect/InSectBkg/Fairyland/btnFairyland
wait-active UI/Root/SectFairyland/Content/Statue/Click 5
seconds 1
call bench-keep fairyland
include to-main.part
click UI/Root/ChangePanel/btnPanel/btnPractice
wait-active UI/Root/PracticeWnd/LBRim 5
seconds 0.5
call bench-select-mat
wait-active UI/Root/SelectMatPanel/Rim 5
seconds 1
call bench-keep select_mat
include to-main.part
# The last level's breakthrough, as the practice window opens its animation.
call bench-form ClimaxAni
wait-active UI/Root/ClimaxAni/FirstFX 5
seconds 1
call bench-keep climax
include to-main.part
# Dual cultivation with a partner, from the partner's window.
call give-partner
call bench-rest-over
click UI/Root/ChangePanel/btnPanel/btnSocial
wait-active UI/Root/SocialWnd/PartnerPart 5
seconds 1
click UI/Root/SocialWnd/PartnerPart
wait-active UI/Root/SocialInfo/Rim 5
seconds 1
click UI/Root/SocialInfo/Rim/ScrollView/Viewport/InfoContent/Row0/IconRimBkg/Icon
wait-active UI/Root/AttributeWnd/Rim/Other/InterActBtn/Page1/P2_Shuangxiu 5
seconds 1
click UI/Root/AttributeWnd/Rim/Other/InterActBtn/Page1/P2_Shuangxiu
wait-active UI/Root/ConfirmPanel/Rim/Options/Confirm 3
click UI/Root/ConfirmPanel/Rim/Options/Confirm
wait-active UI/Root/ShuangXiu/ScenePage 5
seconds 1.5
call bench-keep dual
include to-main.part
# The offline reward, as the title page opens it at a start with the network time at hand.
call set-card-network on
call bench-form OfflinePanel
wait-active UI/Root/OfflinePanel/Rim/GetReward 5
seconds 2.5
call bench-keep offline
call bench-to-main
call set-card-network off
# Its close starts the spirit tree's guide, walked as a player taps through it.
dismiss UI/Root/GuidePanel/FindTree/OpenTreePanel
dismiss UI/Root/GuidePanel/Tree/Rim/TreeNextStep
seconds 2
include to-main.part
# The offering window hides the navigation bar's upper buttons: last. The temple wants a free bag slot.
call empty-bag
click UI/Root/ChangePanel/UpBtn/Sacrifice
wait-active UI/Root/SacrificeWnd 5
seconds 0.5
click UI/Root/SacrificeWnd/Temple
wait-active UI/Root/TemplePanel 5
seconds 0.3
call bench-keep temple
click UI/Root/TemplePanel/Rim/Enter
wait-active UI/Root/ProcessAni 2
seconds 0.5
call bench-keep offering_ani
# An ascension ends the life: the story dialogue of the next one and its super-equipment choice.
call bench-to-main
call ascend
wait-active UI/Root/DialogPanel/InfoBkg 20
seconds 1.3
call bench-keep dialog
click UI/Root/DialogPanel/InfoBkg
seconds 0.4
click UI/Root/DialogPanel/InfoBkg
click UI/Root/DialogPanel/InfoBkg
seconds 1.3
click UI/Root/DialogPanel/InfoBkg
seconds 1.3
click UI/Root/DialogPanel/InfoBkg
wait-active UI/Root/GotSEquipPanel/Rim/SEquipUI 5
seconds 1
call bench-keep super_equip
quit
)";

std::map<std::string, DrawList>& Screens() {
    static std::map<std::string, DrawList> screens;
    return screens;
}

// Plays the road once, the first time a benchmark asks for a screen.
const DrawList& ScreenList(const std::string& name) {
    static bool played = [] {
        Log::SetEchoToStderr(false);
        MainThread::BindCurrentThread();
        namespace fs = std::filesystem;
        fs::path dir = fs::temp_directory_path() / ("halvoran-framebench-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "road.script") << kRoad;
        // Back to the main screen, its navigation button tapped as a player puts the windows away.
        std::ofstream(dir / "to-main.part")
            << "call bench-to-main\nclick UI/Root/ChangePanel/btnPanel/btnMain\n"
               "seconds 0.5\n";
        // The journeys' commands set the stage of the later screens as their journeys set it.
        Halvoran::Journeys::InstallAll();
        // The light-ball trial of the fourth cloud level, its guide seen: the life is set as the debug
        // tools set it, then the cloud button's game starts.
        ScriptRunner::AddCommand("bench-cloud-trial", [](const std::vector<std::string>&) {
            const std::shared_ptr<Halvoran::PlayerLogic>& player = Halvoran::PlayerLogic::Current();
            if (!player) return std::string("there is no current player");
            player->SetHighLv(3);
            player->SetCloudLv(4);
            player->SetBodyLv(8);
            player->FinishGuides().push_back(Halvoran::GuideType::CloudGame_5);
            player->SetHasTriggerCloudGameEvent(true);
            player->TriggerCloudGame();
            return std::string();
        });
        // Another cloud level's game (none for 0), its guide seen, with the games open before closed.
        ScriptRunner::AddCommand("bench-cloud-game", [](const std::vector<std::string>& args) {
            const std::shared_ptr<Halvoran::PlayerLogic>& player = Halvoran::PlayerLogic::Current();
            if (!player || args.size() != 1) return std::string("expected a cloud level and a player");
            for (const char* form : {"CloudGame_4", "CloudGame_5", "CloudGame_6", "CloudGamePanel_10",
                                     "InspirationPanel", "MonsterFightPanel"})
                if (Halvoran::FormsByName::IsOpen(form)) Halvoran::FormsByName::Close("FrameDrawBench", form);
            const int level = std::atoi(args[0].c_str());
            if (level <= 0) return std::string();
            player->SetCloudLv(level);
            player->FinishGuides().push_back(static_cast<Halvoran::GuideType>(
                static_cast<int>(Halvoran::GuideType::CloudGame_2) + level - 1));
            player->TriggerCloudGame();
            return std::string();
        });
        // The inspiration game as the odd jobs open it, its guide seen.
        ScriptRunner::AddCommand("bench-inspiration", [](const std::vector<std::string>&) {
            const std::shared_ptr<Halvoran::PlayerLogic>& player = Halvoran::PlayerLogic::Current();
            if (!player) return std::string("there is no current player");
            Halvoran::FormsByName::Close("FrameDrawBench", "CloudGamePanel_10");
            player->FinishGuides().push_back(Halvoran::GuideType::Inspiration);
            Halvoran::FormsByName::Open("FrameDrawBench", "InspirationPanel");
            return std::string();
        });
        // The first guides walked to their end, as a player has done by the time the shop is visited.
        ScriptRunner::AddCommand("bench-end-guides", [](const std::vector<std::string>&) {
            const std::shared_ptr<Halvoran::PlayerLogic>& player = Halvoran::PlayerLogic::Current();
            if (!player) return std::string("there is no current player");
            for (Halvoran::GuideType type : {Halvoran::GuideType::MainFunc, Halvoran::GuideType::LearnXinfa})
                player->FinishGuides().push_back(type);
            Corvane::Framework::Runtime::HotFix::CoreHotFix::UI->Close<Halvoran::GuidePanel>();
            return std::string();
        });
        // A home, made as refining an equipment makes one.
        ScriptRunner::AddCommand("bench-give-home", [](const std::vector<std::string>&) {
            const std::shared_ptr<Halvoran::PlayerLogic>& player = Halvoran::PlayerLogic::Current();
            if (!player) return std::string("there is no current player");
            auto row = Halvoran::ConfigDataMgr::GetEquipDataById(1);
            if (!row) return std::string("the equipment table has no row 1");
            auto equip = std::make_shared<Halvoran::EquipItemLogic>();
            equip->Init(*row);
            equip->DirectRefine();
            return std::string(player->HomeLogic() ? "" : "no home was made");
        });
        // The settings form's buttons open the mailbox and the recommended titles by name; the road, in
        // the middle of a cloud game, fills the mailbox with one mail and opens both the same way.
        ScriptRunner::AddCommand("bench-mail", [](const std::vector<std::string>&) {
            auto& record = Halvoran::MailMgr::Instance().CurClientMailData();
            CorvaneMail::Runtime::Data::MailInfo mail;
            mail.Id = 1;
            mail.Title = "宗门来信";
            mail.Content = "宗门来信：请收下这份薄礼。";
            mail.InvalidTime = int64_t{1} << 40;
            mail.Version = "0.1";
            mail.ExtraInfo = R"({"Type":"Money","Num":"500"})";
            record.ReceivedMails.push_back(mail);
            record.MailStates[1] = CorvaneMail::Runtime::Data::EnumMailReadState::Received;
            Halvoran::FormsByName::Open("FrameDrawBench", "MailBox");
            return std::string();
        });
        ScriptRunner::AddCommand("bench-good-games", [](const std::vector<std::string>&) {
            Halvoran::FormsByName::Open("FrameDrawBench", "GoodGameRec");
            return std::string();
        });
        ScriptRunner::AddCommand("bench-keep", [](const std::vector<std::string>& args) {
            Renderer::BuildDrawList(Screens()[args.at(0)]);
            return std::string();
        });
        // The chooser and a fresh trip's map, opened as the social window and the partner pick open them
        // (the road does not reach the third level the roam entry asks for).
        ScriptRunner::AddCommand("bench-open-roam-choose", [](const std::vector<std::string>&) {
            if (auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI)
                ui->Open<Halvoran::RoamChoose>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover);
            return std::string();
        });
        ScriptRunner::AddCommand("bench-open-roam", [](const std::vector<std::string>&) {
            if (auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI) {
                ui->Close<Halvoran::RoamChoose>();
                ui->Open<Halvoran::RoamPanel>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover,
                                              std::any(Halvoran::RoamBuildPara().SetNeedReset(true)));
            }
            return std::string();
        });
        // The card screens: the library, the day's free pack dealt, a card's full view, the battle field, the
        // deck choice and a battle under way (three body cards in the collection, the battle's guide seen).
        ScriptRunner::AddCommand("bench-open-card", [](const std::vector<std::string>& args) {
            namespace HotFix = Corvane::Framework::Runtime::HotFix;
            auto* ui = HotFix::CoreHotFix::UI;
            const std::shared_ptr<Halvoran::PlayerLogic>& player = Halvoran::PlayerLogic::Current();
            if (!ui || !player || args.size() != 1)
                return std::string("expected lib, draw, full, field, deck, battle or begin");
            const auto cover = HotFix::UI::OpenMode::Cover;
            if (args[0] == "lib") {
                ui->Close<Halvoran::RoamPanel>();
                ui->Open<Halvoran::CardLib>(cover);
            } else if (args[0] == "draw") {
                // The day's free pack, as its shop cell opens it.
                Halvoran::FormsByName::Open("FrameDrawBench", "DrawCardPanel",
                                            std::any(Halvoran::DrawCardPara()));
            } else if (args[0] == "full") {
                // A collection card's full view, as its tile opens it.
                ui->Close<Halvoran::DrawCardPanel>();
                auto data = Halvoran::ConfigDataMgr::CreateRandCard(Halvoran::Config::CardPackType::Default,
                                                                    Halvoran::Config::CardType::None, false,
                                                                    Halvoran::Config::CardLevel::Fan);
                if (!data) return std::string("the card tables made no card");
                auto card = std::make_shared<Halvoran::CardLogic>();
                card->Init(*data, false);
                Halvoran::FormsByName::Open(
                    "FrameDrawBench", "FullCardInfoPanel",
                    std::any(Halvoran::ShowFullCardInfoPara().SetCurCardLogic(card).SetCurUseScope(
                        Halvoran::CardUseScope::LibPack)));
            } else if (args[0] == "field") {
                Halvoran::FormsByName::Close("FrameDrawBench", "FullCardInfoPanel");
                ui->Close<Halvoran::CardLib>();
                ui->Open<Halvoran::CardBattleField>(cover);
            } else if (args[0] == "deck") {
                ui->Open<Halvoran::ChooseCardPanel>(cover, std::any(true));
            } else if (args[0] == "battle") {
                ui->Close<Halvoran::ChooseCardPanel>();
                std::vector<std::shared_ptr<Halvoran::CardLogic>> deck;
                for (int i = 0; i < 3; ++i) {
                    auto data = Halvoran::ConfigDataMgr::CreateRandCard(
                        Halvoran::Config::CardPackType::Default, Halvoran::Config::CardType::TiXiu, true,
                        Halvoran::Config::CardLevel::Xian);
                    if (!data) return std::string("the card tables made no card");
                    auto card = std::make_shared<Halvoran::CardLogic>();
                    card->Init(*data, false);
                    deck.push_back(card);
                }
                player->FinishGuides().push_back(Halvoran::GuideType::CardBattle);
                ui->Open<Halvoran::CardBattlePanel>(
                    cover, std::any(Halvoran::CardBattlePara().SetOnSelfCards(deck).SetBFLevelType(
                               Halvoran::Config::BFLevelType::SBBattle)));
            } else if (args[0] == "begin") {
                // The deck choice's clouds, at their end, begin the battle the form has set up.
                Halvoran::Post("CardBattlePanelBeginCardBattle", std::any(true));
            }
            return std::string();
        });
        // The fishing forms and the dance, their guides seen, opened as the roaming options open them.
        ScriptRunner::AddCommand("bench-open", [](const std::vector<std::string>& args) {
            namespace UI = Corvane::Framework::Runtime::HotFix::UI;
            auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
            const std::shared_ptr<Halvoran::PlayerLogic>& player = Halvoran::PlayerLogic::Current();
            if (!ui || !player || args.size() != 1) return std::string("no UI, life or form named");
            for (Halvoran::GuideType type : {Halvoran::GuideType::Fishing, Halvoran::GuideType::FishingExtra,
                                             Halvoran::GuideType::Dance})
                player->FinishGuides().push_back(type);
            ui->Close<Halvoran::RoamPanel>();
            if (args[0] == "Fishing") ui->Open<Halvoran::FishingPanel>(UI::OpenMode::Cover);
            if (args[0] == "LakePearl") {
                Halvoran::GameMgr::Instance()->AddRandFish();
                Halvoran::GameMgr::Instance()->AddRandFish();
                ui->Open<Halvoran::LakePearl>(UI::OpenMode::Cover);
            }
            if (args[0] == "FishShop") {
                ui->Close<Halvoran::LakePearl>();
                ui->Close<Halvoran::FishingPanel>();
                ui->Open<Halvoran::FishShop>(UI::OpenMode::Cover,
                                             std::any(Halvoran::ShopUICloseFinishAcPara().SetShopType(
                                                 Halvoran::Config::ShopType::Fish)));
            }
            if (args[0] == "Dance") {
                ui->Close<Halvoran::FishShop>();
                ui->Open<Halvoran::DancePanel>(UI::OpenMode::Cover);
            }
            return std::string();
        });
        // The altitude form of a life whose archery event runs with every fragment found, as the
        // navigation bar's entry opens it; then an offer of the confirmation form over it.
        ScriptRunner::AddCommand("bench-altitude", [](const std::vector<std::string>&) {
            const std::shared_ptr<Halvoran::PlayerLogic>& player = Halvoran::PlayerLogic::Current();
            if (!player) return std::string("there is no current player");
            auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
            ui->Close<Halvoran::RoamPanel>();
            ui->Close<Halvoran::DancePanel>();
            player->SetHasTriggerArchery(true);
            for (int id = 0; id < 7; ++id) player->GotBowFragIDList().push_back(id);
            ui->Open<Halvoran::Altitude>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover);
            return std::string();
        });
        // The archery game in its main mode, as the altitude form's Ready opens it; "lost" and "won" its end
        // over it, "rush" the rush job's game.
        ScriptRunner::AddCommand("bench-archery", [](const std::vector<std::string>& args) {
            auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
            const std::string how = args.empty() ? "" : args[0];
            if (how == "lost" || how == "won") {
                auto* form = ui->Get<Halvoran::ArcheryPanel>();
                if (!form) return std::string("the archery game is not open");
                form->OpenEndPanel(how == "won");
                return std::string();
            }
            ui->Close<Halvoran::Altitude>();
            ui->Close<Halvoran::ArcheryPanel>();
            ui->Open<Halvoran::ArcheryPanel>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover,
                                             std::any(how == "rush"));
            return std::string();
        });
        // The trade with the first living relation, its offer renewed until it holds one, as the social
        // window's trade entry opens it.
        ScriptRunner::AddCommand("bench-trade", [](const std::vector<std::string>&) {
            const std::shared_ptr<Halvoran::PlayerLogic>& player = Halvoran::PlayerLogic::Current();
            auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
            if (!player || !ui) return std::string("there is no current player");
            for (auto& [type, list] : player->Relationships())
                for (const auto& character : list) {
                    auto partner = std::dynamic_pointer_cast<Halvoran::PartnerLogic>(character);
                    if (!partner || partner->IsDead()) continue;
                    for (int i = 0; i < 60 && !partner->TransactionItem(); ++i) {
                        partner->SetTransactionItemRefreshCD(0);
                        partner->RefreshTransactionItem(1);
                    }
                    if (!partner->TransactionItem()) continue;
                    ui->Open<Halvoran::TransactionPanel>(
                        Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover,
                        std::any(std::static_pointer_cast<Halvoran::NpcLogic>(partner)));
                    return std::string();
                }
            return std::string("no relation offers an item");
        });
        ScriptRunner::AddCommand("bench-ad-offer", [](const std::vector<std::string>&) {
            Halvoran::ADMgr::OfferAd(Halvoran::AdPara().SetType(Halvoran::ADType::Luck));
            return std::string();
        });
        // Back to the main screen from whatever the road left open, as its windows' close buttons bring.
        ScriptRunner::AddCommand("bench-to-main", [](const std::vector<std::string>&) {
            auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
            if (!ui) return std::string("there is no UI");
            // The navigation bar's windows stay: its main button puts them away as a player's tap does. The
            // toast form and the screen masks stay open for the whole run.
            static const std::vector<std::string> kMain = {
                "MainWnd",    "PlayerStatusWnd", "ChangePanel",   "EnvironmentWnd", "AirBag",
                "DynamicWnd", "PracticeWnd",     "MissionWnd",    "SectWnd",        "SocialWnd",
                "TipPanel",   "IOSMask",         "WideScreenMask"};
            std::vector<std::string> open;
            for (auto* form : ui->GetAll())
                open.push_back(form->FormKey.substr(form->FormKey.rfind('.') + 1));
            for (const std::string& name : open)
                if (std::find(kMain.begin(), kMain.end(), name) == kMain.end())
                    Halvoran::FormsByName::Close("FrameDrawBench", name);
            // The archery game closes the navigation bar while it runs.
            for (const char* form : {"MainWnd", "ChangePanel"})
                if (!Halvoran::FormsByName::IsOpen(form)) Halvoran::FormsByName::Open("FrameDrawBench", form);
            return std::string();
        });
        // The hundred years of rest a life begins with before its first dual cultivation, run out.
        ScriptRunner::AddCommand("bench-rest-over", [](const std::vector<std::string>&) {
            const std::shared_ptr<Halvoran::PlayerLogic>& player = Halvoran::PlayerLogic::Current();
            if (!player) return std::string("there is no current player");
            player->SetShuangXiuCd(0);
            return std::string();
        });
        // A form closed as a tap on its backdrop beside the panel closes it (a click lands on the panel).
        ScriptRunner::AddCommand("bench-close", [](const std::vector<std::string>& args) {
            if (args.size() != 1) return std::string("expected a form's name");
            return std::string(Halvoran::FormsByName::Close("FrameDrawBench", args[0]) ? "" : "no such form");
        });
        // A pet of the first kind, as a catch gives one.
        ScriptRunner::AddCommand("bench-give-pet", [](const std::vector<std::string>&) {
            const std::shared_ptr<Halvoran::PlayerLogic>& player = Halvoran::PlayerLogic::Current();
            auto row = Halvoran::ConfigDataMgr::GetPetDataById(1);
            if (!player || !row) return std::string("no player or no pet row 1");
            auto pet = std::make_shared<Halvoran::PetLogic>();
            pet->Init(*row);
            player->GetPet(pet);
            return std::string();
        });
        // The breakthrough's materials, as the practice window's breakthrough button opens them.
        ScriptRunner::AddCommand("bench-select-mat", [](const std::vector<std::string>&) {
            auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
            if (!ui) return std::string("there is no UI");
            ui->Open<Halvoran::SelectMatPanel>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover,
                                               std::any(std::function<void()>([] {})));
            return std::string();
        });
        // The achievements, opened by name as the title page's entry opens them.
        ScriptRunner::AddCommand("bench-achievements", [](const std::vector<std::string>&) {
            Halvoran::FormsByName::Open("FrameDrawBench", "AchieveWnd");
            return std::string();
        });
        // The inner-art lesson, opened as the first guide's step opens it.
        ScriptRunner::AddCommand("bench-learn-xinfa", [](const std::vector<std::string>&) {
            Halvoran::FormsByName::Open("FrameDrawBench", "LearnXinfaPanel");
            return std::string();
        });
        // Forms their openers open with nothing to pass: the practice room from the main screen's entry,
        // the clouds between two places, the loading page of a life begun.
        ScriptRunner::AddCommand("bench-form", [](const std::vector<std::string>& args) {
            auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
            if (!ui || args.size() != 1) return std::string("no UI or no form named");
            const auto cover = Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover;
            // These two are known by their class only until a first open.
            if (args[0] == "TransitionsPanel")
                ui->Open<Halvoran::TransitionsPanel>(cover);
            else if (args[0] == "Loading")
                ui->Open<Halvoran::Loading>(cover);
            else
                Halvoran::FormsByName::Open("FrameDrawBench", args[0]);
            return std::string();
        });
        // The banner offering more roaming points, as a spent trip opens it.
        ScriptRunner::AddCommand("bench-speedup", [](const std::vector<std::string>&) {
            Halvoran::FormsByName::Open("FrameDrawBench", "SpeedUpPanel",
                                        std::any(Halvoran::ADType::RoamPoints));
            return std::string();
        });
        // The banner of an achievement just reached, as taking its reward sends it.
        ScriptRunner::AddCommand("bench-achieve-tip", [](const std::vector<std::string>&) {
            auto rows = Halvoran::ConfigDataMgr::GetAchieveWithoutLock();
            auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
            if (rows.empty() || !ui) return std::string("no achievement rows or no UI");
            ui->SendUIMessage("AchieveTipEnqueueData", std::any(rows.front()));
            return std::string();
        });
        // The batch use of a stack of reward boxes, as the bag's item detail opens it.
        ScriptRunner::AddCommand("bench-batch-use", [](const std::vector<std::string>&) {
            const std::shared_ptr<Halvoran::PlayerLogic>& player = Halvoran::PlayerLogic::Current();
            auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
            if (!player || !ui) return std::string("there is no current player");
            for (const auto& [type, list] : player->GotItems())
                for (const auto& item : list) {
                    auto box = std::dynamic_pointer_cast<Halvoran::RewardBoxLogic>(item);
                    if (!box || box->Count() < 2) continue;
                    Halvoran::BatchUsePara para;
                    para.Item = box;
                    para.OnCommit = [](int) {};
                    ui->Open<Halvoran::BatchUsePanel>(
                        Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover, std::any(para));
                    return std::string();
                }
            return std::string("no stack of boxes in the bag");
        });
        // A box opened: "use" opens the first box of the bag as its detail's button does, "show" the tip
        // of what it gave over the main screen.
        ScriptRunner::AddCommand("bench-box-tip", [](const std::vector<std::string>& args) {
            static std::shared_ptr<Halvoran::RewardBoxLogic> opened;
            const std::shared_ptr<Halvoran::PlayerLogic>& player = Halvoran::PlayerLogic::Current();
            auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
            if (!player || !ui || args.size() != 1) return std::string("expected use or show, and a player");
            if (args[0] == "show") {
                if (!opened || opened->RealRewards().empty()) return std::string("the box gave nothing");
                ui->Open<Halvoran::RewardBoxTip>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover,
                                                 std::any(opened->RealRewards()));
                return std::string();
            }
            for (const auto& [type, list] : player->GotItems())
                for (const auto& item : list)
                    if (auto box = std::dynamic_pointer_cast<Halvoran::RewardBoxLogic>(item)) {
                        opened = box;
                        box->UseBox(false).Forget();
                        return std::string();
                    }
            return std::string("no box in the bag");
        });
        if (!bench_support::PlayRoad(dir, "FrameDrawBench")) std::exit(1);
        return true;
    }();
    (void)played;
    return Screens().at(name);
}

// Screens' worth of pixels the list's quads cover, clipped to the screen: how much is drawn over.
double Overdraw(const DrawList& list) {
    double covered = 0;
    auto add = [&](float x0, float y0, float x1, float y1) {
        x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
        x1 = std::min(x1, static_cast<float>(kLogicalW)), y1 = std::min(y1, static_cast<float>(kLogicalH));
        if (x1 > x0 && y1 > y0) covered += (x1 - x0) * (y1 - y0);
    };
    for (const auto& c : list.commands()) {
        if (c.kind != DrawCommand::Kind::Quad) continue;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const Vector2& p : c.quad.corners)
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        add(x0, y0, x1, y1);
    }
    return covered / (static_cast<double>(kLogicalW) * kLogicalH);
}

void Counters(benchmark::State& state, int w, int h) {
    state.counters["px"] = static_cast<double>(w) * h;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Floor: clear a frame and copy it out, as the least any drawn frame costs.
void BM_Floor(benchmark::State& state) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Texture2D frame(w, h);
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    SoftwareRasterizer rasterizer;
    for (auto _ : state) {
        rasterizer.Fill(frame, FrameImage::kBackground);
        std::memcpy(out.data(), frame.pixels().data(), out.size());
        benchmark::DoNotOptimize(out.data());
    }
    Counters(state, w, h);
}

// Rasterizing a screen's draw list into a frame of the logical size.
// Rasterizing a screen's draw list into a frame of w x h pixels, the logical screen scaled to fit.
void DrawScreen(benchmark::State& state, const std::string& name, int w, int h) {
    const DrawList& list = ScreenList(name);
    SoftwareRasterizer rasterizer(TtfFont::Default());
    Texture2D frame(w, h);
    float scale = static_cast<float>(w) / kLogicalW;
    rasterizer.Rasterize(list, frame, FrameImage::kBackground, scale);  // warms the text cache
    // To look at what is measured: HALVORAN_SCREENSHOT_DIR gets each screen as drawn at each size.
    if (const char* dir = std::getenv("HALVORAN_SCREENSHOT_DIR"); dir && *dir)
        frame.SavePng(std::string(dir) + "/bench-" + name + "-" + std::to_string(w) + ".png");
    for (auto _ : state) {
        rasterizer.Rasterize(list, frame, FrameImage::kBackground, scale);
        benchmark::DoNotOptimize(frame.pixels().data());
    }
    state.counters["commands"] = static_cast<double>(list.commands().size());
    state.counters["overdraw"] = Overdraw(list);
    Counters(state, w, h);
}

// One frame of the window at its default size under the offscreen driver: draw and present.
// Changing: every other frame has one more small quad, so that no frame is the same as the one before;
// steady: the same frame again and again, as a screen that stands still.
void WindowFrame(benchmark::State& state, const std::string& name, bool changing = true) {
    DrawList list = ScreenList(name);
    DrawList moved = list;
    DrawQuad dot;
    dot.corners[0] = {0, 2};
    dot.corners[1] = {0, 0};
    dot.corners[2] = {2, 0};
    dot.corners[3] = {2, 2};
    moved.AddQuad(dot);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Screen::SetSize(kLogicalW, kLogicalH);
    auto window = SdlWindowBackend::Create(TtfFont::Default(), kWindowW, kWindowH);
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    bool odd = false;
    for (auto _ : state) {
        window->BeginFrame();
        window->Draw(odd ? moved : list);
        window->EndFrame();
        odd = changing && !odd;
    }
    state.counters["commands"] = static_cast<double>(list.commands().size());
    Counters(state, kWindowW, kWindowH);
}

}  // namespace

int main(int argc, char** argv) {
    auto timed = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
    };
    timed(benchmark::RegisterBenchmark("Floor/logical", BM_Floor)->Args({kLogicalW, kLogicalH}));
    timed(benchmark::RegisterBenchmark("Floor/window", BM_Floor)->Args({kWindowW, kWindowH}));
    // One screen a line, in the road's order.
    // clang-format off
    static const char* const kScreens[] = {
        "title",
        "chooser",
        "creation",
        "main",
        "practice",
        "choice",
        "apo_reward",
        "duel",
        "duel_item",
        "duel_end",
        "itempanel",
        "home",
        "offerings",
        "leave",
        "shop",
        "shop_item",
        "shopcredit",
        "shopsecond",
        "shopsale",
        "auctioninspect",
        "auction",
        "auctionleave",
        "payingroles",
        "lightballs",
        "chains",
        "monster_fight",
        "clouds",
        "sorting",
        "heartballs",
        "inspiration",
        "mailbox",
        "mailinfo",
        "goodgames",
        "roam_choose",
        "roam",
        "cardlib",
        "carddraw",
        "fullcard",
        "cardfield",
        "carddeck",
        "cardbattle",
        "card_ai",
        "fishing",
        "lake_pearl",
        "fish_shop",
        "dance",
        "altitude",
        "archery",
        "archery_lost",
        "archery_won",
        "archery_rush",
        "adoffer",
        "secretarea",
        "trade",
        "attribute",
        "social",
        "socialinfo",
        "mission",
        "hang",
        "setting",
        "battle",
        "battle_end",
        "sect_refresh",
        "sect",
        "sect_hall",
        "sect_details",
        "sect_build",
        "sect_facilities",
        "sect_members",
        "gongfa",
        "furnace",
        "find_pet",
        "fish_info",
        "manual",
        "achievements",
        "learn_xinfa",
        "tree",
        "talk",
        "survive",
        "power_trans",
        "speed_up",
        "transitions",
        "loading",
        "achieve_tip",
        "batch_use",
        "box_tip",
        "toast",
        "pet_info",
        "fairyland",
        "select_mat",
        "climax",
        "dual",
        "offline",
        "temple",
        "offering_ani",
        "dialog",
        "super_equip",
    };
    // clang-format on
    for (const char* screen : kScreens) {
        std::string name = screen;
        timed(benchmark::RegisterBenchmark(("Draw/logical/" + name).c_str(), DrawScreen, name, kLogicalW,
                                           kLogicalH));
        timed(benchmark::RegisterBenchmark(("Draw/window/" + name).c_str(), DrawScreen, name, kWindowW,
                                           kWindowH));
        timed(benchmark::RegisterBenchmark(("WindowFrame/" + name).c_str(), WindowFrame, name, true));
    }
    timed(benchmark::RegisterBenchmark("WindowFrame/main_steady", WindowFrame, std::string("main"), false));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
