#include "schooldata/matieres/TableMrv_Matiere.h"

#include <algorithm>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/texte/Chaine.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

std::string EnMinuscules(std::string ATexte) {
  std::transform(ATexte.begin(), ATexte.end(), ATexte.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ATexte;
}

}  // namespace

TXiMatiere::TXiMatiere(TXiDiscipline& ADisciplines, TXiMetaMatiere& AMetaMatieres,
                       const IParametresPrevisionnel* APrevisionnel)
    : FDisciplines(ADisciplines), FMetaMatieres(AMetaMatieres), FPrevisionnel(APrevisionnel) {
  FIndexLibelleCode = CreerIndex(true, {"Libelle", "Code"});
  FIndexCode = CreerIndex(false, {"Code"});
  FIndexCouleur = CreerIndex(false, {"CouleurMatiere"});
  FIndexExtraite = CreerIndex(false, {"!EstExtraite"});
  FIndexMetaMatiere = CreerIndex(false, {"NumeroMetaMatiere"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiMatiere::PredicatIndex);
  FIndexDiscipline = CreerIndex(false, {"NumeroDiscipline"});
}

void TXiMatiere::DeclarerReferencements() {
  DeclarerReferencement("NumeroDiscipline", &FDisciplines, true);
  DeclarerReferencement("NumeroMetaMatiere", &FMetaMatieres, true);
}

int32_t TXiMatiere::PredicatIndex(const TypeMatiere& AMatiere) const {
  return AMatiere.OrigineCreation == OCMa_Utilisateur ? modeNonIndexe : modeUnique;
}

void TXiMatiere::InitialiserNouvelArticle(TypeMatiere& AArticle) const {
  TXiMrv<TypeMatiere>::InitialiserNouvelArticle(AArticle);
  AArticle.OrigineCreation = OCMa_Utilisateur;
  AArticle.CouleurMatiere = kCouleurMatiereParDefaut;
  AArticle.NumeroMetaMatiere = 0;
  AArticle.NumeroDiscipline = 0;
  AArticle.EffectifParGroupe =
      FPrevisionnel ? FPrevisionnel->GetNombreElevesParGroupeParDefaut() : 0;
  AArticle.EstExtraite = false;
}

void TXiMatiere::Vider() {
  TXiMrv<TypeMatiere>::Vider();
  FMatiereVide = 0;
}

uint32_t TXiMatiere::MatiereDeLibelleEtCode(const std::string& ALibelle, const std::string& ACode) {
  TypeMatiere cle;
  cle.Libelle = ALibelle;
  cle.Code = ACode;
  return FIndexLibelleCode->ChercherNumero(cle);
}

uint32_t TXiMatiere::MatiereDOrigine(TypeOrigineCreationMatiere AOrigine) {
  TypeMatiere cle;
  cle.OrigineCreation = AOrigine;
  if (PredicatIndex(cle) != modeUnique) return 0;
  return FIndexOrigine->ChercherNumero(cle);
}

bool TXiMatiere::EstMatiereNonDesigneeOuReservationSalle(uint32_t ANumero) {
  if (ANumero == 0) return false;
  return ANumero == MatiereNonDesignee() || ANumero == MatiereReservationSalle();
}

std::vector<uint32_t> TXiMatiere::MatieresDeDiscipline(uint32_t ANumeroDiscipline) {
  TypeMatiere cle;
  cle.NumeroDiscipline = ANumeroDiscipline;
  return FIndexDiscipline->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiMatiere::MatieresDeMetaMatiere(uint32_t ANumeroMetaMatiere) {
  TypeMatiere cle;
  cle.NumeroMetaMatiere = ANumeroMetaMatiere;
  return FIndexMetaMatiere->NumerosPourCle(cle);
}

uint32_t TXiMatiere::MatiereDeLibelle(const std::string& ALibelle) {
  if (ALibelle.empty()) return 0;
  TypeMatiere cle;
  cle.Libelle = ALibelle;
  return FIndexLibelleCode->ChercherNumero(cle, 1);
}

uint32_t TXiMatiere::ChercherParLibelleEtCode(const std::string& ALibelle, const std::string& ACode,
                                              bool ATolerant) {
  if (!ATolerant) return MatiereDeLibelleEtCode(ALibelle, ACode);
  TypeMatiere cle;
  cle.Libelle = ChaineSelonEncodage(ALibelle, TypeEncodage::ASCII);
  cle.Code = ChaineSelonEncodage(ACode, TypeEncodage::ASCII);
  bool trouve = false;
  const uint32_t numero =
      FIndexLibelleCode->NumeroParRang(FIndexLibelleCode->RangPourCle(cle, 0, trouve));
  if (numero == 0) return 0;
  const TypeMatiere& matiere = Donnees(numero);
  if (ChainesEgalesSansCasseNiAccents(ChaineSansBlancs(matiere.Libelle),
                                      ChaineSansBlancs(ALibelle)) != 0 ||
      ChainesEgalesSansCasseNiAccents(ChaineSansBlancs(matiere.Code), ChaineSansBlancs(ACode)) != 0)
    return 0;
  return numero;
}

uint32_t TXiMatiere::MatiereVieScolaire() {
  const std::string vieScolaire = EnMinuscules("Vie Scolaire");
  TypeMatiere cle;
  cle.Libelle = vieScolaire;
  bool trouve = false;
  int32_t rang = FIndexLibelleCode->RangPourCle(cle, 1, trouve);
  for (uint32_t numero = FIndexLibelleCode->NumeroParRang(rang); numero != 0;
       numero = FIndexLibelleCode->NumeroParRang(++rang))
    if (EnMinuscules(std::string(ChaineSansBlancs(Donnees(numero).Libelle))) == vieScolaire)
      return numero;
  return 0;
}

int32_t TXiMatiere::RangVisu(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && FIndexLibelleCode ? FIndexLibelleCode->RangDeNumero(ANumero)
                                                     : -1;
}

TColor TXiMatiere::CouleurMatiere(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).CouleurMatiere : kCouleurMatiereParDefaut;
}

uint32_t TXiMatiere::NumeroMetaMatiere(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroMetaMatiere : 0;
}

TypeOrigineCreationMatiere TXiMatiere::OrigineCreation(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).OrigineCreation : OCMa_Utilisateur;
}

bool TXiMatiere::EstLVE(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && Donnees(ANumero).EstLVE;
}

bool TXiMatiere::OrigineDansEnsemble(uint32_t ANumero,
                                     TypeOriginesCreationMatiere AOrigines) const {
  return ArticleExiste(ANumero) && AOrigines.Contient(Donnees(ANumero).OrigineCreation);
}

std::string TXiMatiere::LibellesDeMatieres(const std::vector<uint32_t>& ANumeros, int32_t AMaximum,
                                           const std::string& ASeparateur) const {
  if (AMaximum != 0 && static_cast<int64_t>(ANumeros.size()) > AMaximum) return "...";
  std::string texte;
  for (uint32_t numero : ANumeros) {
    if (!texte.empty()) texte += ASeparateur;
    texte += Libelle(numero);
  }
  return texte;
}

std::unique_ptr<TXiMatiere> TXiMatiere::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiMatiere>(TableDeBase<TXiDiscipline>(ABase),
                                  TableDeBase<TXiMetaMatiere>(ABase),
                                  ParametresPrevisionnelDeBase(ABase));
}

}  // namespace calvane
