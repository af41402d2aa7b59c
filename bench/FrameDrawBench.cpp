// Cost of drawing one frame of the game's real screens (the title page, the slot chooser, character
// creation, the main screen, the practice window, the light-ball trial, the mailbox and a mail, the roam
// chooser and the roaming map), reached by playing the game headless as a player would and keeping each
// screen's draw list. Each is drawn at the logical size (screenshots) and as one window frame at the
// window's default size under SDL's offscreen driver (draw plus present), beside the floor of clearing one
// frame of either size and copying it out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <any>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/PlayRoad.h"
#include "engine/app/AppOptions.h"
#include "engine/app/AppRunner.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/FrameImage.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlWindowBackend.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/TtfFont.h"
#include "engine/script/ScriptRunner.h"
#include "framework/core/StartScene.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/utilities/game/FilterHelp.h"
#include "game/core/GameMgr.h"
#include "game/missions/GuidePanel.h"
#include "game/missions/GuideType.h"
#include "game/player/PlayerLogic.h"
#include "game/roam/RoamChoose.h"
#include "game/roam/RoamPanel.h"
#include "services/ServicesFeature.h"
#include "services/mailbox/MailBox.h"
#include "services/mailbox/MailMgr.h"

namespace {

using namespace engine;

constexpr int kLogicalW = 1080, kLogicalH = 1920;
constexpr int kWindowW = SdlWindowBackend::kDefaultWidth, kWindowH = SdlWindowBackend::kDefaultHeight;

// The road a new player takes from the title page to the main screen, the practice window and the shop,
// keeping each screen as drawn.
constexpr const char* kRoad = R"(seconds 1
wait-active UI/Root/BeginPage 5
seconds 1
call bench-keep title
click UI/Root/BeginPage/ForeignLoading/ForeignBkgMask
wait-active UI/Root/ChooseSavePanel 5
seconds 0.5
call bench-keep chooser
click UI/Root/ChooseSavePanel/Rim/FirstSlot
click UI/Root/ChooseSavePanel/Rim/Begin
wait-active UI/Root/BeginWnd 5
seconds 1
call bench-keep creation
click UI/Root/BeginWnd/Info/Born
wait-active UI/Root/MainWnd 10
seconds 2
call bench-keep main
click UI/Root/ChangePanel/btnPanel/btnPractice
seconds 1
call bench-keep practice
call bench-end-guides
click UI/Root/ChangePanel/btnPanel/btnMain
seconds 1
click UI/Root/ChangePanel/UpBtn/Shop
wait-active UI/Root/ShopPanel/FirstFloor 3
seconds 1
call bench-keep shop
click UI/Root/ShopPanel/FirstFloor/Room/Credit
seconds 1
call bench-keep shopcredit
click UI/Root/ShopPanel/CreditPanel/Rim/Close
click UI/Root/ShopPanel/FirstFloor/Upstairs
wait-active UI/Root/ShopPanel/SecondFloor 3
seconds 1
call bench-keep shopsecond
click UI/Root/ShopPanel/SecondFloor/Sale
wait-active UI/Root/ShopPanel/SalePanel 3
seconds 1
call bench-keep shopsale
click UI/Root/ShopPanel/SalePanel/TitleBar/Back
click UI/Root/ShopPanel/SecondFloor/TitleBar/Back
wait-active UI/Root/ShopPanel/FirstFloor 3
click UI/Root/ShopPanel/FirstFloor/PayingRole
wait-active UI/Root/PayingRolePanel/Rim 3
seconds 1
call bench-keep payingroles
call bench-cloud-trial
wait-active UI/Root/CloudGame_5/Rim 5
seconds 3
call bench-keep lightballs
call bench-mail
wait-active UI/Root/MailBox/Rim 5
seconds 1
call bench-keep mailbox
click UI/Root/MailBox/Rim/ItemsPartPart/Viewport/MailContent/MailItemUI/Rim/ClickArea
wait-active UI/Root/MailInfo/Rim 5
seconds 1
call bench-keep mailinfo
call bench-open-roam-choose
seconds 1
call bench-keep roam_choose
call bench-open-roam
seconds 2
call bench-keep roam
quit
)";

std::map<std::string, DrawList>& Screens() {
    static std::map<std::string, DrawList> screens;
    return screens;
}

// Plays the road once, the first time a benchmark asks for a screen.
const DrawList& ScreenList(const std::string& name) {
    static bool played = [] {
        Log::SetEchoToStderr(false);
        MainThread::BindCurrentThread();
        namespace fs = std::filesystem;
        fs::path dir = fs::temp_directory_path() / ("halvoran-framebench-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "road.script") << kRoad;
        // The light-ball trial of the fourth cloud level, its guide seen: the life is set as the debug
        // tools set it, then the cloud button's game starts.
        ScriptRunner::AddCommand("bench-cloud-trial", [](const std::vector<std::string>&) {
            const std::shared_ptr<Halvoran::PlayerLogic>& player = Halvoran::PlayerLogic::Current();
            if (!player) return std::string("there is no current player");
            player->SetHighLv(3);
            player->SetCloudLv(4);
            player->SetBodyLv(8);
            player->FinishGuides().push_back(Halvoran::GuideType::CloudGame_5);
            player->SetHasTriggerCloudGameEvent(true);
            player->TriggerCloudGame();
            return std::string();
        });
        // The first guides walked to their end, as a player has done by the time the shop is visited.
        ScriptRunner::AddCommand("bench-end-guides", [](const std::vector<std::string>&) {
            const std::shared_ptr<Halvoran::PlayerLogic>& player = Halvoran::PlayerLogic::Current();
            if (!player) return std::string("there is no current player");
            for (Halvoran::GuideType type : {Halvoran::GuideType::MainFunc, Halvoran::GuideType::LearnXinfa})
                player->FinishGuides().push_back(type);
            Corvane::Framework::Runtime::HotFix::CoreHotFix::UI->Close<Halvoran::GuidePanel>();
            return std::string();
        });
        // No screen opens the mailbox: the road fills it with one mail and opens it.
        ScriptRunner::AddCommand("bench-mail", [](const std::vector<std::string>&) {
            auto& record = Halvoran::MailMgr::Instance().CurClientMailData();
            CorvaneMail::Runtime::Data::MailInfo mail;
            mail.Id = 1;
            mail.Title = "宗门来信";
            mail.Content = "宗门来信：请收下这份薄礼。";
            mail.InvalidTime = int64_t{1} << 40;
            mail.Version = "0.1";
            mail.ExtraInfo = R"({"Type":"Money","Num":"500"})";
            record.ReceivedMails.push_back(mail);
            record.MailStates[1] = CorvaneMail::Runtime::Data::EnumMailReadState::Received;
            Corvane::Framework::Runtime::HotFix::CoreHotFix::UI->Open<Halvoran::MailBox>();
            return std::string();
        });
        ScriptRunner::AddCommand("bench-keep", [](const std::vector<std::string>& args) {
            Renderer::BuildDrawList(Screens()[args.at(0)]);
            return std::string();
        });
        // The chooser and a fresh trip's map, opened as the social window and the partner pick open them
        // (the road does not reach the third level the roam entry asks for).
        ScriptRunner::AddCommand("bench-open-roam-choose", [](const std::vector<std::string>&) {
            if (auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI)
                ui->Open<Halvoran::RoamChoose>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover);
            return std::string();
        });
        ScriptRunner::AddCommand("bench-open-roam", [](const std::vector<std::string>&) {
            if (auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI) {
                ui->Close<Halvoran::RoamChoose>();
                ui->Open<Halvoran::RoamPanel>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover,
                                              std::any(Halvoran::RoamBuildPara().SetNeedReset(true)));
            }
            return std::string();
        });
        if (!bench_support::PlayRoad(dir, "FrameDrawBench")) std::exit(1);
        return true;
    }();
    (void)played;
    return Screens().at(name);
}

// Screens' worth of pixels the list's quads cover, clipped to the screen: how much is drawn over.
double Overdraw(const DrawList& list) {
    double covered = 0;
    auto add = [&](float x0, float y0, float x1, float y1) {
        x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
        x1 = std::min(x1, static_cast<float>(kLogicalW)), y1 = std::min(y1, static_cast<float>(kLogicalH));
        if (x1 > x0 && y1 > y0) covered += (x1 - x0) * (y1 - y0);
    };
    for (const auto& c : list.commands()) {
        if (c.kind != DrawCommand::Kind::Quad) continue;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const Vector2& p : c.quad.corners)
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        add(x0, y0, x1, y1);
    }
    return covered / (static_cast<double>(kLogicalW) * kLogicalH);
}

void Counters(benchmark::State& state, int w, int h) {
    state.counters["px"] = static_cast<double>(w) * h;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Floor: clear a frame and copy it out, as the least any drawn frame costs.
void BM_Floor(benchmark::State& state) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Texture2D frame(w, h);
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    SoftwareRasterizer rasterizer;
    for (auto _ : state) {
        rasterizer.Fill(frame, FrameImage::kBackground);
        std::memcpy(out.data(), frame.pixels().data(), out.size());
        benchmark::DoNotOptimize(out.data());
    }
    Counters(state, w, h);
}

// Rasterizing a screen's draw list into a frame of the logical size.
// Rasterizing a screen's draw list into a frame of w x h pixels, the logical screen scaled to fit.
void DrawScreen(benchmark::State& state, const std::string& name, int w, int h) {
    const DrawList& list = ScreenList(name);
    SoftwareRasterizer rasterizer(TtfFont::Default());
    Texture2D frame(w, h);
    float scale = static_cast<float>(w) / kLogicalW;
    rasterizer.Rasterize(list, frame, FrameImage::kBackground, scale);  // warms the text cache
    // To look at what is measured: HALVORAN_SCREENSHOT_DIR gets each screen as drawn at each size.
    if (const char* dir = std::getenv("HALVORAN_SCREENSHOT_DIR"); dir && *dir)
        frame.SavePng(std::string(dir) + "/bench-" + name + "-" + std::to_string(w) + ".png");
    for (auto _ : state) {
        rasterizer.Rasterize(list, frame, FrameImage::kBackground, scale);
        benchmark::DoNotOptimize(frame.pixels().data());
    }
    state.counters["commands"] = static_cast<double>(list.commands().size());
    state.counters["overdraw"] = Overdraw(list);
    Counters(state, w, h);
}

// One frame of the window at its default size under the offscreen driver: draw and present.
// Changing: every other frame has one more small quad, so that no frame is the same as the one before;
// steady: the same frame again and again, as a screen that stands still.
void WindowFrame(benchmark::State& state, const std::string& name, bool changing = true) {
    DrawList list = ScreenList(name);
    DrawList moved = list;
    DrawQuad dot;
    dot.corners[0] = {0, 2};
    dot.corners[1] = {0, 0};
    dot.corners[2] = {2, 0};
    dot.corners[3] = {2, 2};
    moved.AddQuad(dot);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Screen::SetSize(kLogicalW, kLogicalH);
    auto window = SdlWindowBackend::Create(TtfFont::Default(), kWindowW, kWindowH);
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    bool odd = false;
    for (auto _ : state) {
        window->BeginFrame();
        window->Draw(odd ? moved : list);
        window->EndFrame();
        odd = changing && !odd;
    }
    state.counters["commands"] = static_cast<double>(list.commands().size());
    Counters(state, kWindowW, kWindowH);
}

}  // namespace

int main(int argc, char** argv) {
    auto timed = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
    };
    timed(benchmark::RegisterBenchmark("Floor/logical", BM_Floor)->Args({kLogicalW, kLogicalH}));
    timed(benchmark::RegisterBenchmark("Floor/window", BM_Floor)->Args({kWindowW, kWindowH}));
    for (const char* screen :
         {"title", "chooser", "creation", "main", "practice", "shop", "shopcredit", "shopsecond", "shopsale",
          "payingroles", "lightballs", "mailbox", "mailinfo", "roam_choose", "roam"}) {
        std::string name = screen;
        timed(benchmark::RegisterBenchmark(("Draw/logical/" + name).c_str(), DrawScreen, name, kLogicalW,
                                           kLogicalH));
        timed(benchmark::RegisterBenchmark(("Draw/window/" + name).c_str(), DrawScreen, name, kWindowW,
                                           kWindowH));
        timed(benchmark::RegisterBenchmark(("WindowFrame/" + name).c_str(), WindowFrame, name, true));
    }
    timed(benchmark::RegisterBenchmark("WindowFrame/main_steady", WindowFrame, std::string("main"), false));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
