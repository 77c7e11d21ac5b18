#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <map>
#include <typeindex>

#include "http/espaces/SessionErreur.h"
#include "http/espaces/TraitementRequeteFichierBase64.h"
#include "http/espaces/TraitementRequetePolling.h"
#include "http/espaces/TraitementRequeteUploadFichier.h"
#include "http/espaces/TraitementRequeteUrlUnique.h"
#include "http/tests/EchangeEssai.h"
#include "platform/images/ImageBitmap.h"

namespace calvane {
namespace {

using E = TypeHttpErreurRequete;

class TSessionEssai : public TObjetInterfacable, public virtual ISessionHttpEspace {
  CALVANE_INTERFACES(TObjetInterfacable, ISessionHttpEspace)

 public:
  std::string ChiffrerNumeroOrdre(IConnexionHttp&, const std::string& ANumeroOrdreClient,
                                  bool& AExpiree, TypeHttpErreurRequete& AErreur) override {
    AExpiree = Expiree;
    if (Expiree) AErreur = E::HttpErreurRequete_PageExpiree_2;
    return "chiffre(" + ANumeroOrdreClient + ")";
  }
  std::string GetIdentifiantContenuUnique() override { return Contenu.Identifiant; }
  TypeContenuUnique RetirerContenuUnique() override { return std::exchange(Contenu, {}); }
  bool Expiree = false;
  TypeContenuUnique Contenu;
};

class TAnalyseEssai : public TObjetInterfacable, public virtual IAnalyseRequeteXML {
  CALVANE_INTERFACES(TObjetInterfacable, IAnalyseRequeteXML)

 public:
  TRef<ISessionHttpEspace> ObtenirSession(uint32_t ANumero) override {
    auto trouve = Sessions.find(ANumero);
    return trouve == Sessions.end() ? nullptr : TRef<ISessionHttpEspace>(trouve->second);
  }
  void SupprimerSession(uint32_t ANumero) override { Sessions.erase(ANumero); }
  std::string AppelFonction(IConnexionHttp&, TParametresAppelFonction&) override { return {}; }
  bool VerifierPost(IConnexionHttp&) override { return true; }
  void Polling(IConnexionHttp& AConnexion, TParametresRequetePolling& AParametres) override {
    Vus.push_back(&AParametres);
    AConnexion.SetReponseDifferee(true);
  }
  std::string UploadFichier(IConnexionHttp&, uint32_t ASession,
                            std::unique_ptr<TFluxSerialisable> AFlux, const std::string& AIDFichier,
                            const std::string& ANomFichier, const std::string& AIDSaisie,
                            const std::string& ANumeroOrdre) override {
    return std::to_string(ASession) + "|" + std::to_string(AFlux ? AFlux->Size() : -1) + "|" +
           AIDFichier + "|" + ANomFichier + "|" + AIDSaisie + "|" + ANumeroOrdre;
  }
  std::map<uint32_t, TRef<TSessionEssai>> Sessions;
  std::vector<TParametresRequetePolling*> Vus;
};

void Ecrire32(std::string& AOctets, uint32_t AValeur) {
  for (int i = 0; i < 4; ++i) AOctets.push_back(static_cast<char>(AValeur >> (8 * i)));
}

std::string Bmp(uint32_t ALargeur, uint32_t AHauteur) {
  uint32_t ligne = (ALargeur * 3 + 3) & ~3u;
  std::string octets = "BM";
  Ecrire32(octets, 54 + ligne * AHauteur);
  Ecrire32(octets, 0);
  Ecrire32(octets, 54);
  Ecrire32(octets, 40);
  Ecrire32(octets, ALargeur);
  Ecrire32(octets, AHauteur);
  octets += std::string("\x01\x00\x18\x00", 4);
  Ecrire32(octets, 0);
  Ecrire32(octets, ligne * AHauteur);
  for (int i = 0; i < 4; ++i) Ecrire32(octets, 0);
  octets.resize(octets.size() + ligne * AHauteur, '\x40');
  return octets;
}

TRef<TEchangeConnexionHttp> Envoi(const std::string& ACible, const std::string& AFichier) {
  TRequeteEssai requete;
  requete.Verbe = "POST";
  requete.Cible = ACible;
  requete.Entetes = {{"Content-Type", "multipart/form-data; boundary=XyZ"}};
  requete.Corps =
      "--XyZ\r\nContent-Disposition: form-data; name=\"fichier\"; filename=\"a.bin\"\r\n"
      "Content-Type: application/octet-stream\r\n\r\n" +
      AFichier + "\r\n--XyZ--\r\n";
  return EchangeEssai(requete);
}

boost::json::object Json(const std::string& ATexte) {
  return boost::json::parse(ATexte).as_object();
}

TEST(SessionErreur, RepliesOfEachCode) {
  EXPECT_EQ(
      TSessionErreur::RenvoyerErreur(E::HttpErreurRequete_Publication),
      "{\"Erreur\":{\"G\":1,\"Titre\":\"Impossible d'afficher la page\",\"Message\":\"La page "
      "que vous recherchez est actuellement indisponible ou inexistante\"}}");
  EXPECT_EQ(TSessionErreur::RenvoyerErreur(E::HttpErreurRequete_BlackList),
            "{\"Erreur\":{\"G\":7,\"Titre\":\"Votre adresse IP est provisoirement suspendue !\","
            "\"Message\":\"\"}}");
  struct Cas {
    E Code;
    const char* Titre;
    const char* Message;
  };
  const Cas cas[] = {
      {E::HttpErreurRequete_Aucune, "Impossible d'afficher la page", ""},
      {E::HttpErreurRequete_ModeExclusif, "Le site est momentanément indisponible !",
       "La base de l'établissement est en cours de maintenance.\r\nVeuillez recharger la page "
       "ultérieurement."},
      {E::HttpErreurRequete_FichierAltere, "Impossible d'afficher la page", ""},
      {E::HttpErreurRequete_AccesRefuse, "Accès refusé", ""},
      {E::HttpErreurRequete_ToutesLesSessionsOccupees, "Le site est momentanément indisponible !",
       "Toutes les sessions utilisateurs sont occupées"},
      {E::HttpErreurRequete_Identification, "", ""},
      {E::HttpErreurRequete_Authentification, "", ""},
      {E::HttpErreurRequete_PageExpiree_1, "La page a expiré ! (1)", ""},
      {E::HttpErreurRequete_PageExpiree_10, "La page a expiré ! (10)", ""},
      {E::HttpErreurRequete_Exception, "Impossible d'afficher la page", ""},
      {E::HttpErreurRequete_EspacePublication, "Impossible d'afficher la page",
       "La page que vous recherchez est actuellement indisponible ou inexistante"},
  };
  for (const Cas& c : cas) {
    boost::json::object erreur = Json(TSessionErreur::RenvoyerErreur(c.Code))["Erreur"].as_object();
    EXPECT_EQ(erreur["G"].as_int64(), static_cast<int>(c.Code));
    EXPECT_EQ(erreur["Titre"].as_string(), c.Titre) << static_cast<int>(c.Code);
    EXPECT_EQ(erreur["Message"].as_string(), c.Message) << static_cast<int>(c.Code);
  }
  EXPECT_EQ(NomErreurRequete(E::HttpErreurRequete_Aucune), "");
  EXPECT_EQ(NomErreurRequete(E::HttpErreurRequete_EspacePublication),
            "HttpErreurRequete_EspacePublication");
}

class EspacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FAnalyse = Creer<TAnalyseEssai>();
    FSession = Creer<TSessionEssai>();
    FAnalyse->Sessions[5] = FSession;
  }
  TRef<TAnalyseEssai> FAnalyse;
  TRef<TSessionEssai> FSession;
};

TEST_F(EspacesTest, Base64ToUnknownSessionAnswersExpiredPage) {
  TTraitementRequeteFichierBase64 traitement(FAnalyse, 4'000'000);
  auto echange = Envoi("/fichierbase64/?NumeroDeSession=9&GenreUpload=0", "abc");
  traitement.ComposerReponse(*echange);
  EXPECT_EQ(echange->GetTexteReponse(),
            TSessionErreur::RenvoyerErreur(E::HttpErreurRequete_PageExpiree_1));
  EXPECT_EQ(echange->GetSuivi().Erreur, "HttpErreurRequete_PageExpiree_1");
  EXPECT_EQ(echange->GetSuivi().NomAppel, "fichierbase64");
  EXPECT_EQ(echange->GetSuivi().NumeroSession, 9u);
}

TEST_F(EspacesTest, Base64OfAFileBreaksLinesEvery76Characters) {
  TTraitementRequeteFichierBase64 traitement(FAnalyse, 4'000'000);
  // Kind 256: only the low byte counts.
  auto echange =
      Envoi("/fichierbase64/?NumeroDeSession=5&GenreUpload=256&NumeroOrdreCommunication=o1",
            std::string(57, 'A'));
  traitement.ComposerReponse(*echange);
  boost::json::object reponse = Json(echange->GetTexteReponse());
  EXPECT_EQ(reponse["numeroOrdre"].as_string(), "chiffre(o1)");
  std::string attendu;
  for (int i = 0; i < 19; ++i) attendu += "QUFB";
  EXPECT_EQ(reponse["reponse"].as_string(), attendu + "\r\n");
  EXPECT_EQ(echange->GetSuivi().Erreur, "");
}

TEST_F(EspacesTest, ExpiredSessionIsRemovedAndOnlyTheOrderNumberSent) {
  FSession->Expiree = true;
  TTraitementRequeteFichierBase64 traitement(FAnalyse, 4'000'000);
  auto echange = Envoi("/fichierbase64/?NumeroDeSession=5&GenreUpload=0", "abc");
  traitement.ComposerReponse(*echange);
  EXPECT_EQ(echange->GetTexteReponse(), "{\"numeroOrdre\":\"chiffre()\"}");
  EXPECT_EQ(FAnalyse->Sessions.count(5), 0u);
  EXPECT_EQ(echange->GetSuivi().Erreur, "HttpErreurRequete_PageExpiree_2");
}

TEST_F(EspacesTest, PicturesAreShrunkToFitAndSentAsPng) {
  struct Cas {
    uint32_t Largeur, Hauteur;
    int LargeurAttendue, HauteurAttendue;
    const char* Message;
  };
  const Cas cas[] = {
      {640, 480, 320, 240,
       "La taille d'une image ne doit pas dépasser 320x240. L'image a été redimensionnée en "
       "320x240"},
      {300, 600, 120, 240,
       "La taille d'une image ne doit pas dépasser 320x240. L'image a été redimensionnée en "
       "120x240"},
      {321, 100, 320, 100,
       "La taille d'une image ne doit pas dépasser 320x240. L'image a été redimensionnée en "
       "320x100"},
      {320, 240, 320, 240, ""},
  };
  TTraitementRequeteFichierBase64 traitement(FAnalyse, 4'000'000);
  for (const Cas& c : cas) {
    auto echange =
        Envoi("/fichierbase64/?NumeroDeSession=5&GenreUpload=1", Bmp(c.Largeur, c.Hauteur));
    traitement.ComposerReponse(*echange);
    boost::json::object image = Json(echange->GetTexteReponse())["reponse"].as_object();
    EXPECT_EQ(image["message"].as_string(), c.Message);
    std::string base64(image["base64"].as_string());
    std::string png;
    // Decoded back through the toolkit to read its size.
    static const std::string alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    uint32_t tampon = 0;
    int bits = 0;
    for (char car : base64) {
      size_t v = alphabet.find(car);
      if (v == std::string::npos) continue;
      tampon = (tampon << 6) | static_cast<uint32_t>(v);
      bits += 6;
      if (bits >= 8) {
        bits -= 8;
        png.push_back(static_cast<char>((tampon >> bits) & 0xFF));
      }
    }
    auto relue = TImageBitmap::Charger(std::vector<uint8_t>(png.begin(), png.end()), 1'000'000);
    EXPECT_EQ(relue->Format(), TypeFormatImage::Png);
    EXPECT_EQ(relue->Largeur(), c.LargeurAttendue) << c.Largeur << "x" << c.Hauteur;
    EXPECT_EQ(relue->Hauteur(), c.HauteurAttendue) << c.Largeur << "x" << c.Hauteur;
  }
}

TEST_F(EspacesTest, BadOrHugePictureGivesTheLoadingMessage) {
  TTraitementRequeteFichierBase64 traitement(FAnalyse, 100'000);
  for (const std::string& fichier :
       {std::string("pas une image"), Bmp(1000, 1000), Bmp(64, 64).substr(0, 60)}) {
    auto echange = Envoi("/fichierbase64/?NumeroDeSession=5&GenreUpload=1", fichier);
    traitement.ComposerReponse(*echange);
    boost::json::object reponse = Json(echange->GetTexteReponse());
    EXPECT_EQ(reponse["numeroOrdre"].as_string(), "chiffre()");
    boost::json::object image = reponse["reponse"].as_object();
    EXPECT_FALSE(image.contains("base64")) << fichier.size();
    EXPECT_EQ(image["message"].as_string(), "Une erreur s'est produite au chargement de l'image");
  }
  auto vide = Envoi("/fichierbase64/?NumeroDeSession=5&GenreUpload=1", "");
  traitement.ComposerReponse(*vide);
  EXPECT_EQ(vide->GetTexteReponse(),
            "{\"numeroOrdre\":\"chiffre()\",\"reponse\":{\"message\":\"\"}}");
}

TEST_F(EspacesTest, PollingOffIsForbidden) {
  bool actif = false;
  TTraitementRequetePolling traitement(FAnalyse, [&] { return actif; });
  TRequeteEssai requete;
  requete.Verbe = "POST";
  requete.Corps = "{\"session\":5,\"numeroOrdre\":\"n\"}";
  auto echange = EchangeEssai(requete);
  echange->SetReponseDifferee(true);
  traitement.ComposerReponse(*echange);
  EXPECT_EQ(echange->GetStatut(), 403);
  EXPECT_FALSE(echange->GetReponseDifferee());
  EXPECT_TRUE(FAnalyse->Vus.empty());
}

TEST_F(EspacesTest, PollingRetryReusesItsParameters) {
  TTraitementRequetePolling traitement(FAnalyse, [] { return true; });
  TRequeteEssai requete;
  requete.Verbe = "POST";
  requete.Corps = "{\"session\":5,\"numeroOrdre\":\"n7\"}";
  auto echange = EchangeEssai(requete);
  traitement.ComposerReponse(*echange);
  ASSERT_EQ(FAnalyse->Vus.size(), 1u);
  EXPECT_EQ(FAnalyse->Vus[0]->NumeroSession, 5u);
  EXPECT_EQ(FAnalyse->Vus[0]->NumeroOrdreChiffre, "n7");
  traitement.ComposerReponse(*echange);
  ASSERT_EQ(FAnalyse->Vus.size(), 2u);
  EXPECT_EQ(FAnalyse->Vus[1], FAnalyse->Vus[0]);

  for (const char* corps : {"pas du json", "[1,2]", "{\"session\":-4,\"numeroOrdre\":3}",
                            "{\"session\":99999999999}"}) {
    requete.Corps = corps;
    auto autre = EchangeEssai(requete);
    traitement.ComposerReponse(*autre);
    EXPECT_EQ(FAnalyse->Vus.back()->NumeroSession, 0u) << corps;
    EXPECT_EQ(FAnalyse->Vus.back()->NumeroOrdreChiffre, "") << corps;
  }
}

TEST_F(EspacesTest, UploadHandsEverythingToTheAnalyser) {
  TTraitementRequeteUploadFichier traitement(FAnalyse);
  auto echange = Envoi(
      "/uploadfichier/?NomFichier=a.txt&NumeroDeSession=5&IDFichier=F&IDSaisie=S"
      "&NumeroOrdreCommunication=o",
      "12345");
  traitement.ComposerReponse(*echange);
  EXPECT_EQ(echange->GetTexteReponse(), "5|5|F|a.txt|S|o");
}

TEST_F(EspacesTest, OneTimeLinkServesOnce) {
  FSession->Contenu = {"ab12", std::make_unique<TMemoryStream>("contenu"), "text/plain", "UTF-8"};
  TTraitementRequeteUrlUnique traitement(FAnalyse);
  TRequeteEssai requete;
  requete.Cible = "/UrlUnique?S=5&ID=AB12";
  auto premier = EchangeEssai(requete);
  premier->SetCacheControl("no-cache");
  traitement.ComposerReponse(*premier);
  ASSERT_NE(premier->GetFluxReponse(), nullptr);
  EXPECT_EQ(premier->GetFluxReponse()->Size(), 7);
  EXPECT_EQ(premier->GetContentType(), "text/plain");
  EXPECT_EQ(premier->GetCacheControl(), "");
  auto second = EchangeEssai(requete);
  traitement.ComposerReponse(*second);
  EXPECT_EQ(second->GetStatut(), 404);
  requete.Cible = "/UrlUnique?S=6&ID=AB12";
  auto inconnue = EchangeEssai(requete);
  traitement.ComposerReponse(*inconnue);
  EXPECT_EQ(inconnue->GetStatut(), 404);
}

TEST(FiltresEspaces, PrefixesIgnoreLetterCase) {
  TFiltreRequetePolling polling(TypeGenreRequeteHttp::GRH_Post);
  TFiltreRequeteUrlUnique unique(TypeGenreRequeteHttp::GRH_Get);
  TFiltreRequeteFichierBase64 base64(TypeGenreRequeteHttp::GRH_Post);
  TFiltreRequeteUploadFichier upload(TypeGenreRequeteHttp::GRH_Post);
  EXPECT_TRUE(polling.EstConcernePar("/Polling"));
  EXPECT_TRUE(polling.EstConcernePar("/POLLING/x"));
  EXPECT_FALSE(polling.EstConcernePar("/poll"));
  EXPECT_TRUE(unique.EstConcernePar("/urlunique?S=1"));
  EXPECT_TRUE(base64.EstConcernePar("/FichierBase64/"));
  EXPECT_FALSE(base64.EstConcernePar("/fichierbase64"));
  EXPECT_TRUE(upload.EstConcernePar("/UploadFichier/x"));
}

}  // namespace
}  // namespace calvane
