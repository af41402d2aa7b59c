#pragma once
// The identity-check page of the title page: the title page binds it and nothing drives it, so it has no
// behaviour of its own (the page stays as its template lays it out).
#include "engine/core/Component.h"

namespace Halvoran {

class AuthenticationPanel : public engine::Component {
public:
    static void RegisterTemplate();
};

}  // namespace Halvoran
