#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "admin/serveurs/GestionServeursAdministres.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/ListeServeursAdministresProduit.h"
#include "shared/tests/communication/CanalEssai.h"

namespace calvane {
namespace {

const TypeVersion KVersionChargement{24, 0, 5, 17};

// What the list's subscribers were told, as "+Identifiant" and "-Identifiant".
class TAbonneChargement : public TObjetInterfacable,
                          public virtual IAbonneGestionServeursAdministres {
  CALVANE_INTERFACES(TObjetInterfacable, IAbonneGestionServeursAdministres)

 public:
  void SurAjoutServeur(TGestionServeurAdministre& AGestion) override {
    FAnnonces.push_back("+" + AGestion.IdentifiantServiceWindows());
  }
  void SurSuppressionServeur(TGestionServeurAdministre& AGestion) override {
    FAnnonces.push_back("-" + AGestion.IdentifiantServiceWindows());
  }
  std::vector<std::string> FAnnonces;
};

struct TEnregistrement {
  const char* Identifiant;
  const char* Nom;
  const char* Version;
};

// The list file as the servers of the machine leave it, records in that order; the program
// file of each is one that exists, so that none is dropped as uninstalled.
class ChargementServeursAdministres : public ::testing::Test {
 protected:
  ChargementServeursAdministres() {
    setenv("CALVANE_DOSSIER_DONNEES_PROGRAMME", (FEnv.Dossier() + "/donnees").c_str(), 1);
    const TRef<IInformationApplication> information =
        Creer<TInformationApplicationCV>(KVersionChargement, GA_ADMINSERVEURHTTP);
    FFichier = OuvrirListeServeursAdministres(*information)->NomFichier();
    FServeurs = std::make_unique<TGestionServeursAdministres>(
        OuvrirListeServeursAdministres(*information), KVersionChargement,
        // No pipe name: the managers stay off and try nothing.
        [](const std::string&, const std::string& AGUID) {
          return std::make_unique<TGestionServeurAdministre>("", AGUID, nullptr);
        },
        2147483647);
    FServeurs->Abonner(TRef<IAbonneGestionServeursAdministres>(FAbonne.get()));
  }
  ~ChargementServeursAdministres() override {
    FServeurs->Desabonner(TRef<IAbonneGestionServeursAdministres>(FAbonne.get()));
    FServeurs.reset();
    unsetenv("CALVANE_DOSSIER_DONNEES_PROGRAMME");
  }

  void Ecrire(const std::vector<TEnregistrement>& AEnregistrements) const {
    std::ofstream flux(FFichier, std::ios::trunc);
    flux << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT VERSION=\"1\"><SERVEURS>";
    for (const TEnregistrement& un : AEnregistrements) {
      flux << "<SERVEUR><NOMTUBENOMME></NOMTUBENOMME><NOM>" << un.Nom
           << "</NOM><DESCRIPTIF></DESCRIPTIF><IDENTIFIANTSERVICEWINDOWS>" << un.Identifiant
           << "</IDENTIFIANTSERVICEWINDOWS><CHEMINCOMPLETEXE>" << CALVANE_PROGRAMME_ADMIN
           << "</CHEMINCOMPLETEXE><TypeVersion>";
      std::string version = un.Version;
      for (size_t debut = 0; debut <= version.size();) {
        const size_t fin = std::min(version.find('.', debut), version.size());
        flux << "<Numero>" << version.substr(debut, fin - debut) << "</Numero>";
        debut = fin + 1;
      }
      flux << "</TypeVersion><GUID>{" << un.Identifiant << "}</GUID></SERVEUR>";
    }
    flux << "</SERVEURS></ROOT>\n";
  }

  // The managers as "Identifiant=Nom", in the list's order.
  std::vector<std::string> Serveurs() const {
    std::vector<std::string> serveurs;
    for (TGestionServeurAdministre* gestion : FServeurs->GetServeurs())
      serveurs.push_back(gestion->IdentifiantServiceWindows() + "=" + gestion->Nom());
    return serveurs;
  }

  TEnvironnementCanal FEnv;
  std::string FFichier;
  const TRef<TAbonneChargement> FAbonne = Creer<TAbonneChargement>();
  std::unique_ptr<TGestionServeursAdministres> FServeurs;
};

TEST_F(ChargementServeursAdministres, ASecondRecordOfAServerUpdatesTheManagerOfTheFirst) {
  Ecrire({{"ServeurA", "Alpha", "24.0.5.17"},
          {"ServeurB", "Beta", "24.0.5.17"},
          {"ServeurA", "Alpha bis", "24.0.5.17"},
          {"ServeurC", "Gamma", "23.0.1.4"}});
  FServeurs->Charger(true);
  EXPECT_EQ(Serveurs(), (std::vector<std::string>{"ServeurA=Alpha bis", "ServeurB=Beta"}));
  // The first record brings the manager, the second only changes its labels.
  EXPECT_EQ(FAbonne->FAnnonces, (std::vector<std::string>{"+ServeurA", "+ServeurB"}));
}

TEST_F(ChargementServeursAdministres, AServerWhoseVersionChangedGoesOneWhoseRecordWentStays) {
  Ecrire({{"ServeurA", "Alpha", "24.0.5.17"}, {"ServeurB", "Beta", "24.0.5.17"}});
  FServeurs->Charger();
  EXPECT_TRUE(FAbonne->FAnnonces.empty());
  ASSERT_EQ(Serveurs().size(), 2u);
  // A updated to another version, B's record gone, C of the program's version new.
  Ecrire({{"ServeurA", "Alpha", "24.1.0.2"}, {"ServeurC", "Gamma", "24.0.5.17"}});
  FServeurs->Charger(true);
  EXPECT_EQ(Serveurs(), (std::vector<std::string>{"ServeurB=Beta", "ServeurC=Gamma"}));
  EXPECT_EQ(FAbonne->FAnnonces, (std::vector<std::string>{"-ServeurA", "+ServeurC"}));
}

TEST_F(ChargementServeursAdministres, AListFileThatCannotBeReadChangesNothing) {
  Ecrire({{"ServeurA", "Alpha", "24.0.5.17"}});
  FServeurs->Charger();
  ASSERT_EQ(Serveurs().size(), 1u);
  std::ofstream(FFichier, std::ios::trunc) << "<ROOT><SERVEURS><SERVEUR>";
  FServeurs->Charger(true);
  EXPECT_EQ(Serveurs(), std::vector<std::string>{"ServeurA=Alpha"});
  EXPECT_TRUE(FAbonne->FAnnonces.empty());
}

}  // namespace
}  // namespace calvane
