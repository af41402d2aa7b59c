#pragma once
// Each feature folder registers its forms and start-up hooks from <folder>/<Feature>Feature.cpp. Adding a
// feature adds its file there and one sorted line here.
#define HALVORAN_GAME_FEATURES(X) \
    X(Ads)                        \
    X(Archery)                    \
    X(Battle)                     \
    X(Cards)                      \
    X(Character)                  \
    X(CloudGame)                  \
    X(Cultivation)                \
    X(Events)                     \
    X(Fishing)                    \
    X(Home)                       \
    X(Items)                      \
    X(MainUi)                     \
    X(Missions)                   \
    X(Rewards)                    \
    X(Roam)                       \
    X(Sect)                       \
    X(Shop)                       \
    X(Social)                     \
    X(Weather)

namespace Halvoran::Features {

#define HALVORAN_DECLARE_GAME_FEATURE(F) void Register##F();
HALVORAN_GAME_FEATURES(HALVORAN_DECLARE_GAME_FEATURE)
#undef HALVORAN_DECLARE_GAME_FEATURE

// Every feature's registrations, in the order of the list.
void RegisterAll();

}  // namespace Halvoran::Features
