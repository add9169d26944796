/*
 * Finds the asset folder of a run and turns resource paths into files below it. AssetFolderSearch
 * gathers its inputs from the process, Candidates puts the folders in order, and Find takes the
 * first that passes IsAssetFolder. In Resources, pictures, sounds and texts go through Resolve,
 * which remembers hits and misses for the object's lifetime, and LoadPicture keeps a second such
 * cache on top. These caches change inside const methods without a lock, so calls from several
 * threads need one outside.
 */
#include "engine/Resources.h"

#include "engine/Log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace crypta {

namespace {
// Whether a resource path stays inside the asset folder: relative, no "..", no empty or drive-like steps.
bool IsSafeResourcePath(std::string_view path)
{
    // A leading slash must be refused because joining an absolute path to the asset root with
    // operator/ would replace the root.
    if(path.empty() || path.front() == '/' || path.front() == '\\')
        return false;
    // With the backslash refused, '/' is the only separator the loop below has to know. A NUL
    // would cut the name short in C file calls.
    for(char c : path)
        if(c == '\\' || c == '\0' || c == ':')
            return false;
    size_t start = 0;
    while(start <= path.size())
    {
        size_t slash = path.find('/', start);
        std::string_view step = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Whole steps are compared: "a/../b" is refused, while "a..b" passes.
        if(step == ".." || step == ".")
            return false;
        if(slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return true;
}

// Reads width and height from a PNG's IHDR chunk; false when the file is not a PNG.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height)
{
    // Unbuffered: a scene names a hundred pictures or more, and a buffered stream read 8 KB of each to look
    // at 24 bytes.
    std::FILE* in = std::fopen(file.string().c_str(), "rb");
    if(!in)
        return false;
    std::setvbuf(in, nullptr, _IONBF, 0);
    std::array<unsigned char, 24> header{};
    size_t got = std::fread(header.data(), 1, header.size(), in);
    std::fclose(in);
    if(got != header.size())
        return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for(int i = 0; i < 8; ++i)
        if(header[static_cast<size_t>(i)] != signature[i])
            return false;
    // PNG stores numbers with the highest byte first: 00 00 01 2c becomes 256 + 44 = 300.
    auto be32 = [&](size_t at) {
        return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]);
    };
    // The width follows 8 signature bytes, 4 of chunk length and 4 of chunk type, hence offset 16;
    // the height is the next 4 bytes.
    width = be32(16);
    height = be32(20);
    // A number with its top bit set comes out negative and is refused together with zero. The
    // outputs are already written, so callers must drop them on false.
    return width > 0 && height > 0;
}
}

// The build's layout, given by CMake for this file alone (engine/CMakeLists.txt): the install's data folder
// relative to its executables, and this build's folder. CRYPTA_ASSET_DIR, the checkout's assets, is everyone's.
#if !defined(CRYPTA_DATA_FROM_BIN) || !defined(CRYPTA_BUILD_FOLDER)
#error "CRYPTA_DATA_FROM_BIN and CRYPTA_BUILD_FOLDER are set for this file by engine/CMakeLists.txt"
#endif

namespace {
// The folder an environment variable names, when it is set to an absolute path; empty otherwise.
std::filesystem::path AbsoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if(!value || !std::filesystem::path(value).is_absolute())
        return {};
    return value;
}

// Whether `inner` is `outer` or lies below it, both taken as the system resolves them (symbolic links followed).
bool IsInside(const std::filesystem::path& inner, const std::filesystem::path& outer)
{
    std::error_code error;
    std::filesystem::path a = std::filesystem::weakly_canonical(inner, error);
    if(error)
        return false;
    std::filesystem::path b = std::filesystem::weakly_canonical(outer, error);
    if(error || b.empty())
        return false;
    // The comparison goes by path steps, not characters: against /build, /build/bin gives "bin"
    // and /build itself ".", both inside, while /build2 gives "../build2" and is outside.
    std::filesystem::path relative = a.lexically_relative(b);
    return !relative.empty() && *relative.begin() != "..";
}
}

AssetFolderSearch AssetFolderSearch::ForThisProcess(std::filesystem::path chosen)
{
    AssetFolderSearch search;
    std::error_code error;
    if(!chosen.empty())
        search.chosen = std::filesystem::absolute(chosen, error);
    // If no absolute form can be had, the folder is kept as given, so that the request still shuts
    // out the other candidates.
    if(error)
        search.chosen = chosen;
    // The kernel's own record of the running file, symbolic links resolved: a link to an installed game in
    // another folder still finds the install's data.
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if(!error)
        search.executableFolder = executable.parent_path();
    search.dataFromExecutable = CRYPTA_DATA_FROM_BIN;
    if(std::filesystem::path home = AbsoluteFromEnvironment("XDG_DATA_HOME"); !home.empty())
        search.xdgDataFolders.push_back(home);
    else if(std::filesystem::path user = AbsoluteFromEnvironment("HOME"); !user.empty())
        search.xdgDataFolders.push_back(user / ".local" / "share");
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::string_view list = dirs && *dirs ? dirs : "/usr/local/share/:/usr/share/";
    for(size_t start = 0; start <= list.size();)
    {
        // The last entry has no colon after it, so min ends it at the list's size. "/a::/b" yields
        // "/a", an empty entry dropped as not absolute, and "/b"; start is then 7, past the size
        // of 6.
        size_t colon = std::min(list.find(':', start), list.size());
        std::filesystem::path folder(list.substr(start, colon - start));
        if(folder.is_absolute())
            search.xdgDataFolders.push_back(folder);
        start = colon + 1;
    }
    search.buildFolder = CRYPTA_BUILD_FOLDER;
    search.checkoutAssets = CRYPTA_ASSET_DIR;
    return search;
}

std::vector<std::filesystem::path> AssetFolderSearch::Candidates() const
{
    if(!chosen.empty())
        return {chosen};
    std::vector<std::filesystem::path> candidates;
    if(!executableFolder.empty())
    {
        candidates.push_back(executableFolder / "assets");
        if(!dataFromExecutable.empty())
            candidates.push_back((executableFolder / dataFromExecutable / "cryptaminer" / "assets").lexically_normal());
    }
    if(!executableFolder.empty() && !checkoutAssets.empty() && IsInside(executableFolder, buildFolder))
        candidates.push_back(checkoutAssets);
    for(const std::filesystem::path& folder : xdgDataFolders)
        candidates.push_back((folder / "cryptaminer" / "assets").lexically_normal());
    return candidates;
}

std::optional<std::filesystem::path> AssetFolderSearch::Find() const
{
    for(const std::filesystem::path& folder : Candidates())
        if(IsAssetFolder(folder))
            return folder;
    return std::nullopt;
}

bool AssetFolderSearch::IsAssetFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    return std::filesystem::is_regular_file(folder / "Glossa" / "LocalizationManager.json", error);
}

Resources::Resources(std::filesystem::path assetRoot) : assetRoot(std::move(assetRoot))
{
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) const
{
    // The entry may hold an empty optional: a path that was missing once stays missing, even if
    // its file appears later.
    if(auto it = resolved.find(path); it != resolved.end())
        return it->second;
    std::optional<std::filesystem::path> found;
    if(IsSafeResourcePath(path))
    {
        // The order settles ties: with both x.png and x.ogg present, "x" means the picture. The
        // empty extension comes last, so "x.json" is first tried as "x.json.png" and so on.
        static const char* extensions[] = {".png", ".ogg", ".wav", ".json", ".txt", ".ttf", ".otf", ""};
        std::error_code error;
        for(const char* extension : extensions)
        {
            std::filesystem::path candidate = assetRoot / (std::string(path) + extension);
            if(std::filesystem::is_regular_file(candidate, error))
            {
                found = candidate;
                break;
            }
        }
    }
    resolved.emplace(std::string(path), found);
    return found;
}

std::optional<Picture> Resources::LoadPicture(std::string_view path) const
{
    if(auto it = pictures.find(path); it != pictures.end())
        return it->second;
    std::optional<Picture> result;
    if(std::optional<std::filesystem::path> file = Resolve(path))
    {
        Picture picture{std::string(path), *file, 0, 0};
        if(ReadPngSize(*file, picture.width, picture.height))
            result = picture;
        else
            Log::Warning("Resources: \"" + std::string(path) + "\" is not a readable PNG picture");
    }
    // Failures are stored too, so the warning above appears once per path.
    pictures.emplace(std::string(path), result);
    return result;
}

void Resources::WarmPicture(std::string_view path)
{
    std::optional<Picture> picture = LoadPicture(path);
    if(!picture)
        return;
    if(pictureWarmer)
        pictureWarmer(*picture);
    else
        waitingWarmRequests.push_back(*picture);
}

void Resources::SetPictureWarmer(std::function<void(const Picture&)> warmer)
{
    pictureWarmer = std::move(warmer);
    if(!pictureWarmer)
        return;
    // The handler is already stored and exchange empties the list before the walk, so a request
    // made from inside the handler goes straight to it and leaves this loop alone.
    for(const Picture& picture : std::exchange(waitingWarmRequests, {}))
        pictureWarmer(picture);
}

std::optional<SoundClip> Resources::LoadSound(std::string_view path) const
{
    std::optional<std::filesystem::path> file = Resolve(path);
    if(!file)
        return std::nullopt;
    return SoundClip{std::string(path), *file};
}

std::optional<std::string> Resources::LoadText(std::string_view path) const
{
    // Overrides are looked up by the path as given, before Resolve and its path rules. Texts are
    // not cached, so a new override counts from the next call.
    if(auto it = textOverrides.find(path); it != textOverrides.end())
        return it->second;
    std::optional<std::filesystem::path> file = Resolve(path);
    if(!file)
        return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if(!in)
        return std::nullopt;
    std::ostringstream text;
    // An empty file sets the stream's fail bit, yet str() still gives an empty text, which callers
    // can tell from an absent one.
    text << in.rdbuf();
    return text.str();
}

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder)
{
    templates[std::move(path)] = std::move(builder);
}

// The pointer leads into the map: it stays valid while other templates are added, and registering
// the same path again changes the builder behind it.
const TemplateBuilder* Resources::FindTemplate(std::string_view path) const
{
    auto it = templates.find(path);
    return it == templates.end() ? nullptr : &it->second;
}

// Only LoadText sees the override; Resolve and Exists still answer from the asset folder.
void Resources::OverrideText(std::string path, std::string text)
{
    textOverrides[std::move(path)] = std::move(text);
}

} // namespace crypta
