/*
 * Links infirmary visits to the symptoms noted and answers from either side. One index, by visit
 * then symptom, gives the links of a visit or the single link of a pair, depending on how many of
 * its fields are compared. Another gives the links of a symptom. The visit table is handed in at
 * construction, whereas the symptom table is looked up by name in the base when references are
 * declared.
 */
#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"

#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/LiensTablesExterieures.h"

namespace calvane {

TXiRelationSymptomeMedicalPassageInfirmerie::TXiRelationSymptomeMedicalPassageInfirmerie(
    TBaseXi& ABase, TXiPassageInfirmerie& APassages)
    : FBase(ABase), FPassages(APassages) {
  // The order matters: with the symptom first, a search by visit alone could not use this index.
  FIndexPassage = CreerIndex(true, {"NumeroPassageInfirmerie", "NumeroSymptomeMedical"});
  FIndexSymptome = CreerIndex(false, {"NumeroSymptomeMedical"});
}

void TXiRelationSymptomeMedicalPassageInfirmerie::DeclarerReferencements() {
  DeclarerReferencement("NumeroPassageInfirmerie", &FPassages, false);
  // A base may lack the symptom table, in which case this reference is left out. FBase is kept for
  // this lookup.
  DeclarerReferencementSiPresent(*this, "NumeroSymptomeMedical",
                                 TableDeBaseParNomClasse(FBase, "TXiSymptomeMedical"), false);
}

std::vector<uint32_t> TXiRelationSymptomeMedicalPassageInfirmerie::NumerosDePassage(
    uint32_t ANumeroPassageInfirmerie) {
  TypeRelationSymptomeMedicalPassageInfirmerie cle;
  cle.NumeroPassageInfirmerie = ANumeroPassageInfirmerie;
  // The count of 1 stops the comparison at the visit, so the symptom left at 0 does not narrow the
  // result.
  return FIndexPassage->NumerosPourCle(cle, 1);
}

uint32_t TXiRelationSymptomeMedicalPassageInfirmerie::NumeroRelation(
    uint32_t ANumeroPassageInfirmerie, uint32_t ANumeroSymptomeMedical) {
  TypeRelationSymptomeMedicalPassageInfirmerie cle;
  cle.NumeroPassageInfirmerie = ANumeroPassageInfirmerie;
  cle.NumeroSymptomeMedical = ANumeroSymptomeMedical;
  // With a count of 2 the same index finds the exact pair.
  return FIndexPassage->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiRelationSymptomeMedicalPassageInfirmerie::NumerosDeSymptome(
    uint32_t ANumeroSymptomeMedical) {
  TypeRelationSymptomeMedicalPassageInfirmerie cle;
  cle.NumeroSymptomeMedical = ANumeroSymptomeMedical;
  // This index holds the symptom alone, so it says nothing of the order of the visits.
  return FIndexSymptome->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationSymptomeMedicalPassageInfirmerie::SymptomesDePassage(
    uint32_t ANumeroPassageInfirmerie) {
  std::vector<uint32_t> liste;
  // Each link is replaced by its symptom, in the order of NumerosDePassage. No link gives an empty
  // list.
  for (uint32_t numero : NumerosDePassage(ANumeroPassageInfirmerie))
    liste.push_back(Donnees(numero).NumeroSymptomeMedical);
  return liste;
}

std::unique_ptr<TXiRelationSymptomeMedicalPassageInfirmerie>
TXiRelationSymptomeMedicalPassageInfirmerie::CreerDansBase(TBaseXi& ABase) {
  // The result belongs to the caller and must not outlive the base or the visit table, which it
  // only references.
  return CreerPossede<TXiRelationSymptomeMedicalPassageInfirmerie>(
      ABase, TableDeBase<TXiPassageInfirmerie>(ABase));
}

}  // namespace calvane
