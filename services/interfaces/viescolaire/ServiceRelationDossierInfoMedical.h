#pragma once

// The service of the links between medical files and medical information items, found in the
// base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/eleves/TableMrv_RelationDossierInfoMedical.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRelationDossierInfoMedical(M)                                   \
  M(void, CreerSurModele, (TypeRelationDossierInfoMedical&, ARelationDossierInfoMedical),        \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Creer, (uint32_t, ANumeroDossierMedical), (uint32_t, ANumeroInfoMedicale),             \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, ModifierDateRappel, (uint32_t, ANumeroRelationDossierInfoMedical),                     \
    (TDateTime, ADateRappel))                                                                    \
  M(void, ModifierConfidentialite, (uint32_t, ANumeroRelationDossierInfoMedical),                \
    (bool, AConfidentiel))                                                                       \
  M(void, ModifierConfidentialiteDesInfosMedicalesDeLEleve, (uint32_t, ANumeroEleve),            \
    (bool, AConfidentiel))                                                                       \
  M(TRef<IResultat>, CreerTableau, (uint32_t, ANumeroDossierMedical),                            \
    (const std::vector<uint32_t>&, ATableauInfoMedicale), (TypeOptionOperationTableau, AOption)) \
  M(void, ModifierInfosMedicalesDeLEleve, (uint32_t, ANumeroEleve),                              \
    (const std::vector<uint32_t>&, ATableauInfosMedicalesAAjouter),                              \
    (const std::vector<uint32_t>&, ATableauInfosMedicalesAEnlever),                              \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, Supprimer, (uint32_t, ANumeroRelationDossierInfoMedical))                              \
  M(TRef<IResultat>, SupprimerTableau,                                                           \
    (const std::vector<uint32_t>&, ATableauRelationsDossierInfoMedical),                         \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationDossierInfoMedical, ::calvane::IInterface,
                            "{48445FE7-BADB-4C05-805C-4C2A5D76C3C9}",
                            CALVANE_METHODES_IServiceRelationDossierInfoMedical);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationDossierInfoMedical();

}  // namespace calvane
