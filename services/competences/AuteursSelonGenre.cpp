/*
 * Builds one author declaration per method name received and hands the list over in a single call,
 * together with the base's tables for each kind.
 */
#include "services/competences/AuteursSelonGenre.h"

#include <vector>

#include "schooldata/valeurs/IndividuAuteur.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TablesDuGenre.h"

namespace calvane {

void DeclarerAuteursSelonGenre(IInfoServiceInvocable& ADescription, TRuzBase& ARuzBase,
                               TBaseXi& ABase, std::initializer_list<std::string_view> AMethodes) {
  std::vector<TNumeroArticleParametre> auteurs;
  // Only the method name varies; each listed method must therefore use these exact parameter
  // names.
  for (const std::string_view methode : AMethodes)
    auteurs.push_back({methode, "ANumeroIndividu", "TypeGenreIndividuAuteur", "AGenreIndividu"});
  DeclarerNumerosArticlesSelonGenre(ADescription, auteurs, ARuzBase, "TypeGenreIndividuAuteur",
                                    TablesDuGenre<TypeGenreIndividuAuteur>(ABase));
}

}  // namespace calvane
