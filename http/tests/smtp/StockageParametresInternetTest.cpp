#include <gtest/gtest.h>

#include <filesystem>

#include "http/tests/PersistanceMemoire.h"
#include "platform/erreurs/Exception.h"
#include "platform/processus/Processus.h"
#include "platform/registre/MagasinCles.h"
#include "shared/internet/StockageParametresInternet.h"

namespace calvane {
namespace {

const std::string KCle = "Software\\Quelm Sorbalint\\Parametres SMTP";

// A persistence whose saves fail.
class TPersistanceRefusee : public TPersistanceMemoire {
 public:
  bool Sauver() override { return false; }
};

class StockageParametresInternet : public ::testing::Test {
 protected:
  StockageParametresInternet()
      : FRegistre((std::filesystem::temp_directory_path() /
                   ("calvane-smtp-" + std::to_string(IdentifiantProcessus()) + ".reg"))
                      .string()) {
    TStockageParametresInternet::DefinirFichierRegistre(FRegistre);
  }
  ~StockageParametresInternet() override {
    TStockageParametresInternet::SelectionnerFichierParametres(nullptr, "");
    TStockageParametresInternet::DefinirFichierRegistre("");
    std::filesystem::remove(FRegistre);
    std::filesystem::remove(FRegistre + ".verrou");
  }
  std::string FRegistre;
};

TEST_F(StockageParametresInternet, NothingStoredGivesTheDefaults) {
  const TypeParametresSmtp parametres = TStockageParametresInternet::Lire();
  EXPECT_FALSE(parametres.Confirmes);
  EXPECT_EQ(parametres.PortTcpServeur, 25);
  EXPECT_TRUE(parametres.TousEnCopieCachee);
  EXPECT_EQ(parametres.TimeOut, 10000u);
  EXPECT_TRUE(parametres.SontIncomplets());
}

TEST_F(StockageParametresInternet, TheFileIsWrittenInItsOrderAndReadBackConfirmed) {
  TRef<TPersistanceMemoire> commun = Creer<TPersistanceMemoire>();
  TStockageParametresInternet::SelectionnerFichierParametres(commun, "/donnees");
  TypeParametresSmtp parametres = ParametresSmtpParDefaut();
  parametres.NomServeur = "smtp.test";
  parametres.NomExpediteur = "Vie scolaire";
  parametres.AdresseExpediteur = "vs@ecole.test";
  parametres.AvecAuthentification = true;
  parametres.Identifiant.Creer("moi");
  parametres.MotDePasse.Creer("");
  TStockageParametresInternet::Ecrire(parametres);
  const TNoeudXml element = commun->Document.ElementDocument().SelectionnerNoeud("ParametresSMTP");
  ASSERT_TRUE(element);
  std::string noms;
  for (const TNoeudXml& fils : element.Fils()) noms += fils.Nom() + " ";
  EXPECT_EQ(noms,
            "NomServeur PortIpServeur NomExpediteur AdresseExpediteur AdresseReponse "
            "ConserverUneCopie AdresseDesCopies TousEnCopieCachee AvecAuthentification "
            "IdentifiantChiffre MotDePasseChiffre TLSImplicite IgnorerStartTls TimeOut ");
  const TypeParametresSmtp relus = TStockageParametresInternet::Lire();
  EXPECT_TRUE(relus.Confirmes);
  EXPECT_EQ(relus.NomServeur, "smtp.test");
  EXPECT_EQ(relus.Identifiant.EnClair(), "moi");
  // Authentication with an empty password is incomplete.
  EXPECT_TRUE(relus.SontIncomplets());
}

TEST_F(StockageParametresInternet, OnlyTheExactTextTrueIsTrue) {
  TRef<TPersistanceMemoire> commun = Creer<TPersistanceMemoire>(
      "<ROOT><ParametresSMTP VERSION=\"1\"><ConserverUneCopie>True</ConserverUneCopie>"
      "<TousEnCopieCachee>true</TousEnCopieCachee><PortIpServeur>587</PortIpServeur>"
      "</ParametresSMTP></ROOT>");
  TStockageParametresInternet::SelectionnerFichierParametres(commun, "/donnees");
  const TypeParametresSmtp parametres = TStockageParametresInternet::Lire();
  EXPECT_FALSE(parametres.ConserverUneCopie);
  EXPECT_TRUE(parametres.TousEnCopieCachee);
  EXPECT_EQ(parametres.PortTcpServeur, 587);
}

TEST_F(StockageParametresInternet, ANonNumericPortCountsAsNotFound) {
  TRef<TPersistanceMemoire> commun = Creer<TPersistanceMemoire>(
      "<ROOT><ParametresSMTP><NomServeur>x</NomServeur><PortIpServeur>25a</PortIpServeur>"
      "</ParametresSMTP></ROOT>");
  TStockageParametresInternet::SelectionnerFichierParametres(commun, "/donnees");
  const TypeParametresSmtp parametres = TStockageParametresInternet::Lire();
  EXPECT_FALSE(parametres.Confirmes);
  EXPECT_EQ(parametres.NomServeur, "");
}

TEST_F(StockageParametresInternet, KeySettingsAreCopiedIntoTheFileAtTheFirstRead) {
  TypeLoginChiffre login;
  login.Creer("compte");
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer("secret");
  TMagasinCles magasin(FRegistre);
  magasin.EcrireValeur(KCle, "NomServeur", "mail.test");
  magasin.EcrireValeur(KCle, "PortIpServeur", "465");
  magasin.EcrireValeur(KCle, "AvecAuthentification", "1");
  magasin.EcrireValeur(KCle, "IdentifiantChiffre", login.EnChaine());
  magasin.EcrireValeur(KCle, "MotDePasseChiffre", motDePasse.EnChaine());
  TRef<TPersistanceMemoire> commun = Creer<TPersistanceMemoire>();
  TStockageParametresInternet::SelectionnerFichierParametres(commun, "/donnees");
  const TypeParametresSmtp parametres = TStockageParametresInternet::Lire();
  EXPECT_TRUE(parametres.Confirmes);
  EXPECT_EQ(parametres.PortTcpServeur, 465);
  EXPECT_EQ(parametres.MotDePasse.EnClair(), "secret");
  EXPECT_EQ(commun->Sauvegardes, 1);
  EXPECT_EQ(
      commun->Document.ElementDocument().SelectionnerNoeud("ParametresSMTP/NomServeur").Texte(),
      "mail.test");
}

// A program that kept its own copy before finds it again once, in the file it shares now; the
// key comes after that copy, and the shared file after its first write wins over both.
TEST_F(StockageParametresInternet, AFormerFileIsCarriedOverBeforeTheKeyAndLeftAsItWas) {
  TMagasinCles magasin(FRegistre);
  magasin.EcrireValeur(KCle, "NomServeur", "cle.test");
  magasin.EcrireValeur(KCle, "PortIpServeur", "25");
  magasin.EcrireValeur(KCle, "AvecAuthentification", "0");
  const std::string texteAncien =
      "<ROOT><ParametresSMTP VERSION=\"1\"><NomServeur>ancien.test</NomServeur>"
      "<PortIpServeur>465</PortIpServeur></ParametresSMTP></ROOT>";
  TRef<TPersistanceMemoire> ancien = Creer<TPersistanceMemoire>(texteAncien);
  TRef<TPersistanceMemoire> commun = Creer<TPersistanceMemoire>();
  TStockageParametresInternet::SelectionnerFichierParametres(commun, "/donnees", ancien);
  const TypeParametresSmtp parametres = TStockageParametresInternet::Lire();
  EXPECT_TRUE(parametres.Confirmes);
  EXPECT_EQ(parametres.NomServeur, "ancien.test");
  EXPECT_EQ(parametres.PortTcpServeur, 465);
  EXPECT_EQ(commun->Sauvegardes, 1);
  EXPECT_EQ(ancien->Sauvegardes, 0);
  EXPECT_EQ(
      ancien->Document.ElementDocument().SelectionnerNoeud("ParametresSMTP/NomServeur").Texte(),
      "ancien.test");

  TypeParametresSmtp nouveaux = ParametresSmtpParDefaut();
  nouveaux.NomServeur = "nouveau.test";
  nouveaux.Identifiant.Creer("");
  nouveaux.MotDePasse.Creer("");
  TStockageParametresInternet::Ecrire(nouveaux);
  EXPECT_EQ(TStockageParametresInternet::Lire().NomServeur, "nouveau.test");

  // Without a former copy, the key's settings are those carried over.
  TStockageParametresInternet::SelectionnerFichierParametres(
      Creer<TPersistanceMemoire>(), "/donnees", Creer<TPersistanceMemoire>());
  EXPECT_EQ(TStockageParametresInternet::Lire().NomServeur, "cle.test");
}

TEST_F(StockageParametresInternet, AKeyWithoutPortOrAuthenticationIsNotFound) {
  TMagasinCles(FRegistre).EcrireValeur(KCle, "NomServeur", "mail.test");
  EXPECT_EQ(TStockageParametresInternet::Lire().NomServeur, "");
}

TEST_F(StockageParametresInternet, AClearLoginInTheKeyLeavesTheSettingsUnconfirmed) {
  TMagasinCles magasin(FRegistre);
  magasin.EcrireValeur(KCle, "PortIpServeur", "25");
  magasin.EcrireValeur(KCle, "AvecAuthentification", "0");
  magasin.EcrireValeur(KCle, "Identifiant", "Ancien");
  const TypeParametresSmtp parametres = TStockageParametresInternet::Lire();
  EXPECT_FALSE(parametres.Confirmes);
  EXPECT_EQ(parametres.Identifiant.EnClair(), "Ancien");
}

TEST_F(StockageParametresInternet, AFailedSaveNamesTheDataFolder) {
  TStockageParametresInternet::SelectionnerFichierParametres(Creer<TPersistanceRefusee>(),
                                                             "/var/lib/calvane");
  try {
    TStockageParametresInternet::Ecrire(ParametresSmtpParDefaut());
    FAIL();
  } catch (const Exception& erreur) {
    EXPECT_EQ(erreur.Message(),
              "Erreur lors de l'écriture du fichier stockant les paramètres de messagerie.\r\n\r\n"
              "Veuillez vérifier que vous avez les droits nécessaires sur le répertoire :\r\n"
              "/var/lib/calvane");
  }
}

TEST_F(StockageParametresInternet, WithoutTheFileTheKeyIsWrittenAndReadBack) {
  TypeParametresSmtp parametres = ParametresSmtpParDefaut();
  parametres.NomServeur = "relais.test";
  parametres.Identifiant.Creer("");
  parametres.MotDePasse.Creer("");
  TStockageParametresInternet::Ecrire(parametres);
  EXPECT_EQ(TMagasinCles(FRegistre).LireValeur(KCle, "TousEnCopieCachee"), "1");
  const TypeParametresSmtp relus = TStockageParametresInternet::Lire();
  EXPECT_TRUE(relus.Confirmes);
  EXPECT_EQ(relus.NomServeur, "relais.test");
}

}  // namespace
}  // namespace calvane
