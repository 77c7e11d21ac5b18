/*
 * Builds and searches the table of national-database teachers. The establishment is the first
 * column of both the name index and the individual index, so one index serves the search for a
 * single teacher and the listing of a whole establishment.
 */
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiProfesseurGEP::TXiProfesseurGEP(TLiensTablesExterieures ALiens, TXiFonctionProf& AFonctions,
                                   TXiGrade& AGrades)
    : FLiens(std::move(ALiens)), FFonctions(AFonctions), FGrades(AGrades) {
  FIndexNom = CreerIndex(false, {"NumeroEtablissementBase", "Nom", "Prenom"});
  // NumeroIndividu is searched within an establishment, so the same individual can have one row in
  // each of several establishments.
  FIndexIndividu = CreerIndex(true, {"NumeroEtablissementBase", "NumeroIndividu"});
  FIndexFonction = CreerIndex(false, {"NumeroFonctionProf"});
  FIndexGrade = CreerIndex(false, {"NumeroGrade"});
}

void TXiProfesseurGEP::DeclarerReferencements() {
  // The establishment is declared with false, unlike the function and the grade, and
  // InitialiserNouvelArticle gives it a value.
  DeclarerReferencementSiPresent(*this, "NumeroEtablissementBase", FLiens.EtablissementsBase,
                                 false);
  DeclarerReferencement("NumeroFonctionProf", &FFonctions, true);
  DeclarerReferencement("NumeroGrade", &FGrades, true);
}

void TXiProfesseurGEP::InitialiserNouvelArticle(TypeProfesseurGEP& AArticle) const {
  // The base goes first, so the establishment and resource type set below are the ones that
  // remain.
  TXiMrv<TypeProfesseurGEP>::InitialiserNouvelArticle(AArticle);
  AArticle.NumeroEtablissementBase = FLiens.LireEtablissementPrincipal();
  AArticle.TypeRessourceProf = RP_Epp;
}

// Both key columns are filled, so the same individual number in another establishment does not
// match.
uint32_t TXiProfesseurGEP::ProfesseurGEPDeNumeroIndividu(uint32_t ANumeroEtablissementBase,
                                                         const std::string& ANumeroIndividu) {
  TypeProfesseurGEP cle;
  cle.NumeroEtablissementBase = ANumeroEtablissementBase;
  cle.NumeroIndividu = ANumeroIndividu;
  return FIndexIndividu->ChercherNumero(cle);
}

std::vector<uint32_t> TXiProfesseurGEP::ProfesseursGEPDeEtablissement(
    uint32_t ANumeroEtablissementBase) {
  TypeProfesseurGEP cle;
  cle.NumeroEtablissementBase = ANumeroEtablissementBase;
  // Compares the first column only. With both, the empty NumeroIndividu of the key would be
  // compared too and teachers with a number would be missed. Rows come in the order of
  // NumeroIndividu, not by name.
  return FIndexIndividu->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiProfesseurGEP> TXiProfesseurGEP::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiProfesseurGEP>(LiensTablesExterieures(ABase),
                                        TableDeBase<TXiFonctionProf>(ABase),
                                        TableDeBase<TXiGrade>(ABase));
}

}  // namespace calvane
