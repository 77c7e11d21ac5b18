// The homework-book elements a browser names, read within their bound.

#include <gtest/gtest.h>

#include <string>

#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/cahierdetexte/LecteurElementsCDT.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

// The base classes are built before the members, so the school is ready when the initialisers
// below insert their rows into it.
class LecteurElementsCDTTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  // The parsed document lives only during the call; what comes back is the list of kinds and
  // numbers.
  std::vector<TElementCDTLu> Lire(const std::string& AXml) {
    const TDocumentXml document = TDocumentXml::Charger(AXml, TLimitesLectureXml{});
    return LireElementsCDT(document.ElementDocument(), FContenus, FTravaux);
  }
  uint32_t FContenu =
      TableDeBase<TXiContenuDeCours>(*FBase).Creer(TypeContenuDeCours{0, 0, "Fractions", ""});
  // Read from the inside out: a subject, its course on Monday slot 2, the entry of week 3, and the
  // homework given in it.
  uint32_t FTravail = Travail(Cahier(Cours(2, Matiere("Maths")), 3), 46000, "Exercice");
  TXmlUtilitaireXi FContenus{TableDeBase<TXiContenuDeCours>(*FBase), nullptr};
  TXmlUtilitaireXi FTravaux{TableDeBase<TXiTravailAFaire>(*FBase), nullptr};
};

TEST_F(LecteurElementsCDTTest, ContentsAndHomeworkInOrderOthersSkipped) {
  const std::string n = std::to_string(FContenu);
  const std::string t = std::to_string(FTravail);
  // Of the seven children only the first and the last are kept. Between them come another element
  // name, an unhandled kind, a missing G, a missing N and a number with no row. Each is skipped
  // without stopping the reading.
  const auto elements =
      Lire("<P><ElementCDT G=\"38\" N=\"" + t + "\"/><Autre G=\"37\" N=\"" + n +
           "\"/><ElementCDT G=\"12\" N=\"" + n + "\"/><ElementCDT N=\"" + n +
           "\"/><ElementCDT G=\"37\"/><ElementCDT G=\"37\" N=\"999\"/><ElementCDT G=\"37\" N=\"" +
           n + "\"/></P>");
  // Fatal on purpose, because the next lines index the vector.
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_EQ(elements[0].Genre, tGECDT_TravailAFaire);
  EXPECT_EQ(elements[0].Numero, FTravail);
  EXPECT_EQ(elements[1].Genre, tGECDT_ContenuDeCours);
  EXPECT_EQ(elements[1].Numero, FContenu);
}

TEST_F(LecteurElementsCDTTest, NoMoreThanTheBoundIsRead) {
  std::string xml = "<P>";
  // Every element is valid and names the same content, so repeats are not merged and only the
  // bound can shorten the list.
  for (size_t i = 0; i < KElementsCDTMax + 500; ++i)
    xml += "<ElementCDT G=\"37\" N=\"" + std::to_string(FContenu) + "\"/>";
  // Reading past the bound is not an error: the surplus of 500 is dropped and the elements already
  // read are returned.
  EXPECT_EQ(Lire(xml + "</P>").size(), KElementsCDTMax);
}

}  // namespace
}  // namespace calvane
