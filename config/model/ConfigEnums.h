/*
 * Declares the enumerations, one HALVORAN_CONFIG_ENUM entry each, then checks selected members
 * against fixed numbers at compile time. A member's number comes from its place in the list, so
 * inserting or removing one renumbers those after it. Adding a new member at the end leaves the
 * existing numbers alone. ValueType gets only a name lookup here, an overload picked by the
 * argument's type.
 */
#pragma once
// The enumerations that the shared rows of several tables use. Members count from 0; the names
// SectDeatils and GetAimStandPoin are spelled so in the authored data.
#include "config/model/EnumNames.h"
#include "framework/utilities/motion/ValueType.h"

namespace Halvoran::Config {

// The first argument is the type and the rest are its members in numeric order, so Exp is 0 and
// CardTicket 16. Names recur with different numbers: Equip is 12 here, 7 in ItemType and 6 in
// CharacterAttrType.
HALVORAN_CONFIG_ENUM(RewardType, Exp, Money, Xinfa, SectContribution, Renown, Standpoint, ExtraAttribute,
                     RealLife, Box, Herb, Elixir, Material, Equip, SectDeatils, Reputation, ExpIncSpeed,
                     CardTicket)
HALVORAN_CONFIG_ENUM(StandPoint, Justice, Normal, Evil, Rand)
HALVORAN_CONFIG_ENUM(CardTicketType, Default, DaQianShiJie, HongChenGunGun, ChaoQunJueLun)
HALVORAN_CONFIG_ENUM(ValueSourceType, Attribute, Consumable)
HALVORAN_CONFIG_ENUM(AttributeType, Atk, Exp, ExpLimit, PracticeInc, ExpIncSpeed, Def, Hp, HpLimit, GoldEle,
                     WoodEle, WaterEle, FireEle, EarthEle, LifeTimeIncSpeed, MoneyIncSpeed, SpValueIncSpeed,
                     LifeTime, CurLife, RefineRate, IncTenthsOfExp)
HALVORAN_CONFIG_ENUM(CharacterAttrType, Base, Entry, Buff, Event, Current, Initial, Equip)
HALVORAN_CONFIG_ENUM(ConsumableType, Money, SectContribution, Life, Renown, Credit)
HALVORAN_CONFIG_ENUM(RewardBoxLv, Primary, Middle, High, Super, Supreme, Again, Bet, Retreat)
HALVORAN_CONFIG_ENUM(ItemQuality, White, Blue, Purple, Orange, Red)
HALVORAN_CONFIG_ENUM(EquipTag, RoamSpecial, Trophy, Apotheosis, ApoReward)
HALVORAN_CONFIG_ENUM(MaterialType, Pneuma, Inspiration)
HALVORAN_CONFIG_ENUM(RoleType, Player, Enemy, PlayerPartner, PlayerPet, EnemyPartner, EnemyPet, ChoosePerson)
HALVORAN_CONFIG_ENUM(DurationType, FixedTime, InBattle, Forever, ClickTimes, SpWeather)
HALVORAN_CONFIG_ENUM(EffectType, AiderAtkLeft, AiderAtkRight, FullScreen, Camera)
HALVORAN_CONFIG_ENUM(WeatherType, Any, BloodMoon, Sunny, Overcast, Rainstorm, SpWeatherNineSun)
HALVORAN_CONFIG_ENUM(FishQuality, Normal, Good, Halvoran, Amazing)
HALVORAN_CONFIG_ENUM(SpecialRewardType, SkipSurvive, ClicksPerYear, DontNeedMat, TenthsOfExp,
                     TreeHealthLowLimit, TreeCultivateAdd, AutoPestAndWater, TreeEventTriYear, TabuLimit,
                     GetExtraSacrifice, ReduceSacrificeCost, DoubleEdge, ClickWithMoney, GetFish, GetXianFish,
                     ShopDiscount, ShowRandomTalent, BlockMadForever, Missed, PhoenixNirvana, WeatherChange,
                     GetAimStandPoin, BlockMadOnce, AddLeftIncarnationTalentCount,
                     AddRightIncarnationTalentCount, RewardMoneyGotEquip, TamePetDirect, AddCurPetExp,
                     GetSuperBoxWithCatchPets, CantDeadInOneThousandYears, SwitchToRandWeather, AddPetEffect,
                     LifeTimeIncSpeedMinus, GetSuperBowAfterOneThousandYears)
HALVORAN_CONFIG_ENUM(ItemType, None, Gongfa, Xinfa, Box, Herb, Samsara, Elixir, Equip, Material, Talent,
                     LakePearl, Fish, ApoEquip, All, Card)
HALVORAN_CONFIG_ENUM(SectLv, Five, Four, Three, Two, One)
HALVORAN_CONFIG_ENUM(BuffQuality, Low, Middle, High)
HALVORAN_CONFIG_ENUM(EquipType, Usable, Buff)
HALVORAN_CONFIG_ENUM(SexType, Female, Male, Rand)
HALVORAN_CONFIG_ENUM(EntryLv, Low, Middle, High)

static_assert(static_cast<int>(RewardType::CardTicket) == 16);
// Pins a pair in mid-list: a member slipped in ahead of Hp would make it 7 and stop the build.
static_assert(static_cast<int>(AttributeType::Hp) == 6 && static_cast<int>(AttributeType::HpLimit) == 7);
// Catches a member inserted between HpLimit and LifeTime, which the pair above would not notice.
static_assert(static_cast<int>(AttributeType::LifeTime) == 16 &&
              static_cast<int>(AttributeType::IncTenthsOfExp) == 19);
static_assert(static_cast<int>(CharacterAttrType::Current) == 4 &&
              static_cast<int>(CharacterAttrType::Equip) == 6);
static_assert(static_cast<int>(RewardBoxLv::Retreat) == 7);
static_assert(static_cast<int>(ItemQuality::Red) == 4);
static_assert(static_cast<int>(RoleType::ChoosePerson) == 6);
static_assert(static_cast<int>(DurationType::SpWeather) == 4);
static_assert(static_cast<int>(WeatherType::SpWeatherNineSun) == 5);
// Holds the count at 34 members. Swapping two earlier ones would still leave this true, so their
// order has to be kept by hand.
static_assert(static_cast<int>(SpecialRewardType::GetSuperBowAfterOneThousandYears) == 33);
// All is 13, one before Card, so a range that ends at All leaves Card out.
static_assert(static_cast<int>(ItemType::Card) == 14);
// The list runs from Five down to One, so Five is 0 and One is 4.
static_assert(static_cast<int>(SectLv::One) == 4);

}  // namespace Halvoran::Config

namespace Halvoran {
// The value holders' enumeration lives with them in the framework; tables name it too.
const Config::EnumNames& EnumNamesOf(ValueType);
}  // namespace Halvoran
