#pragma once
// Runs the real program (the path in DUEL_BIN, which ctest sets) as a child process and
// gathers what it printed. A hook runs in the child before the program starts, for limits
// and rights that the program must inherit (a file size limit, an ordinary user); another
// runs in the parent on a thread of its own while the program runs (to signal it).

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace reliability {

struct GameRun {
    int exitCode = -1;   // -1: killed by a signal (see signal)
    int signal = 0;
    std::string out, err;

    // Lines of warn or error level on stderr.
    std::vector<std::string> problems() const {
        std::vector<std::string> lines;
        std::istringstream in(err);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("[error]", 0) == 0 || line.rfind("[warn]", 0) == 0) lines.push_back(line);
        return lines;
    }
    std::string describe() const {
        return "exit " + std::to_string(exitCode) + (signal ? ", signal " + std::to_string(signal) : "") +
               "\nstdout:\n" + out + "stderr:\n" + err;
    }
};

inline std::string gameBinary() {
    const char* b = std::getenv("DUEL_BIN");
    return b ? b : "";
}

// Runs the program with `args`; `inChild` runs after fork, before exec (async-signal-safe
// calls only); `whileRunning` gets the program's process id on a thread of the parent, which
// is joined once the program closed its output and before it is reaped (so the id cannot be
// another process's yet). The program gets at most `timeoutSeconds`.
inline GameRun runGame(const std::vector<std::string>& args, const std::function<void()>& inChild = {},
                       unsigned timeoutSeconds = 120, const std::function<void(pid_t)>& whileRunning = {}) {
    GameRun run;
    const std::string bin = gameBinary();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(bin.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return run;
    pid_t pid = fork();
    if (pid < 0) return run;
    if (pid == 0) {
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        close(outPipe[0]);
        close(errPipe[0]);
        close(outPipe[1]);
        close(errPipe[1]);
        if (inChild) inChild();
        alarm(timeoutSeconds);   // kept across exec: a hung game ends with SIGALRM
        execv(bin.c_str(), argv.data());
        _exit(127);
    }
    close(outPipe[1]);
    close(errPipe[1]);
    std::thread watcher;
    if (whileRunning) watcher = std::thread(whileRunning, pid);
    // Both pipes are read as they fill until the program closes them.
    char buf[4096];
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* texts[2] = {&run.out, &run.err};
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) texts[i]->append(buf, size_t(n));
            else fds[i].fd = -1;
        }
    }
    close(outPipe[0]);
    close(errPipe[0]);
    if (watcher.joinable()) watcher.join();
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

} // namespace reliability
