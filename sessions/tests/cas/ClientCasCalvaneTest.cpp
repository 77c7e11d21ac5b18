/*
 * Runs TClientCasCalvane against an in-memory base and a canned CAS reply, from the address of a
 * space page down to the page, token and status that come back. Passer() makes a request, builds a
 * client from the fixture's settings and gives it to TraiterRequeteTRV; the client's HTTP callback
 * returns FReponse, and its lookups land in the maps of the fake base. Tests therefore fill
 * FParametres, FReponse and FDonnees before the call, then read the outcome from the fixture and
 * from the lists where the fake records writes and tokens. The last test puts the client behind a
 * real local HTTP server.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

#include "http/tests/EchangeEssai.h"
#include "platform/erreurs/Exception.h"
#include "platform/httpapi/ClientHttpSimple.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "sessions/cas/ClientCasCalvane.h"
#include "sessions/cas/ServeurHttpClientCas.h"

namespace calvane {
namespace {

using T = TypeTablePersonnesCas;

// Builds a SAML response with a success status and no SOAP envelope around it. The subject and the
// attributes are pasted in unescaped, so a value holding & or < would make the XML malformed. An
// attribute gets exactly one value, since the map holds each name once.
std::string ReponseSamlCalvane(const std::string& ASujet,
                               const std::map<std::string, std::string>& AAttributs) {
  std::string attributs;
  // The map is walked in name order, so the attributes come out sorted whatever the order in which
  // a test lists them: "categories" comes before "nom".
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

// The clear text of an enciphered CAS identifier; "mode?" when its mode is not 1.
std::string ClairIdCasCalvane(const std::string& ATexte) {
  TypeLoginChiffre login;
  login.DepuisChaine(ATexte);
  // A wrong mode comes back as a text, so it shows up in the caller's EXPECT_EQ as a plain
  // mismatch, for example "mode?" against "jd".
  return login.FModeComparaison == 1 ? login.EnClair() : "mode?";
}

// The school base as the CAS sign-on sees it, in tables filled by each test.
class TDonneesClientCasEssai : public TObjetInterfacable, public virtual IDonneesClientCas {
  // The lookups index their maps with operator[], which inserts an empty entry for an unknown key.
  // An account, link, login or postal code that a test did not set therefore reads as empty
  // instead of failing.
  CALVANE_INTERFACES(TObjetInterfacable, IDonneesClientCas)

 public:
  bool BaseChargee() override { return Chargee; }
  std::string CodeEtablissement() override { return "0750001A"; }
  std::vector<TypeAuthentifiantCas> Authentifiants(const TypeLoginChiffre& ALogin,
                                                   TypeGenreAuthentifiant AGenre) override {
    // Checked on each account lookup, so any test that goes through here also verifies the mode of
    // the identifier the client built.
    EXPECT_EQ(ALogin.FModeComparaison, 1u);
    // The key joins the clear identifier and its kind, so "cas1" stored under GAut_CAS is not
    // found under GAut_ENT.
    return Comptes[{ALogin.EnClair(), AGenre}];
  }
  // The kind of identifier is ignored: the table and the account number alone select the linked
  // persons.
  std::vector<uint32_t> PersonnesDeAuthentifiant(T ATable, uint32_t ANumero,
                                                 TypeGenreAuthentifiant) override {
    return Liens[{ATable, ANumero}];
  }
  // The birth date is ignored, so no test here can show a filter on it. The key has the form
  // "DUPONT/Jean", which Enseignant() must write in the same way.
  std::vector<TypeCandidatCas> CandidatsParIdentite(T ATable, const std::string& ANom,
                                                    const std::string& APrenom,
                                                    TDateTime) override {
    return Identites[{ATable, ANom + "/" + APrenom}];
  }
  std::string LoginAuthentifiant(uint32_t ANumero) override { return LoginsCas[ANumero]; }
  std::string CodePostal(uint32_t ANoCoordonnees) override { return CodesPostaux[ANoCoordonnees]; }
  void ModifierLoginCAS(TypeUtilisateurInternet AGenre, uint32_t APersonne,
                        const std::string& AIdentifiant) override {
    // The identifier comes last because it is enciphered and of no fixed text; a test checks the
    // "1:7:" in front, then deciphers what follows.
    Enregistrements.push_back(std::to_string(AGenre) + ":" + std::to_string(APersonne) + ":" +
                              AIdentifiant);
  }
  void CreerJetonEspace(TypeUtilisateurInternet AGenre, uint32_t APersonne, TypeGenreEspace AEspace,
                        bool AConnexionParJeton, const std::string& AIdentifiantCasEnAttente,
                        std::string& AIdentifiant, std::string& ACle) override {
    // The call is recorded before its outcome is chosen, so a creation that yields no token still
    // leaves an entry. A test can thus tell a token refused from a token never asked for.
    Jetons.push_back(std::to_string(AGenre) + ":" + std::to_string(APersonne) + ":" +
                     std::to_string(AEspace) + (AConnexionParJeton ? ":jeton" : ":attente"));
    IdentifiantsCasEnAttente.push_back(AIdentifiantCasEnAttente);
    // The number is the size of the list after the entry was added, so the first token is ID1 with
    // CLE1. A failure is an empty identifier and key, not an exception.
    AIdentifiant = JetonEspacePossible ? "ID" + std::to_string(Jetons.size()) : std::string();
    ACle = JetonEspacePossible ? "CLE" + std::to_string(Jetons.size()) : std::string();
  }
  // Gives the person's number, a space and a fixed text, such as "12 AbCdEfGh"; an empty string
  // stands for a failure.
  std::string CreerJetonENT(const std::string&, uint32_t APersonne,
                            TypeUtilisateurInternet) override {
    return JetonENTPossible ? std::to_string(APersonne) + " AbCdEfGh" : std::string();
  }
  std::string AccueilENT(TypeGenreEspace AEspace, uint32_t APersonne) override {
    return "<Accueil espace=\"" + std::to_string(AEspace) + "\" n=\"" + std::to_string(APersonne) +
           "\"/>";
  }

  // The three switches start in the state where everything succeeds, so a test turns off only the
  // one whose failure it studies.
  bool Chargee = true;
  bool JetonENTPossible = true;
  bool JetonEspacePossible = true;
  // One identifier may lead to several accounts, which is how the tests set up an ambiguous
  // sign-on.
  std::map<std::pair<std::string, TypeGenreAuthentifiant>, std::vector<TypeAuthentifiantCas>>
      Comptes;
  // The table is part of the key, so one account number can lead to a teacher in one table and to
  // a staff member in another.
  std::map<std::pair<T, uint32_t>, std::vector<uint32_t>> Liens;
  std::map<std::pair<T, std::string>, std::vector<TypeCandidatCas>> Identites;
  std::map<uint32_t, std::string> LoginsCas;
  std::map<uint32_t, std::string> CodesPostaux;
  std::vector<std::string> Enregistrements;
  std::vector<std::string> Jetons;
  std::vector<std::string> IdentifiantsCasEnAttente;
};

// GoogleTest builds a new fixture for each test, so settings, fake base and journal start afresh
// there. Between the turns of a loop within one test they persist, and the test has to clear what
// would mislead it.
class ClientCasCalvane : public ::testing::Test {
 protected:
  ClientCasCalvane() {
    FParametres.UrlServeurCas = "https://cas.exemple/cas";
    FParametres.UrlClientCas = "https://lycee.exemple/calvane";
    FParametres.ActiverAuth = true;
    FParametres.NomsAttributs = TypeParamAuthCas::NomsAttributsParDefaut();
    // Ties the value of the "categories" attribute to a profile: a reply with "ENS" opens the
    // teachers' space, and no other one here.
    FParametres.FiltresCategories[pucProfesseurs] = {"ENS"};
    FParametres.FiltresCategories[pucParents] = {"PAR"};
    FParametres.FiltresCategories[pucEleves] = {"ELV"};
  }
  // Builds a client from the settings as they stand at this call, so a test changes FParametres
  // first. The callbacks capture the fixture: FReponse is read at each exchange and can change
  // later, but the client must not outlive the fixture.
  std::unique_ptr<TClientCasCalvane> Client(bool AServeurAlternatif = false) {
    auto client = std::make_unique<TClientCasCalvane>(
        FParametres, TRef<IDonneesClientCas>(FDonnees.get()), AServeurAlternatif,
        [this](const std::string& ALigne) { FLignes.push_back(ALigne); },
        [this](const std::string&, const std::string&, const std::string&, const std::string&) {
          // The method, address, headers and body are ignored, so any ticket is answered with the
          // same reply under status 200.
          return TypeReponseHttpCas{"200", "OK", FReponse};
        });
    return client;
  }
  // A request of a space page with a ticket: the result, the page and the status.
  bool Passer(const std::string& ACible, std::string& APage, int& AStatut,
              bool AServeurAlternatif = false) {
    TRequeteEssai requete;
    requete.Cible = ACible;
    TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
    std::string identifiant, cle;
    uint32_t espace = 0;
    // The client lives for this statement only, so two calls of Passer() share nothing but the
    // fixture and its fake base.
    const bool resultat =
        Client(AServeurAlternatif)->TraiterRequeteTRV(*echange, identifiant, APage, espace, cle);
    // Copied from locals that started empty, so what an earlier request left in these fields
    // cannot pass for the result of this one.
    FIdentifiant = identifiant;
    FCle = cle;
    FEspace = espace;
    AStatut = echange->GetStatut();
    return resultat;
  }
  // Adds to the list under the name, so calls with the same name create namesakes. The coordinates
  // number is derived from the teacher's: teacher 7 gets 107, and the postal code is stored under
  // 107 for CodePostal() to find.
  void Enseignant(const std::string& ANom, uint32_t ANumero, uint32_t AAuthentifiant,
                  const std::string& ACodePostal) {
    FDonnees->Identites[{T::Professeurs, ANom + "/Jean"}].push_back(
        {UI_Professeur, ANumero, AAuthentifiant, ANumero + 100});
    FDonnees->CodesPostaux[ANumero + 100] = ACodePostal;
  }

  TypeParamAuthCas FParametres;
  TRef<TDonneesClientCasEssai> FDonnees = Creer<TDonneesClientCasEssai>();
  std::string FReponse;
  std::vector<std::string> FLignes;
  std::string FIdentifiant, FCle;
  uint32_t FEspace = 0;
};

// A "mobile." prefix and a query string do not change the kind, but letter case does:
// "/Eleve.html" gives UI_Aucun, as does an address without a page.
TEST(ClientCasCalvaneUrl, TheSpacePageOfTheAddressGivesTheUserKind) {
  const std::pair<const char*, TypeUtilisateurInternet> cas[] = {
      {"/professeur.html?ticket=1", UI_Professeur},
      {"/mobile.parent.html", UI_Responsable},
      {"/eleve.html", UI_Eleve},
      {"/entreprise.html", UI_MaitreDeStage},
      {"/academie.html", UI_Inspecteur},
      {"/viescolaire.html", UI_Personnel},
      {"/Eleve.html", UI_Aucun},
      {"/", UI_Aucun},
  };
  for (const auto& [url, genre] : cas)
    EXPECT_EQ(TClientCasCalvane::GetUtilisateurInternetDepuisUrl(url), genre) << url;
}

TEST_F(ClientCasCalvane, TheCasIdentifierFindsOnePersonOrAsksForTheUserKind) {
  // Two accounts share "cas1", one for pupils and one for parents, and only the parents' account
  // is linked to a person.
  FDonnees->Comptes[{"cas1", GAut_CAS}] = {{5, GConnex_Eleves}, {6, GConnex_Resp}};
  FDonnees->Liens[{T::Responsables, 6}] = {60};
  auto client = Client();
  try {
    client->ChercherUtilisateurParAuthentifiant("cas1", GAut_CAS, UI_Aucun);
    // Reached only if nothing was thrown; without it a search that wrongly succeeds would pass
    // unnoticed.
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(
        e.Message(),
        "Plusieurs utilisateurs ont le même identifiant CAS \"cas1\". L'URL devrait spécifier "
        "le type d'utilisateur.");
  }
  const auto parent = client->ChercherUtilisateurParAuthentifiant("cas1", GAut_CAS, UI_Responsable);
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->TypeUtilisateur, UI_Responsable);
  EXPECT_EQ(parent->NumeroUtilisateur, 60u);
  // No pupil is linked to the pupils' row: not found, quietly.
  EXPECT_FALSE(client->ChercherUtilisateurParAuthentifiant("cas1", GAut_CAS, UI_Eleve));
  try {
    // Here there is no account at all, and the search throws. The message says CALVANE instead of
    // CAS because the identifier is searched as GAut_ENT.
    client->ChercherUtilisateurParAuthentifiant("absent", GAut_ENT, UI_Aucun);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              "L'utilisateur d'identifiant CALVANE \"absent\" n'a pas été trouvé dans "
              "la base.");
  }
}

TEST_F(ClientCasCalvane, ATeacherWhoIsAlsoStaffIsFoundAsTheKindTheAddressAsks) {
  FDonnees->Comptes[{"mixte", GAut_CAS}] = {{9, GConnex_PersonnelProfs}};
  FDonnees->Liens[{T::Professeurs, 9}] = {3};
  FDonnees->Liens[{T::Personnels, 9}] = {4};
  auto client = Client();
  // Each row gives the kind the address asks for, then the kind and number expected. With no kind
  // asked, the teacher is preferred to the staff member, and the double link is not treated as an
  // ambiguity.
  const std::pair<TypeUtilisateurInternet, std::pair<TypeUtilisateurInternet, uint32_t>> cas[] = {
      {UI_Aucun, {UI_Professeur, 3}},
      {UI_Professeur, {UI_Professeur, 3}},
      {UI_Personnel, {UI_Personnel, 4}},
  };
  for (const auto& [adresse, attendu] : cas) {
    const auto personne = client->ChercherUtilisateurParAuthentifiant("mixte", GAut_CAS, adresse);
    ASSERT_TRUE(personne);
    EXPECT_EQ(personne->TypeUtilisateur, attendu.first);
    EXPECT_EQ(personne->NumeroUtilisateur, attendu.second);
  }
}

// The postal code only separates candidates. With 75001 searched, teachers at 75001 and 13001 give
// the first one; a single teacher at 13001 is still accepted, with a journal line; two teachers at
// 13001 and 69001 remain ambiguous.
TEST_F(ClientCasCalvane, TheSearchByIdentityNeedsOneCandidate) {
  struct Cas {
    // Number, account and postal code of each teacher; account 0 means that the teacher has none
    // yet.
    std::vector<std::tuple<uint32_t, uint32_t, std::string>> Enseignants;
    std::string Message;
    uint32_t Trouve;
    bool CodeIgnore;
  };
  const std::string limite = "\r\nLa recherche s'est limitée aux espaces : Enseignants.";
  const Cas cas[] = {
      {{{1, 0, "75001"}, {2, 0, "75001"}},
       "Plusieurs utilisateurs ont été trouvés dans la base." + limite,
       0,
       false},
      {{{1, 0, "75001"}, {2, 0, "13001"}}, "", 1, false},
      {{{2, 0, "13001"}}, "", 2, true},
      {{{1, 0, "13001"}, {2, 0, "69001"}},
       "Plusieurs utilisateurs ont été trouvés dans la base." + limite,
       0,
       false},
      {{{1, 11, "75001"}},
       "L'utilisateur a été trouvé dans la base mais avec un identifiant CAS différent de \"jd\"." +
           limite,
       0,
       false},
      {{},
       "L'utilisateur d'identifiant CAS \"jd\" n'a pas été trouvé dans la base." + limite,
       0,
       false},
  };
  for (const Cas& c : cas) {
    // The namesakes of the previous case would add up with the new ones, and its journal line
    // would be taken for one of this case.
    FDonnees->Identites.clear();
    FLignes.clear();
    // Only account 11 has a login, and it differs from "jd". The teacher who carries this account
    // matches by name and postal code but is refused, so an identifier already recorded is not
    // replaced.
    FDonnees->LoginsCas = {{11, "autre.cas"}};
    for (const auto& [numero, authentifiant, codePostal] : c.Enseignants)
      Enseignant("DUPONT", numero, authentifiant, codePostal);
    TypeProfilsUtilisateurCas profils;
    profils.Inclure(pucProfesseurs);
    try {
      const TypeCandidatCas trouve =
          Client()->ChercherUtilisateurParIdentite("jd", profils, 0, "75001", "Jean", "DUPONT");
      EXPECT_EQ(trouve.NumeroUtilisateur, c.Trouve);
      // Fails when the search succeeds although a message was expected; the catch below covers the
      // reverse, since a success case expects an empty message.
      EXPECT_EQ(c.Message, "");
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
    EXPECT_EQ(!FLignes.empty(), c.CodeIgnore);
    if (c.CodeIgnore) {
      // The date passed is 0, which TDateTime prints as its day zero, 30/12/1899.
      EXPECT_EQ(FLignes[0],
                "[ChercherUtilisateurParIdentite] Code postal ignoré dans la recherche de "
                "l'utilisateur (\"jd\", \"DUPONT\", \"Jean\", \"30/12/1899\", \"75001\")");
    }
  }
}

// Nobody has the identifier "jd" in Comptes, so the client falls back on the name, first name and
// postal code of the reply, finds teacher 7, records the identifier and then makes a token.
TEST_F(ClientCasCalvane, AFirstConnectionByIdentityRecordsTheCasIdentifierAndOpensTheSpace) {
  FParametres.ModePremiereConnexion = TypeModePremiereConnexionCas::mpcChercherParIdentite;
  Enseignant("DUPONT", 7, 0, "75001");
  FReponse = ReponseSamlCalvane(
      "jd",
      {{"categories", "ENS"}, {"nom", "DUPONT"}, {"prenom", "Jean"}, {"codePostal", "75001"}});
  std::string page;
  int statut = 0;
  EXPECT_TRUE(Passer("/mobile.professeur.html?ticket=ST-1&x=1", page, statut));
  EXPECT_EQ(statut, 200);
  ASSERT_EQ(FDonnees->Enregistrements.size(), 1u);
  EXPECT_TRUE(FDonnees->Enregistrements[0].starts_with("1:7:"));
  // The recorded identifier is enciphered, so it is deciphered before the comparison; 4 is the
  // length of "1:7:".
  EXPECT_EQ(ClairIdCasCalvane(FDonnees->Enregistrements[0].substr(4)), "jd");
  EXPECT_EQ(FDonnees->Jetons, std::vector<std::string>{"1:7:8:jeton"});
  EXPECT_EQ(FEspace, uint32_t{Mobile_Professeur});
  EXPECT_EQ(FIdentifiant, "ID1");
  EXPECT_EQ(FCle, "CLE1");
  EXPECT_NE(page.find("connexionent?espace=professeur\\u0026redimcadres=true\\u0026mobile=true"
                      "\\u0026x=1\""),
            std::string::npos)
      << page;
  // The enciphered text form: the envelope's hexadecimal, then the mode 1 on four bytes.
  EXPECT_TRUE(TClientCasCalvane::IdentifiantCasChiffre("jd").ends_with("01000000"));
}

TEST_F(ClientCasCalvane, AnAddressOfAnotherSpaceThanTheCategoriesIsRefused) {
  FParametres.ModePremiereConnexion = TypeModePremiereConnexionCas::mpcChercherParIdentite;
  // No teacher named D exists, yet the message expected is about the space: the mismatch between
  // the address and the categories is what gets reported, not the missing person.
  FReponse = ReponseSamlCalvane("jd", {{"categories", "ENS"}, {"nom", "D"}, {"prenom", "J"}});
  std::string page;
  int statut = 0;
  EXPECT_FALSE(Passer("/eleve.html?ticket=ST-1", page, statut));
  EXPECT_EQ(statut, 403);
  EXPECT_NE(page.find("L'espace spécifié dans l'URL ne fait pas partie des espaces disponibles."),
            std::string::npos);
  EXPECT_TRUE(FDonnees->Jetons.empty());
}

TEST_F(ClientCasCalvane, DoubleAuthenticationMakesAPendingTokenAndRecordsNothing) {
  FParametres.ModePremiereConnexion = TypeModePremiereConnexionCas::mpcDoubleAuth;
  FReponse = ReponseSamlCalvane("inconnu", {});
  std::string page;
  int statut = 0;
  EXPECT_TRUE(Passer("/parent.html?ticket=ST-1", page, statut));
  ASSERT_TRUE(page.starts_with("doubleauth="));
  // 11 is the length of "doubleauth=", so the rest is the enciphered identifier alone.
  EXPECT_EQ(ClairIdCasCalvane(page.substr(11)), "inconnu");
  // The person is 0 because nobody is known yet, and the token is marked as pending instead of
  // being a connection by token.
  EXPECT_EQ(FDonnees->Jetons, std::vector<std::string>{"2:0:2:attente"});
  // The token, not the address, keeps the identifier that the second sign-on may record.
  EXPECT_EQ(FDonnees->IdentifiantsCasEnAttente, std::vector<std::string>{page.substr(11)});
  EXPECT_EQ(FIdentifiant, "ID1");
  EXPECT_TRUE(FDonnees->Enregistrements.empty());
  // With the alternative server, the page of the second sign-on and no token.
  FDonnees->Jetons.clear();
  EXPECT_TRUE(Passer("/parent.html?ticket=ST-1", page, statut, true));
  const size_t debut = page.find("/parent.html?doubleauth=");
  ASSERT_NE(debut, std::string::npos) << page;
  const size_t fin = page.find("\\u0026redimcadres=true", debut);
  ASSERT_NE(fin, std::string::npos) << page;
  // 24 is the length of "/parent.html?doubleauth="; the identifier runs from there to the escaped
  // & that opens the next parameter.
  EXPECT_EQ(ClairIdCasCalvane(page.substr(debut + 24, fin - debut - 24)), "inconnu");
  EXPECT_TRUE(FDonnees->Jetons.empty());
  EXPECT_TRUE(FDonnees->Enregistrements.empty());
}

TEST_F(ClientCasCalvane, FirstConnectionModesThatFindNobodyRefuse) {
  struct Cas {
    TypeModePremiereConnexionCas Mode;
    std::string Reponse;
    std::string Message;
  };
  // Both modes refuse, but each names the identifier it searched: the CAS subject "x" in one, the
  // idCalvane attribute "P1" in the other. The quotes are &quot; because the message is set in an
  // HTML page.
  const Cas cas[] = {
      {TypeModePremiereConnexionCas::mpcRefuserAcces, ReponseSamlCalvane("x", {}),
       "L'utilisateur d'identifiant CAS &quot;x&quot; n'a pas été trouvé dans la base."},
      {TypeModePremiereConnexionCas::mpcChercherParIdProduit,
       ReponseSamlCalvane("x", {{"idCalvane", "P1"}}),
       "L'utilisateur d'identifiant CALVANE &quot;P1&quot; n'a pas été trouvé dans la base."},
  };
  for (const Cas& c : cas) {
    FParametres.ModePremiereConnexion = c.Mode;
    FReponse = c.Reponse;
    std::string page;
    int statut = 0;
    EXPECT_FALSE(Passer("/eleve.html?ticket=ST-1", page, statut));
    EXPECT_EQ(statut, 403);
    EXPECT_NE(page.find("<p>" + c.Message + "</p>"), std::string::npos) << page;
  }
  EXPECT_TRUE(FDonnees->Jetons.empty());
}

TEST_F(ClientCasCalvane, TheAlternativeServerOpensTheSpaceByAnEntToken) {
  FDonnees->Comptes[{"cas2", GAut_CAS}] = {{8, GConnex_Eleves}};
  FDonnees->Liens[{T::Eleves, 8}] = {12};
  FReponse = ReponseSamlCalvane("cas2", {});
  std::string page;
  int statut = 0;
  EXPECT_TRUE(Passer("/eleve.html?ticket=ST-1", page, statut, true));
  // The ENT token comes back as the key, with no identifier beside it, and the page gives it to
  // the first frame as its name.
  EXPECT_EQ(FCle, "12 AbCdEfGh");
  EXPECT_EQ(FIdentifiant, "");
  EXPECT_NE(page.find("parent.frames[0].name = \"12 AbCdEfGh\";"), std::string::npos);
  FDonnees->JetonENTPossible = false;
  EXPECT_FALSE(Passer("/eleve.html?ticket=ST-1", page, statut, true));
  EXPECT_NE(page.find("L'utilisateur a été trouvé dans la base mais l'authentification a échoué."),
            std::string::npos);
}

// A person found but no connection token made: the sign-on is refused, not told a success that
// opens nothing.
TEST_F(ClientCasCalvane, TheMainServerRefusesWhenNoConnectionTokenIsMade) {
  FDonnees->Comptes[{"cas2", GAut_CAS}] = {{8, GConnex_Eleves}};
  FDonnees->Liens[{T::Eleves, 8}] = {12};
  FReponse = ReponseSamlCalvane("cas2", {});
  FDonnees->JetonEspacePossible = false;
  std::string page;
  int statut = 0;
  EXPECT_FALSE(Passer("/eleve.html?ticket=ST-1", page, statut));
  EXPECT_EQ(statut, 403);
  EXPECT_EQ(FIdentifiant, "");
  EXPECT_EQ(FEspace, 0u);
  EXPECT_NE(page.find("<p>L'utilisateur a été trouvé dans la base mais l'authentification a "
                      "échoué.</p>"),
            std::string::npos)
      << page;
  EXPECT_EQ(page.find("a réussi"), std::string::npos);
  // The fake recorded the request for a token, so the refusal comes from the empty token and not
  // from a failed search for the pupil.
  EXPECT_EQ(FDonnees->Jetons, std::vector<std::string>{"3:12:3:jeton"});
}

TEST_F(ClientCasCalvane, WithoutABaseNothingOpens) {
  FDonnees->Chargee = false;
  FReponse = ReponseSamlCalvane("cas2", {});
  std::string page;
  int statut = 0;
  EXPECT_FALSE(Passer("/eleve.html?ticket=ST-1", page, statut));
  EXPECT_EQ(statut, 403);
  EXPECT_NE(page.find("<p>La base n'est pas chargée.</p>"), std::string::npos);
}

TEST_F(ClientCasCalvane, APortalGetsTheHomeDataOfTheUser) {
  FDonnees->Comptes[{"cas2", GAut_CAS}] = {{8, GConnex_Eleves}};
  FDonnees->Liens[{T::Eleves, 8}] = {12};
  FReponse = ReponseSamlCalvane("cas2", {});
  TRequeteEssai requete;
  requete.Cible = "/donneesUtilisateur?ticket=ST-1";
  TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
  // The answer is written into the exchange itself, so the status and text are read from there and
  // not from output parameters.
  Client()->RepondreDonneesUtilisateur(*echange);
  EXPECT_EQ(echange->GetStatut(), 200);
  EXPECT_EQ(echange->GetTexteReponse(), "<Accueil espace=\"3\" n=\"12\"/>");
}

// The dedicated server answers the pages of the exchange and the user's data over HTTP.
TEST_F(ClientCasCalvane, TheDedicatedServerAnswersThePagesAndTheUsersData) {
  FDonnees->Comptes[{"cas2", GAut_CAS}] = {{8, GConnex_Eleves}};
  FDonnees->Liens[{T::Eleves, 8}] = {12};
  FReponse = ReponseSamlCalvane("cas2", {});
  auto client = Client(true);
  TBouclePrincipale boucle;
  // Port 0 lets the system pick a free port, read back through PortEcoute(). The server is
  // declared after the client and the loop it refers to, so it is destroyed before them.
  auto serveur = Creer<TServeurHttpClientCas>("http://+:0/", *client, &boucle, "Calvane 1.0");
  serveur->SetActif(true);
  ASSERT_TRUE(serveur->GetActif());
  const uint16_t port = serveur->PortEcoute();
  // Sends a request from a second thread while this one turns the main loop given to the server; a
  // blocking read on this thread would leave the loop standing still.
  const auto requete = [&](const std::string& ACible) {
    TReponseClientHttp reponse;
    std::atomic<bool> fini = false;
    std::thread fil([&] {
      // An exception leaving a std::thread ends the whole program. Caught here, it leaves the
      // reply at its defaults, and the checks on the reply fail instead.
      try {
        TClientHttpSimple http("127.0.0.1", port);
        http.EnvoyerBrut("GET " + ACible + " HTTP/1.1\r\nHost: h\r\n\r\n");
        reponse = http.LireReponse(false);
      } catch (const std::exception&) {
      }
      // The flag is set before the empty task is posted, so the loop, once it has handled that
      // event, finds the flag raised and stops.
      fini = true;
      boucle.Poster([] {});
    });
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fini && std::chrono::steady_clock::now() < limite) boucle.TraiterUnEvenement(true);
    // The join comes before the return because the thread writes into this local reply.
    fil.join();
    return reponse;
  };
  TReponseClientHttp reponse = requete("/blank");
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_EQ(reponse.Entete("Server"), "Calvane 1.0");
  EXPECT_EQ(reponse.Entete("Content-Type"), "text/html; charset=utf-8");
  EXPECT_NE(reponse.Corps.find("<title>Echo</title>"), std::string::npos);
  reponse = requete("/eleve.html?ticket=ST-1");
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_NE(reponse.Corps.find("parent.frames[0].name = \"12 AbCdEfGh\";"), std::string::npos);
  reponse = requete("/donneesUtilisateur?ticket=ST-1");
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_EQ(reponse.Entete("Content-Type"), "text/xml; charset=utf-8");
  EXPECT_EQ(reponse.Corps, "<Accueil espace=\"3\" n=\"12\"/>");
  FDonnees->Chargee = false;
  reponse = requete("/donneesUtilisateur?ticket=ST-1");
  EXPECT_EQ(reponse.Statut, 403);
  EXPECT_NE(reponse.Corps.find("La base n'est pas chargée."), std::string::npos);
  serveur->SetActif(false);
}

}  // namespace
}  // namespace calvane
