/*
 * Tests window messages, message boxes and the output streams of the platform layer. Record is the
 * procedure behind the test windows: it adds each message's first value to the vector given as
 * user data, so a test can read off what arrived and in which order. A handler or stream that a
 * test sets outlives its own scope, so each is set back to null afterwards.
 */
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "html2qim_platform.h"
#include "tests/support/captured_output.h"

namespace html2qim {
namespace {

using testing::ElementsAre;
using Received = std::vector<uintptr_t>;

intptr_t Record(const WindowMessage* message, void* received) {
    static_cast<Received*>(received)->push_back(message->first);
    // The answer depends on the message, so a sender that gets 42 for 41 knows that it comes from
    // here.
    return message->second + 1;
}

void EmptyQueue() {
    for (WindowMessage message; PeekMessageA(&message, PEEK_REMOVE);) DispatchMessageA(&message);
}

TEST(Messages, SentOnesArriveAtOnceAndPostedOnesInOrderWhenTaken) {
    Received received;
    WindowHandle window = MakeWindow(Record, &received);
    EXPECT_EQ(GetActiveWindow(), window);
    PostMessageA(window, FIRST_APPLICATION_MESSAGE, 1, 0);
    PostMessageA(window, FIRST_APPLICATION_MESSAGE, 2, 0);
    EXPECT_EQ(SendMessageA(window, FIRST_APPLICATION_MESSAGE, 3, 41), 42);

    WindowMessage kept;
    // PEEK_KEEP leaves message 1 in the queue; if it were taken here, the order below would lack
    // it.
    EXPECT_TRUE(PeekMessageA(&kept, PEEK_KEEP));
    EmptyQueue();
    EXPECT_THAT(received, ElementsAre(3, 1, 2));
    ReleaseWindow(window);
}

TEST(Messages, ThoseForAReleasedWindowReachNoOther) {
    Received received;
    WindowHandle released = MakeWindow(Record, &received);
    PostMessageA(released, FIRST_APPLICATION_MESSAGE, 1, 0);
    ReleaseWindow(released);
    // Shares the vector with the released window, so an old message that reached this one, say
    // through a reused handle, would show.
    WindowHandle later = MakeWindow(Record, &received);

    EmptyQueue();
    SendMessageA(released, FIRST_APPLICATION_MESSAGE, 2, 0);
    SendMessageA(nullptr, FIRST_APPLICATION_MESSAGE, 3, 0);
    EXPECT_THAT(received, ElementsAre());
    ReleaseWindow(later);
}

TEST(Messages, ThreadsThatOverfillTheQueueLoseNothingTheyWereToldIsPosted) {
    constexpr uintptr_t kThreads = 4;
    constexpr size_t kEach = 2000;
    Received received;
    WindowHandle window = MakeWindow(Record, &received);
    std::vector<std::jthread> posters;
    posters.reserve(kThreads);
    for (uintptr_t id = 0; id < kThreads; ++id) {
        // A post fails while the queue is full, so the thread retries until it is accepted.
        // Posting does not run Record; EmptyQueue does, on the test's own thread, so the vector
        // needs no lock.
        posters.emplace_back([window, id] {
            for (size_t i = 0; i < kEach; ++i) {
                while (!PostMessageA(window, FIRST_APPLICATION_MESSAGE, id, 0)) std::this_thread::yield();
            }
        });
    }
    while (received.size() < kThreads * kEach) EmptyQueue();
    // The loop above has seen all 8000 messages, so no thread still posts when the window is
    // released.
    for (uintptr_t id = 0; id < kThreads; ++id) EXPECT_EQ(std::ranges::count(received, id), kEach);
    ReleaseWindow(window);
}

TEST(MessageBoxes, ArePrintedAndAnsweredNoUnlessTakenOver) {
    const CapturedOutput errors(stderr);
    SetMessageBoxHandler([](WindowHandle, const char*, const char*, uint32_t, void*) -> int { return BOX_ANSWER_YES; },
                         nullptr);
    EXPECT_EQ(MessageBoxA(nullptr, "Taken?", "Warning", BOX_BUTTONS_YES_NO), BOX_ANSWER_YES);

    SetMessageBoxHandler(nullptr, nullptr);
    EXPECT_EQ(MessageBoxA(nullptr, "Really?", "Warning", BOX_BUTTONS_YES_NO | BOX_ICON_QUESTION), BOX_ANSWER_NO);
    EXPECT_EQ(MessageBoxA(nullptr, "Failed.", "ERROR", BOX_BUTTONS_OK | BOX_ICON_STOP), BOX_ANSWER_OK);
    // "Taken?" is absent because the handler answered that box.
    EXPECT_EQ(errors.Text(), "Warning: Really?\nERROR: Failed.\n");
}

TEST(Streams, AreTheStandardOnesUnlessSet) {
    EXPECT_EQ(GetDiagnosticStream(), stderr);
    EXPECT_EQ(GetTraceStream(), stdout);
    // CapturedOutput has to fill this in, since setting a null stream would select the standard
    // one again.
    std::FILE* given = nullptr;
    const CapturedOutput captured(given);
    SetDiagnosticStream(given);
    SetTraceStream(given);
    EXPECT_EQ(GetTraceStream(), given);
    EXPECT_EQ(MessageBoxA(nullptr, "Failed.", "ERROR", BOX_BUTTONS_OK | BOX_ICON_STOP), BOX_ANSWER_OK);
    SetDiagnosticStream(nullptr);
    SetTraceStream(nullptr);
    EXPECT_EQ(captured.Text(), "ERROR: Failed.\n");
    EXPECT_EQ(GetDiagnosticStream(), stderr);
    EXPECT_EQ(GetTraceStream(), stdout);
}

}  // namespace
}  // namespace html2qim
