// directory_lock_test.cpp: saves of several writers take turns on the data
// directory, in the order they asked, and a game can tell that another one
// plays on the same directory.
// Locks taken on separate descriptors conflict as between processes, so one
// test process stands for several games.
#include "platform/directory_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <vector>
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

// Tickets handed out so far in the directory's save queue (its first 8 bytes, little-endian).
std::uint64_t ticketsTaken(const std::string& dir) {
  std::ifstream in(dir + "/" + kSaveQueueFile, std::ios::binary);
  unsigned char count[8] = {};
  in.read(reinterpret_cast<char*>(count), sizeof count);
  std::uint64_t n = 0;
  for (int i = 7; i >= 0; --i) n = n << 8 | count[i];
  return n;
}

TEST(SaveLockTest, WaitingSaversGetTheLockInTheOrderTheyAsked) {
  const std::string dir = freshTestDirectory();
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  auto holder = std::make_unique<SaveLock>(dirFd);
  ASSERT_TRUE(holder->held());
  // Three savers ask in turn, each once the one before is waiting; the first of them then
  // asks again at once, as a game saving without pause would, and must queue behind the rest.
  std::mutex m;
  std::vector<int> order;
  std::vector<std::thread> savers;
  const auto save = [&](int who) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    {
      const SaveLock lock(fd);
      EXPECT_TRUE(lock.held()) << who;
      const std::lock_guard<std::mutex> note(m);
      order.push_back(who);
    }
    ::close(fd);
  };
  for (int who = 1; who <= 3; ++who) {
    savers.emplace_back([&, who] {
      save(who);
      if (who == 1) save(4);
    });
    const auto giveUp = Clock::now() + std::chrono::seconds(2);
    while (ticketsTaken(dir) < static_cast<std::uint64_t>(who) + 1 && Clock::now() < giveUp) std::this_thread::yield();
    EXPECT_EQ(ticketsTaken(dir), static_cast<std::uint64_t>(who) + 1) << "saver " << who << " took no ticket";
  }
  holder.reset();
  for (std::thread& t : savers) t.join();
  ::close(dirFd);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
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
