#include "application/utilisateurs/InitialisationDroitBUDeMRV.h"

#include "application/droits/ConvertisseurDroitProfDeZAV.h"

namespace calvane {

void TInitialisationDroitBUDeMRV::DroitsAutorisation(TypeGenreAutorisation AGenre,
                                                     TypeDroitsGenreClientMetier& ADroits) {
  ADroits[GCM_ZAV] = TConvertisseurDroitProfDeZAV::EcrireRestreint(
      TConvertisseurDroitProfDeZAV::Defauts(AGenre), AGenre);
}

void TInitialisationDroitBUDeMRV::DroitsGroupe(TypeGenreAutorisation AGenre,
                                               const std::string& ANomGroupe,
                                               TypeDroitsGenreClientMetier& ADroits) {
  DroitsAutorisation(AGenre, ADroits);
  if (ANomGroupe != NomGroupeModification() && ANomGroupe != NomGroupeConsultation()) return;
  TypeDroitsProfZAV droits = TConvertisseurDroitProfDeZAV::LireRestreint(ADroits[GCM_ZAV], AGenre);
  droits.Limites.fill(KLimiteGroupesParDefaut);
  ADroits[GCM_ZAV] = TConvertisseurDroitProfDeZAV::EcrireRestreint(droits, AGenre);
}

void TInitialisationDroitBUDeMRV::CompleterDroits(TypeGenreAutorisation AGenre,
                                                  TypeDroitsGenreClientMetier& ADroits) {
  if (ADroits[GCM_ZAV].empty()) {
    TypeDroitsGenreClientMetier defauts;
    DroitsAutorisation(AGenre, defauts);
    ADroits[GCM_ZAV] = std::move(defauts[GCM_ZAV]);
    return;
  }
  ADroits[GCM_ZAV] = TConvertisseurDroitProfDeZAV::EcrireRestreint(
      TConvertisseurDroitProfDeZAV::LireRestreint(ADroits[GCM_ZAV], AGenre), AGenre);
}

}  // namespace calvane
