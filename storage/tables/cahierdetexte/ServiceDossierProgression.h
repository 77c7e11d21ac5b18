/*
 * Declares the remotely invocable service for progression folders from one macro list, which the
 * source file expands again to generate the invocation code. Folders are designated by number
 * throughout, and the methods that create a single folder give its number back through
 * ANumeroCree. Registration is a separate step, done by the function at the end.
 */
#pragma once

// The folders of the progressions: their order, nesting, copy and deletion, the default
// folders of a new progression, and the import of an official curriculum. The slot numbers
// travel on the wire.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "storage/tables/cahierdetexte/MatiereProgramme.h"

namespace calvane {

// The position of a row decides its slot, so new methods go last and existing ones keep their
// place. A type with a comma outside parentheses, such as a map of two types, cannot be written in
// a row: the preprocessor does not treat angle brackets as grouping and would split it.
// ListeNiveaux has no parameter group, so whatever is passed as M must accept a method without
// any.
#define CALVANE_METHODES_IServiceDossierProgression(M)                                            \
  M(void, CreerSurModele, (TypeDossierProgression&, ADossierProgression),                         \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, Creer, (uint32_t, ANumeroProgression), (const std::string&, ATitre), (int32_t, AOrdre), \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, CreerDePere, (uint32_t, ANumeroProgression), (const std::string&, ATitre),              \
    (uint32_t, ANumeroDossierPere), (TSortie<uint32_t>, ANumeroCree))                             \
  M(void, CreerParDefaut, (uint32_t, ANumeroProgression), (uint32_t, ANumeroProfesseur))          \
  M(void, CopierSurProgression, (uint32_t, ANumeroDossier), (uint32_t, ANumeroDossierPere),       \
    (uint32_t, ANumeroProgression), (uint32_t, ANumeroProfesseur), (int32_t, ADecalageOrdre),     \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, ModifierTitre, (uint32_t, ANumeroDossierProgression), (const std::string&, ATitre))     \
  M(void, ModifierOrdre, (uint32_t, ANumeroDossierProgression), (int32_t, AOrdre),                \
    (bool, AGestionContinuiteOrdre))                                                              \
  M(void, ConvertirDeSousDossierEnDossier, (uint32_t, ANumeroDossierProgression))                 \
  M(void, ConvertirDeDossierEnSousDossier, (uint32_t, ANumeroDossierProgression),                 \
    (uint32_t, ANumeroDossierPere))                                                               \
  M(void, Supprimer, (uint32_t, ANumeroDossierProgression), (bool, ASuppressionFichierExterne))   \
  M(TRef<IResultat>, SupprimerTableau,                                                            \
    (const std::vector<uint32_t>&, ATableauDossiersProgression),                                  \
    (bool, ASuppressionFichierExterne), (TypeOptionOperationTableau, AOption))                    \
  M(std::vector<TStringMatiereProgramme>, ListeMatieres, (uint32_t, ANumeroNiveau))               \
  M(std::vector<std::string>, ListeNiveaux)                                                       \
  M(void, AjouterProgramme, (uint32_t, ANumeroProgression), (uint32_t, ANumeroProfesseur),        \
    (uint32_t, ANumeroNiveau), (const std::string&, AStrMatiereXML))
// ListeMatieres is named again in the source file to receive its authorisation; renaming the row
// alone would leave the two out of step.
CALVANE_INTERFACE_INVOCABLE(IServiceDossierProgression, ::calvane::IInterface,
                            "{DBFF350A-2A4D-4491-B35C-F3C209CEF4A2}",
                            CALVANE_METHODES_IServiceDossierProgression);

// Enters the interface's table in the registry of invocable interfaces.
void EnregistrerServiceDossierProgression();

}  // namespace calvane
