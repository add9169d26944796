// Date-time text against arbitrary input: no crash, a parsed instant writes and reads back as the same instant,
// and any instant at all writes a text that reads back as that instant's whole second (within years 1 to 9999).

#include "fuzz/FuzzCheck.h"
#include "state/DateTimeText.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

using namespace crypta;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace std::chrono;
    SilenceLog();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<DateTime> parsed = DateTimeText::Parse(text);
    if(parsed)
    {
        FUZZ_CHECK(floor<seconds>(*parsed) == *parsed);
        std::string written = DateTimeText::Format(*parsed);
        FUZZ_CHECK(written.size() == 19);
        FUZZ_CHECK(DateTimeText::Parse(written) == parsed);
    }
    if(size == sizeof(int64_t))
    {
        int64_t micros;
        std::memcpy(&micros, data, sizeof micros);
        DateTime instant{microseconds{micros}};
        std::string written = DateTimeText::Format(instant);
        std::optional<DateTime> read = DateTimeText::Parse(written);
        FUZZ_CHECK(read);
        // In seconds: the extreme instants do not fit in microseconds once rounded down.
        const sys_seconds earliest{sys_days{year{1} / January / 1}};
        const sys_seconds latest{sys_days{year{9999} / December / 31} + hours{23} + minutes{59} + seconds{59}};
        sys_seconds whole = floor<seconds>(instant);
        FUZZ_CHECK(floor<seconds>(*read) == *read);
        FUZZ_CHECK(floor<seconds>(*read) == (whole < earliest ? earliest : whole > latest ? latest : whole));
    }
    return 0;
}
