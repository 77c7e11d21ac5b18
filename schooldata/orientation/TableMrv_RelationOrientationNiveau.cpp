/*
 * Indexes and searches the orientations open after each level. Searches build a key row, fill the
 * leading fields of one index and tell it how many of them to compare: two for an exact pair, one
 * for all the rows of a level, an orientation or a nature. OrientationsDeNiveau turns the link
 * rows it finds into orientation numbers.
 */
#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"

#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/orientation/TableMrv_Nature.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationOrientationNiveau::TXiRelationOrientationNiveau(TXiNiveau& ANiveaux,
                                                           TXiOrientation& AOrientations,
                                                           TXiNature& ANatures)
    : FNiveaux(ANiveaux), FOrientations(AOrientations), FNatures(ANatures) {
  // Serves the searches by level and by exact pair; the next index reverses the columns for
  // searches that know only the orientation.
  FIndexNiveauOrientation = CreerIndex(true, {"NumeroNiveau", "NumeroOrientation"});
  FIndexOrientation = CreerIndex(false, {"NumeroOrientation", "NumeroNiveau"});
  FIndexNature = CreerIndex(false, {"NumeroNature"});
}

void TXiRelationOrientationNiveau::DeclarerReferencements() {
  DeclarerReferencement("NumeroNiveau", &FNiveaux, false);
  DeclarerReferencement("NumeroOrientation", &FOrientations, false);
  // The flag is true here alone because a row may have no nature; it goes with the false in the
  // header's TReference for this field, and the two must change together.
  DeclarerReferencement("NumeroNature", &FNatures, true);
}

uint32_t TXiRelationOrientationNiveau::ChercherRelation(uint32_t ANiveau, uint32_t AOrientation) {
  TypeRelationOrientationNiveau cle;
  cle.NumeroNiveau = ANiveau;
  cle.NumeroOrientation = AOrientation;
  // Both columns are compared, so the result is one row number and not a list.
  return FIndexNiveauOrientation->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiRelationOrientationNiveau::NumerosDeNiveau(uint32_t ANiveau) {
  TypeRelationOrientationNiveau cle;
  cle.NumeroNiveau = ANiveau;
  return FIndexNiveauOrientation->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationOrientationNiveau::NumerosDOrientation(uint32_t AOrientation) {
  TypeRelationOrientationNiveau cle;
  cle.NumeroOrientation = AOrientation;
  return FIndexOrientation->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationOrientationNiveau::NumerosDeNature(uint32_t ANature) {
  TypeRelationOrientationNiveau cle;
  cle.NumeroNature = ANature;
  // With ANature 0 the key equals a blank row, which is how the rows without nature are found.
  return FIndexNature->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationOrientationNiveau::OrientationsDeNiveau(uint32_t ANiveau) {
  std::vector<uint32_t> orientations;
  // Rows follow the index, whose second column is NumeroOrientation, hence the ascending result.
  for (uint32_t numero : NumerosDeNiveau(ANiveau))
    orientations.push_back(Donnees(numero).NumeroOrientation);
  return orientations;
}

std::unique_ptr<TXiRelationOrientationNiveau> TXiRelationOrientationNiveau::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationOrientationNiveau>(TableDeBase<TXiNiveau>(ABase),
                                                    TableDeBase<TXiOrientation>(ABase),
                                                    TableDeBase<TXiNature>(ABase));
}

}  // namespace calvane
