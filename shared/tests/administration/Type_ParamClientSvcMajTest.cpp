#include <gtest/gtest.h>

#include "shared/administration/Type_ParamClientSvcMaj.h"
#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {
namespace {

TEST(ParamClientSvcMajTest, WritingTwiceLeavesOneElementWithTheSecondValuesInOrder) {
  TDocumentXml document = TDocumentXml::Charger("<P/>");
  TypeParamClientSvcMaj parametres;
  parametres.OptionsMaj.Inclure(osmMajHeureFixe);
  parametres.HeureMaj = 120;
  SerialiserDansXml(parametres, document.ElementDocument());
  parametres.OptionsMaj = {};
  parametres.OptionsMaj.Inclure(osmMajAutomatique);
  parametres.HeureMaj = 60;
  parametres.MajDemarrage = true;
  SerialiserDansXml(parametres, document.ElementDocument());
  const std::string texte = document.EnTexte();
  EXPECT_NE(texte.find("<P><TypeParamClientSvcMajV1 MajAutomatique=\"-1\" MajHeureFixe=\"0\" "
                       "MajDerniereVersion=\"0\" HeureMaj=\"60\" MajDemarrage=\"-1\"/></P>"),
            std::string::npos)
      << texte;
}

TEST(ParamClientSvcMajTest, ReadingGivesTheOptionsTheHourAndTheStartFlag) {
  TDocumentXml document = TDocumentXml::Charger(
      "<P><TypeParamClientSvcMajV1 MajAutomatique=\"-1\" MajHeureFixe=\"0\" "
      "MajDerniereVersion=\"False\" HeureMaj=\"60\" MajDemarrage=\"True\"/></P>");
  TypeParamClientSvcMaj parametres;
  ASSERT_TRUE(DeserialiserDepuisXml(document.ElementDocument(), parametres));
  TypeOptionsSvcMaj attendues;
  attendues.Inclure(osmMajAutomatique);
  EXPECT_EQ(parametres.OptionsMaj, attendues);
  EXPECT_EQ(parametres.HeureMaj, 60);
  EXPECT_TRUE(parametres.MajDemarrage);
}

TEST(ParamClientSvcMajTest, AMissingElementKeepsTheDefaultsAndABadAttributeRaises) {
  TypeParamClientSvcMaj parametres;
  parametres.HeureMaj = 5;
  EXPECT_FALSE(DeserialiserDepuisXml(TDocumentXml::Charger("<P/>").ElementDocument(), parametres));
  EXPECT_EQ(parametres.HeureMaj, 5);
  for (const char* xml : {"<P><TypeParamClientSvcMajV1 MajAutomatique=\"oui\" MajHeureFixe=\"0\" "
                          "MajDerniereVersion=\"0\" HeureMaj=\"1\" MajDemarrage=\"0\"/></P>",
                          "<P><TypeParamClientSvcMajV1 MajAutomatique=\"0\" MajHeureFixe=\"0\" "
                          "MajDerniereVersion=\"0\" HeureMaj=\"1h\" MajDemarrage=\"0\"/></P>",
                          "<P><TypeParamClientSvcMajV1 MajAutomatique=\"0\" MajHeureFixe=\"0\" "
                          "MajDerniereVersion=\"0\" HeureMaj=\"1\"/></P>"}) {
    EXPECT_THROW(DeserialiserDepuisXml(TDocumentXml::Charger(xml).ElementDocument(), parametres),
                 EConvertError)
        << xml;
  }
}

}  // namespace
}  // namespace calvane
