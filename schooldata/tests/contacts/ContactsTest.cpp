#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "schooldata/contacts/Requetes_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_CoordonneesMemoire.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

TypeLoginChiffre Login(std::string_view AClair, uint32_t AMode = 1) {
  TypeLoginChiffre login;
  login.Creer(AClair);
  login.FModeComparaison = AMode;
  return login;
}

class Contacts : public ::testing::Test {
 protected:
  uint32_t Compte(std::string_view ALogin, TypeGenreConnexion AConnexion = GConnex_Eleves,
                  TypeGenreAuthentifiant AGenre = GAut_Morvex) {
    TypeAuthentifiant compte = FComptes.NouvelArticle();
    compte.Login = Login(ALogin);
    compte.GenreAuthentifiant = AGenre;
    compte.GenreConnexion = AConnexion;
    return FComptes.Creer(compte);
  }
  uint32_t Departement(std::string ACode) {
    return FDepartements.Creer(TypeDepartement{0, std::move(ACode), ""});
  }
  uint32_t Ville(std::string ALibelle, uint32_t ADepartement) {
    return FVilles.Creer(TypeVille{0, std::move(ALibelle), ADepartement, ""});
  }

  std::unique_ptr<TBaseTablesEssai> FBase = CreerBaseXi<TBaseTablesEssai>();
  TXiAuthentifiant& FComptes = FBase->Table<TXiAuthentifiant>();
  TXiDepartement& FDepartements = FBase->Table<TXiDepartement>();
  TXiVille& FVilles = FBase->Table<TXiVille>();
  TXiPays& FPays = FBase->Table<TXiPays>();
  TXiCoordonnees& FCoordonnees = FBase->Table<TXiCoordonnees>();
};

TEST_F(Contacts, AccountLookupTakesCaseAsTheLoginsModeSays) {
  const uint32_t compte = Compte("Élodie.Martin");
  struct {
    const char* Cherche;
    uint32_t Mode;
    bool Trouve;
  } const cas[] = {
      {"élodie.martin", 1, true}, {"ÉLODIE.MARTIN", 1, true}, {"Elodie.Martin", 1, false},
      {"elodie.martin", 3, true}, {"Élodie.Martin", 0, true}, {"Elodie.Martin", 0, false},
      {"Élodie.Marti", 3, false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(FComptes.ChercherAuthentifiant(Login(c.Cherche, c.Mode), GAut_Morvex, GConnex_Eleves),
              c.Trouve ? compte : 0u)
        << c.Cherche << " mode " << c.Mode;
  }
  // The index itself finds the login that differs by an accent.
  EXPECT_EQ(FComptes.AuthentifiantDeLogin(Login("Elodie.Martin"), GAut_Morvex, GConnex_Eleves),
            compte);
  EXPECT_EQ(FComptes.ChercherAuthentifiant(Login("élodie.martin"), GAut_Morvex, GConnex_Resp), 0u);
}

TEST_F(Contacts, AnAccountRepeatingLoginAndKindsIsRefused) {
  Compte("dupont");
  EXPECT_THROW(Compte("DUPONT"), EExceptionCreationImpossible);
  EXPECT_THROW(Compte("dùpont"), EExceptionCreationImpossible);
  EXPECT_NE(Compte("dupont", GConnex_Resp), 0u);
}

TEST_F(Contacts, AccountsOfALoginAndKindCoverEveryPopulation) {
  const uint32_t eleve = Compte("lea", GConnex_Eleves);
  const uint32_t resp = Compte("lea", GConnex_Resp);
  const uint32_t prof = Compte("lea", GConnex_PersonnelProfs);
  Compte("lea", GConnex_Resp, GAut_ENT);
  Compte("leo", GConnex_Resp);
  EXPECT_EQ(FComptes.AuthentifiantsDeLoginEtGenre(Login("LEA"), GAut_Morvex),
            (std::vector<uint32_t>{prof, resp, eleve}));
  EXPECT_EQ(FComptes.AuthentifiantsDeLogin(Login("lea"), GAut_Morvex, GConnex_Resp),
            std::vector<uint32_t>{resp});
  EXPECT_TRUE(FComptes.AuthentifiantsDeLogin(Login("lé"), GAut_Morvex, GConnex_Resp).empty());
}

TEST_F(Contacts, AnUndecipherableLoginSortsLastAndBreaksNoLookup) {
  const uint32_t a = Compte("alice");
  const uint32_t z = Compte("zoe");
  TypeAuthentifiant illisible = FComptes.NouvelArticle();
  illisible.Login.FValeurChiffree = {0x01, 0x02, 0x03};
  illisible.Login.FModeComparaison = 1;
  illisible.GenreConnexion = GConnex_Eleves;
  const uint32_t casse = FComptes.Creer(illisible);
  const uint32_t m = Compte("marc");
  EXPECT_EQ(FComptes.ChercherAuthentifiant(Login("ALICE"), GAut_Morvex, GConnex_Eleves), a);
  EXPECT_EQ(FComptes.ChercherAuthentifiant(Login("Marc"), GAut_Morvex, GConnex_Eleves), m);
  EXPECT_EQ(FComptes.ChercherAuthentifiant(Login("zoé", 3), GAut_Morvex, GConnex_Eleves), z);
  EXPECT_EQ(FComptes.ChercherAuthentifiant(Login("yves"), GAut_Morvex, GConnex_Eleves), 0u);
  const auto ordre = FComptes.IndexLogin()->ListeNumeros();
  ASSERT_EQ(ordre.Count(), 4);
  EXPECT_EQ(ordre.GetVal(3), casse);
  // The same bytes still find it.
  EXPECT_EQ(FComptes.AuthentifiantDeLogin(illisible.Login, GAut_Morvex, GConnex_Eleves), casse);
}

// The accounts by login follow each change of a row: a look-up never answers
// an account that no longer holds that login, nor misses one that does.
TEST_F(Contacts, LoginLookupFollowsEveryChangeOfTheAccounts) {
  const uint32_t anne = Compte("anne");
  const uint32_t paul = Compte("paul");
  // Looked up once, so that the accounts by login hold them.
  ASSERT_EQ(FComptes.AuthentifiantDeLogin(Login("ANNE"), GAut_Morvex, GConnex_Eleves), anne);
  ASSERT_EQ(FComptes.AuthentifiantDeLogin(Login("paul"), GAut_Morvex, GConnex_Eleves), paul);
  const auto renommer = [&](uint32_t ANumero, std::string_view ALogin) {
    TypeAuthentifiant compte = FComptes.Donnees(ANumero);
    compte.Login = Login(ALogin);
    ASSERT_TRUE(FComptes.Modifier(ANumero, compte));
  };
  const auto deplacer = [&](uint32_t ANumero, TypeGenreConnexion AConnexion) {
    TypeAuthentifiant compte = FComptes.Donnees(ANumero);
    compte.GenreConnexion = AConnexion;
    ASSERT_TRUE(FComptes.Modifier(ANumero, compte));
  };
  uint32_t recree = 0;
  struct Etape {
    const char* Nom;
    std::function<void()> Changement;
    // Logins looked up among the pupils, and the account expected (0: none).
    std::vector<std::pair<const char*, const uint32_t*>> Attendus;
  };
  const uint32_t aucun = 0;
  const Etape etapes[] = {
      {"renamed", [&] { renommer(anne, "Anaïs"); }, {{"anne", &aucun}, {"anais", &anne}}},
      {"moved to another population",
       [&] { deplacer(paul, GConnex_Resp); },
       {{"paul", &aucun}, {"anais", &anne}}},
      {"deleted", [&] { ASSERT_TRUE(FComptes.Supprimer(anne)); }, {{"anais", &aucun}}},
      {"its login taken by a new account",
       [&] { recree = Compte("ANAIS"); },
       {{"anaïs", &recree}, {"anne", &aucun}}},
      {"renamed in a transaction that is cancelled",
       [&] {
         FComptes.DebutTransaction();
         renommer(recree, "zelie");
         FComptes.AnnulerTransaction();
       },
       {{"anais", &recree}, {"zelie", &aucun}}},
      {"deleted in a transaction that is cancelled",
       [&] {
         FComptes.DebutTransaction();
         ASSERT_TRUE(FComptes.Supprimer(recree));
         FComptes.AnnulerTransaction();
       },
       {{"anais", &recree}}},
      {"emptied", [&] { FComptes.Vider(); }, {{"anais", &aucun}, {"paul", &aucun}}},
      {"created again after emptying",
       [&] { recree = Compte("paul"); },
       {{"Paul", &recree}, {"anais", &aucun}}},
  };
  for (const Etape& etape : etapes) {
    SCOPED_TRACE(etape.Nom);
    etape.Changement();
    for (const auto& [login, attendu] : etape.Attendus)
      EXPECT_EQ(FComptes.AuthentifiantDeLogin(Login(login), GAut_Morvex, GConnex_Eleves), *attendu)
          << login;
  }
}

// Each new login of an account leaves its envelope's key behind until the kept keys are
// emptied: that must never happen under a comparison that is using them.
TEST_F(Contacts, AnAccountRenamedOverAndOverIsStillFoundAsIsTheOther) {
  const uint32_t autre = Compte("mathis");
  const uint32_t renomme = Compte("jade");
  TypeAuthentifiant compte = FComptes.Donnees(renomme);
  for (int fois = 0; fois < 1500; ++fois) {
    compte.Login = Login("jade" + std::to_string(fois));
    ASSERT_TRUE(FComptes.Modifier(renomme, compte)) << fois;
  }
  EXPECT_EQ(FComptes.AuthentifiantDeLogin(Login("JADE1499"), GAut_Morvex, GConnex_Eleves), renomme);
  EXPECT_EQ(FComptes.AuthentifiantDeLogin(Login("jade1498"), GAut_Morvex, GConnex_Eleves), 0u);
  EXPECT_EQ(FComptes.AuthentifiantDeLogin(Login("Mathis"), GAut_Morvex, GConnex_Eleves), autre);
}

TEST_F(Contacts, ANewAccountHoldsEmptyEncipheredTexts) {
  const TypeAuthentifiant compte = FComptes.NouvelArticle();
  EXPECT_EQ(compte.Login.FModeComparaison, 1u);
  EXPECT_EQ(compte.MotDePasse.FModeComparaison, 1u);
  EXPECT_EQ(compte.Login.EnClair(), "");
  EXPECT_EQ(compte.GenreModifMDP, TMMDP_Initialisation);
  EXPECT_GT(compte.DateModifMDP, 0);
}

TEST(FDepartements, CodesAreNormalised) {
  struct {
    const char* Texte;
    const char* Code;
  } const cas[] = {{" 5 ", "005"}, {"5", "005"}, {"13", "013"},    {"974", "974"},
                   {" 2a ", "2A"}, {"", ""},     {"\t7\n", "007"}, {"1234", "1234"}};
  for (const auto& c : cas) EXPECT_EQ(TXiDepartement::NormaliserCode(c.Texte), c.Code) << c.Texte;
}

TEST_F(Contacts, ADepartmentIsFoundByItsCodeAsTyped) {
  const uint32_t bdr = Departement("013");
  EXPECT_EQ(FDepartements.ChercherParCode(" 13"), bdr);
  EXPECT_EQ(FDepartements.ChercherParCode("14"), 0u);
  EXPECT_EQ(FDepartements.CodeDeDepartement(bdr), "013");
  EXPECT_EQ(FDepartements.CodeDeDepartement(99), "");
}

TEST_F(Contacts, ATownIsFoundByItsNameOnlyWhenOneDepartmentHoldsIt) {
  const uint32_t d13 = Departement("013");
  const uint32_t d84 = Departement("084");
  const uint32_t arles = Ville("Arles", d13);
  const uint32_t orange1 = Ville("Orange", d84);
  Ville("Orange", d13);
  const uint32_t geneve = Ville("Genève", 0);
  EXPECT_EQ(FVilles.ChercherParLibelle("ARLES", false), arles);
  EXPECT_EQ(FVilles.ChercherParLibelle("Orange", false), 0u);
  EXPECT_EQ(FVilles.ChercherParLibelle("geneve", false), geneve);
  EXPECT_EQ(FVilles.ChercherParLibelle("GENÈVE", true), geneve);
  EXPECT_EQ(FVilles.ChercherParLibelle("Arles", true), 0u);
  EXPECT_EQ(FVilles.ChercherParLibelle("Avignon", false), 0u);
  EXPECT_EQ(FVilles.VilleDeLibelle("Orange", d84), orange1);
  EXPECT_EQ(FVilles.LibelleEtCodeDepartement(arles), "Arles (013)");
  EXPECT_EQ(FVilles.LibelleEtCodeDepartement(geneve), "Genève");
  EXPECT_EQ(FVilles.LibelleEtCodeDepartement(77), "");
  EXPECT_THROW(Ville("ARLES", d13), EExceptionCreationImpossible);
}

TEST_F(Contacts, AnAddressTakesItsTownsDepartmentWhenItHasNone) {
  const uint32_t d13 = Departement("013");
  const uint32_t marseille = Ville("Marseille", d13);
  TypeCoordonnees adresse = FCoordonnees.NouvelArticle();
  adresse.NumeroVille = marseille;
  const uint32_t avecVille = FCoordonnees.Creer(adresse);
  const uint32_t vide = FCoordonnees.Creer(FCoordonnees.NouvelArticle());
  EXPECT_EQ(FCoordonnees.DepartementDeCoordonnees(avecVille), d13);
  EXPECT_EQ(FCoordonnees.DepartementDeCoordonnees(vide), 0u);
  EXPECT_THROW(FCoordonnees.DepartementDeCoordonnees(99), EExceptionArticleInexistant);
  EXPECT_EQ(FCoordonnees.LibelleVilleDeCoordonnees(avecVille), "Marseille");
  EXPECT_EQ(FCoordonnees.CoordonneesDeVille(marseille), std::vector<uint32_t>{avecVille});
  adresse.NumeroVille = 55;
  EXPECT_THROW(FCoordonnees.Creer(adresse), EExceptionReferencementInvalide);
  EXPECT_THROW(FVilles.Supprimer(marseille), EExceptionReferencementArticleSurSuppression);

  TRequetesCoordonnees requetes(FCoordonnees, FVilles, FPays, FDepartements);
  TypeInfosAdresse infos;
  requetes.InfosAdresse(avecVille, infos);
  EXPECT_EQ(infos.Ville, "Marseille");
  EXPECT_EQ(infos.CodeDepartement, "013");
  EXPECT_EQ(infos.NumeroDepartement, d13);
  infos.Ville = "reste";
  requetes.InfosAdresse(0, infos);
  EXPECT_EQ(infos.Ville, "");
  EXPECT_EQ(infos.NumeroDepartement, 0u);
  EXPECT_TRUE(infos.CourrierPapierAutorise);
  TypeInfosWeb web;
  requetes.InfosWeb(0, web);
  EXPECT_FALSE(web.EMailAutorise);
}

TEST_F(Contacts, OnlyTheInMemoryAddressesMayShareAnIdent) {
  auto& memoire = FBase->Table<TXiCoordonneesMemoire>();
  EXPECT_FALSE(memoire.NouvelArticle().CourrierPapierAutorise);
  memoire.Creer(memoire.NouvelArticle());
  memoire.SetDernierIdent(0);
  EXPECT_NE(memoire.Creer(memoire.NouvelArticle()), 0u);
  EXPECT_EQ(memoire.NombreArticles(), 2u);
  FCoordonnees.Creer(FCoordonnees.NouvelArticle());
  FCoordonnees.SetDernierIdent(0);
  EXPECT_THROW(FCoordonnees.Creer(FCoordonnees.NouvelArticle()), EExceptionCreationImpossible);
}

TEST_F(Contacts, BuiltInCivilitiesStayAndAreForgottenWhenTheTableEmpties) {
  auto& civilites = FBase->Table<TXiCivilite>();
  const uint32_t madame = civilites.Creer(TypeCivilite{0, OCC_Pre_Madame, "Madame"});
  const uint32_t docteur = civilites.Creer(TypeCivilite{0, OCC_Utilisateur, "Docteur"});
  civilites.Creer(TypeCivilite{0, OCC_Utilisateur, "Maître"});
  EXPECT_THROW(civilites.Creer(TypeCivilite{0, OCC_Pre_Madame, "Mme"}),
               EExceptionCreationImpossible);
  civilites.AjouterArticleParDefaut(madame);
  EXPECT_FALSE(civilites.ModificationAutorisee(madame));
  EXPECT_FALSE(civilites.SuppressionAutorisee(madame));
  EXPECT_TRUE(civilites.ModificationAutorisee(docteur));
  EXPECT_EQ(civilites.CiviliteDeNom("madame"), madame);
  EXPECT_EQ(civilites.NomDeCivilite(docteur), "Docteur");
  civilites.Vider();
  EXPECT_FALSE(civilites.EstArticleParDefaut(madame));
}

}  // namespace
}  // namespace calvane
