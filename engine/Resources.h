#pragma once
// Resources by path: pictures ("Images/…"), sounds ("Audio/…"), templates ("prefabs/…") and data
// ("Glossa/LocalizationManager"). A missing resource is an absent result, never a crash.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crypta {

class GameObject;

// A picture known to exist: its resource path, file and pixel size (read from the file's header).
struct Picture {
    std::string path;
    std::filesystem::path file;
    int width = 0;
    int height = 0;
};

// A sound clip known to exist.
struct SoundClip {
    std::string path;
    std::filesystem::path file;
};

// Where a run of the game looks for its asset folder, and in which order: the one place that decides it. A folder
// counts when it holds the translations (Glossa/LocalizationManager.json), which every run reads.
//  1. the folder named with --assets-dir, and then nowhere else: a folder asked for by name that is no asset
//     folder is an error, never silently replaced by another;
//  2. `assets` next to the executable (an unpacked archive);
//  3. `cryptaminer/assets` in the data folder of an install, `../share` from the executable's folder (so an
//     installed game can be moved with its prefix);
//  4. the checkout's `assets`, only for an executable inside the build folder it was built in (`./run.sh play`):
//     an installed or moved game never reads a checkout by chance, and a game built from the checkout never
//     reads the older assets of an earlier install in the XDG folders;
//  5. `cryptaminer/assets` under $XDG_DATA_HOME (default ~/.local/share), then under each folder of
//     $XDG_DATA_DIRS (default /usr/local/share:/usr/share); relative entries are ignored, as the XDG rules say.
struct AssetFolderSearch {
    std::filesystem::path chosen;            // --assets-dir (made absolute); empty: not given
    std::filesystem::path executableFolder;  // empty: unknown, and steps 2 to 4 are skipped
    std::filesystem::path dataFromExecutable;  // step 3's "../share" (the install's layout)
    std::filesystem::path buildFolder;       // step 4: this build's folder and the checkout's asset folder
    std::filesystem::path checkoutAssets;
    std::vector<std::filesystem::path> xdgDataFolders;  // step 5, in order

    // The search of this process: its executable (/proc/self/exe), its environment, this build's layout.
    static AssetFolderSearch ForThisProcess(std::filesystem::path chosen);
    // Every folder to try, in order (step 4 only when it applies).
    std::vector<std::filesystem::path> Candidates() const;
    // The first candidate that is an asset folder; nothing when none is.
    std::optional<std::filesystem::path> Find() const;
    // Whether the folder holds the game's assets.
    static bool IsAssetFolder(const std::filesystem::path& folder);
};

// Builds a template's objects under a parent and returns the new top object.
using TemplateBuilder = std::function<GameObject*(GameObject* parent)>;

// Resolves resource paths against the asset folder. Paths are relative, '/'-separated and have no extension in
// code; the file is the first of path + ".png", ".ogg", ".wav", ".json", ".txt", ".ttf", ".otf", or the path as
// written. A path that is absolute or climbs out of the asset folder ("..") is refused (reads as absent), since
// some paths come from data files.
class Resources {
public:
    explicit Resources(std::filesystem::path assetRoot);

    const std::filesystem::path& AssetRoot() const { return assetRoot; }
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;
    bool Exists(std::string_view path) const { return Resolve(path).has_value(); }

    std::optional<Picture> LoadPicture(std::string_view path) const;
    // Asks for the picture to be made ready for drawing ahead of its first use (the drawing backend decodes it
    // on a worker thread): for a large picture of a screen that comes next. Requests made before a backend
    // serves them wait for it; without one they cost nothing but their list. A missing picture is ignored.
    void WarmPicture(std::string_view path);
    // The backend's handler of warm requests (empty: none); installing one hands it the waiting requests.
    void SetPictureWarmer(std::function<void(const Picture&)> warmer);
    std::optional<SoundClip> LoadSound(std::string_view path) const;
    // The whole file as text; absent when missing or unreadable.
    std::optional<std::string> LoadText(std::string_view path) const;

    // Templates are code: scene modules register their builders by path ("prefabs/CryptaRow").
    void RegisterTemplate(std::string path, TemplateBuilder builder);
    const TemplateBuilder* FindTemplate(std::string_view path) const;

    // A data text supplied in memory under a path, found before the asset folder (tests, tools).
    void OverrideText(std::string path, std::string text);

private:
    std::filesystem::path assetRoot;
    std::map<std::string, TemplateBuilder, std::less<>> templates;
    std::map<std::string, std::string, std::less<>> textOverrides;
    mutable std::map<std::string, std::optional<std::filesystem::path>, std::less<>> resolved;
    // Pictures known so far: a screen that sets the same picture on many rows reads its header once.
    mutable std::map<std::string, std::optional<Picture>, std::less<>> pictures;
    std::function<void(const Picture&)> pictureWarmer;
    std::vector<Picture> waitingWarmRequests;
};

} // namespace crypta
