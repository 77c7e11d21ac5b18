#pragma once

#include <functional>
#include <mutex>
#include <string>

namespace calvane {

// A reply body made when it is first read: by the listening thread as it writes the reply, so
// that costly bytes (compressed, enciphered) are not made on the main thread, or earlier by
// whoever reads it on the main thread (a trace, a test). Made once, whatever thread asks.
class TCorpsAFaire {
 public:
  explicit TCorpsAFaire(std::function<std::string()> AFaire) : FFaire(std::move(AFaire)) {}
  TCorpsAFaire(const TCorpsAFaire&) = delete;
  TCorpsAFaire& operator=(const TCorpsAFaire&) = delete;

  // The bytes, made at the first call. A making that raises raises here, and is tried again
  // at the next call.
  const std::string& Octets();

 private:
  std::once_flag FFait;
  std::function<std::string()> FFaire;
  std::string FOctets;
};

}  // namespace calvane
