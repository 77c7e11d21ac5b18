#include "schooldata/moyennes/Service.h"

namespace calvane {

bool TService::AutoriseAppelAbsences(const TUtilisateurCourantService& AUtilisateur,
                                     TRequetesAutorisation& AAutorisations,
                                     uint8_t AGenreApplication) {
  if (AUtilisateur.AvecProfesseurCourant())
    return AAutorisations.ProfSaisieAppelAbsence(AUtilisateur.NumeroProfesseurCourant,
                                                 AGenreApplication);
  return !AUtilisateur.AvecPersonnelCourant();
}

bool TService::AutoriseAppelRetards(const TUtilisateurCourantService& AUtilisateur,
                                    TRequetesAutorisation& AAutorisations,
                                    uint8_t AGenreApplication) {
  if (AUtilisateur.AvecProfesseurCourant())
    return AAutorisations.ProfSaisieAppelRetard(AUtilisateur.NumeroProfesseurCourant,
                                                AGenreApplication);
  return !AUtilisateur.AvecPersonnelCourant();
}

}  // namespace calvane
