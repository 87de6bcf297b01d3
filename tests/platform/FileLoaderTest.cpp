/*
 * Checks how packaged files are loaded by a path relative to the asset directory, and where that
 * directory lies by default. load() only starts a request; its COMPLETE or IO_ERROR arrives in a
 * later frame, so tests add listeners, call load() and then advance the virtual clock by 17 ms,
 * just over one frame at 60 per second. The asset directory is shared by the whole process, so
 * whoever changes it puts the old value back.
 */
#include "platform/FileLoader.h"
#include "platform/Assets.h"
#include "platform/HeadlessBackend.h"
#include "platform/Runtime.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

using namespace platform;
namespace fs = std::filesystem;

namespace {

class FileLoaderTest : public testing::Test {
  protected:
    FileLoaderTest() : rt(std::make_unique<HeadlessBackend>(1280, 800), Runtime::Clock::Virtual) {
        fs::create_directories(dir / "workers");
        // The explicit length of 7 keeps the zero byte and the 0xff after it; built from the
        // literal alone, the string would end at the zero.
        std::ofstream(dir / "workers" / "vecl.swf", std::ios::binary) << std::string("vecl\n\0\xff", 7);
        Assets::setDirectory(dir);
        rt.advance(100);
    }
    ~FileLoaderTest() override { Assets::setDirectory(previous); }

    // Members are initialized in this order: the old directory is saved before the constructor
    // body replaces it, and folder exists before dir takes its path. The runtime comes last, so it
    // is destroyed before the folder.
    fs::path previous = Assets::directory();
    testsupport::TempDir folder{"assets"};
    const fs::path dir = folder.path();
    Runtime rt;
};

TEST_F(FileLoaderTest, CompleteOnALaterFrameWithTheBytes) {
    FileLoader loader;
    int complete = 0, errors = 0;
    ByteArray seen;
    loader.addEventListener(Event::COMPLETE, [&](Event& e) {
        ++complete;
        // Copied inside the handler to show that the bytes are already there when COMPLETE is
        // sent; the last check shows that the loader still holds them afterwards.
        seen = static_cast<FileLoader*>(e.target)->bytes();
    });
    loader.addEventListener(Event::IO_ERROR, [&](Event&) { ++errors; });
    loader.load("workers/vecl.swf");
    EXPECT_EQ(complete, 0) << "never inside load()";
    rt.advance(17);
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(seen, (ByteArray{'v', 'e', 'c', 'l', '\n', 0, 0xff}));
    EXPECT_EQ(loader.bytes(), seen);
}

TEST_F(FileLoaderTest, MissingOrRefusedFilesGiveIoErrorAndOneLineNamingThem) {
    // Things a packaged file must not be: reading them would block or fill the memory.
    ASSERT_EQ(mkfifo((dir / "workers" / "fifo.swf").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "workers" / "zero.swf");
    std::ofstream(dir / "workers" / "huge.swf").close();
    // Sets the length to 17,825,792 bytes without writing them.
    fs::resize_file(dir / "workers" / "huge.swf", 17u << 20);
    for (std::string path :
         {"workers/missing.swf", "workers", "../outside.txt", "workers/../../x", "/etc/hostname", "",
          "workers/fifo.swf", "workers/zero.swf", "workers/huge.swf"}) {
        SCOPED_TRACE(path);
        FileLoader loader;
        int complete = 0, errors = 0;
        loader.addEventListener(Event::COMPLETE, [&](Event&) { ++complete; });
        loader.addEventListener(Event::IO_ERROR, [&](Event&) { ++errors; });
        // Only load() runs under the capture, so the message has to be written there, while the
        // event still waits for a frame.
        testing::internal::CaptureStderr();
        loader.load(path);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        // An empty path is found in any text, so for that case the line count is the check that
        // matters.
        EXPECT_NE(err.find(path), std::string::npos) << err;
        rt.advance(17);
        EXPECT_EQ(complete, 0);
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(loader.bytes().empty());
    }
}

TEST_F(FileLoaderTest, LoaderGoneOrReusedBeforeDelivery) {
    int complete = 0;
    {
        // Destroyed at the end of this block with its request still pending; the frame that
        // follows must not deliver to it.
        FileLoader gone;
        gone.addEventListener(Event::COMPLETE, [&](Event&) { ++complete; });
        gone.load("workers/vecl.swf");
    }
    rt.advance(17);
    EXPECT_EQ(complete, 0);

    // A second load replaces the first: one event, for the second file.
    std::ofstream(dir / "other.bin", std::ios::binary) << "xyz";
    FileLoader loader;
    std::vector<std::string> paths;
    // Reads the path at delivery, which shows both how many events came and which file they were
    // for.
    loader.addEventListener(Event::COMPLETE, [&](Event&) { paths.push_back(loader.path()); });
    loader.load("workers/vecl.swf");
    loader.load("other.bin");
    rt.advance(17);
    EXPECT_EQ(paths, std::vector<std::string>{"other.bin"});
    EXPECT_EQ(loader.bytes(), (ByteArray{'x', 'y', 'z'}));
}

TEST(AssetsTest, DefaultIsBesideTheExecutable) {
    fs::path previous = Assets::directory();
    Assets::setDirectory({});
    // On Linux this link names the running binary, so the expected folder does not depend on the
    // working directory.
    const fs::path expected = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    EXPECT_EQ(Assets::directory(), expected);
    EXPECT_EQ(Assets::resolve("sounds/click.wav"), expected / "sounds" / "click.wav");
    Assets::setDirectory(previous);
}

} // namespace
