// The array wrapper text and the record texts against arbitrary input. The first byte picks the reader (its
// value modulo 6: bool, int, double and text arrays, AutoSale, AdGifts); the rest is the text. No crash, and
// whatever reads writes a text that reads back equal and writes the very same text again.

#include "fuzz/FuzzCheck.h"
#include "state/AdGifts.h"
#include "state/AutoSale.h"
#include "state/JsonHelper.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

using namespace crypta;

namespace {
template<class T>
void CheckArray(std::string_view text)
{
    std::optional<std::vector<T>> read = JsonHelper::FromJson<T>(text);
    if(!read)
        return;
    std::string written = JsonHelper::ToJson(*read);
    std::optional<std::vector<T>> again = JsonHelper::FromJson<T>(written);
    FUZZ_CHECK(again);
    FUZZ_CHECK(again->size() == read->size());
    if constexpr(std::is_same_v<T, double>)
    {
        // Bit for bit, so that a lost sign of zero shows.
        for(size_t i = 0; i < read->size(); ++i)
            FUZZ_CHECK(std::memcmp(&(*again)[i], &(*read)[i], sizeof(double)) == 0);
    }
    else
        FUZZ_CHECK(*again == *read);
    FUZZ_CHECK(JsonHelper::ToJson(*again) == written);
}

template<class Record>
void CheckRecord(std::string_view text)
{
    std::optional<Record> read = Record::FromJson(text);
    if(!read)
        return;
    std::string written = read->ToJson();
    std::optional<Record> again = Record::FromJson(written);
    FUZZ_CHECK(again);
    FUZZ_CHECK(*again == *read);
    FUZZ_CHECK(again->ToJson() == written);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SilenceLog();
    if(size == 0)
        return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch(data[0] % 6)
    {
    case 0: CheckArray<bool>(text); break;
    case 1: CheckArray<int32_t>(text); break;
    case 2: CheckArray<double>(text); break;
    case 3: CheckArray<std::string>(text); break;
    case 4: CheckRecord<AutoSale>(text); break;
    default: CheckRecord<AdGifts>(text); break;
    }
    return 0;
}
