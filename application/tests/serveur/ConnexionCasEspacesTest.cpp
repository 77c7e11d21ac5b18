// The sign-on of the spaces through a school's CAS server, reached through the server program's
// listener: a page without ticket is sent to the CAS login, a ticket is validated with the CAS
// server and a user the base does not know is refused.

#include "application/tests/serveur/EspacesServeurHttpEssai.h"
#include "http/tests/ReponsesCasEssai.h"
#include "platform/tests/ServeurReponsesHttpEssai.h"

namespace calvane::espaces_essai {
namespace {

class EspacesApplicationServeurHttpCas : public EspacesApplicationServeurHttp {
 protected:
  void AvantDemarrage() override {
    const TRef<IGestionParametresENT> ent =
        TSingletonDictionnaireExtensions::Extension<IGestionParametresENT>();
    ASSERT_NE(ent, nullptr);
    TypeParamAuthCas cas = ent->GetParamAuthCas();
    cas.ParamRenseignes = true;
    cas.ActiverAuth = true;
    cas.ConfigStandard = true;
    cas.UrlServeurCas = FServeurCas.Url() + "/cas";
    cas.UrlClientCas = "https://lycee.exemple/calvane";
    ent->SetParamAuthCas(cas);
  }

  // The first validation signs on a user the base does not know, the second refuses the ticket.
  TServeurReponsesHttpEssai FServeurCas{
      {ReponseValidationCas2("inconnu"), ReponseValidationCas2("")}};
};

TEST_F(EspacesApplicationServeurHttpCas, APageWithoutTicketIsSentToTheCasLogin) {
  ASSERT_NE(FPublication->GetClientCas(), nullptr);
  AvecNavigateur([&] {
    const TReponseClientHttp page = Requete("GET", "/calvane/eleve.html");
    EXPECT_EQ(page.Statut, 302) << page.Corps;
    EXPECT_TRUE(page.Entete("Location").starts_with(FServeurCas.Url() + "/cas/login?service="))
        << page.Entete("Location");
  });
}

TEST_F(EspacesApplicationServeurHttpCas, AnUnknownUserAndARejectedTicketAreRefused) {
  AvecNavigateur([&] {
    const std::string cible = "/calvane/eleve.html?ticket=ST-1&methode=serviceValidate";
    const TReponseClientHttp inconnu = Requete("GET", cible);
    EXPECT_EQ(inconnu.Statut, 403) << inconnu.Corps;
    EXPECT_EQ(inconnu.Entete("Location"), "");
    EXPECT_NE(inconnu.Corps.find("<p>L'utilisateur d'identifiant CAS &quot;inconnu&quot; n'a pas "
                                 "été trouvé dans la base.</p>"),
              std::string::npos)
        << inconnu.Corps;
    const TReponseClientHttp rejete = Requete("GET", cible);
    EXPECT_EQ(rejete.Statut, 403) << rejete.Corps;
    EXPECT_EQ(rejete.Entete("Location"), "");
    EXPECT_NE(rejete.Corps.find(
                  "Le serveur CAS a rejeté le ticket CAS pour le motif : Ticket ST-1 inconnu"),
              std::string::npos)
        << rejete.Corps;
  });
}

}  // namespace
}  // namespace calvane::espaces_essai
