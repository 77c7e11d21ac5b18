/*
 * Runs the shared steps behind a service's checks, array operations and transactions. The array
 * verbs hand a one-row operation to OperationSurTableau together with the partial-result object of
 * their verb. The transaction helpers wrap a whole operation in EnTransaction and carry its result
 * out.
 */
#include "services/structure/VerbesServiceMrv.h"

#include <vector>

namespace calvane {

void VerifierArticleModifiable(const TServiceBase& AService, TCustomXi& ATable, uint32_t ANumero) {
  // Liveness is tested first, so the service's own rule is asked only about a row that passed that
  // test.
  ATable.VerifierArticleExiste(ANumero, false);
  AService.VerifierModificationArticle(ATable, ANumero);
}

void VerifierArticleSupprimable(const TServiceBase& AService, TCustomXi& ATable, uint32_t ANumero) {
  ATable.VerifierArticleExiste(ANumero, false);
  AService.VerifierSuppressionArticle(ATable, ANumero);
}

// A fresh partial-result object is made for each call; its type is what tells this deletion from
// the modification and creation forms below, which otherwise pass their arguments on in the same
// way.
TRef<IResultat> SupprimerTableauService(std::span<const uint32_t> ATableau,
                                        TypeOptionOperationTableau AOption,
                                        TXiClientServeur_& ATable,
                                        const std::function<void(uint32_t)>& ASupprimer,
                                        bool ACompterSucces) {
  return OperationSurTableau(ATableau, AOption, ATable, ASupprimer,
                             Creer<TResultatBaseSuppressionTableauPartielle>(), ACompterSucces);
}

TRef<IResultat> ModifierTableauService(std::span<const uint32_t> ATableau,
                                       TypeOptionOperationTableau AOption,
                                       TXiClientServeur_& ATable,
                                       const std::function<void(uint32_t)>& AModifier,
                                       bool ACompterSucces) {
  return OperationSurTableau(ATableau, AOption, ATable, AModifier,
                             Creer<TResultatBaseModificationTableauPartielle>(), ACompterSucces);
}

TRef<IResultat> CreerTableauService(std::span<const uint32_t> ATableau,
                                    TypeOptionOperationTableau AOption, TXiClientServeur_& ATable,
                                    const std::function<void(uint32_t)>& ACreer,
                                    bool ACompterSucces) {
  return OperationSurTableau(ATableau, AOption, ATable, ACreer,
                             Creer<TResultatBaseCreationTableauPartielle>(), ACompterSucces);
}

TRef<IResultat> EnUneTransaction(const TServiceBaseTransactionnel& AService,
                                 const std::function<TRef<IResultat>()>& AOperation) {
  TRef<IResultat> resultat;
  // The lambda gives EnTransaction a null result and keeps the real one in resultat, so failures
  // that AOperation merely reports do not reach the transaction. An exception passes through it,
  // and then no result is returned.
  AService.EnTransaction([&]() -> TRef<IResultat> {
    resultat = AOperation();
    return {};
  });
  return resultat;
}

TRef<IResultat> EnTransactionSiAnnulation(const TServiceBaseTransactionnel& AService,
                                          TypeOptionOperationTableau AOption,
                                          const std::function<TRef<IResultat>()>& AOperation) {
  return AOption == OOT_AnnulerSiErreur ? EnUneTransaction(AService, AOperation) : AOperation();
}

TRef<IResultat> SupprimerTousService(TypeOptionOperationTableau AOption, TXiClientServeur_& ATable,
                                     const std::function<void(uint32_t)>& ASupprimer) {
  // The numbers are copied out before the first deletion, because deleting rows changes the table
  // they come from. The vector also gives the contiguous storage that a span needs.
  const TypeListeCardinal numeros = ATable.ListeNumeros();
  const std::vector<uint32_t> tableau(numeros.begin(), numeros.end());
  return SupprimerTableauService(tableau, AOption, ATable, ASupprimer);
}

}  // namespace calvane
