#include <gtest/gtest.h>

#include <functional>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/Flux.h"
#include "shared/texte/FormateurTexte.h"

namespace calvane {
namespace {

// 26 June 2014 at 10:20:30.
constexpr TDateTime kDateEssai = 41816.0 + (10 * 3600 + 20 * 60 + 30) / 86400.0;

enum class TypeCouleurLignesEssai : uint8_t { Rouge, Vert, Bleu };

const TInfoType& InfoCouleur() {
  static const std::string_view noms[] = {"Rouge", "Vert", "Bleu"};
  static const TInfoType info = [] {
    TInfoType i{"TypeCouleurLignesEssai", TypeGenre::tkEnumeration, TypeOrdinal::otUByte, 0, 2};
    i.NomsValeurs = noms;
    return i;
  }();
  return info;
}

TEST(FormateurTexteTest, HeaderOnceThenOneValuePerLine) {
  TMemoryStream flux;
  TFormateurTexte formateur(TypeEncodage::UTF8, "  ", "Entête\r\n", true, flux);
  formateur.EcrireBoolean(true);
  formateur.Indenter();
  formateur.EcrireInteger(-42);
  formateur.EcrireDouble(1.5);
  formateur.EcrireDateTime(kDateEssai);
  uint8_t couleur = 2;
  formateur.EcrireDonnee(&couleur, InfoCouleur());
  formateur.EcrireString("");
  EXPECT_EQ(flux.Octets(),
            "Entête\r\ntrue\r\n  -42\r\n  1.5\r\n  2014-06-26T10:20:30\r\n  Bleu\r\n  \r\n");
}

TEST(FormateurTexteTest, ValuesReadBack) {
  TMemoryStream flux(
      "true\r\n300\r\n2014/06/26 "
      "10h20m30\r\nVert\r\n0.1\r\n{01234567-89AB-CDEF-0123-456789ABCDEF}\r\né\r\n");
  TFormateurTexte formateur(TypeEncodage::UTF8, "", "", true, flux);
  bool booleen = false;
  formateur.LireBoolean(booleen);
  EXPECT_TRUE(booleen);
  int16_t petit = 0;
  formateur.LireSmallInt(petit);
  EXPECT_EQ(petit, 300);
  TDateTime date = 0;
  formateur.LireDateTime(date);
  EXPECT_DOUBLE_EQ(date, kDateEssai);
  uint8_t couleur = 0;
  formateur.LireDonnee(&couleur, InfoCouleur());
  EXPECT_EQ(couleur, 1);
  double reel = 0;
  formateur.LireDouble(reel);
  EXPECT_EQ(reel, 0.1);
  TGUID guid;
  formateur.LireGUID(guid);
  EXPECT_EQ(guid, TGUID::Depuis("{01234567-89AB-CDEF-0123-456789ABCDEF}"));
  char16_t caractere = 0;
  formateur.LireChar(caractere);
  EXPECT_EQ(caractere, u'é');
}

TEST(FormateurTexteTest, ConversionErrors) {
  struct {
    const char* Jeton;
    std::function<void(TFormateurTexte&)> Lire;
    const char* Message;
  } cas[] = {
      {"300",
       [](TFormateurTexte& F) {
         int8_t v;
         F.LireShortInt(v);
       },
       "Débordement d'entier"},
      {"-1",
       [](TFormateurTexte& F) {
         uint32_t v;
         F.LireCardinal(v);
       },
       "Débordement d'entier"},
      {"True",
       [](TFormateurTexte& F) {
         bool v;
         F.LireBoolean(v);
       },
       "'True' n'est pas une valeur booléenne"},
      {"ab",
       [](TFormateurTexte& F) {
         char16_t v;
         F.LireChar(v);
       },
       "L'expression \"ab\" n'a pas le nombre de caractères attendu."},
      {"2014-06",
       [](TFormateurTexte& F) {
         TDateTime v;
         F.LireDateTime(v);
       },
       "Mauvais format"},
  };
  for (const auto& c : cas) {
    TMemoryStream flux(std::string(c.Jeton) + "\r\n");
    TFormateurTexte formateur(TypeEncodage::UTF8, "", "", true, flux);
    try {
      c.Lire(formateur);
      ADD_FAILURE() << c.Jeton;
    } catch (const EConvertError& erreur) {
      EXPECT_EQ(erreur.Message(), c.Message) << c.Jeton;
    }
  }
  TMemoryStream flux("Violet\r\n");
  TFormateurTexte formateur(TypeEncodage::UTF8, "", "", true, flux);
  uint8_t couleur = 0;
  EXPECT_THROW(formateur.LireDonnee(&couleur, InfoCouleur()), ERangeError);
  couleur = 7;
  EXPECT_THROW(formateur.EcrireDonnee(&couleur, InfoCouleur()), ERangeError);
}

TEST(FormateurTexteTest, UnreadRealLeavesTheTargetAlone) {
  TMemoryStream flux("x\r\n");
  TFormateurTexte formateur(TypeEncodage::UTF8, "", "", true, flux);
  double reel = 2.5;
  formateur.LireDouble(reel);
  EXPECT_EQ(reel, 2.5);
}

}  // namespace
}  // namespace calvane
