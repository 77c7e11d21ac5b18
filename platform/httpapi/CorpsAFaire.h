#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <utility>

#include "platform/threads/Mutex.h"

namespace calvane {

// A reply body made when it is first read: by the listening thread as it writes the reply, so
// that costly bytes (compressed, enciphered) are not made on the main thread when several loops
// listen, by the answering thread when one loop does (that loop is then what limits the
// replies), or earlier by whoever reads it on the main thread (a trace, a test). Made once,
// whatever thread asks.
//
// The making may leave a follow-up for the main thread (a journal line of its cost): the
// listener hands it back to the main loop, a reader on the main thread runs it at once.
class TCorpsAFaire {
 public:
  using TSuite = std::function<void()>;
  explicit TCorpsAFaire(std::function<std::string(TSuite& ASuite)> AFaire)
      : FFaire(std::move(AFaire)) {}
  explicit TCorpsAFaire(std::function<std::string()> AFaire)
      : FFaire([faire = std::move(AFaire)](TSuite&) { return faire(); }) {}
  TCorpsAFaire(const TCorpsAFaire&) = delete;
  TCorpsAFaire& operator=(const TCorpsAFaire&) = delete;

  // The bytes, made at the first call. A making that raises raises here, and is tried again
  // at the next call.
  const std::string& Octets();
  // The follow-up left by the making, once: empty before it or after it was taken.
  TSuite PrendreSuite();
  // The bytes for a reader on the main thread, which runs the follow-up here.
  const std::string& OctetsSurThreadPrincipal();

 private:
  std::once_flag FFait;
  std::function<std::string(TSuite&)> FFaire;
  std::string FOctets;
  // The listener takes the follow-up as a main-thread reader may.
  TMutex FVerrouSuite;
  TSuite FSuite CALVANE_GARDE_PAR(FVerrouSuite);
};

}  // namespace calvane
