// The readers of the roll-call requests' XML parameters, over hostile texts.

#include <gtest/gtest.h>

#include <string>

#include "platform/xml/DocumentXml.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"
#include "web/viescolaire/LecteurParametresAppel.h"
#include "web/viescolaire/TypesEvenementsVieScolaire.h"

namespace calvane {
namespace {

// Cardinal has a meaning only when CardinalLu is true; in the other cases the test checks that the
// caller's variable is untouched. Nom becomes part of the GoogleTest name, so it must be unique
// and made of letters, digits or underscores.
struct TCasLecture {
  const char* Nom;
  const char* Xml;
  bool CardinalLu;
  uint32_t Cardinal;
  uint8_t Genre;
};

class LecteurParametresAppelTest : public ::testing::TestWithParam<TCasLecture> {};

TEST_P(LecteurParametresAppelTest, ReadsOnlyWhatItCanReadWhole) {
  const TDocumentXml document = TDocumentXml::Charger(GetParam().Xml);
  const TLecteurParametresAppel lecteur(document.ElementDocument());
  // Any value that no case expects would do: after a failed read it must still be there.
  uint32_t valeur = 12345;
  EXPECT_EQ(lecteur.Cardinal("Place", valeur), GetParam().CardinalLu);
  EXPECT_EQ(valeur, GetParam().CardinalLu ? GetParam().Cardinal : 12345u);
  // Genre returns a value in every case, unlike Cardinal: a G of 4 is accepted, while 5, -1, an
  // empty or a missing attribute gives 0.
  EXPECT_EQ(lecteur.Genre("Genre", dcPersonnalise, dcMoisEnCours), GetParam().Genre);
}

// The bounds are tested from both sides: 4294967295 is the largest 32-bit value and is read, while
// 4294967296 is refused instead of wrapping to 0. "12abc" is not cut down to 12, and a long run of
// leading zeros is refused even though its value is 1.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteurParametresAppelTest,
    ::testing::Values(
        TCasLecture{"Lus", R"(<P><Place>981</Place><Genre G="3"/></P>)", true, 981, 3},
        TCasLecture{"Absents", "<P/>", false, 0, 0},
        TCasLecture{"Vides", R"(<P><Place/><Genre G=""/></P>)", false, 0, 0},
        TCasLecture{"HorsDePortee", R"(<P><Place>4294967296</Place><Genre G="5"/></P>)", false, 0,
                    0},
        TCasLecture{"Negatifs", R"(<P><Place>-1</Place><Genre G="-1"/></P>)", false, 0, 0},
        TCasLecture{"Suivis", R"(<P><Place>12abc</Place><Genre G="2 "/></P>)", false, 0, 0},
        TCasLecture{"Longs",
                    R"(<P><Place>000000000000000000001</Place><Genre G="00000000001"/></P>)", false,
                    0, 0},
        TCasLecture{"PlusGrand", R"(<P><Place>4294967295</Place><Genre G="4"/></P>)", true,
                    4294967295u, 4}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// Only the two words of a boolean are read; anything else keeps the default.
TEST(LecteurParametresAppelBooleenTest, ReadsOnlyTrueOrFalse) {
  // For the two valid words the default is the opposite of the word, so a reader that returned its
  // default would be caught.
  const struct {
    const char* Xml;
    bool Defaut;
    bool Attendu;
  } cas[] = {
      {"<P><B>true</B></P>", false, true},
      {"<P><B>false</B></P>", true, false},
      {"<P><B>TRUE</B></P>", false, false},
      {"<P><B>1</B></P>", false, false},
      {"<P><B> true</B></P>", false, false},
      {"<P><B/></P>", true, true},
      {"<P/>", true, true},
      {"<P><B>truefalse</B></P>", true, true},
  };
  for (const auto& c : cas) {
    const TDocumentXml document = TDocumentXml::Charger(c.Xml);
    EXPECT_EQ(TLecteurParametresAppel(document.ElementDocument()).Booleen("B", c.Defaut), c.Attendu)
        << c.Xml;
  }
}

class LecteurParametresAppelLigneTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  // The null argument stands for the absence of a cipher, so the identifier in the text is taken
  // as it is. A result of 0 means no row.
  uint32_t Ligne(const std::string& AXml) {
    TXmlUtilitaireXi cours(TableDeBase<TXiCours>(*FBase), nullptr);
    const TDocumentXml document = TDocumentXml::Charger(AXml);
    return TLecteurParametresAppel(document.ElementDocument()).Ligne(&cours, "Cours");
  }
};

// Without a cipher the "N" is the row's identifier; a row that does not exist reads as none.
TEST_F(LecteurParametresAppelLigneTest, NamesOnlyARowOfTheTable) {
  const uint32_t cours = Cours(2, Matiere("MATHEMATIQUES"));
  // The XML carries the row's Ident, whereas the reader returns the row's number, hence the
  // conversion before the comparison.
  const std::string ident = std::to_string(TableDeBase<TXiCours>(*FBase).Donnees(cours).Ident);
  EXPECT_EQ(Ligne("<P><Cours N=\"" + ident + "\" G=\"0\"/></P>"), cours);
  EXPECT_EQ(Ligne(R"(<P><Cours N="999" G="0"/></P>)"), 0u);
  EXPECT_EQ(Ligne(R"(<P><Cours G="0"/></P>)"), 0u);
  // An identifier of 65 digits must be refused without a failure.
  EXPECT_EQ(Ligne("<P><Cours N=\"" + std::string(65, '1') + "\"/></P>"), 0u);
  EXPECT_EQ(Ligne("<P/>"), 0u);
}

TEST_F(LecteurParametresAppelLigneTest, ReadsADateWithOrWithoutItsTime) {
  const auto date = [](const std::string& AXml) {
    const TDocumentXml document = TDocumentXml::Charger(AXml);
    return TLecteurParametresAppel(document.ElementDocument()).Date("Date");
  };
  // The day comes first, so this is 8 December, and noon adds half a day. Unreadable, overlong and
  // missing dates all give 0, which a caller therefore cannot tell apart.
  EXPECT_DOUBLE_EQ(date("<P><Date>08/12/2025 12:00:00</Date></P>"), EncoderDate(2025, 12, 8) + 0.5);
  EXPECT_DOUBLE_EQ(date("<P><Date>08/12/2025</Date></P>"), EncoderDate(2025, 12, 8));
  EXPECT_EQ(date("<P><Date>demain</Date></P>"), 0);
  EXPECT_EQ(date("<P><Date>08/12/2025 12:00:00" + std::string(40, ' ') + "</Date></P>"), 0);
  EXPECT_EQ(date("<P/>"), 0);
}

}  // namespace
}  // namespace calvane
