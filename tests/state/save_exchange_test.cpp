// save_exchange_test.cpp: a save file brought in and one handed out, on real
// files. A good file becomes the save byte for byte and the save it replaced
// is kept as playerInfo.dat.bak; a damaged, empty, oversized or unreadable
// file is refused with its reason and leaves the save and the backup as they
// were, and so does a file system that cannot keep the backup. An export is
// a copy under the day's name that never overwrites an earlier one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>

#include "platform/directory_lock.h"
#include "platform/file_io.h"
#include "save_test_support.h"
#include "state/game_manager.h"
#include "state/save_exchange.h"
#include "support/fresh_dir.h"
#include "support/refused_create.h"
#include "support/scoped_env.h"
#include "support/write_bytes.h"

namespace gs::test {
namespace {

namespace fs = std::filesystem;

// The file's bytes, or nullopt when there is none.
std::optional<Bytes> bytesOf(const std::string& path) {
  // A missing file gives nullopt and an empty one gives an empty Bytes, so comparing the result
  // with expected bytes also fails when the file is gone.
  if (!fs::exists(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Bytes saveOf(const ColonyState& colony) { return writeSaveStream(capturePlayerData(colony)); }

// SetUp only names paths inside a fresh directory and creates no file, so each test decides
// whether a save, a backup or a candidate exists. previous and imported are built from different
// colonies, which lets a byte comparison tell the old save from the incoming one.
class SaveExchange : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = freshTestDirectory();
    save = dir + "/playerInfo.dat";
    candidate = dir + "/picked.dat";
  }
  std::string dir, save, candidate;
  const Bytes previous = saveOf(ColonyState{});
  const Bytes imported = saveOf(changedColony());
};

TEST_F(SaveExchange, AGoodFileBecomesTheSaveAndTheOneBeforeIsKeptAsItsBackup) {
  writeBytes(save, previous);
  writeBytes(candidate, imported);
  const TransferOutcome o = replaceSave(candidate, save);
  EXPECT_EQ(o.news, TransferNews::ImportedWithBackup);
  EXPECT_EQ(o.detail, "playerInfo.dat.bak");
  EXPECT_EQ(bytesOf(save), imported);
  EXPECT_EQ(bytesOf(save + ".bak"), previous);
  EXPECT_EQ(bytesOf(candidate), imported) << "the picked file is only read";
}

TEST_F(SaveExchange, WithoutASaveYetThereIsNothingToBackUp) {
  writeBytes(candidate, imported);
  EXPECT_EQ(replaceSave(candidate, save).news, TransferNews::Imported);
  EXPECT_EQ(bytesOf(save), imported);
  EXPECT_FALSE(fs::exists(save + ".bak"));
}

// The second call finds the save already holding the candidate's bytes. Backing up again would put
// those bytes over the only copy of the first save, so the outcome is Imported and the .bak still
// equals previous.
TEST_F(SaveExchange, TheSameFileTwiceKeepsTheBackupOfTheSaveItFirstReplaced) {
  writeBytes(save, previous);
  writeBytes(candidate, imported);
  ASSERT_EQ(replaceSave(candidate, save).news, TransferNews::ImportedWithBackup);
  EXPECT_EQ(replaceSave(candidate, save).news, TransferNews::Imported);
  EXPECT_EQ(bytesOf(save + ".bak"), previous);
}

// Each refused file: what it holds, what the player is told, and part of the reason.
struct Refused {
  const char* name;
  std::function<void(const std::string& path, const Bytes& good)> make;
  TransferNews news;
  const char* reason;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in place
// of a raw byte dump of the struct.
void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

class RefusedImport : public SaveExchange, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedImport, ChangesNothing) {
  const Bytes oldBackup = saveOf(changedColony());
  writeBytes(save, previous);
  writeBytes(save + ".bak", oldBackup);
  GetParam().make(candidate, imported);
  const TransferOutcome o = replaceSave(candidate, save);
  EXPECT_EQ(o.news, GetParam().news);
  EXPECT_NE(o.detail.find(GetParam().reason), std::string::npos) << o.detail;
  EXPECT_EQ(bytesOf(save), previous);
  EXPECT_EQ(bytesOf(save + ".bak"), oldBackup);
}

// The closing lambda turns each row's name into the test's suffix, as in
// Files/RefusedImport.ChangesNothing/Huge. GoogleTest accepts only unique names of letters, digits
// and underscores there, so a new row needs a name without spaces.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedImport,
    ::testing::Values(
        Refused{"Empty", [](const std::string& p, const Bytes&) { writeBytes(p, {}); }, TransferNews::ImportEmpty, ""},
        Refused{"CutShort",
                [](const std::string& p, const Bytes& good) { writeBytes(p, Bytes(good.begin(), good.end() - 40)); },
                TransferNews::ImportDamaged, ""},
        Refused{"OneByteChanged",
                [](const std::string& p, const Bytes& good) {
                  Bytes b = good;
                  b[0] = 0x07;  // not the header record
                  writeBytes(p, b);
                },
                TransferNews::ImportDamaged, ""},
        Refused{"AnotherFile",
                [](const std::string& p, const Bytes&) { std::ofstream(p) << "a photo of the ship, honestly\n"; },
                TransferNews::ImportDamaged, ""},
        Refused{"Huge",
                [](const std::string& p, const Bytes& good) {
                  Bytes b = good;
                  // resize pads the valid save with zero bytes to one byte over the limit. The
                  // padding would also count as data after the end record, so expecting
                  // ImportTooLarge fixes size as the reported cause.
                  b.resize(kMaxSaveFileBytes + 1);
                  writeBytes(p, b);
                },
                TransferNews::ImportTooLarge, "larger than"},
        Refused{"Missing", [](const std::string&, const Bytes&) {}, TransferNews::ImportUnreadable, "cannot open"},
        Refused{"AFolder", [](const std::string& p, const Bytes&) { fs::create_directory(p); },
                TransferNews::ImportUnreadable, "not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveExchange, AFileSystemThatCannotKeepTheBackupLeavesTheSaveInPlace) {
  writeBytes(save, previous);
  writeBytes(candidate, imported);
  // ENOSPC makes the refused create look like a full disk, where the helper's default reads as a
  // permission error.
  RefusedCreate full(ENOSPC);
  std::optional<TransferOutcome> o;
  {
    ScopedFileOps failing(full);
    o = replaceSave(candidate, save);
  }
  EXPECT_EQ(o->news, TransferNews::ImportNotKept);
  EXPECT_NE(o->detail.find("backup"), std::string::npos) << o->detail;
  EXPECT_EQ(bytesOf(save), previous);
  EXPECT_FALSE(fs::exists(save + ".bak"));
}

// Fails every write into the `failing`th file created (1 the first), as a disk that fills up then.
class FullAtFile : public FileOps {
 public:
  explicit FullAtFile(int failing, bool atFlush = false) : failing_(failing), atFlush_(atFlush) {}
  int openat(int dirFd, const char* name, int flags, mode_t mode) override {
    const int fd = FileOps::openat(dirFd, name, flags, mode);
    // The && counts successful opens only, whatever their flags, and keeps the descriptor of the
    // chosen one. With failing 2, the first open just passes through and the second one's
    // descriptor lands in full_.
    if (fd >= 0 && ++created_ == failing_) full_ = fd;
    return fd;
  }
  ssize_t write(int fd, const void* data, std::size_t size) override {
    // Other descriptors, and the chosen one in flush mode, reach the real write. The failing path
    // sets errno before it returns -1, as the POSIX call does.
    if (fd != full_ || atFlush_) return FileOps::write(fd, data, size);
    errno = ENOSPC;
    return -1;
  }
  int fsync(int fd) override {
    if (fd != full_ || !atFlush_) return FileOps::fsync(fd);
    errno = ENOSPC;
    return -1;
  }

 private:
  // created_ counts all opens of one instance, so each case needs a new object. full_ starts at
  // -1, which is no valid descriptor, so nothing fails before the chosen file is opened.
  int failing_, created_ = 0, full_ = -1;
  bool atFlush_;
};

// Every name in the directory but the save lock's queue.
std::vector<std::string> namesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename() != kSaveQueueFile) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(SaveExchange, ADiskThatFillsUpAtAnyWriteOfTheImportChangesNoFile) {
  const struct {
    const char* name;
    // Counts in the order the import opens its files: 1 hits the backup and 2 the save, after the
    // first file has gone through. Reordering those steps in replaceSave would shift the meaning
    // of these numbers.
    int failing;
    bool atFlush;
  } cases[] = {{"full at the backup", 1, false}, {"full at the save", 2, false}, {"flush fails at the save", 2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes oldBackup = saveOf(changedColony());
    writeBytes(save, previous);
    writeBytes(save + ".bak", oldBackup);
    // oldBackup comes from changedColony() too, so the candidate sets one field apart to let the
    // backup check below tell the two contents from each other.
    writeBytes(candidate, saveOf([] {
                 ColonyState s = changedColony();
                 s.npc.inimigosMortos = 99;
                 return s;
               }()));
    const std::vector<std::string> before = namesIn(dir);
    FullAtFile full(c.failing, c.atFlush);
    std::optional<TransferOutcome> o;
    {
      ScopedFileOps failing(full);
      o = replaceSave(candidate, save);
    }
    EXPECT_EQ(o->news, TransferNews::ImportNotKept);
    EXPECT_EQ(bytesOf(save), previous);
    EXPECT_EQ(bytesOf(save + ".bak"), oldBackup);
    EXPECT_EQ(namesIn(dir), before) << "a file was left that takes space";
  }
}

// A file system that cannot swap two names in one step.
class NoExchange : public FileOps {
 public:
  // EINVAL is how Linux reports a file system that does not support the exchange, so replaceSave
  // has to take its route through a third name.
  int exchange(int, const char*, const char*) override {
    errno = EINVAL;
    return -1;
  }
};

TEST_F(SaveExchange, RestoringTheBackupSwapsItWithTheSave) {
  const Bytes oldBackup = saveOf(changedColony());
  for (const bool inOneStep : {true, false}) {
    SCOPED_TRACE(inOneStep ? "in one step" : "through a third name");
    writeBytes(save, previous);
    writeBytes(save + ".bak", oldBackup);
    NoExchange noExchange;
    // The hook is installed only in the second round and goes away when ops is destroyed at the
    // end of that round. noExchange is declared first so that it outlives the hook.
    std::optional<ScopedFileOps> ops;
    if (!inOneStep) ops.emplace(noExchange);
    // Keeping the save as the backup in the ordinary way would overwrite the very file being
    // imported, so the two contents have to trade places.
    const TransferOutcome o = replaceSave(save + ".bak", save);
    EXPECT_EQ(o.news, TransferNews::ImportedWithBackup);
    EXPECT_EQ(bytesOf(save), oldBackup);
    EXPECT_EQ(bytesOf(save + ".bak"), previous);
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"playerInfo.dat", "playerInfo.dat.bak"}));
  }
}

TEST_F(SaveExchange, ASwapLeftHalfwayIsNeverOverwritten) {
  // A file at the third name is what an earlier swap, cut short, left of a save.
  const Bytes oldBackup = saveOf(changedColony());
  writeBytes(save, previous);
  writeBytes(save + ".bak", oldBackup);
  writeBytes(save + ".bak.exchanging", imported);
  NoExchange noExchange;
  // Without this hook the swap would take one step and never need the third name, so the occupied
  // name would go untested.
  ScopedFileOps ops(noExchange);
  const TransferOutcome o = replaceSave(save + ".bak", save);
  EXPECT_EQ(o.news, TransferNews::ImportNotKept);
  EXPECT_NE(o.detail.find("playerInfo.dat.bak.exchanging"), std::string::npos) << o.detail;
  EXPECT_EQ(bytesOf(save), previous);
  EXPECT_EQ(bytesOf(save + ".bak"), oldBackup);
  EXPECT_EQ(bytesOf(save + ".bak.exchanging"), imported);
}

TEST_F(SaveExchange, ASaveInPlaceThatCannotBeReadIsNotReplaced) {
  fs::create_directory(save);  // nothing the game could back up
  writeBytes(candidate, imported);
  // Something unreadable at the save's path is not treated as a missing save: the import stops
  // with ImportNotKept, where an absent path gives Imported.
  EXPECT_EQ(replaceSave(candidate, save).news, TransferNews::ImportNotKept);
  EXPECT_TRUE(fs::is_directory(save));
}

// ---- Exports ----

class ExportCopy : public SaveExchange {
 protected:
  void SetUp() override {
    SaveExchange::SetUp();
    tzset();  // the day's name is local time: the tests' own zone fixes it
    downloads = dir + "/Downloads";
    fs::create_directory(downloads);
  }
  // The order matters: the TZ override ends before tzset reads the variable again. The other way
  // round, the process would keep UTC for later tests.
  void TearDown() override {
    tz.reset();
    tzset();
  }
  // At this instant a zone thirteen hours ahead of UTC is already at 01:00 on 2026-01-01, and the
  // export would be named for that day.
  static constexpr std::time_t kNewYearsEve = 1767182400;  // 2025-12-31 12:00 UTC
  // Held by pointer so that TearDown can end it early; a plain member would last until the fixture
  // is destroyed, after the final tzset. The initializer runs before SetUp, so the first tzset
  // already sees UTC.
  std::unique_ptr<ScopedEnv> tz = std::make_unique<ScopedEnv>("TZ", "UTC");
  std::string downloads;
};

TEST_F(ExportCopy, IsNamedByTheDay) { EXPECT_EQ(exportFileName(kNewYearsEve), "generation-ship-2025-12-31.dat"); }

TEST_F(ExportCopy, CopiesTheSaveByteForByteAndNeverOverwritesAnEarlierOne) {
  writeBytes(save, previous);
  const TransferOutcome first = copySaveInto(save, downloads, kNewYearsEve);
  EXPECT_EQ(first.news, TransferNews::Copied);
  EXPECT_EQ(first.detail, downloads + "/generation-ship-2025-12-31.dat");
  EXPECT_EQ(bytesOf(first.detail), previous);
  writeBytes(save, imported);
  const TransferOutcome second = copySaveInto(save, downloads, kNewYearsEve);
  EXPECT_EQ(second.detail, downloads + "/generation-ship-2025-12-31-2.dat");
  EXPECT_EQ(bytesOf(second.detail), imported);
  EXPECT_EQ(bytesOf(first.detail), previous);
}

TEST_F(ExportCopy, LeavesEverythingElseInTheFolderAlone) {
  // The player's own files, some with names a killed writer of the game might have left.
  const std::vector<std::string> theirs = {"generation-ship-2025-12-31.dat.tmp", "generation-ship-2025-12-31.dat.tmp-abcdef",
                                           "generation-ship-2025-12-31-2.dat.tmp-ABC123", "holiday.jpg"};
  for (const std::string& name : theirs) std::ofstream(downloads + "/" + name) << "theirs";
  writeBytes(save, previous);
  const TransferOutcome o = copySaveInto(save, downloads, kNewYearsEve);
  ASSERT_EQ(o.news, TransferNews::Copied);
  std::vector<std::string> expected = theirs;
  expected.push_back("generation-ship-2025-12-31.dat");
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> names;
  // Lists the folder directly, because namesIn would hide the save lock's queue file, and that
  // must not appear in the player's folder either.
  for (const auto& e : fs::directory_iterator(downloads)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, expected);
}

TEST_F(ExportCopy, AKeptFileIsCopiedUnderItsOwnName) {
  const std::string kept = dir + "/playerInfo.dat.unreadable-20251231-120000";
  const Bytes large(kMaxSaveFileBytes + 10, 0x42);  // a refused save may be larger than any save
  writeBytes(kept, large);
  // The content is no save stream and exceeds the limit by 10 bytes, so a successful copy shows
  // that the checks replaceSave applies are not made here.
  const TransferOutcome first = copyKeptFileInto(kept, downloads);
  EXPECT_EQ(first.news, TransferNews::Copied);
  EXPECT_EQ(first.detail, downloads + "/playerInfo.dat.unreadable-20251231-120000");
  EXPECT_EQ(bytesOf(first.detail), large);
  // The number goes at the very end here, after the timestamp, whereas the daily name takes it
  // before .dat.
  EXPECT_EQ(copyKeptFileInto(kept, downloads).detail, downloads + "/playerInfo.dat.unreadable-20251231-120000-2");
}

TEST_F(ExportCopy, SaysWhyNoCopyWasMade) {
  EXPECT_EQ(copySaveInto(save, downloads, kNewYearsEve).detail, "there is no save yet");
  writeBytes(save, previous);
  const TransferOutcome o = copySaveInto(save, dir + "/no-such-folder", kNewYearsEve);
  EXPECT_EQ(o.news, TransferNews::ExportFailed);
  EXPECT_NE(o.detail.find("no-such-folder"), std::string::npos) << o.detail;
}

}  // namespace
}  // namespace gs::test
