/*
 * Implements the table of class structures, with its search by discipline and the starting values
 * of a new row.
 */
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"

#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The 32-bit pattern of -101.
constexpr uint32_t kNombreStructuresNonCompte = 0xFFFFFF9B;

}  // namespace

TXiStructureClassePrev::TXiStructureClassePrev(TXiDiscipline& ADisciplines)
    : FDisciplines(ADisciplines) {
  FIndexDiscipline = CreerIndex(false, {"NumeroDiscipline"});
}

void TXiStructureClassePrev::DeclarerReferencements() {
  DeclarerReferencement("NumeroDiscipline", &FDisciplines, true);
}

void TXiStructureClassePrev::InitialiserNouvelArticle(TypeStructureClassePrev& AStructure) const {
  // Clears the whole record, Ident included, so nothing the caller had put in it survives. The
  // marks must be set after this line.
  AStructure = TypeStructureClassePrev{};
  AStructure.Effectif = -1;
  // The field is unsigned, so the mark reads as 4294967195 and a test for a negative number would
  // never find it.
  AStructure.NombreStructures = kNombreStructuresNonCompte;
}

std::vector<uint32_t> TXiStructureClassePrev::NumerosDeDiscipline(uint32_t ADiscipline) {
  TypeStructureClassePrev cle;
  cle.NumeroDiscipline = ADiscipline;
  // Matches the single field of the index, so the rest of the key can stay at its defaults.
  return FIndexDiscipline->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiStructureClassePrev> TXiStructureClassePrev::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiStructureClassePrev>(TableDeBase<TXiDiscipline>(ABase));
}

}  // namespace calvane
