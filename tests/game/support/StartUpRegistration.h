#pragma once
// The game's start-up registration for one test. GameMgr::RegisterStartUp fills process-wide slots (the
// form classes reachable by name, the query contexts, the event runtime, the card maker, the music, settings
// and start-up hooks, the game-speed provider); while one of these lives they are the game's, and when it
// goes each slot holds again what it held before (the game speed goes back to none).
#include <functional>
#include <memory>

namespace game_test_support {

class StartUpRegistration {
public:
    StartUpRegistration();
    ~StartUpRegistration();
    StartUpRegistration(const StartUpRegistration&) = delete;
    StartUpRegistration& operator=(const StartUpRegistration&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

}  // namespace game_test_support
