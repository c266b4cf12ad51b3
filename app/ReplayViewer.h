#pragma once
// `--replay FILE --watch`: a recorded run watched with seek and rewind. A bar along the bottom
// of the frame shows the run's progress (click or drag on it to go there), the time, the speed
// and whether the run is paused; keys pause, step a frame, jump five seconds, change the speed
// and go to the start or the end (the README lists them). The controls are a scene of their own
// (their own runtime, input and canvas), drawn over the watched run by the renderer's overlay,
// so nothing of the viewer reaches the run, its input or its state.
//
// In a window the viewer stays open at the end until it is closed (Escape, Q or the window's
// close button). Headless it plays the run through and ends, or, with a script (`--script`:
// its keys and clicks are the viewer's), ends once the script has nothing left to do and the
// run is paused or at its end.

namespace app {

class OutputFile;
class Replay;
class ScriptPlayer;
struct Options;

// The exit code: 0, 3 when the run left its recording or did not end in the recorded state,
// 1 when a screenshot or the window failed, 128 + N when stopped by signal N.
int watchReplay(const Options& options, const Replay& replay, ScriptPlayer* script, OutputFile& screenshot);

} // namespace app
