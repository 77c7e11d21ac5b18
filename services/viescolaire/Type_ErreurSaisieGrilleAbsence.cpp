/*
 * Composes the message shown when an entry on the absence grid cannot be given to some pupils: a
 * sentence for the reason, then one saying that the entry will not be attributed. The reason picks
 * a row of the first table and the kind of entry a row of the second, while the number of pupils
 * picks the singular or plural form. Both tables are also flattened into one list, which serves
 * the translations and the start-up declaration.
 */
#include "services/viescolaire/Type_ErreurSaisieGrilleAbsence.h"

#include <array>

#include "foundation/texte/Format.h"

namespace calvane {

namespace {

// Stringizes Nom into the resource key, so the name given in the tables is part of the key and not
// just a label.
#define CALVANE_CHAINE_SAISIE(Nom, Identifiant, Texte)            \
  TChaineRessource {                                              \
    "Type_ErreurSaisieGrilleAbsence_RS_" #Nom, Identifiant, Texte \
  }

// Per reason: one pupil, one of a multiple selection, several ("%d" the count).
constexpr std::array<std::array<TChaineRessource, 3>, 6> kRaisons{{
    {CALVANE_CHAINE_SAISIE(SaisieSurStageDUnEleve, 78400,
                           "L'élève est en stage dans cet intervalle."),
     CALVANE_CHAINE_SAISIE(SaisieSurStageDUnEleveEnMultiSelection, 78401,
                           "Un des élèves est en stage dans cet intervalle."),
     CALVANE_CHAINE_SAISIE(SaisieSurStageDEleves, 78402,
                           "%d élèves sont en stage dans cet intervalle.")},
    {CALVANE_CHAINE_SAISIE(SaisieSurAbsOuverteDUnEleve, 78403, "L'élève a une absence ouverte."),
     CALVANE_CHAINE_SAISIE(SaisieSurAbsOuverteDUnEleveEnMultiSelection, 78404,
                           "Un des élèves a une absence ouverte."),
     CALVANE_CHAINE_SAISIE(SaisieSurAbsOuverteDEleves, 78405,
                           "%d élèves ont une absence ouverte.")},
    {CALVANE_CHAINE_SAISIE(SaisieSurAbsenceDUnEleve, 78406, "L'élève est absent à cette place."),
     CALVANE_CHAINE_SAISIE(SaisieSurAbsenceDUnEleveEnMultiSelection, 78407,
                           "Un des élèves est absent à cette place."),
     CALVANE_CHAINE_SAISIE(SaisieSurAbsenceDEleves, 78408,
                           "%d élèves sont absents à cette place.")},
    {CALVANE_CHAINE_SAISIE(SaisieSurRetardDUnEleve, 78409,
                           "L'élève a déjà un retard dans cet intervalle."),
     CALVANE_CHAINE_SAISIE(SaisieSurRetardDUnEleveEnMultiSelection, 78410,
                           "Un des élèves a déjà un retard dans cet intervalle."),
     CALVANE_CHAINE_SAISIE(SaisieSurRetardDEleves, 78411,
                           "%d élèves ont déjà un retard dans cet intervalle.")},
    {CALVANE_CHAINE_SAISIE(SaisieSurExclusionDUnEleve, 78412,
                           "L'élève est exclu de l'établissement dans cet intervalle."),
     CALVANE_CHAINE_SAISIE(SaisieSurExclusionDUnEleveEnMultiSelection, 78413,
                           "Un des élèves est exclu de l'établissement dans cet intervalle."),
     CALVANE_CHAINE_SAISIE(SaisieSurExclusionDEleves, 78414,
                           "%d élèves sont exclus de l'établissement dans cet intervalle.")},
    {CALVANE_CHAINE_SAISIE(SaisieSurExclusionClasseDUnEleve, 78415,
                           "L'élève est exclu de la classe dans cet intervalle."),
     CALVANE_CHAINE_SAISIE(SaisieSurExclusionClasseDUnEleveEnMultiSelection, 78416,
                           "Un des élèves est exclu de la classe dans cet intervalle."),
     CALVANE_CHAINE_SAISIE(SaisieSurExclusionClasseDEleves, 78417,
                           "%d élèves sont exclus de la classe dans cet intervalle.")},
}};

// Per group of kinds: one pupil, several.
constexpr std::array<std::array<TChaineRessource, 2>, 4> kNonAttributions{{
    {CALVANE_CHAINE_SAISIE(SaisieAbsImpossibleDUnEleve, 78418,
                           "L'absence ne lui sera pas attribuée."),
     CALVANE_CHAINE_SAISIE(SaisieAbsImpossibleDEleves, 78419,
                           "L'absence ne leur sera pas attribuée.")},
    {CALVANE_CHAINE_SAISIE(SaisieRetardImpossibleDUnEleve, 78420,
                           "Le retard ne lui sera pas attribué."),
     CALVANE_CHAINE_SAISIE(SaisieRetardImpossibleDEleves, 78421,
                           "Le retard ne leur sera pas attribué.")},
    {CALVANE_CHAINE_SAISIE(SaisieExclusionImpossibleDUnEleve, 78422,
                           "L'exclusion ne lui sera pas attribuée."),
     CALVANE_CHAINE_SAISIE(SaisieExclusionImpossibleDEleves, 78423,
                           "L'exclusion ne leur sera pas attribuée.")},
    {CALVANE_CHAINE_SAISIE(SaisieInfirmerieImpossibleDUnEleve, 78424,
                           "Le passage à l'infirmerie ne lui sera pas attribuée."),
     CALVANE_CHAINE_SAISIE(SaisieInfirmerieImpossibleDEleves, 78425,
                           "Le passage à l'infirmerie ne leur sera pas attribué.")},
}};

#undef CALVANE_CHAINE_SAISIE

// The group of non-attribution sentences of a kind; -1 for a sanction, which has none.
int32_t GroupeNonAttribution(TypeRessourceAbsence ATypeDeSaisie) {
  // Without a default branch the compiler can warn when a kind is added to the enum and not
  // handled here. The numbers returned are rows of kNonAttributions and must follow its order.
  switch (ATypeDeSaisie) {
    case TR_Absence:
    case TR_AbsenceRepas:
    case TR_AbsenceInternat:
      // Meal and boarding absences share the wording of a plain absence.
      return 0;
    case TR_Retard:
      return 1;
    case TR_Exclusion:
    case TR_ExclusionInternat:
    case TR_ExclusionDP:
      // The three exclusion kinds also share one pair of sentences.
      return 2;
    case TR_Infirmerie:
      return 3;
    case TR_Sanction:
      break;
  }
  // Reached by a sanction and by a value outside the enum; the caller tests for it before
  // indexing.
  return -1;
}

// The two tables have rows of different lengths, three forms and two, so they cannot be viewed as
// one span; this joins them into 6 x 3 + 4 x 2 = 26 contiguous entries.
const std::vector<TChaineRessource>& ChainesSaisieGrille() {
  // Built once, on first use, and kept until the program ends, which is what lets callers hold a
  // span on it.
  static const std::vector<TChaineRessource> chaines = [] {
    std::vector<TChaineRessource> liste;
    for (const auto& formes : kRaisons) liste.insert(liste.end(), formes.begin(), formes.end());
    for (const auto& formes : kNonAttributions)
      liste.insert(liste.end(), formes.begin(), formes.end());
    return liste;
  }();
  return chaines;
}

}  // namespace

std::string TMessageErreurSaisieGrilleAbsence::MessageDErreurDeTypePourLaSaisie(
    TypeErreurSaisieAbsence AErreur, TypeRessourceAbsence ATypeDeSaisie, int32_t ANbElevesConcernes,
    bool AMultiSelection) {
  std::string raison;
  // The bound keeps the index inside kRaisons, whose rows must stay in the order of the enum. A
  // higher reason, or a count of zero or less, leaves the first sentence empty.
  if (AErreur <= tESA_ExclusionClasse && ANbElevesConcernes > 0) {
    const auto& formes = kRaisons[AErreur];
    // The count decides before AMultiSelection: with 3 pupils the stage row gives "3 élèves sont
    // en stage dans cet intervalle." whether the flag is set or not. With exactly 1, the flag
    // chooses between "L'élève" and "Un des élèves".
    if (ANbElevesConcernes > 1)
      raison = Formater(ChaineRessource(formes[2]), {ANbElevesConcernes});
    else
      raison = ChaineRessource(formes[AMultiSelection ? 1 : 0]);
  }
  std::string suite;
  // Chosen apart from the reason, so it is present even when the reason is empty. Here only the
  // count matters: one pupil out of a multiple selection still gets the singular "ne lui sera
  // pas".
  if (const int32_t groupe = GroupeNonAttribution(ATypeDeSaisie); groupe >= 0)
    suite = ChaineRessource(kNonAttributions[groupe][ANbElevesConcernes > 1 ? 1 : 0]);
  // One pupil on a stage and an absence entry give "L'élève est en stage dans cet intervalle.
  // L'absence ne lui sera pas attribuée."
  return raison + " " + suite;
}

std::span<const TChaineRessource> ChainesErreurSaisieGrilleAbsence() {
  // The span borrows the static list, so nothing is copied and it does not dangle.
  return ChainesSaisieGrille();
}

void EnregistrerChainesErreurSaisieGrilleAbsence() {
  // Passing the joined list declares reasons and non-attribution sentences together; a string
  // added to either table follows without a change here.
  DeclarerChainesRessources(ChainesSaisieGrille());
}

}  // namespace calvane
