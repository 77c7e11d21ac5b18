/*
 * Looks up the overlap analysis in the interface registry on each call, keeping no reference
 * itself.
 */
#include "storage/verificateurs/AnalyseSuperpositionCours.h"

#include "foundation/objet/DictionnaireExtensions.h"

namespace calvane {

TRef<IAnalyseSuperpositionCours> AnalyseSuperpositionCours() {
  return TSingletonDictionnaireExtensions::Extension<IAnalyseSuperpositionCours>();
}

}  // namespace calvane
