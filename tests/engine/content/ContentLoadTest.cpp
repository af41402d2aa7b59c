/*
 * Drives the content system from catalog to loaded asset: loading by address, guid, label or
 * location, reference counts, instances made from templates, path rewriting, decoders and built-in
 * resources. The fixture ships a small catalog with its files and initializes the system; a test
 * then starts operations, steps frames to let them finish, and reads status, result and log from
 * the handles. A load does not finish inside the call that starts it, so results are read only
 * after a frame or a Wait. Each handle holds a reference to what it loaded until it is released,
 * and much of the code checks that these counts fall back to zero. The second fixture leaves
 * initialization to its tests, to cover loads made too early and a catalog that cannot be used.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/content/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/tasks/Detached.h"
#include "engine/templates/ObjectTemplate.h"
#include "tests/engine/content/ContentTestSupport.h"

namespace {

using content_test::TestAsset;
using content_test::WriteFile;
using engine::AsyncOperationHandle;
using engine::AsyncOperationStatus;
using engine::Content;
using engine::LogCapture;
using engine::LogLevel;
using engine::MergeMode;
using engine::ResourceLocation;
using engine::TextAsset;

const std::string kByeGuid = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

// Makes the picture by saving a plain red texture and reading the file back, so the bytes are a
// real PNG of the given size. They are copied out before the temporary folder goes away.
std::string PngBytes(int w, int h) {
    testing_support::TempDir dir;
    engine::Texture2D texture(w, h, engine::Color{1, 0, 0, 1});
    EXPECT_TRUE(texture.SavePng(dir.File("t.png")));
    std::string bytes;
    EXPECT_TRUE(engine::File::ReadText(dir.File("t.png"), bytes));
    return bytes;
}

// The test content: texts under two labels, a table, a sprite, a template, and a form in a bundle folder.
class ContentLoadTest : public content_test::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        // Each row gives address, type, file, file content and labels, then, where needed, a guid
        // and a bundle folder. The order of the rows matters, because results and keys are
        // expected in catalog order.
        Ship({
            {"text/hello", "Text", "text/hello.txt", "hello", {"Greeting", "Config"}},
            {"text/bye", "Text", "text/bye.txt", "bye", {"Greeting"}, kByeGuid},
            {"SkillConfig", "Json", "config/SkillConfig.json", R"({"rows":[]})", {"Config"}},
            {"icons/star", "Sprite", "icons/star.png", PngBytes(4, 2), {"Sprite", "Icon"}},
            {"ui/Panel",
             "Template",
             "ui/Panel.json",
             R"({"name":"Panel","children":[{"name":"Title"}]})",
             {"UIForms"}},
            {"forms/Main", "Text", "uibundle/forms/Main.txt", "main form", {"UIForms"}, "", "uibundle"},
        });
        // Comes after Ship, since initialization reads the catalog that Ship has written.
        Init();
    }

    // A null asset shows up as "<null>" in the comparison, so it fails with a readable difference
    // instead of a crash.
    static std::vector<std::string> Texts(const std::vector<std::shared_ptr<TextAsset>>& assets) {
        std::vector<std::string> out;
        for (auto& a : assets) out.push_back(a ? a->text() : "<null>");
        return out;
    }
};

TEST_F(ContentLoadTest, LoadsOneAssetByAddressGuidOrLabel) {
    struct Case {
        const char* key;
        const char* text;
        const char* name;
    };
    const Case cases[] = {{"text/hello", "hello", "hello"},
                          {kByeGuid.c_str(), "bye", "bye"},
                          {"Greeting", "hello", "hello"},  // a label gives its first asset
                          {"SkillConfig", R"({"rows":[]})", "SkillConfig"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto handle = Content::LoadAssetAsync<TextAsset>(c.key);
        Wait(handle);
        ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << handle.OperationException();
        ASSERT_TRUE(handle.Result());
        EXPECT_EQ(handle.Result()->text(), c.text);
        EXPECT_EQ(handle.Result()->name(), c.name);
        EXPECT_EQ(handle.PercentComplete(), 1.0f);
        EXPECT_EQ(handle.OperationException(), "");
        // Letting go after each case means that "text/hello", which two cases ask for, is loaded
        // anew by the second.
        handle.Release();
    }
}

TEST_F(ContentLoadTest, LoadsAllAssetsOfTheKeysByUnionOrIntersection) {
    struct Case {
        std::vector<std::string> keys;
        MergeMode merge;
        std::vector<std::string> texts;  // catalog order
    };
    // The third case names "Config" before "Greeting" and still expects "hello", "bye" and then
    // the table, so neither the order of the keys nor the double match of "hello" shows in the
    // result. An address can be mixed with a label: "text/bye" and "Greeting" have only "bye" in
    // common.
    const Case cases[] = {
        {{"Greeting"}, MergeMode::Union, {"hello", "bye"}},
        {{"Greeting", "Config"}, MergeMode::Intersection, {"hello"}},
        {{"Config", "Greeting"}, MergeMode::Union, {"hello", "bye", R"({"rows":[]})"}},
        {{"UIForms"}, MergeMode::Union, {"main form"}},  // the template does not load as text
        {{"text/bye", "Greeting"}, MergeMode::Intersection, {"bye"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> seen;
        auto handle = Content::LoadAssetsAsync<TextAsset>(
            c.keys, c.merge, [&](const std::shared_ptr<TextAsset>& a) { seen.push_back(a->text()); });
        Wait(handle);
        ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << handle.OperationException();
        EXPECT_EQ(Texts(handle.Result()), c.texts);
        EXPECT_EQ(seen, c.texts);  // the callback sees each asset, in the same order
        handle.Release();
    }
}

TEST_F(ContentLoadTest, AMissingKeyFailsWithALoggedErrorNamingIt) {
    struct Case {
        std::vector<std::string> keys;
        MergeMode merge;
        bool single;
        std::string error;
    };
    // A key that exists with another type counts as missing: "icons/star" is a sprite, so asking
    // for it as text gives the same message as an unknown address.
    const Case cases[] = {
        {{"text/nope"},
         MergeMode::Union,
         true,
         "Content: no asset of type TextAsset with the key \"text/nope\""},
        {{"icons/star"},
         MergeMode::Union,
         true,
         "Content: no asset of type TextAsset with the key \"icons/star\""},
        {{"Greeting", "Sprite"},
         MergeMode::Intersection,
         false,
         "Content: no assets of type TextAsset with the keys \"Greeting\", \"Sprite\" (all of them)"},
        {{"Audio"}, MergeMode::Union, false, "Content: no assets of type TextAsset with the keys \"Audio\""},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // Starts out non-null, so finding null later proves that the await delivered the failed
        // result.
        std::shared_ptr<TextAsset> awaited = std::make_shared<TextAsset>("x", std::vector<uint8_t>{});
        bool resumed = false;
        AsyncOperationHandle<std::shared_ptr<TextAsset>> single;
        AsyncOperationHandle<std::vector<std::shared_ptr<TextAsset>>> many;
        std::string exception;
        AsyncOperationStatus status;
        if (c.single) {
            single = Content::LoadAssetAsync<TextAsset>(c.keys[0]);
            // The coroutine outlives this statement but the lambda object does not, so everything
            // is passed as a parameter and nothing is captured. The handle is copied into the
            // coroutine; the two references point to locals that live until the case ends.
            [](auto handle, std::shared_ptr<TextAsset>& out, bool& done) -> engine::Detached {
                out = co_await handle;  // a failure does not throw into the awaiting task
                done = true;
            }(single, awaited, resumed);
            Wait(single);
            status = single.Status();
            exception = single.OperationException();
            EXPECT_EQ(single.Result(), nullptr);
        } else {
            many = Content::LoadAssetsAsync<TextAsset>(c.keys, c.merge);
            Wait(many);
            status = many.Status();
            exception = many.OperationException();
            EXPECT_TRUE(many.Result().empty());
        }
        EXPECT_EQ(status, AsyncOperationStatus::Failed);
        EXPECT_EQ(exception, c.error);
        EXPECT_TRUE(log.HasExact(LogLevel::Error, c.error)) << log.Dump();
        if (c.single) {
            // The awaiting task has already been resumed by the time Wait returns.
            EXPECT_TRUE(resumed);
            EXPECT_EQ(awaited, nullptr);
            single.Release();
        } else {
            many.Release();
        }
    }
}

TEST_F(ContentLoadTest, CompletionNeverArrivesInsideTheCall) {
    auto first = Content::LoadAssetAsync<TextAsset>("text/hello");
    // Taken before the load finishes, to show that the task and the handle complete in the same
    // frame with the same result.
    auto task = first.Task();
    EXPECT_TRUE(first.IsValid());
    EXPECT_FALSE(first.IsDone());
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(first.Status(), AsyncOperationStatus::None);
    EXPECT_EQ(first.PercentComplete(), 0.0f);
    Frames(1);
    ASSERT_TRUE(first.IsDone());
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), first.Result());

    // Already loaded, and asked from inside another load's completion: still a later frame.
    AsyncOperationHandle<std::shared_ptr<TextAsset>> second;
    // Starts as true, so the check below also fails if the callback never runs.
    bool doneInsideCall = true;
    auto third = Content::LoadAssetAsync<TextAsset>("text/bye");
    third.OnCompleted([&](const auto&) {
        // Runs during the frame that completes "text/bye". The new load is for an asset that is
        // already held, and even so it is left to the next frame instead of joining the current
        // one.
        second = Content::LoadAssetAsync<TextAsset>("text/hello");
        doneInsideCall = second.IsDone();
    });
    Frames(1);
    ASSERT_TRUE(third.IsDone());
    EXPECT_FALSE(doneInsideCall);
    EXPECT_FALSE(second.IsDone());
    Frames(1);
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(second.Result(), first.Result());

    // Queries that read no asset follow the same rule and finish a frame later.
    auto locations = Content::LoadResourceLocationsAsync<TextAsset>({"Greeting"});
    auto size = Content::GetDownloadSize({"Greeting"});
    EXPECT_FALSE(locations.IsDone());
    EXPECT_FALSE(size.IsDone());
    Frames(1);
    EXPECT_TRUE(locations.IsDone());
    EXPECT_TRUE(size.IsDone());
    for (auto* h : {&first, &second, &third}) h->Release();
    locations.Release();
    size.Release();
}

// Follows the count of "text/hello" from three handles down to zero and sets it apart from the
// lifetime of the object itself.
TEST_F(ContentLoadTest, ReleaseCountsReferencesOnLoadedAssets) {
    auto a = Content::LoadAssetAsync<TextAsset>("text/hello");
    auto b = Content::LoadAssetAsync<TextAsset>("text/hello");
    auto all = Content::LoadAssetsAsync<TextAsset>({"Greeting"}, MergeMode::Union);
    Frames(1);
    ASSERT_TRUE(a.IsDone() && b.IsDone() && all.IsDone());
    EXPECT_EQ(a.Result(), b.Result());  // one object for one asset
    EXPECT_EQ(all.Result().front(), a.Result());
    // Two single loads and the group load each hold one reference, which makes 3; "text/bye" is
    // held by the group alone.
    EXPECT_EQ(Content::ReferenceCount("text/hello"), 3);
    EXPECT_EQ(Content::ReferenceCount("text/bye"), 1);
    EXPECT_EQ(Content::LoadedAssetCount(), 2u);
    // A weak pointer watches the object without keeping it alive.
    std::weak_ptr<TextAsset> hello = a.Result();

    a.Release();
    EXPECT_FALSE(a.IsValid());
    EXPECT_EQ(a.Result(), nullptr);
    EXPECT_EQ(Content::ReferenceCount("text/hello"), 2);
    all.Release();
    EXPECT_EQ(Content::ReferenceCount("text/hello"), 1);
    EXPECT_EQ(Content::ReferenceCount("text/bye"), 0);
    // A plain shared pointer keeps the object but is not counted: after the next release the count
    // is 0 although held still points to it.
    auto held = b.Result();
    b.Release();
    EXPECT_EQ(Content::ReferenceCount("text/hello"), 0);
    EXPECT_EQ(Content::LoadedAssetCount(), 0u);

    LogCapture log;
    // The handle became invalid with its first release, so a second one is logged and cannot lower
    // a count that others rely on.
    b.Release();
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "Content: Release of an operation handle that is not valid"));

    // Released before it finished: what it loads is let go at once.
    auto early = Content::LoadAssetAsync<TextAsset>("text/bye");
    // Acquire gives a second handle to the same operation with a reference of its own, so
    // releasing early leaves extra valid.
    auto extra = early.Acquire();
    early.Release();
    EXPECT_TRUE(extra.IsValid());
    extra.Release();
    Frames(1);
    EXPECT_EQ(Content::ReferenceCount("text/bye"), 0);
    EXPECT_EQ(Content::LoadedAssetCount(), 0u);

    // A new load after the last release reads the file again.
    held.reset();
    EXPECT_TRUE(hello.expired());
    auto again = Content::LoadAssetAsync<TextAsset>("text/hello");
    Frames(1);
    EXPECT_EQ(again.Result()->text(), "hello");
    again.Release();
}

// A picture loads with its size alone; the first frame that draws it decodes it, and it goes with the last
// handle or object that holds it.
TEST_F(ContentLoadTest, APictureIsDecodedWhenFirstDrawnAndGoesWithItsLastHolder) {
    auto byAddress = Content::LoadAssetAsync<engine::Sprite>("icons/star");
    auto byLabel = Content::LoadAssetAsync<engine::Sprite>("Icon");
    Frames(1);
    ASSERT_EQ(byAddress.Status(), AsyncOperationStatus::Succeeded);
    ASSERT_EQ(byLabel.Status(), AsyncOperationStatus::Succeeded);
    std::shared_ptr<engine::Sprite> sprite = byAddress.Result();
    EXPECT_EQ(byLabel.Result(), sprite);
    ASSERT_TRUE(sprite->texture());
    EXPECT_EQ(sprite->rect().width, 4);
    EXPECT_EQ(sprite->rect().height, 2);
    EXPECT_FALSE(sprite->texture()->IsDecoded());

    engine::Texture2D frame(8, 8);
    {
        engine::DrawList list;
        engine::DrawQuad quad;
        // The four corners cover the whole 8 by 8 frame, so the pixel at (4, 4) is sure to come
        // from the picture.
        quad.corners[0] = {0, 8};
        quad.corners[1] = {0, 0};
        quad.corners[2] = {8, 0};
        quad.corners[3] = {8, 8};
        quad.sprite = sprite;
        list.AddQuad(quad);
        engine::SoftwareRasterizer().Rasterize(list, frame, engine::Color::Black());
    }
    EXPECT_TRUE(sprite->texture()->IsDecoded());
    EXPECT_EQ(frame.GetPixel(4, 4), (engine::Color{1, 0, 0, 1}));

    // Weak again, so that only the handles and the local sprite pointers decide how long the
    // texture lives.
    std::weak_ptr<engine::Texture2D> texture = sprite->texture();
    sprite.reset();
    byAddress.Release();
    // One of the two handles is gone, and the one from the label still holds the texture.
    EXPECT_FALSE(texture.expired());
    EXPECT_EQ(Content::ReferenceCount("icons/star"), 1);
    auto kept = byLabel.Result();
    byLabel.Release();
    EXPECT_EQ(Content::ReferenceCount("icons/star"), 0);
    EXPECT_FALSE(texture.expired()) << "an object still holds it";
    kept.reset();
    EXPECT_TRUE(texture.expired());

    // Loaded again, it waits for a frame again.
    auto again = Content::LoadAssetAsync<engine::Sprite>("icons/star");
    Frames(1);
    ASSERT_TRUE(again.Result());
    EXPECT_FALSE(again.Result()->texture()->IsDecoded());
    again.Release();
}

TEST_F(ContentLoadTest, LocationsAndLocatorsDescribeTheCatalog) {
    auto locators = Content::ResourceLocators();
    ASSERT_EQ(locators.size(), 1u);
    EXPECT_EQ(locators[0].locatorId, "main");
    // These are the keys in order of first appearance. The guid of "text/bye" is not among them,
    // although it can be used for loading.
    EXPECT_EQ(locators[0].keys, (std::vector<std::string>{"text/hello", "Greeting", "Config", "text/bye",
                                                          "SkillConfig", "icons/star", "Sprite", "Icon",
                                                          "ui/Panel", "UIForms", "forms/Main"}));

    auto sprite = Content::GetResourceLocations("Icon");
    ASSERT_EQ(sprite.size(), 1u);
    EXPECT_EQ(sprite[0].internalId, ContentPath("icons/star.png"));
    EXPECT_EQ(sprite[0].primaryKey, "icons/star");
    EXPECT_EQ(sprite[0].resourceType, "Sprite");
    EXPECT_FALSE(sprite[0].isAssetBundle);
    EXPECT_TRUE(sprite[0].dependencies.empty());

    auto forms = Content::GetResourceLocations("UIForms", "Text");
    ASSERT_EQ(forms.size(), 1u);
    // Inside a bundle the id is relative to the bundle folder, and the folder is given as a
    // dependency. A file outside any bundle has its full path as the id and no dependencies.
    EXPECT_EQ(forms[0].internalId, "forms/Main.txt");
    ASSERT_EQ(forms[0].dependencies.size(), 1u);
    const ResourceLocation& bundle = forms[0].dependencies[0];
    EXPECT_EQ(bundle.internalId, ContentPath("uibundle"));
    EXPECT_EQ(bundle.primaryKey, "uibundle");
    EXPECT_EQ(bundle.resourceType, "AssetBundle");
    EXPECT_TRUE(bundle.isAssetBundle);
    // Without a type both entries under the label are found, the template and the text; the type
    // "Text" above left one.
    EXPECT_EQ(Content::GetResourceLocations("UIForms").size(), 2u);
    EXPECT_TRUE(Content::GetResourceLocations("nothing").empty());

    auto sprites = Content::LoadResourceLocationsAsync<engine::Sprite>({"Sprite"});
    auto none = Content::LoadResourceLocationsAsync<engine::Sprite>({"Greeting"});
    Frames(1);
    ASSERT_EQ(sprites.Result().size(), 1u);
    EXPECT_EQ(none.Status(),
              AsyncOperationStatus::Succeeded);  // no location is an empty answer, not a failure
    EXPECT_TRUE(none.Result().empty());

    // Loading from the locations, as a batched loader does.
    auto loaded = Content::LoadAssetsAsync<engine::Sprite>(sprites.Result());
    auto one = Content::LoadAssetAsync<engine::Sprite>(sprites.Result()[0]);
    Frames(1);
    ASSERT_EQ(loaded.Result().size(), 1u);
    // Loading by list and loading by single location share one object, as loads by key do.
    EXPECT_EQ(loaded.Result()[0], one.Result());
    EXPECT_EQ(one.Result()->name(), "star");
    EXPECT_EQ(one.Result()->texture()->width(), 4);
    EXPECT_EQ(one.Result()->texture()->height(), 2);
    for (auto* h : {&sprites, &none}) h->Release();
    loaded.Release();
    one.Release();
}

TEST_F(ContentLoadTest, EveryLoadGoesThroughTheLocationRewrite) {
    // The launcher's rule: bundles shipped inside the app are read from the built-in folder.
    WriteFile(Content::BuiltInContentFolder(), "RemoteBundle/uibundle/forms/Main.txt", "built-in form");
    std::vector<std::string> seen;
    Content::SetInternalIdTransform([&](const ResourceLocation& location) {
        seen.push_back(location.primaryKey);
        // Only the bundle's location is changed. The form's own id, "forms/Main.txt", stays
        // relative and is then looked up in the new folder, which leads to the file written above.
        if (location.isAssetBundle && location.primaryKey == "uibundle")
            return engine::Paths::Join(Content::BuiltInContentFolder(),
                                       "RemoteBundle/" + location.primaryKey);
        return location.internalId;
    });
    auto form = Content::LoadAssetAsync<TextAsset>("forms/Main");
    auto hello = Content::LoadAssetAsync<TextAsset>("text/hello");
    Frames(1);
    ASSERT_EQ(form.Status(), AsyncOperationStatus::Succeeded) << form.OperationException();
    EXPECT_EQ(form.Result()->text(), "built-in form");
    EXPECT_EQ(hello.Result()->text(), "hello");  // every other location keeps its path
    // The asset's own location is passed first, then its bundle, and each location once for a
    // load.
    EXPECT_EQ(seen, (std::vector<std::string>{"forms/Main", "uibundle", "text/hello"}));

    // Without the rewrite the bundle folder of the content is used.
    Content::SetInternalIdTransform(nullptr);
    auto plain = Content::LoadAssetAsync<TextAsset>("forms/Main");
    Frames(1);
    // The built-in form is still held by its handle here, yet the same address now gives the other
    // text, so a loaded asset is not reused once its path resolves differently.
    EXPECT_EQ(plain.Result()->text(), "main form");

    LogCapture log;
    Content::SetInternalIdTransform(
        [](const ResourceLocation&) -> std::string { throw std::runtime_error("boom"); });
    auto broken = Content::LoadAssetAsync<TextAsset>("text/bye");
    Frames(1);
    EXPECT_EQ(broken.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "Content: the location rewrite failed for \"text/bye\": boom"));
    for (auto* h : {&form, &hello, &plain, &broken}) h->Release();
}

TEST_F(ContentLoadTest, DecodersAreRegisteredByType) {
    struct Number {
        int value;
    };
    // Decoders outlive Content::Reset, so the engine's own comes back whatever happens here.
    struct RestoreJson {
        ~RestoreJson() {
            Content::RegisterDecoder<TextAsset>(
                "Json", [](const std::vector<uint8_t>& bytes, const std::string& name, const std::string&) {
                    return std::make_shared<TextAsset>(name, bytes);
                });
        }
    } restore;
    // A catalog type has one decoder at a time, so this replaces the one that made text, and a
    // text load of the same entry fails from here on.
    Content::RegisterDecoder<Number>(
        "Json",
        [](const std::vector<uint8_t>& bytes, const std::string&,
           const std::string&) -> std::shared_ptr<Number> {
            // Returning null is how a decoder refuses a file.
            if (bytes.empty() || bytes[0] != '{') return nullptr;
            return std::make_shared<Number>(Number{static_cast<int>(bytes.size())});
        });
    auto number = Content::LoadAssetAsync<Number>("SkillConfig");
    auto text = Content::LoadAssetAsync<TextAsset>("SkillConfig");  // "Json" no longer decodes to text
    Frames(1);
    ASSERT_EQ(number.Status(), AsyncOperationStatus::Succeeded);
    // The value is the length of the file in bytes, and {"rows":[]} has 11.
    EXPECT_EQ(number.Result()->value, 11);
    EXPECT_EQ(text.Status(), AsyncOperationStatus::Failed);
    number.Release();
    text.Release();

    // A file the decoder refuses fails the load and keeps nothing.
    WriteFile(content_.path(), "icons/star.png", "not a png");
    LogCapture log;
    auto sprite = Content::LoadAssetsAsync<engine::Sprite>({"Sprite"}, MergeMode::Union);
    Frames(1);
    EXPECT_EQ(sprite.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "Content: cannot decode \"icons/star\" (Sprite) from \"" +
                                                  ContentPath("icons/star.png") + "\""))
        << log.Dump();
    EXPECT_EQ(Content::LoadedAssetCount(), 0u);
    sprite.Release();
}

TEST_F(ContentLoadTest, AFailingAssetFailsItsWholeRequest) {
    // The catalog still lists the file, so the key is found and the load fails only when reading
    // it.
    ASSERT_TRUE(engine::File::Remove(ContentPath("text/bye.txt")));
    LogCapture log;
    auto all = Content::LoadAssetsAsync<TextAsset>({"Greeting"}, MergeMode::Union);
    Frames(1);
    EXPECT_EQ(all.Status(), AsyncOperationStatus::Failed);
    // There is no partial result: "hello" could be read, but the caller gets an empty list and the
    // one error.
    EXPECT_TRUE(all.Result().empty());
    const std::string error = "Content: cannot read \"" + ContentPath("text/bye.txt") + "\" for \"text/bye\"";
    EXPECT_EQ(all.OperationException(), error);
    EXPECT_TRUE(log.HasExact(LogLevel::Error, error));
    EXPECT_EQ(Content::LoadedAssetCount(), 0u);  // "hello" loaded on the way is let go again
    all.Release();
}

TEST_F(ContentLoadTest, InstantiatesATemplateUnderAParentAndReleasesIt) {
    auto* parent = engine::GameObject::Create("Root");
    auto handle = Content::InstantiateAsync("ui/Panel", parent);
    EXPECT_FALSE(handle.IsDone());
    Frames(1);
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << handle.OperationException();
    engine::GameObject* panel = handle.Result();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), "Panel");
    EXPECT_EQ(parent->Find("Panel/Title") != nullptr, true);
    // The reference is to the template and lasts as long as the instance made from it.
    EXPECT_EQ(Content::ReferenceCount("ui/Panel"), 1);

    EXPECT_FALSE(Content::ReleaseInstance(parent));  // not made by the content system
    EXPECT_TRUE(Content::ReleaseInstance(panel));
    // The object counts as destroyed at once, but it leaves its parent and gives back the template
    // only in the next frame, so the pointer is not used after that.
    EXPECT_TRUE(panel->IsDestroyed());
    Frames(1);
    EXPECT_EQ(parent->Find("Panel"), nullptr);
    EXPECT_EQ(Content::ReferenceCount("ui/Panel"), 0);
    handle.Release();

    // Releasing the handle destroys the instance too.
    auto second = Content::InstantiateAsync("ui/Panel", parent);
    Frames(1);
    // A Ref turns false when its object is destroyed, so it can be tested where a plain pointer
    // could not.
    engine::Ref<engine::GameObject> made(second.Result());
    second.Release();
    // Holds straight after the release, with no frame in between.
    EXPECT_FALSE(made);
    Frames(1);
    EXPECT_EQ(Content::ReferenceCount("ui/Panel"), 0);

    // The parent went before the template arrived.
    LogCapture log;
    auto orphan = Content::InstantiateAsync("ui/Panel", parent);
    // Happens after the request but before the frame that would build the instance, so the parent
    // is checked again at that point and not only when the call is made.
    engine::GameObject::Destroy(parent);
    Frames(1);
    EXPECT_EQ(orphan.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(log.HasExact(LogLevel::Error,
                             "Content: the parent for \"ui/Panel\" was destroyed before it could be built"));
    // The template held for the failed instance is given back without waiting for the handle's
    // release.
    EXPECT_EQ(Content::ReferenceCount("ui/Panel"), 0);
    orphan.Release();
}

TEST_F(ContentLoadTest, BuiltInResourcesLoadAtOnceByName) {
    WriteFile(Content::BuiltInContentFolder(), "BuiltInBundle.json", R"({"m_BundleNames":["uibundle"]})");
    EXPECT_EQ(Content::BuiltInContentFolder(), ContentPath("builtin"));
    // Returns the asset itself and no handle, so no frame has to pass. The name leaves out the
    // ".json" of the file.
    auto bundle = Content::LoadBuiltIn("BuiltInBundle");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name(), "BuiltInBundle");
    EXPECT_EQ(bundle->text(), R"({"m_BundleNames":["uibundle"]})");

    LogCapture log;
    EXPECT_EQ(Content::LoadBuiltIn("ChannelSetting"), nullptr);  // missing: the caller reports it
    // A resource that is simply absent is an ordinary answer and logs nothing, while a name that
    // leads out of the folder is an error.
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
    EXPECT_EQ(Content::LoadBuiltIn("../catalog"), nullptr);
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "Content: \"../catalog\" is not a built-in resource name"));
}

// What a start reads is measured by this: every file taken from disk, each time it is.
TEST_F(ContentLoadTest, TheReadObserverHearsEveryFileReadFromDisk) {
    std::vector<std::string> read;
    Content::SetReadObserver([&](const std::string& path) { read.push_back(path); });
    // The fixture has already initialized the system, so it is reset and started again for the
    // catalog read to be heard. The observer stays in place across the reset.
    Content::Reset();
    Init();
    auto first = Content::LoadAssetAsync<TextAsset>("text/hello");
    Frames(1);
    // The first asset labelled "Config" is "text/hello", which first still holds, so this load
    // takes nothing from disk.
    auto held = Content::LoadAssetAsync<TextAsset>("Config");  // the same asset, held already
    Frames(1);
    ASSERT_EQ(held.Result(), first.Result());
    WriteFile(Content::BuiltInContentFolder(), "Boot.json", "{}");
    ASSERT_TRUE(Content::LoadBuiltIn("Boot"));
    EXPECT_EQ(Content::LoadBuiltIn("Missing"), nullptr);
    // From here the local list is no longer written to, and the second load of "Boot" leaves no
    // entry. "Missing" left none either, since no file was read for it.
    Content::SetReadObserver({});
    Content::LoadBuiltIn("Boot");
    first.Release();
    held.Release();
    EXPECT_EQ(read, (std::vector<std::string>{ContentPath("catalog.json"), ContentPath("text/hello.txt"),
                                              ContentPath("builtin/Boot.json")}));
}

// Does not initialize in SetUp, so each test decides when the catalog is read, if at all.
class ContentStartTest : public content_test::ContentTest {};

TEST_F(ContentStartTest, LoadsBeforeInitializationOrWithABrokenCatalogFail) {
    LogCapture log;
    // Starting a load this early is allowed; the failure arrives a frame later through the handle,
    // like any other result.
    auto early = Content::LoadAssetAsync<TextAsset>("a");
    Frames(1);
    EXPECT_EQ(early.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "Content: not initialized; cannot load \"a\""));
    early.Release();

    WriteFile(content_.path(), "catalog.json", R"({"assets":[{"address":"a"}]})");
    auto init = Content::Initialize();
    Frames(1);
    // The task completes even when the catalog is refused, so completion alone does not mean
    // success; IsInitialized tells the two apart.
    EXPECT_TRUE(init.IsCompleted());
    EXPECT_FALSE(Content::IsInitialized());
    const std::string place = ContentPath("catalog.json") + ": assets[0]";
    EXPECT_TRUE(log.HasExact(LogLevel::Error, place + ".type: missing")) << log.Dump();
    EXPECT_TRUE(log.HasExact(LogLevel::Error, place + ".file: missing"));
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "Content: no usable catalog; nothing can be loaded"));
    EXPECT_TRUE(Content::ResourceLocators().empty());
}

TEST_F(ContentStartTest, ALoadQueuedRightAfterInitializeFindsTheCatalog) {
    Ship({{"a", "Text", "a.txt", "alpha", {}}});
    auto init = Content::Initialize();
    // Initialization is still pending at this point. Both finish in the one frame below, so the
    // catalog has to be ready before the load looks up its key.
    auto load = Content::LoadAssetAsync<TextAsset>("a");
    Frames(1);
    EXPECT_TRUE(init.IsCompleted());
    ASSERT_EQ(load.Status(), AsyncOperationStatus::Succeeded) << load.OperationException();
    EXPECT_EQ(load.Result()->text(), "alpha");
    load.Release();
}

}  // namespace
