/*
 * Runs the ordered cascade of a row's deletion, then deletes the row in the same transaction, and
 * declares a referential's row parameters to the service description. Each step looks up its rows
 * only when its turn comes, so it sees what the earlier steps changed; reordering the steps can
 * change what they find.
 */
#include "services/structure/VerbesReferentielMrv.h"

#include "services/structure/TableStockeeService.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

void ExecuterEtapes(const TServiceBase& AService, uint32_t ANumero,
                    std::span<const TEtapeCascade> AEtapes) {
  for (const TEtapeCascade& etape : AEtapes)
    if (const std::vector<uint32_t> lignes = etape.Lignes(AService.Base(), ANumero);
        !lignes.empty()) {
      // Rows an earlier step made in a table the deletion cannot reach: refused, rolled back.
      if (!etape.Traiter) throw EOperationNonApplicable("Opération non applicable");
      etape.Traiter(AService, lignes);
    }
}

void SupprimerAvecEtapes(const TServiceBaseTransactionnel& AService, TXiClientServeur_& ATable,
                         uint32_t ANumero, std::span<const TEtapeCascade> AEtapes,
                         bool AExistenceSeule) {
  // The check comes before the transaction opens, so a refused row triggers no step.
  if (AExistenceSeule)
    ATable.VerifierArticleExiste(ANumero, false);
  else
    VerifierArticleSupprimable(AService, ATable, ANumero);
  AService.EnTransaction([&]() -> TRef<IResultat> {
    ExecuterEtapes(AService, ANumero, AEtapes);
    // Comes last, once the steps have dealt with the rows that point to this one.
    ATable.Supprimer(ANumero);
    return {};
  });
}

void DeclarerReferentiel(IInfoServiceInvocable& ADescription,
                         const std::vector<TNumeroArticleParametre>& ANumeros,
                         std::initializer_list<std::pair<const char*, const char*>> AArticles,
                         TRuzBase& ARuzBase, const TXiClientServeur_& ATable) {
  DeclarerNumerosArticles(ADescription, ANumeros, ARuzBase, {{"Table", &ATable}});
  for (const auto& [methode, parametre] : AArticles)
    DeclarerArticleService(ADescription, methode, parametre, ARuzBase, &ATable);
}

}  // namespace calvane
