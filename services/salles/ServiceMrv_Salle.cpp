/*
 * Lists which parameters of the room service hold row numbers, and of which table, in a list built
 * on first use and then shared by reference.
 */
#include "services/salles/ServiceMrv_Salle.h"

namespace calvane {

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceSalle() {
  // Most entries name a fixed table. For the holders of a right, the third text is an enumeration
  // and the fourth names the parameter that gives the kind, so AGenrePour has to be known before
  // the two arrays can be tied to a table. Capacities, counts and texts have no entry, nor has
  // SupprimerToutes, which takes no room number.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Salle"},
      {"Creer", "ANumeroCree", "Salle"},
      {"ModifierNom", "ANumeroSalle", "Salle"},
      {"ModifierNombreDOccurences", "ANumeroSalle", "Salle"},
      {"ModifierNombreDOccurencesTableau", "ATableauSalles.Elements", "Salle"},
      {"ModifierCapacite", "ANumeroSalle", "Salle"},
      {"ModifierCapaciteTableau", "ATableauSalles.Elements", "Salle"},
      {"ModifierSite", "ANumeroSalle", "Salle"},
      {"ModifierSite", "ANumeroSite", "Site"},
      {"ModifierSiteTableau", "ATableauSalles.Elements", "Salle"},
      {"ModifierSiteTableau", "ANumeroSite", "Site"},
      {"ModifierInfos", "ANumeroSalle", "Salle"},
      {"ModifierInfosTableau", "ATableauSalles.Elements", "Salle"},
      {"ModifierEmailResponsable", "ANumeroSalle", "Salle"},
      {"ChangerPrecisionsDroits", "ANumeroSalle", "Salle"},
      {"ChangerPrecisionsDroits", "ATableauPourChoisis.Elements", "TypeGenrePrecisionDroitPour",
       "AGenrePour"},
      {"ChangerPrecisionsDroits", "ATableauPourInchanges.Elements", "TypeGenrePrecisionDroitPour",
       "AGenrePour"},
      {"ChangerPrecisionsDroitsTableau", "ATableauSalles.Elements", "Salle"},
      {"ChangerPrecisionsDroitsTableau", "ATableauPourChoisis.Elements",
       "TypeGenrePrecisionDroitPour", "AGenrePour"},
      {"ChangerPrecisionsDroitsTableau", "ATableauPourInchanges.Elements",
       "TypeGenrePrecisionDroitPour", "AGenrePour"},
      {"Supprimer", "ANumeroSalle", "Salle"},
      {"SupprimerTableau", "ATableauSalles.Elements", "Salle"},
  };
  return numeros;
}

}  // namespace calvane
