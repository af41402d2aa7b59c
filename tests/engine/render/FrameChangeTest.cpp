/*
 * Checks that a frame counts as changed when its draw list or its size differs from the frame
 * given before, and not otherwise. Scene builds a fresh list from the same shared texture, sprite
 * and material, so two calls on an untouched scene must compare equal by content. The tests feed
 * lists in sequence to one FrameChange, because an answer depends on the calls before it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/FrameChange.h"

namespace {

using engine::DrawList;

struct Scene {
    std::shared_ptr<engine::Texture2D> texture = std::make_shared<engine::Texture2D>(4, 4);
    std::shared_ptr<engine::Sprite> sprite = engine::Sprite::FromTexture(texture);
    std::shared_ptr<engine::Material> gray = std::make_shared<engine::Material>("Gray");
    float x = 10;
    std::string text = "修仙";
    engine::Color colour = engine::Color::White();

    // The list is new on every call, so only the fields above can make two lists differ. The quad
    // is 30x30 with its left edge at x.
    DrawList List() const {
        DrawList list;
        engine::DrawQuad q;
        q.corners[0] = {x, 40};
        q.corners[1] = {x, 10};
        q.corners[2] = {x + 30, 10};
        q.corners[3] = {x + 30, 40};
        q.sprite = sprite;
        q.material = gray;
        q.color = colour;
        list.AddQuad(q);
        engine::DrawTextRun run;
        run.text = text;
        list.AddText(run);
        return list;
    }
};

TEST(FrameChangeTest, AFrameChangesOnlyWhenWhatItDrawsChanges) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;  // null: nothing changes
        bool changed;
        int width = 100;
    };
    const Case cases[] = {
        {"the same frame again", nullptr, false},
        {"a quad moved", [](Scene& s) { s.x = 11; }, true},
        {"a colour", [](Scene& s) { s.colour.a = 0.5f; }, true},
        {"a text", [](Scene& s) { s.text = "仙"; }, true},
        {"a texel of a drawn texture",
         [](Scene& s) {
             // The sprite and texture pointers stay the same here, so comparing pointers alone
             // would miss this change.
             s.texture->SetPixel(1, 1, {1, 0, 0, 1});
         },
         true},
        {"a setting of a drawn material", [](Scene& s) { s.gray->SetFloat("_FillAmount", 0.5f); }, true},
        {"the frame's size", nullptr, true, 50},
    };
    for (const Case& c : cases) {
        Scene scene;
        engine::FrameChange change;
        EXPECT_TRUE(change.Changed(scene.List(), 100, 200)) << "the first frame is drawn";
        if (c.change) c.change(scene);
        EXPECT_EQ(change.Changed(scene.List(), c.width, 200), c.changed) << c.what;
        // The call before must have stored the new list and size as the frame to compare with, or
        // this one would report a change again.
        EXPECT_FALSE(change.Changed(scene.List(), c.width, 200)) << c.what << ", then nothing";
    }
}

TEST(FrameChangeTest, AForgottenFrameIsDrawnAgain) {
    Scene scene;
    engine::FrameChange change;
    ASSERT_TRUE(change.Changed(scene.List(), 100, 200));
    change.Forget();
    EXPECT_TRUE(change.Changed(scene.List(), 100, 200));
    DrawList empty;
    // An empty list is a frame like another: it differs from the scene once, then equals itself.
    EXPECT_TRUE(change.Changed(empty, 100, 200));
    EXPECT_FALSE(change.Changed(empty, 100, 200));
}

}  // namespace
