// The sign-on of the spaces through a school's CAS server, reached through the server program's
// listener: a page without ticket is sent to the CAS login, a ticket is validated with the CAS
// server, a user the base does not know is refused, and a first connection by double
// authentication opens the space page with its pending token.

#include "application/tests/serveur/EspacesServeurHttpEssai.h"
#include "foundation/chiffrement/LoginChiffre.h"
#include "http/tests/ReponsesCasEssai.h"
#include "platform/tests/ServeurReponsesHttpEssai.h"

namespace calvane::espaces_essai {
namespace {

class EspacesApplicationServeurHttpCas : public EspacesApplicationServeurHttp {
 protected:
  explicit EspacesApplicationServeurHttpCas(
      std::vector<std::string> AValidations = {ReponseValidationCas2("inconnu"),
                                               ReponseValidationCas2("")},
      TypeModePremiereConnexionCas AMode = TypeModePremiereConnexionCas::mpcRefuserAcces)
      : FServeurCas(std::move(AValidations)), FMode(AMode) {}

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
    cas.ModePremiereConnexion = FMode;
    ent->SetParamAuthCas(cas);
  }

  // By default the first validation signs on a user the base does not know, the second refuses
  // the ticket.
  TServeurReponsesHttpEssai FServeurCas;
  TypeModePremiereConnexionCas FMode;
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

// A first connection by double authentication: a user nobody carries the identifier of yet is
// sent to the space page with a pending token, which the page opens; nothing is recorded.
class EspacesApplicationServeurHttpCasDoubleAuth : public EspacesApplicationServeurHttpCas {
 protected:
  EspacesApplicationServeurHttpCasDoubleAuth()
      : EspacesApplicationServeurHttpCas({ReponseValidationSaml("nouveau")},
                                         TypeModePremiereConnexionCas::mpcDoubleAuth) {}
};

TEST_F(EspacesApplicationServeurHttpCasDoubleAuth, TheSpacePageOpensWithThePendingToken) {
  AvecNavigateur([&] {
    const TReponseClientHttp remise = Requete("GET", "/calvane/eleve.html?ticket=ST-1");
    ASSERT_EQ(remise.Statut, 302) << remise.Corps;
    const std::string adresse = remise.Entete("Location");
    // The public address of the spaces, which the publication derives from its own settings.
    ASSERT_NE(adresse.find("/calvane/eleve.html?identifiant="), std::string::npos) << adresse;
    const std::string identifiant = Capture(adresse, "identifiant=([^&]+)");
    EXPECT_NE(identifiant, "") << adresse;
    // The CAS identifier travels enciphered, to be recorded once the user has signed in.
    TypeLoginChiffre identifiantCas;
    identifiantCas.DepuisChaine(Capture(adresse, "&doubleauth=([0-9A-F]+)"));
    EXPECT_EQ(identifiantCas.FModeComparaison, 1u) << adresse;
    EXPECT_EQ(identifiantCas.EnClair(), "nouveau") << adresse;
    const TReponseClientHttp page =
        Requete("GET", "/calvane/eleve.html" + adresse.substr(adresse.find('?')));
    EXPECT_EQ(page.Statut, 200) << page.Corps;
    // A made-up token opens nothing: the browser goes back to the CAS login.
    const TReponseClientHttp inventee =
        Requete("GET", "/calvane/eleve.html?identifiant=0123456789ABCDEF");
    EXPECT_EQ(inventee.Statut, 302);
    EXPECT_TRUE(inventee.Entete("Location").starts_with(FServeurCas.Url() + "/cas/login?"))
        << inventee.Entete("Location");
  });
}

}  // namespace
}  // namespace calvane::espaces_essai
