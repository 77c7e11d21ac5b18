#include "schooldata/contacts/TableMrv_Ville.h"

#include "foundation/texte/Chaine.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiVille::TXiVille(TXiDepartement& ADepartements) : FDepartements(ADepartements) {
  FIndexLibelle = CreerIndex(true, {"Libelle", "NumeroDepartement"});
  FIndexDepartement = CreerIndex(false, {"NumeroDepartement"});
}

void TXiVille::DeclarerReferencements() {
  DeclarerReferencement("NumeroDepartement", &FDepartements, true);
}

uint32_t TXiVille::VilleDeLibelle(const std::string& ALibelle, uint32_t ADepartement) {
  TypeVille cle;
  cle.Libelle = ALibelle;
  cle.NumeroDepartement = ADepartement;
  return FIndexLibelle->ChercherNumero(cle);
}

std::vector<uint32_t> TXiVille::VillesDeDepartement(uint32_t ADepartement) {
  TypeVille cle;
  cle.NumeroDepartement = ADepartement;
  return FIndexDepartement->NumerosPourCle(cle);
}

std::string TXiVille::LibelleDeVille(uint32_t AVille) const {
  TypeVille ville;
  LireArticleSiExistant(AVille, ville);
  return ville.Libelle;
}

std::string TXiVille::LibelleEtCodeDepartement(uint32_t AVille) const {
  TypeVille ville;
  if (!LireArticleSiExistant(AVille, ville)) return {};
  const std::string code = FDepartements.CodeDeDepartement(ville.NumeroDepartement);
  if (code.empty()) return ville.Libelle;
  return ville.Libelle + " (" + code + ")";
}

uint32_t TXiVille::ChercherParLibelle(std::string_view ANom, bool ASansDepartement) {
  int32_t rang = 0;
  const uint32_t ville =
      ChercherParLibelleTolerant(*FIndexLibelle, &TypeVille::Libelle, ANom, rang);
  if (ville == 0) return 0;
  if (ASansDepartement && Donnees(ville).NumeroDepartement != 0) return 0;
  // A second city of that name (another department) makes the name ambiguous.
  const uint32_t suivante = FIndexLibelle->NumeroParRang(rang + 1);
  if (suivante != 0 && ChainesEgalesSansCasseNiAccents(Donnees(suivante).Libelle, ANom) == 0)
    return 0;
  return ville;
}

std::unique_ptr<TXiVille> TXiVille::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiVille>(TableDeBase<TXiDepartement>(ABase));
}

}  // namespace calvane
