/*
 * Declares the pupil-absence service from a single macro list of its methods. That list is
 * expanded to declare the interface, to declare the overrides of TServiceAbsenceEleveNonApplicable
 * and, in the source file, to produce the invocation code and the refusing bodies, so the four
 * stay in step. Callers name rows by number; Creer hands back the new number through its TSortie
 * parameter, since it returns void. Methods whose name ends in Tableau take a list of numbers and
 * an option and return an IResultat, where their single-row counterparts return nothing.
 * EnregistrerServiceAbsenceEleve then makes the interface known to the registry.
 */
#pragma once

// The pupil-absence service of a school base, found in the base's list of service proxies:
// creation, the grid entry for several pupils, the setters, and the upkeep (opening and closing,
// merging, moving to working days, purging). The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Each entry reads M(result, name, (type, name)...). No entry carries a number, so its place in
// the list is what tells it apart: Creer is first, GererSaisiePourLesEleves second. Inserting,
// removing or moving an entry shifts those after it, and both ends of a link must then change
// together. A type with a bare comma, such as a map of two types, would split its pair into three
// arguments; give it an alias first. Do not put a // comment inside: the backslashes join the
// lines, so it would swallow the rest of the list.
#define CALVANE_METHODES_IServiceAbsenceEleve(M)                                                  \
  M(void, Creer, (TypeAbsenceEleve&, AAbsenceEleve), (bool, AAffecterStatutMotif),                \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, GererSaisiePourLesEleves, (const std::vector<uint32_t>&, ATableauEleves),               \
    (uint32_t, APlaceDebut), (uint32_t, APlaceFin), (uint32_t, ANumeroMotif),                     \
    (bool, AImposerAbsenceOuverte), (bool, AFermerAbsenceOuverte), (uint32_t, ANumeroProfesseur)) \
  M(void, Modifier, (uint32_t, ANumeroAbsenceEleve), (TypeAbsenceEleve&, AAbsenceEleve))          \
  M(void, ModifierPlaceFin, (uint32_t, ANumeroAbsenceEleve), (uint32_t, APlaceFin))               \
  M(void, ModifierPlaceDebut, (uint32_t, ANumeroAbsenceEleve), (uint32_t, APlaceDebut))           \
  M(void, ModifierMotifAbsence, (uint32_t, ANumeroAbsenceEleve), (uint32_t, ANumeroMotif),        \
    (bool, AAvecRegroupement))                                                                    \
  M(TRef<IResultat>, ModifierMotifTableau, (const std::vector<uint32_t>&, ATableauAbsences),      \
    (uint32_t, ANumeroMotif), (TypeOptionOperationTableau, AOption))                              \
  M(void, ModifierDJBulletin, (uint32_t, ANumeroAbsenceEleve), (uint32_t, ADJBulletin),           \
    (TypeModeCalculDJBulletin, AModeCalculDJBulletin))                                            \
  M(void, ModifierCauseSante, (uint32_t, ANumeroAbsenceEleve), (bool, ACauseSante))               \
  M(void, ModifierRecevabiliteMotif, (uint32_t, ANumeroAbsenceEleve), (bool, AMotifRecevable))    \
  M(TRef<IResultat>, ModifierRecevabiliteTableau,                                                 \
    (const std::vector<uint32_t>&, ATableauAbsences), (bool, ARecevable),                         \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierHorsEtablissement, (uint32_t, ANumeroAbsenceEleve), (bool, AHorsEtablissement)) \
  M(void, ModifierReglement, (uint32_t, ANumeroAbsenceEleve), (bool, AReglee))                    \
  M(TRef<IResultat>, ModifierReglementTableau, (const std::vector<uint32_t>&, ATableauAbsences),  \
    (bool, AReglee), (TypeOptionOperationTableau, AOption))                                       \
  M(void, ModifierVuVieScolaire, (uint32_t, ANumeroAbsenceEleve), (bool, AVuVieScolaire))         \
  M(TRef<IResultat>, ModifierVuVieScolaireTableau,                                                \
    (const std::vector<uint32_t>&, ATableauAbsences), (bool, AVuVieScolaire),                     \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierLettreType, (uint32_t, ANumeroAbsenceEleve), (uint32_t, ANumeroLettreType))     \
  M(TRef<IResultat>, ModifierLettreTypeTableau, (const std::vector<uint32_t>&, ATableauAbsences), \
    (uint32_t, ANumeroLettreType), (TypeOptionOperationTableau, AOption))                         \
  M(void, ModifierLettreTypeEntreprise, (uint32_t, ANumeroAbsenceEleve),                          \
    (uint32_t, ANumeroLettreTypeEntreprise))                                                      \
  M(TRef<IResultat>, ModifierLettreTypeEntrepriseTableau,                                         \
    (const std::vector<uint32_t>&, ATableauAbsences), (uint32_t, ANumeroLettreTypeEntreprise),    \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierProfesseur, (uint32_t, ANumeroAbsenceEleve), (uint32_t, ANumeroProfesseur))     \
  M(void, ModifierSMSType, (uint32_t, ANumeroAbsenceEleve), (uint32_t, ANumeroSMSType))           \
  M(TRef<IResultat>, ModifierSMSTypeTableau, (const std::vector<uint32_t>&, ATableauAbsences),    \
    (uint32_t, ANumeroSMSType), (TypeOptionOperationTableau, AOption))                            \
  M(void, ModifierDateEcheance, (uint32_t, ANumeroAbsenceEleve), (TDateTime, ADateEcheance))      \
  M(TRef<IResultat>, ModifierDateEcheanceTableau,                                                 \
    (const std::vector<uint32_t>&, ATableauAbsences), (TDateTime, ADateEcheance),                 \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierEnvoyerLettre, (uint32_t, ANumeroAbsenceEleve), (bool, AEnvoyerLettre))         \
  M(TRef<IResultat>, ModifierEnvoyerLettreTableau,                                                \
    (const std::vector<uint32_t>&, ATableauAbsences), (bool, AEnvoyerLettre),                     \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierEnvoyerSMS, (uint32_t, ANumeroAbsenceEleve), (bool, AEnvoyerSMS))               \
  M(TRef<IResultat>, ModifierEnvoyerSMSTableau, (const std::vector<uint32_t>&, ATableauAbsences), \
    (bool, AEnvoyerSMS), (TypeOptionOperationTableau, AOption))                                   \
  M(void, ModifierPourPublipostage, (uint32_t, ANumeroAbsenceEleve),                              \
    (uint32_t, ANumeroLettreType), (TDateTime, ADateEcheance), (bool, AEnvoyerLettre))            \
  M(void, ModifierJustification, (uint32_t, ANumeroAbsenceEleve),                                 \
    (const std::string&, AJustification))                                                         \
  M(void, ModifierMotifParent, (uint32_t, ANumeroAbsenceEleve), (uint32_t, ANumeroMotifParent))   \
  M(void, Fermer, (uint32_t, ANumeroAbsenceEleve), (uint32_t, APlace))                            \
  M(void, Ouvrir, (uint32_t, ANumeroAbsenceEleve))                                                \
  M(TRef<IResultat>, AffecterDJBulletinAbsenceTableau,                                            \
    (const std::vector<uint32_t>&, ATableauAbsences), (bool, ADJBruteSelect),                     \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ConvertirSuivantJoursOuvresEtFeries, (bool, AActualiserDJBulletin))                     \
  M(void, RecalculerDJBulletinDesAbsences, (bool, ADJBruteSelect), (bool, AAvecAbsPersonnalise),  \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(TRef<IResultat>, RegrouperContinues, (uint32_t, ANumeroEleve))                                \
  M(void, DupliquerSuivisAbsenceRetardFils, (uint32_t, ANumeroOldAbsence),                        \
    (uint32_t, ANumeroNewAbsence))                                                                \
  M(void, FermerOuvertesDeEleveNumeroALaDate, (uint32_t, ANumeroEleve), (TDateTime, ADate))       \
  M(void, Supprimer, (uint32_t, ANumeroAbsenceEleve))                                             \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauAbsences),          \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, SupprimerToutesLesAbsencesEleveDePlusDUnAn)
// The GUID is the identity of the interface and must differ from that of any other,
// IServiceAbsenceRepas included. It does not follow from the method list, so editing the list
// leaves it unchanged and two programs built from different lists would still show the same one.
// The last argument is the name of the list macro, without parentheses, because the macro called
// here expands it with helpers of its own.
CALVANE_INTERFACE_INVOCABLE(IServiceAbsenceEleve, ::calvane::IInterface,
                            "{07F6BFCB-877F-4DA2-BD31-F50AD23E1709}",
                            CALVANE_METHODES_IServiceAbsenceEleve);

// Turns one list entry into a member declaration. The override keyword makes the compiler compare
// it with the interface, so a signature that drifted apart would not build. For the last entry,
// which has no parameters, the variable part is empty and must yield an empty parameter list. This
// helper is undefined again after the class, whereas the method list stays defined because the
// source file expands it too.
#define CALVANE_PP_DECLARER_SURCHARGE_ABSENCE_ELEVE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceAbsenceEleveNonApplicable : public virtual IServiceAbsenceEleve {
 public:
  CALVANE_METHODES_IServiceAbsenceEleve(CALVANE_PP_DECLARER_SURCHARGE_ABSENCE_ELEVE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_ABSENCE_ELEVE

// Registers the interface's description; called at start-up.
void EnregistrerServiceAbsenceEleve();

}  // namespace calvane
