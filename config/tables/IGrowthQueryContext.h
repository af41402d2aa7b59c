#pragma once
// What the growth queries read of the current player beyond IConfigQueryContext: its cloud-level
// factor (the character model's GetCloudAddition). The game core installs it next to the query
// context; tests install a fake.
namespace Halvoran::Config {

class IGrowthQueryContext {
public:
    virtual ~IGrowthQueryContext() = default;
    // 1 at cloud level 0 or below, else 1.1 + 0.025 * (cloud level + 1)^2.
    virtual double CloudAddition() const = 0;

    static IGrowthQueryContext* Current();
    // The installed context, or a ConfigQueryError when there is none.
    static IGrowthQueryContext& Require();
    // Null uninstalls. The context must outlive its installation.
    static void Install(IGrowthQueryContext* context);
};

}  // namespace Halvoran::Config
