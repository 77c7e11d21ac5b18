#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>
#include <deque>

#include "foundation/parametres/Parametre.h"
#include "foundation/serialisation/Flux.h"
#include "shared/texte/FormateurTexte.h"

namespace calvane {
namespace {

TEST(FormateurTexte, SectionContentIsIndentedOneUnitDeeper) {
  TMemoryStream flux;
  TFormateurTexte f(TypeEncodage::UTF8, flux, "", "  ");
  f.DebutEcritureSection("Valeur");
  f.EcrireBoolean(true);
  f.FinEcritureSection();
  f.DebutEcritureSection("Nom");
  f.FinEcritureSection();
  f.FinEcritureSection();  // no section open: stays empty, writes nothing
  EXPECT_EQ(f.IndentationCourante(), "");
  EXPECT_EQ(flux.Octets(), "Valeur\r\n  true\r\nNom\r\n");
}

TEST(FormateurTexte, HeaderOnlyBeforeTheFirstLineOfAnEmptyStream) {
  TMemoryStream flux;
  {
    TFormateurTexte f(TypeEncodage::UTF8, flux, "# journal\r\n", "\t");
    f.EcrireString("");
    f.EcrireInteger(-12);
  }
  {
    TFormateurTexte suite(TypeEncodage::UTF8, flux, "# journal\r\n", "\t");
    suite.EcrireDouble(1.5);
  }
  EXPECT_EQ(flux.Octets(), "# journal\r\n\r\n-12\r\n1.5\r\n");
}

TEST(FormateurTexte, ValuesAsTextsInTheFormattersEncoding) {
  TMemoryStream flux;
  TFormateurTexte f(TypeEncodage::Windows1252, flux, "", " ");
  f.EcrireDateTime(41816.0 + (10 * 3600 + 20 * 60 + 30) / 86400.0);
  f.EcrireCardinal(4294967295u);
  f.EcrireString("élève");
  f.EcrireGUID(TGUID::Depuis("{1E1B3732-7B06-4F59-AEFD-42FB1C176AE6}"));
  EXPECT_EQ(flux.Octets(),
            "2014-06-26T10:20:30\r\n4294967295\r\n\xE9l\xE8ve\r\n"
            "{1E1B3732-7B06-4F59-AEFD-42FB1C176AE6}\r\n");
}

TEST(FormateurTexte, TraceFormOfAParameter) {
  TMemoryStream flux;
  TFormateurTexte f(TypeEncodage::UTF8, flux, "", "  ");
  TRef<IFSPourTrace> trace = Interroger<IFSPourTrace>(CreerParametreCardinal(7, "A"));
  ASSERT_TRUE(trace);
  trace->SerialiserPourTrace(f);
  EXPECT_EQ(flux.Octets(), "Nom\r\n  A\r\nLibererValeur\r\n  false\r\nValeur\r\n  7\r\n");
}

// Reads its tokens from a list.
class TLecteurJetons : public TCustomFormateurTexte {
 public:
  explicit TLecteurJetons(std::deque<std::string> AJetons)
      : TCustomFormateurTexte(TypeEncodage::UTF8, std::make_unique<TMemoryStream>(), ""),
        FJetons(std::move(AJetons)) {}
  int32_t LireJeton(std::string& ATexte) override {
    if (FJetons.empty()) return 0;
    ATexte = FJetons.front();
    FJetons.pop_front();
    return static_cast<int32_t>(ATexte.size());
  }
  std::deque<std::string> FJetons;
};

TEST(CustomFormateurTexte, TokensReadBackOrRefused) {
  TLecteurJetons f(
      {"300", "True", "2014-06-26T10:20:30", "2014/06/26 10h20m30", "2014-06", "0.1", "ab", "-1"});
  int8_t court = 5;
  try {
    f.LireShortInt(court);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Débordement d'entier");
  }
  EXPECT_EQ(court, 5);
  bool booleen = false;
  EXPECT_THROW(f.LireBoolean(booleen), EConvertError);
  TDateTime date = 0, autre = 0;
  f.LireDateTime(date);
  f.LireDateTime(autre);
  EXPECT_DOUBLE_EQ(date, 41816.0 + (10 * 3600 + 20 * 60 + 30) / 86400.0);
  EXPECT_EQ(date, autre);
  EXPECT_THROW(f.LireDateTime(date), EConvertError);
  double reel = 0;
  f.LireDouble(reel);
  EXPECT_EQ(reel, 0.1);  // exactly what a double 0.1 writes
  char16_t caractere = u'x';
  EXPECT_THROW(f.LireChar(caractere), EConvertError);
  uint32_t cardinal = 3;
  EXPECT_THROW(f.LireCardinal(cardinal), EConvertError);
  EXPECT_EQ(f.LireCardinal(cardinal), 0);  // no token: unchanged
  EXPECT_EQ(cardinal, 3u);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

enum class TypeCouleurEssai : uint8_t { Rouge, Vert };
BOOST_DESCRIBE_ENUM(TypeCouleurEssai, Rouge, Vert)

TEST(CustomFormateurTexte, EnumerationsByTheNameOfTheirValue) {
  TMemoryStream flux;
  TFormateurTexte f(TypeEncodage::UTF8, flux, "", "");
  f.EcrireValeur(TypeCouleurEssai::Vert);
  EXPECT_EQ(flux.Octets(), "Vert\r\n");
  const auto horsLimites = static_cast<TypeCouleurEssai>(7);
  EXPECT_THROW(f.EcrireValeur(horsLimites), ERangeError);
  TLecteurJetons lecteur({"Rouge", "Bleu"});
  TypeCouleurEssai couleur = TypeCouleurEssai::Vert;
  lecteur.LireValeur(couleur);
  EXPECT_EQ(couleur, TypeCouleurEssai::Rouge);
  EXPECT_THROW(lecteur.LireValeur(couleur), ERangeError);
}

}  // namespace
}  // namespace calvane
