#include "schooldata/profils/Requetes_Autorisation.h"

namespace calvane {

const TypeAutorisationModeEnseignant* TRequetesAutorisation::BlocProf(uint32_t AProf,
                                                                      TypeLectureDroitProf ALecture,
                                                                      uint8_t AGenreApplication) {
  if (!FProfesseurs.ArticleExiste(AProf)) return nullptr;
  const uint32_t profil = FProfesseurs.Donnees(AProf).NumeroAutorisation;
  if (!FProfils.ArticleExiste(profil)) return nullptr;
  const TypeAutorisationProfesseur& droits = FProfils.Donnees(profil);
  if (ALecture == TypeLectureDroitProf::W || AGenreApplication == kGenreApplicationWeb)
    return &droits.AutInternet;
  switch (ALecture) {
    case TypeLectureDroitProf::K:
      return &droits.AutModeEnseignant;
    case TypeLectureDroitProf::K01:
      return AGenreApplication <= 1 ? &droits.AutModeEnseignant : nullptr;
    case TypeLectureDroitProf::K1:
      return AGenreApplication == 1 ? &droits.AutModeEnseignant : nullptr;
    default:
      return nullptr;
  }
}

int32_t TRequetesAutorisation::ProfTailleMaxDocJoint(uint32_t AProf, uint8_t AGenreApplication) {
  const TypeAutorisationModeEnseignant* bloc =
      BlocProf(AProf, TypeLectureDroitProf::K, AGenreApplication);
  return bloc == nullptr ? 0 : bloc->AutCahierDeTexte.TailleMaxDocJoint;
}

uint32_t TRequetesAutorisation::ProfSaisieNbJoursAvant(uint32_t AProf, uint8_t AGenreApplication) {
  const TypeAutorisationModeEnseignant* bloc =
      BlocProf(AProf, TypeLectureDroitProf::K, AGenreApplication);
  return bloc == nullptr ? 0 : bloc->AutAbsence.SaisieNbJoursAvant;
}

bool TRequetesAutorisation::ProfAppreciationsVisibles(uint32_t AProf, uint8_t AGenreApplication) {
  const TypeAutorisationModeEnseignant* bloc =
      BlocProf(AProf, TypeLectureDroitProf::K, AGenreApplication);
  return bloc == nullptr || !bloc->MasquerAppreciation;
}

}  // namespace calvane
