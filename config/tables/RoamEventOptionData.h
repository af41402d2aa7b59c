#pragma once
// One option of a roam event: the button it sits on, its texts and its effects in order.
#include <memory>
#include <string>
#include <vector>

#include "config/tables/OptionEffectData.h"
#include "config/tables/RoamEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct RoamEventOptionData {
    RoamEventOptionType OptionType = RoamEventOptionType::Confirm;
    ConfirmButtonType ConfirmBtnType = ConfirmButtonType::LeftBtn;
    std::string OptionInfo;
    std::string UpInfo;
    std::vector<std::shared_ptr<OptionEffectData>> Options;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
