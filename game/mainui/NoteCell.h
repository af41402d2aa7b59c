#pragma once
// One cell of the note list: a text showing its item.
#include <string>

#include "engine/ui/widgets/ListViewCell.h"
#include "engine/ui/widgets/ListViewContext.h"

namespace engine {
class Text;
}

namespace Halvoran {

class NoteCell : public engine::ListViewCell<std::string, engine::ListViewContext> {
public:
    engine::Text* message = nullptr;

    void Initialize() override;
    void UpdateContent(const std::string& itemData) override;
};

}  // namespace Halvoran
