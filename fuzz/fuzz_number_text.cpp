// Number text and the display formatter against arbitrary input: no crash, and the written form is a fixed
// point (what was written reads back to a value that writes the same text again).

#include "fuzz/FuzzCheck.h"
#include "state/NumberText.h"
#include "state/Util.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

using namespace crypta;

namespace {
// A finite value's text reads back to a value within half a unit of its 15th digit that writes the same text.
void CheckWrittenForm(double value)
{
    std::string written = NumberText::Format(value);
    std::optional<double> read = NumberText::Parse(written);
    if(!std::isfinite(value))
    {
        FUZZ_CHECK(!read);
        return;
    }
    FUZZ_CHECK(read);
    FUZZ_CHECK(std::isfinite(*read));
    FUZZ_CHECK(NumberText::Format(*read) == written);
    FUZZ_CHECK(NumberText::Parse(NumberText::Format(*read)) == *read);
    FUZZ_CHECK(std::fabs(*read - value) <= std::fabs(value) * 6e-15 + 1e-320 || std::fabs(value) > 1.7e308);
    FUZZ_CHECK(std::signbit(*read) == std::signbit(value) || value == 0.);
    for(char c : written)
        FUZZ_CHECK((c >= '0' && c <= '9') || c == '-' || c == '.' || c == 'E' || c == '+');
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SilenceLog();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<double> parsed = NumberText::Parse(text);
    if(parsed)
    {
        FUZZ_CHECK(std::isfinite(*parsed));
        CheckWrittenForm(*parsed);
        FUZZ_CHECK(!Util::FormatNumber(*parsed).empty());
    }
    if(size == sizeof(double))
    {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        CheckWrittenForm(raw);
        FUZZ_CHECK(!Util::FormatNumber(raw).empty());
    }
    return 0;
}
