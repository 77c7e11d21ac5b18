#pragma once

// Who may log in and with which rights: the users, the user groups and the
// assignment of a user to one group on one data server, as tables of the
// users base.

#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/collections/TableauParEnum.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/utilisateurs/GenreAutorisation.h"
#include "foundation/utilisateurs/XiServeurs.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane {

enum TypeGenreUtilisateur : uint8_t { GU_SuperUtilisateur, GU_Invite, GU_ENT, GU_SSO, GU_Standard };
BOOST_DESCRIBE_ENUM(TypeGenreUtilisateur, GU_SuperUtilisateur, GU_Invite, GU_ENT, GU_SSO,
                    GU_Standard)

// The kinds of client program that a group may use.
enum TypeGenreClientMetier : uint8_t { GCM_ZAV, GCM_VIESCOLAIRE };
BOOST_DESCRIBE_ENUM(TypeGenreClientMetier, GCM_ZAV, GCM_VIESCOLAIRE)

using TypeConnexionAutoriseeGenreClientMetier = TTableauParEnum<TypeGenreClientMetier, bool>;
// Per client kind, its rights list; the bytes belong to the client programs.
using TypeDroitsGenreClientMetier = TTableauParEnum<TypeGenreClientMetier, std::vector<uint8_t>>;

// New rows: standard user, potential administrator, password not changeable;
// the table fills the enciphered empty login and password (see
// TXiUtilisateur::InitialiserArticle).
struct TypeUtilisateur {
  uint32_t Ident = 0;
  TypeGenreUtilisateur GenreUtilisateur = GU_Standard;
  std::string Civilite;
  std::string Nom;
  std::string Prenom;
  TypeLoginChiffre LoginUtilisateur;
  TypeMotDePasseChiffre MotDePasse;
  bool MDPModifiable = false;
  bool AdminPotentiel = true;
  std::string Email;
  std::string NumTelephoneFixe;
  std::string NumTelephonePortable;
  std::string IdentifiantLDAP;
  std::string IdentifiantCAS;
  uint32_t NumeroLiveEdu = 0;
  bool Synchronise = true;
};
BOOST_DESCRIBE_STRUCT(TypeUtilisateur, (),
                      (Ident, GenreUtilisateur, Civilite, Nom, Prenom, LoginUtilisateur, MotDePasse,
                       MDPModifiable, AdminPotentiel, Email, NumTelephoneFixe, NumTelephonePortable,
                       IdentifiantLDAP, IdentifiantCAS, NumeroLiveEdu, Synchronise))

struct TypeGroupeUtilisateurs {
  uint32_t Ident = 0;
  std::string Nom;
  TypeGenreAutorisation Autorisations = GA_Modif;
  TypeConnexionAutoriseeGenreClientMetier ConnexionAutorisee;
  TypeDroitsGenreClientMetier Droits;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 7200;
  bool Synchronise = true;
  uint32_t NumeroLiveEdu = 0;
};
BOOST_DESCRIBE_STRUCT(TypeGroupeUtilisateurs, (),
                      (Ident, Nom, Autorisations, ConnexionAutorisee, Droits, DeconnexionAuto,
                       DelaiDeconnexion, Synchronise, NumeroLiveEdu))

struct TypeAffectationUtilisateur {
  uint32_t Ident = 0;
  uint32_t NumeroServeurDonnees = 0;
  uint32_t NumeroGroupeUtilisateurs = 0;
  uint32_t NumeroUtilisateur = 0;
  bool Synchronise = true;
};
BOOST_DESCRIBE_STRUCT(TypeAffectationUtilisateur, (),
                      (Ident, NumeroServeurDonnees, NumeroGroupeUtilisateurs, NumeroUtilisateur,
                       Synchronise))

// Users. Two logins that differ only by case or accents are the same key of
// the login index, which is unique.
class TXiUtilisateur : public TXiClientServeur<TypeUtilisateur> {
  CALVANE_CLASSE(TXiUtilisateur, TXiClientServeur<TypeUtilisateur>)

 public:
  explicit TXiUtilisateur(TXiLiveEdu& ALiveEdu);
  void DeclarerReferencements() override;

  // The defaults of a new row, enciphered empty login and password included.
  static void InitialiserArticle(TypeUtilisateur& AUtilisateur);
  void PreparerEnregistrementLecture(void* ATampon) override;

  void AjouterUtilisateurParDefaut(uint32_t ANumero) { UtilisateursParDefaut.Add(ANumero); }
  // The row of that login, 0 when none. The index ignores case and accents;
  // unless the login asks for that too (mode 3) the row's login must also be
  // the same value under the union of both modes.
  uint32_t ChercherParLogin(const TypeLoginChiffre& ALogin);
  bool SuperUtilisateurAMotDePasse() const;
  // Built-in users can be read, not changed nor deleted.
  bool ModificationAutorisee(uint32_t ANumero) override;
  bool SuppressionAutorisee(uint32_t ANumero) override;
  void Vider() override;
  // The built-in numbers and set follow the table through its transactions:
  // a rollback gives back those of the level's start.
  void DebutTransaction() override;
  void ValiderTransaction() override;
  void AnnulerTransaction() override;

  TXiLiveEdu& LiveEdu;
  uint32_t NumeroSuperUtilisateur = 0;
  uint32_t NumeroInvite = 0;
  TypeEnsembleCardinal UtilisateursParDefaut;

  TIndex* FParLogin;
  TIndex* FParNomPrenom;
  TIndex* FParGenre;
  TIndex* FParLiveEdu;
  TIndex* FParIdentifiantCAS;

 private:
  struct TypeUtilisateursIntegres {
    uint32_t NumeroSuperUtilisateur;
    uint32_t NumeroInvite;
    TypeEnsembleCardinal UtilisateursParDefaut;
  };
  std::vector<TypeUtilisateursIntegres> FIntegresSauves;
};

class TXiGroupeUtilisateurs : public TXiClientServeur<TypeGroupeUtilisateurs> {
  CALVANE_CLASSE(TXiGroupeUtilisateurs, TXiClientServeur<TypeGroupeUtilisateurs>)

 public:
  explicit TXiGroupeUtilisateurs(TXiLiveEdu& ALiveEdu);
  void DeclarerReferencements() override;

  void AjouterGroupeParDefaut(uint32_t ANumero) { GroupesParDefaut.Add(ANumero); }
  uint32_t ChercherParNom(const std::string& ANom);
  bool ModificationAutorisee(uint32_t ANumero) override;
  bool SuppressionAutorisee(uint32_t ANumero) override;
  void Vider() override;
  // As for the users: the administration group's number and the built-in
  // set are given back by a rollback.
  void DebutTransaction() override;
  void ValiderTransaction() override;
  void AnnulerTransaction() override;

  TXiLiveEdu& LiveEdu;
  uint32_t NumeroGroupeAdministration = 0;
  TypeEnsembleCardinal GroupesParDefaut;

  TIndex* FParNom;
  TIndex* FParAutorisations;
  TIndex* FParLiveEdu;

 private:
  struct TypeGroupesIntegres {
    uint32_t NumeroGroupeAdministration;
    TypeEnsembleCardinal GroupesParDefaut;
  };
  std::vector<TypeGroupesIntegres> FIntegresSauves;
};

class TXiAffectationUtilisateur : public TXiClientServeur<TypeAffectationUtilisateur> {
  CALVANE_CLASSE(TXiAffectationUtilisateur, TXiClientServeur<TypeAffectationUtilisateur>)

 public:
  TXiAffectationUtilisateur(TXiGroupeUtilisateurs& AGroupes, TXiUtilisateur& AUtilisateurs,
                            TXiServeurDonnees& AServeursDonnees);
  void DeclarerReferencements() override;

  // 0 when the user has no assignment on that data server.
  uint32_t ChercherAffectation(uint32_t ANumeroUtilisateur, uint32_t ANumeroServeurDonnees,
                               TypeAffectationUtilisateur& AAffectation);
  // The super-user's group is the administration group, assignment or not.
  uint32_t NumeroGroupe(uint32_t ANumeroUtilisateur, uint32_t ANumeroServeurDonnees);
  // AGroupe is the empty record when there is no group.
  uint32_t LireGroupe(uint32_t ANumeroUtilisateur, uint32_t ANumeroServeurDonnees,
                      TypeGroupeUtilisateurs& AGroupe);
  // The right level of the user on that data server; none (no right at all)
  // for an unknown user, for a user without group there, and for a
  // super-user whose administration group cannot be read.
  std::optional<TypeGenreAutorisation> Autorisation(uint32_t ANumeroUtilisateur,
                                                    uint32_t ANumeroServeurDonnees);

  TXiGroupeUtilisateurs& Groupes;
  TXiUtilisateur& Utilisateurs;
  TXiServeurDonnees& ServeursDonnees;

  TIndex* FParServeurUtilisateur;
  TIndex* FParGroupe;
  TIndex* FParUtilisateur;
};

// Declares the resource texts of the users base's built-in rows.
void EnregistrerXiUtilisateurs();

// The texts of the built-in rows.
std::string NomSuperviseur();  // login "SPR"
std::string NomInvite();       // login "INV"
std::string NomGroupeAdministration();
std::string NomGroupeModification();
std::string NomGroupeConsultation();

}  // namespace calvane
