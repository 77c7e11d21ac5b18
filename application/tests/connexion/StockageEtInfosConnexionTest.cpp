#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "application/connexion/GestionMemorisationServeurPourMaj.h"
#include "application/connexion/ImplInfosBasePublieeServeur.h"
#include "application/connexion/ImplStockageConnexionServeurPourMaj.h"
#include "shared/application/PersistanceParametresApplicatif.h"
#include "foundation/objet/QSFactoryGUID.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

class StockageConnexionServeurPourMaj : public testing::Test {
 protected:
  StockageConnexionServeurPourMaj()
      : FDossier(fs::temp_directory_path() /
                 ("connexion_maj_" + TQSFactoryGUID::CreateGUIDHexa())) {
    fs::create_directories(FDossier / "verrous");
  }
  ~StockageConnexionServeurPourMaj() override { fs::remove_all(FDossier); }
  TRef<TStockageConnexionServeurPourMaj> Ouvrir() {
    return Creer<TStockageConnexionServeurPourMaj>(Creer<TPersistanceParametresApplicatif>(
        (FDossier / "config.xcfg").string(), TRef<IRecuperateurConfiguration>(),
        (FDossier / "verrous").string()));
  }
  fs::path FDossier;
};

TEST_F(StockageConnexionServeurPourMaj, NothingStoredReadsAsNotMemorised) {
  TRef<TStockageConnexionServeurPourMaj> stockage = Ouvrir();
  EXPECT_FALSE(stockage->GetInfosMemorisees());
  EXPECT_EQ(stockage->GetAdresseServeur(), "");
  EXPECT_EQ(stockage->GetPortTcpServeur(), "");
}

TEST_F(StockageConnexionServeurPourMaj, MemorisedServerIsReadBackByTheNextProgram) {
  Ouvrir()->Memoriser("10.0.0.5", "49200");
  std::ifstream fichier(FDossier / "config.xcfg");
  const std::string texte{std::istreambuf_iterator<char>(fichier), {}};
  EXPECT_NE(texte.find("<INFOSMEMORISEES>true</INFOSMEMORISEES>"), std::string::npos) << texte;
  TRef<TStockageConnexionServeurPourMaj> relu = Ouvrir();
  EXPECT_TRUE(relu->GetInfosMemorisees());
  EXPECT_EQ(relu->GetAdresseServeur(), "10.0.0.5");
  EXPECT_EQ(relu->GetPortTcpServeur(), "49200");
}

TEST_F(StockageConnexionServeurPourMaj, EachLoginAnswerRemembersTheClientsServer) {
  TRef<TQsClient> client = Creer<TQsClient>();
  TRef<TStockageConnexionServeurPourMaj> stockage = Ouvrir();
  {
    auto memorisation = Creer<TGestionMemorisationServeurPourMaj>(*client, stockage);
    client->Tcp().FAdresseDistant = "192.0.2.8";
    client->Tcp().FPortDistant = "49300";
    TEvenementReponseLogin reponse{
        1, 0, 0, 0, TypeStatutConnection::NonAutorise, TypeResultatReponseLogin::LoginInconnu};
    client->GetGestionnaireInvocateurs()
        .InvocateurDeMethode<void(TEvenementReponseLogin&)>()
        ->GetInvocateur()(reponse);
    EXPECT_EQ(Ouvrir()->GetAdresseServeur(), "192.0.2.8");
    EXPECT_EQ(Ouvrir()->GetPortTcpServeur(), "49300");
  }
  // Once freed, it no longer listens.
  client->Tcp().FAdresseDistant = "192.0.2.9";
  TEvenementReponseLogin reponse{
      1, 0, 0, 0, TypeStatutConnection::NonAutorise, TypeResultatReponseLogin::LoginInconnu};
  client->GetGestionnaireInvocateurs()
      .InvocateurDeMethode<void(TEvenementReponseLogin&)>()
      ->GetInvocateur()(reponse);
  EXPECT_EQ(Ouvrir()->GetAdresseServeur(), "192.0.2.8");
}

TEST(InfosBasePublieeServeur, NotifiesChangesOfStateAndNameOnly) {
  TGestionnaireInvocateursMultiples multicast;
  std::vector<int> genres;
  struct TAbonne {
    std::vector<int>* Genres;
    void Sur(TInfosBasePublieeServeurChangeEvent& AEvenement) {
      Genres->push_back(AEvenement.AGenre);
    }
  } abonne{&genres};
  multicast.InvocateurDeMethode<void(TInfosBasePublieeServeurChangeEvent&)>()->Abonner(
      TPtrMethode<void(TInfosBasePublieeServeurChangeEvent&)>::De<&TAbonne::Sur>(&abonne));
  TRef<TImplInfosBasePublieeServeur> infos = Creer<TImplInfosBasePublieeServeur>(multicast);
  infos->SetEtat(0);
  infos->SetEtat(2);
  infos->SetNom("Base");
  infos->SetNom("Base");
  infos->SetDescription("description");
  EXPECT_EQ(genres, (std::vector<int>{1, 0}));
  std::string description;
  infos->GetDescription(description);
  EXPECT_EQ(description, "description");
}

}  // namespace
}  // namespace calvane
