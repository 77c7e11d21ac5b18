#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/formatage/DateHeure.h"
#include "foundation/formatage/XmlUtilitaire.h"
#include "http/blacklist/BlackListServeurHttp.h"
#include "http/commun/CustomJournal.h"
#include "http/tests/EchangeEssai.h"
#include "http/tests/PersistanceMemoire.h"

namespace calvane {
namespace {

using E = TypeEvenementAccesSurSite;

// Keeps the lines written to "Blacklist".
class TJournalMemoire : public TCustomJournal {
 public:
  TJournalMemoire() : TCustomJournal("Blacklist", false, 1, true, "") {}
  void EcrireLigne(const std::string& ATexte) override { Lignes.push_back(ATexte); }
  std::string GetTypeMime() override { return "text/xml"; }
  std::vector<std::string> Lignes;
};

using TStockageMemoire = TPersistanceMemoire;

// A blacklist whose clock the test moves.
class TBlackListEssai : public TBlackListServeurHttp {
 public:
  using TBlackListServeurHttp::TBlackListServeurHttp;
  TDateTime Horloge = EncoderDateHeure(2024, 3, 4, 10, 0, 0);
  void Avancer(int AMinutes) { Horloge += AMinutes / 1440.0; }

 protected:
  TDateTime Maintenant() override { return Horloge; }
};

TRef<TEchangeConnexionHttp> Requete(const std::string& AAdresse,
                                    const std::string& AXForwardedFor = {}) {
  TRequeteEssai requete;
  requete.AdresseDistante = AAdresse;
  if (!AXForwardedFor.empty()) requete.Entetes = {{"X-Forwarded-For", AXForwardedFor}};
  return EchangeEssai(requete);
}

TPlagesAdressesIp Proxys(const std::string& ATexte) {
  TPlagesAdressesIp plages;
  plages.Initialiser(ATexte);
  return plages;
}

class BlackListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FJournal = Creer<TJournalMemoire>();
    FStockage = Creer<TStockageMemoire>();
    FListe = Creer<TBlackListEssai>(FStockage, Proxys("10.0.0.1;10.0.0.2"));
    FListe->SetQuarantaineIPSuspecte(true);
    FListe->SetDureeQuarantaineIPSuspecte(1);  // 5 minutes
  }
  void Signaler(const std::string& AAdresse, E AEvenement, int AFois = 1,
                const std::string& AXForwardedFor = {}) {
    for (int i = 0; i < AFois; ++i)
      FListe->SignalerEvenement(Requete(AAdresse, AXForwardedFor).get(), AEvenement);
  }
  bool Refuse(const std::string& AAdresse, const std::string& AXForwardedFor = {}) {
    return FListe->EstBlackListe(*Requete(AAdresse, AXForwardedFor));
  }
  TRef<TJournalMemoire> FJournal;
  TRef<TStockageMemoire> FStockage;
  TRef<TBlackListEssai> FListe;
};

TEST_F(BlackListTest, FifthRefusedIdentificationBlacklistsAtThreshold800) {
  EXPECT_EQ(FListe->GetSeuil(), 800);
  Signaler("192.0.2.7", E::E_A_IdentificationRefuse, 4);
  EXPECT_FALSE(Refuse("192.0.2.7"));
  EXPECT_EQ(FListe->Enregistrement("192.0.2.7")->ComportementAnormal, 800);
  Signaler("192.0.2.7", E::E_A_IdentificationRefuse);
  EXPECT_TRUE(Refuse("192.0.2.7"));
  EXPECT_FALSE(Refuse("192.0.2.8"));
  auto ligne = FListe->Enregistrement("192.0.2.7");
  EXPECT_EQ(ligne->NombreEntreeEnBlackList, 1);
  EXPECT_EQ(ligne->IdentificationRefuse, 5);
}

TEST_F(BlackListTest, AcceptedAuthenticationKeepsQuarantineWhileScoreStaysAbove) {
  Signaler("192.0.2.7", E::E_A_IdentificationRefuse, 6);
  Signaler("192.0.2.7", E::E_A_AuthentificationAccepte);
  EXPECT_EQ(FListe->Enregistrement("192.0.2.7")->ComportementAnormal, 960);
  EXPECT_TRUE(Refuse("192.0.2.7"));
  Signaler("192.0.2.7", E::E_A_AuthentificationAccepte);
  EXPECT_EQ(FListe->Enregistrement("192.0.2.7")->ComportementAnormal, 720);
  EXPECT_FALSE(Refuse("192.0.2.7"));
}

TEST_F(BlackListTest, PrivilegedAddressIsNeverRefused) {
  EXPECT_TRUE(FListe->AjouterIPAdressePrivilegiee("192.0.2.9"));
  EXPECT_FALSE(FListe->AjouterIPAdressePrivilegiee("192.0.2.9"));
  Signaler("192.0.2.9", E::E_A_AuthentificationRefuse, 20);
  EXPECT_TRUE(FListe->Enregistrement("192.0.2.9")->EnBlackList);
  EXPECT_FALSE(Refuse("192.0.2.9"));
}

TEST_F(BlackListTest, ExpiredQuarantineLetsThroughOnceAndTakes300) {
  Signaler("192.0.2.7", E::E_A_IdentificationRefuse, 6);  // 1200
  FListe->Avancer(4);
  EXPECT_TRUE(Refuse("192.0.2.7"));
  FListe->Avancer(1);
  EXPECT_FALSE(Refuse("192.0.2.7"));
  auto ligne = FListe->Enregistrement("192.0.2.7");
  EXPECT_FALSE(ligne->EnBlackList);
  EXPECT_EQ(ligne->ComportementAnormal, 900);
}

TEST_F(BlackListTest, RefusedRequestsKeepTheClientInQuarantine) {
  Signaler("192.0.2.7", E::E_A_IdentificationRefuse, 5);
  for (int i = 0; i < 3; ++i) {
    FListe->Avancer(4);
    ASSERT_TRUE(Refuse("192.0.2.7"));
    Signaler("192.0.2.7", E::E_A_AccesSurPageBlackList);
  }
  EXPECT_EQ(FListe->Enregistrement("192.0.2.7")->AccesSurPageBlackList, 3);
}

TEST_F(BlackListTest, WrongRecoveryCodeRaisesToThresholdButNeverLowers) {
  Signaler("192.0.2.7", E::E_A_RecuperationMotDePasseCodeInvalide);
  EXPECT_EQ(FListe->Enregistrement("192.0.2.7")->ComportementAnormal, 800);
  EXPECT_FALSE(Refuse("192.0.2.7"));
  Signaler("192.0.2.7", E::E_A_AccesSurPagePublique);
  EXPECT_TRUE(Refuse("192.0.2.7"));

  Signaler("192.0.2.8", E::E_A_IdentificationRefuse, 6);
  Signaler("192.0.2.8", E::E_A_RecuperationMotDePasseCodeInvalide);
  EXPECT_EQ(FListe->Enregistrement("192.0.2.8")->ComportementAnormal, 1200);
  EXPECT_TRUE(Refuse("192.0.2.8"));
}

TEST_F(BlackListTest, ScoreTable) {
  struct Cas {
    E Evenement;
    int32_t Depart;
    int32_t Attendu;
  };
  const Cas cas[] = {
      {E::E_A_Aucun, 100, 100},
      {E::E_A_AccesSurPagePublique, 100, 120},
      {E::E_A_AccesSurPagePriveRefuse, 100, 200},
      {E::E_A_AccesSurPagePriveAutorise, 100, 90},
      {E::E_A_AccesSurPagePriveAutorise, 10, 0},
      {E::E_A_IdentificationAccepte, 100, 100},
      {E::E_A_AuthentificationAccepte, 300, 60},
      {E::E_A_AuthentificationAccepte, 240, 0},
      {E::E_A_AuthentificationRefuse, 100, 300},
      {E::E_A_DeConnexionAccepte, 100, 100},
      {E::E_A_AccesSurPageBlackList, 100, 110},
      {E::E_A_AccesSurGadgetAccepte, 100, 100},
      {E::E_A_ChiffrementRessourceIncorrect, 100, 300},
      {E::E_A_RecuperationMotDePasse, 100, 150},
      {E::E_A_RecuperationMotDePasseMailInvalide, 100, 250},
  };
  int rang = 0;
  for (const Cas& c : cas) {
    std::string adresse = "198.51.100." + std::to_string(++rang);
    // Private pages refused bring the start to a multiple of 100.
    Signaler(adresse, E::E_A_AccesSurPagePriveRefuse, c.Depart / 100);
    if (c.Depart % 100) Signaler(adresse, E::E_A_AccesSurPageBlackList, (c.Depart % 100) / 10);
    ASSERT_EQ(FListe->Enregistrement(adresse)->ComportementAnormal, c.Depart) << rang;
    Signaler(adresse, c.Evenement);
    EXPECT_EQ(FListe->Enregistrement(adresse)->ComportementAnormal, c.Attendu) << rang;
  }
}

TEST_F(BlackListTest, ThresholdAndSessionDurationBounds) {
  FListe->SetNombreTentativesAvantBlacklistage(11);
  EXPECT_EQ(FListe->GetSeuil(), 2000);
  FListe->SetNombreTentativesAvantBlacklistage(3);
  EXPECT_EQ(FListe->GetSeuil(), 600);
  FListe->SetDureeExpirationSession(10);
  EXPECT_EQ(FListe->GetDureeExpirationSession(), 15);
  FListe->SetDureeExpirationSession(45);
  EXPECT_EQ(FListe->GetDureeExpirationSession(), 45);
  EXPECT_EQ(TBlackListServeurHttp::MinutesDeQuarantaine(0), 1);
  EXPECT_EQ(TBlackListServeurHttp::MinutesDeQuarantaine(6), 1440);
  EXPECT_EQ(TBlackListServeurHttp::MinutesDeQuarantaine(7), 30);
}

TEST_F(BlackListTest, HardLimitMarksQuarantineWithoutReply) {
  Signaler("192.0.2.7", E::E_A_IdentificationRefuse, 10);
  EXPECT_FALSE(FListe->Enregistrement("192.0.2.7")->EnBlackListSansReponse);
  Signaler("192.0.2.7", E::E_A_IdentificationRefuse);
  EXPECT_TRUE(FListe->Enregistrement("192.0.2.7")->EnBlackListSansReponse);
  EXPECT_EQ(FListe->Enregistrement("192.0.2.7")->NombreEntreeEnBlackList, 1);
}

TEST_F(BlackListTest, ForwardedForOfAnUntrustedClientDoesNotChangeItsKey) {
  Signaler("192.0.2.7", E::E_A_IdentificationRefuse, 3, "203.0.113.1");
  Signaler("192.0.2.7", E::E_A_IdentificationRefuse, 2, "203.0.113.2, 203.0.113.3");
  EXPECT_EQ(FListe->Enregistrement("192.0.2.7")->IdentificationRefuse, 5);
  EXPECT_TRUE(Refuse("192.0.2.7", "203.0.113.9"));
}

TEST_F(BlackListTest, BehindTrustedProxiesTheKeyIsTheLastUntrustedHop) {
  // The client wrote the first entries itself: changing them must not give it a new key.
  Signaler("10.0.0.1", E::E_A_IdentificationRefuse, 3, "1.1.1.1, 203.0.113.5, 10.0.0.2");
  Signaler("10.0.0.1", E::E_A_IdentificationRefuse, 2, "9.9.9.9, 203.0.113.5, 10.0.0.2");
  auto ligne = FListe->Enregistrement("[10.0.0.2- 10.0.0.1] 203.0.113.5");
  ASSERT_TRUE(ligne);
  EXPECT_EQ(ligne->IdentificationRefuse, 5);
  EXPECT_EQ(ligne->IPOrigine, "203.0.113.5");
  EXPECT_TRUE(Refuse("10.0.0.1", "203.0.113.5, 10.0.0.2"));
  EXPECT_FALSE(Refuse("10.0.0.1", "203.0.113.6, 10.0.0.2"));

  TypeInfosBlackList infos = FListe->GetInfosBlackList(Requete("10.0.0.1", "203.0.113.5").get());
  EXPECT_TRUE(infos.EstUneAdresseXForwardedFor);
  EXPECT_EQ(infos.IpOrigine, "203.0.113.5");
  EXPECT_EQ(infos.AdresseIPAvecProxy, "[10.0.0.1] 203.0.113.5");
  EXPECT_EQ(FListe->GetInfosBlackList(nullptr).AdresseIP, "");
}

TEST_F(BlackListTest, PurgeDeletesIdleRowsAndKeepsQuarantineForItsDuration) {
  FListe->SetDureeQuarantaineIPSuspecte(5);  // 720 minutes
  Signaler("192.0.2.7", E::E_A_IdentificationRefuse, 5);
  Signaler("192.0.2.8", E::E_A_AccesSurPagePublique);
  FListe->Avancer(31);
  Signaler("192.0.2.9", E::E_A_Aucun);
  EXPECT_FALSE(FListe->Enregistrement("192.0.2.8"));
  ASSERT_TRUE(FListe->Enregistrement("192.0.2.7"));
  EXPECT_TRUE(FListe->Enregistrement("192.0.2.7")->EnBlackList);
  EXPECT_TRUE(Refuse("192.0.2.7"));
  FListe->Avancer(720);
  Signaler("192.0.2.9", E::E_A_Aucun);
  ASSERT_TRUE(FListe->Enregistrement("192.0.2.7"));
  EXPECT_FALSE(FListe->Enregistrement("192.0.2.7")->EnBlackList);
  Signaler("192.0.2.9", E::E_A_Aucun);
  EXPECT_FALSE(FListe->Enregistrement("192.0.2.7"));
}

TEST_F(BlackListTest, JournalLineAndXmlDocument) {
  FListe->EffacerBlackList();
  FJournal->Lignes.clear();
  Signaler("192.0.2.7", E::E_A_AuthentificationRefuse);
  Signaler("192.0.2.6", E::E_A_AccesSurPagePublique);
  ASSERT_EQ(FJournal->Lignes.size(), 2u);
  EXPECT_EQ(FJournal->Lignes[0],
            "<Action IP=\"192.0.2.7\" BL=\"0\" D=\"10:00:00\" PU=\"0\" PR=\"0\" R=\"0\" AA=\"0\" "
            "AR=\"1\" NB=\"0\" C=\"200\" RM=\"0\" EA=\"Authentification refusée\"/>");
  EXPECT_EQ(FListe->GetXml(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><?xml-stylesheet "
            "href=\"Journaux/Blacklist.xsl\" type=\"text/xsl\"?><Blacklist>"
            "<Action IP=\"192.0.2.7\" BL=\"0\" D=\"10:00:00\" PU=\"0\" PR=\"0\" R=\"0\" AA=\"0\" "
            "AR=\"1\" NB=\"0\" C=\"200\" RM=\"0\" EA=\"\"/>"
            "<Action IP=\"192.0.2.6\" BL=\"0\" D=\"10:00:00\" PU=\"1\" PR=\"0\" R=\"0\" AA=\"0\" "
            "AR=\"0\" NB=\"0\" C=\"20\" RM=\"0\" EA=\"\"/></Blacklist>");
}

TEST_F(BlackListTest, JournalEscapesAnOriginWrittenByTheClient) {
  FJournal->Lignes.clear();
  Signaler("10.0.0.1", E::E_A_Aucun, 1, "a\"/><x y=\"<&");
  ASSERT_EQ(FJournal->Lignes.size(), 1u);
  EXPECT_EQ(
      FJournal->Lignes[0].rfind("<Action IP=\"[10.0.0.1] a&quot;/&gt;&lt;x y=&quot;&lt;&amp;\"", 0),
      0u)
      << FJournal->Lignes[0];
}

TEST(BlackListParametres, ReadsTheSectionAndWritesItBack) {
  auto stockage = Creer<TStockageMemoire>(
      "<ROOT><SECURITE VERSION=\"1\"><DUREEEXPIRATIONSESSION>40</DUREEEXPIRATIONSESSION>"
      "<QUARANTAINEIPSUSPECTE>1</QUARANTAINEIPSUSPECTE>"
      "<DUREEQUARANTAINEIPSUSPECTE>x</DUREEQUARANTAINEIPSUSPECTE>"
      "<NOMBRETENTATIVESAVANTBLACKLISTAGE>2</NOMBRETENTATIVESAVANTBLACKLISTAGE>"
      "<IPPRIVILEGIEES><IP>192.0.2.2</IP><IP>192.0.2.1</IP></IPPRIVILEGIEES>"
      "<IPPROXYINTERDITES><IP>10.9.9.9</IP></IPPROXYINTERDITES></SECURITE></ROOT>");
  auto liste = Creer<TBlackListEssai>(stockage);
  EXPECT_EQ(liste->GetDureeExpirationSession(), 40);
  EXPECT_TRUE(liste->GetQuarantaineIPSuspecte());
  EXPECT_EQ(liste->GetDureeQuarantaineIPSuspecte(), 0);
  EXPECT_EQ(liste->GetSeuil(), 400);
  EXPECT_EQ(liste->GetIPAdressesPrivilegiees(),
            (std::vector<std::string>{"192.0.2.1", "192.0.2.2"}));
  EXPECT_EQ(stockage->Sauvegardes, 1);
  EXPECT_EQ(stockage->Document.EnTexte(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><SECURITE VERSION=\"1\">"
            "<DUREEEXPIRATIONSESSION>40</DUREEEXPIRATIONSESSION>"
            "<QUARANTAINEIPSUSPECTE>1</QUARANTAINEIPSUSPECTE>"
            "<DUREEQUARANTAINEIPSUSPECTE>0</DUREEQUARANTAINEIPSUSPECTE>"
            "<NOMBRETENTATIVESAVANTBLACKLISTAGE>2</NOMBRETENTATIVESAVANTBLACKLISTAGE>"
            "<IPPRIVILEGIEES><IP>192.0.2.1</IP><IP>192.0.2.2</IP></IPPRIVILEGIEES>"
            "<IPPROXYINTERDITES><IP>10.9.9.9</IP></IPPROXYINTERDITES></SECURITE></ROOT>\n");
  EXPECT_TRUE(liste->ModifierIPAdressePrivilegiee("192.0.2.1", "192.0.2.3"));
  EXPECT_FALSE(liste->ModifierIPAdressePrivilegiee("192.0.2.2", "192.0.2.3"));
  EXPECT_EQ(liste->GetIPAdressesPrivilegiees(),
            (std::vector<std::string>{"192.0.2.2", "192.0.2.3"}));
}

TEST(BlackListParametres, OlderSectionIsMovedAndOtherVersionsIgnored) {
  auto ancien = Creer<TStockageMemoire>(
      "<ROOT/>",
      "<ROOT><PARAMETRESPUBLICATION><SECURITE><DUREEEXPIRATIONSESSION>50</DUREEEXPIRATIONSESSION>"
      "</SECURITE></PARAMETRESPUBLICATION></ROOT>");
  auto liste = Creer<TBlackListEssai>(ancien);
  EXPECT_EQ(liste->GetDureeExpirationSession(), 50);
  EXPECT_FALSE(liste->GetQuarantaineIPSuspecte());
  EXPECT_EQ(ancien->Sauvegardes, 2);
  EXPECT_TRUE(ancien->Document.ElementDocument().SelectionnerNoeud("SECURITE[@VERSION='1']"));

  auto autre = Creer<TStockageMemoire>(
      "<ROOT><SECURITE VERSION=\"2\"><DUREEEXPIRATIONSESSION>50</DUREEEXPIRATIONSESSION>"
      "</SECURITE></ROOT>");
  auto liste2 = Creer<TBlackListEssai>(autre);
  EXPECT_EQ(liste2->GetDureeExpirationSession(), 30);
  EXPECT_TRUE(liste2->GetQuarantaineIPSuspecte());
}

}  // namespace
}  // namespace calvane
