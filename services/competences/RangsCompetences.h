#pragma once

// The ranks of the competence tree's rows among their siblings, which unique keys on (parent,
// rank) guard: an exchange parks the second row on a temporary rank, and a deletion numbers the
// siblings left 1, 2, 3...

#include <cstdint>
#include <vector>

#include "foundation/xi/XiGenerique.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

// In one transaction: both rows must be modifiable; B is written first on ATemporaire, then A
// with B's rank, then B with A's former rank.
template <class T>
void EchangerRangs(const TServiceBaseTransactionnel& AService, TXiClientServeur<T>& ATable,
                   int32_t T::*ARang, uint32_t AA, uint32_t AB, int32_t ATemporaire) {
  AService.EnTransaction([&]() -> TRef<IResultat> {
    VerifierArticleModifiable(AService, ATable, AA);
    VerifierArticleModifiable(AService, ATable, AB);
    T a, b;
    ATable.LireArticle(AA, a);
    ATable.LireArticle(AB, b);
    const int32_t rangA = a.*ARang;
    a.*ARang = b.*ARang;
    b.*ARang = ATemporaire;
    ATable.Modifier(AB, b);
    ATable.Modifier(AA, a);
    b.*ARang = rangA;
    ATable.Modifier(AB, b);
    return {};
  });
}

// ASiblings in rank order get 1, 2, 3...; every row is written.
template <class T>
void RenumeroterRangs(TXiClientServeur<T>& ATable, int32_t T::*ARang,
                      const std::vector<uint32_t>& AFreres) {
  int32_t rang = 0;
  for (uint32_t frere : AFreres) {
    T article;
    ATable.LireArticle(frere, article);
    article.*ARang = ++rang;
    ATable.Modifier(frere, article);
  }
}

// In one transaction after VerifierArticleSupprimable: ACascades, then the row goes and the
// siblings AFreres gives for its stored record (in rank order) are numbered 1, 2, 3...
template <class T, class C, class F>
void SupprimerEtRenumeroter(const TServiceBaseTransactionnel& AService, TXiClientServeur<T>& ATable,
                            int32_t T::*ARang, uint32_t ANumero, C&& ACascades, F&& AFreres) {
  VerifierArticleSupprimable(AService, ATable, ANumero);
  AService.EnTransaction([&]() -> TRef<IResultat> {
    ACascades();
    T article;
    ATable.LireArticle(ANumero, article);
    ATable.Supprimer(ANumero);
    RenumeroterRangs(ATable, ARang, AFreres(article));
    return {};
  });
}

}  // namespace calvane
