// Any bytes given to the application-file reader are either refused with a line number or
// read into records that write back into a file that reads the same again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/appfile.h"
#include "core/valuefile.h"

using namespace sorvantis;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    ApplicationData read;
    try {
        read = ParseApplicationText(content, AppInfo{});
    } catch (const DataError& e) {
        if (e.Line < 1)
            std::abort();
        return 0;
    }
    const std::string written = WriteApplicationText(read.App, read.Motions, read.UnitSystem);
    const ApplicationData again = ParseApplicationText(written, AppInfo{});
    if (WriteApplicationText(again.App, again.Motions, again.UnitSystem) != written)
        std::abort();
    return 0;
}
