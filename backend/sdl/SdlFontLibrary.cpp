/*
 * Builds an ordered list of font faces and opens them on demand, one SDL_ttf font for each pixel
 * size and style asked for. The constructors only record sources; a file is first read when Get
 * needs it, and faces from the same file share its bytes. Provides answers glyph questions through
 * Get and remembers the results. A face that fails to open is marked failed and is passed over
 * from then on by FindFace, PrimaryFace and Get. Fonts read from the shared bytes for as long as
 * they are open, so the bytes must outlive them.
 */
#include "backend/sdl/SdlFontLibrary.h"

#include "engine/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
namespace crypta {

// Selects both the mapping in FontFileBytes::Open and the matching unmapping in the destructor.
#define CRYPTA_FONTS_MAPPED 1
#else
#define CRYPTA_FONTS_MAPPED 0
#endif

namespace {
// The faces of the chain in the order the layout falls back through them.
struct StandardFace {
    const char* assetName;     // under the asset folder's Fonts/
    const char* systemFile;    // Debian's copy, used when the asset is missing
    // Index of the face inside systemFile; the asset files are always opened at index 0.
    long systemFace;
    FontRole role;
    bool bold;
};

// Order matters: faces get their indices from it, and PrimaryFace falls back to the first usable
// one. The three CJK languages share one system collection for each weight and differ only in the
// index: 0 Japanese, 1 Korean, 2 Chinese.
const StandardFace standardFaces[] = {
    {"NotoSans-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0, FontRole::Latin, false},
    {"NotoSans-Bold.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0, FontRole::Latin, true},
    {"NotoSansArabic-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf", 0,
     FontRole::Arabic, false},
    {"NotoSansArabic-Bold.ttf", "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", 0, FontRole::Arabic,
     true},
    {"NotoSansDevanagari-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf", 0,
     FontRole::Devanagari, false},
    {"NotoSansDevanagari-Bold.ttf", "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf", 0,
     FontRole::Devanagari, true},
    {"NotoSansCJKjp-Regular.otf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0,
     FontRole::CjkJapanese, false},
    {"NotoSansCJKjp-Bold.otf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 0, FontRole::CjkJapanese,
     true},
    {"NotoSansCJKkr-Regular.otf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 1,
     FontRole::CjkKorean, false},
    {"NotoSansCJKkr-Bold.otf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 1, FontRole::CjkKorean,
     true},
    {"NotoSansCJKsc-Regular.otf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2,
     FontRole::CjkChinese, false},
    {"NotoSansCJKsc-Bold.otf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2, FontRole::CjkChinese,
     true},
};

// The error_code overload makes a missing or unreadable path answer false instead of throwing.
// Directories are refused too.
bool FileExists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}
}

std::shared_ptr<const FontFileBytes> FontFileBytes::Open(const std::filesystem::path& file)
{
    std::error_code error;
    std::uintmax_t length = std::filesystem::file_size(file, error);
    // The upper limit is int because SDL_RWFromConstMem takes the size as an int. An empty file is
    // refused here, before mmap, which rejects a zero length.
    if(error || length == 0 || length > static_cast<std::uintmax_t>(std::numeric_limits<int>::max()))
        return nullptr;
    auto bytes = std::make_shared<FontFileBytes>(Tag{});
    bytes->size = static_cast<int>(length);
#if CRYPTA_FONTS_MAPPED
    // A font of the chain is half a megabyte or more, of which a frame's glyphs need a few pages: a private
    // read-only mapping costs page-cache lookups for those pages only, instead of copying the whole file.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    // If opening or mapping fails, control falls through to the plain read below, so a file system
    // without mmap support still works.
    if(fd >= 0)
    {
        void* mapping = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
        ::close(fd);
        // The mapping stays valid after the descriptor is closed, so only its address has to be
        // kept, for the destructor to unmap.
        if(mapping != MAP_FAILED)
        {
            bytes->mapped = mapping;
            bytes->data = static_cast<const unsigned char*>(mapping);
            return bytes;
        }
    }
#endif
    // One read of the whole file: reading it through stream iterators, a byte at a time, cost more than
    // FreeType's opening of the face.
    std::ifstream in(file, std::ios::binary);
    if(!in)
        return nullptr;
    bytes->readCopy.resize(static_cast<size_t>(length));
    if(!in.read(reinterpret_cast<char*>(bytes->readCopy.data()), static_cast<std::streamsize>(length)))
        return nullptr;
    // Taken after the resize, which is the last change to the vector, so the pointer stays valid.
    bytes->data = bytes->readCopy.data();
    return bytes;
}

FontFileBytes::~FontFileBytes()
{
#if CRYPTA_FONTS_MAPPED
    // Null when the bytes were read instead; the vector then frees them itself.
    if(mapped)
        ::munmap(mapped, static_cast<size_t>(size));
#endif
}

SdlFontLibrary::SdlFontLibrary(const std::filesystem::path& fontsFolder)
{
    // Remembered because every Get refuses to work without SDL_ttf, and the destructor may only
    // balance a TTF_Init that succeeded.
    ttfReady = TTF_Init() == 0;
    if(!ttfReady)
        Log::Error(std::string("Text: SDL_ttf could not start: ") + TTF_GetError());
    AddStandardFaces(fontsFolder);
}

SdlFontLibrary::SdlFontLibrary(std::vector<FontSource> chain)
{
    ttfReady = TTF_Init() == 0;
    if(!ttfReady)
        Log::Error(std::string("Text: SDL_ttf could not start: ") + TTF_GetError());
    for(FontSource& source : chain)
        AddFace(std::move(source));
}

SdlFontLibrary::~SdlFontLibrary()
{
    // Fonts close first, since they still refer to the file bytes; clearing the faces then
    // releases those bytes, and SDL_ttf shuts down last.
    for(Face& face : faces)
        for(auto& [size, font] : face.bySize)
            TTF_CloseFont(font);
    faces.clear();
    if(ttfReady)
        TTF_Quit();
}

// Each standard face comes from the assets, else from the system, else it is left out with a
// warning. With the Korean regular asset and the system collection both present, the asset joins
// the chain at face 0 and the collection's face 1 is queued as its backup.
void SdlFontLibrary::AddStandardFaces(const std::filesystem::path& fontsFolder)
{
    std::vector<std::string> fromSystem;
    // Held back until the loop ends, so that every backup gets a higher index than all the regular
    // faces and a search in chain order meets it last.
    std::vector<FontSource> backups;
    for(const StandardFace& standard : standardFaces)
    {
        std::filesystem::path own = fontsFolder / standard.assetName;
        if(FileExists(own))
        {
            AddFace({own, 0, standard.role, standard.bold});
            // Only the CJK assets are cut down to certain characters, so only they get a full
            // system copy behind them.
            bool subset = standard.role == FontRole::CjkJapanese || standard.role == FontRole::CjkKorean ||
                          standard.role == FontRole::CjkChinese;
            if(subset && FileExists(standard.systemFile))
                backups.push_back({standard.systemFile, standard.systemFace, standard.role, standard.bold, true});
            continue;
        }
        if(FileExists(standard.systemFile))
        {
            AddFace({standard.systemFile, standard.systemFace, standard.role, standard.bold});
            fromSystem.push_back(standard.assetName);
            continue;
        }
        Log::Warning(std::string("Text: no font ") + standard.assetName + " in " + fontsFolder.string() +
                     " nor on the system; its script draws with another face");
    }
    for(FontSource& backup : backups)
        AddFace(std::move(backup));
    if(!fromSystem.empty())
    {
        std::string list;
        for(const std::string& name : fromSystem)
            list += (list.empty() ? "" : ", ") + name;
        Log::Warning("Text: " + fontsFolder.string() + " lacks " + list + "; using the system's Noto copies");
    }
}

void SdlFontLibrary::AddFace(FontSource source)
{
    Face face;
    face.source = std::move(source);
    faces.push_back(std::move(face));
}

// Opens faces in chain order until one succeeds. Those that fail on the way are marked failed, and
// the one that opens stays cached at size 16.
bool SdlFontLibrary::HasFonts()
{
    for(int i = 0; i < FaceCount(); ++i)
        if(Get(i, 16))
            return true;
    return false;
}

// An exact weight match wins at once; otherwise the first regular face of the role is returned.
// Asking for regular when the role only has bold gives -1. The answer can change after a failed
// Get, because failed faces are skipped.
int SdlFontLibrary::FindFace(FontRole role, bool bold) const
{
    int regular = -1;
    for(int i = 0; i < FaceCount(); ++i)
    {
        const FontSource& s = faces[static_cast<size_t>(i)].source;
        if(s.role != role || s.backup || faces[static_cast<size_t>(i)].failed)
            continue;
        if(s.bold == bold)
            return i;
        if(!s.bold && regular < 0)
            regular = i;
    }
    return regular;
}

int SdlFontLibrary::PrimaryFace(bool bold) const
{
    int latin = FindFace(FontRole::Latin, bold);
    if(latin >= 0)
        return latin;
    // With no usable Latin face, the first one that has not failed sets the metrics, whatever its
    // role or weight.
    for(int i = 0; i < FaceCount(); ++i)
        if(!faces[static_cast<size_t>(i)].failed)
            return i;
    return -1;
}

bool SdlFontLibrary::LoadBytes(Face& face)
{
    if(face.bytes)
        return true;
    // Shared between faces of one collection file so a .ttc is read once.
    for(Face& other : faces)
        if(&other != &face && other.bytes && other.source.file == face.source.file)
        {
            // Shares ownership, so the bytes last until the last face using them is gone.
            face.bytes = other.bytes;
            return true;
        }
    face.bytes = FontFileBytes::Open(face.source.file);
    return face.bytes != nullptr;
}

TTF_Font* SdlFontLibrary::Get(int faceIndex, int pixelSize, int style)
{
    if(!ttfReady || faceIndex < 0 || faceIndex >= FaceCount())
        return nullptr;
    Face& face = faces[static_cast<size_t>(faceIndex)];
    if(face.failed)
        return nullptr;
    // Clamped before the lookup, so sizes of zero or below share the cache entry of size 1.
    pixelSize = std::max(1, pixelSize);
    if(auto it = face.bySize.find({pixelSize, style}); it != face.bySize.end())
        return it->second;
    TTF_Font* font = nullptr;
    if(LoadBytes(face))
    {
        // The stream only points into face.bytes and copies nothing. The 1 in the open call hands
        // the stream over to SDL_ttf, which closes it even when opening fails.
        SDL_RWops* rw = SDL_RWFromConstMem(face.bytes->Data(), face.bytes->Size());
        if(rw)
            font = TTF_OpenFontIndexRW(rw, 1, pixelSize, face.source.faceIndex);
    }
    if(!font)
    {
        // Marks the whole face, not just this size: later calls return nullptr at once, without
        // another attempt or log line.
        face.failed = true;
        Log::Error("Text: cannot open font " + face.source.file.string() + " (face " +
                   std::to_string(face.source.faceIndex) + "): " + TTF_GetError());
        return nullptr;
    }
    // Hinting "light" keeps shapes close to the outlines at every scale of the canvas.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A newly opened font already has the normal style, so only the others need setting.
    if(style != TTF_STYLE_NORMAL)
        TTF_SetFontStyle(font, style);
    face.bySize.emplace(std::make_pair(pixelSize, style), font);
    return font;
}

// Glyph coverage does not depend on size or style, so one cached answer per character is enough
// and any font already opened from the face can give it. Size 16 is opened only when there is
// none, which for a backup face is what first loads the system file.
bool SdlFontLibrary::Provides(int faceIndex, char32_t c)
{
    if(faceIndex < 0 || faceIndex >= FaceCount())
        return false;
    Face& face = faces[static_cast<size_t>(faceIndex)];
    if(auto it = face.coverage.find(c); it != face.coverage.end())
        return it->second;
    TTF_Font* font = face.bySize.empty() ? Get(faceIndex, 16) : face.bySize.begin()->second;
    bool provided = font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
    // A face that could not be opened is cached as not having the character.
    face.coverage.emplace(c, provided);
    if(provided && face.source.backup && !warnedBackup)
    {
        // One flag for the whole library: only the first such character is logged, whichever
        // backup face supplies it.
        warnedBackup = true;
        // The code point is padded to at least four hex digits: 0xE9 prints as 00E9, 0x1F600 as
        // 1F600.
        Log::Warning("Text: a character outside the game's CJK font subset (U+" + [c] {
            char hex[16];
            std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(c));
            return std::string(hex);
        }() + ") is drawn with the system's font; regenerate the subset for the new texts");
    }
    return provided;
}

} // namespace crypta
