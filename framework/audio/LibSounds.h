/*
 * Names the positions of the sound clips so that code can request them by number. Being in group
 * 0, each id equals its clip's index: 53 divides into group 0 and index 53. The values must match
 * the library's order, so inserting or removing a clip in the middle shifts the ones after it,
 * whereas an emptied slot keeps them in place.
 */
#pragma once
// Sound ids of the game's library, group 0 in library order (id = position).
namespace Corvane::Framework::Runtime::Audio {

class LibSounds {
public:
    static constexpr int ClickPractice = 0;
    static constexpr int GetExp = 1;
    static constexpr int Inspiration_0 = 2;
    static constexpr int Inspiration_1 = 3;
    static constexpr int Inspiration_2 = 4;
    // Music ids are counted separately: the same name is 2 in LibMusics, so the two constants
    // cannot be exchanged.
    static constexpr int Inspiration_3 = 5;
    static constexpr int Lightning_0 = 6;
    static constexpr int Lightning_1 = 7;
    static constexpr int Lightning_2 = 8;
    static constexpr int MainMenuClick = 9;
    static constexpr int ZiYanXinFa = 10;
    static constexpr int BoYiDuTiao = 11;
    static constexpr int FindSect = 12;
    static constexpr int DanceFail = 13;
    static constexpr int DancePressBtn = 14;
    static constexpr int DanceSucess = 15;
    static constexpr int DiDangTianJieSucess = 16;
    static constexpr int CloseButton = 17;
    static constexpr int GetReward = 18;
    static constexpr int NormalButton = 19;
    static constexpr int ShuXiuBegin = 20;
    static constexpr int TiXiuBegin = 21;
    static constexpr int JianXiuBegin = 22;
    // AudioController passes 23, 24 and 25 as plain numbers to continue a school's attack sound,
    // so moving these three entries means changing its calls too.
    static constexpr int ShuXiuAtk = 23;
    static constexpr int TiXiuAtk = 24;
    static constexpr int JianXiuAtk = 25;
    static constexpr int Pull = 26;
    static constexpr int Drop = 27;
    static constexpr int LakePearl = 28;
    static constexpr int LineBroken = 29;
    static constexpr int Pole = 30;
    static constexpr int StartGame = 31;
    static constexpr int Step = 32;
    static constexpr int AchieveTip = 33;
    static constexpr int Zongzi_Picture2 = 34;
    static constexpr int Zongzi_Picture3 = 35;
    static constexpr int Zongzi_Picture4 = 36;
    static constexpr int Zongzi_Picture5 = 37;
    static constexpr int ArcheryBirdAngry = 38;
    static constexpr int ArcheryBirdDown1 = 39;
    static constexpr int ArcheryBirdDown2 = 40;
    static constexpr int ArcheryBirdDown3 = 41;
    static constexpr int ArcheryBirdDown4 = 42;
    static constexpr int ArcheryBirdEnd = 43;
    static constexpr int ArcheryBirdSad = 44;
    static constexpr int ArcheryFire = 45;
    static constexpr int ArcheryHitCloud = 46;
    static constexpr int ArcheryShoot = 47;
    static constexpr int ArcheryWinApplaud = 48;
    static constexpr int CloudGame10HeartBroken = 49;
    static constexpr int CloudGame10HeartHitWall = 50;
    static constexpr int DaoGuang = 51;
    static constexpr int HitSuoLian = 52;
    static constexpr int SuoLianBroken = 53;
};

}  // namespace Corvane::Framework::Runtime::Audio
