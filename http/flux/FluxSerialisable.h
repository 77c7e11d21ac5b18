#pragma once

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"

namespace calvane {

CALVANE_EXCEPTION(EFluxSerialisable, Exception);

// A memory stream that travels through a binary formatter: its whole content (a 32-bit
// length then the bytes), then its position as a 64-bit integer.
class TFluxSerialisable : public TMemoryStream {
 public:
  // The formatter must be a binary formatter, else EFluxSerialisable.
  virtual void Ecrire(IFormatter& AFormateur);
  // Replaces the content by the one read; the position read is set.
  virtual void Lire(IFormatter& AFormateur);
};

}  // namespace calvane
