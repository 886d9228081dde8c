// Where the game finds its files however it is started, and what it says
// about a picture or clip that is missing, empty or does not decode.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fake_raylib/fake_raylib.h"
#include "shell/assetfiles.h"
#include "common/platform.h"

namespace fs = std::filesystem;

namespace {

// A fresh, empty folder under the test's temporary folder.
fs::path Fresh(const std::string &name) {
    const fs::path folder = fs::path(::testing::TempDir()) / ("assetfiles-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return fs::weakly_canonical(folder);
}

void MakeFolder(const fs::path &folder) { fs::create_directories(folder); }

void Write(const fs::path &file, const std::string &content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// ---- Where the files are found ----------------------------------------------------

TEST(GameFolderTest, AWorkingFolderThatHoldsTheFilesIsKeptEvenWithOnlySomeOfThem) {
    const fs::path root = Fresh("working");
    MakeFolder(root / "play" / "version");  // a folder with damaged or missing pictures is still the player's choice
    MakeFolder(root / "bin" / "graphics");
    EXPECT_EQ(Platform_GameFolder((root / "play").string(), (root / "bin").string()), (root / "play").string());
}

TEST(GameFolderTest, StartedElsewhereTheGameFindsItsFilesBesideTheExecutable) {
    const fs::path root = Fresh("beside");
    MakeFolder(root / "elsewhere");
    MakeFolder(root / "unpacked" / "sounds");
    EXPECT_EQ(Platform_GameFolder((root / "elsewhere").string(), (root / "unpacked").string()),
              (root / "unpacked").string());
}

TEST(GameFolderTest, AnInstalledGameFindsTheInstalledDataFolder) {
    const fs::path prefix = Fresh("installed");
    MakeFolder(prefix / "home");
    MakeFolder(prefix / "lib/games/corvane-vandrel");
    MakeFolder(prefix / "share/games/corvane-vandrel/graphics");
    EXPECT_EQ(Platform_GameFolder((prefix / "home").string(), (prefix / "lib/games/corvane-vandrel").string()),
              (prefix / "share/games/corvane-vandrel").string());
}

#ifdef CV_SOURCE_FROM_BINARY
TEST(GameFolderTest, AGameStartedInItsBuildFolderFindsTheSourceTree) {
    // The build folder lies where this test's own build lies relative to the sources.
    const fs::path root = Fresh("source");
    const fs::path build = root / "a/b/c/build";
    MakeFolder(build);
    // The sources need not be the build folder's parent (a copy may build elsewhere).
    MakeFolder(build / CV_SOURCE_FROM_BINARY / "graphics");
    const fs::path source = fs::canonical(build / CV_SOURCE_FROM_BINARY);
    EXPECT_EQ(Platform_GameFolder(build.string(), build.string()), source.string());
}
#endif

TEST(GameFolderTest, WithTheFilesNowhereTheWorkingFolderStays) {
    const fs::path root = Fresh("nowhere");
    MakeFolder(root / "here");
    MakeFolder(root / "bin");
    EXPECT_EQ(Platform_GameFolder((root / "here").string(), (root / "bin").string()), (root / "here").string());
    EXPECT_EQ(Platform_GameFolder((root / "here").string(), ""), (root / "here").string());
}

// ---- What the reader says -----------------------------------------------------------

class AssetFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fake::Reset();
        AssetFiles_Reset();
        folder = Fresh("reader");
    }
    void TearDown() override { EXPECT_EQ(fake::LiveAllocations(), 0); }
    // Reads `name` as raylib would, gives the memory back, and returns what
    // went to stderr; `size` gets the size handed over.
    std::string Read(const std::string &name, int *size = nullptr) {
        const std::string path = (folder / name).string();
        int dataSize = -1;
        ::testing::internal::CaptureStderr();
        unsigned char *data = AssetFiles_Read(path.c_str(), &dataSize);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(data == nullptr, dataSize == 0);
        MemFree(data);
        if (size) *size = dataSize;
        return said;
    }
    fs::path folder;
};

TEST_F(AssetFilesTest, StartRoutesRaylibsFileReadsThroughTheReader) {
    AssetFiles_Start();
    EXPECT_EQ(fake::FileDataReader(), &AssetFiles_Read);
}

TEST_F(AssetFilesTest, GoodFilesAreHandedOverWholeAndNotNamed) {
    const std::string png = std::string("\x89PNG", 4) + "rest of a picture";
    Write(folder / "graphics/Ship.png", png);
    Write(folder / "graphics/Coin.gif", "GIF89a frames");
    Write(folder / "sounds/Up.wav", "RIFF wave");
    Write(folder / "version/Version.txt", "1.0\n");
    int size = 0;
    EXPECT_EQ(Read("graphics/Ship.png", &size), "");
    EXPECT_EQ(size, static_cast<int>(png.size()));
    EXPECT_EQ(Read("graphics/Coin.gif"), "");
    EXPECT_EQ(Read("sounds/Up.wav"), "");
    EXPECT_EQ(Read("version/Version.txt"), "");
}

struct BadFileCase {
    const char *name;
    const char *file;
    const char *content;  // null: the file does not exist
    const char *problem;
    bool handedOver;      // the bytes still go to raylib, whose loader then fails on them
};

TEST_F(AssetFilesTest, EachBadFileIsNamedInOneLineWithWhatIsWrong) {
    const BadFileCase cases[] = {
        {"missing picture", "graphics/Ship.png", nullptr, "is missing", false},
        {"empty clip", "sounds/Up.wav", "", "is empty", false},
        {"picture of random bytes", "graphics/Planet.png", "not a picture at all", "cannot be decoded", true},
        {"GIF cut inside its header", "graphics/Coin.gif", "GI", "cannot be decoded", true},
        {"clip that is not a wave", "sounds/Coin.wav", "OggS", "cannot be decoded", true},
    };
    for (const BadFileCase &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.content) Write(folder / c.file, c.content);
        int size = -1;
        const std::string said = Read(c.file, &size);
        EXPECT_EQ(said, "Corvane Vandrel: " + (folder / c.file).string() + " " + c.problem + "; playing on without it\n");
        EXPECT_EQ(size > 0, c.handedOver);
    }
}

TEST_F(AssetFilesTest, AFileThatFailsAtEveryRoundStartIsNamedOnce) {
    Write(folder / "graphics/Ship.png", "garbage");
    EXPECT_NE(Read("graphics/Ship.png"), "");
    EXPECT_EQ(Read("graphics/Ship.png"), "");
    EXPECT_NE(Read("graphics/Gone.png"), "");
    EXPECT_EQ(Read("graphics/Gone.png"), "");
    ::testing::internal::CaptureStderr();
    AssetFiles_Report((folder / "graphics/Gone.png").string().c_str(), "is missing");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
