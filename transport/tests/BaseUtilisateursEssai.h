/*
 * Answers two interfaces from public fields that a test fills beforehand and inspects afterwards.
 * The users base serves lookups from its maps and appends a text line to FTrace for calls that
 * write, transfer or announce a change, so that a test can compare their order; lookups leave no
 * line. The connected user is one group of fields, written together by SetInfos and read back
 * through the getters. Neither class takes a lock, so threads sharing an instance must be ordered
 * by the test.
 */
#pragma once

// Doubles of the users base and of the connected-user manager, for the tests:
// each call is kept as a line of a trace.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "transport/client/I_GestionUtilisateurConnecte.h"
#include "transport/ordres/OrdresBaseUtilisateurs.h"

namespace calvane::essai {

// Rows given to Creer and Modifier are only appended to FLignes. They never reach FUtilisateurs or
// FNumeros, so a later lookup finds just what the test put in those maps.
class TBaseUtilisateursEssai : public TObjetInterfacable, public virtual IBaseUtilisateursReseau {
  CALVANE_INTERFACES(TObjetInterfacable, IBaseUtilisateursReseau)

 public:
  bool BaseChargee() override { return FChargee; }
  void Reinitialiser() override { FTrace.push_back("reinitialiser"); }
  // Returns FContenu whatever content is asked for; the content asked for shows only as its number
  // in the trace.
  std::vector<uint8_t> Ecrire(TypeContenuBaseUtilisateurs AContenu) override {
    FTrace.push_back("ecrire " + std::to_string(static_cast<int>(AContenu)));
    return FContenu;
  }
  // The trace keeps the byte count and FLu the bytes of the latest call. FContenu is untouched, so
  // a following Ecrire does not echo what was read here.
  void Lire(TypeContenuBaseUtilisateurs AContenu, const std::vector<uint8_t>& AOctets) override {
    FTrace.push_back("lire " + std::to_string(static_cast<int>(AContenu)) + " " +
                     std::to_string(AOctets.size()));
    FLu = AOctets;
  }
  // The table is ignored, so an ident gives the same number in each of them; 0 means no such
  // ident.
  uint32_t NumeroDeIdent(TypeGenreTableBU, uint32_t AIdent) override {
    const auto ligne = FNumeros.find(AIdent);
    return ligne == FNumeros.end() ? 0 : ligne->second;
  }
  void DebutModification(TypeGenreTableBU ATable, TypeGenreModifBU AGenre,
                         uint32_t ANumero) override {
    FTrace.push_back("debut " + Texte(ATable, AGenre, ANumero));
  }
  void FinModification(TypeGenreTableBU ATable, TypeGenreModifBU AGenre,
                       uint32_t ANumero) override {
    FTrace.push_back("fin " + Texte(ATable, AGenre, ANumero));
  }
  bool Creer(const TypeLigneBaseUtilisateurs& ALigne) override {
    FTrace.push_back("creer " + std::to_string(ALigne.index()));
    FLignes.push_back(ALigne);
    return true;
  }
  bool Modifier(uint32_t ANumero, const TypeLigneBaseUtilisateurs& ALigne) override {
    FTrace.push_back("modifier " + std::to_string(ANumero));
    FLignes.push_back(ALigne);
    return true;
  }
  // Reports success even for a number that was never stored, and removes nothing.
  bool Supprimer(TypeGenreTableBU, uint32_t ANumero) override {
    FTrace.push_back("supprimer " + std::to_string(ANumero));
    return true;
  }
  void SurChangement() override { FTrace.push_back("changement"); }
  // On false the caller's AUtilisateur keeps its earlier contents.
  bool LireUtilisateur(uint32_t ANumero, TypeUtilisateurReseau& AUtilisateur) override {
    const auto ligne = FUtilisateurs.find(ANumero);
    if (ligne == FUtilisateurs.end()) return false;
    AUtilisateur = ligne->second;
    return true;
  }
  uint32_t NumeroSuperUtilisateur() override { return FSuperUtilisateur; }
  uint32_t NumeroDeLogin(const TypeLoginChiffre& ALogin) override {
    // The map is walked by ascending number, so the lowest number wins when two users share a
    // login. The stored text is converted first, because the comparison is made between enciphered
    // logins.
    for (const auto& [numero, utilisateur] : FUtilisateurs) {
      TypeLoginChiffre login;
      login.DepuisChaine(utilisateur.LoginUtilisateur);
      if (login.MemeValeurQue(ALogin)) return numero;
    }
    return 0;
  }

  // Joins the three numbers with slashes: table 2, kind 1 and row 40 give 2/1/40, hence the trace
  // line "debut 2/1/40".
  static std::string Texte(TypeGenreTableBU ATable, TypeGenreModifBU AGenre, uint32_t ANumero) {
    return std::to_string(static_cast<int>(ATable)) + "/" +
           std::to_string(static_cast<int>(AGenre)) + "/" + std::to_string(ANumero);
  }

  bool FChargee = true;
  std::map<uint32_t, uint32_t> FNumeros;
  std::vector<uint8_t> FContenu;
  std::vector<uint8_t> FLu;
  std::vector<TypeLigneBaseUtilisateurs> FLignes;
  std::map<uint32_t, TypeUtilisateurReseau> FUtilisateurs;
  uint32_t FSuperUtilisateur = 0;
  std::vector<std::string> FTrace;
};

class TUtilisateurConnecteEssai : public TObjetInterfacable,
                                  public virtual IGestionUtilisateurConnecte {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionUtilisateurConnecte)

 public:
  int32_t GetIdentConnexion() override { return FIdentConnexion; }
  int32_t GetIdentServeurDonnees() override { return FIdentServeurDonnees; }
  int32_t GetIdentUtilisateurEtendu() override { return FIdentUtilisateurEtendu; }
  bool GetEstEtendu() override { return FEstEtendu; }
  // Leaves the caller's login as it was, whereas the text getter below empties its output.
  void GetLoginUtilisateur(TypeLoginChiffre&) override {}
  void GetTexteUtilisateur(int32_t, std::string& ATexte) override { ATexte.clear(); }
  uint32_t GetNumeroUtilisateur() override { return FNumeroUtilisateur; }
  int32_t GetIdentSecondaire() override { return FIdentSecondaire; }
  int32_t GetIdentEffectif() override {
    // With a secondary ident of 12 and a user number of 5, an extended user yields 12 and any
    // other yields 5.
    return FEstEtendu ? FIdentSecondaire : static_cast<int32_t>(FNumeroUtilisateur);
  }
  TypeStatutConnection GetStatutConnexion() override { return FStatut; }
  void GetInfos(int32_t& AIdentConnexion, int32_t& AIdentServeurDonnees, int32_t& AIdentSecondaire,
                uint32_t& ANumeroUtilisateur, bool& AEstEtendu, TypeStatutConnection& AStatut,
                int32_t& AIdentUtilisateurEtendu) override {
    AIdentConnexion = FIdentConnexion;
    AIdentServeurDonnees = FIdentServeurDonnees;
    AIdentSecondaire = FIdentSecondaire;
    ANumeroUtilisateur = FNumeroUtilisateur;
    AEstEtendu = FEstEtendu;
    AStatut = FStatut;
    AIdentUtilisateurEtendu = FIdentUtilisateurEtendu;
  }
  void SetInfos(int32_t AIdentConnexion, int32_t AIdentServeurDonnees, int32_t AIdentSecondaire,
                uint32_t ANumeroUtilisateur, bool AEstEtendu, TypeStatutConnection AStatut,
                int32_t AIdentUtilisateurEtendu) override {
    FIdentConnexion = AIdentConnexion;
    FIdentServeurDonnees = AIdentServeurDonnees;
    FIdentSecondaire = AIdentSecondaire;
    FNumeroUtilisateur = ANumeroUtilisateur;
    FEstEtendu = AEstEtendu;
    FStatut = AStatut;
    FIdentUtilisateurEtendu = AIdentUtilisateurEtendu;
    // Counts the calls that replaced the identity, including those that wrote the same values
    // again.
    ++FAppels;
  }
  void PrendreSuperviseur() override {}
  // Goes through SetInfos, so emptying the identity also adds one to FAppels.
  void Vider() override { SetInfos(0, 0, 0, 0, false, TypeStatutConnection::NonAutorise, 0); }
  bool EstUtilisateurStandard() override { return false; }
  int32_t GetNiveau(int32_t) override { return 0; }
  bool VerifierMotDePasse(const TypeLoginChiffre&, const TypeMotDePasseChiffre&, uint8_t& AResultat,
                          uint32_t& ANumero) override {
    // Both outputs are set although the answer is a refusal, so the caller never reads leftovers
    // from before the call.
    AResultat = 3;
    ANumero = 0;
    return false;
  }

  int32_t FIdentConnexion = 0;
  int32_t FIdentServeurDonnees = 0;
  int32_t FIdentSecondaire = 0;
  uint32_t FNumeroUtilisateur = 0;
  bool FEstEtendu = false;
  TypeStatutConnection FStatut = TypeStatutConnection::NonAutorise;
  int32_t FIdentUtilisateurEtendu = 0;
  int FAppels = 0;
};

}  // namespace calvane::essai
