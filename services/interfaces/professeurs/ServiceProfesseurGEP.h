#pragma once

// The service of the national staff database's mirror of the teachers, one row per teacher and
// establishment of the base, found in the base's list of service proxies. The slot numbers
// travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceProfesseurGEP(M)                                                 \
  M(void, CreerSurModele, (TypeProfesseurGEP&, AProfesseurGEP), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, ModifierNom, (uint32_t, ANumeroProfesseurGEP), (const std::string&, ANom))              \
  M(void, ModifierPrenom, (uint32_t, ANumeroProfesseurGEP), (const std::string&, APrenom))        \
  M(void, ModifierTraite, (uint32_t, ANumeroProfesseurGEP), (bool, ATraite))                      \
  M(TRef<IResultat>, ModifierTraiteTableau,                                                       \
    (const std::vector<uint32_t>&, ATableauProfesseursGEP), (bool, ATraite),                      \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierEtablissementBase, (uint32_t, ANumeroProfesseurGEP),                            \
    (uint32_t, ANumeroEtablissementBase))                                                         \
  M(void, TransfererDEtablissementsVersEtablissement, (uint32_t, ANumeroEtablissementDest),       \
    (const std::vector<uint32_t>&, ATableauEtablissements))                                       \
  M(void, Supprimer, (uint32_t, ANumeroProfesseurGEP), (bool, ADeleteRelationsGEP))               \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauProfesseursGEP),    \
    (bool, ADeleteRelationsGEP), (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceProfesseurGEP, ::calvane::IInterface,
                            "{136B2BC1-DB5A-4A70-A113-3CA320F47A46}",
                            CALVANE_METHODES_IServiceProfesseurGEP);

// Registers the interface's description; called at start-up.
void EnregistrerServiceProfesseurGEP();

}  // namespace calvane
