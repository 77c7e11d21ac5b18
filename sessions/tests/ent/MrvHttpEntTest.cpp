#include <gtest/gtest.h>

#include <set>

#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"
#include "sessions/authentification/UtilisateursENTBase.h"
#include "sessions/ent/MrvHttpEnt.h"

namespace calvane {
namespace {

class TParametresENTJetonsEssai : public TObjetInterfacable, public virtual IGestionParametresENT {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionParametresENT)

 public:
  TypeParamAuthCas GetParamAuthCas() override { return {}; }
  void SetParamAuthCas(const TypeParamAuthCas&) override {}
  bool GetPublicationENT() override { return true; }
  void SetPublicationENT(bool) override {}
  std::string GetPortPriveWSENT() override { return {}; }
  void SetPortPriveWSENT(const std::string&) override {}
  std::string GetAdressePubliqueWSENT() override { return {}; }
  void SetAdressePubliqueWSENT(const std::string&) override {}
  std::string GetPortPublicWSENT() override { return {}; }
  void SetPortPublicWSENT(const std::string&) override {}
  std::string GetIPEntranteENT() override { return {}; }
  void SetIPEntranteENT(const std::string&) override {}
  bool GetLogTotalENT() override { return false; }
  void SetLogTotalENT(bool) override {}
  std::string GetNomIdentifiantENT() override { return {}; }
  void SetNomIdentifiantENT(const std::string&) override {}
  TypeMotDePasseChiffre GetMotDePasseIdentifiantENT() override { return {}; }
  void SetMotDePasseIdentifiantENT(const TypeMotDePasseChiffre&) override {}
  bool GetRessourceENTPubliee(int32_t) override { return true; }
  void SetRessourceENTPubliee(int32_t, bool) override {}
  uint32_t GetTypeIdentifiantRessourceENT(int32_t AGenre) override { return FTypes.at(AGenre); }
  void SetTypeIdentifiantRessourceENT(int32_t, uint32_t) override {}
  std::array<uint32_t, 3> FTypes{0, 0, 0};
};

// Teachers 4 and 2 share a national number; responsible 10 (Dupont Marie) has pupils with the
// numbers 111 and 222; responsible 11 has the same name and the pupil 333; pupils 20 and 21
// share the number 999.
class TUtilisateursENTEssai : public TObjetInterfacable, public virtual IUtilisateursENT {
  CALVANE_INTERFACES(TObjetInterfacable, IUtilisateursENT)

 public:
  std::vector<TypeUtilisateurENT> ProfesseursDeNumeroInsee(const std::string& ANumero) override {
    if (ANumero == "INSEE1") return {{4, 404}, {2, 202}};
    return {};
  }
  std::optional<TypeUtilisateurENT> UtilisateurDeLogin(TypeUtilisateurInternet AGenre,
                                                       const std::string& ALogin) override {
    if (AGenre == UI_Eleve && ALogin == "lmartin") return TypeUtilisateurENT{30, 3030};
    return std::nullopt;
  }
  std::vector<TypeUtilisateurENT> Responsables(const std::string& ANom,
                                               const std::string& APrenom) override {
    if (ANom == "Dupont" && APrenom == "Marie") return {{10, 1010}, {11, 1111}};
    return {};
  }
  std::vector<std::string> NumerosNationauxEleves(uint32_t AResponsable) override {
    if (AResponsable == 10) return {"111", "222"};
    if (AResponsable == 11) return {"333"};
    return {};
  }
  std::vector<TypeUtilisateurENT> ElevesDeNumeroNational(const std::string& ANumero) override {
    if (ANumero == "999") return {{20, 2020}, {21, 2121}};
    if (ANumero == "555") return {{22, 2222}};
    return {};
  }
};

class MrvHttpEnt : public ::testing::Test {
 protected:
  MrvHttpEnt()
      : FJetons(
            TRef<IUtilisateursENT>(Creer<TUtilisateursENTEssai>().get()),
            TRef<IGestionParametresENT>(FParametres.get()),
            [this](const std::string& ALigne) { FJournal.push_back(ALigne); },
            [](TypeGenreEspace AGenre) {
              return AGenre == TypeGenreEspace::Espace_Parent ? std::string("Parents")
                                                              : std::string("Autre");
            },
            [this] { return FMaintenant; }) {}

  static uint32_t Numero(const std::string& AReponse) {
    return static_cast<uint32_t>(std::stoul(AReponse.substr(0, AReponse.find(' '))));
  }

  std::chrono::system_clock::time_point FMaintenant =
      std::chrono::system_clock::time_point(std::chrono::hours(500000));
  TRef<TParametresENTJetonsEssai> FParametres = Creer<TParametresENTJetonsEssai>();
  std::vector<std::string> FJournal;
  TMrvHttpEnt FJetons;
};

struct CasUtilisateurENT {
  const char* Nom;
  TypeUtilisateurInternet Genre;
  const char* Identifiant;
  uint32_t Attendu;  // 0: refused
};

class MrvHttpEntUtilisateur : public MrvHttpEnt,
                              public ::testing::WithParamInterface<CasUtilisateurENT> {};

TEST_P(MrvHttpEntUtilisateur, FindsTheUserByTheIdentifierOfItsKind) {
  const std::string reponse =
      FJetons.CreerUnJetonUtilisateurENT(GetParam().Identifiant, {}, GetParam().Genre);
  if (GetParam().Attendu == 0) {
    EXPECT_EQ(reponse, "Erreur Identification " + LibelleUtilisateurInternet(GetParam().Genre));
    EXPECT_EQ(FJetons.NombreJetons(), 0u);
    return;
  }
  ASSERT_EQ(reponse.size(), reponse.find(' ') + 17) << reponse;
  const uint32_t jeton = Numero(reponse);
  EXPECT_EQ(FJetons.AccederNumeroArticleUtilisateurParNumeroArticleJeton(jeton),
            GetParam().Attendu);
  EXPECT_EQ(FJetons.AccederJetonParNumeroArticleJeton(jeton),
            reponse.substr(reponse.find(' ') + 1));
  EXPECT_EQ(FJetons.GetIdConnexion(jeton), GetParam().Identifiant);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, MrvHttpEntUtilisateur,
    ::testing::Values(
        CasUtilisateurENT{"ProfesseurPlusPetiteLigne", UI_Professeur, " INSEE1 ", 2},
        CasUtilisateurENT{"ProfesseurBlancs", UI_Professeur, "   ", 0},
        CasUtilisateurENT{"ResponsableDeuxiemeCode", UI_Responsable, "Dupont%Marie%000%222", 10},
        CasUtilisateurENT{"ResponsablePartieVide", UI_Responsable, "Dupont%Marie%%333", 11},
        CasUtilisateurENT{"ResponsableSansCode", UI_Responsable, "Dupont%Marie", 0},
        CasUtilisateurENT{"ResponsableCodesVides", UI_Responsable, "Dupont%Marie%%", 0},
        CasUtilisateurENT{"EleveUnique", UI_Eleve, "555", 22},
        CasUtilisateurENT{"EleveNumeroPartage", UI_Eleve, "999", 0}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// What the portals' web service hands the ENT: the token's row in decimal, one space, its key.
TEST_F(MrvHttpEnt, GetHttpEntAnswersTheTokensRowAndKey) {
  const TypeMarquageXiti marquage{1, 2, 3, 4, 5, "perso"};
  const std::string reponse = FJetons.CreerUnJetonUtilisateurENT("555", marquage, UI_Eleve);
  const size_t espace = reponse.find(' ');
  ASSERT_NE(espace, std::string::npos) << reponse;
  const std::string rang = reponse.substr(0, espace);
  ASSERT_FALSE(rang.empty());
  EXPECT_EQ(rang.find_first_not_of("0123456789"), std::string::npos) << reponse;
  const uint32_t jeton = Numero(reponse);
  EXPECT_EQ(std::to_string(jeton), rang);
  EXPECT_EQ(reponse.substr(espace + 1), FJetons.AccederJetonParNumeroArticleJeton(jeton));
  EXPECT_EQ(reponse.size() - espace - 1, 16u);
  EXPECT_EQ(FJetons.AccederNumeroArticleUtilisateurParNumeroArticleJeton(jeton), 22u);
  EXPECT_EQ(FJetons.GetIdConnexion(jeton), "555");
  EXPECT_EQ(FJetons.AccederMarquageXitiParNumeroArticleJeton(jeton).ID_PERSO, "perso");
  // A second token has its own row and key.
  const std::string autre = FJetons.CreerUnJetonUtilisateurENT("555", {}, UI_Eleve);
  EXPECT_NE(Numero(autre), jeton);
  EXPECT_NE(autre.substr(autre.find(' ') + 1), reponse.substr(espace + 1));
}

TEST_F(MrvHttpEnt, TheLoginKindLooksUpTheAccountsAndAnUnknownKindIsRefused) {
  FParametres->FTypes = {0, 0, 1};
  EXPECT_NE(FJetons.CreerUnJetonUtilisateurENT("lmartin", {}, UI_Eleve).find(' '),
            std::string::npos);
  FParametres->FTypes = {0, 0, 7};
  EXPECT_EQ(FJetons.CreerUnJetonUtilisateurENT("lmartin", {}, UI_Eleve),
            "Erreur Identification Eleve");
  EXPECT_EQ(FJetons.CreerUnJetonUtilisateurENT("x", {}, UI_Inspecteur),
            "Erreur Identification Genre Utilisateur Inconnu");
}

TEST_F(MrvHttpEnt, ATokenLivesThreeHundredSecondsAndOpensOnlyItsSpaces) {
  const uint32_t jeton =
      Numero(FJetons.CreerUnJetonUtilisateurENT("Dupont%Marie%111", {}, UI_Responsable));
  FMaintenant += std::chrono::seconds(300);
  EXPECT_TRUE(FJetons.EstUnNumeroArticleJetonValide(jeton));
  EXPECT_TRUE(FJetons.LeJetonEstDeLEspace(jeton, TypeGenreEspace::Espace_Parent));
  EXPECT_TRUE(FJetons.LeJetonEstDeLEspace(jeton, TypeGenreEspace::Mobile_Parent));
  EXPECT_FALSE(FJetons.LeJetonEstDeLEspace(jeton, TypeGenreEspace::Espace_Eleve));
  FMaintenant += std::chrono::seconds(1);
  EXPECT_FALSE(FJetons.EstUnNumeroArticleJetonValide(jeton));
  FJetons.DetruireLeJetonDeNumeroArticle(jeton);
  EXPECT_FALSE(FJetons.LeJetonEstDeLEspace(jeton, TypeGenreEspace::Espace_Parent));
  EXPECT_EQ(FJetons.AccederNumeroArticleUtilisateurParNumeroArticleJeton(jeton), 0u);
}

TEST_F(MrvHttpEnt, ACreationFortySecondsLaterRemovesTheOldestToken) {
  const uint32_t premier = Numero(FJetons.CreerUnJetonUtilisateurENT("555", {}, UI_Eleve));
  FMaintenant += std::chrono::seconds(30);
  const uint32_t second = Numero(FJetons.CreerUnJetonUtilisateurENT("555", {}, UI_Eleve));
  EXPECT_TRUE(FJetons.EstUnNumeroArticleJetonValide(premier));
  FMaintenant += std::chrono::seconds(10);
  FJetons.CreerUnJetonUtilisateurENT("555", {}, UI_Eleve);
  EXPECT_FALSE(FJetons.EstUnNumeroArticleJetonValide(premier));
  EXPECT_TRUE(FJetons.EstUnNumeroArticleJetonValide(second));
  EXPECT_EQ(FJetons.NombreJetons(), 2u);
}

TEST_F(MrvHttpEnt, EveryAttemptIsJournalledWithTheIdentifierEscaped) {
  FJetons.CreerUnJetonUtilisateurENT("Dupont%Marie%111", {}, UI_Responsable);
  FJetons.CreerUnJetonUtilisateurENT("<x\"&", {}, UI_Responsable);
  ASSERT_EQ(FJournal.size(), 2u);
  EXPECT_EQ(FJournal[0].substr(0, 13), "<Connexion D=");
  EXPECT_EQ(FJournal[0].substr(24), "E=\"Parents\" I=\"Dupont%Marie%111\" N=\"1010\"/>");
  EXPECT_EQ(FJournal[1].substr(24), "E=\"Parents\" I=\"&lt;x&quot;&amp;\" N=\"0\"/>");
}

TEST(MrvHttpEntCle, KeysAreSixteenCharactersOfTheAlphabet) {
  std::set<std::string> cles;
  for (int i = 0; i < 200; ++i) {
    const std::string cle = TMrvHttpEnt::TirerCleJeton();
    ASSERT_EQ(cle.size(), 16u);
    EXPECT_EQ(cle.find_first_not_of("23456789abcdefghjkmnpqrstuvwxyzABCDEFGHJKMNPQRSTUVWXYZ"),
              std::string::npos);
    cles.insert(cle);
  }
  EXPECT_EQ(cles.size(), 200u);
}

TEST(MrvHttpEntXiti, TheTagIsFilledWhenFiveNumbersAndTheTextAreSet) {
  TypeMarquageXiti marquage{1, 2, 3, 4, 5, "perso"};
  EXPECT_TRUE(TMrvHttpEnt::LesParametresXitiSontRenseignes(marquage));
  marquage.ID_PROFIL = 0;
  EXPECT_FALSE(TMrvHttpEnt::LesParametresXitiSontRenseignes(marquage));
  EXPECT_FALSE(
      TMrvHttpEnt::LesParametresXitiSontRenseignes(TMrvHttpEnt::InitialiserMarqueurXiti()));
}

// The users looked up in a school base made in code: teachers by national number, a parent
// by name, first name and a pupil's national number, pupils by theirs, anyone by account.
TEST(MrvHttpEntBase, TokensFindTheUsersOfTheSchoolBase) {
  auto base = essai::BaseAvecLignesSpeciales();
  base->Table<TXiStatut>().Creer(TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
  auto& regimes = base->Table<TXiRegimeSortie>();
  regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
  auto& comptes = base->Table<TXiAuthentifiant>();
  int rang = 0;
  const auto compteDe = [&](TypeGenreConnexion AConnexion, const std::string& ALogin) {
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.GenreConnexion = AConnexion;
    compte.Login.Creer(ALogin.empty() ? "compte" + std::to_string(++rang) : ALogin);
    compte.Login.FModeComparaison = 1;
    return comptes.Creer(compte);
  };
  auto& professeurs = base->Table<TXiProfesseur>();
  TypeProfesseur professeur = professeurs.NouvelArticle();
  professeur.Nom = "MARTIN";
  professeur.NumeroInsee = "INSEE7";
  professeur.NumeroAuthentifiant = compteDe(GConnex_PersonnelProfs, "");
  professeur.NumeroAuthentifiantENT = professeur.NumeroAuthentifiant;
  professeur.NumeroAuthentifiantDalvarin = professeur.NumeroAuthentifiant;
  professeur.NumeroAutorisation = *base->Table<TXiAutorisationProfesseur>().begin();
  auto& contraintes = base->Table<TXiContraintesProfesseur>();
  professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
  const uint32_t enseignant = professeurs.Creer(professeur);
  auto& eleves = base->Table<TXiEleve>();
  const auto eleve = [&](const std::string& ANumero, const std::string& ALogin) {
    TypeEleve ligne = eleves.NouvelArticle();
    ligne.Nom = "DUPONT";
    ligne.Prenom = ANumero;
    ligne.NumeroNational = ANumero;
    ligne.NumeroAuthentifiant = compteDe(GConnex_Eleves, ALogin);
    ligne.NumeroAuthentifiantENT = ligne.NumeroAuthentifiant;
    return eleves.Creer(ligne);
  };
  const uint32_t lea = eleve("INE111", "");
  const uint32_t tom = eleve("INE222", "tom.dupont");
  auto& responsables = base->Table<TXiResponsable>();
  TypeResponsable responsable = responsables.NouvelArticle();
  responsable.Nom = "Dupont";
  responsable.Prenoms = "Hélène";
  responsable.NumeroAuthentifiant = compteDe(GConnex_Resp, "");
  responsable.NumeroAuthentifiantENT = responsable.NumeroAuthentifiant;
  const uint32_t mere = responsables.Creer(responsable);
  auto& liens = base->Table<TXiRelationEleveResponsable>();
  TypeRelationEleveResponsable lien = liens.NouvelArticle();
  lien.NumeroEleve = lea;
  lien.NumeroResponsable = mere;
  liens.Creer(lien);

  auto parametres = Creer<TParametresENTJetonsEssai>();
  TMrvHttpEnt jetons(Creer<TUtilisateursENTBase>(*base),
                     TRef<IGestionParametresENT>(parametres.get()));
  const auto utilisateur = [&](TypeUtilisateurInternet AGenre, const std::string& AIdentifiant) {
    const std::string reponse = jetons.CreerUnJetonUtilisateurENT(
        AIdentifiant, TMrvHttpEnt::InitialiserMarqueurXiti(), AGenre);
    if (reponse.starts_with("Erreur")) return reponse;
    return std::to_string(jetons.AccederNumeroArticleUtilisateurParNumeroArticleJeton(
        static_cast<uint32_t>(std::stoul(reponse.substr(0, reponse.find(' '))))));
  };
  EXPECT_EQ(utilisateur(UI_Professeur, " INSEE7 "), std::to_string(enseignant));
  // Names compared without accents or case; the empty code between two "%" is dropped.
  EXPECT_EQ(utilisateur(UI_Responsable, "DUPONT%Helene%%INE111"), std::to_string(mere));
  EXPECT_EQ(utilisateur(UI_Responsable, "DUPONT%Helene%INE222"),
            "Erreur Identification Responsable");
  EXPECT_EQ(utilisateur(UI_Responsable, "DUPONT%Helene"), "Erreur Identification Responsable");
  EXPECT_EQ(utilisateur(UI_Eleve, "INE222"), std::to_string(tom));
  EXPECT_EQ(utilisateur(UI_Eleve, "INE999"), "Erreur Identification Eleve");
  parametres->FTypes = {1, 1, 1};
  EXPECT_EQ(utilisateur(UI_Eleve, "TOM.DUPONT"), std::to_string(tom));
  EXPECT_EQ(utilisateur(UI_Eleve, "lea.dupont"), "Erreur Identification Eleve");
}

}  // namespace
}  // namespace calvane
