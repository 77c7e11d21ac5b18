#pragma once

#include <cstdint>

#include "schooldata/profils/Requetes_Autorisation.h"

namespace calvane {

// The connected user of a request: his teacher row (0 when he is not a teacher) and his staff
// Ident (0 when he is not a staff member). With neither, a user of the users base.
struct TUtilisateurCourantService {
  uint32_t NumeroProfesseurCourant = 0;
  uint32_t NumeroPersonnelCourant = 0;
  bool AvecProfesseurCourant() const { return NumeroProfesseurCourant != 0; }
  bool AvecPersonnelCourant() const { return NumeroPersonnelCourant != 0; }
};

// Rights of the connected user over the entries of a roll call.
class TService {
 public:
  TService() = delete;

  // A teacher: his profile's roll-call right for the application kind asking; a staff member:
  // never; a user of the users base: always.
  static bool AutoriseAppelAbsences(const TUtilisateurCourantService& AUtilisateur,
                                    TRequetesAutorisation& AAutorisations,
                                    uint8_t AGenreApplication = kGenreApplicationWeb);
  static bool AutoriseAppelRetards(const TUtilisateurCourantService& AUtilisateur,
                                   TRequetesAutorisation& AAutorisations,
                                   uint8_t AGenreApplication = kGenreApplicationWeb);
};

}  // namespace calvane
