/*
 * Creates the silent progress display for runs that show none.
 */
#include "printing/moteur/ImpressionProgression.h"

namespace calvane {

TRef<IProgression> CreerProgressionMuette() {
  return Creer<TProgressionMuette>();
}

}  // namespace calvane
