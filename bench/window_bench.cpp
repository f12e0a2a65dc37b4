// The window's own loop on a display (bench/window_rest.sh starts one under
// Xvfb): frames a second while an action runs, and the share of one core a
// still screen takes, and one where a dozen glows pulse far apart over the
// field (as on a calling screen). First argument: the renderer, 0 software,
// 1 OpenGL; the pulsing screen's second: the window's width (4:3).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/engine.h"

namespace {

// Indexed by the first benchmark argument and handed to SDL as the driver name, so the order must
// match the 0 and 1 in the registrations below.
const char* const kRenderers[] = {"software", "opengl"};
constexpr double kSeconds = 3.0;

enum class Motion { None, Turning, Pulsing };

/// A full screen: the field background, a panel and a square that turns
/// (Turning) or glows pulsing over it (Pulsing); the program ends itself
/// after `kSeconds`.
class WindowApp : public kv::Application {
  public:
    WindowApp(Motion motion, int width) : motion_(motion), width_(width) {}
    bool applicationDidFinishLaunching() override {
        kv::Director* d = kv::Director::getInstance();
        // Integer arithmetic keeps the 4:3 shape: 1024 gives 768 and 2048 gives 1536.
        const int height = width_ * 3 / 4;
        kv::WindowView* w = kv::WindowView::create("bench", width_, height, surfaceAttributes());
        if (!w) return false;
        d->setView(w);
        d->setAnimationInterval(1.0 / 60.0);
        kv::FileUtils* files = kv::FileUtils::getInstance();
        files->setDefaultResourceRootPath(KV_BENCH_SHARE_DIR);
        files->setSearchResolutionsOrder({width_ >= 2048 ? "ipadhd" : "iphonehd"});
        files->setSearchPaths({"backgrounds", "images_ui"});
        const float W = float(width_), H = float(height);
        kv::Scene* s = kv::Scene::create();
        s->addChild(kv::LayerColor::create(kv::Color4B(30, 90, 40, 255)));
        if (kv::Sprite* field = kv::Sprite::create("background_clear.jpeg")) {
            field->setPosition(W / 2, H / 2);
            // One factor, taken from the width, serves both axes, so the picture keeps its
            // proportions and its height need not match the window's.
            field->setScale(W / field->getContentSize().width);
            s->addChild(field);
        }
        s->addChild(kv::LayerColor::create(kv::Color4B(255, 255, 255, 160), W * 0.6f, H / 4));
        kv::LayerColor* square = kv::LayerColor::create(kv::Color4B(200, 40, 40, 255), 120, 120);
        square->setPosition(W * 0.44f, H * 0.42f);
        s->addChild(square);
        // One full turn a second. With `Motion::None` neither this branch nor the next adds an
        // action, which leaves the screen still.
        if (motion_ == Motion::Turning)
            square->runAction(kv::RepeatForever::create(kv::RotateBy::create(1.0f, 360)));
        if (motion_ == Motion::Pulsing &&
            kv::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui_8888_trimmed.plist"))
            for (int i = 0; i < 12; ++i) {
                kv::Sprite* glow = kv::Sprite::createWithSpriteFrameName("small_white_circle.png");
                if (!glow) break;
                glow->setScale(2);  // as the calling screens scale their halos
                // Six columns by two rows: i = 7 is column 1 of row 1, at 0.248 W and 0.5 H. The
                // columns run from 0.08 W to 0.92 W, which keeps the changing areas apart.
                glow->setPosition(W * (0.08f + 0.168f * float(i % 6)),
                                  H * (0.2f + 0.3f * float(i / 6)));
                s->addChild(glow);
                // A cycle lasts 1.2 s: a wait of 0.2 s, then half a second to opacity 204 and half
                // a second down to 76. All twelve start together and stay in step.
                glow->runAction(kv::RepeatForever::create(kv::Sequence::createWith(
                    kv::DelayTime::create(0.2f), kv::FadeTo::create(0.5f, 204),
                    kv::FadeTo::create(0.5f, 76))));
            }
        // Ends the director's loop, which lets `app.run()` return to `run_window`; the still
        // screen needs this timer as much as the moving ones.
        s->scheduleOnce([](float) { kv::Director::getInstance()->end(); },
                        static_cast<float>(kSeconds), "end");
        d->runWithScene(s);
        return true;
    }

  private:
    Motion motion_;
    int width_;
};

// The clock adds up the CPU time of all the process's threads, so a renderer's helper threads
// count too and a share of a core may exceed 1.
double process_cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void run_window(benchmark::State& state, Motion motion, int width) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run bench/window_rest.sh");
        return;
    }
    // Set before the app creates its window, since SDL reads the variable when it makes a
    // renderer; the final 1 replaces a value inherited from the shell.
    setenv("SDL_RENDER_DRIVER", kRenderers[state.range(0)], 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    double wall = 0, cpu = 0;
    uint64_t frames = 0;
    std::string renderer;
    for (auto _ : state) {
        // Both clocks start before the app is built, so opening the window and loading the
        // pictures count in the time and in the CPU share.
        double c0 = process_cpu_seconds();
        auto t0 = std::chrono::steady_clock::now();
        WindowApp app(motion, width);
        if (app.run() != 0) {
            state.SkipWithError("no window");
            // The failure path destroys the director as well, so the next benchmark does not
            // inherit its state.
            kv::Director::destroyInstance();
            return;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        cpu += process_cpu_seconds() - c0;
        // The frame count and the renderer's name belong to the director and its view, so both are
        // read before `destroyInstance()`.
        frames += kv::Director::getInstance()->getTotalFrames();
        renderer = kv::Director::getInstance()->getView()->rendererName();
        kv::Director::destroyInstance();
    }
    state.SetLabel(renderer);
    state.counters["frames_per_s"] = double(frames) / wall;
    // Totals divided by totals: 0.31 s of CPU over 3.1 s of wall time gives 0.1, a tenth of one
    // core.
    state.counters["core_share"] = cpu / wall;
}

void BM_WindowAnimating(benchmark::State& state) {
    run_window(state, Motion::Turning, 1024);
}
void BM_WindowAtRest(benchmark::State& state) {
    run_window(state, Motion::None, 1024);
}
void BM_WindowPulsing(benchmark::State& state) {
    run_window(state, Motion::Pulsing, static_cast<int>(state.range(1)));
}

// One iteration is fixed because each run already lasts about `kSeconds`; otherwise the library
// would choose the count itself.
BENCHMARK(BM_WindowAnimating)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_WindowAtRest)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
// The product gives four runs, each renderer at each width; the width arrives as `state.range(1)`,
// which the other two benchmarks do not register.
BENCHMARK(BM_WindowPulsing)
    ->ArgsProduct({{0, 1}, {1024, 2048}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
