/*
 * Declares the invocable interface of the follow-ups from a single macro list, expanded here for
 * the interface and for the refusing class, and again in the .cpp for the bodies. Adding or
 * retyping an operation is therefore done in the list alone. Operations on one existing follow-up
 * address it by number, and creation hands the new number back through an output parameter. Those
 * on a list of follow-ups take an option and return a result object.
 */
#pragma once

// The service of the follow-ups of absences and lateness (the letters, SMS and answers about an
// event), found in the base's list of service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Each entry is a result type, a name, then one parenthesised (type, name) pair per parameter. No
// entry states its slot, so its position gives it: a line inserted between Creer and Modifier
// would shift Modifier and all that follow, and a caller built with the old list would reach the
// wrong operation. The parentheses keep a pair together as one macro argument, but a type with a
// comma of its own, such as a map, would split the pair in three and needs an alias first.
#define CALVANE_METHODES_IServiceSuiviAbsenceRetard(M)                                             \
  M(void, Creer, (TypeSuiviAbsenceRetard&, ASuiviAbsenceRetard), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Modifier, (uint32_t, ANumeroSuiviAbsenceRetard),                                         \
    (TypeSuiviAbsenceRetard&, ASuiviAbsenceRetard))                                                \
  M(void, ModifierMedia, (uint32_t, ANumeroSuiviAbsenceRetard), (uint32_t, ANumeroMedia))          \
  M(void, ModifierPersonnel, (uint32_t, ANumeroSuiviAbsenceRetard), (uint32_t, ANumeroPersonnel))  \
  M(void, ModifierDate, (uint32_t, ANumeroSuiviAbsenceRetard), (TDateTime, ADate))                 \
  M(void, ModifierInterlocuteur, (uint32_t, ANumeroSuiviAbsenceRetard),                            \
    (const std::string&, AInterlocuteur))                                                          \
  M(void, ModifierMediaDeReponse, (uint32_t, ANumeroSuiviAbsenceRetard), (uint32_t, ANumeroMedia)) \
  M(void, ModifierPersonnelDeReponse, (uint32_t, ANumeroSuiviAbsenceRetard),                       \
    (uint32_t, ANumeroPersonnel))                                                                  \
  M(void, ModifierDateReponse, (uint32_t, ANumeroSuiviAbsenceRetard), (TDateTime, ADate))          \
  M(void, ModifierInterlocuteurReponse, (uint32_t, ANumeroSuiviAbsenceRetard),                     \
    (const std::string&, AInterlocuteur))                                                          \
  M(void, ModifierCommentaire, (uint32_t, ANumeroSuiviAbsenceRetard),                              \
    (const std::string&, ACommentaire))                                                            \
  M(void, ModifierDeploiement, (uint32_t, ANumeroSuiviAbsenceRetard), (bool, ADeploye))            \
  M(void, ModifierPublicationWeb, (uint32_t, ANumeroSuiviAbsenceRetard), (bool, APublicationWeb))  \
  M(void, ModifierLettreType, (uint32_t, ANumeroSuiviAbsenceRetard),                               \
    (uint32_t, ANumeroLettreType))                                                                 \
  M(TRef<IResultat>, ModifierLettreTypeTableau,                                                    \
    (const std::vector<uint32_t>&, ATableauSuivisAbsenceRetard), (uint32_t, ANumeroLettreType),    \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierSMSType, (uint32_t, ANumeroSuiviAbsenceRetard), (uint32_t, ANumeroSMSType))      \
  M(TRef<IResultat>, ModifierSMSTypeTableau,                                                       \
    (const std::vector<uint32_t>&, ATableauSuivisAbsenceRetard), (uint32_t, ANumeroSMSType),       \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, DupliquerFils, (TypeGenreAbsenceRetard, AGenreAbsenceRetard),                 \
    (uint32_t, ANumeroOldNumeroElement), (uint32_t, ANumeroNewNumeroElement))                      \
  M(void, Supprimer, (uint32_t, ANumeroSuiviAbsenceRetard))                                        \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauSuivis),             \
    (TypeOptionOperationTableau, AOption))
// The identifier is the interface's identity, so a service copied from this one needs a new one.
CALVANE_INTERFACE_INVOCABLE(IServiceSuiviAbsenceRetard, ::calvane::IInterface,
                            "{B79FD220-781D-4593-8A9B-DBB43D734C43}",
                            CALVANE_METHODES_IServiceSuiviAbsenceRetard);

// Turns one entry of the list into a declaration. The override makes the compiler reject a
// signature that differs from the interface's, and the macro is undefined after use so that it
// does not leak into the units including this header.
#define CALVANE_PP_DECLARER_SURCHARGE_SUIVI_ABSENCE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceSuiviAbsenceRetardNonApplicable : public virtual IServiceSuiviAbsenceRetard {
 public:
  CALVANE_METHODES_IServiceSuiviAbsenceRetard(CALVANE_PP_DECLARER_SURCHARGE_SUIVI_ABSENCE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_SUIVI_ABSENCE

// Registers the interface's description; called at start-up.
void EnregistrerServiceSuiviAbsenceRetard();

}  // namespace calvane
