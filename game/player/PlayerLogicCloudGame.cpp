// The cloud trial of a practice level, as the practice window offers it.
#include <string>

#include "engine/core/Log.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

bool PlayerLogic::JudgeCanTriggerCloudGame() const {
    return CloudLv() > 0 && !hasFinishCloudGame && HighLv() > 2 && BodyLv() == HighLv() * 2 + 2;
}

void PlayerLogic::TriggerCloudGame() {
    using Corvane::Framework::Runtime::CoreMain;
    using Corvane::Framework::Runtime::Audio::LibSounds;
    if (CoreMain::Audio) CoreMain::Audio->PlaySound(LibSounds::NormalButton, 0, 0);
    engine::Log::Warning("PlayerLogic: the cloud games are not built yet; the trial of cloud level " +
                         std::to_string(CloudLv()) + " waits for them");
}

}  // namespace Halvoran
