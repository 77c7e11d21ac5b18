/*
 * Declares the invocable interface over imported teaching services from a single method list. A
 * helper macro writes the entries that exist both for one service and for a whole array.
 */
#pragma once

// The service of the teaching services of the national staff database, imported as they are
// and matched later with the school's own. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Produces two entries from one line: Nom for a single service and Nom##Tableau for an array. With
// ModifierMatiereGEP and ANumeroMatiere it gives ModifierMatiereGEP(ANumeroServiceGEP,
// ANumeroMatiere) and ModifierMatiereGEPTableau(ATableauServicesGEP, ANumeroMatiere, AOption),
// which sets one value on all the services listed.
#define CALVANE_SERVICE_GEP_CHAMP_ET_TABLEAU(M, Nom, Valeur)                            \
  M(void, Nom, (uint32_t, ANumeroServiceGEP), (uint32_t, Valeur))                       \
  M(TRef<IResultat>, Nom##Tableau, (const std::vector<uint32_t>&, ATableauServicesGEP), \
    (uint32_t, Valeur), (TypeOptionOperationTableau, AOption))

// Each helper line takes two places, so ModifierTraite is the eighth entry, not the fifth. Adding
// a field between the helper lines moves the later entries by two.
#define CALVANE_METHODES_IServiceServiceGEP(M)                                                    \
  M(void, CreerSurModele, (TypeServiceGEP&, AServiceGEP), (TSortie<uint32_t>, ANumeroCree))       \
  CALVANE_SERVICE_GEP_CHAMP_ET_TABLEAU(M, ModifierMatiereGEP, ANumeroMatiere)                     \
  CALVANE_SERVICE_GEP_CHAMP_ET_TABLEAU(M, ModifierProfesseurGEP, ANumeroProfesseur)               \
  CALVANE_SERVICE_GEP_CHAMP_ET_TABLEAU(M, ModifierDisciplineGEP, ANumeroDiscipline)               \
  M(void, ModifierTraite, (uint32_t, ANumeroServiceGEP), (bool, ATraite))                         \
  M(void, ModifierEtablissement, (uint32_t, ANumeroServiceGEP), (uint32_t, ANumeroEtablissement)) \
  M(void, SupprimerAvecEtablissements, (const std::vector<uint32_t>&, ATableauEtablissements))    \
  M(void, Supprimer, (uint32_t, ANumeroServiceGEP))                                               \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauServicesGEP),       \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceServiceGEP, ::calvane::IInterface,
                            "{D411D22E-F031-4A01-AE14-FC6CE71C9DC5}",
                            CALVANE_METHODES_IServiceServiceGEP);

}  // namespace calvane
