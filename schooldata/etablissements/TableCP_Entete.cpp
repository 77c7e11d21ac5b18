#include "schooldata/etablissements/TableCP_Entete.h"

namespace calvane {

TXiEnteteCP::TXiEnteteCP() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiEnteteCP::PredicatIndex);
}

int32_t TXiEnteteCP::PredicatIndex(const TypeEnteteCP& AEntete) const {
  return AEntete.OrigineCreation == OCE_Pre_Principal ? modeUnique : modeNonIndexe;
}

void TXiEnteteCP::InitialiserNouvelArticle(TypeEnteteCP& AArticle) const {
  TXiMrv<TypeEnteteCP>::InitialiserNouvelArticle(AArticle);
  AArticle.OrigineCreation = OCE_Utilisateur;
  AArticle.AfficherLeLogo = true;
  AArticle.TailleR = 84;
  AArticle.TailleB = 84;
  AArticle.AfficherLeTexte = true;
  AArticle.Proportions = true;
  AArticle.AffichageADroite = true;
  AArticle.AffichageCadre = true;
  AArticle.AlignementTexte = at_Gauche;
  constexpr uint16_t kTailles[kNombreLignesLogo] = {9, 9, 8, 8, 8};
  constexpr uint16_t kStyles[kNombreLignesLogo] = {2, 2, 0, 1, 0};
  for (size_t ligne = 0; ligne < kNombreLignesLogo; ++ligne) {
    AArticle.AutorisationTexte[ligne] = true;
    AArticle.Height[ligne] = kTailles[ligne];
    AArticle.Style[ligne] = kStyles[ligne];
    AArticle.Couleur[ligne] = 0;
  }
}

void TXiEnteteCP::Vider() {
  TXiMrv<TypeEnteteCP>::Vider();
  FEntetePrincipal = 0;
}

uint32_t TXiEnteteCP::EnteteDeLibelle(const std::string& ALibelle) {
  TypeEnteteCP cle;
  cle.Libelle = ALibelle;
  return FIndexLibelle->ChercherNumero(cle);
}

bool TXiEnteteCP::AfficheLogo(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && Donnees(ANumero).AfficherLeLogo;
}

}  // namespace calvane
