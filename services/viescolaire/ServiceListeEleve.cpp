#include "services/viescolaire/ServiceListeEleve.h"

namespace calvane {

void SupprimerDeListeEleve(
    const TServiceBaseTransactionnel& AService, TXiClientServeur_& ATable, uint32_t ANumero,
    const std::function<std::vector<uint32_t>()>& AEleves,
    const std::function<TRef<IResultat>(const std::vector<uint32_t>&)>& AEffacer) {
  SupprimerArticleService(AService, ATable, ANumero, [&] {
    const std::vector<uint32_t> eleves = AEleves();
    if (eleves.empty()) return;
    // A pupil left naming the row would keep a dangling number: the deletion goes too.
    const TRef<IResultat> resultat = AEffacer(eleves);
    if (resultat && resultat->EstErreur()) resultat->CreerException()->Lever();
  });
}

}  // namespace calvane
