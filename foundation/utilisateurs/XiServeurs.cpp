#include "foundation/utilisateurs/XiServeurs.h"

#include "foundation/texte/ChaineRessource.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSNonActive{"XiServeurs_SNonActive", 61811, "LiveEdu non activé"};
constexpr TChaineRessource kSErreurActivation{"XiServeurs_SErreurActivation", 61812,
                                              "Erreur d'activation de LiveEdu"};
constexpr TChaineRessource kSActif{"XiServeurs_SActif", 61813, "LiveEdu actif"};

}  // namespace

void EnregistrerXiServeurs() {
  static constexpr TChaineRessource chaines[] = {kSNonActive, kSErreurActivation, kSActif};
  DeclarerChainesRessources(chaines);
}

std::string LibelleEtatLiveEdu(TypeEtatLiveEdu AEtat) {
  switch (AEtat) {
    case ELE_DemandeCreation:
      return ChaineRessource(kSNonActive);
    case ELE_EchecCreation:
      return ChaineRessource(kSErreurActivation);
    case ELE_Normal:
      return ChaineRessource(kSActif);
    default:
      return {};
  }
}

// TXiServeurDonnees

TXiServeurDonnees::TXiServeurDonnees() {
  FParGUID = CreerIndex(true, {"GUID"});
  FParNomSysteme = CreerIndex(true, {"NomSysteme"});
  FParNomPublie = CreerIndexFiltre({"NomPublie"}, &TXiServeurDonnees::DeclarationNomPublie);
}

int32_t TXiServeurDonnees::DeclarationNomPublie(const TypeServeurDonnees& AServeur) const {
  return AServeur.NomPublie.empty() ? modeNonIndexe : modeUnique;
}

bool TXiServeurDonnees::SuppressionAutorisee(uint32_t ANumero) {
  if (ANumero != 0 && ANumero == FNumeroMonoServeur) return false;
  return TXiClientServeur<TypeServeurDonnees>::SuppressionAutorisee(ANumero);
}

void TXiServeurDonnees::Vider() {
  TXiClientServeur<TypeServeurDonnees>::Vider();
  FNumeroMonoServeur = 0;
}

void TXiServeurDonnees::DebutTransaction() {
  TXiClientServeur<TypeServeurDonnees>::DebutTransaction();
  FNumerosMonoServeurSauves.push_back(FNumeroMonoServeur);
}

void TXiServeurDonnees::ValiderTransaction() {
  TXiClientServeur<TypeServeurDonnees>::ValiderTransaction();
  if (!FNumerosMonoServeurSauves.empty()) FNumerosMonoServeurSauves.pop_back();
}

void TXiServeurDonnees::AnnulerTransaction() {
  TXiClientServeur<TypeServeurDonnees>::AnnulerTransaction();
  if (FNumerosMonoServeurSauves.empty()) return;
  FNumeroMonoServeur = FNumerosMonoServeurSauves.back();
  FNumerosMonoServeurSauves.pop_back();
}

// TXiServeurSecondaire

TXiServeurSecondaire::TXiServeurSecondaire(TXiServeurDonnees& AServeursDonnees)
    : ServeursDonnees(AServeursDonnees) {
  FParGUID = CreerIndex(true, {"GUID"});
  FParServeurGenreNom = CreerIndex(true, {"NumeroServeurDonnees", "Genre", "NomPublie"});
}

void TXiServeurSecondaire::DeclarerReferencements() {
  DeclarerReferencement("NumeroServeurDonnees", &ServeursDonnees, false);
}

// TXiLiveEdu

TXiLiveEdu::TXiLiveEdu() {
  FParEtat = CreerIndex(false, {"Etat"});
}

std::string TXiLiveEdu::EmailLiveEdu(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).Email : std::string();
}

TypeMotDePasseChiffre TXiLiveEdu::MotDePasseLiveEdu(uint32_t ANumero) const {
  if (ArticleExiste(ANumero)) return Donnees(ANumero).MotDePasse;
  TypeMotDePasseChiffre vide;
  vide.Creer("");
  return vide;
}

TypeEtatLiveEdu TXiLiveEdu::EtatLiveEdu(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).Etat : ELE_DemandeCreation;
}

}  // namespace calvane
