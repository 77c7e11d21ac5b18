/*
 * Links subjects to forecast alignments through rows that hold one subject number and one
 * alignment number. Two indexes carry the same pair in opposite field order, so a lookup from
 * either side matches the leading part of a key. A lookup builds a row with the searched fields
 * filled in and passes how many leading index fields to compare.
 */
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiAlignementMatierePrevisionnel::TXiAlignementMatierePrevisionnel(
    TXiMatiere& AMatieres, TXiAlignementPrevisionnel& AAlignements)
    : FMatieres(AMatieres), FAlignements(AAlignements) {
  FIndexMatiere = CreerIndex(true, {"NumeroMatiere", "NumeroAlignementPrev"});
  FIndexAlignement = CreerIndex(false, {"NumeroAlignementPrev", "NumeroMatiere"});
}

void TXiAlignementMatierePrevisionnel::DeclarerReferencements() {
  DeclarerReferencement("NumeroAlignementPrev", &FAlignements, false);
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
}

void TXiAlignementMatierePrevisionnel::DeclarerValeursInterdites() {
  // While MatiereVide() is 0 nothing is forbidden here; a non-zero value is declared as one that
  // NumeroMatiere may not take.
  if (FMatieres.MatiereVide() != 0)
    DeclarerValeurInterdite("NumeroMatiere", FMatieres.MatiereVide());
}

uint32_t TXiAlignementMatierePrevisionnel::AlignementMatiere(uint32_t AMatiere,
                                                             uint32_t AAlignement) {
  // The key is filled in struct order (Ident, subject, alignment), whatever the field order of the
  // index; the 2 makes both index fields count.
  return FIndexMatiere->ChercherNumero(TypeAlignementMatierePrevisionnel{0, AMatiere, AAlignement},
                                       2);
}

std::vector<uint32_t> TXiAlignementMatierePrevisionnel::MatieresDAlignement(uint32_t AAlignement) {
  return FIndexAlignement->NumerosPourCle(TypeAlignementMatierePrevisionnel{0, 0, AAlignement}, 1);
}

std::vector<uint32_t> TXiAlignementMatierePrevisionnel::AlignementsDeMatiere(uint32_t AMatiere) {
  return FIndexMatiere->NumerosPourCle(TypeAlignementMatierePrevisionnel{0, AMatiere, 0}, 1);
}

std::unique_ptr<TXiAlignementMatierePrevisionnel> TXiAlignementMatierePrevisionnel::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiAlignementMatierePrevisionnel>(
      TableDeBase<TXiMatiere>(ABase), TableDeBase<TXiAlignementPrevisionnel>(ABase));
}

}  // namespace calvane
