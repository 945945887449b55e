// The two exported functions.

#include <array>
#include <atomic>
#include <new>

#include "converter/book_assembly.h"
#include "converter/html_driver.h"
#include "converter/notices.h"
#include "converter/package_driver.h"
#include "converter/progress.h"
#include "html2qim.h"
#include "htmlreader/reader.h"
#include "htmlreader/run_flags.h"
#include "platform/files.h"
#include "platform/input_path.h"

namespace html2qim {
namespace {

static_assert(kMaxInputPathLength == MAX_INPUT_PATH_LENGTH);

constexpr float kDonePercent = 100;
constexpr const char* kOutOfMemory = "out of memory";

// The run's state is the module's, so a conversion must have it to itself.
std::atomic<bool> ConversionRunning;

// Has the one conversion while it lives, unless another call had it first.
class ConversionClaim {
public:
    ConversionClaim() {
        bool running = false;
        claimed_ = ConversionRunning.compare_exchange_strong(running, true);
    }
    ~ConversionClaim() {
        if (claimed_) ConversionRunning = false;
    }
    ConversionClaim(const ConversionClaim&) = delete;
    ConversionClaim& operator=(const ConversionClaim&) = delete;

    explicit operator bool() const { return claimed_; }

private:
    bool claimed_ = false;
};

struct Driver {
    InputKind kind;
    DriverResult (*convert)(Conversion&);
    const char* failureText;
};

constexpr std::array kDrivers = {
    Driver{InputKind::Page, ConvertHtmlBook, "HTML convert failed."},
    Driver{InputKind::Package, ConvertPackageBook, "OEB convert failed."},
};

const Driver* FindDriver(InputKind kind) {
    for (const Driver& driver : kDrivers) {
        if (driver.kind == kind) return &driver;
    }
    return nullptr;
}

// True, after a notice that gives it, when there is a reason.
bool TellReason(const std::optional<std::string>& reason) {
    if (reason) PrintNotice(reason->c_str());
    return reason.has_value();
}

bool MayWriteTo(std::string_view outputPath) {
    if (!PathExists(outputPath)) return true;
    const char* question =
        "The file name you have chosen already exists.\n\nDo you want to overwrite the existing file?";
    return MessageBoxA(nullptr, question, "Warning", BOX_BUTTONS_YES_NO | BOX_ICON_QUESTION) == BOX_ANSWER_YES;
}

// A configuration that was asked for and cannot be read ends the run before the question, as a refused input does.
// The book takes the output's name only after the front end's last chance to cancel.
bool Convert(const Driver& driver, const Request& request) {
    if (TellReason(DescribeRefusedConfiguration()) || !MayWriteTo(request.outputPath)) return false;
    Conversion conversion{request, FindDevice(request.deviceCode)};
    if (driver.convert(conversion) != DriverResult::Written || PollForCancel()) return false;
    CommitOutputFile(conversion);
    return true;
}

// By the time of the box, everything that the conversion took has been released.
bool ConvertOrReport(const Driver& driver, const Request& request) {
    try {
        return Convert(driver, request);
    } catch (const std::bad_alloc&) {
        PrintNotice(kOutOfMemory);
    } catch (const std::exception& failure) {
        PrintNotice(failure.what());
    }
    if (!IsCancelled()) MessageBoxA(GetActiveWindow(), driver.failureText, "ERROR", BOX_BUTTONS_OK | BOX_ICON_STOP);
    return false;
}

// A refused input is told of first. One whose extension names no driver then goes through the motions, up to the
// last progress message, and writes nothing.
bool Run(const Request& request) {
    const InputKind kind = FindInputKind(request.inputPath);
    TellReason(DescribeRefusedInput(request.inputPath, kind));
    if (kind == InputKind::Refused) return false;
    const Driver* driver = FindDriver(kind);
    const bool finished =
        driver ? ConvertOrReport(*driver, request) : MayWriteTo(request.outputPath) && !PollForCancel();
    if (finished) ReportProgress(kDonePercent);
    return finished && driver;
}

}  // namespace
}  // namespace html2qim

int32_t html2qim_main(const char* inputPath, const char* outputPath, uint16_t deviceCode, uint16_t fontMode,
                      WindowHandle progressWindow) {
    using namespace html2qim;
    if (!inputPath || !outputPath) return 0;
    const ConversionClaim claim;
    if (!claim) {
        PrintNotice("another conversion is running, and the library runs one at a time");
        return 0;
    }
    StartProgress(progressWindow);
    ResetConversionFlags();
    try {
        return Run({inputPath, outputPath, deviceCode, fontMode}) ? 1 : 0;
    } catch (const std::bad_alloc&) {
        PrintNotice(kOutOfMemory);
    } catch (...) {
        PrintNotice("an unknown exception has ended the conversion");
    }
    return 0;
}

int32_t HtmlConvertCancel() {
    html2qim::RequestCancel();
    return 0;
}
