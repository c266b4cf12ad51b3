// Preloaded into the program (LD_PRELOAD) to time its exit: notes the moment of every
// SDL_RenderPresent and, as the process ends (this library's destructor runs after the
// program's own teardown), prints how long after its last presented frame that was.
#include <dlfcn.h>
#include <time.h>

#include <cstdio>

struct SDL_Renderer;

namespace {

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double lastPresent = -1;

__attribute__((destructor)) void reportExit() {
    if (lastPresent >= 0) std::fprintf(stderr, "exit: %.1f ms after the last presented frame\n", (now() - lastPresent) * 1e3);
}

} // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (real) real(renderer);
    lastPresent = now();
}
