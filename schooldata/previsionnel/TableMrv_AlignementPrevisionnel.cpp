/*
 * Answers which forecast alignments are named by a given subject, through one index on the subject
 * number; the subject table is held by reference and must outlive this one.
 */
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiAlignementPrevisionnel::TXiAlignementPrevisionnel(TXiMatiere& AMatieres) : FMatieres(AMatieres) {
  FIndexMatiere = CreerIndex(false, {"NumeroMatiere"});
}

void TXiAlignementPrevisionnel::DeclarerReferencements() {
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
}

std::vector<uint32_t> TXiAlignementPrevisionnel::AlignementsDeMatiere(uint32_t AMatiere) {
  // Only NumeroMatiere is compared, so the zero Ident and Couleur in the key have no effect.
  return FIndexMatiere->NumerosPourCle(TypeAlignementPrevisionnel{0, AMatiere, 0}, 1);
}

std::unique_ptr<TXiAlignementPrevisionnel> TXiAlignementPrevisionnel::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiAlignementPrevisionnel>(TableDeBase<TXiMatiere>(ABase));
}

}  // namespace calvane
