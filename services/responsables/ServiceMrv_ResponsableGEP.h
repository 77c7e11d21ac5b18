/*
 * Declares the service through which guardian rows are created, changed and deleted. Its methods
 * are written once, in a macro list, from which the interface is declared here and implemented in
 * the .cpp. A caller creates a row from a filled TypeResponsableGEP and receives its number, then
 * passes that number to the other methods to name the row. Changes go either through a whole
 * record or through one field at a time, and a few of them also exist for an array of rows.
 */
#pragma once

// The guardians as the national pupil database delivers them: plain upkeep of their mirror
// rows. It serves the other services of the base only: a peer's invocation is refused. The slot
// numbers are those of its description all the same.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Each entry gives the result, the name, then (type, name) pairs. The order of the entries matters
// because no slot number is written beside them: inserting or moving one would renumber those
// after it. Methods on one row return nothing, so a failure can reach the caller only as an
// exception; the array methods and SupprimerTous return an IResultat, which the caller has to
// examine, and take an option for the handling of errors. The record is passed by non-const
// reference, so a caller must allow for it being changed. ModifierLibelleVille takes the town as
// text, ModifierVille as a number.
#define CALVANE_METHODES_IServiceResponsableGEP(M)                                                \
  M(void, CreerSurModele, (TypeResponsableGEP&, AResponsableGEP),                                 \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, ModifierSurModele, (uint32_t, ANumeroResponsableGEP),                                   \
    (TypeResponsableGEP&, AResponsableGEP))                                                       \
  M(void, ModifierAdresse1, (uint32_t, ANumeroResponsableGEP), (const std::string&, AAdresse1))   \
  M(void, ModifierAdresse2, (uint32_t, ANumeroResponsableGEP), (const std::string&, AAdresse2))   \
  M(void, ModifierAdresse3, (uint32_t, ANumeroResponsableGEP), (const std::string&, AAdresse3))   \
  M(void, ModifierAdresse4, (uint32_t, ANumeroResponsableGEP), (const std::string&, AAdresse4))   \
  M(void, ModifierCodePostal, (uint32_t, ANumeroResponsableGEP),                                  \
    (const std::string&, ACodePostal))                                                            \
  M(void, ModifierLibelleVille, (uint32_t, ANumeroResponsableGEP), (const std::string&, AVille))  \
  M(void, ModifierDepartement, (uint32_t, ANumeroResponsableGEP),                                 \
    (const std::string&, ADepartement))                                                           \
  M(void, ModifierPays, (uint32_t, ANumeroResponsableGEP), (uint32_t, ANumeroPays))               \
  M(void, ModifierVille, (uint32_t, ANumeroResponsableGEP), (uint32_t, ANumeroVille))             \
  M(void, ModifierProfession, (uint32_t, ANumeroResponsableGEP), (uint32_t, ANumeroProfession))   \
  M(TRef<IResultat>, ModifierProfessionTableau,                                                   \
    (const std::vector<uint32_t>&, ATableauResponsablesGEP), (uint32_t, ANumeroProfession),       \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierSituation, (uint32_t, ANumeroResponsableGEP), (uint32_t, ANumeroSituation))     \
  M(TRef<IResultat>, ModifierSituationTableau,                                                    \
    (const std::vector<uint32_t>&, ATableauResponsablesGEP), (uint32_t, ANumeroSituation),        \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierEmail, (uint32_t, ANumeroResponsableGEP), (const std::string&, AEmail))         \
  M(void, ModifierTelephone, (uint32_t, ANumeroResponsableGEP), (const std::string&, ATelephone)) \
  M(void, ModifierTelephonePortable, (uint32_t, ANumeroResponsableGEP),                           \
    (const std::string&, ATelephonePortable))                                                     \
  M(void, ModifierAutreTelephone, (uint32_t, ANumeroResponsableGEP),                              \
    (const std::string&, AAutreTelephone))                                                        \
  M(void, ModifierCivilite, (uint32_t, ANumeroResponsableGEP), (uint32_t, ANumeroCivilite))       \
  M(TRef<IResultat>, ModifierCiviliteTableau,                                                     \
    (const std::vector<uint32_t>&, ATableauResponsablesGEP), (uint32_t, ANumeroCivilite),         \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierAvecSMS, (uint32_t, ANumeroResponsableGEP), (bool, AAvecSMS))                   \
  M(void, ModifierAdressePrivee, (uint32_t, ANumeroResponsableGEP), (bool, AAdressePrivee))       \
  M(void, ModifierIdPrv, (uint32_t, ANumeroResponsableGEP), (uint32_t, AIdPrv))                   \
  M(void, Supprimer, (uint32_t, ANumeroResponsableGEP))                                           \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauResponsablesGEP),   \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(TRef<IResultat>, SupprimerTous, (TypeOptionOperationTableau, AOption))                        \
  M(void, ModifierIdentSconet, (uint32_t, ANumeroResponsableGEP), (uint32_t, AIdentSconet))
// The string in braces is the identity of the interface and has to stay unique to it and
// unchanged. The method list is handed over as a macro name, without arguments, so that the
// declaring macro can expand it itself, as often as it needs and with its own M.
CALVANE_INTERFACE_INVOCABLE(IServiceResponsableGEP, ::calvane::IInterface,
                            "{23ABD12F-F3D6-4EEA-AE9F-0F9BA35F5F75}",
                            CALVANE_METHODES_IServiceResponsableGEP);

// Registers the interface's description; called at start-up.
void EnregistrerServiceResponsableGEP();

}  // namespace calvane
