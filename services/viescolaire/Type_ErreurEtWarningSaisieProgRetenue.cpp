/*
 * Maps each reason for refusing a punishment's scheduling to a French message. The reason indexes
 * a small table of ranks, and the rank picks the string resource, so two reasons can share a text.
 * The same resource array is exposed for translation and declared at start-up.
 */
#include "services/viescolaire/Type_ErreurEtWarningSaisieProgRetenue.h"

#include <array>

namespace calvane {

namespace {

// Builds the key by joining the literal prefix with the stringized Nom, so renaming an entry
// changes its key.
#define CALVANE_CHAINE_PROG_RETENUE(Nom, Identifiant, Texte)             \
  TChaineRessource {                                                     \
    "Type_ErreurEtWarningSaisieProgRetenue_RS_" #Nom, Identifiant, Texte \
  }

// kTexteDeProgRetenue holds positions in this array: inserting or reordering a text means
// renumbering it too.
constexpr std::array<TChaineRessource, 10> kChainesProgRetenue{{
    CALVANE_CHAINE_PROG_RETENUE(SaisieProgRetenueSurPlaceInvalide, 78430,
                                "L'heure de la programmation est incorrecte."),
    CALVANE_CHAINE_PROG_RETENUE(
        SaisieProgRetenueSurDateIcorrect, 78431,
        "La date de la programmation ne peut pas être antérieur à la date de la demande."),
    CALVANE_CHAINE_PROG_RETENUE(SaisieProgRetenueSurDateFerie, 78432,
                                "La date de la programmation est un jour férié."),
    CALVANE_CHAINE_PROG_RETENUE(SaisieProgRetenueSurStageDUnEleve, 78433,
                                "L'élève est en stage dans ce créneau horaire."),
    CALVANE_CHAINE_PROG_RETENUE(SaisieProgRetenueSurExclusionDUnEleve, 78434,
                                "L'élève est exclu de l'établissement dans ce créneau horaire."),
    CALVANE_CHAINE_PROG_RETENUE(SaisieProgRetenueSurAbsenceDUnEleve, 78435,
                                "L'élève est absent dans ce créneau horaire."),
    CALVANE_CHAINE_PROG_RETENUE(
        SaisieProgRetenueSurAutreRetenueEleve, 78436,
        "L'élève a déjà une autre punition programmée dans ce créneau horaire."),
    CALVANE_CHAINE_PROG_RETENUE(SaisieProgRetenueSurProgNonModifiable, 78437,
                                "L'élève a déjà une punition programmée dans ce créneau horaire."),
    CALVANE_CHAINE_PROG_RETENUE(SaisieMonoSeanceExclusivement, 78438,
                                "La punition ne peut pas avoir plusieurs séances"),
    CALVANE_CHAINE_PROG_RETENUE(SaisieMonoSeanceRealisee, 78439,
                                "La punition a déjà été réalisée. Sa programmation ne peut pas "
                                "être modifiée via la grille."),
}};

#undef CALVANE_CHAINE_PROG_RETENUE

// The text of each kind; the two "other punishment" kinds share one.
constexpr size_t kTexteDeProgRetenue[] = {0, 1, 2, 3, 4, 5, 6, 7, 6, 8, 9};

}  // namespace

std::string TMessageErreurSaisieProgRetenue::GetMessage(TypeErreurSaisieProgRetenue AErreur) {
  const size_t rang = static_cast<size_t>(AErreur);
  // The enum is a uint8_t, so a cast can bring a value past the eleven known reasons; it gets the
  // type's name instead of an out-of-bounds read.
  if (rang >= std::size(kTexteDeProgRetenue)) return "TypeErreurSaisieProgRetenue";
  // For example tEsPR_PasDeCumul is 8, rank 8 holds 6, and text 6 is the one tEsPR_AutresProgs
  // gets; tEsPR_MonoSeance, 9, gets text 8.
  return ChaineRessource(kChainesProgRetenue[kTexteDeProgRetenue[rang]]);
}

std::span<const TChaineRessource> ChainesErreurSaisieProgRetenue() {
  // The span views a constant of static duration, so it stays valid after the return.
  return kChainesProgRetenue;
}

void EnregistrerChainesErreurSaisieProgRetenue() {
  DeclarerChainesRessources(kChainesProgRetenue);
}

}  // namespace calvane
