// directory_lock.h: advisory locks on a data directory, shared by every
// process that uses it.
//
// Two kinds, on two different things so that they never wait for each other:
// - SaveLock: a writer's short exclusive hold on the directory itself while it
//   changes files there, so that the saves of two games follow one another.
//   Writers get it in the order they asked for it: each takes the next ticket
//   in the file "save.queue" (its first 8 bytes count the tickets handed out),
//   holds a lock on its ticket's byte of that file while it waits and writes,
//   and waits, asleep in the kernel, for the byte of the ticket before its own.
//   So a writer that saves again and again queues behind the ones already
//   waiting instead of winning every time. The wait has a limit, for a holder
//   that never lets go.
// - DataDirectoryClaim: a running game's shared hold on the empty file
//   "game.lock" in the directory for as long as it plays, so that a game
//   started on the same directory can tell that another one is there.
// All of them are released by the kernel when their holder dies.
//
//   SaveLock lock(dirFd);
//   if (lock.busy()) ... // another writer kept it for longer than kSaveLockPatienceMs
//   DataDirectoryClaim claim(dataDirectory);
//   if (claim.anotherGameHoldsIt()) std::fprintf(stderr, "...\n");
#pragma once

#include <string>

namespace gs {

// How long a save waits, at most, for the saves of other processes to finish.
inline constexpr int kSaveLockPatienceMs = 5000;

// The save lock's queue file in a data directory.
inline constexpr const char* kSaveQueueFile = "save.queue";

class SaveLock {
 public:
  // Waits up to kSaveLockPatienceMs, in turn, for an exclusive hold on the open directory `dirFd`.
  explicit SaveLock(int dirFd);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  // The hold was taken: no other process that locks is writing into the directory.
  bool held() const { return held_; }
  // Another process kept the directory locked for the whole wait.
  bool busy() const { return busy_; }
  // Neither: the file system has no locks (the save goes on without one).

 private:
  int dirFd_;
  int queueFd_ = -1;  // holds this writer's place in the queue; -1 without a queue
  bool held_ = false;
  bool busy_ = false;
};

class DataDirectoryClaim {
 public:
  // Holds `directory` for this game until destroyed; notes whether another game holds it already.
  explicit DataDirectoryClaim(const std::string& directory);
  ~DataDirectoryClaim();
  DataDirectoryClaim(const DataDirectoryClaim&) = delete;
  DataDirectoryClaim& operator=(const DataDirectoryClaim&) = delete;

  // A game that is still running held the directory when this one claimed it.
  bool anotherGameHoldsIt() const { return anotherGame_; }

 private:
  int fd_ = -1;
  bool anotherGame_ = false;
};

}  // namespace gs
