// Any bytes given to the settings reader give settings; complete ones write back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/settings.h"

using namespace sorvantis;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const SettingsRead read =
        ParseSettingsText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.Complete)
        return 0;
    const SettingsRead again = ParseSettingsText(WriteSettingsText(read.Settings));
    if (!again.Complete || !(again.Settings == read.Settings))
        std::abort();
    return 0;
}
