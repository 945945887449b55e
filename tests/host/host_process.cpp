/*
 * Runs the host as a child process on a pipe or a pseudo-terminal and collects what it writes.
 * WaitFor and Finish both read through ReadSome into one growing string, so a text that arrived
 * earlier is still found. Finish reads to the end before it reaps the child, and the wait status
 * means something only after that. The destructor kills a host that was not finished.
 */
#include "tests/host/host_process.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace html2qim {
namespace {

// Standard output goes to the pipe too when there is no file for it.
pid_t ForkWithPipe(int& readEnd, int outputFile) {
    std::array<int, 2> ends{};
    // The originals close at exec, while the copies that dup2 makes stay open, so the host keeps
    // only its three standard streams.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
        dup2(outputFile < 0 ? ends[1] : outputFile, STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
    }
    // Both processes get here. If the parent kept its writing end, its reads would never see the
    // end of the output.
    close(ends[1]);
    readEnd = ends[0];
    return child;
}

pid_t ForkWithFullDisk(int& readEnd) {
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    const pid_t child = full < 0 ? -1 : ForkWithPipe(readEnd, full);
    if (full >= 0) close(full);
    return child;
}

pid_t Fork(Attached attached, int& descriptor, int& outputFile, winsize& size) {
    switch (attached) {
        case Attached::ToAPipe: return ForkWithPipe(descriptor, -1);
        case Attached::ToATerminal: return forkpty(&descriptor, nullptr, nullptr, &size);
        case Attached::ToAPipeAndAFile:
            outputFile = memfd_create("standard output", MFD_CLOEXEC);
            return outputFile < 0 ? -1 : ForkWithPipe(descriptor, outputFile);
        case Attached::ToAPipeAndAFullDisk: return ForkWithFullDisk(descriptor);
    }
    return -1;
}

[[noreturn]] void BecomeHost(std::vector<std::string>& arguments, const std::vector<int>& ignored) {
    for (const int signal : ignored) std::signal(signal, SIG_IGN);
    arguments.insert(arguments.begin(), HTML2QIM_HOST);  // As a shell would give it, with the directory.
    // The extra element stays null and ends the list, as execv demands.
    std::vector<char*> pointers(arguments.size() + 1);
    for (size_t i = 0; i < arguments.size(); ++i) pointers[i] = arguments[i].data();
    execv(HTML2QIM_HOST, pointers.data());
    // Reached only when execv fails. The child must not return into the test's code, and its abort
    // makes Finish give -1.
    std::abort();
}

}  // namespace

HostProcess::HostProcess(std::vector<std::string> arguments, Attached attached, unsigned short columns,
                         const std::vector<int>& ignored) {
    winsize size{.ws_row = 0, .ws_col = columns, .ws_xpixel = 0, .ws_ypixel = 0};
    process_ = Fork(attached, descriptor_, outputFile_, size);
    if (process_ < 0) throw std::runtime_error("cannot start the host");
    if (process_ == 0) BecomeHost(arguments, ignored);
}

HostProcess::~HostProcess() {
    if (process_ > 0) {
        // Without the kill, a host that is blocked on a full pipe would be waited for without end.
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }
    close(descriptor_);
    if (outputFile_ >= 0) close(outputFile_);
}

bool HostProcess::WaitFor(std::string_view text) {
    while (output_.find(text) == std::string::npos) {
        if (!ReadSome()) return false;
    }
    return true;
}

void HostProcess::Type(std::string_view keys) const {
    if (write(descriptor_, keys.data(), keys.size()) < 0) throw std::runtime_error("cannot type");
}

void HostProcess::Signal(int signal) const { kill(process_, signal); }

int HostProcess::Finish() {
    while (ReadSome()) continue;
    // The number is given up as the child is reaped, so the destructor does not signal a process
    // that may have taken it over.
    waitpid(std::exchange(process_, -1), &waitStatus_, 0);
    return WIFEXITED(waitStatus_) ? WEXITSTATUS(waitStatus_) : -1;
}

std::string HostProcess::StandardOutput() const {
    std::string bytes;
    std::array<char, 4096> block{};
    for (off_t at = 0;;) {
        // Reading at an explicit offset leaves the file position alone, which stands at the end of
        // what the host wrote.
        const ssize_t count = pread(outputFile_, block.data(), block.size(), at);
        if (count <= 0) return bytes;
        bytes.append(block.data(), static_cast<size_t>(count));
        at += count;
    }
}

bool HostProcess::ReadSome() {
    std::array<char, 4096> block{};
    const ssize_t count = read(descriptor_, block.data(), block.size());
    if (count > 0) output_.append(block.data(), static_cast<size_t>(count));
    // A terminal whose other side has closed gives an error on Linux, not 0, so both count as the
    // end.
    return count > 0;
}

}  // namespace html2qim
