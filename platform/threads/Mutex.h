#pragma once

#include <condition_variable>
#include <mutex>

// Locking rules written where clang's thread-safety analysis (-Wthread-safety) checks them: a
// field says which mutex guards it, a function which mutex it needs held. Other compilers read
// the annotations as nothing.
#if defined(__clang__)
#define CALVANE_ANNOTATION(x) __attribute__((x))
#else
#define CALVANE_ANNOTATION(x)
#endif

#define CALVANE_CAPACITE(x) CALVANE_ANNOTATION(capability(x))
#define CALVANE_PORTEE_CAPACITE CALVANE_ANNOTATION(scoped_lockable)
#define CALVANE_GARDE_PAR(x) CALVANE_ANNOTATION(guarded_by(x))
#define CALVANE_POINTE_GARDE_PAR(x) CALVANE_ANNOTATION(pt_guarded_by(x))
#define CALVANE_EXIGE(...) CALVANE_ANNOTATION(requires_capability(__VA_ARGS__))
#define CALVANE_EXCLUT(...) CALVANE_ANNOTATION(locks_excluded(__VA_ARGS__))
#define CALVANE_ACQUIERT(...) CALVANE_ANNOTATION(acquire_capability(__VA_ARGS__))
#define CALVANE_LIBERE(...) CALVANE_ANNOTATION(release_capability(__VA_ARGS__))
#define CALVANE_SANS_ANALYSE CALVANE_ANNOTATION(no_thread_safety_analysis)

namespace calvane {

// A std::mutex the analysis knows as a capability.
class CALVANE_CAPACITE("mutex") TMutex {
 public:
  void lock() CALVANE_ACQUIERT() { FMutex.lock(); }
  void unlock() CALVANE_LIBERE() { FMutex.unlock(); }
  // For condition variables only: the caller holds the lock.
  std::mutex& Natif() { return FMutex; }

 private:
  std::mutex FMutex;
};

// A std::recursive_mutex the analysis knows as a capability (it does not follow the
// re-entries: a function that takes it again while holding it says so).
class CALVANE_CAPACITE("mutex") TMutexRecursif {
 public:
  void lock() CALVANE_ACQUIERT() { FMutex.lock(); }
  void unlock() CALVANE_LIBERE() { FMutex.unlock(); }

 private:
  std::recursive_mutex FMutex;
};

// Holds a TMutexRecursif for its scope.
class CALVANE_PORTEE_CAPACITE TVerrouMutexRecursif {
 public:
  explicit TVerrouMutexRecursif(TMutexRecursif& AMutex) CALVANE_ACQUIERT(AMutex) : FMutex(AMutex) {
    FMutex.lock();
  }
  ~TVerrouMutexRecursif() CALVANE_LIBERE() { FMutex.unlock(); }
  TVerrouMutexRecursif(const TVerrouMutexRecursif&) = delete;
  TVerrouMutexRecursif& operator=(const TVerrouMutexRecursif&) = delete;

 private:
  TMutexRecursif& FMutex;
};

// Holds a TMutex for its scope; a condition variable may wait on it.
class CALVANE_PORTEE_CAPACITE TVerrouMutex {
 public:
  explicit TVerrouMutex(TMutex& AMutex) CALVANE_ACQUIERT(AMutex) : FVerrou(AMutex.Natif()) {}
  ~TVerrouMutex() CALVANE_LIBERE() {}
  TVerrouMutex(const TVerrouMutex&) = delete;
  TVerrouMutex& operator=(const TVerrouMutex&) = delete;

  // Waits once on ACondition (the lock is released meanwhile); callers loop on their
  // condition, which the analysis then sees read under the lock.
  void Attendre(std::condition_variable& ACondition) { ACondition.wait(FVerrou); }
  // As Attendre, until AEcheance at the latest; false when the wait ended by the deadline.
  template <class Instant>
  bool AttendreJusque(std::condition_variable& ACondition, const Instant& AEcheance) {
    return ACondition.wait_until(FVerrou, AEcheance) == std::cv_status::no_timeout;
  }

 private:
  std::unique_lock<std::mutex> FVerrou;
};

}  // namespace calvane
