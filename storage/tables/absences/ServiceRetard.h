#pragma once

// The lateness service, found in the base's list of service proxies: the late arrivals of
// pupils at a place of the timetable, their reasons, templates, regularisation and clean-ups.
// The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Position sets the slot, so new operations go after the last entry. In Creer the first five
// parameters are all uint32_t, in the order pupil, place, motive, duration, teacher; exchanging
// place and duration at a call would still compile. GererPourLesEleves takes a vector yet returns
// void, with neither an option nor the created numbers. ModifierPourPublipostage carries in one
// call the letter type, due date and sending flag that also have their own operations.
// CreerSurModele and Modifier take TypeRetard by non-const reference, so the signature lets the
// callee change the caller's record.
#define CALVANE_METHODES_IServiceRetard(M)                                                         \
  M(void, CreerSurModele, (TypeRetard&, ARetard), (TSortie<uint32_t>, ANumeroCree))                \
  M(void, Creer, (uint32_t, ANumeroEleve), (uint32_t, APlace), (uint32_t, ANumeroMotif),           \
    (uint32_t, ADuree), (uint32_t, ANumeroProfesseur), (TSortie<uint32_t>, ANumeroCree))           \
  M(void, GererPourLesEleves, (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, APlace),  \
    (uint32_t, ANumeroMotif), (uint32_t, ADuree), (uint32_t, ANumeroProfesseur))                   \
  M(void, Modifier, (uint32_t, ANumeroRetard), (TypeRetard&, ARetard))                             \
  M(void, ModifierPlace, (uint32_t, ANumeroRetard), (uint32_t, APlace))                            \
  M(void, ModifierDuree, (uint32_t, ANumeroRetard), (uint32_t, ADuree))                            \
  M(void, ModifierReglement, (uint32_t, ANumeroRetard), (bool, ARegle))                            \
  M(TRef<IResultat>, ModifierReglementTableau, (const std::vector<uint32_t>&, ATableauRetards),    \
    (bool, AReglee), (TypeOptionOperationTableau, AOption))                                        \
  M(void, ModifierMotifRetard, (uint32_t, ANumeroRetard), (uint32_t, ANumeroMotif))                \
  M(TRef<IResultat>, ModifierMotifTableau, (const std::vector<uint32_t>&, ATableauRetards),        \
    (uint32_t, ANumeroMotif), (TypeOptionOperationTableau, AOption))                               \
  M(void, ModifierLettreType, (uint32_t, ANumeroRetard), (uint32_t, ANumeroLettreType))            \
  M(TRef<IResultat>, ModifierLettreTypeTableau, (const std::vector<uint32_t>&, ATableauRetards),   \
    (uint32_t, ANumeroLettreType), (TypeOptionOperationTableau, AOption))                          \
  M(void, ModifierLettreTypeEntreprise, (uint32_t, ANumeroRetard),                                 \
    (uint32_t, ANumeroLettreTypeEntreprise))                                                       \
  M(TRef<IResultat>, ModifierLettreTypeEntrepriseTableau,                                          \
    (const std::vector<uint32_t>&, ATableauRetards), (uint32_t, ANumeroLettreTypeEntreprise),      \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierSMSType, (uint32_t, ANumeroRetard), (uint32_t, ANumeroSMSType))                  \
  M(TRef<IResultat>, ModifierSMSTypeTableau, (const std::vector<uint32_t>&, ATableauRetards),      \
    (uint32_t, ANumeroSMSType), (TypeOptionOperationTableau, AOption))                             \
  M(void, ModifierEnvoyerSMS, (uint32_t, ANumeroRetard), (bool, AEnvoyerSMS))                      \
  M(TRef<IResultat>, ModifierEnvoyerSMSTableau, (const std::vector<uint32_t>&, ATableauRetards),   \
    (bool, AEnvoyerSMS), (TypeOptionOperationTableau, AOption))                                    \
  M(void, ModifierDateEcheance, (uint32_t, ANumeroRetard), (TDateTime, ADateEcheance))             \
  M(TRef<IResultat>, ModifierDateEcheanceTableau, (const std::vector<uint32_t>&, ATableauRetards), \
    (TDateTime, ADateEcheance), (TypeOptionOperationTableau, AOption))                             \
  M(void, ModifierEnvoyerLettre, (uint32_t, ANumeroRetard), (bool, AEnvoyerLettre))                \
  M(TRef<IResultat>, ModifierEnvoyerLettreTableau,                                                 \
    (const std::vector<uint32_t>&, ATableauRetards), (bool, AEnvoyerLettre),                       \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierPourPublipostage, (uint32_t, ANumeroRetard), (uint32_t, ANumeroLettreType),      \
    (TDateTime, ADateEcheance), (bool, AEnvoyerLettre))                                            \
  M(void, ModifierPunition, (uint32_t, ANumeroRetard), (uint32_t, ANumeroPunition))                \
  M(TRef<IResultat>, ModifierTableauPunitions, (const std::vector<uint32_t>&, ATableauRetards),    \
    (uint32_t, ANumeroPunition), (TypeOptionOperationTableau, AOption))                            \
  M(void, ModifierJustification, (uint32_t, ANumeroRetard), (const std::string&, AJustification))  \
  M(void, ModifierMotifParent, (uint32_t, ANumeroRetard), (uint32_t, ANumeroMotifParent))          \
  M(void, ConvertirSuivantJoursOuvresEtFeries)                                                     \
  M(void, Supprimer, (uint32_t, ANumeroRetard))                                                    \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRetards),            \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, SupprimerTousLesRetardsEleveDePlusDUnAn)
// Passing the list's name, not its expansion, lets the macro apply its own M to each entry. The
// braces are part of the identifier string, as in the neighbouring services.
CALVANE_INTERFACE_INVOCABLE(IServiceRetard, ::calvane::IInterface,
                            "{9567871C-CF6F-4690-9CA6-927A8529019C}",
                            CALVANE_METHODES_IServiceRetard);

// The variadic part receives the parameter pairs. It is empty for
// ConvertirSuivantJoursOuvresEtFeries and SupprimerTousLesRetardsEleveDePlusDUnAn, which must come
// out as methods with empty parentheses.
#define CALVANE_PP_DECLARER_SURCHARGE_RETARD(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceRetardNonApplicable : public virtual IServiceRetard {
 public:
  CALVANE_METHODES_IServiceRetard(CALVANE_PP_DECLARER_SURCHARGE_RETARD)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_RETARD

// Registers the interface's description; called at start-up.
void EnregistrerServiceRetard();

}  // namespace calvane
