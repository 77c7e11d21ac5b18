/*
 * Declares the operations on pupils' medical files and generates their interface from one macro
 * list. A file starts from a full record or from a doctor's name alone, and its number is returned
 * through the trailing TSortie. Six single-property operations then adjust it by that number, and
 * only deletion has a form for several files.
 */
#pragma once

// The service of the pupils' medical files, found in the base's list of service proxies. The
// slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Creer accepts nothing but the doctor's name, so a caller with more to store uses CreerSurModele
// or follows up with the Modifier rows. The rows for the name, telephone and two comments share
// the same parameter types, a number and a string. Exchanging two of them would still compile, yet
// would swap their places in the list, on which the slots depend.
#define CALVANE_METHODES_IServiceDossierMedical(M)                                               \
  M(void, CreerSurModele, (TypeDossierMedical&, ADossierMedical),                                \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Creer, (const std::string&, ANomMedecin), (TSortie<uint32_t>, ANumeroCree))            \
  M(void, ModifierNomMedecin, (uint32_t, ANumeroDossierMedical),                                 \
    (const std::string&, ANomMedecin))                                                           \
  M(void, ModifierTelephoneMedecin, (uint32_t, ANumeroDossierMedical),                           \
    (const std::string&, ATelephoneMedecin))                                                     \
  M(void, ModifierHospitalisationAutorise, (uint32_t, ANumeroDossierMedical),                    \
    (bool, AHospitatlisationAutorise))                                                           \
  M(void, ModifierCommentaire, (uint32_t, ANumeroDossierMedical),                                \
    (const std::string&, ACommentaire))                                                          \
  M(void, ModifierCommentaireParent, (uint32_t, ANumeroDossierMedical),                          \
    (const std::string&, ACommentaireParent))                                                    \
  M(void, ModifierConfidentialite, (uint32_t, ANumeroDossierMedical), (bool, AConfidentiel))     \
  M(void, Supprimer, (uint32_t, ANumeroDossierMedical))                                          \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauDossiersMedicaux), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceDossierMedical, ::calvane::IInterface,
                            "{8832A548-23D8-4102-905C-D700B0BD8488}",
                            CALVANE_METHODES_IServiceDossierMedical);

// Registers the interface's description; called at start-up.
void EnregistrerServiceDossierMedical();

}  // namespace calvane
