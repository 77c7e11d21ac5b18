#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <utility>

#include "platform/threads/Mutex.h"

namespace calvane {

// A reply body made when it is first read: by the listening thread as it writes the reply, so
// that costly bytes (compressed, enciphered) are not made on the main thread when several loops
// listen, by the answering thread when one loop does (that loop is then what limits the
// replies) unless the body says it is for the loop to make, or earlier by whoever reads it on
// the main thread (a trace, a test). Made once, whatever thread asks.
//
// The making may leave a follow-up for the main thread (a journal line of its cost): the
// listener hands it back to the main loop, a reader on the main thread runs it at once.
// Who makes a body when one loop listens. A body that deflates is the loop's to make: on the
// main thread each deflate (a reset of its 128 KB hash table, then its trees) took about half
// of what an enciphered call cost that thread, which every call goes through. A reply
// compressed for its client, which deflates once more, is the workshop's (TAtelierCorps), a
// thread beside the loop that hands it the body made: the loop, which limits the calls, would
// otherwise spend a third more on each of them. Several loops make all three kinds themselves.
enum class TypeFaiseurCorps { Repondant, Ecoute, Atelier };

class TCorpsAFaire {
 public:
  using TSuite = std::function<void()>;
  explicit TCorpsAFaire(std::function<std::string(TSuite& ASuite)> AFaire,
                        TypeFaiseurCorps AFaiseur = TypeFaiseurCorps::Repondant)
      : FFaire(std::move(AFaire)), FFaiseur(AFaiseur) {}
  explicit TCorpsAFaire(std::function<std::string()> AFaire,
                        TypeFaiseurCorps AFaiseur = TypeFaiseurCorps::Repondant)
      : FFaire([faire = std::move(AFaire)](TSuite&) { return faire(); }), FFaiseur(AFaiseur) {}
  TCorpsAFaire(const TCorpsAFaire&) = delete;
  TCorpsAFaire& operator=(const TCorpsAFaire&) = delete;

  // The bytes, made at the first call. A making that raises raises here, and is tried again
  // at the next call.
  const std::string& Octets();
  // The follow-up left by the making, once: empty before it or after it was taken.
  TSuite PrendreSuite();
  // The bytes for a reader on the main thread, which runs the follow-up here.
  const std::string& OctetsSurThreadPrincipal();
  TypeFaiseurCorps Faiseur() const { return FFaiseur; }

 private:
  // Made once under FVerrouFaire, read without it once FFait is set. Not std::call_once: its
  // completion wakes whatever may wait with a futex call, a system call for every body (two a
  // deflated enciphered reply) on the listening loop that limits the calls.
  TMutex FVerrouFaire;
  std::atomic<bool> FFait{false};
  std::function<std::string(TSuite&)> FFaire CALVANE_GARDE_PAR(FVerrouFaire);
  const TypeFaiseurCorps FFaiseur;
  std::string FOctets;
  // The listener takes the follow-up as a main-thread reader may.
  TMutex FVerrouSuite;
  TSuite FSuite CALVANE_GARDE_PAR(FVerrouSuite);
};

}  // namespace calvane
