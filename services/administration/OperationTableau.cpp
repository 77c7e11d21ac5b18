#include "services/administration/OperationTableau.h"

#include <exception>

#include "foundation/erreurs/Resultat.h"

namespace calvane {

TRef<IResultat> OperationSurTableau(std::span<const uint32_t> ATableau,
                                    TypeOptionOperationTableau AOption, TXiClientServeur_& ATable,
                                    const std::function<void(uint32_t)>& AOperation,
                                    TRef<TResultatOperationTableau> AResultat,
                                    bool ACompterSucces) {
  return OperationSurTableauAvecResultat(ATableau, AOption, ATable,
                                         [&](uint32_t ANumero) -> TRef<IResultat> {
                                           AOperation(ANumero);
                                           return {};
                                         },
                                         std::move(AResultat), {.CompterSucces = ACompterSucces});
}

TRef<IResultat> OperationSurTableauAvecResultat(
    std::span<const uint32_t> ATableau, TypeOptionOperationTableau AOption,
    TXiClientServeur_& ATable, const std::function<TRef<IResultat>(uint32_t)>& AOperation,
    TRef<TResultatOperationTableau> AResultat, TVarianteOperationTableau AVariante) {
  const TRef<TResultatOperationTableau> resultat =
      AResultat ? std::move(AResultat) : Creer<TResultatOperationTableau>();
  resultat->FixerTable(&ATable);
  for (const uint32_t numero : ATableau) {
    TRef<IResultat> retour;
    try {
      retour = AOperation(numero);
    } catch (const EResultat& e) {
      resultat->AjouterExceptionArticle(e, numero, AOption);
      continue;
    } catch (const std::exception& e) {
      if (AVariante.ResultatsLevesSeulement) throw;
      resultat->AjouterExceptionArticle(e, numero, AOption);
      continue;
    }
    if (retour) {
      resultat->AjouterResultatArticle(retour, numero, AOption);
    } else if (AVariante.CompterSucces) {
      resultat->AjouterSucces();
    }
  }
  return resultat->ResultatFinal(AOption);
}

}  // namespace calvane
