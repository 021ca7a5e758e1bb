/*
 * Runs a program from the tests' own folder as a child process, with its output going to a file in
 * a temporary folder. `RunsUntil` polls a condition and the child together, and is the one place
 * that collects the exit status. `Status` and the destructor build on it, so the child is reaped
 * just once.
 */
#include "tests/app/Program.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 5min;

// The child's whole environment; nothing is inherited from the test. Its home is the temporary
// folder, which keeps it away from the user's files.
std::vector<std::string> Environment(bool hasDisplay, const std::string& home)
{
    std::vector<std::string> variables{"ALSOFT_DRIVERS=none", "HOME=" + home, "XDG_RUNTIME_DIR=" + home};
    if (hasDisplay)
        variables.emplace_back("SDL_VIDEODRIVER=offscreen");
    return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    // One element more than there are texts stays null, as the end mark that `posix_spawn`
    // expects. The pointers lead into `texts`, which must outlive them.
    std::vector<char*> pointers(texts.size() + 1);
    std::ranges::transform(texts, pointers.begin(), [](std::string& text) { return text.data(); });
    return pointers;
}

} // namespace

Program::Program(const std::string& name, std::vector<std::string> arguments, bool hasDisplay)
{
    const std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
    // Created beforehand, because the child opens it without O_CREAT.
    const std::string output = folder.Write("output", "");
    arguments.insert(arguments.begin(), path);
    auto environment = Environment(hasDisplay, folder.Path());

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, output.c_str(), O_WRONLY, 0);
    // Sharing one open file gives both streams a common position, so neither overwrites the other.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);

    // A shell has its background jobs ignore interrupts, and the program would inherit that.
    posix_spawnattr_t attributes;
    sigset_t everySignal;
    sigfillset(&everySignal);
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &everySignal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    const int error = posix_spawn(&id, path.c_str(), &streams, &attributes, Pointers(arguments).data(),
                                  Pointers(environment).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), path);
}

Program::~Program()
{
    Signal(SIGKILL);
    Status();
}

void Program::Signal(int number) const
{
    // Once the child is reaped its number may belong to another process, which must not be hit.
    if (!status)
        kill(id, number);
}

bool Program::RunsUntil(const std::function<bool()>& condition)
{
    const auto limit = std::chrono::steady_clock::now() + kPatience;
    while (!status && std::chrono::steady_clock::now() < limit) {
        if (condition())
            return true;
        // An exit code of 3 is stored as 3, and death by SIGKILL as -9.
        if (int ending = 0; waitpid(id, &ending, WNOHANG) == id)
            status = WIFEXITED(ending) ? WEXITSTATUS(ending) : -WTERMSIG(ending);
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

std::optional<int> Program::Status()
{
    // The condition never holds, so this returns when the program ends or patience runs out.
    RunsUntil([] { return false; });
    return status;
}
