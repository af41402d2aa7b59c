#pragma once
// A character's profession: the id and name of its profession row.
#include <cstdint>
#include <string>
#include <utility>

namespace engine::save {
class Archive;
}
namespace Halvoran::Config {
struct ProfessionData;
}

namespace Halvoran {

class ProfessionLogic {
public:
    ProfessionLogic() = default;
    virtual ~ProfessionLogic() = default;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int32_t Id() const { return id; }
    void SetId(int32_t value) { id = value; }

    void Init(const Config::ProfessionData& data);
    // The object's own text, as log lines show it.
    std::string ToString() const { return "Halvoran.ProfessionLogic"; }

    virtual void Serialize(engine::save::Archive& ar);

private:
    std::string name;
    int32_t id = 0;
};

}  // namespace Halvoran
