/*
 * Gives the wording of a subject-constraint kind from a table of resource strings. The text is
 * handed back through a reference, so a kind without wording can leave the caller's string alone.
 */
#include "schooldata/visu/RequetesVisu_ContrainteMatiereClasse.h"

#include <array>

#include "foundation/texte/ChaineRessource.h"

namespace calvane {

namespace {

// The first seven entries follow the numeric order of the kinds, because the kind itself is the
// index; inserting or moving one would shift the labels. The entry for Rien must stay last, as it
// is fetched with back().
constexpr std::array kTextesIncompatibilite{
    TChaineRessource{"RequetesVisu_ContrainteMatiereClasse_MemeDemiJournee", 99410,
                     "Même demi-journée"},
    TChaineRessource{"RequetesVisu_ContrainteMatiereClasse_MemeJournee", 99411, "Même journée"},
    TChaineRessource{"RequetesVisu_ContrainteMatiereClasse_DeuxJours", 99412, "Deux jours"},
    TChaineRessource{"RequetesVisu_ContrainteMatiereClasse_SuccessionInterdite", 99413,
                     "Succession interdite"},
    TChaineRessource{"RequetesVisu_ContrainteMatiereClasse_MaxHDemiJournee", 99414,
                     "MH demi-journée"},
    TChaineRessource{"RequetesVisu_ContrainteMatiereClasse_MaxHJournee", 99415, "MH journée"},
    TChaineRessource{"RequetesVisu_ContrainteMatiereClasse_OrdreHebdo", 99416,
                     "Ordre hebdomadaire"},
    TChaineRessource{"RequetesVisu_ContrainteMatiereClasse_Rien", 99417, "Aucune"}};

}  // namespace

void EnregistrerRequetesVisu_ContrainteMatiereClasse() {
  DeclarerChainesRessources(kTextesIncompatibilite);
}

void TRequetesVisuContrainteMatiereClasse::LibelleIncompatibilite(
    TypeIncompatibiliteMatiereClasse AGenre, std::string& ATexte) {
  switch (AGenre) {
    case MemeDemiJournee:
    case MemeJournee:
    case DeuxJours:
    case SuccessionInterdite:
    case MaxHDemiJournee:
    case MaxHJournee:
    case OrdreHebdo:
      ATexte = ChaineRessource(kTextesIncompatibilite[AGenre]);
      break;
    case Rien:
      ATexte = ChaineRessource(kTextesIncompatibilite.back());
      break;
    // SuccessionImposee ends here. A caller that reuses one string for several kinds would still
    // hold the previous label, so it should set the string before the call.
    default:
      break;
  }
}

}  // namespace calvane
