#pragma once

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetSerialisable.h"

namespace calvane {

// The description of a stream to transfer: its kind, serialised as one byte. Descendants
// describe particular streams.
class TInfosFlux : public TObjetSerialisable {
  CALVANE_OBJET_SERIALISABLE(TInfosFlux, TObjetSerialisable)

 public:
  static constexpr bool kToujoursCompte = true;

  explicit TInfosFlux(uint8_t AGenre = 0) : FGenre(AGenre) {}
  uint8_t Genre() const { return FGenre; }

  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

  // Texts of the progress display.
  virtual std::string TexteInitialisation() { return "Initialisation du transfert ..."; }
  virtual std::string TexteTransfert() { return "Transfert en cours..."; }

 private:
  uint8_t FGenre;
};

}  // namespace calvane
