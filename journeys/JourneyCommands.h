#pragma once
// The commands journeys call (`call NAME ARGS...`): each feature installs its own from
// journeys/<feature>/<Feature>Journeys.cpp. Adding a feature adds one sorted line here.
#define HALVORAN_JOURNEY_FEATURES(X) \
    X(Archery)                       \
    X(Balance)                       \
    X(Battle)                        \
    X(Cards)                         \
    X(Character)                     \
    X(CloudGame)                     \
    X(Core)                          \
    X(Cultivation)                   \
    X(Debug)                         \
    X(Events)                        \
    X(Fishing)                       \
    X(Home)                          \
    X(MainUi)                        \
    X(Missions)                      \
    X(Platform)                      \
    X(Roam)                          \
    X(Sect)                          \
    X(Shop)                          \
    X(Social)                        \
    X(Whole)

namespace Halvoran::Journeys {

#define HALVORAN_DECLARE_JOURNEY_FEATURE(F) void Install##F();
HALVORAN_JOURNEY_FEATURES(HALVORAN_DECLARE_JOURNEY_FEATURE)
#undef HALVORAN_DECLARE_JOURNEY_FEATURE

// Every feature's commands; the script runner must be installed first.
void InstallAll();

}  // namespace Halvoran::Journeys
