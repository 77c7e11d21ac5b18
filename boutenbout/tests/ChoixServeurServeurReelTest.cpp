// The page "Choix du serveur" of the administration program's window over a real web server:
// the administrator stops the publication, disconnects the server from its data server and names
// the port where the data server now listens; the server keeps that port when the window is
// opened again and after a restart.

#include <gtest/gtest.h>

#include <QTest>
#include <initializer_list>
#include <string>

#include "admin/pages/FrameChoixServeurAS.h"
#include "admin/serveurs/GestionASConnexionServeurSecondaire.h"
#include "boutenbout/tests/FenetreAdministrationEssai.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {
namespace {

class ChoixServeurServeurReel : public essai::FenetreAdministrationEssai {
 protected:
  TFrameChoixServeurAS* PageChoix() {
    return OuvrirPage<TFrameChoixServeurAS>(
        TGestionServeurAdministreServeurHttpCalvane::KPageChoixServeur);
  }
  // The server's sub-state once it reached AEtat, as the window reads it anew.
  bool AttendreSousEtat(TypeEtatServeurSecondaire AEtat) {
    return Pomper([&] {
      FGestion->ForcerActualisation(true);
      return FGestion->GetSousEtatPublication() == AEtat;
    });
  }
  // The page's command, as its button is clicked.
  void CliquerCommande(const std::string& ALibelle) {
    TFrameChoixServeurAS* page = PageChoix();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->BtnDeconnecter().Caption().toStdString(), ALibelle);
    ASSERT_TRUE(page->BtnDeconnecter().isEnabled());
    QTest::mouseClick(&page->BtnDeconnecter(), Qt::LeftButton);
  }
  // The control shows whole: no ancestor up to the window cuts it by its size or its mask.
  static ::testing::AssertionResult MontreEntier(QWidget& AControle) {
    for (QWidget* ancetre = AControle.parentWidget(); ancetre != nullptr;
         ancetre = ancetre->parentWidget()) {
      const QRect zone(AControle.mapTo(ancetre, QPoint(0, 0)), AControle.size());
      const bool dedans = ancetre->rect().contains(zone) &&
                          (ancetre->mask().isEmpty() || ancetre->mask().contains(zone));
      if (!dedans)
        return ::testing::AssertionFailure()
               << AControle.metaObject()->className() << " at " << zone.x() << "," << zone.y()
               << " " << zone.width() << "x" << zone.height() << " cut by "
               << ancetre->objectName().toStdString() << " " << ancetre->width() << "x"
               << ancetre->height() << " mask " << ancetre->mask().boundingRect().width() << "x"
               << ancetre->mask().boundingRect().height();
      if (ancetre->isWindow()) break;
    }
    return ::testing::AssertionSuccess();
  }
  // The window closed, and a new one opened over the same server.
  void RouvrirFenetre() {
    FForme.reset();
    FServeurs->Vider();
    OuvrirFenetre();
  }
};

TEST_F(ChoixServeurServeurReel, ThePortNamedOnThePageReachesTheServerAndHoldsAfterARestart) {
  const std::string espaces = PortLibre();
  DemarrerEtOuvrir(espaces);
  ASSERT_FALSE(HasFatalFailure());
  TFrameChoixServeurAS* page = PageChoix();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->EditAdresseIpServeur().Texte().toStdString(), "127.0.0.1");
  EXPECT_EQ(page->EditPortTcpServeur().Texte().toStdString(), FPortDonnees);
  // Connected, the address and the ports are not to be changed.
  EXPECT_FALSE(page->EditPortTcpServeur().isEnabled());

  // Published, the server is not to be disconnected: the publication stops first.
  ASSERT_FALSE(PageChoix()->BtnDeconnecter().isEnabled());
  CommandePublication("Arrêter la publication");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(AttendreSousEtat(ESS_NonPublie)) << FServeur->Sortie();
  CliquerCommande("Se déconnecter");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(AttendreSousEtat(ESS_EnRechercheDeServeur)) << FServeur->Sortie();
  EXPECT_EQ(StatutHttp(espaces), "000");
  // The data server moves to another port.
  const std::string ancien = FPortDonnees;
  FDonnees->Terminer();
  ASSERT_TRUE(FDonnees->AttendreFin(KDelai));
  LancerDonnees();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NE(FPortDonnees, ancien);

  page = PageChoix();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->EditPortTcpServeur().isEnabled());
  SaisirEnPlace(page->EditPortTcpServeur(), FPortDonnees);
  // The system picks the stand-in's port: below 49152 the page warns, and takes it all the same.
  const std::string avertissement =
      std::stoi(FPortDonnees) < 49152
          ? FPortDonnees +
                " est un numéro de port TCP réservé. Il est possible que cela pose des "
                "problèmes de compatibilité avec d'autres applications.\n"
          : "";
  EXPECT_EQ(MessagesRecus(), avertissement);
  // The server answers the new port when asked anew, and the page shows it.
  FGestion->ConnexionServeurSecondaire().Actualiser();
  EXPECT_EQ(FGestion->ConnexionServeurSecondaire().ParametresConnexion().PortTcpServeur,
            FPortDonnees);
  page = PageChoix();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->EditPortTcpServeur().Texte().toStdString(), FPortDonnees);

  // Connected again with the data server's super-user password, as the administrator types
  // it, the server loads the base and publishes the spaces once more.
  FGestion->ConnexionServeurSecondaire().SetSaisieMotDePasse(
      [](const std::string&, std::string& AMotDePasse) {
        AMotDePasse = KMotDePasseSuperviseur;
        return true;
      });
  CliquerCommande("Se connecter");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(Pomper([&] {
    FGestion->ForcerActualisation(true);
    return FGestion->ConnexionServeurSecondaire().InfosEtatConnexionServeur().BaseChargee;
  })) << FServeur->Sortie()
      << FDonnees->Sortie();
  EXPECT_EQ(MessagesRecus(), avertissement);
  EXPECT_TRUE(AttendreReponse(espaces)) << FServeur->Sortie();

  // The window opened again shows the port named.
  RouvrirFenetre();
  ASSERT_FALSE(HasFatalFailure());
  page = PageChoix();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->EditPortTcpServeur().Texte().toStdString(), FPortDonnees);

  // Restarted, the server still names that port.
  FForme.reset();
  FServeurs->Vider();
  ArreterServeur();
  LancerServeur();
  ASSERT_FALSE(HasFatalFailure());
  OuvrirFenetre();
  ASSERT_FALSE(HasFatalFailure());
  page = PageChoix();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->EditPortTcpServeur().Texte().toStdString(), FPortDonnees);
  // The whole page shows in the window: the fields, the found servers' place and the commands.
  for (QWidget* controle :
       std::initializer_list<QWidget*>{&page->EditAdresseIpServeur(), &page->EditPortTcpServeur(),
                                       &page->BtnDeconnecter(), &page->PanelListeServeursPresents(),
                                       &page->EditPortUdpServeur(), &page->BtnReinitialiserUdp()})
    EXPECT_TRUE(MontreEntier(*controle));
  essai::GarderCapture(FForme.get(), "choix-serveur");
  FermerEtArreter();
}

}  // namespace
}  // namespace calvane
