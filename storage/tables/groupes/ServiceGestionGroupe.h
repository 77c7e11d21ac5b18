#pragma once

// The composition of groups: the classes and class parts that join and leave a group. Invoked
// remotely by slot. Declared here so that the services taking a resource out of its courses
// can remove a deleted class or class part from the groups it composes.

#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

#define CALVANE_METHODES_IServiceGestionGroupe(M)                                            \
  M(uint32_t, AjouterUneComposanteAuGroupe, (const TypeDateEffet&, ADateEffetAjout),         \
    (const TypeDateEffet&, ADateEffetLiens), (uint32_t, ANumeroGroupe),                      \
    (uint32_t, ANumeroComposante), (TypeGenreRessource, AGenreComposante),                   \
    (bool, AAutoriserSuppressionSubstituts), (bool, AMiseAJourServices))                     \
  M(uint32_t, SupprimerUneComposanteDuGroupe, (const TypeDateEffet&, ADateEffetSuppression), \
    (uint32_t, ANumeroGroupe), (uint32_t, ANumeroComposante),                                \
    (TypeGenreRessource, AGenreComposante), (bool, AConserverGroupeVideDansCours),           \
    (bool, AForcerSuppressionNotes), (bool, AForcerSuppressionEvaluations),                  \
    (bool, AForcerSuppressionStages), (bool, AMiseAJourServices))                            \
  M(uint32_t, AjouterGroupeACoursHistoriqueDeMemesComposantes, (uint32_t, ANumeroCours),     \
    (const TypeDomaine&, ADomaine), (uint32_t, ANumeroGroupe))
CALVANE_INTERFACE_INVOCABLE(IServiceGestionGroupe, ::calvane::IInterface,
                            "{C13C5EAC-2083-4932-AD23-7E12BA7C0250}",
                            CALVANE_METHODES_IServiceGestionGroupe);

}  // namespace calvane
