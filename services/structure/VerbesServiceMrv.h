#pragma once

// The verbs that every school-data service builds the same way: whole-row and one-field
// changes that keep the row's identity, a deletion with its cascades in one transaction, and
// the array forms that loop over the one-row operation. A service keeps only what its own
// operations add (extra checks, cascades, computed fields).

#include <cstdint>
#include <functional>
#include <span>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/xi/XiGenerique.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/administration/OperationTableau.h"
#include "transport/client/AccesseursServices.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// The row must be live, then the table must allow the change: otherwise the default-row
// result naming the table is raised.
void VerifierArticleModifiable(const TServiceBase& AService, TCustomXi& ATable, uint32_t ANumero);
void VerifierArticleSupprimable(const TServiceBase& AService, TCustomXi& ATable, uint32_t ANumero);

// The service of interface I that the base routes to; "Service non recensé {...}" when the
// base lists none.
template <class I>
TRef<I> ServiceDe(const TServiceBase& AService) {
  return ServiceListeCliente<I>(AService.Base());
}

// The given row replaces the stored one, which keeps its Ident whatever the caller's says.
template <class T>
void ModifierArticleService(const TServiceBase& AService, TXiClientServeur<T>& ATable,
                            uint32_t ANumero, T& AArticle, bool AVerifierModifiable) {
  if (AVerifierModifiable) VerifierArticleModifiable(AService, ATable, ANumero);
  T stocke;
  ATable.LireArticle(ANumero, stocke);
  AArticle.Ident = stocke.Ident;
  ATable.Modifier(ANumero, AArticle);
}

// Reads the row, lets AChangement set its fields and writes it back.
template <class T, class F>
void ModifierChampService(const TServiceBase& AService, TXiClientServeur<T>& ATable,
                          uint32_t ANumero, F&& AChangement, bool AVerifierModifiable = false) {
  if (AVerifierModifiable) VerifierArticleModifiable(AService, ATable, ANumero);
  T article;
  ATable.LireArticle(ANumero, article);
  AChangement(article);
  ATable.Modifier(ANumero, article);
}

// The row and what its cascades take with it, in one transaction rolled back whole when
// anything raises.
template <class F>
void SupprimerArticleService(const TServiceBaseTransactionnel& AService, TXiClientServeur_& ATable,
                             uint32_t ANumero, F&& ACascades) {
  VerifierArticleSupprimable(AService, ATable, ANumero);
  AService.EnTransaction([&]() -> TRef<IResultat> {
    ACascades();
    ATable.Supprimer(ANumero);
    return {};
  });
}
inline void SupprimerArticleService(const TServiceBaseTransactionnel& AService,
                                    TXiClientServeur_& ATable, uint32_t ANumero) {
  SupprimerArticleService(AService, ATable, ANumero, [] {});
}

// The array forms: each row through the one-row operation, no transaction of their own (each
// row commits its own), failures kept as AOption says.
TRef<IResultat> SupprimerTableauService(std::span<const uint32_t> ATableau,
                                        TypeOptionOperationTableau AOption,
                                        TXiClientServeur_& ATable,
                                        const std::function<void(uint32_t)>& ASupprimer,
                                        bool ACompterSucces = true);
TRef<IResultat> ModifierTableauService(std::span<const uint32_t> ATableau,
                                       TypeOptionOperationTableau AOption,
                                       TXiClientServeur_& ATable,
                                       const std::function<void(uint32_t)>& AModifier,
                                       bool ACompterSucces = true);
TRef<IResultat> CreerTableauService(std::span<const uint32_t> ATableau,
                                    TypeOptionOperationTableau AOption, TXiClientServeur_& ATable,
                                    const std::function<void(uint32_t)>& ACreer,
                                    bool ACompterSucces = true);
// AOperation whole in one transaction: only a raised failure undoes it, the failures it merely
// reports leave the transaction committed.
TRef<IResultat> EnUneTransaction(const TServiceBaseTransactionnel& AService,
                                 const std::function<TRef<IResultat>()>& AOperation);
// An array operation that stops at its first failure runs in one transaction, undone whole
// by that failure; under the other options each element stands by itself.
TRef<IResultat> EnTransactionSiAnnulation(const TServiceBaseTransactionnel& AService,
                                          TypeOptionOperationTableau AOption,
                                          const std::function<TRef<IResultat>()>& AOperation);
// Every live row, ascending, through SupprimerTableauService.
TRef<IResultat> SupprimerTousService(TypeOptionOperationTableau AOption, TXiClientServeur_& ATable,
                                     const std::function<void(uint32_t)>& ASupprimer);

}  // namespace calvane
