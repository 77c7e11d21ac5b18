#include <gtest/gtest.h>

#include "foundation/tests/utilisateurs/LignesEssaiUtilisateurs.h"
#include "foundation/utilisateurs/BaseXiUTI.h"

namespace calvane {
namespace {

TypeLoginChiffre Login(std::string_view ATexte, uint32_t AMode = 1) {
  TypeLoginChiffre login;
  login.Creer(ATexte);
  login.FModeComparaison = AMode;
  return login;
}

TypeUtilisateur Utilisateur(const std::string& ANom, std::string_view ALogin,
                            uint32_t ALiveEdu = 0) {
  TypeUtilisateur utilisateur;
  TXiUtilisateur::InitialiserArticle(utilisateur);
  utilisateur.Nom = ANom;
  utilisateur.LoginUtilisateur = Login(ALogin);
  utilisateur.NumeroLiveEdu = ALiveEdu;
  return utilisateur;
}

TypeServeurDonnees Serveur(const std::string& ANom, const std::string& ANomPublie = "") {
  TypeServeurDonnees serveur;
  serveur.GUID = "guid-" + ANom;
  serveur.NomSysteme = ANom;
  serveur.NomPublie = ANomPublie;
  return serveur;
}

TypeGroupeUtilisateurs Groupe(const std::string& ANom,
                              TypeGenreAutorisation AAutorisations = GA_Modif,
                              uint32_t ALiveEdu = 0) {
  TypeGroupeUtilisateurs groupe;
  groupe.Nom = ANom;
  groupe.Autorisations = AAutorisations;
  groupe.NumeroLiveEdu = ALiveEdu;
  return groupe;
}

TypeAffectationUtilisateur Affectation(uint32_t AServeur, uint32_t AGroupe, uint32_t AUtilisateur) {
  TypeAffectationUtilisateur affectation;
  affectation.NumeroServeurDonnees = AServeur;
  affectation.NumeroGroupeUtilisateurs = AGroupe;
  affectation.NumeroUtilisateur = AUtilisateur;
  return affectation;
}

TypeServeurSecondaire Secondaire(const std::string& AGUID, const std::string& ANom,
                                 uint32_t AServeur) {
  TypeServeurSecondaire serveur;
  serveur.GUID = AGUID;
  serveur.NomPublie = ANom;
  serveur.NumeroServeurDonnees = AServeur;
  return serveur;
}

class BaseXiUTI : public testing::Test {
 protected:
  std::unique_ptr<TBaseXiUTI> FBase = CreerBaseXi<TBaseXiUTI>();
};

TEST_F(BaseXiUTI, TablesAreCreatedInTheOrderOfWholeBaseOperations) {
  ASSERT_EQ(FBase->NombreTables(), 6);
  const TClasse* attendues[] = {
      &TXiLiveEdu::ClasseStatique(),        &TXiGroupeUtilisateurs::ClasseStatique(),
      &TXiServeurDonnees::ClasseStatique(), &TXiServeurSecondaire::ClasseStatique(),
      &TXiUtilisateur::ClasseStatique(),    &TXiAffectationUtilisateur::ClasseStatique()};
  for (int32_t i = 0; i < 6; ++i)
    EXPECT_EQ(&FBase->GetTableFromIndex(i)->Classe(), attendues[i]) << i;
}

TEST_F(BaseXiUTI, SynchronisationMergesByIdentDeletesMissingRowsAndTranslatesReferences) {
  TXiLiveEdu& liveEdu = *FBase->LiveEdu;
  const uint32_t l5 = AvecIdent(liveEdu, 5, Compte("cinq"));
  const uint32_t l6 = AvecIdent(liveEdu, 6, Compte("six"));
  const uint32_t u1 = AvecIdent(*FBase->Utilisateurs, 1, Utilisateur("Un", "un", l6));
  const uint32_t u2 = AvecIdent(*FBase->Utilisateurs, 2, Utilisateur("Deux", "deux", l5));
  const uint32_t g = FBase->GroupesUtilisateurs->Creer(Groupe("Profs"));
  const uint32_t s = FBase->ServeursDonnees->Creer(Serveur("S"));
  // The assignment of user 2, who is missing from the copy, references him.
  FBase->AffectationsUtilisateurs->Creer(Affectation(s, g, u2));

  // The copy: account 6 (its only one, so numbered 1), user 1 renamed, user 3 new.
  auto copie = CreerBaseXi<TBaseXiUTI>();
  const uint32_t c6 = AvecIdent(*copie->LiveEdu, 6, Compte("six bis"));
  ASSERT_NE(c6, l6);
  AvecIdent(*copie->Utilisateurs, 1, Utilisateur("Un bis", "un", c6));
  const uint32_t c3 = AvecIdent(*copie->Utilisateurs, 3, Utilisateur("Trois", "trois", c6));
  const uint32_t cg = AvecIdent(*copie->GroupesUtilisateurs, 1, Groupe("Profs", GA_Modif, c6));
  const uint32_t cs = AvecIdent(*copie->ServeursDonnees, 1, Serveur("S"));
  copie->AffectationsUtilisateurs->Creer(Affectation(cs, cg, c3));

  FBase->DebuterSynchronisation();
  FBase->SynchroniserDepuis(*copie);
  ASSERT_NO_THROW(FBase->TerminerSynchronisation());

  EXPECT_FALSE(liveEdu.ArticleExiste(l5));
  ASSERT_TRUE(liveEdu.ArticleExiste(l6));
  EXPECT_EQ(liveEdu.Donnees(l6).Email, "six bis");
  TXiUtilisateur& utilisateurs = *FBase->Utilisateurs;
  EXPECT_FALSE(utilisateurs.ArticleExiste(u2));
  ASSERT_TRUE(utilisateurs.ArticleExiste(u1));
  EXPECT_EQ(utilisateurs.Donnees(u1).Nom, "Un bis");
  EXPECT_EQ(utilisateurs.Donnees(u1).NumeroLiveEdu, l6);
  EXPECT_TRUE(utilisateurs.Donnees(u1).Synchronise);
  const uint32_t u3 = utilisateurs.NumeroDIdent(3);
  ASSERT_NE(u3, 0u);
  EXPECT_EQ(utilisateurs.Donnees(u3).NumeroLiveEdu, l6);
  EXPECT_EQ(FBase->GroupesUtilisateurs->Donnees(g).NumeroLiveEdu, l6);
  ASSERT_EQ(FBase->AffectationsUtilisateurs->NombreArticles(), 1u);
  TypeAffectationUtilisateur affectation;
  EXPECT_NE(FBase->AffectationsUtilisateurs->ChercherAffectation(u3, s, affectation), 0u);
  EXPECT_EQ(affectation.NumeroGroupeUtilisateurs, g);
  // A later creation does not reuse an Ident brought by the copy.
  EXPECT_GT(utilisateurs.Donnees(utilisateurs.Creer(Utilisateur("Quatre", "quatre"))).Ident, 3u);
}

TEST_F(BaseXiUTI, AuthorisationOfAUserOnADataServer) {
  TXiGroupeUtilisateurs& groupes = *FBase->GroupesUtilisateurs;
  const uint32_t admin = groupes.Creer(Groupe("Administration", GA_Admin));
  const uint32_t consult = groupes.Creer(Groupe("Lecteurs", GA_Consult));
  groupes.NumeroGroupeAdministration = admin;
  const uint32_t spr = FBase->Utilisateurs->Creer(Utilisateur("Superviseur", "SPR"));
  FBase->Utilisateurs->NumeroSuperUtilisateur = spr;
  const uint32_t lea = FBase->Utilisateurs->Creer(Utilisateur("Léa", "lea"));
  const uint32_t sansGroupe = FBase->Utilisateurs->Creer(Utilisateur("Théo", "theo"));
  const uint32_t s1 = FBase->ServeursDonnees->Creer(Serveur("S1"));
  const uint32_t s2 = FBase->ServeursDonnees->Creer(Serveur("S2"));
  FBase->AffectationsUtilisateurs->Creer(Affectation(s1, consult, lea));

  struct TCas {
    const char* Nom;
    uint32_t Utilisateur, Serveur;
    std::optional<TypeGenreAutorisation> Attendu;
  };
  const TCas cas[] = {
      {"super-utilisateur sans affectation", spr, s2, GA_Admin},
      {"affectation", lea, s1, GA_Consult},
      {"sans affectation sur ce serveur", lea, s2, std::nullopt},
      {"sans aucune affectation", sansGroupe, s1, std::nullopt},
      {"utilisateur inconnu", 999, s1, std::nullopt},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(FBase->AffectationsUtilisateurs->Autorisation(c.Utilisateur, c.Serveur), c.Attendu)
        << c.Nom;
  groupes.NumeroGroupeAdministration = 0;
  EXPECT_EQ(FBase->AffectationsUtilisateurs->Autorisation(spr, s1), std::nullopt);
}

TEST_F(BaseXiUTI, LoginIndexIgnoresCaseAndAccentsAndSearchHonoursTheLoginsMode) {
  TXiUtilisateur& utilisateurs = *FBase->Utilisateurs;
  const uint32_t numero = utilisateurs.Creer(Utilisateur("Élodie", "élodie"));
  EXPECT_ANY_THROW(utilisateurs.Creer(Utilisateur("Autre", "ELODIE")));
  EXPECT_ANY_THROW(utilisateurs.Creer(Utilisateur("Autre", "elodie")));
  EXPECT_EQ(utilisateurs.ChercherParLogin(Login("ÉLODIE", 1)), numero);
  EXPECT_EQ(utilisateurs.ChercherParLogin(Login("elodie", 1)), 0u);
  EXPECT_EQ(utilisateurs.ChercherParLogin(Login("ELODIE", 3)), numero);
  EXPECT_EQ(utilisateurs.ChercherParLogin(Login("martin", 3)), 0u);
}

TEST_F(BaseXiUTI, NewRowsTakeTheirDefaultsAndBuiltInRowsCannotChange) {
  TypeUtilisateur utilisateur;
  TXiUtilisateur::InitialiserArticle(utilisateur);
  EXPECT_EQ(utilisateur.GenreUtilisateur, GU_Standard);
  EXPECT_TRUE(utilisateur.AdminPotentiel);
  EXPECT_FALSE(utilisateur.MDPModifiable);
  EXPECT_TRUE(utilisateur.Synchronise);
  EXPECT_EQ(utilisateur.LoginUtilisateur.FModeComparaison, 1u);
  EXPECT_EQ(utilisateur.MotDePasse.EnClair(), "");
  const TypeGroupeUtilisateurs groupe;
  EXPECT_EQ(groupe.Autorisations, GA_Modif);
  EXPECT_EQ(groupe.DelaiDeconnexion, 7200u);

  const uint32_t spr = FBase->Utilisateurs->Creer(Utilisateur("Superviseur", "SPR"));
  const uint32_t autre = FBase->Utilisateurs->Creer(Utilisateur("Léa", "lea"));
  FBase->Utilisateurs->AjouterUtilisateurParDefaut(spr);
  EXPECT_FALSE(FBase->Utilisateurs->ModificationAutorisee(spr));
  EXPECT_FALSE(FBase->Utilisateurs->SuppressionAutorisee(spr));
  EXPECT_TRUE(FBase->Utilisateurs->ModificationAutorisee(autre));
  const uint32_t g = FBase->GroupesUtilisateurs->Creer(Groupe("Admin"));
  FBase->GroupesUtilisateurs->AjouterGroupeParDefaut(g);
  EXPECT_FALSE(FBase->GroupesUtilisateurs->SuppressionAutorisee(g));
  EXPECT_EQ(FBase->GroupesUtilisateurs->ChercherParNom("Admin"), g);
  FBase->Utilisateurs->Vider();
  EXPECT_EQ(FBase->Utilisateurs->UtilisateursParDefaut.Count(), 0);
}

TEST_F(BaseXiUTI, ServerIndexesAndTheSingleDataServer) {
  TXiServeurDonnees& serveurs = *FBase->ServeursDonnees;
  const uint32_t a = serveurs.Creer(Serveur("A"));
  const uint32_t b = serveurs.Creer(Serveur("B"));  // two empty published names
  serveurs.Creer(Serveur("C", "Lycée"));
  EXPECT_ANY_THROW(serveurs.Creer(Serveur("D", "Lycée")));

  TXiServeurSecondaire& secondaires = *FBase->ServeursSecondaires;
  secondaires.Creer(Secondaire("1", "web", a));
  secondaires.Creer(Secondaire("2", "web", b));
  EXPECT_ANY_THROW(secondaires.Creer(Secondaire("3", "web", a)));
  EXPECT_ANY_THROW(secondaires.Creer(Secondaire("4", "x", 0)));

  serveurs.SetNumeroMonoServeur(a);
  EXPECT_FALSE(serveurs.SuppressionAutorisee(a));
  EXPECT_TRUE(serveurs.ModificationAutorisee(a));
  EXPECT_TRUE(serveurs.SuppressionAutorisee(b));
}

TEST_F(BaseXiUTI, MissingLiveEduRowGivesEmptyValues) {
  EXPECT_EQ(FBase->LiveEdu->EmailLiveEdu(7), "");
  EXPECT_EQ(FBase->LiveEdu->MotDePasseLiveEdu(7).EnClair(), "");
  EXPECT_FALSE(FBase->LiveEdu->MotDePasseLiveEdu(7).FValeurChiffree.empty());
  EXPECT_EQ(FBase->LiveEdu->EtatLiveEdu(7), ELE_DemandeCreation);
}

TEST(AccesseursBaseUtilisateurs, WithoutManagerEveryAccessorAnswersNull) {
  EXPECT_FALSE(GestionBaseUtilisateurs());
  EXPECT_EQ(BaseUtilisateurs(), nullptr);
  EXPECT_EQ(TableLiveEdu(), nullptr);
  EXPECT_EQ(TableUtilisateurs(), nullptr);
  EXPECT_EQ(TableAffectationsUtilisateurs(), nullptr);
}

TEST_F(BaseXiUTI, SingleDataServerNumberFollowsTheTransactions) {
  TXiServeurDonnees& serveurs = *FBase->ServeursDonnees;
  const uint32_t premier = serveurs.Creer(Serveur("A"));
  serveurs.SetNumeroMonoServeur(premier);
  serveurs.DebutTransaction();
  const uint32_t second = serveurs.Creer(Serveur("B"));
  serveurs.SetNumeroMonoServeur(second);
  serveurs.DebutTransaction();
  serveurs.SetNumeroMonoServeur(0);
  serveurs.AnnulerTransaction();
  EXPECT_EQ(serveurs.NumeroMonoServeur(), second);
  serveurs.AnnulerTransaction();
  EXPECT_EQ(serveurs.NumeroMonoServeur(), premier);
  EXPECT_FALSE(serveurs.ArticleExiste(second));
  serveurs.DebutTransaction();
  serveurs.SetNumeroMonoServeur(0);
  serveurs.ValiderTransaction();
  EXPECT_EQ(serveurs.NumeroMonoServeur(), 0u);
}

TEST_F(BaseXiUTI, BuiltInUsersAndGroupsFollowTheTransactions) {
  TXiUtilisateur& utilisateurs = *FBase->Utilisateurs;
  TXiGroupeUtilisateurs& groupes = *FBase->GroupesUtilisateurs;
  const uint32_t spr = utilisateurs.Creer(Utilisateur("Superviseur", "SPR"));
  const uint32_t inv = utilisateurs.Creer(Utilisateur("Invité", "INV"));
  const uint32_t admin = groupes.Creer(Groupe("Administration", GA_Admin));
  utilisateurs.NumeroSuperUtilisateur = spr;
  utilisateurs.NumeroInvite = inv;
  utilisateurs.AjouterUtilisateurParDefaut(spr);
  groupes.NumeroGroupeAdministration = admin;
  groupes.AjouterGroupeParDefaut(admin);

  utilisateurs.DebutTransaction();
  groupes.DebutTransaction();
  utilisateurs.NumeroSuperUtilisateur = 0;
  utilisateurs.NumeroInvite = spr;
  utilisateurs.AjouterUtilisateurParDefaut(inv);
  groupes.NumeroGroupeAdministration = 0;
  groupes.GroupesParDefaut.Clear();
  // An inner level committed keeps its changes up to the outer rollback.
  utilisateurs.DebutTransaction();
  utilisateurs.NumeroInvite = 0;
  utilisateurs.ValiderTransaction();
  EXPECT_EQ(utilisateurs.NumeroInvite, 0u);
  utilisateurs.AnnulerTransaction();
  groupes.AnnulerTransaction();

  EXPECT_EQ(utilisateurs.NumeroSuperUtilisateur, spr);
  EXPECT_EQ(utilisateurs.NumeroInvite, inv);
  EXPECT_TRUE(utilisateurs.UtilisateursParDefaut.Contains(spr));
  EXPECT_FALSE(utilisateurs.UtilisateursParDefaut.Contains(inv));
  EXPECT_TRUE(utilisateurs.ModificationAutorisee(inv));
  EXPECT_EQ(groupes.NumeroGroupeAdministration, admin);
  EXPECT_FALSE(groupes.SuppressionAutorisee(admin));
  EXPECT_EQ(FBase->AffectationsUtilisateurs->Autorisation(spr, 1), GA_Admin);
}

}  // namespace
}  // namespace calvane
