/*
 * Loads the reply once, at construction, from a text resource of the main module read as
 * Windows-1252; composing a reply then only reuses it.
 */
#include "http/soap/TraitementRequeteHttpAvecReponsePrechargeeDepuisRessource.h"

#include "foundation/serialisation/FluxTexte.h"

namespace calvane {

TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource::
    TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource(const std::string& ANomRessource) {
  TRessourceTexte ressource(TRessources::ModulePrincipal(), ANomRessource);
  ressource.LireContenu(FReponse, TypeEncodage::Windows1252);
}

}  // namespace calvane
