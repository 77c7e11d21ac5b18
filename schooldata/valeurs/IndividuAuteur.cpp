/*
 * Maps an author kind to the class name of its table.
 */
#include "schooldata/valeurs/IndividuAuteur.h"

namespace calvane {

const char* NomClasseTableIndividuAuteur(uint8_t AGenre) {
  switch (AGenre) {
    case GIA_Inspecteur:
      return "TXiInspecteurPedagogique";
    case GIA_Personnel:
      return "TXiPersonnel";
    case GIA_Professeur:
      return "TXiProfesseur";
    case GIA_ProfesseurHistorique:
      return "TXiProfesseurHistorique";
    case GIA_PersonnelHistorique:
      return "TXiPersonnelHistorique";
    // GIA_Administratif ends here too; the result is an empty text, not a null pointer.
    default:
      return "";
  }
}

}  // namespace calvane
