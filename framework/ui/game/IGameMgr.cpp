/*
 * Keeps the installed manager as a plain pointer that is not owned here, so it must stay alive
 * until replaced or cleared.
 */
#include "framework/ui/game/IGameMgr.h"

#include "framework/ui/game/BasicGameMgr.h"

namespace Halvoran {
namespace {

IGameMgr*& Installed() {
    static IGameMgr* installed = nullptr;
    return installed;
}

}  // namespace

IGameMgr& IGameMgr::Current() {
    static BasicGameMgr builtIn;
    return Installed() ? *Installed() : builtIn;
}

void IGameMgr::Install(IGameMgr* gameMgr) {
    Installed() = gameMgr;
}

}  // namespace Halvoran
