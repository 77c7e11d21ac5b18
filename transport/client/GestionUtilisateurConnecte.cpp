#include "transport/client/GestionUtilisateurConnecte.h"

#include <optional>

namespace calvane {

namespace {

// The enciphered value of its text form; nothing when the text is unreadable.
template <class T>
std::optional<T> ValeurDe(const std::string& ATexte) {
  T valeur;
  try {
    valeur.DepuisChaine(ATexte);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return valeur;
}

}  // namespace

TGestionUtilisateurConnecte::TGestionUtilisateurConnecte(TRef<IBaseUtilisateursReseau> ABase)
    : FBase(std::move(ABase)) {
  Vider();
}

int32_t TGestionUtilisateurConnecte::GetIdentEffectif() {
  return FEstEtendu ? FIdentSecondaire : static_cast<int32_t>(FNumeroUtilisateur);
}

void TGestionUtilisateurConnecte::GetInfos(int32_t& AIdentConnexion, int32_t& AIdentServeurDonnees,
                                           int32_t& AIdentSecondaire, uint32_t& ANumeroUtilisateur,
                                           bool& AEstEtendu, TypeStatutConnection& AStatutConnexion,
                                           int32_t& AIdentUtilisateurEtendu) {
  AIdentConnexion = FIdentConnexion;
  AIdentServeurDonnees = FIdentServeurDonnees;
  AIdentSecondaire = FIdentSecondaire;
  ANumeroUtilisateur = FNumeroUtilisateur;
  AEstEtendu = FEstEtendu;
  AStatutConnexion = FStatutConnexion;
  AIdentUtilisateurEtendu = FIdentUtilisateurEtendu;
}

void TGestionUtilisateurConnecte::SetInfos(int32_t AIdentConnexion, int32_t AIdentServeurDonnees,
                                           int32_t AIdentSecondaire, uint32_t ANumeroUtilisateur,
                                           bool AEstEtendu, TypeStatutConnection AStatutConnexion,
                                           int32_t AIdentUtilisateurEtendu) {
  FIdentConnexion = AIdentConnexion;
  FIdentServeurDonnees = AIdentServeurDonnees;
  FIdentSecondaire = AIdentSecondaire;
  FNumeroUtilisateur = ANumeroUtilisateur;
  FEstEtendu = AEstEtendu;
  FStatutConnexion = AStatutConnexion;
  FIdentUtilisateurEtendu = AIdentUtilisateurEtendu;
  PrendreLogin();
}

void TGestionUtilisateurConnecte::PrendreSuperviseur() {
  FIdentConnexion = 0;
  FIdentServeurDonnees = 0;
  FIdentSecondaire = 0;
  FIdentUtilisateurEtendu = 0;
  FEstEtendu = false;
  FStatutConnexion = static_cast<TypeStatutConnection>(0);
  TypeUtilisateurReseau utilisateur;
  const uint32_t superUtilisateur = FBase ? FBase->NumeroSuperUtilisateur() : 0;
  FNumeroUtilisateur = Lire(superUtilisateur, utilisateur) ? superUtilisateur : 0;
  PrendreLogin();
}

void TGestionUtilisateurConnecte::Vider() {
  SetInfos(0, 0, 0, 0, false, TypeStatutConnection::NonAutorise, 0);
}

bool TGestionUtilisateurConnecte::EstUtilisateurStandard() {
  TypeUtilisateurReseau utilisateur;
  return Lire(FNumeroUtilisateur, utilisateur) && utilisateur.GenreUtilisateur == 0;
}

bool TGestionUtilisateurConnecte::VerifierMotDePasse(const TypeLoginChiffre& ALogin,
                                                     const TypeMotDePasseChiffre& AMotDePasse,
                                                     uint8_t& AResultat,
                                                     uint32_t& ANumeroUtilisateur) {
  ANumeroUtilisateur = FBase ? FBase->NumeroDeLogin(ALogin) : 0;
  TypeUtilisateurReseau utilisateur;
  if (ANumeroUtilisateur == 0 || !Lire(ANumeroUtilisateur, utilisateur)) {
    AResultat = 3;
    return false;
  }
  // A stored password that cannot be read matches nothing, not even an empty one.
  const auto stocke = ValeurDe<TypeMotDePasseChiffre>(utilisateur.MotDePasse);
  const bool egal =
      stocke && !stocke->FValeurChiffree.empty() && stocke->MemeValeurQue(AMotDePasse);
  AResultat = egal ? 0 : 2;
  return egal;
}

bool TGestionUtilisateurConnecte::Lire(uint32_t ANumero, TypeUtilisateurReseau& AUtilisateur) {
  return FBase && ANumero != 0 && FBase->LireUtilisateur(ANumero, AUtilisateur);
}

void TGestionUtilisateurConnecte::PrendreLogin() {
  TypeUtilisateurReseau utilisateur;
  FLoginUtilisateur = TypeLoginChiffre();
  if (Lire(FNumeroUtilisateur, utilisateur))
    FLoginUtilisateur =
        ValeurDe<TypeLoginChiffre>(utilisateur.LoginUtilisateur).value_or(TypeLoginChiffre());
}

}  // namespace calvane
