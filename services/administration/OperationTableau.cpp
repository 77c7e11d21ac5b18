#include "services/administration/OperationTableau.h"

#include <exception>

namespace calvane {

TRef<IResultat> OperationSurTableau(std::span<const uint32_t> ATableau,
                                    TypeOptionOperationTableau AOption, TXiClientServeur_& ATable,
                                    const std::function<void(uint32_t)>& AOperation,
                                    TRef<TResultatOperationTableau> AResultat,
                                    bool ACompterSucces) {
  const TRef<TResultatOperationTableau> resultat =
      AResultat ? std::move(AResultat) : Creer<TResultatOperationTableau>();
  resultat->FixerTable(&ATable);
  for (const uint32_t numero : ATableau) {
    try {
      AOperation(numero);
    } catch (const std::exception& e) {
      resultat->AjouterExceptionArticle(e, numero, AOption);
      continue;
    }
    if (ACompterSucces) resultat->AjouterSucces();
  }
  return resultat->ResultatFinal(AOption);
}

}  // namespace calvane
