// directory_lock_test.cpp: saves of several writers take turns on the data
// directory, and a game can tell that another one plays on the same directory.
// Locks taken on separate descriptors conflict as between processes, so one
// test process stands for several games.
#include "platform/directory_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include "platform/file_io.h"
#include "support/fresh_dir.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Writes as the game's saves do, in its data directory.
constexpr WriteDesc kInData{.dataDirectory = true};

// Another writer's hold on the directory, as its save takes it.
class OtherWriter {
 public:
  explicit OtherWriter(const std::string& dir) : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
  }
  ~OtherWriter() { ::close(fd_); }
  void finish() { ::flock(fd_, LOCK_UN); }

 private:
  int fd_;
};

TEST(SaveLockTest, ASaveWaitsForTheOtherWritersSaveToFinish) {
  const std::string dir = freshTestDirectory();
  OtherWriter other(dir);
  std::thread finishing([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.finish();
  });
  const auto start = Clock::now();
  std::string reason;
  const bool saved = writeFileAtomically(dir + "/a.dat", std::vector<std::uint8_t>{1, 2}, reason, nullptr, kInData);
  const auto waited = Clock::now() - start;
  finishing.join();
  EXPECT_TRUE(saved) << reason;
  EXPECT_GE(waited, std::chrono::milliseconds(250));
}

TEST(SaveLockTest, ASaveGivesUpOnADirectoryLockedForTooLong) {
  const std::string dir = freshTestDirectory();
  std::string reason;
  ASSERT_TRUE(writeFileAtomically(dir + "/a.dat", std::vector<std::uint8_t>{1}, reason, nullptr, kInData)) << reason;
  OtherWriter stuck(dir);
  const auto start = Clock::now();
  EXPECT_FALSE(writeFileAtomically(dir + "/a.dat", std::vector<std::uint8_t>{2}, reason, nullptr, kInData));
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(kSaveLockPatienceMs));
  EXPECT_NE(reason.find("locked for 5 s"), std::string::npos) << reason;
  std::vector<std::uint8_t> back;
  ASSERT_TRUE(readWholeFile(dir + "/a.dat", 10, back, reason)) << reason;
  EXPECT_EQ(back, std::vector<std::uint8_t>{1});
}

TEST(DataDirectoryClaimTest, AGameTellsThatAnotherPlaysOnItsDirectory) {
  const std::string dir = freshTestDirectory();
  auto first = std::make_unique<DataDirectoryClaim>(dir);
  EXPECT_FALSE(first->anotherGameHoldsIt());
  auto second = std::make_unique<DataDirectoryClaim>(dir);
  EXPECT_TRUE(second->anotherGameHoldsIt());
  // The first game quits; the second one still plays there.
  first.reset();
  EXPECT_TRUE(DataDirectoryClaim(dir).anotherGameHoldsIt());
  second.reset();
  EXPECT_FALSE(DataDirectoryClaim(dir).anotherGameHoldsIt());
  // Another directory is another game's business.
  const std::string elsewhere = dir + "/elsewhere";
  fs::create_directories(elsewhere);
  DataDirectoryClaim here(dir);
  EXPECT_FALSE(DataDirectoryClaim(elsewhere).anotherGameHoldsIt());
}

TEST(DataDirectoryClaimTest, ALinkAtTheClaimsNameIsNotFollowed) {
  const std::string dir = freshTestDirectory();
  const std::string outside = dir + "/../claim-outside.txt";
  std::ofstream(outside) << "keep";
  fs::create_symlink(outside, dir + "/game.lock");
  const DataDirectoryClaim claim(dir);
  EXPECT_FALSE(claim.anotherGameHoldsIt());
  std::ifstream in(outside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep");
  // Nor was the outside file locked.
  const int fd = ::open(outside.c_str(), O_RDONLY | O_CLOEXEC);
  EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  ::close(fd);
  fs::remove(outside);
}

}  // namespace
}  // namespace gs::test
