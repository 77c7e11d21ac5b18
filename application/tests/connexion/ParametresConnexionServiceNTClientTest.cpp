#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "application/connexion/ParametresConnexionClientRiche.h"
#include "application/connexion/ParametresConnexionServiceNTClient.h"
#include "shared/application/PersistanceParametresApplicatif.h"
#include "application/parametres/RecuperateurConfiguration.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/utilisateurs/BaseXiUTI.h"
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

// The users base as the server holds it, with its super-user row.
class TGestionBaseUtilisateursEssai : public TObjetInterfacable,
                                      public virtual IGestionBaseUtilisateurs {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs)

 public:
  TGestionBaseUtilisateursEssai() {
    TypeUtilisateur superviseur;
    TXiUtilisateur::InitialiserArticle(superviseur);
    superviseur.GenreUtilisateur = GU_SuperUtilisateur;
    superviseur.Nom = "Superviseur";
    Base->Utilisateurs->NumeroSuperUtilisateur = Base->Utilisateurs->Creer(superviseur);
  }
  TBaseXiUTI* GetBaseUtilisateurs() override { return Base.get(); }
  void ChangerMotDePasse(const std::string& AClair) {
    const uint32_t numero = Base->Utilisateurs->NumeroSuperUtilisateur;
    TypeUtilisateur superviseur = Base->Utilisateurs->Donnees(numero);
    superviseur.MotDePasse.Creer(AClair);
    Base->Utilisateurs->Modifier(numero, superviseur);
  }
  std::unique_ptr<TBaseXiUTI> Base = CreerBaseXi<TBaseXiUTI>();
};

TEST_F(ParametresConnexionServiceNT, AServiceFollowsTheSuperUsersPasswordOfTheUsersBase) {
  TRef<TGestionBaseUtilisateursEssai> gestion = Creer<TGestionBaseUtilisateursEssai>();
  TSingletonDictionnaireExtensions::Ajouter<IGestionBaseUtilisateurs>(
      TRef<IGestionBaseUtilisateurs>(gestion.get()));
  TGestionnaireInvocateursMultiples client;
  bool installe = true;
  const auto changement = [&client](TypeGenreTableBU ATable) {
    TEvenementChangementBaseUtilisateurs evenement{ATable, TypeGenreModifBU::GM_Modification, 1};
    client.InvocateurDeMethode<void(TEvenementChangementBaseUtilisateurs&)>()->GetInvocateur()(
        evenement);
  };
  {
    TRef<P> parametres =
        Creer<P>(Creer<TPersistanceParametresApplicatif>((FDossier / "config.xcfg").string(),
                                                         TRef<IRecuperateurConfiguration>(),
                                                         (FDossier / "verrous").string()),
                 P::kLoginFixe | P::kAdresseGeree,
                 std::vector<TGestionnaireInvocateursMultiples*>{&client},
                 [&installe] { return installe; });
    struct Cas {
      const char* Nom;
      bool Installe;
      TypeGenreTableBU Table;
      const char* NouveauMotDePasse;
      const char* Attendu;
    };
    const Cas cas[] = {
        {"users table, installed", true, TypeGenreTableBU::GT_Utilisateur, "Alpha", "Alpha"},
        {"another table", true, TypeGenreTableBU::GT_ServeurDonnees, "Beta", "Alpha"},
        {"not installed as a service", false, TypeGenreTableBU::GT_Utilisateur, "Gamma", "Alpha"},
        {"installed again", true, TypeGenreTableBU::GT_Utilisateur, "Delta", "Delta"},
    };
    for (const Cas& c : cas) {
      installe = c.Installe;
      gestion->ChangerMotDePasse(c.NouveauMotDePasse);
      changement(c.Table);
      EXPECT_TRUE(parametres->GetMotDePasse().MemeValeurQue(c.Attendu)) << c.Nom;
    }
  }
  // What was followed is in the section for the next start.
  EXPECT_TRUE(Parametres()->GetMotDePasse().MemeValeurQue("Delta"));
  // Once freed, the object no longer listens.
  gestion->ChangerMotDePasse("Epsilon");
  changement(TypeGenreTableBU::GT_Utilisateur);
  EXPECT_TRUE(Parametres()->GetMotDePasse().MemeValeurQue("Delta"));
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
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
