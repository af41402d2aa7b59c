#pragma once
// The saves the rules asked for since the count was last set, read from the profile manager's tally; it
// reads and assigns like the int it stands for ("saves = 0", "EXPECT_EQ(saves, 1)").
#include <ostream>

#include "game/core/ProfileMgr.h"

namespace game_test_support {

class SaveCount {
public:
    SaveCount() : base_(Halvoran::ProfileMgr::SaveRequests()) {}
    operator int() const { return Halvoran::ProfileMgr::SaveRequests() - base_; }
    SaveCount& operator=(int value) {
        base_ = Halvoran::ProfileMgr::SaveRequests() - value;
        return *this;
    }
    friend std::ostream& operator<<(std::ostream& out, const SaveCount& count) { return out << int(count); }

private:
    int base_;
};

}  // namespace game_test_support
