/*
 * Writes book containers into memory through a stdio stream whose single calls can be made to
 * fail. FaultyFile keeps the bytes, and WriteContainer opens it as a stream, runs BeginBook and
 * then FinishBook on it, and turns a ConversionFailure into false. The tests compare the stored
 * headers and tables, compare the signatures, and let each call fail in turn.
 */
#include <cerrno>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "converter/book_container.h"
#include "converter/notices.h"
#include "html2qim.h"
#include "platform/files.h"
#include "tests/support/book_reader.h"

namespace html2qim {
namespace {

using namespace std::string_literals;

// A file in memory whose n-th read, write or seek fails.
struct FaultyFile {
    // The number of calls that succeed before the one that fails. The default of -1 is already
    // past zero, so no call fails.
    int callsLeft = -1;
    std::string bytes{};
    size_t position = 0;

    // The old value is compared before it is lowered: from 2, two calls succeed, the third fails
    // and leaves -1. Later calls succeed again, so the writer has to remember the one failure.
    bool Fails() {
        errno = EIO;
        return callsLeft-- == 0;
    }

    static ssize_t Read(void* self, char* buffer, size_t size) {
        FaultyFile& file = *static_cast<FaultyFile*>(self);
        if (file.Fails()) return -1;
        const size_t count = file.bytes.copy(buffer, size, file.position);
        file.position += count;
        return static_cast<ssize_t>(count);
    }

    static ssize_t Write(void* self, const char* buffer, size_t size) {
        FaultyFile& file = *static_cast<FaultyFile*>(self);
        // A cookie's write function reports an error as 0, not as -1 like the read function.
        if (file.Fails()) return 0;
        // Overwrites what is already there and appends the rest, so going back to fill in a header
        // does not lengthen the file.
        file.bytes.replace(file.position, size, buffer, size);
        file.position += size;
        return static_cast<ssize_t>(size);
    }

    static int Seek(void* self, off64_t* offset, int origin) {
        FaultyFile& file = *static_cast<FaultyFile*>(self);
        if (file.Fails()) return -1;
        // The new position from the start of the file must be handed back through the pointer.
        if (origin == SEEK_CUR) *offset += static_cast<off64_t>(file.position);
        file.position = static_cast<size_t>(*offset);
        return 0;
    }
};

// A container with made-up block lengths and nothing in its blocks.
bool WriteContainer(FaultyFile& faulty, uint16_t deviceCode, std::string_view path) {
    File stream(fopencookie(&faulty, "w+", {FaultyFile::Read, FaultyFile::Write, FaultyFile::Seek, nullptr}));
    // Without a buffer each write reaches FaultyFile at once, so a failure belongs to the call
    // that caused it. This must come before any other use of the stream.
    std::setvbuf(stream.get(), nullptr, _IONBF, 0);
    BookFile file{stream.get(), path};
    try {
        // The four lengths return in the expected table as 3e8, bbe, 2c and 4.
        FinishBook(file, BeginBook(file, FindDevice(deviceCode)), {1000, 3006, 44, 4}, FONT_SMALL);
    } catch (const ConversionFailure& failure) {
        EXPECT_STREQ(failure.what(), "cannot write \"book.qim\": Input/output error");
        return false;
    }
    return true;
}

std::string Hex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes) {
        // Masking after the shift also makes a negative char come out right: \xA5 gives "a5".
        for (const int shift : {4, 0}) hex += "0123456789abcdef"[byte >> shift & 0xF];
    }
    return hex;
}

TEST(Writer, StoresTheHeadersAndTables) {
    FaultyFile file;
    ASSERT_TRUE(WriteContainer(file, DEVICE_92, "C:\\out\\MyLongBookName.bk"));
    const std::string bytes = WithoutIdentifier(file.bytes);
    // The s suffix keeps the zero bytes inside the literals. The stored name is the first seven
    // letters of the file name, without directory or extension.
    EXPECT_EQ(bytes.substr(0, 92), "**QV92P*\1\0BOOKS"s + std::string(43, '\0') +
                                       "\1\0R\0\0\0MyLongB\0\x1C\2\0\0\x69\1\0\0\xA5\x5A\0\0\0\0\1\x0FQIM\1"s);
    EXPECT_EQ(Hex(bytes.substr(96)),
              "000000140000005a00000108"
              "0000000b000011010002000015010002000015020002ffffffff0004fffffffe0001000012030002"
              "fffffffc0001fffffffb0001fffffffa0001fffffffd0001fffffff90001"
              "300100000006"
              "fffffffe00001101ffffffff000000000000000000000000000003e8"
              "fffffffc00001502ffffffff000000000000000000000fa600000008"
              "fffffffb00001502ffffffff000000000000000000000fae00000008"
              "fffffffa00001501ffffffff000000000000000000000fb60000002c"
              "fffffffd00001203ffffffff0000000000000000000003ea00000bbe"
              "fffffff900000107ffffffff000000000000000000000fe200000004"
              "00424f4f4b00f80000");
}

TEST(Writer, SignsTheBookForItsDevice) {
    for (const auto& [device, signature] : {std::pair(DEVICE_89, "**QV89**\1\0"s), {DEVICE_200, "**QV92P*\x08\0"s}}) {
        FaultyFile file;
        ASSERT_TRUE(WriteContainer(file, device, "book.qim"));
        EXPECT_EQ(file.bytes.substr(0, signature.size()), signature);
    }
}

TEST(Writer, FailsAtEveryFailedWriteSeekAndReadBack) {
    // Has no upper bound: it ends with the first count that outlasts all the calls of a whole
    // conversion.
    for (int calls = 0;; ++calls) {
        FaultyFile file{calls};
        const bool written = WriteContainer(file, DEVICE_92, "book.qim");
        // Below zero means that the failing call was reached; exactly zero means that it would
        // have been the next one.
        const bool faultOccurred = file.callsLeft < 0;
        ASSERT_NE(written, faultOccurred) << "call " << calls;
        if (written) break;
    }
}

}  // namespace
}  // namespace html2qim
