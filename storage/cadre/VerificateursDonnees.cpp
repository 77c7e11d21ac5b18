/*
 * Asks the extension dictionary at each call and keeps no copy of the answer.
 */
#include "storage/cadre/VerificateursDonnees.h"

#include "foundation/objet/DictionnaireExtensions.h"

namespace calvane {

TRef<IVerificateursDonnees> VerificateursDonnees() {
  return TSingletonDictionnaireExtensions::Extension<IVerificateursDonnees>();
}

}  // namespace calvane
