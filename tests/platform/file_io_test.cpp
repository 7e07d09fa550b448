// file_io_test.cpp: whole-file reads and replacement that never loses the old file.
#include "platform/file_io.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace gs {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A fresh directory per test, removed afterwards.
class FileIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("gs_file_io_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const char* name) const { return (dir_ / name).string(); }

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
    if (!failSync) return FileOps::fsync(fd);
    errno = EIO;
    return -1;
  }
  int rename(const char* from, const char* to) override {
    if (!failRename) return FileOps::rename(from, to);
    errno = EXDEV;
    return -1;
  }
};

TEST_F(FileIoTest, WriteThenReadGivesTheSameBytes) {
  const Bytes bytes{0, 1, 2, 0xFF, 0x80};
  std::string reason;
  ASSERT_TRUE(writeFileAtomically(path("a.dat"), bytes, reason)) << reason;
  Bytes back;
  ASSERT_TRUE(readWholeFile(path("a.dat"), 100, back, reason)) << reason;
  EXPECT_EQ(back, bytes);
  EXPECT_FALSE(fs::exists(path("a.dat.tmp")));
}

TEST_F(FileIoTest, WriteReplacesAnExistingLongerFile) {
  std::string reason;
  ASSERT_TRUE(writeFileAtomically(path("a.dat"), Bytes(50, 7), reason)) << reason;
  ASSERT_TRUE(writeFileAtomically(path("a.dat"), Bytes{1, 2}, reason)) << reason;
  EXPECT_EQ(contents(path("a.dat")), (Bytes{1, 2}));
}

TEST_F(FileIoTest, EveryFailedStepLeavesThePreviousFileIntact) {
  const Bytes old(64, 0xAA);
  const Bytes fresh(64, 0x55);
  FullDisk diskFullAtOnce(0);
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
    ASSERT_TRUE(writeFileAtomically(path("a.dat"), old, reason)) << reason;
    {
      ScopedFileOps faulty(*c.ops);
      EXPECT_FALSE(writeFileAtomically(path("a.dat"), fresh, reason));
    }
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    EXPECT_EQ(contents(path("a.dat")), old);
    EXPECT_FALSE(fs::exists(path("a.dat.tmp")));
  }
}

TEST_F(FileIoTest, WriteIntoAMissingDirectoryFails) {
  std::string reason;
  EXPECT_FALSE(writeFileAtomically(path("no/such/a.dat"), Bytes{1}, reason));
  EXPECT_NE(reason.find("cannot create"), std::string::npos) << reason;
}

TEST_F(FileIoTest, ReadRefusesMissingOversizedAndNonRegularFiles) {
  std::string reason;
  ASSERT_TRUE(writeFileAtomically(path("big.dat"), Bytes(101, 1), reason)) << reason;
  fs::create_directories(path("sub"));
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
  Bytes out{9};
  ASSERT_TRUE(readWholeFile(path("empty.dat"), 100, out, reason)) << reason;
  EXPECT_TRUE(out.empty());
  ASSERT_TRUE(readWholeFile(path("full.dat"), 100, out, reason)) << reason;
  EXPECT_EQ(out, Bytes(100, 3));
}

// Open descriptors of this process.
std::size_t openDescriptors() {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

TEST_F(FileIoTest, NoFileStaysOpenAfterAReadOrAWrite) {
  std::string reason;
  const std::size_t before = openDescriptors();
  ASSERT_TRUE(writeFileAtomically(path("a.dat"), Bytes(20, 1), reason)) << reason;
  Bytes out;
  ASSERT_TRUE(readWholeFile(path("a.dat"), 100, out, reason)) << reason;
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
