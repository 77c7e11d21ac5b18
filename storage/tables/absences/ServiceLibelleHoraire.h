#pragma once

// The time labels' service of the school base, found in the base's list of service proxies.
// Labels are named by their end and place of the day, never by row number. The slot numbers
// travel on the wire.

#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/serialisation/InfoType.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"

namespace calvane {

#define CALVANE_METHODES_IServiceLibelleHoraire(M)                                                 \
  M(void, ModifierHoraire, (TypePositionPlage, APosition), (uint32_t, APlaceDansJour),             \
    (TDateTime, AHoraire))                                                                         \
  M(void, ModifierAffichageEcran, (TypePositionPlage, APosition), (uint32_t, APlaceDansJour),      \
    (bool, AAfficher))                                                                             \
  M(void, ModifierAffichageImpression, (TypePositionPlage, APosition), (uint32_t, APlaceDansJour), \
    (bool, AAfficher))                                                                             \
  M(void, Remplir, (TypePositionPlage, APosition), (uint32_t, APlaceDebut), (bool, ARepercuter),   \
    (bool, ADepuisSaisie), (TDateTime, AHoraire))                                                  \
  M(void, InitialiserParDefaut, (TDateTime, AHoraire))
CALVANE_INTERFACE_INVOCABLE(IServiceLibelleHoraire, ::calvane::IInterface,
                            "{03941B21-F8F2-455B-B1E1-35AF189E5C7F}",
                            CALVANE_METHODES_IServiceLibelleHoraire);

#define CALVANE_PP_DECLARER_SURCHARGE_LIBELLE_HORAIRE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves
// only some of them.
class TServiceLibelleHoraireNonApplicable : public virtual IServiceLibelleHoraire {
 public:
  CALVANE_METHODES_IServiceLibelleHoraire(CALVANE_PP_DECLARER_SURCHARGE_LIBELLE_HORAIRE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_LIBELLE_HORAIRE

// Registers the interface's description; called at start-up.
void EnregistrerServiceLibelleHoraire();

}  // namespace calvane
