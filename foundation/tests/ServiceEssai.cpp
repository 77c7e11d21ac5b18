/*
 * Instantiates the invocation code of the three test interfaces and defines the longer methods of
 * TServiceEssai. Their results depend on the arguments in simple ways, so a value lost or altered
 * on the way shows in the answer.
 */
#include "foundation/tests/ServiceEssai.h"

#include "foundation/erreurs/Erreur.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceEssai, CALVANE_METHODES_IServiceEssai, (Nom, 256),
                                        (Echouer, 12))
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IEvenementEssai, CALVANE_METHODES_IEvenementEssai)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IEvenementDeriveEssai,
                                        CALVANE_METHODES_COMPLETES_IEvenementDeriveEssai)

void TServiceEssai::Decrire(const TypeGrandEssai& ARecord, double AReel, const double& AReelConst,
                            std::string& ATexte) {
  // Uses the first and last integers of the record: A = 1, D = 4 and reals 0.5 and 1.0 give
  // "5/1.500000".
  ATexte = std::to_string(ARecord.A + ARecord.D) + "/" + std::to_string(AReel + AReelConst);
}

int32_t TServiceEssai::Somme(std::span<const int32_t> AValeurs) {
  int32_t s = 0;
  for (int32_t v : AValeurs) s += v;
  return s;
}

void TServiceEssai::Echouer(const std::string& AMessage) {
  // The six characters of the prefix are cut, so "titre:abc" carries the message "abc".
  if (AMessage.starts_with("titre:"))
    throw EExceptionSerialisableAvecTitre(AMessage.substr(6), "Titre");
  throw EListError(AMessage);
}

int32_t TServiceEssai::Echanger(int32_t& AValeur, std::string& ATexte, TRef<IResultat> AResultat) {
  // The text and the result both use the incremented value: 4 becomes 5, with "n=5" and 50. A null
  // AResultat is allowed and receives nothing.
  ++AValeur;
  ATexte = "n=" + std::to_string(AValeur);
  if (AResultat) AResultat->AjouterResultat(Creer<TErreur>("vu"));
  return AValeur * 10;
}

}  // namespace calvane
