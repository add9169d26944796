// Runs every file of a corpus folder (or one file) through a fuzz target once, so the committed seeds and any
// crash inputs added to them are checked by every normal test run.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    if(argc != 2)
    {
        std::fprintf(stderr, "usage: %s <corpus folder or file>\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> inputs;
    std::error_code error;
    if(fs::is_directory(argv[1], error))
    {
        for(const fs::directory_entry& entry : fs::recursive_directory_iterator(argv[1], error))
            if(entry.is_regular_file())
                inputs.push_back(entry.path());
    }
    else if(fs::is_regular_file(argv[1], error))
        inputs.emplace_back(argv[1]);
    std::sort(inputs.begin(), inputs.end());
    if(inputs.empty())
    {
        std::fprintf(stderr, "no inputs in %s\n", argv[1]);
        return 1;
    }
    for(const fs::path& input : inputs)
    {
        std::ifstream in(input, std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::printf("replayed %zu inputs from %s\n", inputs.size(), argv[1]);
    return 0;
}
