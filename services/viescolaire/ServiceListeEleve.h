#pragma once

// What the pupils' small reference lists (mutual insurers, reasons for paying no contribution)
// share: a row is made from the default row with its label, renamed when the table allows it,
// and deleted only after the pupils that name it were cleared through the pupils' service, in
// one transaction with the deletion.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/xi/XiGenerique.h"
#include "services/structure/VerbesServiceMrv.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

template <class Xi, class T>
uint32_t CreerLibelleListeEleve(const TServiceBaseTransactionnel& AService, Xi& ATable,
                                std::string T::*AChamp, const std::string& ALibelle) {
  uint32_t cree = 0;
  AService.EnTransaction([&]() -> TRef<IResultat> {
    T article = ATable.NouvelArticle();
    article.*AChamp = ALibelle;
    cree = ATable.Creer(article);
    return {};
  });
  return cree;
}

template <class T>
void ModifierLibelleListeEleve(const TServiceBase& AService, TXiClientServeur<T>& ATable,
                               std::string T::*AChamp, uint32_t ANumero,
                               const std::string& ALibelle) {
  VerifierArticleModifiable(AService, ATable, ANumero);
  ModifierChampService(AService, ATable, ANumero,
                       [&](T& AArticle) { AArticle.*AChamp = ALibelle; });
}

// AEleves: the pupils naming the row; AEffacer clears them, answering the array's result.
void SupprimerDeListeEleve(
    const TServiceBaseTransactionnel& AService, TXiClientServeur_& ATable, uint32_t ANumero,
    const std::function<std::vector<uint32_t>()>& AEleves,
    const std::function<TRef<IResultat>(const std::vector<uint32_t>&)>& AEffacer);

}  // namespace calvane
