#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "application/connexion/ParametresConnexionClientRiche.h"
#include "application/connexion/ParametresConnexionServiceNTClient.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/parametres/RecuperateurConfiguration.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "platform/erreurs/Exception.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;
using P = TParametresConnexionServiceNTClient;

class ParametresConnexionServiceNT : public testing::Test {
 protected:
  ParametresConnexionServiceNT()
      : FDossier(fs::temp_directory_path() /
                 ("connexion_service_" + TQSFactoryGUID::CreateGUIDHexa())) {
    fs::create_directories(FDossier / "verrous");
  }
  ~ParametresConnexionServiceNT() override { fs::remove_all(FDossier); }
  TRef<P> Parametres(uint32_t AOptions = P::kLoginFixe | P::kAdresseGeree) {
    return Creer<P>(Creer<TPersistanceParametresApplicatif>((FDossier / "config.xcfg").string(),
                                                            TRef<IRecuperateurConfiguration>(),
                                                            (FDossier / "verrous").string()),
                    AOptions);
  }
  std::string Fichier() {
    std::ifstream fichier(FDossier / "config.xcfg");
    return {std::istreambuf_iterator<char>(fichier), {}};
  }
  fs::path FDossier;
};

TEST_F(ParametresConnexionServiceNT, EachSetterWritesTheSectionAndANewObjectReadsItBack) {
  {
    TRef<P> parametres = Parametres();
    EXPECT_EQ(parametres->GetAdresse(), "");
    EXPECT_TRUE(parametres->GetMotDePasse().MemeValeurQue(""));
    parametres->SetAdresse("donnees.lycee");
    parametres->SetPort("49300");
    TypeMotDePasseChiffre motDePasse;
    motDePasse.Creer("Secret");
    parametres->SetMotDePasse(motDePasse);
  }
  const std::string fichier = Fichier();
  EXPECT_NE(fichier.find("<PARAMETRESSERVICENT VERSION=\"1\">"), std::string::npos) << fichier;
  EXPECT_NE(fichier.find("<ADRESSEIPSERVEUR>donnees.lycee</ADRESSEIPSERVEUR>"), std::string::npos);
  // The password is kept enciphered, never in clear; the fixed login is not stored.
  EXPECT_EQ(fichier.find("Secret"), std::string::npos);
  EXPECT_EQ(fichier.find("<LOGIN>"), std::string::npos);
  TRef<P> relus = Parametres();
  EXPECT_EQ(relus->GetAdresse(), "donnees.lycee");
  EXPECT_EQ(relus->GetPort(), "49300");
  EXPECT_TRUE(relus->GetMotDePasse().MemeValeurQue("Secret"));
  EXPECT_TRUE(relus->AdresseServeurConfiguree());
}

TEST_F(ParametresConnexionServiceNT, MisuseOfTheOptionsIsReported) {
  TRef<P> sansAdresse = Parametres(P::kLoginFixe);
  sansAdresse->SetAdresse("ignoree");
  try {
    sansAdresse->GetAdresse();
    ADD_FAILURE() << "the address is not managed";
  } catch (const Exception& erreur) {
    EXPECT_EQ(erreur.Message(), "On gère l'adresse du serveur ou pas !!");
  }
  EXPECT_THROW(sansAdresse->GetPort(), Exception);
  try {
    sansAdresse->GetLogin();
    ADD_FAILURE() << "the login is fixed";
  } catch (const Exception& erreur) {
    EXPECT_EQ(erreur.Message(), "Il est fixe ou pas fixe ?");
  }
  TRef<P> loginLibre = Parametres(P::kAdresseGeree);
  TypeLoginChiffre login;
  login.Creer("ADMIN");
  loginLibre->SetLogin(login);
  EXPECT_TRUE(Parametres(P::kAdresseGeree)->GetLogin().MemeValeurQue("ADMIN"));
}

TEST_F(ParametresConnexionServiceNT, OnlyAnAddressWithANonZeroPortNamesTheDataServer) {
  struct Cas {
    const char* Adresse;
    const char* Port;
    bool Configuree;
  };
  const Cas cas[] = {{"", "49300", false},
                     {"hote", "", false},
                     {"hote", "0", false},
                     {"hote", "49x", false},
                     {"hote", "49300", true}};
  TRef<P> parametres = Parametres();
  for (const Cas& c : cas) {
    parametres->SetAdresse(c.Adresse);
    parametres->SetPort(c.Port);
    EXPECT_EQ(parametres->AdresseServeurConfiguree(), c.Configuree) << c.Adresse << ":" << c.Port;
  }
}

TEST_F(ParametresConnexionServiceNT, AnUnreadablePasswordLeavesTheEmptyOne) {
  {
    TRef<P> parametres = Parametres();
    parametres->SetAdresse("hote");
  }
  std::string fichier = Fichier();
  const size_t debut = fichier.find("<MOTDEPASSE>");
  ASSERT_NE(debut, std::string::npos) << fichier;
  const size_t fin = fichier.find("</MOTDEPASSE>", debut);
  fichier.replace(debut, fin - debut, "<MOTDEPASSE>pas-hexa");
  std::ofstream(FDossier / "config.xcfg", std::ios::binary) << fichier;
  TRef<P> relus = Parametres();
  EXPECT_EQ(relus->GetAdresse(), "hote");
  EXPECT_TRUE(relus->GetMotDePasse().MemeValeurQue(""));
}

TEST_F(ParametresConnexionServiceNT, TheRichClientsSettingsAreKeptInTheirOwnSection) {
  auto persistance = [&] {
    return Creer<TPersistanceParametresApplicatif>((FDossier / "config.xcfg").string(),
                                                   TRef<IRecuperateurConfiguration>(),
                                                   (FDossier / "verrous").string());
  };
  {
    TRef<TParametresConnexionClientRiche> riche =
        Creer<TParametresConnexionClientRiche>(persistance());
    EXPECT_EQ(riche->GetAdresseExterne(), "");
    riche->SetDesignation("Lycée Victor");
    riche->SetAdresseExterne("edt.lycee.fr");
    riche->SetPortExterne("49300");
  }
  EXPECT_NE(Fichier().find("<PARAMETRESCONNEXIONCLIENTRICHE VERSION=\"1\"><DESIGNATION>Lycée "
                           "Victor</DESIGNATION><ADRESSEEXTERNE>edt.lycee.fr</"
                           "ADRESSEEXTERNE><PORTEXTERNE>49300</PORTEXTERNE>"),
            std::string::npos)
      << Fichier();
  TRef<TParametresConnexionClientRiche> relus =
      Creer<TParametresConnexionClientRiche>(persistance());
  EXPECT_EQ(relus->GetDesignation(), "Lycée Victor");
  EXPECT_EQ(relus->GetAdresseExterne(), "edt.lycee.fr");
  EXPECT_EQ(relus->GetPortExterne(), "49300");
}

}  // namespace
}  // namespace calvane
