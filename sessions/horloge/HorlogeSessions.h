#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

// The time the sessions see: the local date and a millisecond tick count. Tests give
// their own.
class THorlogeSessions {
 public:
  virtual ~THorlogeSessions() = default;
  virtual TDateTime Maintenant() const;
  virtual int64_t TicksMillisecondes() const;
  // The process's clock.
  static THorlogeSessions& Systeme();
};

}  // namespace calvane
