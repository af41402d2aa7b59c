#include "game/Features.h"
#include "game/archery/Altitude.h"

namespace Halvoran::Features {

void RegisterArchery() {
    Altitude::RegisterType();
}

}  // namespace Halvoran::Features
