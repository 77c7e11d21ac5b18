// The pages of the administration program's window whose settings change only while the spaces
// are not published, left open while another caller, the server's own console, publishes: what
// the administrator then does on a page, whose fields still showed the unpublished state, changes
// nothing on the server, and he is told why.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "admin/pages/FrameParametresENTAS.h"
#include "admin/pages/FrameParametresENTCASAS.h"
#include "admin/pages/FrameParametresENTSansCASAS.h"
#include "admin/pages/FrameParametresPublicationHttpAS.h"
#include "admin/pages/FrameParametresSecuriteAS.h"
#include "boutenbout/tests/FenetreAdministrationEssai.h"
#include "ui/controls/QSSkinRadioButton.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/listes/QSSkinListe.h"
#include "ui/listes/ZavStringList.h"

namespace calvane {
namespace {

class PublicationConcurrenteServeurReel;

// One setting of a page: what is done while nothing is published for the page to offer it, the
// administrator's gesture on it, whether the page still offers it, and the setting as the server
// holds it.
struct TCasPublicationConcurrente {
  const char* Nom;
  const char* Page;
  std::function<void(TGestionASPublicationServeurHttp&)> Preparer;
  std::function<void(QWidget&)> Modifier;
  std::function<bool(QWidget&)> Modifiable;
  std::function<std::string(PublicationConcurrenteServeurReel&)> Lire;
};

class PublicationConcurrenteServeurReel
    : public essai::FenetreAdministrationEssai,
      public testing::WithParamInterface<TCasPublicationConcurrente> {
 public:
  using FenetreAdministrationEssai::SaisirEnPlace;

  TGestionASPublicationServeurHttp& Publication() { return FGestion->PublicationServeurHttp(); }
  const TypeParametresPublicationAS& ParametresPublication() {
    Publication().Actualiser();
    return Publication().ParametresPublication();
  }
  const TypeParametresIntegrationENT& IntegrationENT() {
    Publication().Actualiser();
    return Publication().ParametresIntegrationENT();
  }
  std::string Privilegiees() {
    FGestion->SecuriteHttp().Actualiser();
    std::string adresses;
    for (const std::string& adresse :
         FGestion->SecuriteHttp().Parametres().ListeIPAdressesPrivilegiees)
      adresses += adresse + " ";
    return adresses;
  }
};

TFrameParametresPublicationHttpAS& PagePublication(QWidget& APage) {
  return dynamic_cast<TFrameParametresPublicationHttpAS&>(APage);
}

template <class TFrame>
TFrame& CadreENT(QWidget& APage) {
  return dynamic_cast<TFrame&>(*dynamic_cast<TFrameParametresENTAS&>(APage).FrameENT());
}

bool PortPublicationModifiable(QWidget& APage) {
  return PagePublication(APage).EdtPort().isEnabled();
}

const TCasPublicationConcurrente KCas[] = {
    {"Port", "PARAMETRESCONNEXION", nullptr,
     [](QWidget& APage) {
       PublicationConcurrenteServeurReel::SaisirEnPlace(PagePublication(APage).EdtPort(), "58999");
     },
     PortPublicationModifiable,
     [](PublicationConcurrenteServeurReel& AEssai) {
       return AEssai.ParametresPublication().PortEcoute;
     }},
    {"Racine", "PARAMETRESCONNEXION", nullptr,
     [](QWidget& APage) {
       PublicationConcurrenteServeurReel::SaisirEnPlace(PagePublication(APage).EdtRacine(),
                                                        "autre");
     },
     PortPublicationModifiable,
     [](PublicationConcurrenteServeurReel& AEssai) {
       return AEssai.ParametresPublication().Racine;
     }},
    // Two settings for one click: the port of the other protocol gives way, then the protocol.
    {"Protocole", "PARAMETRESCONNEXION", nullptr,
     [](QWidget& APage) { QTest::mouseClick(&PagePublication(APage).rbHTTPS(), Qt::LeftButton); },
     PortPublicationModifiable,
     [](PublicationConcurrenteServeurReel& AEssai) {
       const TypeParametresPublicationAS& parametres = AEssai.ParametresPublication();
       return std::string(parametres.Securise ? "https " : "http ") + parametres.PortEcoute;
     }},
    {"AdressePublique", "PARAMETRESCONNEXION", nullptr,
     [](QWidget& APage) {
       PublicationConcurrenteServeurReel::SaisirEnPlace(
           PagePublication(APage).EditURLServeurExterne(), "http://ailleurs.exemple");
     },
     PortPublicationModifiable,
     [](PublicationConcurrenteServeurReel& AEssai) {
       return AEssai.ParametresPublication().AdressePublique;
     }},
    // A privileged address entered on the list's creation row.
    {"AdressePrivilegiee", "PARAMETRESSECURITE", nullptr,
     [](QWidget& APage) {
       auto& page = dynamic_cast<TFrameParametresSecuriteAS&>(APage);
       page.SetSaisie([](QWidget&, std::string& ATexte, int32_t) {
         ATexte = "10.0.0.7";
         return true;
       });
       page.EditerLigne(page.ListeAdressesPrivilegiees().ListeInterne()->FixedRows() - 1);
     },
     [](QWidget& APage) {
       // Published, the list keeps only its title row: no creation row.
       auto& page = dynamic_cast<TFrameParametresSecuriteAS&>(APage);
       return page.ListeAdressesPrivilegiees().ListeInterne()->FixedRows() > 1;
     },
     &PublicationConcurrenteServeurReel::Privilegiees},
    {"IntegrationENTSansCAS", "PARAMETRAGEENT",
     [](TGestionASPublicationServeurHttp& APublication) {
       APublication.ActiverIntegrationENTSansCAS();
     },
     [](QWidget& APage) {
       QLineEdit& saisie = CadreENT<TFrameParametresENTSansCASAS>(APage).PortHttpWS();
       saisie.setFocus();
       QTest::keyClick(&saisie, Qt::Key_A, Qt::ControlModifier);
       QTest::keyClicks(&saisie, QStringLiteral("58998"));
       QTest::keyClick(&saisie, Qt::Key_Return);
     },
     [](QWidget& APage) {
       return CadreENT<TFrameParametresENTSansCASAS>(APage).PortHttpWS().isEnabled();
     },
     [](PublicationConcurrenteServeurReel& AEssai) { return AEssai.IntegrationENT().PortPriveWS; }},
    {"IntegrationENTAvecCAS", "PARAMETRAGEENT",
     // The spaces publish with CAS only once its server is named.
     [](TGestionASPublicationServeurHttp& APublication) {
       APublication.ActiverIntegrationENTAvecCAS();
       APublication.Actualiser();
       TypeParamAuthCas cas = APublication.ParametresIntegrationENT().ParamAuthCas;
       cas.UrlServeurCas = "https://cas.exemple.fr/cas";
       APublication.SetParamAuthCas(cas);
     },
     [](QWidget& APage) {
       PublicationConcurrenteServeurReel::SaisirEnPlace(
           CadreENT<TFrameParametresENTCASAS>(APage).edUrlServeurCas(),
           "https://autre-cas.exemple.fr/cas");
     },
     [](QWidget& APage) {
       return CadreENT<TFrameParametresENTCASAS>(APage).edUrlServeurCas().isEnabled();
     },
     [](PublicationConcurrenteServeurReel& AEssai) {
       return AEssai.IntegrationENT().ParamAuthCas.UrlServeurCas;
     }},
};

TEST_P(PublicationConcurrenteServeurReel, APageLeftOpenChangesNothingOnceTheConsolePublished) {
  OuvrirAvecConsoleSansPublication();
  ASSERT_FALSE(HasFatalFailure());
  if (GetParam().Preparer) GetParam().Preparer(Publication());
  QWidget* page = OuvrirPage<QWidget>(GetParam().Page);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(GetParam().Modifiable(*page));
  const std::string avant = GetParam().Lire(*this);
  ASSERT_EQ(MessagesRecus(), "");

  // The console publishes; the page is not read again before the administrator's gesture.
  const std::string reponse = AppelSoap("PublicationServeur", "Publier");
  ASSERT_EQ(reponse.find("Fault>"), std::string::npos) << reponse;
  GetParam().Modifier(*page);

  EXPECT_EQ(GetParam().Lire(*this), avant);
  EXPECT_TRUE(Publication().InfosEtat().Publie);
  // Told once why nothing changed; the page now shows the published state.
  EXPECT_EQ(MessagesRecus(), "Modification impossible\n");
  EXPECT_EQ(FMessages->FTitres, std::vector<std::string>{"Site publié"});
  page = FForme->Frame();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(GetParam().Modifiable(*page));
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
