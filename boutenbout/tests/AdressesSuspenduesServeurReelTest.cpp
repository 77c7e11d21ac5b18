// The suspension of an address by a real web server after failed logins to its spaces, and its
// end from the page "Paramètres de sécurité" of the administration program's window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>

#include "admin/pages/FrameParametresSecuriteAS.h"
#include "boutenbout/tests/ConnexionEspaceEssai.h"
#include "boutenbout/tests/FenetreAdministrationEssai.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {
namespace {

class AdressesSuspenduesServeurReel : public essai::FenetreAdministrationEssai {
 protected:
  // A login of Léa to the pupils' space from this machine, on a page of its own.
  essai::TResultatConnexionEspace ConnexionLea(const std::string& AMotDePasse) {
    essai::TConnexionEspaceEssai connexion(static_cast<uint16_t>(std::stoi(FEspaces)), "calvane",
                                           "eleve");
    return connexion.SeConnecter("lea.petit", AMotDePasse);
  }
  std::string FEspaces;
};

// Each failed login adds to the address's score; by the server's default number of attempts
// before suspension (4) the address is suspended: its logins are refused with the server's text,
// the right password too, until the administrator unblocks the suspended addresses.
TEST_F(AdressesSuspenduesServeurReel, TheUnblockButtonLetsASuspendedAddressLogInAgain) {
  FEspaces = PortLibre();
  DemarrerEtOuvrir(FEspaces);
  ASSERT_FALSE(HasFatalFailure());
  const essai::TResultatConnexionEspace premiere = ConnexionLea("Demo1");
  ASSERT_TRUE(premiere.Connecte) << premiere.Refus;

  std::string refus;
  for (int tentative = 1; tentative <= 4; ++tentative) {
    const essai::TResultatConnexionEspace fausse = ConnexionLea("Faux");
    EXPECT_FALSE(fausse.Connecte);
    refus += fausse.Refus + "\n";
  }
  EXPECT_EQ(refus,
            "accès refusé\naccès refusé\naccès refusé\n"
            "Votre adresse IP est provisoirement suspendue !\n");
  const essai::TResultatConnexionEspace suspendue = ConnexionLea("Demo1");
  EXPECT_FALSE(suspendue.Connecte);
  EXPECT_EQ(suspendue.Refus, "Votre adresse IP est provisoirement suspendue!");

  auto* page = OuvrirPage<TFrameParametresSecuriteAS>("PARAMETRESSECURITE");
  ASSERT_NE(page, nullptr);
  TQSbsSkinButton& bouton = page->ButtonViderListeIPSuspendues();
  ASSERT_EQ(bouton.Caption().toStdString(), "Débloquer les IP suspendues");
  ASSERT_TRUE(bouton.isVisible() && bouton.isEnabled());
  QTest::mouseClick(&bouton, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(MessagesRecus(), "");
  const essai::TResultatConnexionEspace debloquee = ConnexionLea("Demo1");
  EXPECT_TRUE(debloquee.Connecte) << debloquee.Refus;
  FermerEtArreter();
}

}  // namespace
}  // namespace calvane
