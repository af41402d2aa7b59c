#pragma once
// The identity-check page of the title page; the store kit that drives it comes with the platform services.
#include "engine/core/Component.h"

namespace Halvoran {

class AuthenticationPanel : public engine::Component {
public:
    static void RegisterTemplate();
};

}  // namespace Halvoran
