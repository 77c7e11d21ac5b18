/*
 * Builds the indexes and runs the searches for the links between orientations and establishments.
 * The searches by number fill one field of a blank key row and ask the index that starts with that
 * field for the matching link rows. EtablissementsDOrientation goes one step further and reads
 * each row it finds. CreerDansBase takes the two joined tables from the base and hands them to the
 * constructor.
 */
#include "schooldata/orientation/TableMrv_RelationOrientationEtablissement.h"

#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationOrientationEtablissement::TXiRelationOrientationEtablissement(
    TXiOrientation& AOrientations, TXiEtablissement& AEtablissements)
    : FOrientations(AOrientations), FEtablissements(AEtablissements) {
  // Both indexes hold the same two columns in opposite order, because a search needs its field to
  // come first.
  FIndexOrientationEtablissement = CreerIndex(true, {"NumeroOrientation", "NumeroEtablissement"});
  FIndexEtablissement = CreerIndex(false, {"NumeroEtablissement", "NumeroOrientation"});
}

void TXiRelationOrientationEtablissement::DeclarerReferencements() {
  DeclarerReferencement("NumeroOrientation", &FOrientations, false);
  DeclarerReferencement("NumeroEtablissement", &FEtablissements, false);
}

std::vector<uint32_t> TXiRelationOrientationEtablissement::NumerosDOrientation(
    uint32_t AOrientation) {
  TypeRelationOrientationEtablissement cle;
  cle.NumeroOrientation = AOrientation;
  // The 1 limits the comparison to NumeroOrientation; NumeroEtablissement stays at 0 in the key
  // and plays no part.
  return FIndexOrientationEtablissement->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationOrientationEtablissement::NumerosDEtablissement(
    uint32_t AEtablissement) {
  TypeRelationOrientationEtablissement cle;
  cle.NumeroEtablissement = AEtablissement;
  return FIndexEtablissement->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationOrientationEtablissement::EtablissementsDOrientation(
    uint32_t AOrientation) {
  std::vector<uint32_t> resultat;
  // Link rows (4, 7) and (4, 9) give {7, 9} for orientation 4.
  for (uint32_t numero : NumerosDOrientation(AOrientation))
    resultat.push_back(Donnees(numero).NumeroEtablissement);
  return resultat;
}

std::unique_ptr<TXiRelationOrientationEtablissement>
TXiRelationOrientationEtablissement::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationOrientationEtablissement>(TableDeBase<TXiOrientation>(ABase),
                                                           TableDeBase<TXiEtablissement>(ABase));
}

}  // namespace calvane
