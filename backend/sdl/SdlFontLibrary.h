#pragma once
// The fallback chain of fonts every text is drawn with, and the SDL_ttf fonts opened from it by pixel size.

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace crypta {

// What a face of the chain is for; the layout picks a face by the script of the characters.
enum class FontRole { Latin, Arabic, Devanagari, CjkJapanese, CjkKorean, CjkChinese };

// One face of the chain: a font file (a collection's face index), its role and weight.
struct FontSource {
    std::filesystem::path file;
    long faceIndex = 0;
    FontRole role = FontRole::Latin;
    bool bold = false;
    bool backup = false;   // only for characters no other face has (the system's full copy of a subset font)
};

// A font file's bytes, mapped read-only where the system can (FreeType touches only the tables it needs, so
// most pages are never read), otherwise read whole. Contract: the bytes stay put until this is destroyed; the
// file is the game's own asset and is not rewritten while the game runs (a mapped file cut short would fault).
class FontFileBytes {
    struct Tag {};

public:
    explicit FontFileBytes(Tag) {}
    // The file's bytes, or nullptr when it cannot be read or is empty or larger than an int can count.
    static std::shared_ptr<const FontFileBytes> Open(const std::filesystem::path& file);
    ~FontFileBytes();
    FontFileBytes(const FontFileBytes&) = delete;
    FontFileBytes& operator=(const FontFileBytes&) = delete;

    const unsigned char* Data() const { return data; }
    int Size() const { return size; }

private:
    const unsigned char* data = nullptr;
    int size = 0;
    void* mapped = nullptr;                 // the mapping, when mapped
    std::vector<unsigned char> readCopy;    // the bytes, when read instead
};

// Owns the chain and the opened fonts. The game's own fonts come from the asset folder's Fonts/; a face missing
// there is taken from Debian's Noto packages when installed (a development convenience, logged once), so a
// partial asset folder still draws every script. The CJK faces are subsets of the characters the translations
// use; the system's full collection, when installed, backs them up for any other character (opened only then). Needs only TTF_Init (no video), so it works headless.
// Contract: one thread (the main loop); pointers returned stay valid until the library is destroyed.
class SdlFontLibrary {
public:
    // Builds the standard chain from fontsFolder, then the system copies for missing faces.
    explicit SdlFontLibrary(const std::filesystem::path& fontsFolder);
    // Builds exactly the given chain (tests).
    explicit SdlFontLibrary(std::vector<FontSource> chain);
    ~SdlFontLibrary();
    SdlFontLibrary(const SdlFontLibrary&) = delete;
    SdlFontLibrary& operator=(const SdlFontLibrary&) = delete;

    // Whether at least one face of the chain could be opened.
    bool HasFonts();
    int FaceCount() const { return static_cast<int>(faces.size()); }
    const FontSource& Source(int face) const { return faces[static_cast<size_t>(face)].source; }
    // The face for a role and weight (bold falls back to regular), or -1 when the chain has none.
    int FindFace(FontRole role, bool bold) const;
    // The primary face (Latin) whose metrics set the line pitch; -1 when the chain is empty.
    int PrimaryFace(bool bold) const;
    // The face opened at a pixel size with a TTF_STYLE_* style (synthetic bold or italic), or nullptr when its
    // file cannot be opened (logged once). Each style is its own font: restyling one flushes its glyph cache.
    TTF_Font* Get(int face, int pixelSize, int style = TTF_STYLE_NORMAL);
    // Whether the face has a glyph for the code point (cached).
    bool Provides(int face, char32_t c);

private:
    struct Face {
        FontSource source;
        bool failed = false;
        std::shared_ptr<const FontFileBytes> bytes;   // the file, mapped once for every size
        std::map<std::pair<int, int>, TTF_Font*> bySize;   // key: pixel size, style
        std::unordered_map<char32_t, bool> coverage;
    };

    void AddFace(FontSource source);
    void AddStandardFaces(const std::filesystem::path& fontsFolder);
    bool LoadBytes(Face& face);

    std::vector<Face> faces;
    bool ttfReady = false;
    bool warnedBackup = false;
};

} // namespace crypta
