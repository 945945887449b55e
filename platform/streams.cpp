#include "html2qim_platform.h"

namespace {

// None stands for the standard stream, looked up at every call, so that a program that replaces `stderr` is followed.
FILE* DiagnosticStream = nullptr;
FILE* TraceStream = nullptr;

}  // namespace

void SetDiagnosticStream(FILE* stream) { DiagnosticStream = stream; }

FILE* GetDiagnosticStream() { return DiagnosticStream ? DiagnosticStream : stderr; }

void SetTraceStream(FILE* stream) { TraceStream = stream; }

FILE* GetTraceStream() { return TraceStream ? TraceStream : stdout; }
