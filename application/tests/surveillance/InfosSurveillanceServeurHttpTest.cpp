/*
 * Fills a SURVEILLANCE element from a set of source callbacks and compares the XML text that comes
 * out. Each test starts from the same small set of sources, adds the callbacks it needs, and hands
 * the set to the object under test when creating it. The values are read through those callbacks,
 * so no server, base or session has to exist. The last test covers the statistics call, which
 * raises instead of returning.
 */
#include <gtest/gtest.h>

#include "application/surveillance/InfosSurveillanceServeurHttp.h"
#include "platform/erreurs/Exception.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {
namespace {

// The text is cut at the root element, so whatever the document writes ahead of it does not enter
// the comparisons.
std::string RemplirSurveillance(TInfosSurveillanceServeurHttp& AInfos) {
  TDocumentXml document = TDocumentXml::Charger("<SURVEILLANCE/>");
  AInfos.Remplir(document.ElementDocument());
  const std::string texte = document.EnTexte();
  return texte.substr(texte.find("<SURVEILLANCE"));
}

// Only the version and the process size are given; the other callbacks stay empty, which stands
// for a server that has nothing to report yet.
TSourcesSurveillanceServeurHttp SourcesEssai() {
  TSourcesSurveillanceServeurHttp sources;
  sources.Version = TypeVersion{14, 0, 3};
  sources.TailleProcessus = [] { return 123456u; };
  return sources;
}

TEST(InfosSurveillanceServeurHttp, BeforeAnyBaseNothingIsLoadedNorWaitingAndThereIsNoCasClient) {
  const TRef<TInfosSurveillanceServeurHttpCVL> infos =
      Creer<TInfosSurveillanceServeurHttpCVL>(SourcesEssai());
  // The whole text is compared, so the order of the elements counts as well as their values. Empty
  // callbacks read as false or 0, and without a CAS client its element is absent rather than
  // empty.
  EXPECT_EQ(RemplirSurveillance(*infos),
            "<SURVEILLANCE><VERSION>14.0.3</VERSION><TAILLEPROCESSUS>123456</TAILLEPROCESSUS>"
            "<CONNECTEAUSERVEUR>false</CONNECTEAUSERVEUR><BASECHARGEE>false</BASECHARGEE>"
            "<MODEEXCLUSIF>false</MODEEXCLUSIF><NOMBRESAISIEENATTENTE>0</NOMBRESAISIEENATTENTE>"
            "<NOMBREOBJETSGDI>0</NOMBREOBJETSGDI><SITEPUBLIE>false</SITEPUBLIE>"
            "<NOMBRECLIENTLEGERCONNECTES>0</NOMBRECLIENTLEGERCONNECTES></SURVEILLANCE>\n");
}

TEST(InfosSurveillanceServeurHttp, CountsTheSessionsOfTheListedSpacesAndGivesTheCasClient) {
  TSourcesSurveillanceServeurHttp sources = SourcesEssai();
  sources.ConnecteAuServeur = [] { return true; };
  sources.BaseChargee = [] { return true; };
  sources.NombreSaisiesEnAttente = [] { return 4u; };
  sources.SitePublie = [] { return true; };
  // One session of each kind 0..15: the kinds 9 to 12, 14 and 15 are not counted.
  sources.NombreSessionsEspace = [](uint32_t AGenre) { return AGenre < 16 ? 1u << AGenre : 0u; };
  sources.ClientCas = [] { return std::optional<std::string>("https://cas.exemple/cas"); };
  const TRef<TInfosSurveillanceServeurHttpCVL> infos =
      Creer<TInfosSurveillanceServeurHttpCVL>(std::move(sources));
  const std::string texte = RemplirSurveillance(*infos);
  EXPECT_NE(texte.find("<NOMBRESAISIEENATTENTE>4</NOMBRESAISIEENATTENTE>"), std::string::npos);
  EXPECT_NE(texte.find("<SITEPUBLIE>true</SITEPUBLIE>"), std::string::npos);
  // Kind n reports 2 to the power n sessions, so each kind adds its own bit to the total. Kinds 0
  // to 8 give 1 + 2 + ... + 256 = 511 and kind 13 gives 8192, hence 8703; a wrong total shows
  // which kind was added or dropped.
  EXPECT_NE(texte.find("<NOMBRECLIENTLEGERCONNECTES>" + std::to_string(511 + (1 << 13)) +
                       "</NOMBRECLIENTLEGERCONNECTES><CLIENTCAS>https://cas.exemple/cas</CLIENTCAS>"
                       "</SURVEILLANCE>"),
            std::string::npos)
      << texte;
}

TEST(InfosSurveillanceServeurHttp, StatisticsAreNotKept) {
  const TRef<TInfosSurveillanceServeurHttp> infos =
      Creer<TInfosSurveillanceServeurHttp>(SourcesEssai());
  try {
    infos->Statistiques();
    FAIL();
  } catch (const Exception& erreur) {
    EXPECT_EQ(erreur.Message(), "Statistiques non implémentées pour serveur http");
  }
}

}  // namespace
}  // namespace calvane
