/*
 * Gives a new row of class constraints its starting limits, some fixed and some read from the grid
 * settings, which are held by reference and must outlive the table.
 */
#include "schooldata/classes/TableMrv_ContraintesClasse.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiContraintesClasse::InitialiserNouvelArticle(TypeContraintesClasse& AArticle) const {
  TXiMrv<TypeContraintesClasse>::InitialiserNouvelArticle(AArticle);
  AArticle.MaxMatinsTravailles = 8;
  AArticle.MaxApresMidisTravailles = 8;
  // The grid is read at each creation, so a later change to it leaves existing rows as they were.
  AArticle.NombreHeuresEcourteesAuPlusTot = FGrille.GetPlacesParSequence();
  AArticle.NombreHeuresEcourteesAuPlusTard = FGrille.GetPlacesParSequence();
  AArticle.JoursConcernesDemiPension = FGrille.JoursConcernesDemiPensionEnEnsemble();
}

std::unique_ptr<TXiContraintesClasse> TXiContraintesClasse::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiContraintesClasse>(ParametresDeBase<TParametresGrille>(ABase));
}

TXiContraintesClasse::TXiContraintesClasse(const TParametresGrille& AGrille) : FGrille(AGrille) {}

}  // namespace calvane
