/*
 * Goes from a modality to the national row with the same code and returns that row's co-teaching
 * flag, with CG as the fallback code.
 */
#include "schooldata/cours/Requetes_Modalite.h"

namespace calvane {

bool TRequetesModalite::CoEnseignementDeModalite(uint32_t ANumero) {
  TypeModalite modalite;
  if (!FModalites.LireArticleSiExistant(ANumero, modalite)) return false;
  uint32_t modaliteGEP = FModalitesGEP.ChercherParCode(modalite.Code);
  if (modaliteGEP == 0) modaliteGEP = FModalitesGEP.ChercherParCode("CG");
  TypeModaliteGEP ligne;
  if (!FModalitesGEP.LireArticleSiExistant(modaliteGEP, ligne)) return false;
  return ligne.CoEns;
}

}  // namespace calvane
