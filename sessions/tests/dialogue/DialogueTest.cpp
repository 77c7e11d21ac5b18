/*
 * Drives the session dialogue end to end without a network: a scripted client builds enciphered
 * requests, the request handler composes replies against a session table, and the client deciphers
 * them and checks the order number. The fixture's clock, number draw and options are shared with
 * the table, so tests move time or choose session numbers directly. A session goes through three
 * stages, first call, anonymous and authenticated, and the key, the vector and the refusal codes
 * depend on the stage reached. Later tests cover the stored RSA key, the blacklist verdicts,
 * replies made only when read, and the performance journal.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <regex>

#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/texte/Utf16.h"
#include "http/commun/CustomJournal.h"
#include "http/espaces/TraitementRequeteAppelFonction.h"
#include "http/espaces/TraitementRequeteUploadFichier.h"
#include "http/tests/EchangeEssai.h"
#include "platform/fichiers/FichierPrive.h"
#include "sessions/tests/SessionsEssai.h"

namespace calvane {
namespace {

using E = TypeHttpErreurRequete;

// Builds a decoded exchange as if it had come from a connection: the request is handed over, its
// headers are decoded, then the body is added. AHttps changes nothing but the scheme and port of
// UrlComplete, so that URL alone tells an HTTPS call from a plain one here; the local port stays
// the same. The remote address set here is expected again in the connections document, and the
// default user agent is one that document reports as unknown.
TRef<TEchangeConnexionHttp> Echange(const std::string& AVerbe, const std::string& ACible,
                                    const std::string& ACorps, bool AHttps = false,
                                    const std::string& AUserAgent = "Essai") {
  auto requete = std::make_unique<TRequeteHttpApi>();
  requete->IdRequete = 1;
  requete->Verbe = AVerbe;
  requete->Cible = ACible;
  requete->UrlComplete = (AHttps ? "https://hote:8443" : "http://hote:8080") + ACible;
  requete->Entetes = {{"Content-Type", "application/json"}, {"User-Agent", AUserAgent}};
  requete->AdresseLocale = "192.0.2.100";
  requete->PortLocal = "8080";
  requete->AdresseDistante = "192.0.2.1";
  requete->PortDistant = "50000";
  requete->DistanteIPv4 = true;
  TRef<TEchangeConnexionHttp> echange = Creer<TEchangeConnexionHttp>();
  echange->SetRequete(std::move(requete));
  echange->DecoderRequete();
  echange->AjouterCorpsRecu(ACorps);
  return echange;
}

// Fixture holding one session table and one call handler built on it. The handler is made from the
// table, so a test that replaces FAnalyse must also set the request manager again and rebuild
// FAppel, or calls would still go to the former table.
class DialogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FGestionnaire = Creer<TGestionnaireEssai>();
    // Options are set before the table is created because CreerAnalyse hands them over at
    // construction; tests that change an option afterwards build a new table for the same reason.
    FOptions.ChiffrementNumeroRessource = true;
    FOptions.ChiffrementNumeroRessourceParTable = true;
    FAnalyse = CreerAnalyse();
    FAnalyse->SetGestionnaireRequetes(FGestionnaire);
    FAppel = std::make_unique<TTraitementRequeteAppelFonction>(FAnalyse);
  }

  // A table of plain sessions whose first number drawn is FTirage when the session is made.
  TRef<TAnalyseRequeteXML> CreerAnalyse(TRef<IBlackListServeurHttp> ABlackList = nullptr) {
    TEtapesSessions etapes = TEtapesSessions::Simples();
    // The lambda reads FTirage at the time of the draw, not when the table is built, so a test can
    // pick the next session number by assigning the field. It captures the fixture, which
    // therefore has to outlive the table.
    etapes.TirerNumeroSession = [this] { return FTirage; };
    return Creer<TAnalyseRequeteXML>(std::move(ABlackList), FOptions, &CleRsaEssai(),
                                     std::move(etapes), TEnvironnementRegistresScolaires{},
                                     FHorloge);
  }

  // Opens a session the way a page load does, with a GET and no enciphered data. The client starts
  // with an empty key, an empty vector and counter 1; a returned session number of 0 would mean
  // that the table refused the creation.
  TClientEssai Ouvrir(TypeGenreEspace AGenre = TypeGenreEspace::Espace_Eleve) {
    TClientEssai client;
    client.Session = FAnalyse->CreerSession(*Echange("GET", "/eleve.html", ""), AGenre);
    return client;
  }

  // The call's reply as the browser reads it; AErreur receives the error code, if any.
  boost::json::object Appeler(TClientEssai& AClient, const std::string& ANom,
                              boost::json::object ADonnees, int* AErreur = nullptr,
                              bool AHttps = false, std::string ACorps = {}) {
    // The key is copied before the call because the order number and the payload of a reply are
    // read under the key the request was sent with, even when the call itself gives the session a
    // new one.
    std::string cleOrdre = AClient.Cle;
    // A body passed in is sent as it is, which lets a caller encipher it under an earlier vector
    // or damage it; only an empty one is built here from the name and data.
    if (ACorps.empty()) ACorps = AClient.Corps(ANom, ADonnees, cleOrdre);
    // Over HTTPS the payload is replaced by a clear JSON object, while the order number put in the
    // body by Corps stays enciphered.
    if (AHttps) {
      boost::json::object racine = boost::json::parse(ACorps).as_object();
      boost::json::object donnees;
      donnees["donnees"] = ADonnees;
      racine["donneesSec"] = std::move(donnees);
      ACorps = boost::json::serialize(racine);
    }
    TRef<TEchangeConnexionHttp> echange = Echange("POST", AClient.Chemin(cleOrdre), ACorps, AHttps);
    FAppel->ComposerReponse(*echange);
    boost::json::object reponse = boost::json::parse(echange->GetTexteReponse()).as_object();
    // -1 stands for "no error" because the codes checked by these tests are zero or more. It is
    // written on each call, so a value left from an earlier call can't be mistaken for this one's
    // result.
    if (AErreur) *AErreur = -1;
    // This is the error member at the top level of the reply. On a refusal the function returns
    // before the counter moves, so the client stays on the number it has just sent.
    if (const boost::json::value* erreur = reponse.if_contains("Erreur")) {
      if (AErreur) *AErreur = static_cast<int>(erreur->at("G").as_int64());
      return reponse;
    }
    std::string ordre = AClient.Dechiffrer(std::string(reponse.at("numeroOrdre").as_string()),
                                           cleOrdre, AClient.Vecteur);
    // The client uses odd numbers and the server answers with the next even one: a call sent with
    // 1 is answered with 2, and the client goes on with 3. Adding 2 keeps the client in step for
    // its next call.
    EXPECT_EQ(ordre, std::to_string(AClient.Compteur + 1));
    AClient.Compteur += 2;
    boost::json::object donnees;
    if (AHttps)
      donnees = reponse.at("donneesSec").as_object();
    else
      donnees = boost::json::parse(TClientEssai::Dechiffrer(
                                       std::string(reponse.at("donneesSec").as_string()), cleOrdre,
                                       AClient.Vecteur, FOptions.ActiverCompressionPourAES))
                    .as_object();
    // The clear payload is folded into the result under a key of its own, so a test can reach both
    // parts through one object.
    if (reponse.contains("donneesNonSec")) donnees["_nonSec"] = reponse.at("donneesNonSec");
    return donnees;
  }

  // FonctionParametres, which delivers the vector; the client switches to it at once.
  void Premier(TClientEssai& AClient) {
    boost::json::object donnees;
    donnees["Uuid"] = UuidEssai("vecteurDuClient1");
    std::string corps = AClient.Corps("FonctionParametres", donnees, "");
    AClient.Vecteur = "vecteurDuClient1";
    int erreur = 0;
    boost::json::object reponse =
        Appeler(AClient, "FonctionParametres", donnees, &erreur, false, corps);
    ASSERT_EQ(erreur, -1) << boost::json::serialize(reponse);
    EXPECT_EQ(TClientEssai::Reponse(reponse).at("Espace").as_string(), "essai");
  }

  // The login call is sent and its reply read under the key held before it; the client takes the
  // new key from that reply only afterwards. From then on its requests, order numbers included,
  // have to use the new key.
  void Authentifier(TClientEssai& AClient) {
    boost::json::object reponse = Appeler(AClient, "Authentification", {});
    AClient.Cle = std::string(TClientEssai::Reponse(reponse).at("Cle").as_string());
  }

  // Returns a null pointer once the session has ended, which is how tests see that a refusal
  // closed it. The table owns the session, so the pointer is looked up again after each call
  // instead of being kept across calls that may end it.
  TSessionXML* Session(const TClientEssai& AClient) {
    return FAnalyse->TrouverSession(AClient.Session);
  }

  // The table reads this clock, so Avancer ages sessions without any waiting. Members are
  // destroyed in reverse order of declaration: the handler goes first, then the table, and the
  // clock, the options and the drawn number it was built with go after it.
  THorlogeEssai FHorloge;
  TOptionsDialogueHttp FOptions;
  TRef<TGestionnaireEssai> FGestionnaire;
  uint32_t FTirage = 500;
  TRef<TAnalyseRequeteXML> FAnalyse;
  std::unique_ptr<TTraitementRequeteAppelFonction> FAppel;
};

// Traces the server's counter: the first call leaves it at 2, the first Echo at 4, the login at 6
// and the second Echo at 8. The Echo is repeated after the login to show that the same call works
// under the empty key and under the session's own.
TEST_F(DialogueTest, CallsAdvanceTheCounterByTwoAndUseTheStageKey) {
  TClientEssai client = Ouvrir();
  ASSERT_EQ(client.Session, 500u);
  Premier(client);
  EXPECT_EQ(Session(client)->NumeroOrdre(), 2u);
  EXPECT_EQ(Session(client)->Parametres().FVecteurInitialisationAES, "vecteurDuClient1");
  boost::json::object donnees;
  donnees["x"] = "é";
  boost::json::object reponse = Appeler(client, "Echo", donnees);
  EXPECT_EQ(TClientEssai::Reponse(reponse).at("Echo").at("x").as_string(), "é");
  EXPECT_EQ(reponse.at("nom").as_string(), "Echo");
  EXPECT_TRUE(reponse.at("Chrono").as_string().starts_with("Total = "));
  EXPECT_TRUE(reponse.at("_nonSec").at("vu").as_bool());
  Authentifier(client);
  EXPECT_TRUE(Session(client)->Authentifie());
  reponse = Appeler(client, "Echo", donnees);
  EXPECT_EQ(TClientEssai::Reponse(reponse).at("Echo").at("x").as_string(), "é");
  EXPECT_EQ(Session(client)->NumeroOrdre(), 8u);
}

// A replayed number, one two ahead and one under another key are refused: the counter does
// not move, and the session ends with the code of its stage.
TEST_F(DialogueTest, CounterAttacksInTheBody) {
  // The client's counter is 3 after the first call, so the refused numbers are 1 and 5; after a
  // login it is 5 and they become 3 and 7. The third variant sends the right number enciphered
  // under another key. A fresh session is opened for each combination, since the refusal ends it.
  for (bool authentifie : {false, true}) {
    for (int attaque = 0; attaque < 3; ++attaque) {
      TClientEssai client = Ouvrir();
      Premier(client);
      if (authentifie) Authentifier(client);
      TClientEssai pirate = client;
      if (attaque == 0) pirate.Compteur -= 2;
      if (attaque == 1) pirate.Compteur += 2;
      std::string cleOrdre = attaque == 2 ? std::string("autre") : client.Cle;
      boost::json::object racine =
          boost::json::parse(client.Corps("Echo", {}, client.Cle)).as_object();
      // Only the order number of a valid body is replaced, so the payload can't be what causes the
      // refusal.
      racine["numeroOrdre"] =
          TClientEssai::Chiffrer(std::to_string(pirate.Compteur), cleOrdre, client.Vecteur);
      int erreur = 0;
      // The URL carries the right number, so the body's number decides.
      Appeler(client, "Echo", {}, &erreur, false, boost::json::serialize(racine));
      EXPECT_EQ(erreur, authentifie ? 15 : 16) << attaque;
      EXPECT_EQ(Session(client), nullptr);
    }
  }
}

// VerifierPost checks the number in the URL before any call is handled. With the server at 2 it
// expects 3: the path carrying 1 is refused and the path carrying 3 accepted. Neither check moves
// the counter or ends the session, so the Echo sent afterwards with 3 still succeeds.
TEST_F(DialogueTest, WrongOrderNumberInTheUrlIsRefusedAndTheSessionLivesOn) {
  TClientEssai client = Ouvrir();
  Premier(client);
  TClientEssai pirate = client;
  pirate.Compteur -= 2;
  TRef<TEchangeConnexionHttp> echange = Echange("POST", pirate.Chemin(""), "");
  EXPECT_FALSE(FAnalyse->VerifierPost(*echange));
  EXPECT_EQ(echange->GetSuivi().Erreur, "Erreur numero ordre");
  ASSERT_NE(Session(client), nullptr);
  EXPECT_EQ(Session(client)->NumeroOrdre(), 2u);
  EXPECT_TRUE(FAnalyse->VerifierPost(*Echange("POST", client.Chemin(""), "")));
  Appeler(client, "Echo", {});
  // Session 0 and unknown sessions pass, and the call itself answers code 10.
  EXPECT_TRUE(FAnalyse->VerifierPost(*Echange("POST", "/appelfonction/0/ABC", "")));
  EXPECT_TRUE(FAnalyse->VerifierPost(*Echange("POST", "/appelfonction/10000000/ABC", "")));
  TClientEssai zero;
  int erreur = 0;
  Appeler(zero, "Echo", {}, &erreur);
  EXPECT_EQ(erreur, 10);
}

// The login call's own number, replayed once the session has its key, is read under that key:
// not taken for the number it held under the stage's empty key.
TEST_F(DialogueTest, TheLoginsNumberReplayedAfterItIsReadUnderTheSessionsKey) {
  // The same path is checked before and after the login. The first check reads 3 from it and
  // records it in the exchange's tracking data. The second can't read it under the new key, and
  // the recorded number stays 0 instead of repeating the 3 found earlier.
  TClientEssai client = Ouvrir();
  Premier(client);
  const std::string cheminLogin = client.Chemin("");
  const uint32_t numeroLogin = client.Compteur;
  TRef<TEchangeConnexionHttp> avant = Echange("POST", cheminLogin, "");
  EXPECT_TRUE(FAnalyse->VerifierPost(*avant));
  EXPECT_EQ(avant->GetSuivi().NumeroOrdre, numeroLogin);
  Authentifier(client);
  TRef<TEchangeConnexionHttp> rejoue = Echange("POST", cheminLogin, "");
  EXPECT_FALSE(FAnalyse->VerifierPost(*rejoue));
  EXPECT_EQ(rejoue->GetSuivi().NumeroOrdre, 0u);
  EXPECT_TRUE(FAnalyse->VerifierPost(*Echange("POST", client.Chemin(client.Cle), "")));
}

TEST_F(DialogueTest, RefusedPayloadsByStage) {
  enum Etape { Premiere, Anonyme, Authentifiee };
  struct Cas {
    const char* Nom;
    Etape Stade;
    // A plain function pointer is enough because the lambdas stored here capture nothing; what
    // they need from the client, its key and vector, comes as the second argument.
    std::string (*Abimer)(const std::string&, const TClientEssai&);
    int Code;
  };
  // Under a random session key a wrong-key payload now and then deciphers to valid padding,
  // and the call then fails later, on inflating. Pick a wrong key whose payload surely fails
  // at deciphering under the client's own key and vector.
  auto cleFausse = [](const std::string&, const TClientEssai& AClient) {
    for (int essai = 0;; ++essai) {
      // The payload is enciphered under "mauvaise0", "mauvaise1" and so on until the client's own
      // AES routine throws on it. The first 32 characters are the check value in hexadecimal, so
      // only what follows them is deciphered.
      std::string chiffre =
          TClientEssai::Chiffrer("{}", "mauvaise" + std::to_string(essai), "", true);
      try {
        TClientEssai::Aes(TClientEssai::DepuisHexa(chiffre.substr(32)), AClient.Cle,
                          AClient.Vecteur, false);
      } catch (const std::runtime_error&) {
        return chiffre;
      }
    }
  };
  // A payload that can't be deciphered gets the code of its stage: 12 on the first call, 17 while
  // anonymous, 14 once authenticated. One that isn't hexadecimal, or that deciphers but doesn't
  // inflate, gets 23. The 32-character case holds the check value and no ciphertext; the
  // 48-character one adds 16 digits, or 8 bytes, half an AES block.
  const Cas cas[] = {
      {"wrong key, first call", Premiere, cleFausse, 12},
      {"wrong key, anonymous", Anonyme, cleFausse, 17},
      {"wrong key, authenticated", Authentifiee, cleFausse, 14},
      {"flipped digit", Anonyme,
       [](const std::string& ATexte, const TClientEssai&) {
         std::string t = ATexte;
         // Index 40 lies past the 32 check digits, inside the first cipher block. Choosing between
         // two digits guarantees a change whatever the original was.
         t[40] = t[40] == 'A' ? 'B' : 'A';
         return t;
       },
       17},
      {"32 characters", Anonyme,
       [](const std::string& ATexte, const TClientEssai&) { return ATexte.substr(0, 32); }, 17},
      {"48 characters", Authentifiee,
       [](const std::string& ATexte, const TClientEssai&) { return ATexte.substr(0, 48); }, 14},
      {"non-hexadecimal", Anonyme,
       [](const std::string& ATexte, const TClientEssai&) {
         std::string t = ATexte;
         t[40] = 'Z';
         return t;
       },
       23},
      {"does not inflate", Anonyme,
       [](const std::string&, const TClientEssai&) {
         std::string texte = "{}";
         // Builds a payload with a matching check value and valid encryption around text that was
         // never deflated, so only the inflating step can fail. The key and vector are written out
         // because this case runs at the anonymous stage, where the key is still empty and the
         // vector is the one sent by Premier.
         return TClientEssai::Hexa(TClientEssai::Md5(texte)) +
                TClientEssai::Hexa(TClientEssai::Aes(texte, "", "vecteurDuClient1", true));
       },
       23},
  };
  for (const Cas& c : cas) {
    TClientEssai client = Ouvrir();
    if (c.Stade != Premiere) Premier(client);
    if (c.Stade == Authentifiee) Authentifier(client);
    std::string nom = c.Stade == Premiere ? "FonctionParametres" : "Echo";
    // The smallest payload: one block, which a flipped digit leaves without its padding.
    boost::json::object racine =
        boost::json::parse(client.CorpsRacine(nom, {}, client.Cle)).as_object();
    // Everything else in the body stays valid, including the order number, so the expected code
    // can only come from the payload.
    racine["donneesSec"] = c.Abimer(std::string(racine["donneesSec"].as_string()), client);
    int erreur = 0;
    Appeler(client, nom, {}, &erreur, false, boost::json::serialize(racine));
    EXPECT_EQ(erreur, c.Code) << c.Nom;
    EXPECT_EQ(Session(client), nullptr) << c.Nom;
  }
}

TEST_F(DialogueTest, InflationPastTheLimitEndsTheCallWithCode23) {
  // The limit applies to what comes out of inflating, which is hexadecimal text with two digits
  // per byte. With 20 characters of JSON around the value, 400 letters make 840 digits and pass,
  // while 600 make 1240 and exceed the limit of 1000, although the 620 bytes they stand for would
  // not.
  FOptions.TailleMaxDecompression = 1000;
  FAnalyse = CreerAnalyse();
  FAnalyse->SetGestionnaireRequetes(FGestionnaire);
  FAppel = std::make_unique<TTraitementRequeteAppelFonction>(FAnalyse);
  TClientEssai client = Ouvrir();
  Premier(client);
  boost::json::object grand;
  grand["x"] = std::string(400, 'a');
  Appeler(client, "Echo", grand);
  grand["x"] = std::string(600, 'a');
  int erreur = 0;
  Appeler(client, "Echo", grand, &erreur);
  EXPECT_EQ(erreur, 23);
}

TEST_F(DialogueTest, SessionLifetimes) {
  struct Cas {
    const char* Nom;
    double AvantPremier;
    double ApresPremier;
    int Code;
  };
  // Before its first call a session survives 300 s of idleness but not 301. After that call longer
  // gaps are accepted, and the last row tests total age instead.
  const Cas cas[] = {
      {"300 s idle before the first call", 300, 0, -1},
      {"301 s idle before the first call", 301, 0, 10},
      {"25 h after the first call", 0, 25 * 3600.0, 10},
  };
  for (const Cas& c : cas) {
    TClientEssai client = Ouvrir();
    FHorloge.Avancer(c.AvantPremier);
    int erreur = 0;
    // The first call is made by hand here because Premier requires success, while the 301 s row
    // expects code 10. As in Premier, the body is built before the client changes its vector.
    if (c.AvantPremier > 0) {
      boost::json::object donnees;
      donnees["Uuid"] = UuidEssai("v");
      std::string corps = client.Corps("FonctionParametres", donnees, "");
      client.Vecteur = "v";
      Appeler(client, "FonctionParametres", donnees, &erreur, false, corps);
      EXPECT_EQ(erreur, c.Code) << c.Nom;
      continue;
    }
    Premier(client);
    // Used every 10 minutes: never idle, but 25 hours old.
    for (double ecoule = 0; ecoule + 600 < c.ApresPremier; ecoule += 600) {
      FHorloge.Avancer(600);
      Appeler(client, "Echo", {}, &erreur);
      ASSERT_EQ(erreur, -1);
    }
    FHorloge.Avancer(600);
    Appeler(client, "Echo", {}, &erreur);
    EXPECT_EQ(erreur, c.Code) << c.Nom;
  }
}

// A session that starts with another call is refused with code 10 and removed, so the client can't
// follow up with the right first call on the same number.
TEST_F(DialogueTest, FirstCallMustBeFonctionParametres) {
  TClientEssai client = Ouvrir();
  int erreur = 0;
  Appeler(client, "Echo", {}, &erreur);
  EXPECT_EQ(erreur, 10);
  EXPECT_EQ(Session(client), nullptr);
}

// In the HTTPS reply donneesSec is a JSON object that can be read directly, whereas numeroOrdre
// still has to be deciphered. The call was sent with 3, hence the 4.
TEST_F(DialogueTest, HttpsCarriesDataInClearAndTheOrderNumberEnciphered) {
  TClientEssai client = Ouvrir();
  Premier(client);
  boost::json::object parametres;
  parametres["clair"] = 1;
  boost::json::object donnees;
  donnees["donnees"] = parametres;
  boost::json::object racine = boost::json::parse(client.Corps("Echo", {}, "")).as_object();
  racine["donneesSec"] = donnees;
  TRef<TEchangeConnexionHttp> echange =
      Echange("POST", client.Chemin(""), boost::json::serialize(racine), true);
  FAppel->ComposerReponse(*echange);
  boost::json::object reponse = boost::json::parse(echange->GetTexteReponse()).as_object();
  EXPECT_EQ(reponse.at("donneesSec").at("donnees").at("Echo").at("clair").as_int64(), 1);
  EXPECT_EQ(TClientEssai::Dechiffrer(std::string(reponse.at("numeroOrdre").as_string()), "",
                                     client.Vecteur),
            "4");
}

TEST_F(DialogueTest, RequestErrorsAndRowIdentifiers) {
  TClientEssai client = Ouvrir();
  Premier(client);
  // The identifier is enciphered by one call and read back by a later one, so both must use the
  // same session's row cipher. A negative number is read as 0 without an error, while 12
  // characters whose check digits don't match give code 22.
  boost::json::object reponse = TClientEssai::Reponse(Appeler(client, "ChiffrerIdent", {}));
  boost::json::object donnees;
  donnees["N"] = reponse.at("N");
  EXPECT_EQ(TClientEssai::Reponse(Appeler(client, "LireIdent", donnees)).at("N").as_int64(), 123);
  donnees["N"] = "-5";
  EXPECT_EQ(TClientEssai::Reponse(Appeler(client, "LireIdent", donnees)).at("N").as_int64(), 0);
  donnees["N"] = "ABCD12345678";
  int erreur = 0;
  Appeler(client, "LireIdent", donnees, &erreur);
  EXPECT_EQ(erreur, 22);

  struct Cas {
    const char* Nom;
    int Code;
  };
  for (const Cas& c : {Cas{"Refus", 4}, Cas{"Inconnue", 10}}) {
    TClientEssai autre = Ouvrir();
    Premier(autre);
    Appeler(autre, c.Nom, {}, &erreur);
    EXPECT_EQ(erreur, c.Code) << c.Nom;
  }
  FGestionnaire->Publie = false;
  // The refusal now falls on the very first call, so Premier, which asserts success, can't be
  // used.
  TClientEssai cache = Ouvrir();
  Appeler(cache, "FonctionParametres", {}, &erreur);
  EXPECT_EQ(erreur, 1);
}

TEST_F(DialogueTest, Deconnexion) {
  TClientEssai client = Ouvrir();
  Premier(client);
  boost::json::object donnees;
  donnees["DeconnexionManuelle"] = true;
  // The reply is still enciphered and numbered as usual although the session is gone afterwards.
  // The Erreur member read here sits inside the deciphered payload with G at 0, so Appeler doesn't
  // take it for a refusal.
  boost::json::object reponse = Appeler(client, "SaisieDeconnexion", donnees);
  EXPECT_EQ(boost::json::serialize(reponse.at("Erreur")), R"({"G":0,"Titre":"","Message":""})");
  EXPECT_EQ(Session(client), nullptr);
}

TEST_F(DialogueTest, SessionTableIsFullAtTenThousand) {
  auto connexion = Echange("GET", "/eleve.html", "");
  // Each creation draws a number of its own, as the server's draw mostly does: one number
  // drawn every time would have each creation probe past all the sessions made before it.
  for (size_t i = 0; i < TAnalyseRequeteXML::KNombreMaxSessions; ++i) {
    FTirage = static_cast<uint32_t>(500 + i);
    ASSERT_NE(FAnalyse->CreerSession(*connexion, TypeGenreEspace::Espace_Eleve), 0u);
  }
  FTirage = 500;
  EXPECT_EQ(FAnalyse->CreerSession(*connexion, TypeGenreEspace::Espace_Eleve), 0u);
  // Once they expire, the next creation finds room: the probe frees the expired holders.
  FHorloge.Avancer(301);
  FTirage = 600;
  // The drawn number 600 belongs to an expired session, yet the creation returns 0: the count of
  // sessions is tested before the number is probed, so expiry alone makes no room in a full table.
  // The cleaning brings the count down to 0, and the same draw then succeeds.
  EXPECT_EQ(FAnalyse->CreerSession(*connexion, TypeGenreEspace::Espace_Eleve), 0u)
      << "the table is still counted full until a look-up or the cleaning frees it";
  FAnalyse->NettoyerSessions(FHorloge.Maintenant());
  EXPECT_EQ(FAnalyse->NombreSessions(), 0u);
  EXPECT_EQ(FAnalyse->CreerSession(*connexion, TypeGenreEspace::Espace_Eleve), 600u);
}

// The idle passes of a busy loop come between every few requests: the cleaning scans the table
// at most once a second of the sessions' clock, and still frees what expired by then.
TEST_F(DialogueTest, TheIdleCleaningFreesAnExpiredSessionWithinASecond) {
  TRef<TServiceNettoyageSessions> service = Creer<TServiceNettoyageSessions>(*FAnalyse);
  service->SetActif(true);
  Ouvrir();
  // The first pass scans at 300.5 s and finds nothing to free. At 301.1 s the session has expired,
  // but only 0.6 s have gone by since that scan, so the pass does nothing. At 301.6 s the gap is
  // 1.1 s, and the scan frees it. NombreSessions still counts an expired session until then.
  FHorloge.Avancer(300.5);
  service->Executer();
  ASSERT_EQ(FAnalyse->NombreSessions(), 1u) << "not expired yet: idle for 300 s";
  FHorloge.Avancer(0.6);
  service->Executer();
  EXPECT_EQ(FAnalyse->NombreSessions(), 1u) << "expired, but the last scan was 0.6 s ago";
  FHorloge.Avancer(0.5);
  service->Executer();
  EXPECT_EQ(FAnalyse->NombreSessions(), 0u);
}

TEST_F(DialogueTest, DrawnNumberOfAnExpiredSessionIsReused) {
  auto connexion = Echange("GET", "/eleve.html", "");
  EXPECT_EQ(FAnalyse->CreerSession(*connexion, TypeGenreEspace::Espace_Eleve), 500u);
  // A number in use moves the creation to the next one, so a second draw of 500 gives 501. Once
  // the holder of 500 has expired, the probe frees it and gives the number out again.
  EXPECT_EQ(FAnalyse->CreerSession(*connexion, TypeGenreEspace::Espace_Eleve), 501u);
  FHorloge.Avancer(301);
  EXPECT_EQ(FAnalyse->CreerSession(*connexion, TypeGenreEspace::Espace_Eleve), 500u);
  FTirage = TAnalyseRequeteXML::KNumeroSessionMax;
  FHorloge.Avancer(1);
  EXPECT_EQ(FAnalyse->CreerSession(*connexion, TypeGenreEspace::Espace_Eleve), 9999999u);
  // Past the highest number the probe wraps to 1 and not to 0, since 0 is the value that reports a
  // failed creation.
  EXPECT_EQ(FAnalyse->CreerSession(*connexion, TypeGenreEspace::Espace_Eleve), 1u);
}

TEST_F(DialogueTest, ConnectionsDocument) {
  EXPECT_NE(FAnalyse->GetXMLConnexions().find("<Message>Aucune connexion en cours</Message>"),
            std::string::npos);
  TClientEssai client = Ouvrir();
  std::string texte = FAnalyse->GetXMLConnexions();
  // The expected line is searched in two pieces because the value of D1, which lies between them,
  // isn't fixed by the test.
  EXPECT_NE(texte.find("<ListeEspaces></ListeEspaces><ListeConnexions><Connexion D1=\""),
            std::string::npos);
  EXPECT_NE(texte.find(" S=\"500\" IP=\"192.0.2.1\" O=\"0\" P=\"0\" UA=\", Inconnu \"/>"),
            std::string::npos)
      << texte;
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST_F(DialogueTest, CommonSpaceKeepsTheEmptyVector) {
  TClientEssai client = Ouvrir(TypeGenreEspace::Espace_Commun);
  // No Uuid is sent, and the client keeps its empty vector too: the Echo that follows can be read
  // only if both sides still agree on it.
  Appeler(client, "FonctionParametres", {});
  ASSERT_NE(Session(client), nullptr);
  EXPECT_EQ(Session(client)->Parametres().FVecteurInitialisationAES, "");
  EXPECT_TRUE(TClientEssai::Reponse(Appeler(client, "Echo", {})).contains("Echo"));
}

TEST_F(DialogueTest, BadUuidEndsTheFirstCallWithCode23) {
  TClientEssai client = Ouvrir();
  boost::json::object donnees;
  // This is well-formed Base64 for the three bytes "ABC", so the decoding succeeds and it is the
  // RSA step that has no proper block to work on.
  donnees["Uuid"] = "QUJD";
  int erreur = 0;
  Appeler(client, "FonctionParametres", donnees, &erreur);
  EXPECT_EQ(erreur, 23);
}

// The numbers that handlers and uploads give back are enciphered with the key the browser
// holds at that stage: none before authentication.
TEST_F(DialogueTest, NumbersGivenBackUseTheStageKey) {
  TClientEssai client = Ouvrir();
  Premier(client);
  bool expiree = false;
  TypeHttpErreurRequete erreur = E::HttpErreurRequete_Aucune;
  auto connexion = Echange("POST", "/x", "");
  // Goes straight to the session, without Appeler: the number 3 comes in enciphered, and the 4 to
  // give back comes out enciphered the same way. This moves the session's counter, so the client's
  // is set to 5 by hand for the upload.
  std::string numero = Session(client)->ChiffrerNumeroOrdre(
      *connexion, TClientEssai::Chiffrer("3", "", client.Vecteur), expiree, erreur);
  ASSERT_FALSE(expiree);
  EXPECT_EQ(TClientEssai::Dechiffrer(numero, "", client.Vecteur), "4");
  client.Compteur = 5;
  // The upload is refused, but its answer still carries the next order number, 6, so the client
  // stays in step with a session that lives on.
  std::string reponse =
      FAnalyse->UploadFichier(*connexion, client.Session, std::make_unique<TFluxSerialisable>(),
                              "f", "a.txt", "s", TClientEssai::Chiffrer("5", "", client.Vecteur));
  boost::json::object racine = boost::json::parse(reponse).as_object();
  EXPECT_EQ(TClientEssai::Dechiffrer(std::string(racine.at("numeroOrdre").as_string()), "",
                                     client.Vecteur),
            "6");
  // Refused (no transfer announced): code 21 is not an end of session.
  ASSERT_NE(Session(client), nullptr);
  EXPECT_EQ(connexion->GetSuivi().Erreur, "HttpErreurRequete_PieceJointeRefuse");
}

TEST_F(DialogueTest, DebugFilesLeaveOutPasswordsAndAreOwnerOnly) {
  std::filesystem::path dossier = std::filesystem::temp_directory_path() / "calvane-debug-essai";
  // Files left by an interrupted run would satisfy the existence check, or break the one on
  // absence, so the folder is cleared first.
  std::filesystem::remove_all(dossier);
  FOptions.DossierDebug = dossier.string();
  FAnalyse = CreerAnalyse();
  FAnalyse->SetGestionnaireRequetes(FGestionnaire);
  FAppel = std::make_unique<TTraitementRequeteAppelFonction>(FAnalyse);
  // The debug flag belongs to the whole process, so its former value is kept and put back as soon
  // as the calls are done; otherwise later tests would write debug files as well.
  bool debug = OptionsLibrairies().debug;
  OptionsLibrairies().debug = true;
  TClientEssai client = Ouvrir();
  Premier(client);
  Appeler(client, "Echo", {});
  Authentifier(client);
  OptionsLibrairies().debug = debug;
  std::filesystem::path echo = dossier / "Requetes" / "Echo_racine_Reponse.json";
  EXPECT_TRUE(std::filesystem::exists(echo));
  EXPECT_EQ(ModeFichier(echo.string()), 0600);
  // The login's reply holds the session key, and no file may be written for it even with debugging
  // on.
  EXPECT_FALSE(
      std::filesystem::exists(dossier / "Requetes" / "Authentification_racine_Reponse.json"));
  std::filesystem::remove_all(dossier);
}

TEST(CleRsaEspaces, MadeAtFirstStartOwnerOnlyThenReadBack) {
  std::filesystem::path fichier =
      std::filesystem::temp_directory_path() / "calvane-cle-essai" / "cle_rsa_espaces";
  // Removing the folder makes the first ChargerOuCreer create the key and its parent folder; the
  // second call then has to read the same key back from disk.
  std::filesystem::remove_all(fichier.parent_path());
  TCleRsaEspaces cle = TCleRsaEspaces::ChargerOuCreer(fichier.string());
  EXPECT_EQ(ModeFichier(fichier.string()), 0600);
  TCleRsaEspaces relue = TCleRsaEspaces::ChargerOuCreer(fichier.string());
  EXPECT_EQ(relue.Module, cle.Module);
  EXPECT_EQ(relue.ExposantPrive, cle.ExposantPrive);
  EXPECT_NE(TCleRsaEspaces::Generer().Module, cle.Module);
  // The block is enciphered with the public half of the key just made and deciphered with the one
  // read back, which shows that the stored private half works and not merely that the numbers
  // match. The line break inserted after 64 characters imitates Base64 split into lines, which the
  // decoder has to accept.
  std::vector<uint8_t> bloc = ChiffrerRsa({'v', 'e', 'c'}, cle.ExposantPublic.data(),
                                          TCleRsaEspaces::KMots, cle.Module.data());
  std::string base64 =
      EncoderBase64(std::string_view(reinterpret_cast<const char*>(bloc.data()), bloc.size()));
  base64.insert(64, "\r\n");
  EXPECT_EQ(relue.DechiffrerBase64(base64), (std::vector<uint8_t>{'v', 'e', 'c'}));
  std::filesystem::remove_all(fichier.parent_path());
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// An empty string is the only sign of failure: a key from the earlier stage, text that isn't
// hexadecimal and an unknown session all give it, without an exception. A failure doesn't end the
// session either, as the successful read after the first one shows.
TEST_F(DialogueTest, DecrypterFluxUsesTheStageKeyAndFailsQuietly) {
  TClientEssai client = Ouvrir();
  Premier(client);
  EXPECT_EQ(
      FAnalyse->DecrypterFlux(TClientEssai::Chiffrer("{}", "", client.Vecteur), client.Session),
      "{}");
  Authentifier(client);
  EXPECT_EQ(
      FAnalyse->DecrypterFlux(TClientEssai::Chiffrer("{}", "", client.Vecteur), client.Session),
      "");
  EXPECT_EQ(FAnalyse->DecrypterFlux(TClientEssai::Chiffrer("{}", client.Cle, client.Vecteur),
                                    client.Session),
            "{}");
  EXPECT_EQ(FAnalyse->DecrypterFlux("ZZ", client.Session), "");
  EXPECT_EQ(FAnalyse->DecrypterFlux("", 12345), "");
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A blacklist whose verdicts the test sets.
class TBlackListDialogueEssai : public TBlackListServeurHttp {
 public:
  TBlackListDialogueEssai() : TBlackListServeurHttp(nullptr) {}
  bool EstBlackListe(IConnexionHttp&) override { return Liste; }
  bool EstProxyInterdit(IConnexionHttp&) override { return ProxyInterdit; }
  // Both verdicts are read at each query, so a test can change them after the session has been
  // opened.
  bool Liste = false;
  bool ProxyInterdit = false;
};

TEST_F(DialogueTest, ABlacklistedClientThroughAForbiddenProxyGetsCode6OtherwiseCode7) {
  struct TCas {
    bool Liste;
    bool ProxyInterdit;
    int Code;
  };
  for (TCas cas : {TCas{true, true, 6}, TCas{true, false, 7}, TCas{false, true, -1}}) {
    TRef<TBlackListDialogueEssai> liste = Creer<TBlackListDialogueEssai>();
    // The blacklist is handed over when the table is built, hence a new table and handler for each
    // case. The test keeps its own reference to the same list so it can change the verdicts later.
    FAnalyse = CreerAnalyse(liste);
    FAnalyse->SetGestionnaireRequetes(FGestionnaire);
    FAppel = std::make_unique<TTraitementRequeteAppelFonction>(FAnalyse);
    TClientEssai client = Ouvrir();
    Premier(client);
    // The verdicts are set only after the first call, which must still go through. A forbidden
    // proxy alone changes nothing; it only turns the code of a listed client from 7 into 6, and
    // the session ends in both refusals.
    liste->Liste = cas.Liste;
    liste->ProxyInterdit = cas.ProxyInterdit;
    int erreur = 0;
    Appeler(client, "Echo", {}, &erreur);
    EXPECT_EQ(erreur, cas.Code) << cas.Liste << cas.ProxyInterdit;
    EXPECT_EQ(Session(client) != nullptr, cas.Code == -1);
  }
}

TEST_F(DialogueTest, TheConnectionLineNamesTheBrowserAndTheSystemOfTheUserAgent) {
  TRef<TEchangeConnexionHttp> page =
      Echange("GET", "/eleve.html", "", false,
              "Mozilla/5.0 (X11; Linux x86_64; rv:20.0) Gecko/20100101 Firefox/20.0");
  // The line is taken from a session created by this exchange, since the fixture's default user
  // agent isn't recognised. Version 20.0 is shown as 20.
  const uint32_t numero = FAnalyse->CreerSession(*page, TypeGenreEspace::Espace_Eleve);
  ASSERT_NE(FAnalyse->TrouverSession(numero), nullptr);
  const std::string ligne = FAnalyse->TrouverSession(numero)->GetConnexionPourJournal();
  EXPECT_TRUE(ligne.ends_with(" UA=\"Firefox 20, Linux \"/>")) << ligne;
}

// The enciphered reply is made when it is read (by the listener as it writes it): the pieces
// around the payload give the bytes of the whole object serialised, members in their order,
// with or without the clear payload.
TEST_F(DialogueTest, AReplyMadeWhenReadHasTheBytesOfTheWholeObject) {
  TClientEssai client = Ouvrir();
  Premier(client);
  struct TCas {
    const char* Nom;
    std::vector<std::string> Membres;
  };
  for (const TCas& cas :
       {TCas{"Echo", {"nom", "session", "numeroOrdre", "donneesSec", "donneesNonSec"}},
        TCas{"ChiffrerIdent", {"nom", "session", "numeroOrdre", "donneesSec"}}}) {
    boost::json::object donnees;
    // The accent, the quote and the backslash make the comparison cover escaping as well as member
    // order.
    donnees["texte"] = "é\"\\";
    TRef<TEchangeConnexionHttp> echange =
        Echange("POST", client.Chemin(client.Cle), client.Corps(cas.Nom, donnees, client.Cle));
    FAppel->ComposerReponse(*echange);
    // The exchange is built without Appeler, so the counter has to be advanced by hand before the
    // next case uses the same session.
    client.Compteur += 2;
    EXPECT_TRUE(echange->TexteReponseAFaire()) << cas.Nom << ": made on the main thread";
    const std::string texte = echange->GetTexteReponse();
    const boost::json::object reponse = boost::json::parse(texte).as_object();
    // Parsing keeps members in their order, so serialising the result again gives the same text
    // only if the assembled pieces have the spacing, escaping and order of the JSON library.
    EXPECT_EQ(boost::json::serialize(reponse), texte) << cas.Nom;
    std::vector<std::string> membres;
    for (const auto& membre : reponse) membres.emplace_back(membre.key());
    EXPECT_EQ(membres, cas.Membres) << cas.Nom;
    const boost::json::object clair =
        boost::json::parse(
            TClientEssai::Dechiffrer(std::string(reponse.at("donneesSec").as_string()), client.Cle,
                                     client.Vecteur, FOptions.ActiverCompressionPourAES))
            .as_object();
    EXPECT_EQ(clair.at("nom").as_string(), cas.Nom);
  }
}

// The login gives the session its key while its own reply may still wait for the listener:
// read after a call under the new key, that reply is still enciphered under the key before.
TEST_F(DialogueTest, AReplyMadeLaterKeepsTheKeyItWasComposedUnder) {
  TClientEssai client = Ouvrir();
  Premier(client);
  TRef<TEchangeConnexionHttp> login =
      Echange("POST", client.Chemin(client.Cle), client.Corps("Authentification", {}, client.Cle));
  FAppel->ComposerReponse(*login);
  ASSERT_TRUE(login->TexteReponseAFaire());
  client.Compteur += 2;
  const std::string cleAvant = client.Cle;
  // The login's reply hasn't been read yet, so the new key is taken from the session itself.
  // Reading the reply here would produce its text before the later call and leave nothing to test.
  client.Cle = Session(client)->Parametres().FCleAES;
  ASSERT_NE(client.Cle, cleAvant);
  boost::json::object donnees;
  donnees["texte"] = "après";
  EXPECT_EQ(
      TClientEssai::Reponse(Appeler(client, "Echo", donnees)).at("Echo").at("texte").as_string(),
      "après");
  // The text is produced only now, after a call under the new key. It must still open with the key
  // held when it was composed, because the client needs it to learn the new one.
  const boost::json::object reponse = boost::json::parse(login->GetTexteReponse()).as_object();
  const boost::json::object clair =
      boost::json::parse(TClientEssai::Dechiffrer(std::string(reponse.at("donneesSec").as_string()),
                                                  cleAvant, client.Vecteur,
                                                  FOptions.ActiverCompressionPourAES))
          .as_object();
  EXPECT_EQ(TClientEssai::Reponse(clair).at("Cle").as_string(), client.Cle);
}

// The decipher and encipher lines of the journal "Performance": request name, timer text and
// the lengths of the payload before and after.
TEST_F(DialogueTest, EachCallWritesItsDecipherAndEncipherTimesToThePerformanceJournal) {
  TRef<TJournalLignesEssai> journal = Creer<TJournalLignesEssai>("Performance");
  TClientEssai client = Ouvrir();
  Premier(client);
  // Drops the lines written by the first call, so the two expected below belong to the Echo alone.
  journal->Lignes.clear();
  boost::json::object donnees;
  donnees["texte"] = "é";
  const std::string corps = client.Corps("Echo", donnees, client.Cle);
  const std::string envoye(boost::json::parse(corps).at("donneesSec").as_string());
  TRef<TEchangeConnexionHttp> echange = Echange("POST", client.Chemin(client.Cle), corps);
  // The reply has to be read before the lines are counted: the enciphering, and the line that
  // reports it, come with the making of its text.
  FAppel->ComposerReponse(*echange);
  const boost::json::object reponse = boost::json::parse(echange->GetTexteReponse()).as_object();
  const std::string recu(reponse.at("donneesSec").as_string());
  const std::string clair = TClientEssai::Dechiffrer(recu, client.Cle, client.Vecteur,
                                                     FOptions.ActiverCompressionPourAES);
  ASSERT_EQ(journal->Lignes.size(), 2u);
  // The units are alternatives and not a character class because "µ" takes two bytes in UTF-8,
  // which a class over single bytes couldn't match as one character.
  const std::string duree = R"(Total = [0-9]+[.,][0-9]{3} (ns|µs|ms|s) \(\))";
  std::smatch trouve;
  ASSERT_TRUE(std::regex_match(
      journal->Lignes[0], trouve,
      std::regex("Echo  - Déchiffrer - " + duree + " - ([0-9]+) - ([0-9]+) octets")))
      << journal->Lignes[0];
  EXPECT_EQ(trouve[2].str(), std::to_string(envoye.size()));
  // The deciphered text counts "é" as one character.
  EXPECT_EQ(trouve[3].str(),
            std::to_string(std::string(R"({"donnees":{"texte":"é"}})").size() - 1));
  ASSERT_TRUE(std::regex_match(
      journal->Lignes[1], trouve,
      std::regex("Echo - Chiffrer - " + duree + " - ([0-9]+) --> ([0-9]+) octets")))
      << journal->Lignes[1];
  // The reply's timer text may hold "µ": lengths count UTF-16 code units.
  EXPECT_EQ(trouve[2].str(), std::to_string(LongueurUtf16(clair)));
  EXPECT_EQ(trouve[3].str(), std::to_string(recu.size()));

  // Over HTTPS nothing is enciphered: both lines give lengths 0.
  client.Compteur += 2;
  journal->Lignes.clear();
  Appeler(client, "Echo", donnees, nullptr, true);
  ASSERT_EQ(journal->Lignes.size(), 2u);
  EXPECT_TRUE(journal->Lignes[0].ends_with(" - 0 - 0 octets")) << journal->Lignes[0];
  EXPECT_TRUE(journal->Lignes[1].ends_with(" - 0 --> 0 octets")) << journal->Lignes[1];
}

}  // namespace
}  // namespace calvane
