#pragma once

// Stored forms of the users, groups and assignments, with every older
// version that can still be read. References hold the Ident of the row
// they designate.

#include "foundation/utilisateurs/RuzXiBaseUtilisateurs.h"
#include "foundation/utilisateurs/XiUtilisateurs.h"

namespace calvane {

struct TypeRuzUtilisateur {
  uint32_t Ident = 0;
  TypeGenreUtilisateur GenreUtilisateur = GU_Standard;
  std::string Civilite, Nom, Prenom;
  TypeLoginChiffre LoginUtilisateur;
  TypeMotDePasseChiffre MotDePasse;
  bool MDPModifiable = false, AdminPotentiel = false;
  std::string Email, NumTelephoneFixe, NumTelephonePortable, IdentifiantLDAP, IdentifiantCAS;
  uint32_t IdentLiveEdu = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzUtilisateur, (),
                      (Ident, GenreUtilisateur, Civilite, Nom, Prenom, LoginUtilisateur, MotDePasse,
                       MDPModifiable, AdminPotentiel, Email, NumTelephoneFixe, NumTelephonePortable,
                       IdentifiantLDAP, IdentifiantCAS, IdentLiveEdu))

struct TypeRuzUtilisateurAvant_3_0_3 {
  uint32_t Ident = 0;
  uint32_t GenreUtilisateur = 0;
  std::string Civilite, Nom, Prenom, LoginUtilisateurHexa, MotDePasseHexa;
  bool MDPModifiable = false, AdminPotentiel = false;
  std::string Email, NumTelephoneFixe, NumTelephonePortable, IdentifiantLDAP, IdentifiantCAS;
  uint32_t IdentLiveEdu = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzUtilisateurAvant_3_0_3, (),
                      (Ident, GenreUtilisateur, Civilite, Nom, Prenom, LoginUtilisateurHexa,
                       MotDePasseHexa, MDPModifiable, AdminPotentiel, Email, NumTelephoneFixe,
                       NumTelephonePortable, IdentifiantLDAP, IdentifiantCAS, IdentLiveEdu))

struct TypeRuzUtilisateurAvant_3_0_2 {
  uint32_t Ident = 0;
  uint32_t GenreUtilisateur = 0;
  std::string NomUtilisateur, LoginUtilisateurHexa, MotDePasseHexa;
  bool MDPModifiable = false, AdminPotentiel = false;
  std::string Email, IdentifiantLDAP;
  uint32_t IdentLiveEdu = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzUtilisateurAvant_3_0_2, (),
                      (Ident, GenreUtilisateur, NomUtilisateur, LoginUtilisateurHexa,
                       MotDePasseHexa, MDPModifiable, AdminPotentiel, Email, IdentifiantLDAP,
                       IdentLiveEdu))

struct TypeRuzUtilisateurAvant_3_0_1 {
  uint32_t Ident = 0;
  uint32_t GenreUtilisateur = 0;
  std::string NomUtilisateur, LoginUtilisateurHexa, MotDePasseHexa;
  bool MDPModifiable = false, AdminPotentiel = false;
  std::string Email, IdentifiantLDAP;
};
BOOST_DESCRIBE_STRUCT(TypeRuzUtilisateurAvant_3_0_1, (),
                      (Ident, GenreUtilisateur, NomUtilisateur, LoginUtilisateurHexa,
                       MotDePasseHexa, MDPModifiable, AdminPotentiel, Email, IdentifiantLDAP))

struct TypeRuzGroupeUtilisateurs {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t Autorisations = 0;
  TypeConnexionAutoriseeGenreClientMetier ConnexionAutorisee;
  TypeDroitsGenreClientMetier Droits;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
  uint32_t IdentLiveEdu = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzGroupeUtilisateurs, (),
                      (Ident, Nom, Autorisations, ConnexionAutorisee, Droits, DeconnexionAuto,
                       DelaiDeconnexion, IdentLiveEdu))

struct TypeRuzGroupeUtilisateursAvant_4_0_0 {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t Autorisations = 0;
  std::vector<uint8_t> Droits;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
  uint32_t IdentLiveEdu = 0;
  std::vector<uint8_t> DroitsZAV;
};
BOOST_DESCRIBE_STRUCT(TypeRuzGroupeUtilisateursAvant_4_0_0, (),
                      (Ident, Nom, Autorisations, Droits, DeconnexionAuto, DelaiDeconnexion,
                       IdentLiveEdu, DroitsZAV))

struct TypeRuzGroupeUtilisateursAvant_3_0_2 {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t Autorisations = 0;
  std::vector<uint8_t> Droits;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
  uint32_t IdentLiveEdu = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzGroupeUtilisateursAvant_3_0_2, (),
                      (Ident, Nom, Autorisations, Droits, DeconnexionAuto, DelaiDeconnexion,
                       IdentLiveEdu))

struct TypeRuzGroupeUtilisateursAvant_3_0_1 {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t Autorisations = 0;
  std::vector<uint8_t> Droits;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzGroupeUtilisateursAvant_3_0_1, (),
                      (Ident, Nom, Autorisations, Droits, DeconnexionAuto, DelaiDeconnexion))

// Before version 4, IdentServeurDonnees holds the Ident of a server profile.
struct TypeRuzAffectationUtilisateur {
  uint32_t Ident = 0;
  uint32_t IdentServeurDonnees = 0;
  uint32_t IdentUtilisateur = 0;
  uint32_t IdentGroupeUtilisateurs = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAffectationUtilisateur, (),
                      (Ident, IdentServeurDonnees, IdentUtilisateur, IdentGroupeUtilisateurs))

// Users: every stored version reads into the current row; the current form
// is written. A legacy login or password in hexadecimal of another length
// than its fixed form raises EConvertError.
template <class TRuz>
class TRuzUtilisateurType : public TRuzXiBaseUtilisateursType<TXiUtilisateur, TRuz> {
 public:
  TRuzUtilisateurType(TRuzBaseUTI& ABase, TXiUtilisateur* AXi)
      : TRuzXiBaseUtilisateursType<TXiUtilisateur, TRuz>(ABase, "Utilisateur", AXi) {}

 protected:
  void DeserialiserArticle(const TRuz& ARuz, TypeUtilisateur& AXi, TRef<IErreur>& AErreur,
                           bool ACommande) override;
  void SerialiserArticle(const TypeUtilisateur& AXi, TRuz& ARuz, TRef<IErreur>& AErreur,
                         uint32_t ANumero, bool ACommande) override;
};
using TRuzUtilisateur = TRuzUtilisateurType<TypeRuzUtilisateur>;
using TRuzUtilisateurAvant_3_0_3 = TRuzUtilisateurType<TypeRuzUtilisateurAvant_3_0_3>;
using TRuzUtilisateurAvant_3_0_2 = TRuzUtilisateurType<TypeRuzUtilisateurAvant_3_0_2>;
using TRuzUtilisateurAvant_3_0_1 = TRuzUtilisateurType<TypeRuzUtilisateurAvant_3_0_1>;

// Groups: older forms put their rights lists by the product of the file.
template <class TRuz>
class TRuzGroupeUtilisateursType : public TRuzXiBaseUtilisateursType<TXiGroupeUtilisateurs, TRuz> {
 public:
  TRuzGroupeUtilisateursType(TRuzBaseUTI& ABase, TXiGroupeUtilisateurs* AXi)
      : TRuzXiBaseUtilisateursType<TXiGroupeUtilisateurs, TRuz>(ABase, "GroupeUtilisateurs", AXi) {}

 protected:
  void DeserialiserArticle(const TRuz& ARuz, TypeGroupeUtilisateurs& AXi, TRef<IErreur>& AErreur,
                           bool ACommande) override;
  void SerialiserArticle(const TypeGroupeUtilisateurs& AXi, TRuz& ARuz, TRef<IErreur>& AErreur,
                         uint32_t ANumero, bool ACommande) override;
};
using TRuzGroupeUtilisateurs = TRuzGroupeUtilisateursType<TypeRuzGroupeUtilisateurs>;
using TRuzGroupeUtilisateursAvant_4_0_0 =
    TRuzGroupeUtilisateursType<TypeRuzGroupeUtilisateursAvant_4_0_0>;
using TRuzGroupeUtilisateursAvant_3_0_2 =
    TRuzGroupeUtilisateursType<TypeRuzGroupeUtilisateursAvant_3_0_2>;
using TRuzGroupeUtilisateursAvant_3_0_1 =
    TRuzGroupeUtilisateursType<TypeRuzGroupeUtilisateursAvant_3_0_1>;

// Assignments. Before version 4 the server profile's Ident is first
// translated into its data server's; without that translator the row is dropped.
class TRuzAffectationUtilisateur
    : public TRuzXiBaseUtilisateursType<TXiAffectationUtilisateur, TypeRuzAffectationUtilisateur> {
 public:
  TRuzAffectationUtilisateur(TRuzBaseUTI& ABase, TXiAffectationUtilisateur* AXi,
                             bool AAvantVersion400 = false)
      : TRuzXiBaseUtilisateursType(ABase, "AffectationUtilisateur", AXi),
        FAvantVersion400(AAvantVersion400) {}

 protected:
  void DeserialiserArticle(const TypeRuzAffectationUtilisateur& ARuz,
                           TypeAffectationUtilisateur& AXi, TRef<IErreur>& AErreur,
                           bool ACommande) override;
  void SerialiserArticle(const TypeAffectationUtilisateur& AXi, TypeRuzAffectationUtilisateur& ARuz,
                         TRef<IErreur>& AErreur, uint32_t ANumero, bool ACommande) override;

 private:
  bool FAvantVersion400;
};

// Registers the stored tables of users, groups and assignments for the
// version of the file being read.
void InstancierRuzUtilisateurs(TRuzBaseUTI& ABase);

}  // namespace calvane
