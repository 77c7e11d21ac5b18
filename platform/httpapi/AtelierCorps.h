#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <thread>
#include <vector>

#include "platform/threads/Mutex.h"

namespace calvane {

// A thread beside a lone listening loop that makes the reply bodies costing the loop most, so
// that the loop, which then limits the calls, keeps to the sockets while the main thread's core
// has time to spare. Its tasks run one at a time in the order given; a task hands its result on
// by posting it to its loop, which never waits for the workshop.
//
// Threads: Confier from any thread; the destructor from the owner's.
class TAtelierCorps {
 public:
  // Starts the thread; std::system_error when the system gives none.
  TAtelierCorps();
  // Drops the tasks not begun and waits for the one running.
  ~TAtelierCorps();
  TAtelierCorps(const TAtelierCorps&) = delete;
  TAtelierCorps& operator=(const TAtelierCorps&) = delete;

  void Confier(std::function<void()> ATache);

 private:
  void Travailler();

  TMutex FVerrou;
  std::condition_variable FCondition;
  std::vector<std::function<void()>> FTaches CALVANE_GARDE_PAR(FVerrou);
  // Set under FVerrou, so that the wait cannot miss it; read between tasks without it.
  std::atomic<bool> FArret{false};
  std::thread FThread;
};

}  // namespace calvane
