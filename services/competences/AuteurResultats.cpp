/*
 * Declares that ANumeroIndividu of three fixed methods is a row number whose table depends on
 * AGenreIndividu, and passes the base's tables for each kind to the common helper.
 */
#include "services/competences/AuteurResultats.h"

#include <vector>

#include "schooldata/valeurs/IndividuAuteur.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TablesDuGenre.h"

namespace calvane {

void DeclarerAuteursResultat(IInfoServiceInvocable& ADescription, TRuzBase& ARuzBase,
                             TBaseXi& ABase) {
  // Static because the names never change; the tables are fetched on each call, as they belong to
  // the base given.
  static const std::vector<TNumeroArticleParametre> auteurs = {
      {"Creer", "ANumeroIndividu", "TypeGenreIndividuAuteur", "AGenreIndividu"},
      {"ModifierIndividu", "ANumeroIndividu", "TypeGenreIndividuAuteur", "AGenreIndividu"},
      {"ModifierIndividuTableau", "ANumeroIndividu", "TypeGenreIndividuAuteur", "AGenreIndividu"},
  };
  DeclarerNumerosArticlesSelonGenre(ADescription, auteurs, ARuzBase, "TypeGenreIndividuAuteur",
                                    TablesDuGenre<TypeGenreIndividuAuteur>(ABase));
}

}  // namespace calvane
