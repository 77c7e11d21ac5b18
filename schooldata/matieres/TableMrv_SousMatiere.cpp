#include "schooldata/matieres/TableMrv_SousMatiere.h"

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/texte/Chaine.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiSousMatiere::TXiSousMatiere(TXiMatiere& AMatieres) : FMatieres(AMatieres) {
  FIndexMatiereLibelle = CreerIndex(true, {"NumeroMatiereMere", "Libelle"});
  FIndexLibelle = CreerIndex(false, {"Libelle"});
}

void TXiSousMatiere::DeclarerReferencements() {
  DeclarerReferencement("NumeroMatiereMere", &FMatieres, false);
}

uint32_t TXiSousMatiere::SousMatiereDeMatiereEtLibelle(uint32_t ANumeroMatiere,
                                                       const std::string& ALibelle) {
  TypeSousMatiere cle;
  cle.NumeroMatiereMere = ANumeroMatiere;
  cle.Libelle = ALibelle;
  return FIndexMatiereLibelle->ChercherNumero(cle);
}

std::vector<uint32_t> TXiSousMatiere::SousMatieresDeMatiere(uint32_t ANumeroMatiere) {
  TypeSousMatiere cle;
  cle.NumeroMatiereMere = ANumeroMatiere;
  return FIndexMatiereLibelle->NumerosPourCle(cle, 1);
}

uint32_t TXiSousMatiere::ChercherParMatiereEtLibelle(uint32_t ANumeroMatiere,
                                                     const std::string& ALibelle, bool ATolerant) {
  if (!ATolerant) return SousMatiereDeMatiereEtLibelle(ANumeroMatiere, ALibelle);
  TypeSousMatiere cle;
  cle.NumeroMatiereMere = ANumeroMatiere;
  cle.Libelle = ChaineSelonEncodage(ALibelle, TypeEncodage::ASCII);
  bool trouve = false;
  const uint32_t numero =
      FIndexMatiereLibelle->NumeroParRang(FIndexMatiereLibelle->RangPourCle(cle, 0, trouve));
  if (numero == 0) return 0;
  const TypeSousMatiere& sousMatiere = Donnees(numero);
  if (sousMatiere.NumeroMatiereMere != ANumeroMatiere) return 0;
  if (ChainesEgalesSansCasseNiAccents(ChaineSansBlancs(sousMatiere.Libelle),
                                      ChaineSansBlancs(ALibelle)) != 0)
    return 0;
  return numero;
}

uint32_t TXiSousMatiere::NumeroMatiereMere(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroMatiereMere : 0;
}

std::unique_ptr<TXiSousMatiere> TXiSousMatiere::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiSousMatiere>(TableDeBase<TXiMatiere>(ABase));
}

}  // namespace calvane
