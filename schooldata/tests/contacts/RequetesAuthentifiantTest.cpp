#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

struct RequetesAuthentifiant : testing::Test {
  RequetesAuthentifiant() {
    FBase->Table<TXiStatut>().Creer(TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
  }
  uint32_t Compte(const std::string& ALogin, TypeGenreAuthentifiant AGenre = GAut_Morvex,
                  TypeGenreConnexion AConnexion = GConnex_PersonnelProfs) {
    TypeAuthentifiant compte = FComptes.NouvelArticle();
    compte.Login.Creer(ALogin);
    compte.GenreAuthentifiant = AGenre;
    compte.GenreConnexion = AConnexion;
    return FComptes.Creer(compte);
  }
  uint32_t Enseignant(const std::string& ANom, const std::string& APrenom, uint32_t ACompte) {
    auto& professeurs = FBase->Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = ANom;
    professeur.Prenom = APrenom;
    professeur.NumeroAuthentifiant = ACompte;
    professeur.NumeroAuthentifiantENT = ACompte;
    professeur.NumeroAuthentifiantDalvarin = ACompte;
    auto& contraintes = FBase->Table<TXiContraintesProfesseur>();
    professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return professeurs.Creer(professeur);
  }

  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiAuthentifiant& FComptes = FBase->Table<TXiAuthentifiant>();
  TParametresConfiguration& FConfiguration = ParametresDeBase<TParametresConfiguration>(*FBase);
  TRequetesAuthentifiantProfesseur R{FComptes, FConfiguration, FBase->Table<TXiProfesseur>()};
};

TEST_F(RequetesAuthentifiant, LoginsSelonLeMode) {
  R.SetTirages([](uint32_t ABorne) { return ABorne - 1; },
               [](int32_t, bool) { return std::string(); });
  struct TCas {
    const char* Nom;
    const char* Prenom;
    TypeModeCalculLogin Mode;
    TypeGenreAuthentifiant Genre;
    const char* Attendu;
  };
  const TCas cas[] = {
      {"O'Neil-Ba", "Anne", MCL_Nom, GAut_Morvex, "ONEILBA"},
      {"Li", "Yu", MCL_Nom, GAut_Morvex, "LIYU8"},
      {"  Li ", " Yu-Ma", MCL_Nom, GAut_Morvex, "LIYUM"},
      {"Dupont", "Marie", MCL_3LettresNomEt2LettresPrenom, GAut_Morvex, "DUPMA"},
      {"Dupont", "Marie", MCL_InitialeNomEtPrenomEntier, GAut_Morvex, "MDUPONT"},
      {"Lu", "", MCL_3LettresNomEt2LettresPrenom, GAut_Morvex, "LU888"},
      {"Hélène", "Zoé", MCL_Nom, GAut_Morvex, "HeLeNE"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(R.LoginDeNom(c.Nom, c.Prenom, c.Mode, c.Genre), c.Attendu);
  }
}

TEST_F(RequetesAuthentifiant, LoginRenduUnique) {
  const uint32_t sienCompte = Compte("autre");
  const uint32_t dupont = Enseignant("Dupont", "Marie", sienCompte);
  Compte("DUPMA");
  // Another kind of account does not block a login.
  Compte("DUPMA1", GAut_ENT);
  TypeLoginChiffre login;
  R.CalculerLogin(dupont, MCL_3LettresNomEt2LettresPrenom, login, GAut_Morvex);
  EXPECT_EQ(login.EnClair(), "DUPMA1");
  Compte("DUPMA1");
  R.CalculerLogin(dupont, MCL_3LettresNomEt2LettresPrenom, login, GAut_Morvex);
  EXPECT_EQ(login.EnClair(), "DUPMA2");
  // The person's own account does not block its login.
  const uint32_t martin = Enseignant("Martin", "Paul", Compte("MARPA"));
  R.CalculerLogin(martin, MCL_3LettresNomEt2LettresPrenom, login, GAut_Morvex);
  EXPECT_EQ(login.EnClair(), "MARPA");
  EXPECT_TRUE(R.LoginLibre(login, GAut_Morvex, martin));
  EXPECT_FALSE(R.LoginLibre(login, GAut_Morvex, dupont));
  EXPECT_EQ(R.PersonneDeLogin(login, GAut_Morvex), martin);
}

TEST_F(RequetesAuthentifiant, LoginENTAleatoire) {
  TypeLoginChiffre login;
  R.CalculerLogin(0, MCL_Aleatoire, login, GAut_ENT);
  const std::string clair = login.EnClairSensibleAuxAccents();
  ASSERT_EQ(clair.size(), 16u);
  EXPECT_EQ(std::set<char>(clair.begin(), clair.end()).size(), 16u);
  for (char c : clair) {
    SCOPED_TRACE(c);
    EXPECT_NE(std::string("abcdefghjkmnpqrstuvwxyz23456789").find(c), std::string::npos);
  }
}

TEST_F(RequetesAuthentifiant, LoginsAleatoiresEpuises) {
  Compte("ABCDE");
  int32_t tirages = 0;
  R.SetTirages([](uint32_t) { return 0u; },
               [&tirages](int32_t, bool) {
                 ++tirages;
                 return std::string("ABCDE");
               });
  TypeLoginChiffre login;
  try {
    R.CalculerLogin(0, MCL_Aleatoire, login, GAut_Morvex);
    FAIL() << "a used login was handed out";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Impossible de générer un identifiant unique.");
  }
  EXPECT_EQ(tirages, 1000);
}

TEST_F(RequetesAuthentifiant, MotsDePasse) {
  FConfiguration.SetTailleMinMotDePasse(8);
  FConfiguration.SetOptionsGenerationMotDePasse({});
  TypeMotDePasseChiffre motDePasse;
  R.GenererMotDePasse(0, motDePasse);
  std::string clair = motDePasse.EnClair();
  ASSERT_EQ(clair.size(), 8u);
  EXPECT_EQ(std::set<char>(clair.begin(), clair.end()).size(), 8u);
  for (char c : clair)
    EXPECT_NE(std::string("abcdefghjkmnpqrstuvwxyz23456789").find(c), std::string::npos);
  R.GenererMotDePasse(12, motDePasse);
  EXPECT_EQ(motDePasse.EnClair().size(), 12u);
  // More than the pool holds without repetition: an error, never a shorter password.
  FConfiguration.SetOptionsGenerationMotDePasse({OGMDP_AvecAuMoinsUnChiffre});
  EXPECT_ANY_THROW(R.GenererMotDePasse(60, motDePasse));
  motDePasse.Creer("ancien");
  R.MotDePasseParDefaut(GAut_CAS, motDePasse);
  EXPECT_TRUE(motDePasse.FValeurChiffree.empty());
}

TEST_F(RequetesAuthentifiant, PersonneDUnCompte) {
  const uint32_t partage = Compte("PARTAGE");
  const uint32_t seul = Compte("SEUL");
  Enseignant("Un", "A", partage);
  Enseignant("Deux", "B", partage);
  const uint32_t trois = Enseignant("Trois", "C", seul);
  EXPECT_EQ(R.PersonneDeAuthentifiant(partage, GAut_Morvex), 0u);
  EXPECT_EQ(R.PersonneDeAuthentifiant(seul, GAut_Morvex), trois);
  EXPECT_EQ(R.PersonneDeAuthentifiant(seul, GAut_ImportENT), 0u);
  EXPECT_EQ(R.NumeroAuthentifiantDe(trois, GAut_CAS), 0u);
  uint32_t personne = 0;
  EXPECT_TRUE(R.PersonneDuCompte(seul, personne));
  EXPECT_EQ(personne, trois);
  TypeAuthentifiant compte;
  R.LireAuthentifiant(trois, GAut_CAS, compte);
  EXPECT_EQ(compte.GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(compte.GenreConnexion, GConnex_PersonnelProfs);
  EXPECT_EQ(compte.Login.EnClair(), "");
}

// Internship tutors own the product's, ENT and CAS accounts of the tutors'
// connection kind, and are named by their first names.
TEST_F(RequetesAuthentifiant, MaitresDeStage) {
  auto& maitres = FBase->Table<TXiMaitreDeStage>();
  const uint32_t compte = Compte("TUTEUR", GAut_Morvex, GConnex_MaitresStages);
  // The same login for the staff and teachers' kind is another account.
  Compte("TUTEUR", GAut_Morvex, GConnex_PersonnelProfs);
  TypeMaitreDeStage maitre = maitres.NouvelArticle();
  maitre.Nom = "Garnier";
  maitre.Prenoms = "Paul Henri";
  maitre.NumeroAuthentifiant = compte;
  maitre.NumeroAuthentifiantENT = Compte("TUTEUR", GAut_ENT, GConnex_MaitresStages);
  auto& entreprises = FBase->Table<TXiEntreprise>();
  maitre.NumeroEntreprise = entreprises.Creer(entreprises.NouvelArticle());
  const uint32_t numero = maitres.Creer(maitre);
  TRequetesAuthentifiantMaitreDeStage tuteurs{FComptes, FConfiguration, maitres};
  TypeLoginChiffre login;
  login.Creer("TUTEUR");
  EXPECT_EQ(tuteurs.PersonneDeLogin(login, GAut_Morvex), numero);
  EXPECT_EQ(tuteurs.NumeroAuthentifiantDe(numero, GAut_Morvex), compte);
  EXPECT_EQ(tuteurs.NumeroAuthentifiantDe(numero, GAut_Dalvarin), 0u);
  EXPECT_EQ(tuteurs.NomEtPrenom(numero),
            (std::pair<std::string, std::string>{"Garnier", "Paul Henri"}));
  TypeAuthentifiant lu;
  tuteurs.LireAuthentifiant(numero, GAut_ENT, lu);
  EXPECT_EQ(lu.GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(lu.GenreConnexion, GConnex_MaitresStages);
  TypeLoginChiffre calcule;
  tuteurs.CalculerLogin(numero, MCL_InitialeNomEtPrenomEntier, calcule, GAut_Morvex);
  // Logins read back in lower case.
  EXPECT_EQ(calcule.EnClair(), "PGARNIER");
}

// Each reader gives the login or password of the account of its kind, still
// enciphered; a kind the person has no account of gives the empty one.
TEST_F(RequetesAuthentifiant, LoginEtMotDePasseParGenre) {
  const auto compteAvecMotDePasse = [this](const std::string& ALogin, TypeGenreAuthentifiant AGenre,
                                           const std::string& AMotDePasse) {
    const uint32_t numero = Compte(ALogin, AGenre);
    TypeAuthentifiant compte = FComptes.Donnees(numero);
    compte.MotDePasse.Creer(AMotDePasse);
    FComptes.Modifier(numero, compte);
    return numero;
  };
  auto& professeurs = FBase->Table<TXiProfesseur>();
  const uint32_t luc =
      Enseignant("Durand", "Luc", compteAvecMotDePasse("luc.morvex", GAut_Morvex, "mdp-morvex"));
  TypeProfesseur professeur = professeurs.Donnees(luc);
  professeur.NumeroAuthentifiantENT = compteAvecMotDePasse("luc.ent", GAut_ENT, "mdp-ent");
  professeur.NumeroAuthentifiantDalvarin =
      compteAvecMotDePasse("luc.dalvarin", GAut_Dalvarin, "mdp-dalvarin");
  professeur.NumeroAuthentifiantIManuel =
      compteAvecMotDePasse("luc.imanuel", GAut_IManuel, "mdp-imanuel");
  professeurs.Modifier(luc, professeur);
  const uint32_t absent = professeurs.NombreArticles() + 10;

  using TLecture = std::function<std::string(uint32_t)>;
  const auto login = [this](TypeGenreAuthentifiant AGenre) -> TLecture {
    return [this, AGenre](uint32_t APersonne) {
      TypeLoginChiffre lu;
      lu.Creer("ancien");
      R.LoginDe(APersonne, AGenre, lu);
      return lu.EnClair();
    };
  };
  const auto motDePasse = [this](TypeGenreAuthentifiant AGenre) -> TLecture {
    return [this, AGenre](uint32_t APersonne) {
      TypeMotDePasseChiffre lu;
      lu.Creer("ancien");
      R.MotDePasseDe(APersonne, AGenre, lu);
      return lu.EnClair();
    };
  };
  const auto sansGenre =
      [this](void (TRequetesAuthentifiant::*ALire)(uint32_t, TypeLoginChiffre&)) -> TLecture {
    return [this, ALire](uint32_t APersonne) {
      TypeLoginChiffre lu;
      lu.Creer("ancien");
      (R.*ALire)(APersonne, lu);
      return lu.EnClair();
    };
  };
  const auto motDePasseSansGenre =
      [this](void (TRequetesAuthentifiant::*ALire)(uint32_t, TypeMotDePasseChiffre&)) -> TLecture {
    return [this, ALire](uint32_t APersonne) {
      TypeMotDePasseChiffre lu;
      lu.Creer("ancien");
      (R.*ALire)(APersonne, lu);
      return lu.EnClair();
    };
  };
  using TLogin = void (TRequetesAuthentifiant::*)(uint32_t, TypeLoginChiffre&);
  using TMotDePasse = void (TRequetesAuthentifiant::*)(uint32_t, TypeMotDePasseChiffre&);
  struct TCas {
    const char* Lecture;
    TLecture Lire;
    const char* Attendu;
  };
  const TCas cas[] = {
      {"LoginDe product", login(GAut_Morvex), "luc.morvex"},
      {"LoginDe ENT", login(GAut_ENT), "luc.ent"},
      {"LoginDe grade book", login(GAut_Dalvarin), "luc.dalvarin"},
      {"LoginDe textbook", login(GAut_IManuel), "luc.imanuel"},
      {"LoginDe CAS (no account)", login(GAut_CAS), ""},
      {"LoginDe without kind", sansGenre(static_cast<TLogin>(&TRequetesAuthentifiant::LoginDe)),
       "luc.morvex"},
      {"LoginENTDe", sansGenre(&TRequetesAuthentifiant::LoginENTDe), "luc.ent"},
      {"LoginIManuelDe", sansGenre(&TRequetesAuthentifiant::LoginIManuelDe), "luc.imanuel"},
      {"MotDePasseDe product", motDePasse(GAut_Morvex), "mdp-morvex"},
      {"MotDePasseDe ENT", motDePasse(GAut_ENT), "mdp-ent"},
      {"MotDePasseDe CAS (no account)", motDePasse(GAut_CAS), ""},
      {"MotDePasseDe without kind",
       motDePasseSansGenre(static_cast<TMotDePasse>(&TRequetesAuthentifiant::MotDePasseDe)),
       "mdp-morvex"},
      {"MotDePasseDalvarinDe", motDePasseSansGenre(&TRequetesAuthentifiant::MotDePasseDalvarinDe),
       "mdp-dalvarin"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Lecture);
    EXPECT_EQ(c.Lire(luc), c.Attendu);
    // A person that does not exist has only the empty login and password.
    EXPECT_EQ(c.Lire(absent), "");
  }
  TypeAuthentifiant compte;
  R.LireAuthentifiant(luc, compte);
  EXPECT_EQ(compte.GenreAuthentifiant, GAut_Morvex);
  EXPECT_EQ(compte.Login.EnClair(), "luc.morvex");
}

// An ENT login finds its person only among the ENT accounts of this kind of person.
TEST_F(RequetesAuthentifiant, PersonneDeLoginENT) {
  const uint32_t jean = Enseignant("Jean", "Paul", Compte("JEAN"));
  auto& professeurs = FBase->Table<TXiProfesseur>();
  TypeProfesseur professeur = professeurs.Donnees(jean);
  professeur.NumeroAuthentifiantENT = Compte("JEANENT", GAut_ENT);
  professeurs.Modifier(jean, professeur);
  const uint32_t produit = Enseignant("Pierre", "Marc", Compte("PRODUIT"));
  // The same login for the pupils' connection kind belongs to no teacher.
  Compte("ELEVEENT", GAut_ENT, GConnex_Eleves);
  struct TCas {
    const char* Login;
    uint32_t Attendue;
  };
  const TCas cas[] = {
      {"JEANENT", jean}, {"jeanent", jean},  // logins compare ignoring case
      {"PRODUIT", 0},                        // a product login is not an ENT login
      {"ELEVEENT", 0},   {"INCONNU", 0},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Login);
    TypeLoginChiffre login;
    login.Creer(c.Login);
    EXPECT_EQ(R.PersonneDeLoginENT(login), c.Attendue);
  }
  TypeLoginChiffre login;
  login.Creer("PRODUIT");
  EXPECT_EQ(R.PersonneDeLogin(login, GAut_Morvex), produit);
}

}  // namespace
}  // namespace calvane
