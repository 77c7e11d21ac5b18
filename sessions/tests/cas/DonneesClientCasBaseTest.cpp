#include <gtest/gtest.h>

#include <map>

#include "http/tests/EchangeEssai.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"
#include "sessions/cas/DonneesClientCasBase.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

// Builds a successful SAML 1 answer naming ASujet. Text is inserted as given, without XML
// escaping, so callers pass values free of markup characters. An empty map still yields an
// AttributeStatement, with nothing inside.
std::string ReponseSamlBaseCas(const std::string& ASujet,
                               const std::map<std::string, std::string>& AAttributs) {
  std::string attributs;
  for (const auto& [nom, valeur] : AAttributs)
    attributs += "<saml:Attribute AttributeName=\"" + nom + "\"><saml:AttributeValue>" + valeur +
                 "</saml:AttributeValue></saml:Attribute>";
  return "<?xml version=\"1.0\"?><samlp:Response "
         "xmlns:samlp=\"urn:oasis:names:tc:SAML:1.0:protocol\" "
         "xmlns:saml=\"urn:oasis:names:tc:SAML:1.0:assertion\"><samlp:Status>"
         "<samlp:StatusCode Value=\"samlp:Success\"/></samlp:Status><saml:Assertion>"
         "<saml:AuthenticationStatement><saml:Subject><saml:NameIdentifier>" +
         ASujet +
         "</saml:NameIdentifier></saml:Subject></saml:AuthenticationStatement>"
         "<saml:AttributeStatement>" +
         attributs + "</saml:AttributeStatement></saml:Assertion></samlp:Response>";
}

// Stands in for the data server: a login to be recorded becomes a text line that tests can
// compare. An empty list means that the client asked for no change.
class TDialogueCasBaseEssai : public TObjetInterfacable,
                              public virtual IDialogueServeurAuthentification {
  CALVANE_INTERFACES(TObjetInterfacable, IDialogueServeurAuthentification)

 public:
  void ModifierLoginCAS(uint32_t ANumero, TypeGenreEspace AEspace,
                        const std::string& ALogin) override {
    // The login arrives in the encoded form that DepuisChaine reads. It is kept in clear, so
    // teacher 7 in space 2 with login jd would give "7:2:jd".
    TypeLoginChiffre login;
    login.DepuisChaine(ALogin);
    Enregistrements.push_back(std::to_string(ANumero) + ":" +
                              std::to_string(static_cast<int>(AEspace)) + ":" + login.EnClair());
  }
  std::vector<std::string> Enregistrements;
};

// A school base with its people and accounts made in code, and the CAS client over it.
class DonneesClientCasBase : public ::testing::Test {
 protected:
  DonneesClientCasBase() {
    FParametres.UrlServeurCas = "https://cas.exemple/cas";
    FParametres.UrlClientCas = "https://lycee.exemple/calvane";
    FParametres.ActiverAuth = true;
    FParametres.NomsAttributs = TypeParamAuthCas::NomsAttributsParDefaut();
    // These filters tie a value of the "categories" attribute to a kind of user: the teacher tests
    // send ENS and are searched for among the teachers.
    FParametres.FiltresCategories[pucProfesseurs] = {"ENS"};
    FParametres.FiltresCategories[pucParents] = {"PAR"};
    FParametres.FiltresCategories[pucEleves] = {"ELV"};
    FBase->Table<TXiStatut>().Creer(TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
    // The table keeps the number of its empty exit regime in a field of its own, so the row is
    // created first and its number stored there.
    auto& regimes = FBase->Table<TXiRegimeSortie>();
    regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
  }

  // A person of the table with its own login account, as every person of a loaded base has.
  template <class X, class L>
  uint32_t Personne(L ALigne, TypeGenreConnexion AConnexion) {
    // The account is created before the person because the row has to carry its number. The
    // counter gives each one a distinct login: compte1, compte2 and so on.
    ALigne.NumeroAuthentifiant =
        Compte(GAut_Morvex, AConnexion, "compte" + std::to_string(++FComptes));
    // An ENT account already chosen by the test is kept; only a zero is replaced by the login
    // account just made.
    if (ALigne.NumeroAuthentifiantENT == 0)
      ALigne.NumeroAuthentifiantENT = ALigne.NumeroAuthentifiant;
    // The requires test is settled at compile time, so row types without this field use the same
    // template.
    if constexpr (requires { ALigne.NumeroAuthentifiantDalvarin; })
      ALigne.NumeroAuthentifiantDalvarin = ALigne.NumeroAuthentifiant;
    return FBase->Table<X>().Creer(ALigne);
  }

  uint32_t Compte(TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion,
                  const std::string& ALogin) {
    auto& comptes = FBase->Table<TXiAuthentifiant>();
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.GenreAuthentifiant = AGenre;
    compte.GenreConnexion = AConnexion;
    compte.Login.Creer(ALogin);
    compte.Login.FModeComparaison = 1;
    return comptes.Creer(compte);
  }
  uint32_t Adresse(const std::string& ACodePostal) {
    auto& coordonnees = FBase->Table<TXiCoordonnees>();
    TypeCoordonnees ligne = coordonnees.NouvelArticle();
    ligne.CodePostal = ACodePostal;
    return coordonnees.Creer(ligne);
  }
  // Creates the rows a teacher refers to, then the teacher, and returns its number. With
  // ACompteCas left at 0 the teacher has no CAS account, which is the state of someone who has
  // never connected through CAS.
  uint32_t Professeur(const std::string& ANom, const std::string& APrenom,
                      const std::string& ACodePostal, uint32_t ACompteCas = 0) {
    auto& professeurs = FBase->Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = ANom;
    professeur.Prenom = APrenom;
    professeur.NumeroCoordonnees = Adresse(ACodePostal);
    professeur.NumeroAuthentifiantCAS = ACompteCas;
    auto& profils = FBase->Table<TXiAutorisationProfesseur>();
    // Takes the first profile already in the base, so that table must hold at least one row.
    professeur.NumeroAutorisation = *profils.begin();
    auto& contraintes = FBase->Table<TXiContraintesProfesseur>();
    professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return Personne<TXiProfesseur>(professeur, GConnex_PersonnelProfs);
  }

  // Each call makes a new data object over the same base, token manager and dialogue, so what the
  // client does through it stays visible in the fixture afterwards.
  TRef<IDonneesClientCas> Donnees() {
    TDependancesDonneesClientCas dependances;
    dependances.Jetons = FJetons.get();
    dependances.Dialogue = FDialogue.get();
    return Creer<TDonneesClientCasBase>(*FBase, std::move(dependances));
  }
  // A request of a space page with a ticket, validated by the answer; the page and status.
  bool Passer(const std::string& ACible, std::string& APage, int& AStatut) {
    TClientCasCalvane client(
        FParametres, Donnees(), false,
        [this](const std::string& ALigne) { FLignes.push_back(ALigne); },
        [this](const std::string&, const std::string&, const std::string&, const std::string&) {
          // The four request arguments are ignored and FReponse is read at the moment of the call.
          // Nothing goes over the network, and the ticket in the target has no influence on this
          // answer.
          return TypeReponseHttpCas{"200", "OK", FReponse};
        });
    TRequeteEssai requete;
    requete.Cible = ACible;
    TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
    std::string identifiant, cle;
    uint32_t espace = 0;
    const bool resultat = client.TraiterRequeteTRV(*echange, identifiant, APage, espace, cle);
    // Copied on refusal as well as success, so a test can look up the token by FIdentifiant once
    // the local client is gone.
    FIdentifiant = identifiant;
    FEspace = espace;
    AStatut = echange->GetStatut();
    return resultat;
  }

  // The member initialisers run before the constructor body, which relies on this base being there
  // to add its rows.
  std::unique_ptr<TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TRef<TGestionJetonconnexionUtilisateur> FJetons = Creer<TGestionJetonconnexionUtilisateur>();
  TRef<TDialogueCasBaseEssai> FDialogue = Creer<TDialogueCasBaseEssai>();
  TypeParamAuthCas FParametres;
  std::string FReponse;
  std::vector<std::string> FLignes;
  std::string FIdentifiant;
  uint32_t FEspace = 0;
  int FComptes = 0;
};

TEST_F(DonneesClientCasBase, APupilCarryingTheCasIdentifierOpensThePupilsSpaceByAToken) {
  auto& eleves = FBase->Table<TXiEleve>();
  TypeEleve eleve = eleves.NouvelArticle();
  eleve.Nom = "MARTIN";
  eleve.Prenom = "Léa";
  // The pupil ends up with two accounts: this CAS one, which the answer must match, and the login
  // account that Personne adds.
  eleve.NumeroAuthentifiantCAS = Compte(GAut_CAS, GConnex_Eleves, "lea.martin");
  const uint32_t numero = Personne<TXiEleve>(eleve, GConnex_Eleves);
  // The CAS server's identifier differs in case and surrounding blanks.
  FReponse = ReponseSamlBaseCas(" LEA.Martin ", {});
  std::string page;
  int statut = 0;
  ASSERT_TRUE(Passer("/eleve.html?ticket=ST-1", page, statut)) << page;
  EXPECT_EQ(statut, 200);
  EXPECT_EQ(FEspace, uint32_t{Espace_Eleve});
  TypeMrvJetonConnexionUtilisateur jeton;
  uint32_t rang = 0;
  ASSERT_TRUE(FJetons->VerifierJetonEspace(FIdentifiant, jeton, rang));
  EXPECT_EQ(jeton.NumeroArticleUtilisateur, numero);
  EXPECT_EQ(jeton.GenreUtilisateur, uint32_t{UI_Eleve});
  EXPECT_EQ(jeton.ModaliteAcces, TypeHttpAcces::HttpAcces_ConnexionJetonEspace);
  // Already known: nothing is recorded on the data server.
  EXPECT_TRUE(FDialogue->Enregistrements.empty());
}

// A base holds one teacher of a name and first name: two teachers whose names differ only by
// blanks or hyphens are the two that the loose search finds.
TEST_F(DonneesClientCasBase, TwoTeachersOfOneNameAndPostalCodeAreRefused) {
  FParametres.ModePremiereConnexion = TypeModePremiereConnexionCas::mpcChercherParIdentite;
  // Both teachers share the postal code as well as the first name, so 75001 cannot separate them.
  // "Du Pont" in the answer matches both once blanks and hyphens are ignored.
  Professeur("DUPONT", "Jean", "75001");
  Professeur("DU-PONT", "Jean", "75001");
  FReponse = ReponseSamlBaseCas(
      "jd",
      {{"categories", "ENS"}, {"nom", "Du Pont"}, {"prenom", "Jean"}, {"codePostal", "75001"}});
  std::string page;
  int statut = 0;
  EXPECT_FALSE(Passer("/professeur.html?ticket=ST-1", page, statut));
  EXPECT_EQ(statut, 403);
  EXPECT_NE(page.find("Plusieurs utilisateurs ont été trouvés dans la base."), std::string::npos)
      << page;
  // A refusal must leave no token behind, not merely show an error page.
  EXPECT_EQ(FJetons->NombreJetons(), 0u);
  EXPECT_TRUE(FDialogue->Enregistrements.empty());
}

TEST_F(DonneesClientCasBase, TheSearchByIdentityUsesTheTablesSearchesAndThePostalCode) {
  FParametres.ModePremiereConnexion = TypeModePremiereConnexionCas::mpcChercherParIdentite;
  // One answer to try. An empty Message doubles as the expectation of success, so the loop needs
  // no separate flag.
  struct Cas {
    const char* Nom;
    const char* Message;  // empty: found, the CAS identifier recorded for the teacher
  };
  // Two of the three teachers live at 75001, but the last of them already has the CAS login
  // "autre". Only this one has both the right postal code and no CAS account, so the loose search
  // must settle on it.
  const uint32_t attendu = Professeur("DU-PONT", "Jean", "75001");
  Professeur("DU PONT", "Jean", "13001");
  Professeur("DUPONT", "Jean", "75001", Compte(GAut_CAS, GConnex_PersonnelProfs, "autre"));
  const Cas cas[] = {
      // The name search finds the one teacher of that name, who has another CAS identifier.
      {"DUPONT", "L'utilisateur a été trouvé dans la base mais avec un identifiant CAS différent"},
      // Nobody of that name: the loose search finds the three, one at the postal code.
      {"D U P O N T", ""},
      {"DURAND", "n'a pas été trouvé dans la base."},
  };
  for (const Cas& c : cas) {
    // The dialogue is shared by all the cases, so it is emptied to let each one be compared with
    // exactly its own records.
    FDialogue->Enregistrements.clear();
    FReponse = ReponseSamlBaseCas(
        "jd", {{"categories", "ENS"}, {"nom", c.Nom}, {"prenom", "Jean"}, {"codePostal", "75001"}});
    std::string page;
    int statut = 0;
    const bool trouve = Passer("/professeur.html?ticket=ST-1", page, statut);
    EXPECT_EQ(trouve, std::string(c.Message).empty()) << c.Nom << page;
    if (trouve) {
      EXPECT_EQ(
          FDialogue->Enregistrements,
          std::vector<std::string>{std::to_string(attendu) + ":" +
                                   std::to_string(static_cast<int>(Espace_Professeur)) + ":jd"});
    } else {
      EXPECT_NE(page.find(c.Message), std::string::npos) << c.Nom << page;
      EXPECT_TRUE(FDialogue->Enregistrements.empty());
    }
  }
}

TEST_F(DonneesClientCasBase, TheProductIdentifierFindsTheResponsiblePersonOfItsAccount) {
  auto& responsables = FBase->Table<TXiResponsable>();
  TypeResponsable responsable = responsables.NouvelArticle();
  responsable.Nom = "DURAND";
  responsable.Prenoms = "Paul";
  // Set before Personne is called, which then leaves it in place and adds a separate login
  // account.
  responsable.NumeroAuthentifiantENT = Compte(GAut_ENT, GConnex_Resp, "ENT-0000-0000-0042");
  const uint32_t numero = Personne<TXiResponsable>(responsable, GConnex_Resp);
  auto& bases = FBase->Table<TXiEtablissementBase>();
  const uint32_t principal = bases.Donnees(bases.EtablissementPrincipal()).NumeroEtablissement;
  auto& etablissements = FBase->Table<TXiEtablissement>();
  // Works on a copy of the row, so the new code reaches the base only through Modifier.
  TypeEtablissement etablissement = etablissements.Donnees(principal);
  etablissement.NumeroRNE = "0750001A";
  ASSERT_TRUE(etablissements.Modifier(principal, etablissement));
  auto donnees = Donnees();
  EXPECT_EQ(donnees->CodeEtablissement(), "0750001A");
  FParametres.ModePremiereConnexion = TypeModePremiereConnexionCas::mpcChercherParIdProduit;
  // Built without the log and HTTP callbacks, since the search is called directly and no ticket is
  // validated.
  TClientCasCalvane client(FParametres, donnees);
  // UI_Aucun leaves the kind of user open and the account leads to the responsible person. Asking
  // for UI_Eleve with the same identifier throws instead of returning an empty result.
  const auto trouve =
      client.ChercherUtilisateurParAuthentifiant("ENT-0000-0000-0042", GAut_ENT, UI_Aucun);
  ASSERT_TRUE(trouve);
  EXPECT_EQ(trouve->TypeUtilisateur, UI_Responsable);
  EXPECT_EQ(trouve->NumeroUtilisateur, numero);
  EXPECT_THROW(client.ChercherUtilisateurParAuthentifiant("ENT-0000-0000-0042", GAut_ENT, UI_Eleve),
               Exception);
}

TEST_F(DonneesClientCasBase, DoubleAuthenticationMakesAPendingTokenAndRecordsNothing) {
  FParametres.ModePremiereConnexion = TypeModePremiereConnexionCas::mpcDoubleAuth;
  FReponse = ReponseSamlBaseCas("inconnu", {});
  std::string page;
  int statut = 0;
  EXPECT_TRUE(Passer("/parent.html?ticket=ST-1", page, statut));
  // The prefix is 11 characters long, hence the substr(11) below that isolates the enciphered
  // identifier.
  EXPECT_TRUE(page.starts_with("doubleauth=")) << page;
  TypeMrvJetonConnexionUtilisateur jeton;
  uint32_t rang = 0;
  ASSERT_TRUE(FJetons->VerifierJetonEspace(FIdentifiant, jeton, rang));
  // Nobody has been identified yet, so the token names user 0 while already carrying the parents'
  // space.
  EXPECT_EQ(jeton.NumeroArticleUtilisateur, 0u);
  EXPECT_EQ(jeton.GenreEspace, uint32_t{Espace_Parent});
  EXPECT_EQ(jeton.ModaliteAcces, TypeHttpAcces::HttpAcces_Espace);
  EXPECT_TRUE(FDialogue->Enregistrements.empty());
  // The token keeps the enciphered identifier that the page address carries, for one taking.
  EXPECT_EQ(jeton.IdentifiantCasEnAttente, page.substr(11));
  // Starts at 0 so that the later check proves the first taking filled it in. The second taking of
  // the same identifier must fail.
  TDateTime fin = 0;
  EXPECT_TRUE(FJetons->PrendreIdentifiantCasEnAttente(page.substr(11), fin));
  EXPECT_GT(fin, 0);
  EXPECT_FALSE(FJetons->PrendreIdentifiantCasEnAttente(page.substr(11), fin));
}

}  // namespace
}  // namespace calvane
