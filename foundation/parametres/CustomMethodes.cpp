/*
 * Reads an element count and checks it against the stream before a caller allocates for it.
 */
#include "foundation/parametres/CustomMethodes.h"

namespace calvane {

int32_t TCustomMethodes::LireNombreElements(IFormatter& AFormateur, int32_t ATailleElement) {
  int32_t nombre = -1;
  if (AFormateur.LireLongInt(nombre) < 0 || nombre <= 0) return 0;
  // Widened to 64 bits: 1000000000 elements of 4 bytes make 4000000000, beyond int32_t.
  if (TStream* flux = AFormateur.GetFlux();
      flux && int64_t{nombre} * ATailleElement > flux->Restant()) {
    if (AFormateur.GetLeverExceptions()) throw EReadError("Erreur de lecture du flux");
    return 0;
  }
  return nombre;
}

}  // namespace calvane
