#pragma once

#include <cstdint>

#include "foundation/collections/Ensemble.h"

namespace calvane {

// The kinds of data whose changes a web session may subscribe to.
enum TypeHttpNotificationDonnes : uint8_t {
  THND_ListeDocJointEtablissement = 0,
  THND_ListeClasse = 1,
  THND_ListeClasseNiveau = 2,
  THND_ListeGroupe = 3,
  THND_ListeProfesseur = 4,
  THND_AutorisationProfesseur = 5,
  THND_AutorisationPersonnel = 6,
};

// One byte: kinds 0 to 7.
using TypeEnsembleHttpNotificationDonnes =
    TEnsemble<TypeHttpNotificationDonnes, THND_ListeDocJointEtablissement,
              static_cast<TypeHttpNotificationDonnes>(7)>;

// Event of the application's event manager: data of these kinds changed and the subscribers
// have been told.
struct THttpNotificationDonnes {
  TypeEnsembleHttpNotificationDonnes Types;
};

// Event of the application's event manager: a session has just subscribed to that kind.
struct THttpAbonnementNotificationDonnes {
  TypeHttpNotificationDonnes Type;
};

}  // namespace calvane
