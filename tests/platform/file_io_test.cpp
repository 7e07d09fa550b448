// file_io_test.cpp: whole-file reads and replacement that never loses the old file.
#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/directory_lock.h"

namespace gs {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Writes as the game's saves do, in its data directory.
constexpr WriteDesc kInData{.dataDirectory = true};

// A fresh directory per test, removed afterwards.
class FileIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name together keep test processes that run side by side out of
    // each other's directories.
    dir_ = fs::temp_directory_path() / ("gs_file_io_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed leaves its directory behind, and a later process may get the same id.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const char* name) const { return (dir_ / name).string(); }

  // Every name in the test's directory but the save lock's queue, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    // Saves made with kInData leave the queue file in the directory. It is passed over so that the
    // tests can compare the whole listing, which is sorted because directory order is unspecified.
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename() != kSaveQueueFile) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  // The file's bytes, read independently of the code under test.
  static Bytes contents(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }

  fs::path dir_;
};

// Fails the write after `budget` bytes, the way a full disk does.
class FullDisk : public FileOps {
 public:
  explicit FullDisk(std::size_t budget) : budget_(budget) {}
  ssize_t write(int fd, const void* data, std::size_t size) override {
    if (budget_ == 0) {
      errno = ENOSPC;
      return -1;
    }
    // The write that reaches the limit is a short one, not an error. With a budget of 32 and 64
    // bytes to write, the first call stores 32 and returns 32, and the call for the rest gets
    // ENOSPC. A writer that took the short count for success would leave half a file.
    const std::size_t n = std::min(size, budget_);
    budget_ -= n;
    return FileOps::write(fd, data, n);
  }

 private:
  std::size_t budget_;
};

// Fails one of the later steps with the given errno.
class FailingStep : public FileOps {
 public:
  bool failSync = false;
  bool failRename = false;
  int fsync(int fd) override {
    // With its flag unset a step goes through to the real call, so a test breaks just the step it
    // names.
    if (!failSync) return FileOps::fsync(fd);
    errno = EIO;
    return -1;
  }
  int rename(int dirFd, const char* from, const char* to) override {
    if (!failRename) return FileOps::rename(dirFd, from, to);
    // Nothing has been moved at this point: the old file still has its name and the finished
    // temporary file is left for the writer to clear away.
    errno = EXDEV;
    return -1;
  }
};

TEST_F(FileIoTest, WriteThenReadGivesTheSameBytes) {
  // Zero and bytes above 0x7F would show a text conversion or a stop at the first zero.
  const Bytes bytes{0, 1, 2, 0xFF, 0x80};
  std::string reason;
  ASSERT_TRUE(writeFileAtomically(path("a.dat"), bytes, reason)) << reason;
  Bytes back;
  ASSERT_TRUE(readWholeFile(path("a.dat"), 100, back, reason)) << reason;
  EXPECT_EQ(back, bytes);
  EXPECT_EQ(names(), std::vector<std::string>{"a.dat"});
}

TEST_F(FileIoTest, WriteReplacesAnExistingLongerFile) {
  std::string reason;
  // Fifty bytes and then two: writing over the old file in place without cutting it would leave 48
  // old bytes at the end.
  ASSERT_TRUE(writeFileAtomically(path("a.dat"), Bytes(50, 7), reason)) << reason;
  ASSERT_TRUE(writeFileAtomically(path("a.dat"), Bytes{1, 2}, reason)) << reason;
  EXPECT_EQ(contents(path("a.dat")), (Bytes{1, 2}));
}

TEST_F(FileIoTest, EveryFailedStepLeavesThePreviousFileIntact) {
  const Bytes old(64, 0xAA);
  const Bytes fresh(64, 0x55);
  FullDisk diskFullAtOnce(0);
  // Budgets are used up by writing, so these objects serve one save each. This one takes 32 of the
  // 64 bytes.
  FullDisk diskFullHalfway(fresh.size() / 2);
  FailingStep syncFails;
  syncFails.failSync = true;
  FailingStep renameFails;
  renameFails.failRename = true;
  struct Case {
    const char* name;
    FileOps* ops;
    const char* reason;
  };
  const Case cases[] = {
      {"disk full at once", &diskFullAtOnce, "write failed"},
      {"disk full after half the bytes", &diskFullHalfway, "write failed"},
      {"flush fails", &syncFails, "flush failed"},
      {"rename fails", &renameFails, "cannot replace"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string reason;
    // Runs with the real operations, so each case starts from a complete old file whatever the
    // case before it did.
    ASSERT_TRUE(writeFileAtomically(path("a.dat"), old, reason)) << reason;
    {
      // The faulty operations are in force for this block alone. The next round's first save needs
      // the real ones back.
      ScopedFileOps faulty(*c.ops);
      EXPECT_FALSE(writeFileAtomically(path("a.dat"), fresh, reason));
    }
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    EXPECT_EQ(contents(path("a.dat")), old);
    // A failed save must also remove its temporary file, or a second name would be listed here.
    EXPECT_EQ(names(), std::vector<std::string>{"a.dat"});
  }
}

TEST_F(FileIoTest, WriteIntoAMissingDirectoryFails) {
  std::string reason;
  EXPECT_FALSE(writeFileAtomically(path("no/such/a.dat"), Bytes{1}, reason));
  EXPECT_NE(reason.find("cannot create"), std::string::npos) << reason;
}

// What a hostile process may put at a temporary file's name.
enum class Trap { Symlink, HardLink, Pipe };

// Puts the trap at `at`; links point at `outside`, a file beyond the directory.
void plant(Trap trap, const std::string& at, const std::string& outside) {
  // The filesystem calls throw when they fail, while a failed ASSERT_EQ records the failure and
  // leaves just this function.
  switch (trap) {
    case Trap::Symlink: fs::create_symlink(outside, at); break;
    case Trap::HardLink: fs::create_hard_link(outside, at); break;
    case Trap::Pipe: ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); break;
  }
}

// Plants the trap at the very name the writer is about to create, as if another
// process had guessed it just in time.
class TrapAtTheChosenName : public FileOps {
 public:
  TrapAtTheChosenName(Trap trap, std::string dir, std::string outside)
      : trap_(trap), dir_(std::move(dir)), outside_(std::move(outside)) {}
  int openat(int dirFd, const char* name, int flags, mode_t mode) override {
    // The counter goes up with each open but plants at the first one alone, so a writer that tries
    // again under another name gets through. Planting at each try would leave it no free name.
    if (planted_++ == 0) plant(trap_, dir_ + "/" + name, outside_);
    return FileOps::openat(dirFd, name, flags, mode);
  }

 private:
  Trap trap_;
  std::string dir_, outside_;
  int planted_ = 0;
};

TEST_F(FileIoTest, LinksAndPipesAtTemporaryNamesAreNeverWrittenThrough) {
  // A sibling of the test's directory: names() does not list it, and hard links work because both
  // lie on one file system. TearDown does not remove it, so the test does so at its end.
  const fs::path outsideDir = dir_.string() + "-outside";
  fs::create_directories(outsideDir);
  const std::string outside = (outsideDir / "precious.txt").string();
  const Bytes precious{'k', 'e', 'e', 'p'};
  const Bytes save(40, 0x5A);
  const struct {
    const char* name;
    Trap trap;
  } traps[] = {{"symbolic link", Trap::Symlink}, {"hard link", Trap::HardLink}, {"named pipe", Trap::Pipe}};
  for (const auto& t : traps) {
    SCOPED_TRACE(t.name);
    // Clears the links of the trap before, which would otherwise still count in the hard link
    // check below.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(outside, std::ios::binary).write(reinterpret_cast<const char*>(precious.data()), 4);
    std::string reason;
    // At the fixed name of earlier versions, left before the save.
    plant(t.trap, path("a.dat.tmp"), outside);
    ASSERT_TRUE(writeFileAtomically(path("a.dat"), save, reason, nullptr, kInData)) << reason;
    // The planted entry is gone and a.dat stands alone, so the save put the trap away instead of
    // using it.
    EXPECT_EQ(names(), std::vector<std::string>{"a.dat"});
    // At the name the writer picks, put there while it saves.
    TrapAtTheChosenName trap(t.trap, dir_.string(), outside);
    {
      ScopedFileOps racing(trap);
      ASSERT_TRUE(writeFileAtomically(path("a.dat"), save, reason, nullptr, kInData)) << reason;
    }
    EXPECT_EQ(names().size(), 2u);  // the trap stays until the next save
    // Saves once more with the real operations. The trap bears a name of the temporary form, so
    // this save finds it and removes it.
    ASSERT_TRUE(writeFileAtomically(path("a.dat"), save, reason, nullptr, kInData)) << reason;
    EXPECT_EQ(names(), std::vector<std::string>{"a.dat"});
    EXPECT_EQ(contents(path("a.dat")), save);
    EXPECT_EQ(contents(outside), precious);
    // A count of 1 means that no name in the directory shares this file. Had the hard link been
    // renamed into place as a.dat, the count would be 2.
    EXPECT_EQ(fs::hard_link_count(outside), 1u);
  }
  fs::remove_all(outsideDir);
}

TEST_F(FileIoTest, OnlyTemporaryFilesOfTheTargetArePutAway) {
  // Two of these go: the bare "a.dat.tmp", and "a.dat.tmp-" with exactly six letters or digits
  // after it. Ab3xY9z is one too long, Ab3x_9 has an underscore, and b.dat is another target. Nine
  // entries, less two, plus the new a.dat make the eight names expected below.
  for (const char* name : {"a.dat.tmp", "a.dat.tmp-Ab3xY9", "a.dat.tmp-Ab3xY9z", "a.dat.tmp-Ab3x_9", "a.dat.tmpx",
                           "a.dat.tmp-", "b.dat.tmp-Ab3xY9", "a.dat.old"})
    std::ofstream(path(name)) << "x";
  // Dir000 fits the pattern, but it is a directory and so must stay.
  fs::create_directory(path("a.dat.tmp-Dir000"));
  std::string reason;
  ASSERT_TRUE(writeFileAtomically(path("a.dat"), Bytes{1}, reason, nullptr, kInData)) << reason;
  EXPECT_EQ(names(), (std::vector<std::string>{"a.dat", "a.dat.old", "a.dat.tmp-", "a.dat.tmp-Ab3xY9z", "a.dat.tmp-Ab3x_9",
                                                "a.dat.tmp-Dir000", "a.dat.tmpx", "b.dat.tmp-Ab3xY9"}));
}

TEST_F(FileIoTest, TheWrittenFileIsTheUsersAlone) {
  std::string reason;
  ASSERT_TRUE(writeFileAtomically(path("a.dat"), Bytes{1}, reason)) << reason;
  // The whole permission set is compared, so one bit for the group or for others fails the test.
  EXPECT_EQ(fs::status(path("a.dat")).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FileIoTest, ReadRefusesMissingOversizedAndNonRegularFiles) {
  std::string reason;
  ASSERT_TRUE(writeFileAtomically(path("big.dat"), Bytes(101, 1), reason)) << reason;
  fs::create_directories(path("sub"));
  // No one writes to this pipe. Opening it for reading in the ordinary blocking way would wait for
  // a writer and hang the test, so the refusal has to come without such a wait.
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
  struct Case {
    std::string file;
    const char* reason;
  };
  const Case cases[] = {
      {path("missing.dat"), "cannot open"},
      {path("big.dat"), "larger than 100 bytes"},
      {path("sub"), "not a regular file"},
      {path("pipe"), "not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The 9 is a marker: a refused read must leave the caller's buffer as it was.
    Bytes out{9};
    EXPECT_FALSE(readWholeFile(c.file, 100, out, reason));
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    EXPECT_EQ(out, Bytes{9});
  }
}

TEST_F(FileIoTest, ReadTakesAnEmptyFileAndOneOfExactlyTheLimit) {
  std::string reason;
  ASSERT_TRUE(writeFileAtomically(path("empty.dat"), Bytes{}, reason)) << reason;
  ASSERT_TRUE(writeFileAtomically(path("full.dat"), Bytes(100, 3), reason)) << reason;
  // Starts with a byte in it, so reading the empty file must clear the buffer and not merely add
  // nothing.
  Bytes out{9};
  ASSERT_TRUE(readWholeFile(path("empty.dat"), 100, out, reason)) << reason;
  EXPECT_TRUE(out.empty());
  // The limit is inclusive: 100 bytes pass here, where the test above has 101 refused.
  ASSERT_TRUE(readWholeFile(path("full.dat"), 100, out, reason)) << reason;
  EXPECT_EQ(out, Bytes(100, 3));
}

// Open descriptors of this process.
std::size_t openDescriptors() {
  // Listing the directory opens a descriptor that is counted too. It adds the same to both counts,
  // so their comparison holds.
  return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

TEST_F(FileIoTest, NoFileStaysOpenAfterAReadOrAWrite) {
  std::string reason;
  const std::size_t before = openDescriptors();
  ASSERT_TRUE(writeFileAtomically(path("a.dat"), Bytes(20, 1), reason)) << reason;
  Bytes out;
  ASSERT_TRUE(readWholeFile(path("a.dat"), 100, out, reason)) << reason;
  // Twenty bytes against a limit of ten: the read gives up after opening the file, a path that
  // must close it as well.
  EXPECT_FALSE(readWholeFile(path("a.dat"), 10, out, reason));
  FullDisk full(5);
  {
    ScopedFileOps faulty(full);
    EXPECT_FALSE(writeFileAtomically(path("a.dat"), Bytes(20, 2), reason));
  }
  EXPECT_EQ(openDescriptors(), before);
}

}  // namespace
}  // namespace gs
