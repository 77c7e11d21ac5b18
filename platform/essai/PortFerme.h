#pragma once

#include <cstdint>

namespace calvane {

// For tests: a port of the loopback address where nothing listens, held for the object's
// life: bound without listening, so that connections are refused and no other program of
// the machine takes it meanwhile. Throws std::runtime_error when no port is free.
class TPortFerme {
 public:
  TPortFerme();
  ~TPortFerme();
  TPortFerme(const TPortFerme&) = delete;
  TPortFerme& operator=(const TPortFerme&) = delete;
  uint16_t Port() const { return FPort; }

 private:
  int FIPv4 = -1;
  int FIPv6 = -1;
  uint16_t FPort = 0;
};

}  // namespace calvane
