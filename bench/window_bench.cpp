// The window's own loop on a display (bench/window_rest.sh starts one under
// Xvfb): frames a second while an action runs, and the share of one core a
// still screen takes. Argument: the renderer, 0 software, 1 OpenGL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/engine.h"

namespace {

const char* const kRenderers[] = {"software", "opengl"};
constexpr double kSeconds = 3.0;

/// A full screen: the field background, a panel and a square that turns
/// while `animate` is set; the program ends itself after `kSeconds`.
class WindowApp : public kv::Application {
  public:
    explicit WindowApp(bool animate) : animate_(animate) {}
    bool applicationDidFinishLaunching() override {
        kv::Director* d = kv::Director::getInstance();
        kv::WindowView* w = kv::WindowView::create("bench", 1024, 768, surfaceAttributes());
        if (!w) return false;
        d->setView(w);
        d->setAnimationInterval(1.0 / 60.0);
        kv::FileUtils* files = kv::FileUtils::getInstance();
        files->setDefaultResourceRootPath(KV_BENCH_SHARE_DIR);
        files->setSearchResolutionsOrder({"iphonehd"});
        files->setSearchPaths({"backgrounds"});
        kv::Scene* s = kv::Scene::create();
        s->addChild(kv::LayerColor::create(kv::Color4B(30, 90, 40, 255)));
        if (kv::Sprite* field = kv::Sprite::create("background_clear.jpeg")) {
            field->setPosition(512, 384);
            s->addChild(field);
        }
        s->addChild(kv::LayerColor::create(kv::Color4B(255, 255, 255, 160), 600, 200));
        kv::LayerColor* square = kv::LayerColor::create(kv::Color4B(200, 40, 40, 255), 120, 120);
        square->setPosition(450, 320);
        s->addChild(square);
        if (animate_) square->runAction(kv::RepeatForever::create(kv::RotateBy::create(1.0f, 360)));
        s->scheduleOnce([](float) { kv::Director::getInstance()->end(); },
                        static_cast<float>(kSeconds), "end");
        d->runWithScene(s);
        return true;
    }

  private:
    bool animate_;
};

double process_cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void run_window(benchmark::State& state, bool animate) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run bench/window_rest.sh");
        return;
    }
    setenv("SDL_RENDER_DRIVER", kRenderers[state.range(0)], 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    double wall = 0, cpu = 0;
    uint64_t frames = 0;
    std::string renderer;
    for (auto _ : state) {
        double c0 = process_cpu_seconds();
        auto t0 = std::chrono::steady_clock::now();
        WindowApp app(animate);
        if (app.run() != 0) {
            state.SkipWithError("no window");
            kv::Director::destroyInstance();
            return;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        cpu += process_cpu_seconds() - c0;
        frames += kv::Director::getInstance()->getTotalFrames();
        renderer = kv::Director::getInstance()->getView()->rendererName();
        kv::Director::destroyInstance();
    }
    state.SetLabel(renderer);
    state.counters["frames_per_s"] = double(frames) / wall;
    state.counters["core_share"] = cpu / wall;
}

void BM_WindowAnimating(benchmark::State& state) {
    run_window(state, true);
}
void BM_WindowAtRest(benchmark::State& state) {
    run_window(state, false);
}

BENCHMARK(BM_WindowAnimating)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_WindowAtRest)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
