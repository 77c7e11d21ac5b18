#include "schooldata/contacts/TableMrv_Coordonnees.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiCoordonnees::TXiCoordonnees(TXiDepartement& ADepartements, TXiPays& APays, TXiVille& AVilles)
    : FDepartements(ADepartements), FPays(APays), FVilles(AVilles) {
  FIndexCodePostal = CreerIndex(false, {"CodePostal"});
  FIndexDepartement = CreerIndex(false, {"NumeroDepartement"});
  FIndexPays = CreerIndex(false, {"NumeroPays"});
  FIndexVille = CreerIndex(false, {"NumeroVille"});
}

void TXiCoordonnees::DeclarerReferencements() {
  DeclarerReferencement("NumeroDepartement", &FDepartements, true);
  DeclarerReferencement("NumeroPays", &FPays, true);
  DeclarerReferencement("NumeroVille", &FVilles, true);
}

void TXiCoordonnees::InitialiserNouvelArticle(TypeCoordonnees& AArticle) const {
  TXiMrv<TypeCoordonnees>::InitialiserNouvelArticle(AArticle);
  AArticle.CourrierPapierAutorise = true;
}

std::vector<uint32_t> TXiCoordonnees::CoordonneesDeDepartement(uint32_t ADepartement) {
  TypeCoordonnees cle;
  cle.NumeroDepartement = ADepartement;
  return FIndexDepartement->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiCoordonnees::CoordonneesDePays(uint32_t APays) {
  TypeCoordonnees cle;
  cle.NumeroPays = APays;
  return FIndexPays->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiCoordonnees::CoordonneesDeVille(uint32_t AVille) {
  TypeCoordonnees cle;
  cle.NumeroVille = AVille;
  return FIndexVille->NumerosPourCle(cle);
}

uint32_t TXiCoordonnees::DepartementDeCoordonnees(uint32_t ACoordonnees) const {
  VerifierArticleExiste(ACoordonnees, false);
  const TypeCoordonnees& coordonnees = Donnees(ACoordonnees);
  if (coordonnees.NumeroDepartement != 0) return coordonnees.NumeroDepartement;
  TypeVille ville;
  if (FVilles.LireArticleSiExistant(coordonnees.NumeroVille, ville)) return ville.NumeroDepartement;
  return 0;
}

uint32_t TXiCoordonnees::VilleDeCoordonnees(uint32_t ACoordonnees) const {
  if (!ArticleExiste(ACoordonnees)) return 0;
  return Donnees(ACoordonnees).NumeroVille;
}

std::string TXiCoordonnees::LibelleVilleDeCoordonnees(uint32_t ACoordonnees) const {
  return FVilles.LibelleDeVille(VilleDeCoordonnees(ACoordonnees));
}

std::unique_ptr<TXiCoordonnees> TXiCoordonnees::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiCoordonnees>(TableDeBase<TXiDepartement>(ABase),
                                      TableDeBase<TXiPays>(ABase), TableDeBase<TXiVille>(ABase));
}

}  // namespace calvane
