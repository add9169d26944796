#include "engine/Resources.h"

#include "engine/Log.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

namespace {
// Whether a resource path stays inside the asset folder: relative, no "..", no empty or drive-like steps.
bool IsSafeResourcePath(std::string_view path)
{
    if(path.empty() || path.front() == '/' || path.front() == '\\')
        return false;
    for(char c : path)
        if(c == '\\' || c == '\0' || c == ':')
            return false;
    size_t start = 0;
    while(start <= path.size())
    {
        size_t slash = path.find('/', start);
        std::string_view step = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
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
    auto be32 = [&](size_t at) {
        return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]);
    };
    width = be32(16);
    height = be32(20);
    return width > 0 && height > 0;
}
}

Resources::Resources(std::filesystem::path assetRoot) : assetRoot(std::move(assetRoot))
{
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) const
{
    if(auto it = resolved.find(path); it != resolved.end())
        return it->second;
    std::optional<std::filesystem::path> found;
    if(IsSafeResourcePath(path))
    {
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
    if(auto it = textOverrides.find(path); it != textOverrides.end())
        return it->second;
    std::optional<std::filesystem::path> file = Resolve(path);
    if(!file)
        return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if(!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder)
{
    templates[std::move(path)] = std::move(builder);
}

const TemplateBuilder* Resources::FindTemplate(std::string_view path) const
{
    auto it = templates.find(path);
    return it == templates.end() ? nullptr : &it->second;
}

void Resources::OverrideText(std::string path, std::string text)
{
    textOverrides[std::move(path)] = std::move(text);
}
