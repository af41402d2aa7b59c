/*
 * Bundles the arguments for a roaming call into plain objects whose setters each assign one field
 * and return the same object, so a caller can chain them in one expression. Nothing is validated
 * here, and a field left unset keeps its in-class default.
 */
#pragma once
// The records the roaming map hands around: how to open or grow the map, what a building widget shows,
// and the roam dialogue's lines.
#include <memory>
#include <vector>

#include "config/tables/RoamEnums.h"
#include "config/tables/SocialWords.h"
#include "game/mainui/DialogPara.h"

namespace Halvoran {

class RoamBuildingLogic;
using Config::RoamType;

class RoamBuildPara {
public:
    bool isNewRoamBuild = false;
    int addCount = 0;
    bool needReset = false;
    RoamType curType = RoamType::Normal;

    RoamBuildPara& SetIsNewRoamBuild(bool v) {
        isNewRoamBuild = v;
        return *this;
    }
    RoamBuildPara& SetAddCount(int v) {
        addCount = v;
        return *this;
    }
    RoamBuildPara& SetNeedReset(bool v) {
        needReset = v;
        return *this;
    }
    RoamBuildPara& SetRoamType(RoamType v) {
        curType = v;
        return *this;
    }
};

class RoamBuildingPara {
public:
    // Null until SetLogic is called, so a reader has to allow for that. While set, it keeps the
    // logic object alive as long as this para holds it.
    std::shared_ptr<RoamBuildingLogic> curLogic;
    RoamType curType = RoamType::Normal;
    bool isLast = false;

    RoamBuildingPara& SetLogic(std::shared_ptr<RoamBuildingLogic> v) {
        curLogic = std::move(v);
        return *this;
    }
    RoamBuildingPara& SetType(RoamType v) {
        curType = v;
        return *this;
    }
    RoamBuildingPara& SetIsLast(bool v) {
        isLast = v;
        return *this;
    }
};

class RoamDialogPara : public DialogPara {
public:
    std::vector<Config::SocialWords> roamEventWords;

    // Replaces the earlier lines rather than appending; the by-value list is moved in, so a
    // temporary is not copied.
    RoamDialogPara& SetDialogWords(std::vector<Config::SocialWords> words) {
        roamEventWords = std::move(words);
        return *this;
    }
};

}  // namespace Halvoran
