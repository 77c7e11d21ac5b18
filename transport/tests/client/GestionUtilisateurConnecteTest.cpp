/*
 * Checks the object that remembers who is connected and verifies passwords against the users base.
 * SetInfos stores numbers and a status, and the login is then looked up in the base by user
 * number, so the two must agree for a name to come back. The fixture hands the manager its test
 * base at construction and fills it afterwards, so the rows are read when asked for.
 */
#include <gtest/gtest.h>

#include "transport/client/GestionUtilisateurConnecte.h"
#include "transport/tests/BaseUtilisateursEssai.h"

namespace calvane {
namespace {

// Builds a stored row with both texts in their enciphered string form. A negative kind together
// with an empty password asks for a damaged row: its password text becomes "zz" and its kind is
// stored as 0.
TypeUtilisateurReseau Utilisateur(const std::string& ALogin, const std::string& AMotDePasse,
                                  int32_t AGenre) {
  TypeLoginChiffre login;
  login.Creer(ALogin);
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer(AMotDePasse);
  TypeUtilisateurReseau utilisateur;
  utilisateur.LoginUtilisateur = login.EnChaine();
  utilisateur.MotDePasse = AMotDePasse.empty() && AGenre < 0 ? "zz" : motDePasse.EnChaine();
  utilisateur.GenreUtilisateur = AGenre < 0 ? 0 : AGenre;
  return utilisateur;
}

class GestionUtilisateurConnecte : public testing::Test {
 protected:
  GestionUtilisateurConnecte() {
    FBase->FUtilisateurs = {{1, Utilisateur("SPR", "Secret", 1)},
                            {2, Utilisateur("prof", "mdp", 0)},
                            {3, Utilisateur("abime", "", -1)}};
    FBase->FSuperUtilisateur = 1;
  }

  // Declared before FGestion because members are built in this order and the manager receives this
  // base.
  TRef<essai::TBaseUtilisateursEssai> FBase = Creer<essai::TBaseUtilisateursEssai>();
  TRef<TGestionUtilisateurConnecte> FGestion =
      Creer<TGestionUtilisateurConnecte>(TRef<IBaseUtilisateursReseau>(FBase.get()));
};

TEST_F(GestionUtilisateurConnecte, LoginOfTheRowFollowsTheInfos) {
  EXPECT_EQ(FGestion->GetStatutConnexion(), TypeStatutConnection::NonAutorise);
  FGestion->SetInfos(5, 77, 9, 2, false, TypeStatutConnection::AutoriseConsult, 56);
  TypeLoginChiffre login;
  FGestion->GetLoginUtilisateur(login);
  EXPECT_EQ(login.EnClair(), "prof");
  EXPECT_EQ(FGestion->GetIdentEffectif(), 2);
  EXPECT_TRUE(FGestion->EstUtilisateurStandard());
  // Only the flag changes from the first call, and the effective identifier moves from 2 to 9.
  FGestion->SetInfos(5, 77, 9, 2, true, TypeStatutConnection::AutoriseConsult, 56);
  EXPECT_EQ(FGestion->GetIdentEffectif(), 9);
  FGestion->SetInfos(5, 77, 9, 42, false, TypeStatutConnection::AutoriseConsult, 56);
  FGestion->GetLoginUtilisateur(login);
  // The envelope still held "prof" from the earlier call, so a user number without a row must
  // empty it, not leave it alone.
  EXPECT_TRUE(login.FValeurChiffree.empty());
  EXPECT_FALSE(FGestion->EstUtilisateurStandard());
  FGestion->Vider();
  EXPECT_EQ(FGestion->GetNumeroUtilisateur(), 0u);
  EXPECT_EQ(FGestion->GetIdentConnexion(), 0);
  EXPECT_EQ(FGestion->GetStatutConnexion(), TypeStatutConnection::NonAutorise);
}

TEST_F(GestionUtilisateurConnecte, SuperUserIsTakenWithItsLoginOrNobody) {
  FGestion->SetInfos(5, 77, 9, 2, true, TypeStatutConnection::AutoriseConsult, 56);
  FGestion->PrendreSuperviseur();
  EXPECT_EQ(FGestion->GetNumeroUtilisateur(), 1u);
  EXPECT_EQ(FGestion->GetIdentConnexion(), 0);
  EXPECT_FALSE(FGestion->GetEstEtendu());
  TypeLoginChiffre login;
  FGestion->GetLoginUtilisateur(login);
  EXPECT_EQ(login.EnClair(), "SPR");
  // No row has number 8, so the manager falls back to user 0 and does not keep the previous super
  // user.
  FBase->FSuperUtilisateur = 8;
  FGestion->PrendreSuperviseur();
  EXPECT_EQ(FGestion->GetNumeroUtilisateur(), 0u);
}

TEST_F(GestionUtilisateurConnecte, PasswordCheckAnswersByLogin) {
  struct TCas {
    const char* Login;
    const char* MotDePasse;
    bool Attendu;
    uint8_t Resultat;
    uint32_t Numero;
  };
  // A stored password that cannot be read is never a match, not even for an
  // empty envelope.
  const TCas cas[] = {{"SPR", "Secret", true, 0, 1},
                      {"spr", "Secret", true, 0, 1},
                      {"SPR", "secret", false, 2, 1},
                      {"inconnu", "x", false, 3, 0},
                      {"abime", nullptr, false, 2, 3}};
  for (const TCas& c : cas) {
    TypeLoginChiffre login;
    login.Creer(c.Login);
    TypeMotDePasseChiffre motDePasse;
    if (c.MotDePasse) motDePasse.Creer(c.MotDePasse);
    // Starting from 99, a value that no case expects, shows that both outputs are written on
    // refusals too.
    uint8_t resultat = 99;
    uint32_t numero = 99;
    EXPECT_EQ(FGestion->VerifierMotDePasse(login, motDePasse, resultat, numero), c.Attendu)
        << c.Login;
    EXPECT_EQ(resultat, c.Resultat) << c.Login;
    EXPECT_EQ(numero, c.Numero) << c.Login;
  }
}

}  // namespace
}  // namespace calvane
