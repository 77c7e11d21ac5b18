/*
 * Checks the CAS sign-in settings record: Corriger fills it from a base path and a site address,
 * its getters build the login, validation and logout URLs, and the XML methods store and reload
 * it. ParamRenseignes steers this life cycle: while it is false, Corriger puts the fields back to
 * their defaults, and only later calls follow the arguments. Tests that need a usable record
 * therefore take it from Standard(). The small helpers for joining URLs and for category filters
 * and labels are checked with it.
 */
#include <gtest/gtest.h>

#include "foundation/tests/invocation/DescriptionRecordEssai.h"
#include "http/routeur/AiguillageTraitementRequeteHttp.h"
#include "shared/administration/Type_ParamAuthCas.h"

namespace calvane {
namespace {

// The server address is set after Corriger because the first correction of a new record clears
// UrlServeurCas; in the other order it would be lost.
TypeParamAuthCas Standard() {
  TypeParamAuthCas p;
  p.Corriger("", "https://w.ex/app");
  p.UrlServeurCas = "https://cas.ex/cas";
  return p;
}

// The settings cross the administration pipe as this record, whichever unit writes them.
TEST(ParamAuthCas, IsOneRecordOfItsSettingsForEveryUnit) {
  essai::VerifierRecordDecrit<TypeParamAuthCas>(
      {"ParamRenseignes", "ActiverAuth", "LoginDirect", "ConfigStandard", "UrlServeurCas",
       "UrlLoginCas", "UrlValidationCas", "ParamUrlBase", "UrlClientCas", "UrlClientCasExplicite",
       "ModePremiereConnexion", "UtiliserAttributLogin", "NomsAttributs", "FiltresCategories"});
}

TEST(ParamAuthCas, BaseParametersReplaceThoseOfThePath) {
  std::string url;
  // The slash ending the base and the one starting the path merge into one. The path's query comes
  // first, but a=1 of the base wins over a=3.
  ASSERT_TRUE(ConcatenerUrl("w/x/?a=1", "/p?b=2&a=3", url));
  EXPECT_EQ(url, "w/x/p?b=2&a=1");
  // Refused, since neither side brings the slash that must join them.
  EXPECT_FALSE(ConcatenerUrl("w/x", "p", url));
}

TEST(ParamAuthCas, LoginAndValidationAddresses) {
  TypeParamAuthCas p = Standard();
  EXPECT_EQ(p.GetUrlAuthServeurCas("/"),
            "https://cas.ex/cas/login?service=https%3A%2F%2Fw.ex%2Fapp%2F");
  EXPECT_EQ(p.GetUrlValidServeurCas("/", "/serviceValidate?service=", "ST-1"),
            "https://cas.ex/cas/serviceValidate?service=https%3A%2F%2Fw.ex%2Fapp%2F&ticket=ST-1");
  EXPECT_EQ(p.GetUrlLogoutServeurCas(), "https://cas.ex/cas/logout");
  EXPECT_TRUE(p.UrlCasEstRenseignee());
  EXPECT_EQ(p.GetMethodeValidation(), "");
  // Without a server address the result is empty, not a relative "/login?service=..." that would
  // lead back to this site.
  p.UrlServeurCas.clear();
  EXPECT_EQ(p.GetUrlAuthServeurCas("/"), "");
  EXPECT_EQ(p.GetUrlValidServeurCas("/", "/serviceValidate?service=", "T"), "");

  // Outside the standard configuration the login and validation addresses are used as given, and
  // both are needed: UrlCasEstRenseignee stays false here until the loop below sets the second
  // one.
  p.ConfigStandard = false;
  p.UrlLoginCas = "https://cas.ex/in";
  EXPECT_FALSE(p.UrlCasEstRenseignee());
  struct Cas {
    const char* Validation;
    const char* Attendu;
    const char* Methode;
  };
  // The end of the validation address, read without regard to case, decides the method and the
  // parameter name: samlValidate takes TARGET, the others take service. An unknown ending such as
  // "autre" still gets a usable URL but an empty method name.
  for (const Cas& c :
       {Cas{"https://cas.ex/SAMLVALIDATE", "https://cas.ex/SAMLVALIDATE?TARGET=", "samlValidate"},
        Cas{"https://cas.ex/serviceValidate",
            "https://cas.ex/serviceValidate?service=", "serviceValidate"},
        Cas{"https://cas.ex/proxyValidate",
            "https://cas.ex/proxyValidate?service=", "proxyValidate"},
        Cas{"https://cas.ex/autre", "https://cas.ex/autre?service=", ""}}) {
    p.UrlValidationCas = c.Validation;
    EXPECT_EQ(p.GetUrlValidServeurCas("/e", "", ""),
              std::string(c.Attendu) + "https%3A%2F%2Fw.ex%2Fapp%2Fe");
    EXPECT_EQ(p.GetMethodeValidation(), c.Methode);
  }
  EXPECT_TRUE(p.UrlCasEstRenseignee());
  EXPECT_EQ(p.GetUrlAuthServeurCas("/"), "https://cas.ex/in?service=https%3A%2F%2Fw.ex%2Fapp%2F");
}

TEST(ParamAuthCas, ServicePatternAndDirectLogin) {
  TypeParamAuthCas p;
  EXPECT_EQ(p.GetConfigServeurCas("w/site/?x=1"), "w/site/**");
  EXPECT_EQ(p.GetConfigServeurCas("w/site"), "w/site/**");
  EXPECT_EQ(p.GetUrlLoginDirect("https://w.ex/app"), "https://w.ex/app/?login=true");
}

TEST(ParamAuthCas, CorrectionFirstResetsThenFollowsArguments) {
  TypeParamAuthCas p;
  p.ActiverAuth = true;
  p.UrlServeurCas = "x";
  // ParamRenseignes is still false, so this call only resets: even its "/base" argument is left
  // out of ParamUrlBase.
  EXPECT_TRUE(p.Corriger("/base", "https://w.ex"));
  EXPECT_FALSE(p.ActiverAuth);
  EXPECT_EQ(p.UrlServeurCas, "");
  EXPECT_EQ(p.ParamUrlBase, "");
  EXPECT_EQ(p.NomsAttributs[6], "idCalvane");
  EXPECT_EQ(p.FiltresCategories[5],
            (TypeFiltreCategoriesCas{"National_4", "National_5", "National_6"}));
  // The result tells whether the record changed: true when the base goes from empty to "/base",
  // then false for the same arguments again.
  EXPECT_TRUE(p.Corriger("/base", "https://w.ex"));
  EXPECT_EQ(p.ParamUrlBase, "/base");
  EXPECT_FALSE(p.Corriger("/base", "https://w.ex"));
  // Later corrections also tidy single fields: a final slash is cut from the server address, and
  // an emptied attribute name gets its default back.
  p.UrlServeurCas = "https://cas.ex/";
  p.NomsAttributs[2].clear();
  EXPECT_TRUE(p.Corriger("/base", "https://w.ex"));
  EXPECT_EQ(p.UrlServeurCas, "https://cas.ex");
  EXPECT_EQ(p.NomsAttributs[2], "nom");
}

TEST(ParamAuthCas, XmlRoundTripAndDefaults) {
  TypeParamAuthCas p = Standard();
  p.ModePremiereConnexion = TypeModePremiereConnexionCas::mpcDoubleAuth;
  p.FiltresCategories[3] = {"Stage"};
  TDocumentXml document = TDocumentXml::Charger("<CAS/>");
  p.SerialiserDansXml(document.ElementDocument());
  std::string texte = document.EnTexte();
  EXPECT_NE(texte.find("<Version>1</Version><ParamRenseignes>true</"
                       "ParamRenseignes><ActiverAuth>false</ActiverAuth>"),
            std::string::npos);
  EXPECT_NE(texte.find("<ModePremiereConnexion>DoubleAuth</ModePremiereConnexion>"),
            std::string::npos);
  EXPECT_NE(texte.find("<FiltresMaitresDeStage><Valeur>Stage</Valeur></FiltresMaitresDeStage>"),
            std::string::npos);
  // A filter without categories still writes its element, empty.
  EXPECT_NE(texte.find("<FiltresPersonnelsTechinques/>"), std::string::npos);

  TypeParamAuthCas lu;
  lu.DeserialiserDepuisXml(TDocumentXml::Charger(texte).ElementDocument());
  EXPECT_TRUE(lu.ParamRenseignes);
  EXPECT_EQ(lu.UrlServeurCas, p.UrlServeurCas);
  EXPECT_EQ(lu.UrlClientCas, "https://w.ex/app");
  EXPECT_EQ(lu.ModePremiereConnexion, TypeModePremiereConnexionCas::mpcDoubleAuth);
  EXPECT_EQ(lu.FiltresCategories, p.FiltresCategories);
  EXPECT_EQ(lu.NomsAttributs, p.NomsAttributs);

  // Although the text says TRUE, this version 0 record reads as not filled in, so the Corriger
  // call at the end resets it. The lower-case "doubleauth" does not give mpcDoubleAuth, and
  // attribute names absent from the text keep their defaults.
  TypeParamAuthCas ancien;
  ancien.DeserialiserDepuisXml(
      TDocumentXml::Charger(
          "<CAS><Version>0</Version><ParamRenseignes>TRUE</ParamRenseignes>"
          "<ConfigStandard>False</ConfigStandard><ModePremiereConnexion>doubleauth"
          "</ModePremiereConnexion><FiltresPersonnels><Valeur>P</Valeur>"
          "</FiltresPersonnels></CAS>")
          .ElementDocument());
  EXPECT_FALSE(ancien.ParamRenseignes);
  EXPECT_FALSE(ancien.ConfigStandard);
  EXPECT_EQ(ancien.ModePremiereConnexion, TypeModePremiereConnexionCas::mpcChercherParIdentite);
  EXPECT_EQ(ancien.FiltresCategories[5], TypeFiltreCategoriesCas{"P"});
  EXPECT_EQ(ancien.NomsAttributs[0], "login");
  ancien.UrlServeurCas = "x";
  EXPECT_TRUE(ancien.Corriger("", "w"));
  EXPECT_EQ(ancien.UrlServeurCas, "");
}

TEST(ParamAuthCas, FiltersAndLabels) {
  // Pieces are trimmed, the empty one between the two semicolons is dropped and the second b is
  // merged with the first.
  EXPECT_EQ(TexteEnFiltres(" b ; a;;b"), (TypeFiltreCategoriesCas{"a", "b"}));
  EXPECT_EQ(TexteEnFiltres(""), TypeFiltreCategoriesCas{});
  EXPECT_EQ(FiltresEnTexte({"a", "b"}), "a;b");
  EXPECT_EQ(FiltresEnTexte({}), "");
  EXPECT_EQ(LibellesCategoriesCas({0, 2}, "<br />"), "Enseignants<br />Parents");
  EXPECT_EQ(LibellesCategoriesCas({}, ","), "");
  EXPECT_EQ(LibelleCategorieCas(1), "Élèves");
}

}  // namespace
}  // namespace calvane
