/*
 * Indexes the divisions, declares their links to other tables and fills in a new row's defaults.
 * Each lookup sets only the fields its index needs in a blank row and passes that as the key.
 */
#include "schooldata/gep/TableMrv_DivisionGEP.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiDivisionGEP::TXiDivisionGEP(TLiensTablesExterieures ALiens, TXiProfesseurGEP& AProfesseurs)
    : FLiens(std::move(ALiens)), FProfesseurs(AProfesseurs) {
  // A name may recur in another establishment, or once as a class and once as a part, which is why
  // the next index is not unique.
  FIndexEtablissement = CreerIndex(true, {"NumeroEtablissementBase", "Partie", "Nom"});
  FIndexPartieNom = CreerIndex(false, {"Partie", "Nom"});
  FIndexContrat = CreerIndex(false, {"NumeroContrat"});
  FIndexProfPrincipal = CreerIndex(false, {"NumeroProfPrincipal"});
}

void TXiDivisionGEP::DeclarerReferencements() {
  // The contract and establishment tables come through FLiens and are declared only if present;
  // the teachers' table is a reference, so it is always there.
  DeclarerReferencementSiPresent(*this, "NumeroContrat", FLiens.Contrats, false);
  DeclarerReferencementSiPresent(*this, "NumeroEtablissementBase", FLiens.EtablissementsBase,
                                 false);
  DeclarerReferencement("NumeroProfPrincipal", &FProfesseurs, true);
}

void TXiDivisionGEP::InitialiserNouvelArticle(TypeDivisionGEP& AArticle) const {
  // The base class runs first, so that the two defaults set here have the last word.
  TXiMrv<TypeDivisionGEP>::InitialiserNouvelArticle(AArticle);
  AArticle.NumeroEtablissementBase = FLiens.LireEtablissementPrincipal();
  AArticle.NumeroContrat = FLiens.LireContratVide();
}

std::vector<uint32_t> TXiDivisionGEP::DivisionsGEPDeContrat(uint32_t ANumeroContrat) {
  TypeDivisionGEP cle;
  cle.NumeroContrat = ANumeroContrat;
  return FIndexContrat->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiDivisionGEP::DivisionsGEPDeEtablissement(
    uint32_t ANumeroEtablissementBase) {
  TypeDivisionGEP cle;
  cle.NumeroEtablissementBase = ANumeroEtablissementBase;
  // Only the first index field is compared; Partie and Nom merely order the result.
  return FIndexEtablissement->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiDivisionGEP::DivisionsGEPDeProfPrincipal(uint32_t ANumeroProfPrincipal) {
  TypeDivisionGEP cle;
  cle.NumeroProfPrincipal = ANumeroProfPrincipal;
  return FIndexProfPrincipal->NumerosPourCle(cle);
}

uint32_t TXiDivisionGEP::DivisionGEPDeNomEtPartie(const std::string& ANom, bool APartie) {
  TypeDivisionGEP cle;
  cle.Nom = ANom;
  cle.Partie = APartie;
  return FIndexPartieNom->ChercherNumero(cle);
}

// The teachers' table is taken from the same base and held by reference, so it must outlive this
// one.
std::unique_ptr<TXiDivisionGEP> TXiDivisionGEP::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiDivisionGEP>(LiensTablesExterieures(ABase),
                                      TableDeBase<TXiProfesseurGEP>(ABase));
}

}  // namespace calvane
