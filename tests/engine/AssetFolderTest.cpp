// Where the game looks for its asset folder: the order of the places, which ones apply, and what counts.

#include "engine/Resources.h"

#include "tests/common/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

using namespace crypta;

namespace fs = std::filesystem;

namespace {
// A search of a game installed under /opt/cm (executable in /opt/cm/bin), built in /src/build.
AssetFolderSearch Installed()
{
    AssetFolderSearch search;
    search.executableFolder = "/opt/cm/bin";
    search.dataFromExecutable = "../share";
    // One folder ends in a slash and the others do not; the expected list in the order test has a
    // single separator in both cases.
    search.xdgDataFolders = {"/home/p/.local/share", "/usr/local/share/", "/usr/share"};
    search.buildFolder = "/src/build";
    search.checkoutAssets = "/src/assets";
    return search;
}

// Makes `folder` an asset folder (it holds the translations).
void MakeAssetFolder(const fs::path& folder)
{
    // The translations file alone makes the folder count: the Find test accepts folders holding
    // nothing but this file, with an empty JSON object in it.
    fs::create_directories(folder / "Glossa");
    WriteFile(folder / "Glossa" / "LocalizationManager.json", "{}");
}
}

TEST(AssetFolder, PlacesAreTriedInTheDocumentedOrder)
{
    AssetFolderSearch search = Installed();
    // The "../share" of the search is resolved against /opt/cm/bin, so the second place reads
    // /opt/cm/share with no ".." left in it. Each XDG folder gets "cryptaminer/assets" appended.
    std::vector<fs::path> expected{"/opt/cm/bin/assets", "/opt/cm/share/cryptaminer/assets",
                                   "/home/p/.local/share/cryptaminer/assets", "/usr/local/share/cryptaminer/assets",
                                   "/usr/share/cryptaminer/assets"};
    EXPECT_EQ(search.Candidates(), expected) << "outside its build folder the game never looks at the checkout";

    // The executable's and the XDG folders are still set here, so this shows that a chosen folder
    // replaces the whole list instead of going in front of it.
    search.chosen = "/my/assets";
    EXPECT_EQ(search.Candidates(), std::vector<fs::path>{"/my/assets"}) << "--assets-dir is the only place";
}

TEST(AssetFolder, TheCheckoutIsAPlaceOnlyForAGameInItsBuildFolder)
{
    TempDir build("crypta-build");
    fs::create_directories(build.path / "app");
    AssetFolderSearch search = Installed();
    search.buildFolder = build.path;
    struct Case {
        fs::path executableFolder;
        bool looksAtCheckout;
    };
    // The folder test has to work on whole path components after resolving "..": a plain text
    // prefix would accept the "-other" sibling, and the parent of the build folder lies outside
    // it.
    const Case cases[] = {
        {build.path / "app", true},
        {build.path, true},
        {build.path / "app" / ".." / "app", true},
        {build.path.string() + "-other/app", false},   // a sibling whose name only begins alike
        {build.path.parent_path(), false},
        {"/opt/cm/bin", false},
    };
    for(const Case& c : cases)
    {
        search.executableFolder = c.executableFolder;
        std::vector<fs::path> candidates = search.Candidates();
        auto checkout = std::find(candidates.begin(), candidates.end(), "/src/assets");
        EXPECT_EQ(checkout != candidates.end(), c.looksAtCheckout) << c.executableFolder;
        if(checkout != candidates.end())
        {
            // The executable gives two places, its own "assets" and the one under "../share", at
            // indexes 0 and 1, so the checkout lands at 2.
            EXPECT_EQ(checkout - candidates.begin(), 2) << "after the executable's places, before the XDG folders";
        }
    }
    // The build folder is still set, yet neither the executable's two places nor the checkout
    // remain: 3 is just the three XDG folders.
    search.executableFolder.clear();
    EXPECT_EQ(search.Candidates().size(), 3u) << "an unknown executable folder leaves the XDG folders only";
}

TEST(AssetFolder, FindTakesTheFirstFolderThatHoldsTheTranslations)
{
    TempDir root("crypta-assets");
    AssetFolderSearch search;
    search.executableFolder = root.path / "bin";
    search.dataFromExecutable = "../share";
    search.xdgDataFolders = {root.path / "xdg"};
    fs::create_directories(root.path / "bin" / "assets" / "Images");   // a folder by that name, but no assets
    MakeAssetFolder(root.path / "xdg" / "cryptaminer" / "assets");
    // The first place, bin/assets, exists but lacks the translations, and the second, under share,
    // does not exist yet, so the search goes on to the XDG folder.
    EXPECT_EQ(search.Find(), root.path / "xdg" / "cryptaminer" / "assets");

    MakeAssetFolder(root.path / "share" / "cryptaminer" / "assets");
    EXPECT_EQ(search.Find(), root.path / "share" / "cryptaminer" / "assets") << "the install beats the XDG folders";

    // Two valid folders exist by now, but the chosen one holds only Images, so the answer is
    // empty.
    search.chosen = root.path / "bin" / "assets";
    EXPECT_EQ(search.Find(), std::nullopt) << "a named folder without assets is not replaced by another";
}

TEST(AssetFolder, ThisProcessSearchReadsTheEnvironment)
{
    TempDir home("crypta-home");
    ::setenv("XDG_DATA_HOME", home.path.c_str(), 1);
    ::setenv("XDG_DATA_DIRS", "/first:relative/ignored::/second", 1);
    // The environment is read during this call; the variables are removed right after it and the
    // search keeps what it found.
    AssetFolderSearch search = AssetFolderSearch::ForThisProcess("some/assets");
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_DATA_DIRS");
    EXPECT_EQ(search.chosen, fs::current_path() / "some/assets") << "a relative --assets-dir is the current folder's";
    // XDG_DATA_HOME comes first. Of the four entries in XDG_DATA_DIRS, the relative one and the
    // empty one between the two colons are dropped, which leaves /first and /second.
    EXPECT_EQ(search.xdgDataFolders, (std::vector<fs::path>{home.path, "/first", "/second"}));
    EXPECT_FALSE(search.executableFolder.empty());
    // This test runs from its build folder, so a game there would look at the checkout right after its own places.
    search.chosen.clear();
    EXPECT_EQ(search.Candidates().at(2), fs::path(CRYPTA_ASSET_DIR));
    EXPECT_TRUE(AssetFolderSearch::IsAssetFolder(CRYPTA_ASSET_DIR));

    // With both variables unset the two standard system folders are used. They are checked from
    // the end of the list because what stands before them depends on the user's environment.
    AssetFolderSearch defaults = AssetFolderSearch::ForThisProcess({});
    ASSERT_GE(defaults.xdgDataFolders.size(), 2u);
    EXPECT_EQ(defaults.xdgDataFolders.end()[-2], "/usr/local/share/");
    EXPECT_EQ(defaults.xdgDataFolders.end()[-1], "/usr/share/");
}
