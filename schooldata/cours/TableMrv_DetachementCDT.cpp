/*
 * Stores detachments linked to a subject, finds them through an index on subject and place, and
 * reads single fields by number. The readers share one rule: number 0 or a missing row gives 0 or
 * an empty set instead of an error.
 */
#include "schooldata/cours/TableMrv_DetachementCDT.h"

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiDetachementCDT::TXiDetachementCDT(TXiMatiere& AMatieres) : FMatieres(AMatieres) {
  FIndexMatierePlace = CreerIndex(false, {"NumeroMatiere", "Place"});
}

void TXiDetachementCDT::DeclarerReferencements() {
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
}

// Only the subject is compared, so detachments at any place match, and the index's second field
// orders them by place.
std::vector<uint32_t> TXiDetachementCDT::DetachementsDeMatiere(uint32_t AMatiere) {
  TypeDetachementCDT cle;
  cle.NumeroMatiere = AMatiere;
  return FIndexMatierePlace->NumerosPourCle(cle, 1);
}

uint32_t TXiDetachementCDT::NumeroMatiere(uint32_t ADetachement) const {
  // 0 is answered without asking the table.
  const TypeDetachementCDT* ligne = ADetachement == 0 ? nullptr : Article(ADetachement, 0);
  return ligne ? ligne->NumeroMatiere : 0;
}

uint32_t TXiDetachementCDT::Place(uint32_t ADetachement) const {
  const TypeDetachementCDT* ligne = ADetachement == 0 ? nullptr : Article(ADetachement, 0);
  return ligne ? ligne->Place : 0;
}

TypeDomaine TXiDetachementCDT::DomaineDetachement(uint32_t ADetachement) const {
  const TypeDetachementCDT* ligne = ADetachement == 0 ? nullptr : Article(ADetachement, 0);
  return ligne ? ligne->DomaineDetachement : TypeDomaine();
}

void TXiDetachementCDT::DomainesAppel(uint32_t ADetachement, TypeDomaine& ADomaineAppel,
                                      TypeDomaine& ADomaineAppelSaisieProf) const {
  const TypeDetachementCDT* ligne = ADetachement == 0 ? nullptr : Article(ADetachement, 0);
  // Both outputs are assigned in every case, so nothing the caller had in them survives a missing
  // row.
  ADomaineAppel = ligne ? ligne->DomaineAppel : TypeDomaine();
  ADomaineAppelSaisieProf = ligne ? ligne->DomaineAppelSaisieProf : TypeDomaine();
}

std::unique_ptr<TXiDetachementCDT> TXiDetachementCDT::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiDetachementCDT>(TableDeBase<TXiMatiere>(ABase));
}

}  // namespace calvane
