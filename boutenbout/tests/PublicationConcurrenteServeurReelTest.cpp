// The publication page of the administration program's window left open while another caller,
// the server's own console, publishes: what the administrator then does on the page, whose
// fields still showed the unpublished state, changes nothing on the server.

#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "admin/pages/FrameParametresPublicationHttpAS.h"
#include "boutenbout/tests/FenetreAdministrationEssai.h"
#include "ui/controls/QSSkinRadioButton.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {
namespace {

// One setting of the publication page: the administrator's gesture on it, and the setting as
// the server holds it.
struct TCasPublicationConcurrente {
  const char* Nom;
  std::function<void(TFrameParametresPublicationHttpAS&)> Modifier;
  std::function<std::string(const TypeParametresPublicationAS&)> Lire;
};

class PublicationConcurrenteServeurReel
    : public essai::FenetreAdministrationEssai,
      public testing::WithParamInterface<TCasPublicationConcurrente> {
 public:
  using FenetreAdministrationEssai::SaisirEnPlace;
};

const TCasPublicationConcurrente KCas[] = {
    {"Port",
     [](TFrameParametresPublicationHttpAS& APage) {
       PublicationConcurrenteServeurReel::SaisirEnPlace(APage.EdtPort(), "58999");
     },
     [](const TypeParametresPublicationAS& AParametres) { return AParametres.PortEcoute; }},
    {"Racine",
     [](TFrameParametresPublicationHttpAS& APage) {
       PublicationConcurrenteServeurReel::SaisirEnPlace(APage.EdtRacine(), "autre");
     },
     [](const TypeParametresPublicationAS& AParametres) { return AParametres.Racine; }},
    {"Protocole",
     [](TFrameParametresPublicationHttpAS& APage) {
       QTest::mouseClick(&APage.rbHTTPS(), Qt::LeftButton);
     },
     [](const TypeParametresPublicationAS& AParametres) {
       return std::string(AParametres.Securise ? "https " : "http ") + AParametres.PortEcoute;
     }},
    {"AdressePublique",
     [](TFrameParametresPublicationHttpAS& APage) {
       PublicationConcurrenteServeurReel::SaisirEnPlace(APage.EditURLServeurExterne(),
                                                        "http://ailleurs.exemple");
     },
     [](const TypeParametresPublicationAS& AParametres) { return AParametres.AdressePublique; }},
};

TEST_P(PublicationConcurrenteServeurReel, APageLeftOpenChangesNothingOnceTheConsolePublished) {
  DemarrerConsole();
  ASSERT_FALSE(HasFatalFailure());
  OuvrirFenetre();
  ASSERT_FALSE(HasFatalFailure());
  CommandePublication("Arrêter la publication");
  ASSERT_FALSE(HasFatalFailure());
  TFrameParametresPublicationHttpAS* page = PagePublication();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->EdtPort().isEnabled());
  const std::string avant =
      GetParam().Lire(FGestion->PublicationServeurHttp().ParametresPublication());

  // The console publishes; the page is not read again before the administrator's gesture.
  const std::string reponse = AppelSoap("PublicationServeur", "Publier");
  ASSERT_EQ(reponse.find("Fault>"), std::string::npos) << reponse;
  GetParam().Modifier(*page);

  FGestion->PublicationServeurHttp().Actualiser();
  EXPECT_TRUE(FGestion->PublicationServeurHttp().InfosEtat().Publie);
  EXPECT_EQ(GetParam().Lire(FGestion->PublicationServeurHttp().ParametresPublication()), avant);
  // The page now shows the published state: the setting is shown as the server holds it and
  // cannot be changed; the administrator is told why nothing changed.
  EXPECT_FALSE(page->EdtPort().isEnabled());
  EXPECT_EQ(MessagesRecus(), "Modification impossible\n");
  EXPECT_EQ(FMessages->FTitres, std::vector<std::string>{"Site publié"});
  FermerEtArreter();
}

void PrintTo(const TCasPublicationConcurrente& ACas, std::ostream* AFlux) {
  *AFlux << ACas.Nom;
}

INSTANTIATE_TEST_SUITE_P(Reglages, PublicationConcurrenteServeurReel, testing::ValuesIn(KCas),
                         [](const testing::TestParamInfo<TCasPublicationConcurrente>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

}  // namespace
}  // namespace calvane
