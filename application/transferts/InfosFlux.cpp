#include "application/transferts/InfosFlux.h"

#include "foundation/serialisation/Formateur.h"

namespace calvane {

void TInfosFlux::Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation&) {
  AFormateur.EcrireByte(FGenre);
}

void TInfosFlux::Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation&) {
  AFormateur.LireByte(FGenre);
}

}  // namespace calvane
