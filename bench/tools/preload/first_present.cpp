// Preloaded into the program (LD_PRELOAD) to time launch to the first presented frame: the
// first SDL_RenderPresent hands the frame to the screen and then ends the process at once, so
// a timer around the whole process (hyperfine) measures exactly launch to first frame, without
// the shutdown.
#include <dlfcn.h>
#include <unistd.h>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (real) real(renderer);
    _exit(0);
}
