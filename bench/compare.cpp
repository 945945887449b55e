// compare TITLE COMMAND... -- YARDSTICK...
// Runs two commands turn about and prints the ratio of their median times, and the first one's peak memory.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// The count is odd, so the sorted times have one true middle value.
constexpr int kRuns = 31;
// A megabyte is 1,000,000 bytes and a kibibyte 1024, so a peak of 97,656 KiB prints as 100 MB.
constexpr double kKibibytesPerMegabyte = 1e6 / 1024;

struct Command {
    char** words;
    std::vector<double> milliseconds{};
    long peakKibibytes = 0;
};

[[noreturn]] void ExecuteQuietly(char** words) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    // This returns only on failure; `_exit` then ends the child without flushing the stdio buffers
    // that it copied from the parent.
    execvp(words[0], words);
    _exit(EXIT_FAILURE);
}

bool RunOnce(Command& command) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) ExecuteQuietly(command.words);
    int status = 0;
    rusage usage{};
    // A failed fork has to be caught first, since `wait4` with -1 would wait for any child. A
    // status other than 0 covers a nonzero exit code as well as death by a signal.
    if (child < 0 || wait4(child, &status, 0, &usage) != child || status != 0) {
        std::fprintf(stderr, "compare: %s has failed\n", command.words[0]);
        return false;
    }
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    command.milliseconds.push_back(time.count());
    command.peakKibibytes = std::max(command.peakKibibytes, usage.ru_maxrss);
    return true;
}

// Sorts its own copy, so the caller's order stays. The list must not be empty; with 31 runs the
// middle is index 15.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

int main(int argumentCount, char** arguments) {
    char** const end = arguments + argumentCount;
    char** const separator = std::find(arguments, end, std::string_view("--"));
    // Without a "--" the search yields `end` and the second test fails. The null put in the
    // separator's place ends the first command's words, as `execvp` requires; the null at the end
    // of the arguments ends the second's.
    if (separator - arguments < 3 || end - separator < 2) return EXIT_FAILURE;
    *separator = nullptr;

    Command measured{arguments + 2};
    Command yardstick{separator + 1};
    for (int run = 0; run < kRuns; ++run) {
        if (!RunOnce(measured) || !RunOnce(yardstick)) return EXIT_FAILURE;
    }
    const double time = Median(measured.milliseconds);
    const double yardstickTime = Median(yardstick.milliseconds);
    std::printf("%-58s %5.2f  (%5.1f ms / %5.1f ms, peak %.0f MB)\n", arguments[1], time / yardstickTime, time,
                yardstickTime, static_cast<double>(measured.peakKibibytes) / kKibibytesPerMegabyte);
    return EXIT_SUCCESS;
}
