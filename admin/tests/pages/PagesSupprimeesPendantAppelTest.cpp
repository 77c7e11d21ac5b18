#include <gtest/gtest.h>

#include <QPointer>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "admin/fenetre/FrameBandeauServeurHttp.h"
#include "admin/pages/FicheConfigClientCasAS.h"
#include "admin/pages/FrameChoixServeurAS.h"
#include "admin/pages/FrameConfigMajAS.h"
#include "admin/pages/FrameParametresENTAS.h"
#include "admin/pages/FrameParametresENTCASAS.h"
#include "admin/pages/FrameParametresENTSansCASAS.h"
#include "admin/pages/FrameParametresPublicationHttpAS.h"
#include "admin/pages/FrameParametresSecuriteAS.h"
#include "admin/tests/pages/PagesServeurHttpEssai.h"

namespace calvane {
namespace {

using TypeServeur = TGestionServeurAdministreServeurHttpCalvane;

template <class T>
QWidget* Page(TypeServeur& AServeur) {
  return TQSSkinFrame::Creer<T>(nullptr, AServeur);
}

// What a handler of the page does; the page is known by its type.
template <class T>
std::function<void(QWidget&)> Agir(void (T::*AGestionnaire)()) {
  return [AGestionnaire](QWidget& APage) { (static_cast<T&>(APage).*AGestionnaire)(); };
}

class PagesSupprimeesPendantAppel : public essai::PagesServeurHttpEssai {};

// A page's handler calls the server through calls that wait for their answer with the main
// loop running, and the loop may delete the page meanwhile (the window showing another page,
// the server locked, removed or left for another one). Each case has the loop delete its page
// during the handler's first call: the call reaches the server, and the handler stops there,
// touching nothing of the page.
TEST_F(PagesSupprimeesPendantAppel, APageDeletedDuringItsCallToTheServerStopsThere) {
  struct TCas {
    const char* Nom;
    std::function<QWidget*(TypeServeur&)> Creer;
    std::function<void(QWidget&)> Agir;
    // What the server was asked: the first call alone.
    std::string Envoye;
  };
  const TCas cas[] = {
      {"the security page's emptying of the suspended addresses", Page<TFrameParametresSecuriteAS>,
       Agir(&TFrameParametresSecuriteAS::ViderListeIPSuspenduesClick), "EFFACER_BLACKLIST"},
      {"the security page's idle time-out", Page<TFrameParametresSecuriteAS>,
       Agir(&TFrameParametresSecuriteAS::cbbCBDelaiInactiviteChange), "SESSION 45"},
      {"the publication page's listening address", Page<TFrameParametresPublicationHttpAS>,
       Agir(&TFrameParametresPublicationHttpAS::RadioBoutonAdresseServeurClick), "ADRESSE_ECOUTE "},
      {"the publication page's switch to HTTPS", Page<TFrameParametresPublicationHttpAS>,
       Agir(&TFrameParametresPublicationHttpAS::rbHttpsClick), "PORT_ECOUTE 443"},
      {"the data server's page's default UDP port", Page<TFrameChoixServeurAS>,
       Agir(&TFrameChoixServeurAS::BtnReinitialiserUdpClick), "PORT_UDP 49300"},
      {"the ENT page's activation without CAS", Page<TFrameParametresENTAS>,
       Agir(&TFrameParametresENTAS::BtnActiverENTSansCASClick), "ENT 1"},
      {"the ENT frame's publication of a space", Page<TFrameParametresENTSansCASAS>,
       [](QWidget& APage) {
         static_cast<TFrameParametresENTSansCASAS&>(APage).PublierEspaceClick(0);
       },
       "RESSOURCE_ENT 0 0"},
      {"the ENT frame's deactivation", Page<TFrameParametresENTSansCASAS>,
       Agir(&TFrameParametresENTSansCASAS::btnDesactivationClick), "ENT 0"},
      {"the CAS frame's deactivation", Page<TFrameParametresENTCASAS>,
       Agir(&TFrameParametresENTCASAS::btnDesactivationClick), "CAS 0"},
      {"the CAS frame's choice of the standard configuration", Page<TFrameParametresENTCASAS>,
       Agir(&TFrameParametresENTCASAS::rbConfigStdClick), "CAS 1"},
      {"the CAS frame's client settings", Page<TFrameParametresENTCASAS>,
       [](QWidget& APage) {
         auto& cadre = static_cast<TFrameParametresENTCASAS&>(APage);
         cadre.SetExecuterFiche([](TFicheConfigClientCasAS&) { return 1; });
         cadre.btnConfigClientCasClick();
       },
       "CAS 1"},
      {"the update page's settings",
       [](TypeServeur& AServeur) -> QWidget* {
         return TQSSkinFrame::Creer<TFrameConfigMajAS>(nullptr, AServeur, Qt::KeyboardModifiers());
       },
       Agir(&TFrameConfigMaj::SurModifMajAutomatique), "MAJ_PARAM AFD 90 0"},
      {"the banner's publication command", Page<TFrameBandeauServeurHttp>,
       [](QWidget& APage) {
         static_cast<TFrameBandeauServeurHttp&>(APage).ActionPublication().trigger();
       },
       "PUBLIER"},
  };
  TypeServeur* serveur = Serveur({"--base-chargee", "--maj", "options=AFD,heure=90"});
  ASSERT_NE(serveur, nullptr);
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const QPointer<QWidget> page(c.Creer(*serveur));
    ASSERT_FALSE(page.isNull());
    page->show();
    const size_t avant = Sortie().size();
    bool supprimee = false;
    FEnv.Boucle().Poster([page, &supprimee] {
      supprimee = true;
      delete page.data();
    });
    c.Agir(*page);
    EXPECT_TRUE(supprimee);
    EXPECT_TRUE(page.isNull());
    const std::vector<std::string> lignes = Sortie();
    EXPECT_EQ(std::vector<std::string>(
                  lignes.begin() + static_cast<std::ptrdiff_t>(std::min(avant, lignes.size())),
                  lignes.end()),
              std::vector<std::string>{c.Envoye});
    // A page the handler left standing goes now, and so does its deletion.
    FEnv.Pomper([&] { return supprimee; });
    delete page.data();
  }
}

}  // namespace
}  // namespace calvane
