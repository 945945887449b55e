/* html2qim turns an HTML file, a frameset or an e-book package into a QIM book. */
#ifndef HTML2QIM_H
#define HTML2QIM_H

#include <stdint.h>

#include "html2qim_platform.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Device codes. The page of device 89 is 140 by 74 pixels, that of the other two 220 by 100. */
enum { DEVICE_89 = 89, DEVICE_92 = 92, DEVICE_200 = 200 };

/* Font modes. A FONT_BOTH book is laid out twice, once for each font. */
enum { FONT_SMALL = 0x3001, FONT_LARGE = 0x3002, FONT_BOTH = 0x3003 };

/* Sent to the progress window with a rising percentage as its first parameter. */
enum { PROGRESS_MSG = FIRST_APPLICATION_MESSAGE + 1200 };

/* The longest input path, in bytes. */
enum { MAX_INPUT_PATH_LENGTH = 199 };

/* Converts one book on the calling thread. Returns 1 when it has been written; otherwise returns 0 and leaves
 * whatever had the output's name as it was.
 *
 * The input's extension begins with htm or HTM (a page or a frameset) or with opf or OPF (a package manifest). Any
 * other extension, a path without one and a path that is too long give 0, with the reason on the diagnostic stream;
 * a NULL path gives 0 without a message. A configuration file that the environment variable HTML2QIM_CONFIG names, when
 * it is not empty, and that cannot be read gives 0 too, with the reason, before the output is asked about. An existing
 * output is asked about, and a failure is told, in a message box; warnings and the reason for a failure are lines that
 * begin "html2qim: " on the diagnostic stream (see html2qim_platform.h). `progressWindow` may be NULL.
 *
 * One conversion runs at a time. A call made while another runs, from another thread or from the window procedure,
 * returns 0 at once with the reason on the diagnostic stream; it leaves its output and the other conversion alone. */
HTML2QIM_API int32_t html2qim_main(const char* inputPath, const char* outputPath, uint16_t deviceCode,
                                   uint16_t fontMode, WindowHandle progressWindow);

/* Asks the running conversion to stop, which it does the next time it empties the message queue. Meant to be called
 * from a window procedure, but any thread may call it. Returns 0. */
HTML2QIM_API int32_t HtmlConvertCancel(void);

#ifdef __cplusplus
}
#endif

#endif
