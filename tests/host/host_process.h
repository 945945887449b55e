#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace html2qim {

// Besides the pipe, standard output can have a file of its own, which keeps it apart from standard error, or a full
// disk.
enum class Attached { ToAPipe, ToATerminal, ToAPipeAndAFile, ToAPipeAndAFullDisk };

// The host as a running program, with its standard output and standard error in one stream unless they are kept
// apart. A terminal of 0 columns does not tell its width. The host starts with the `ignored` signals ignored, as
// nohup would start it.
class HostProcess {
public:
    explicit HostProcess(std::vector<std::string> arguments, Attached attached = Attached::ToAPipe,
                         unsigned short columns = 0, const std::vector<int>& ignored = {});
    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    // False when the output ends without that text.
    bool WaitFor(std::string_view text);

    void Type(std::string_view keys) const;
    void Signal(int signal) const;

    // Reads the rest of the output and returns the exit status; -1 for a process that a signal has ended.
    int Finish();

    // As `waitpid` gave it, once the host has finished.
    int WaitStatus() const { return waitStatus_; }

    const std::string& Output() const { return output_; }

    // What went to the file, once the host has finished.
    std::string StandardOutput() const;

private:
    bool ReadSome();

    pid_t process_ = -1;
    int descriptor_ = -1;
    int outputFile_ = -1;
    int waitStatus_ = 0;
    std::string output_;
};

}  // namespace html2qim
