/*
 * Links infirmary visits to medical acts and answers from either side. The index by visit then act
 * serves both the list of a visit and the search for one exact pair; a second index serves the
 * lists by act. Searches fill a blank row as the key and say how many leading index fields count.
 * CreerDansBase takes the visit table from the base, while the act table is looked up only when
 * references are declared.
 */
#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"

#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/LiensTablesExterieures.h"

namespace calvane {

TXiRelationActeMedicalPassageInfirmerie::TXiRelationActeMedicalPassageInfirmerie(
    TBaseXi& ABase, TXiPassageInfirmerie& APassages)
    : FBase(ABase), FPassages(APassages) {
  // The visit comes first so that one index answers for a visit alone (one field) and for a visit
  // with an act (two fields).
  FIndexPassage = CreerIndex(true, {"NumeroPassageInfirmerie", "NumeroActeMedical"});
  FIndexActe = CreerIndex(false, {"NumeroActeMedical"});
}

void TXiRelationActeMedicalPassageInfirmerie::DeclarerReferencements() {
  DeclarerReferencement("NumeroPassageInfirmerie", &FPassages, false);
  // The act table is sought by class name and may be absent from the base, so this reference is
  // declared only if it is there. The one to the visits is unconditional.
  DeclarerReferencementSiPresent(*this, "NumeroActeMedical",
                                 TableDeBaseParNomClasse(FBase, "TXiActeMedical"), false);
}

std::vector<uint32_t> TXiRelationActeMedicalPassageInfirmerie::NumerosDePassage(
    uint32_t ANumeroPassageInfirmerie) {
  TypeRelationActeMedicalPassageInfirmerie cle;
  cle.NumeroPassageInfirmerie = ANumeroPassageInfirmerie;
  // Only the first index field, the visit, is compared; the act left at 0 in the key plays no
  // part.
  return FIndexPassage->NumerosPourCle(cle, 1);
}

uint32_t TXiRelationActeMedicalPassageInfirmerie::NumeroRelation(uint32_t ANumeroPassageInfirmerie,
                                                                 uint32_t ANumeroActeMedical) {
  TypeRelationActeMedicalPassageInfirmerie cle;
  cle.NumeroPassageInfirmerie = ANumeroPassageInfirmerie;
  cle.NumeroActeMedical = ANumeroActeMedical;
  // Both fields count here, so the act must match too.
  return FIndexPassage->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiRelationActeMedicalPassageInfirmerie::NumerosDActe(
    uint32_t ANumeroActeMedical) {
  TypeRelationActeMedicalPassageInfirmerie cle;
  cle.NumeroActeMedical = ANumeroActeMedical;
  return FIndexActe->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationActeMedicalPassageInfirmerie::ActesDePassage(
    uint32_t ANumeroPassageInfirmerie) {
  std::vector<uint32_t> liste;
  // Follows the index order, which within one visit is the order of the acts. A visit without
  // links gives an empty list.
  for (uint32_t numero : NumerosDePassage(ANumeroPassageInfirmerie))
    liste.push_back(Donnees(numero).NumeroActeMedical);
  return liste;
}

std::unique_ptr<TXiRelationActeMedicalPassageInfirmerie>
TXiRelationActeMedicalPassageInfirmerie::CreerDansBase(TBaseXi& ABase) {
  // The caller owns the new table, which keeps references to the base and the visits: both must
  // outlive it.
  return CreerPossede<TXiRelationActeMedicalPassageInfirmerie>(
      ABase, TableDeBase<TXiPassageInfirmerie>(ABase));
}

}  // namespace calvane
