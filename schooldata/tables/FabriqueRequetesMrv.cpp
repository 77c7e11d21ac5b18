/*
 * Holds the failure path of the factory's look-up, reached when a step asks for an object not yet
 * made.
 */
#include "schooldata/tables/FabriqueRequetesMrv.h"

#include <string>

#include "platform/erreurs/Exception.h"

namespace calvane {

// Must not return, since Faite has no value to give back after calling it.
void TFabriqueRequetesMrv::LeverNonFaite(const TClasse& AClasse) {
  throw Exception("Objet de requêtes pas encore fait : " + std::string(AClasse.Nom));
}

}  // namespace calvane
