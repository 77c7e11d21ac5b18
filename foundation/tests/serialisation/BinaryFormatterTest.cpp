/*
 * Pins the exact bytes that TBinaryFormatter and its size-prefixed variant write, and what they
 * give back, from single values through strings, sections, sets and arrays to objects and classes.
 * Most tests write to a memory stream, compare its contents, move it back to a known position and
 * read again. CasValeurs feeds the same rows to both formats and to both stream paths.
 * SetLeverExceptions chooses between raising and answering -1, but some errors raise in either
 * mode. Objects are recreated from their class name, so their class needs an instantiator
 * registered beforehand.
 */
#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "foundation/objet/Instanciateur.h"
#include "foundation/objet/ListeMetaInfo.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/tests/OctetsEssai.h"

namespace calvane {

enum class TypeCouleurEssai : uint8_t { Rouge, Vert, Bleu };
BOOST_DESCRIBE_ENUM(TypeCouleurEssai, Rouge, Vert, Bleu)

namespace {

// Bytes of a little-endian 32-bit value, as the size-prefixed variant puts them first.
Octets Taille(uint32_t ATaille) {
  // The cast keeps the 32 bits, so Taille and Entier give the same bytes; in the expected arrays
  // the two names tell a size prefix from a value.
  return Entier(static_cast<int32_t>(ATaille));
}

// True when the action raises a plain Exception, not a read error.
bool LeveExceptionSimple(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const EReadError&) {
    // Handlers are tried in order, so the read error has to be caught ahead of the wider
    // Exception.
    return false;
  } catch (const Exception&) {
    return true;
  }
  return false;
}

// Gives the message of what the action raised, or a fixed text when nothing was raised, so a
// missing error shows up as a plain mismatch of strings.
std::string MessageDe(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(rien levé)";
}

// ---- Fixed-size values: one table, checked in both formats -------------------------------

struct TCasValeur {
  const char* nom;
  // Answers what the formatter's write method returned, the number of bytes written.
  std::function<int32_t(IFormatter&)> ecrire;
  // Reads at the stream's current position, so the caller has to move the stream back first.
  std::function<bool(IFormatter&)> relireEtComparer;
  // The value's bytes without a size prefix; the test of the size-prefixed variant adds the prefix
  // itself.
  Octets octets;
};

// Builds the reading half of a row from a pointer to a read method. T is named at each use because
// LireBoolean has overloads for bool and for uint8_t, and the type picks one.
template <class T>
std::function<bool(IFormatter&)> Relire(int32_t (IFormatterTypesSimples::*ALire)(T&), T AAttendu) {
  // Captures by value, since the function is kept in the table after Relire has returned.
  return [=](IFormatter& f) {
    T lu{};
    (f.*ALire)(lu);
    // Equal bytes are enough; otherwise == decides, because an Extended can take more room in
    // memory than its 10 meaningful bytes and the padding may differ.
    return std::memcmp(&lu, &AAttendu, sizeof(T)) == 0 || lu == AAttendu;
  };
}

// The first three groups are stored as little-endian integers, so 01020304 gives 04 03 02 01 and
// 0506 gives 06 05; the last eight bytes keep the order of the text.
const TGUID GGuidEssai = TGUID::Depuis("{01020304-0506-0708-090A-0B0C0D0E0F10}");

std::vector<TCasValeur> CasValeurs() {
  using I = IFormatterTypesSimples;
  // Extended -2.5 is 1.25 times 2 to the power 1: its exponent is 16383 + 1 = 0x4000, or 0xC000
  // with the sign, stored as 00 C0 after the eight bytes of the significand. Int64 is in two's
  // complement, which gives 0xF8 as the lowest byte for a value ending in 08.
  return {
      {"Boolean",
       [](IFormatter& f) { return f.EcrireBoolean(true); },
       Relire<bool>(&I::LireBoolean, true),
       {0x01}},
      {"Char",
       [](IFormatter& f) { return f.EcrireChar(u'é'); },
       Relire<char16_t>(&I::LireChar, u'é'),
       {0xE9, 0x00}},
      {"ShortInt",
       [](IFormatter& f) { return f.EcrireShortInt(-2); },
       Relire<int8_t>(&I::LireShortInt, -2),
       {0xFE}},
      {"SmallInt",
       [](IFormatter& f) { return f.EcrireSmallInt(-2); },
       Relire<int16_t>(&I::LireSmallInt, -2),
       {0xFE, 0xFF}},
      {"Integer",
       [](IFormatter& f) { return f.EcrireInteger(0x01020304); },
       Relire<int32_t>(&I::LireInteger, 0x01020304),
       {0x04, 0x03, 0x02, 0x01}},
      {"Int64",
       [](IFormatter& f) { return f.EcrireInt64(-0x0102030405060708LL); },
       Relire<int64_t>(&I::LireInt64, -0x0102030405060708LL),
       {0xF8, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE}},
      {"Byte",
       [](IFormatter& f) { return f.EcrireByte(0xAB); },
       Relire<uint8_t>(&I::LireByte, 0xAB),
       {0xAB}},
      {"Word",
       [](IFormatter& f) { return f.EcrireWord(0x1234); },
       Relire<uint16_t>(&I::LireWord, 0x1234),
       {0x34, 0x12}},
      {"Cardinal",
       [](IFormatter& f) { return f.EcrireCardinal(0xDEADBEEF); },
       Relire<uint32_t>(&I::LireCardinal, 0xDEADBEEF),
       {0xEF, 0xBE, 0xAD, 0xDE}},
      {"Single",
       [](IFormatter& f) { return f.EcrireSingle(1.0f); },
       Relire<float>(&I::LireSingle, 1.0f),
       {0x00, 0x00, 0x80, 0x3F}},
      {"Double",
       [](IFormatter& f) { return f.EcrireDouble(1.0); },
       Relire<double>(&I::LireDouble, 1.0),
       {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
      {"DateTime",
       [](IFormatter& f) { return f.EcrireDateTime(36526.5); },
       Relire<TDateTime>(&I::LireDateTime, 36526.5),
       {0, 0, 0, 0, 0xD0, 0xD5, 0xE1, 0x40}},
      {"Extended",
       [](IFormatter& f) { return f.EcrireExtended(-2.5L); },
       Relire<Extended>(&I::LireExtended, -2.5L),
       {0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0}},
      {"GUID",
       [](IFormatter& f) { return f.EcrireGUID(GGuidEssai); },
       Relire<TGUID>(&I::LireGUID, GGuidEssai),
       {0x04, 0x03, 0x02, 0x01, 0x06, 0x05, 0x08, 0x07, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,
        0x10}},
  };
}

TEST(BinaryFormatter, FixedSizeValuesAreLittleEndianAtTheirWidthAndReadBack) {
  for (const TCasValeur& cas : CasValeurs()) {
    SCOPED_TRACE(cas.nom);
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    EXPECT_EQ(cas.ecrire(formateur), static_cast<int32_t>(cas.octets.size()));
    EXPECT_EQ(Contenu(flux), cas.octets);
    flux.SetPosition(0);
    EXPECT_TRUE(cas.relireEtComparer(formateur));
    // Nothing may be left over: a read that took fewer bytes than were written would shift every
    // value after it.
    EXPECT_EQ(flux.Restant(), 0);
  }
}

// A stream of another class than TMemoryStream takes the general path, through
// the virtual stream operations: the same bytes, the same values read back.
class TFluxDerive : public TMemoryStream {};

TEST(BinaryFormatter, GeneralPathWritesAndReadsTheSameBytes) {
  for (const TCasValeur& cas : CasValeurs()) {
    SCOPED_TRACE(cas.nom);
    // TFluxDerive adds nothing to TMemoryStream; being another class is enough to leave the direct
    // memory path.
    TFluxDerive flux;
    TBinaryFormatter formateur(flux);
    EXPECT_EQ(cas.ecrire(formateur), static_cast<int32_t>(cas.octets.size()));
    EXPECT_EQ(Contenu(flux), cas.octets);
    flux.SetPosition(0);
    EXPECT_TRUE(cas.relireEtComparer(formateur));
    EXPECT_EQ(flux.Restant(), 0);
    // One byte short: a read error on both paths, the position where the read left it.
    for (bool memoire : {true, false}) {
      // The one-byte rows are cut to an empty stream and the GUID to 15 bytes, so both nothing at
      // all and a partial value are covered.
      TMemoryStream courtMemoire(Vue(cas.octets).substr(0, cas.octets.size() - 1));
      TFluxDerive courtDerive;
      // TFluxDerive has no constructor from bytes, so it is filled by a write and then moved back
      // to the start.
      courtDerive.WriteBuffer(Vue(cas.octets).substr(0, cas.octets.size() - 1));
      courtDerive.SetPosition(0);
      TBinaryFormatter lecture(memoire ? static_cast<TStream&>(courtMemoire) : courtDerive);
      EXPECT_THROW(cas.relireEtComparer(lecture), EReadError);
    }
  }
}

TEST(BinaryFormatterWithSize, FixedSizeValuesArePrecededByTheirSize) {
  for (const TCasValeur& cas : CasValeurs()) {
    SCOPED_TRACE(cas.nom);
    TMemoryStream flux;
    TBinaryFormatterWithSize formateur(flux);
    // The result counts the 4-byte prefix, while the prefix holds the value's size alone: a GUID
    // is stored with the size 16 and answers 20.
    EXPECT_EQ(cas.ecrire(formateur), static_cast<int32_t>(4 + cas.octets.size()));
    EXPECT_EQ(Contenu(flux), Taille(static_cast<uint32_t>(cas.octets.size())) + cas.octets);
    flux.SetPosition(0);
    EXPECT_TRUE(cas.relireEtComparer(formateur));
  }
}

TEST(BinaryFormatter, ExtendedIsTheTenByteX87Layout) {
  struct {
    Extended valeur;
    Octets octets;
  } const cas[] = {
      {1.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
      {0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {-0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}},
      {std::numeric_limits<Extended>::infinity(), {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}},
      {-std::numeric_limits<Extended>::infinity(), {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF}},
      {std::ldexp(1.0L, -16445), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // smallest denormal
      {std::ldexp(1.0L, 16383) * (2.0L - std::ldexp(1.0L, -63)),
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x7F}},  // largest
  };
  for (const auto& c : cas) {
    // Zeros and infinities are kept on every platform by the first two conditions. The smallest
    // denormal and the largest value are skipped where long double is narrower; with the x87
    // format they equal the two limits, so the strict comparisons let them through.
    if (c.valeur != 0 && std::isfinite(c.valeur) &&
        (std::fabs(c.valeur) < LDBL_TRUE_MIN || std::fabs(c.valeur) > LDBL_MAX))
      continue;  // not representable by this platform's long double
    SCOPED_TRACE(static_cast<double>(c.valeur));
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    formateur.EcrireExtended(c.valeur);
    EXPECT_EQ(Contenu(flux), c.octets);
    flux.SetPosition(0);
    // 42 is not a value of the table, so a read that stored nothing cannot pass.
    Extended lu = 42;
    EXPECT_EQ(formateur.LireExtended(lu), 10);
    EXPECT_EQ(lu, c.valeur);
    // -0.0 == 0.0 holds, so the sign has to be compared separately.
    EXPECT_EQ(std::signbit(lu), std::signbit(c.valeur));
  }
  // NaN has no place in the table above because it is not equal to itself.
  TMemoryStream nan(Vue(Octets{0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F}));
  Extended lu = 0;
  TBinaryFormatter(nan).LireExtended(lu);
  EXPECT_TRUE(std::isnan(lu));
}

TEST(BinaryFormatter, ExtendedKeepsAll64BitsOfItsSignificand) {
  // Where long double does not have a 64-bit significand the body is left out and the test passes
  // without checking anything.
  if constexpr (LDBL_MANT_DIG == 64) {
    // Sets the lowest of the 64 significand bits; passing through a double, which has 53, would
    // round the value to 1.
    const Extended valeur = 1.0L + std::ldexp(1.0L, -63);
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    formateur.EcrireExtended(valeur);
    // This platform's long double is the x87 layout itself.
    EXPECT_EQ(std::memcmp(flux.Memory(), &valeur, 10), 0);
    flux.SetPosition(0);
    Extended lu = 0;
    formateur.LireExtended(lu);
    EXPECT_EQ(lu, valeur);
  }
}

TEST(BinaryFormatter, ExtendedKeepsEveryBitIncludingNaNPayloads) {
  if constexpr (LDBL_MANT_DIG == 64) {
    const Octets cas[] = {
        {1, 2, 3, 4, 5, 6, 7, 0xC0, 0xFF, 0x7F},  // quiet NaN with a payload
        {9, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF},  // signalling NaN, negative
        {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xFF},  // the default NaN, negative
    };
    // Starts from bytes and ends with bytes, since comparing NaN values says nothing of their
    // payload. A signalling NaN converted to a double on the way would come back quiet, its 0x80
    // turned into 0xC0.
    for (const Octets& octets : cas) {
      TMemoryStream flux(Vue(octets));
      TBinaryFormatter formateur(flux);
      Extended lu = 0;
      EXPECT_EQ(formateur.LireExtended(lu), 10);
      EXPECT_TRUE(std::isnan(lu));
      TMemoryStream sortie;
      TBinaryFormatter(sortie).EcrireExtended(lu);
      EXPECT_EQ(Contenu(sortie), octets);
    }
  }
}

TEST(BinaryFormatter, BooleanByteIsStoredAsRead) {
  // One byte for each of the three reads: 2 kept as it is in a uint8_t, 2 turned into true, 0
  // turned into false.
  TMemoryStream flux(Vue(Octets{2, 2, 0}));
  TBinaryFormatter formateur(flux);
  uint8_t octet = 0;
  EXPECT_EQ(formateur.LireBoolean(octet), 1);
  EXPECT_EQ(octet, 2);
  // A C++ bool holds only 0 or 1: the byte is converted.
  bool booleen = false;
  EXPECT_EQ(formateur.LireBoolean(booleen), 1);
  EXPECT_TRUE(booleen);
  EXPECT_EQ(formateur.LireBoolean(booleen), 1);
  EXPECT_FALSE(booleen);
}

TEST(BinaryFormatter, DateTimeKeepsEveryBit) {
  const TDateTime valeurs[] = {45000.123456789, -1.5,
                               std::bit_cast<double>(0x7FF8000000000123ull)};  // NaN payload
  for (TDateTime valeur : valeurs) {
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    formateur.EcrireDateTime(valeur);
    flux.SetPosition(0);
    TDateTime lu = 0;
    formateur.LireDateTime(lu);
    // Compares the bits, because == is false for a NaN even when every bit has survived.
    EXPECT_EQ(std::bit_cast<uint64_t>(lu), std::bit_cast<uint64_t>(valeur));
  }
  TMemoryStream flux;
  TBinaryFormatter(flux).EcrireDateTime(45000.123456789);
  // A round trip would also pass if writing and reading shared the same mistake, so the bytes of
  // one value are pinned too.
  EXPECT_EQ(Contenu(flux), (Octets{0xE7, 0xA6, 0x5B, 0xF3, 0x03, 0xF9, 0xE5, 0x40}));
}

// ---- Strings and streams ---------------------------------------------------------------

TEST(BinaryFormatter, StringsAreALengthThenTheirUtf8Bytes) {
  struct {
    std::string texte;
    Octets octets;
  } const cas[] = {
      {"", {0, 0, 0, 0}},
      {"abc", {0x03, 0x00, 0x00, 0x00, 0x61, 0x62, 0x63}},
      {"é", {0x02, 0x00, 0x00, 0x00, 0xC3, 0xA9}},
  };
  for (const auto& c : cas) {
    for (bool avecTaille : {false, true}) {
      SCOPED_TRACE(c.texte + (avecTaille ? " (with size)" : ""));
      TMemoryStream flux;
      std::unique_ptr<TBinaryFormatter> formateur =
          avecTaille ? std::make_unique<TBinaryFormatterWithSize>(flux)
                     : std::make_unique<TBinaryFormatter>(flux);
      // Strings are the same in both formats: their length already serves as the size, so no
      // second prefix is added. It counts bytes and not characters, so "é" has the length 2 and
      // answers 4 + 2 = 6.
      EXPECT_EQ(formateur->EcrireString(c.texte), static_cast<int32_t>(c.octets.size()));
      EXPECT_EQ(Contenu(flux), c.octets);
      flux.SetPosition(0);
      // Starts with a text so that reading the empty string has to clear it.
      std::string lu = "ancien";
      EXPECT_EQ(formateur->LireString(lu), static_cast<int32_t>(c.octets.size()));
      EXPECT_EQ(lu, c.texte);
    }
  }
}

TEST(BinaryFormatter, StoredLengthOfZeroOrLessReadsAsEmptyAfterFourBytes) {
  // The stored lengths are -1, then the lowest 32-bit integer, then comes the Integer 7. Each bad
  // length takes just its own four bytes, so the third read starts at 8 and finds the 7.
  TMemoryStream flux(Vue(Octets{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80, 0x07, 0, 0, 0}));
  TBinaryFormatter formateur(flux);
  std::string lu = "ancien";
  EXPECT_EQ(formateur.LireString(lu), 4);
  EXPECT_EQ(lu, "");
  EXPECT_EQ(formateur.LireString(lu), 4);
  int32_t suivant = 0;
  formateur.LireInteger(suivant);
  EXPECT_EQ(suivant, 7);
}

TEST(BinaryFormatter, StringLongerThanTheStreamIsAReadErrorInBothModes) {
  for (bool lever : {true, false}) {
    TMemoryStream flux(Vue(Octets{0x00, 0xCA, 0x9A, 0x3B, 'a', 'b'}));  // 1,000,000,000 announced
    TBinaryFormatter formateur(flux);
    formateur.SetLeverExceptions(lever);
    std::string lu;
    // The same error is raised with the exceptions switched off: a string announced longer than
    // the stream does not answer -1, and the two bytes present are not handed over.
    EXPECT_EQ(MessageDe([&] { formateur.LireString(lu); }), "Erreur de lecture du flux");
    EXPECT_TRUE(lu.empty());
  }
}

TEST(BinaryFormatter, BytesThatAreNotUtf8ReadAsReplacementCharacters) {
  TMemoryStream flux(Vue(Octets{0x05, 0, 0, 0, 'a', 0xC3, 'b', 0xED, 0xA0}));
  TBinaryFormatter formateur(flux);
  std::string lu;
  // Counts the stored bytes, 4 + 5, and not the 11 bytes of the resulting text. 0xC3 without its
  // second byte becomes one replacement character, and 0xED 0xA0, which starts no valid character,
  // becomes two.
  EXPECT_EQ(formateur.LireString(lu), 9);
  EXPECT_EQ(lu,
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(BinaryFormatter, StreamIsWrittenWholeAndReadAtTheDestinationsPosition) {
  TMemoryStream source(Vue(Octets{1, 2, 3}));
  // Puts the source at its end: its three bytes must be written all the same.
  source.SetPosition(3);
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  EXPECT_EQ(formateur.EcrireFlux(source), 7);
  EXPECT_EQ(Contenu(flux), (Octets{3, 0, 0, 0, 1, 2, 3}));
  flux.SetPosition(0);
  TMemoryStream destination(Vue(Octets{9, 9}));
  // Reading overwrites from position 1, so the first 9 stays and the second is replaced.
  destination.SetPosition(1);
  EXPECT_EQ(formateur.LireFlux(destination), 7);
  EXPECT_EQ(Contenu(destination), (Octets{9, 1, 2, 3}));
}

// ---- Error mode ------------------------------------------------------------------------

TEST(BinaryFormatter, ShortReadRaisesOrAnswersMinusOneLeavingTheDestination) {
  TMemoryStream flux(Vue(Octets{1, 2}));
  TBinaryFormatter formateur(flux);
  int32_t entier = 5;
  EXPECT_EQ(MessageDe([&] { formateur.LireInteger(entier); }), "Erreur de lecture du flux");
  EXPECT_EQ(entier, 5);

  formateur.SetLeverExceptions(false);
  // Each attempt goes back to the start so that it meets the same two bytes, too few for four or
  // eight.
  flux.SetPosition(0);
  EXPECT_EQ(formateur.LireLongInt(entier), -1);
  EXPECT_EQ(entier, 5);
  uint32_t mot = 6;
  flux.SetPosition(0);
  EXPECT_EQ(formateur.LireLongWord(mot), -1);
  EXPECT_EQ(mot, 6u);
  double reel = 0.5;
  flux.SetPosition(0);
  EXPECT_EQ(formateur.LireReal(reel), -1);
  EXPECT_EQ(reel, 0.5);
}

// Reading N values at once gives what N single reads give, on every path:
// the values, the result, the error and where the stream is left.
TEST(BinaryFormatter, ReadingIntegersAtOnceIsReadingThemOneByOne) {
  enum class TypeChemin { Memoire, General, AvecTaille };
  // Without prefixes four Integers take 16 bytes; with them each item takes 8, so the three below
  // take 24.
  const Octets valeurs = Entier(1) + Entier(-2) + Entier(INT32_MIN) + Entier(7);
  const Octets avecTailles =
      Taille(4) + Entier(1) + Taille(4) + Entier(-2) + Taille(4) + Entier(INT32_MIN);
  for (TypeChemin chemin : {TypeChemin::Memoire, TypeChemin::General, TypeChemin::AvecTaille}) {
    const Octets& complet = chemin == TypeChemin::AvecTaille ? avecTailles : valeurs;
    const int32_t nombre = chemin == TypeChemin::AvecTaille ? 3 : 4;
    // The whole stream, one byte short within the last item, two bytes (less than one value or one
    // size), and nothing.
    for (size_t longueur : {complet.size(), complet.size() - 1, size_t{2}, size_t{0}}) {
      for (bool lever : {true, false}) {
        SCOPED_TRACE(testing::Message() << "chemin " << static_cast<int>(chemin) << ", " << longueur
                                        << " octets, exceptions " << lever);
        const Octets octets(complet.begin(), complet.begin() + static_cast<ptrdiff_t>(longueur));
        // Read from a copy of the same stream, at once then one by one.
        auto lire = [&](bool AEnUneFois, std::vector<int32_t>& AValeurs, std::string& AErreur) {
          std::unique_ptr<TMemoryStream> flux = chemin == TypeChemin::General
                                                    ? std::make_unique<TFluxDerive>()
                                                    : std::make_unique<TMemoryStream>();
          flux->WriteBuffer(Vue(octets));
          flux->SetPosition(0);
          std::unique_ptr<TBinaryFormatter> formateur =
              chemin == TypeChemin::AvecTaille ? std::make_unique<TBinaryFormatterWithSize>(*flux)
                                               : std::make_unique<TBinaryFormatter>(*flux);
          formateur->SetLeverExceptions(lever);
          // Values that are not reached keep 99, so comparing the two vectors also shows which
          // elements each way left alone.
          AValeurs.assign(static_cast<size_t>(nombre), 99);
          int32_t resultat = 0;
          AErreur = MessageDe([&] {
            if (AEnUneFois) {
              // If this raises, the assignment does not take place and resultat stays 0.
              resultat = formateur->LireIntegers(AValeurs.data(), nombre);
            } else {
              int32_t total = 0;
              for (int32_t& valeur : AValeurs)
                total = TCustomFormateur::Combiner(total, formateur->LireInteger(valeur));
              // Assigned after the loop, so that an error midway leaves resultat at 0, as in the
              // single call; the partial total would make the two ways differ.
              resultat = total;
            }
          });
          return std::pair(resultat, flux->Position());
        };
        std::vector<int32_t> enUneFois, unParUn;
        std::string erreurEnUneFois, erreurUnParUn;
        // Compares the result and the stream position together: both ways must also stop at the
        // same place after a failure.
        EXPECT_EQ(lire(true, enUneFois, erreurEnUneFois), lire(false, unParUn, erreurUnParUn));
        EXPECT_EQ(enUneFois, unParUn);
        EXPECT_EQ(erreurEnUneFois, erreurUnParUn);
        // The two ways could agree on wrong values, so the complete stream is checked against
        // known ones.
        if (longueur == complet.size()) {
          EXPECT_EQ(unParUn[1], -2);
          EXPECT_EQ(unParUn[2], INT32_MIN);
        }
      }
    }
  }
}

TEST(BinaryFormatter, CardinalsReadAtOnceKeepTheirHighBit) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  const std::vector<uint32_t> valeurs{0u, 0x80000000u, UINT32_MAX, 5u};
  formateur.EcrireValeur(valeurs);
  // As a signed Integer 0x80000000 is INT32_MIN and UINT32_MAX is -1, with the same four bytes, so
  // Entier can build the expected contents.
  EXPECT_EQ(Contenu(flux), Entier(4) + Entier(0) + Entier(INT32_MIN) + Entier(-1) + Entier(5));
  flux.SetPosition(0);
  std::vector<uint32_t> lus{1u};
  EXPECT_EQ(formateur.LireValeur(lus), 20);
  EXPECT_EQ(lus, valeurs);
  // Skips the count. Two Cardinals are read from 4 to 12, and a request for none then answers 0
  // without moving.
  flux.SetPosition(4);
  uint32_t deux[2] = {};
  EXPECT_EQ(formateur.LireCardinals(deux, 2), 8);
  EXPECT_EQ(deux[1], 0x80000000u);
  EXPECT_EQ(formateur.LireCardinals(deux, 0), 0);
  EXPECT_EQ(flux.Position(), 12);
}

// A stream that refuses writes beyond a capacity.
class TFluxBorne : public TMemoryStream {
 public:
  explicit TFluxBorne(int64_t ACapacite) : FCapacite(ACapacite) {}
  int64_t Write(const void* ATampon, int64_t ANombre) override {
    // Passes on no more than the room left: with a capacity of 2, a 4-byte write at 0 stores two
    // bytes and answers 2, the short write the formatter has to notice.
    return TMemoryStream::Write(ATampon, std::min(ANombre, FCapacite - Position()));
  }

 private:
  int64_t FCapacite;
};

TEST(BinaryFormatter, ShortWriteRaisesOrAnswersMinusOne) {
  TFluxBorne flux(2);
  TBinaryFormatter formateur(flux);
  EXPECT_EQ(MessageDe([&] { formateur.EcrireInteger(1); }), "Erreur d'écriture dans le flux");
  formateur.SetLeverExceptions(false);
  // The failed write has moved the stream, so it goes back to meet the same two bytes of room.
  flux.SetPosition(0);
  EXPECT_EQ(formateur.EcrireInteger(1), -1);
}

// ---- Size-prefixed variant -------------------------------------------------------------

TEST(BinaryFormatterWithSize, IntegerReadAsTwoBytesFailsAndSkipsToTheNextItem) {
  TMemoryStream flux;
  TBinaryFormatterWithSize formateur(flux);
  formateur.EcrireInteger(0x11223344);
  formateur.EcrireInteger(7);
  EXPECT_EQ(Contenu(flux), (Octets{4, 0, 0, 0, 0x44, 0x33, 0x22, 0x11, 4, 0, 0, 0, 7, 0, 0, 0}));

  flux.SetPosition(0);
  formateur.SetLeverExceptions(false);
  int16_t court = 9;
  // The stored size is 4 and a SmallInt takes 2. The read is refused and the whole item skipped,
  // prefix and value, so the next read starts at 8 and finds the 7.
  EXPECT_EQ(formateur.LireSmallInt(court), -1);
  EXPECT_EQ(court, 9);
  int32_t suivant = 0;
  EXPECT_EQ(formateur.LireInteger(suivant), 8);
  EXPECT_EQ(suivant, 7);

  flux.SetPosition(0);
  formateur.SetLeverExceptions(true);
  EXPECT_EQ(MessageDe([&] { formateur.LireSmallInt(court); }), "Erreur de lecture du flux");
}

TEST(BinaryFormatterWithSize, NegativeStoredSizeNeverMovesBack) {
  TMemoryStream flux(Vue(Octets{0xF8, 0xFF, 0xFF, 0xFF, 1, 2}));  // -8
  TBinaryFormatterWithSize formateur(flux);
  formateur.SetLeverExceptions(false);
  int32_t valeur = 0;
  EXPECT_EQ(formateur.LireInteger(valeur), -1);
  // Only the four bytes of the size are consumed; moving by -8 from there would lead to -4.
  EXPECT_EQ(flux.Position(), 4);
}

TEST(BinaryFormatterWithSize, SectionsNestAsSizePrefixedBlocks) {
  TMemoryStream flux;
  TBinaryFormatterWithSize formateur(flux);
  formateur.DebutEcritureSection("Externe");
  formateur.EcrireInteger(7);
  formateur.DebutEcritureSection("Interne");
  formateur.EcrireByte(1);
  // The result covers the section's own prefix: 4 + (4 + 1) = 9 for the inner one. The outer one
  // holds 8 bytes of Integer and these 9, so its stored size is 17 and it answers 21.
  EXPECT_EQ(formateur.FinEcritureSection(), 9);
  EXPECT_EQ(formateur.FinEcritureSection(), 21);
  formateur.EcrireByte(2);
  EXPECT_EQ(Contenu(flux), (Taille(17) + Taille(4) + Octets{7, 0, 0, 0} + Taille(5) + Taille(1) +
                            Octets{1} + Taille(1) + Octets{2}));

  // Reading a section and leaving part of it unread drops the rest.
  flux.SetPosition(0);
  EXPECT_EQ(formateur.DebutLectureSection("Externe"), 21);
  int32_t entier = 0;
  formateur.LireInteger(entier);
  EXPECT_EQ(entier, 7);
  // Moves to the end of the outer section at 21, over the 9 bytes of the inner one that were not
  // read, so the next byte item is the 2 written after it.
  EXPECT_EQ(formateur.FinLectureSection(), 0);
  uint8_t octet = 0;
  formateur.LireByte(octet);
  EXPECT_EQ(octet, 2);
}

TEST(BinaryFormatterWithSize, SectionsNestedDeeperThanTheMaximumAreAReadError) {
  // Each level is a block that holds the next one: a size, then the rest.
  auto imbriquees = [](int32_t ANiveaux) {
    // Starts with an empty innermost block and wraps it once for each further level: three levels
    // give the sizes 8, 4 and 0.
    Octets octets = Entier(0);
    for (int32_t i = 1; i < ANiveaux; ++i)
      octets = Entier(static_cast<int32_t>(octets.size())) + octets;
    return octets;
  };
  for (int32_t maximum : {KProfondeurMaximaleParDefaut, 3}) {
    SCOPED_TRACE(maximum);
    // One level more than allowed, so the last opening meets well-formed bytes and the depth alone
    // can make it fail.
    TMemoryStream flux(Vue(imbriquees(maximum + 1)));
    TBinaryFormatterWithSize formateur(flux);
    formateur.SetProfondeurMaximale(maximum);
    for (int32_t i = 0; i < maximum; ++i) ASSERT_GE(formateur.DebutLectureSection("S"), 0);
    EXPECT_THROW(formateur.DebutLectureSection("S"), EReadError);
  }
}

TEST(BinaryFormatterWithSize, ClosingASectionNeverOpenedAnswersMinusOneAndWritesNothing) {
  TMemoryStream flux;
  TBinaryFormatterWithSize formateur(flux);
  // Answers -1 even though the exceptions have not been switched off.
  EXPECT_EQ(formateur.FinEcritureSection(), -1);
  EXPECT_EQ(formateur.FinLectureSection(), -1);
  EXPECT_EQ(flux.Size(), 0);
  // The refused closings leave no trace: the next value is written at the start with its usual
  // prefix.
  formateur.EcrireByte(3);
  EXPECT_EQ(Contenu(flux), (Octets{1, 0, 0, 0, 3}));
}

class TFluxTemoin : public TMemoryStream {
 public:
  explicit TFluxTemoin(bool& ADetruit) : FDetruit(ADetruit) {}
  ~TFluxTemoin() override { FDetruit = true; }

 private:
  // Set by the destructor, so the flag must outlive the formatter that owns the stream.
  bool& FDetruit;
};

TEST(BinaryFormatterWithSize, CreatedFormatterGoesWithItsLastReferenceAndItsOwnStream) {
  bool detruit = false;
  TRef<IFormatter> formateur =
      TBinaryFormatterWithSize::CreerFormateur(std::make_unique<TFluxTemoin>(detruit));
  formateur->EcrireInteger(1);
  EXPECT_EQ(formateur->GetFlux()->Size(), 8);
  // Takes a second reference to the same formatter through another interface, so dropping the
  // first one below destroys neither the formatter nor its stream.
  TRef<IBinaryFormatter> binaire = Interroger<IBinaryFormatter>(formateur);
  ASSERT_TRUE(binaire);
  formateur.Reset();
  EXPECT_FALSE(detruit);
  binaire.Reset();
  EXPECT_TRUE(detruit);
}

// ---- Values by run-time type description -----------------------------------------------

TEST(BinaryFormatter, BooleanTakesOneByteAloneAndFourAsAnEnumeration) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  EXPECT_EQ(formateur.EcrireBoolean(true), 1);
  // EcrireValeur goes by the type's description, where a Boolean is an enumeration on four bytes;
  // EcrireBoolean writes the bare byte. What was written one way must be read back the same way.
  EXPECT_EQ(formateur.EcrireValeur(true), 4);
  EXPECT_EQ(formateur.EcrireValeur(TypeCouleurEssai::Bleu), 4);
  EXPECT_EQ(Contenu(flux), (Octets{1, 1, 0, 0, 0, 2, 0, 0, 0}));
  // Skips the single byte of EcrireBoolean, to begin at the first enumeration.
  flux.SetPosition(1);
  bool booleen = false;
  TypeCouleurEssai couleur = TypeCouleurEssai::Rouge;
  EXPECT_EQ(formateur.LireValeur(booleen), 4);
  EXPECT_EQ(formateur.LireValeur(couleur), 4);
  EXPECT_TRUE(booleen);
  EXPECT_EQ(couleur, TypeCouleurEssai::Bleu);
}

TEST(BinaryFormatter, EnumerationOutsideItsBounds) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  const auto horsBornes = static_cast<TypeCouleurEssai>(7);
  EXPECT_THROW(formateur.EcrireValeur(horsBornes), ERangeError);
  // The bounds are checked before anything is written, so a refused value leaves no partial bytes.
  EXPECT_EQ(flux.Size(), 0);
  formateur.SetLeverExceptions(false);
  EXPECT_EQ(formateur.EcrireValeur(horsBornes), 4);  // written as it is

  for (bool lever : {true, false}) {
    flux.SetPosition(0);
    formateur.SetLeverExceptions(lever);
    TypeCouleurEssai lu = TypeCouleurEssai::Vert;
    // Reading refuses the stored 7 in both modes, although writing lets it through with the
    // exceptions off, and the destination keeps its value.
    EXPECT_EQ(MessageDe([&] { formateur.LireValeur(lu); }), "Erreur de lecture du flux");
    EXPECT_EQ(lu, TypeCouleurEssai::Vert);
  }
}

// A set of the subrange 3..20, written from raw bytes.
const TInfoType& GEnsemble = InfoType<TEnsemble<uint8_t, 3, 20>>();

TEST(BinaryFormatter, SetIsItsBytesFromMinDiv8ToMaxDiv8) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  // Value v is bit v mod 8 of byte v div 8: 3 is bit 3 of byte 0, 0x08, and 20 is bit 4 of byte 2,
  // 0x10. Bytes 3 div 8 = 0 to 20 div 8 = 2 make three.
  const uint8_t ensemble[3] = {0x08, 0x00, 0x10};  // {3, 20}
  EXPECT_EQ(formateur.EcrireDonnee(ensemble, GEnsemble), 3);
  EXPECT_EQ(Contenu(flux), (Octets{0x08, 0x00, 0x10}));
  flux.SetPosition(0);
  uint8_t lu[3] = {};
  EXPECT_EQ(formateur.LireDonnee(lu, GEnsemble), 3);
  EXPECT_EQ(std::memcmp(lu, ensemble, 3), 0);

  // 21 fits in the last stored byte but is above the maximum of 20, so whole bytes are not enough
  // to check the bounds.
  const uint8_t horsBornes[3] = {0x08, 0x00, 0x20};  // bit 21
  EXPECT_THROW(formateur.EcrireDonnee(horsBornes, GEnsemble), ERangeError);
}

TEST(BinaryFormatter, SetWithABitBelowItsMinimumIsARangeErrorOnReadInBothModes) {
  for (bool lever : {true, false}) {
    // Bits 0, 1 and 2 share the first byte with the minimum 3 but lie below it.
    for (uint8_t premier : {0x01, 0x02, 0x04}) {
      TMemoryStream flux(Vue(Octets{premier, 0, 0}));
      TBinaryFormatter formateur(flux);
      formateur.SetLeverExceptions(lever);
      uint8_t lu[3] = {};
      EXPECT_THROW(formateur.LireDonnee(lu, GEnsemble), ERangeError);
    }
  }
}

TEST(BinaryFormatter, DynamicArraysAreACountThenTheirElements) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  EXPECT_EQ(formateur.EcrireValeur(std::vector<int32_t>{}), 4);
  EXPECT_EQ(formateur.EcrireValeur(std::vector<int32_t>{1, -1}), 12);
  // The count takes 4, "a" takes 4 + 1 and the empty string 4, which makes 13.
  EXPECT_EQ(formateur.EcrireValeur(std::vector<std::string>{"a", ""}), 13);
  EXPECT_EQ(Contenu(flux), (Octets{0,    0, 0, 0, 2, 0, 0, 0, 1, 0,   0, 0, 0xFF, 0xFF, 0xFF,
                                   0xFF, 2, 0, 0, 0, 1, 0, 0, 0, 'a', 0, 0, 0,    0}));
  flux.SetPosition(0);
  // vide starts with an element, so a stored count of 0 has to empty it.
  std::vector<int32_t> vide{9}, entiers;
  std::vector<std::string> textes;
  formateur.LireValeur(vide);
  formateur.LireValeur(entiers);
  formateur.LireValeur(textes);
  EXPECT_TRUE(vide.empty());
  EXPECT_EQ(entiers, (std::vector<int32_t>{1, -1}));
  EXPECT_EQ(textes, (std::vector<std::string>{"a", ""}));
}

TEST(BinaryFormatter, NestedArraysOfClassesReadBack) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  // Covers a class, a null class and an empty inner array in one value.
  const std::vector<std::vector<const TClasse*>> valeur{
      {&TObjetInterfacable::ClasseStatique(), nullptr}, {}};
  formateur.EcrireValeur(valeur);
  flux.SetPosition(0);
  std::vector<std::vector<const TClasse*>> lu;
  formateur.LireValeur(lu);
  // Compares the class pointers themselves: a name read back must lead to the same class
  // description.
  EXPECT_EQ(lu, valeur);
}

struct TEnregistrementNonDecrit {
  int32_t a;
};

TEST(BinaryFormatter, ArrayOfUndescribedElementsFailsBothWays) {
  // Four zero bytes would be a valid empty array, so the refusal of the read comes from the
  // element type and not from the stream.
  TMemoryStream flux(Vue(Octets{0, 0, 0, 0}));
  TBinaryFormatter formateur(flux);
  std::vector<TEnregistrementNonDecrit> tableau(1);
  const std::string attendu = "Les éléments d'un tableau de type " +
                              std::string(InfoType<decltype(tableau)>().Nom) +
                              " n'ont pas d'informations de type à l'exécution";
  EXPECT_EQ(MessageDe([&] { formateur.EcrireValeur(tableau); }), attendu);
  EXPECT_EQ(MessageDe([&] { formateur.LireValeur(tableau); }), attendu);
  // Neither call moved the stream: the element type is checked before the count is written or
  // read.
  EXPECT_EQ(flux.Position(), 0);
}

// The class of what the action raised, and its message.
std::string ErreurDe(const std::function<void()>& AAction) {
  // The class is put in front because range errors and read errors can carry the same message, and
  // the table below has to tell them apart. The narrower classes are caught ahead of
  // std::exception, and an empty string means that nothing was raised.
  try {
    AAction();
  } catch (const ERangeError& e) {
    return std::string("ERangeError: ") + e.what();
  } catch (const EReadError& e) {
    return std::string("EReadError: ") + e.what();
  } catch (const std::exception& e) {
    return std::string("autre: ") + e.what();
  }
  return "";
}

enum class ElementsEssai { Integers, Booleens, Chaines };

TEST(BinaryFormatter, DynamicArrayReadsItsCountThenAsManyElementsAsTheStreamGives) {
  // Booleans as their byte, so that the array's elements take the Boolean's
  // rule (a 4-byte enumeration, 0 or 1).
  TInfoType tableauBooleens = InfoType<std::vector<uint8_t>>();
  // Changes a copy of the description, so the storage stays a vector of bytes while each element
  // follows the Boolean rule. std::vector<bool> would not do: it packs its elements as bits
  // without addresses of their own.
  tableauBooleens.Element = &InfoType<bool>();
  const Octets rienDeFaux = Entier(0);
  const std::string lecture = "EReadError: Erreur de lecture du flux";
  const std::string bornes = "ERangeError: Erreur de lecture du flux";
  struct {
    const char* nom;
    ElementsEssai elements;
    bool avecTaille;
    bool leverExceptions;
    Octets octets;
    std::string erreur;    // empty: none raised
    int32_t resultat = 0;  // when none raised
    // Counts the elements read whole: a million Integers announced over 100 bytes give 100 / 4 =
    // 25, and the array ends with that size and not the announced one.
    size_t nombreLu = 0;   // elements in the array after the read, when none raised
    // The bytes of an element cut short are consumed: three Integers in 11 bytes give two
    // elements, and the stream stops at 4 + 11 = 15.
    int64_t position = 0;  // when none raised
  } const cas[] = {
      // The error mode on: the error is the one the elements' reading raises.
      {"out-of-range Boolean element", ElementsEssai::Booleens, false, true,
       Octets{5, 0, 0, 0, 2, 0, 0, 0}, bornes},
      {"out-of-range Boolean after a valid one", ElementsEssai::Booleens, false, true,
       Octets{0x40, 0x42, 0x0F, 0x00, 1, 0, 0, 0, 7, 0, 0, 0}, bornes},
      {"a million Integers in 100 bytes", ElementsEssai::Integers, false, true,
       Octets{0x40, 0x42, 0x0F, 0x00} + Octets(100, 0), lecture},
      {"three Integers in 11 bytes", ElementsEssai::Integers, false, true,
       Octets{3, 0, 0, 0} + Octets(11, 0), lecture},
      {"the largest count of strings in nothing", ElementsEssai::Chaines, false, true,
       Octets{0xFF, 0xFF, 0xFF, 0x7F}, lecture},
      {"negative count", ElementsEssai::Integers, false, true, Octets{0xFF, 0xFF, 0xFF, 0xFF},
       lecture},
      {"two sized Integers in 15 bytes", ElementsEssai::Integers, true, true,
       Taille(4) + Octets{2, 0, 0, 0} + Taille(4) + Octets{1, 0, 0, 0} + Octets(7, 0), lecture},
      {"sized Boolean element out of range", ElementsEssai::Booleens, true, true,
       Taille(4) + Octets{2, 0, 0, 0} + Taille(4) + Octets{9, 0, 0, 0}, bornes},
      // The error mode off: -1, the elements read as far as the stream goes.
      {"off: a million Integers in 100 bytes", ElementsEssai::Integers, false, false,
       Octets{0x40, 0x42, 0x0F, 0x00} + Octets(100, 0), "", -1, 25, 104},
      {"off: five Booleans in two", ElementsEssai::Booleens, false, false,
       Octets{5, 0, 0, 0, 1, 0, 0, 0} + rienDeFaux, "", -1, 2, 12},
      {"off: three Integers in 11 bytes", ElementsEssai::Integers, false, false,
       Octets{3, 0, 0, 0} + Octets(11, 0), "", -1, 2, 15},
      {"off: the largest count of strings in nothing", ElementsEssai::Chaines, false, false,
       Octets{0xFF, 0xFF, 0xFF, 0x7F}, "", -1, 0, 4},
      {"off: a hundred strings in two", ElementsEssai::Chaines, false, false,
       Octets{100, 0, 0, 0} + Chaine("ab") + Chaine(""), "", -1, 2, 14},
      {"off: negative count", ElementsEssai::Integers, false, false, Octets{0xFF, 0xFF, 0xFF, 0xFF},
       "", -1, 0, 4},
      {"off: count cut short", ElementsEssai::Integers, false, false, Octets{3, 0}, "", -1, 0, 2},
      // An out-of-range element is a range error whatever the mode.
      {"off: out-of-range Boolean element", ElementsEssai::Booleens, false, false,
       Octets{2, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}, bornes},
      // A string's bytes that the stream does not hold: a read error in both modes.
      {"off: string cut short", ElementsEssai::Chaines, false, false,
       Octets{2, 0, 0, 0} + Chaine("ab") + Entier(3) + Octets{'x'}, lecture},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    TMemoryStream flux(Vue(c.octets));
    std::unique_ptr<TBinaryFormatter> formateur =
        c.avecTaille ? std::make_unique<TBinaryFormatterWithSize>(flux)
                     : std::make_unique<TBinaryFormatter>(flux);
    formateur->SetLeverExceptions(c.leverExceptions);
    // The arrays start with one element, so the cases that read none also show that the old
    // contents are dropped.
    std::vector<int32_t> integers{5};
    std::vector<uint8_t> booleens{1};
    std::vector<std::string> chaines{"x"};
    int32_t resultat = 0;
    const std::string erreur = ErreurDe([&] {
      switch (c.elements) {
        case ElementsEssai::Integers:
          resultat = formateur->LireValeur(integers);
          break;
        case ElementsEssai::Booleens:
          // Takes the adapted description explicitly; LireValeur would deduce plain bytes from the
          // vector's type.
          resultat = formateur->LireDonnee(&booleens, tableauBooleens);
          break;
        case ElementsEssai::Chaines:
          resultat = formateur->LireValeur(chaines);
          break;
      }
    });
    EXPECT_EQ(erreur, c.erreur);
    // After an error only its class and message are fixed; the array and the position are not
    // checked.
    if (!c.erreur.empty()) continue;
    EXPECT_EQ(resultat, c.resultat);
    const size_t nombre = c.elements == ElementsEssai::Integers   ? integers.size()
                          : c.elements == ElementsEssai::Booleens ? booleens.size()
                                                                  : chaines.size();
    EXPECT_EQ(nombre, c.nombreLu);
    EXPECT_EQ(flux.Position(), c.position);
  }
}

TEST(BinaryFormatter, ElementsReadBeforeTheStreamEndsKeepTheirValues) {
  TMemoryStream flux(Vue(Octets{100, 0, 0, 0} + Chaine("ab") + Chaine("") + Chaine("cde")));
  TBinaryFormatter formateur(flux);
  formateur.SetLeverExceptions(false);
  std::vector<std::string> chaines;
  // -1 tells that 100 strings were announced and not all found, yet the three that were read stay
  // in the array.
  EXPECT_EQ(formateur.LireValeur(chaines), -1);
  EXPECT_EQ(chaines, (std::vector<std::string>{"ab", "", "cde"}));
}

TEST(BinaryFormatter, BooleanByteIsKeptByEveryFormAndPath) {
  struct {
    const char* nom;
    bool avecTaille;
    Octets octets;
    uint8_t attendu;
  } const cas[] = {
      {"00", false, Octets{0x00}, 0x00},
      {"01", false, Octets{0x01}, 0x01},
      {"02", false, Octets{0x02}, 0x02},
      {"FF", false, Octets{0xFF}, 0xFF},
      {"sized 02", true, Taille(1) + Octets{0x02}, 0x02},
      {"sized 80", true, Taille(1) + Octets{0x80}, 0x80},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // Straight from memory, then through the general path of another stream.
    for (bool general : {false, true}) {
      TMemoryStream memoire(Vue(c.octets));
      TCustomMemoryStream derive(Vue(c.octets));
      // TCustomMemoryStream is not the TMemoryStream that the direct path expects, so the same
      // bytes go through the virtual operations.
      TStream& flux = general ? static_cast<TStream&>(derive) : memoire;
      std::unique_ptr<TBinaryFormatter> formateur =
          c.avecTaille ? std::make_unique<TBinaryFormatterWithSize>(flux)
                       : std::make_unique<TBinaryFormatter>(flux);
      // 0x5A is none of the expected bytes, so a read that stored nothing would show.
      uint8_t lu = 0x5A;
      EXPECT_EQ(formateur->LireBoolean(lu), static_cast<int32_t>(c.octets.size()));
      EXPECT_EQ(lu, c.attendu);
      TMemoryStream sortie;
      std::unique_ptr<TBinaryFormatter> ecrivain =
          c.avecTaille ? std::make_unique<TBinaryFormatterWithSize>(sortie)
                       : std::make_unique<TBinaryFormatter>(sortie);
      // Written back as a raw byte: passing through a C++ bool would turn 0x80 into 1.
      ecrivain->EcrireOctets(&lu, 1);
      EXPECT_EQ(Contenu(sortie), c.octets);
    }
  }
}

TEST(BinaryFormatter, ArraysOfElementsThatTakeNoBytesReadBack) {
  // Comp elements write and read nothing: two of them are the count alone.
  static constexpr TInfoType comp{"Comp", TypeGenre::tkFloat,  TypeOrdinal::otSLong, 0,
                                  0,      TypeFlottant::ftComp};
  TInfoType tableauComp = InfoType<std::vector<int64_t>>();
  // Keeps the address of comp, which is static and so stays valid for every use of the
  // description.
  tableauComp.Element = &comp;
  for (bool avecTaille : {false, true}) {
    TMemoryStream flux;
    std::unique_ptr<TBinaryFormatter> formateur =
        avecTaille ? std::make_unique<TBinaryFormatterWithSize>(flux)
                   : std::make_unique<TBinaryFormatter>(flux);
    std::vector<int64_t> ecrit{1, 2};
    formateur->EcrireDonnee(&ecrit, tableauComp);
    // The count is an Integer, so in the size-prefixed format it has its own prefix; the elements
    // add nothing in either format.
    EXPECT_EQ(Contenu(flux), avecTaille ? Taille(4) + Entier(2) : Entier(2));
    flux.SetPosition(0);
    std::vector<int64_t> lu;
    EXPECT_GE(formateur->LireDonnee(&lu, tableauComp), 4);
    // The stream is at its end after the count, yet both elements must be there: running out of
    // bytes may not end the loop for elements that need none.
    EXPECT_EQ(lu.size(), 2u);
  }
}

TEST(BinaryFormatterWithSize, WithTheErrorModeOffSkippedElementsCountOnlyTheirSize) {
  // Two Integers stored with a size of 0: each is skipped after its 4-byte size,
  // and the value that follows the array still reads.
  TMemoryStream flux(Vue(Taille(4) + Entier(2) + Taille(0) + Taille(0) + Taille(4) + Entier(9)));
  TBinaryFormatterWithSize formateur(flux);
  formateur.SetLeverExceptions(false);
  std::vector<int32_t> tableau;
  // A stored size of 0 does not match an Integer's 4, hence the -1. The two prefixes bring the
  // stream to 16, where the sized 9 begins.
  EXPECT_EQ(formateur.LireValeur(tableau), -1);
  EXPECT_EQ(tableau.size(), 2u);
  int32_t suivant = 0;
  EXPECT_EQ(formateur.LireInteger(suivant), 8);
  EXPECT_EQ(suivant, 9);
}

TEST(BinaryFormatter, ArrayCountThatFitsExactlyIsRead) {
  TMemoryStream flux(Vue(Octets{3, 0, 0, 0} + Octets(12, 1)));
  TBinaryFormatter formateur(flux);
  std::vector<int32_t> tableau;
  // The last element ends exactly at the end of the stream, the limit at which a count is still
  // good: 4 + 3 * 4 = 16.
  EXPECT_EQ(formateur.LireValeur(tableau), 16);
  EXPECT_EQ(tableau, std::vector<int32_t>(3, 0x01010101));
}

TEST(BinaryFormatter, KindsWithoutARuleAreRefusedByName) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  // Descriptions made by hand with just a name and a kind: the kind is what gets refused, and the
  // message quotes it.
  const TInfoType record{"TypeRecord", TypeGenre::tkRecord};
  const TInfoType variant{"Variant", TypeGenre::tkVariant};
  char memoire[16] = {};
  EXPECT_EQ(MessageDe([&] { formateur.EcrireDonnee(memoire, record); }),
            "TBinaryFormatter.Write () ne sait pas écrire une donnée de type tkRecord");
  EXPECT_EQ(MessageDe([&] { formateur.LireDonnee(memoire, variant); }),
            "TBinaryFormatter.Read () ne sait pas lire une donnée de type tkVariant");
}

// ---- Objects and classes ---------------------------------------------------------------

class TPointEssai : public TObjetInterfacable,
                    public virtual IAvecMetaInfoClasse,
                    public virtual IFSTout {
  CALVANE_CLASSE(TPointEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAvecMetaInfoClasse, IFSTout)

 public:
  int32_t X = 0;
  std::string Nom;

  TRef<IMetaInfoClasse> GetMetaInfoClasse() override {
    TVerrouMetaInfo verrou;
    // Asks Classe() and not TPointEssai's static class, so TPointNonEnregistre, which inherits
    // this method, is written under its own name.
    return TSingletonMetaInfo::GetMetaInfoClasse(&Classe());
  }
  // The stream carries no field names, so Deserialiser must read X and then Nom in the order they
  // are written here.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation&) override {
    AFormateur.EcrireInteger(X);
    AFormateur.EcrireString(Nom);
  }
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation&) override {
    AFormateur.LireInteger(X);
    AFormateur.LireString(Nom);
  }
};

// A class written but never registered: peers cannot make us create it.
class TPointNonEnregistre : public TPointEssai {
  CALVANE_CLASSE(TPointNonEnregistre, TPointEssai)
};

// The registration function of this test's classes.
void EnregistrerClassesEssaiFormateur() {
  TVerrouMetaInfo verrou;
  TRef<IMetaInfoClasse> meta =
      TSingletonMetaInfo::GetMetaInfoClasse(&TPointEssai::ClasseStatique());
  // More than one test calls this function, so the instantiator is added only when the class does
  // not have one yet.
  if (!Interroger<IInstanciateur>(meta))
    meta->AjouterExtension(IInstanciateur::IID, Creer<TInstanciateurObjet<TPointEssai>>().get());
}

// The class name as a string in upper case: the length 11, then 11 letters, 15 bytes in all.
const Octets GNomPointEssai =
    Octets{11, 0, 0, 0, 'T', 'P', 'O', 'I', 'N', 'T', 'E', 'S', 'S', 'A', 'I'};

TEST(BinaryFormatter, ObjectIsItsMetaInformationNameThenItsFields) {
  EnregistrerClassesEssaiFormateur();
  TRef<TPointEssai> point = Creer<TPointEssai>();
  // 258 is 0x0102, so its low bytes 2 and 1 differ and their order shows in the stream.
  point->X = 258;
  point->Nom = "ab";
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  formateur.EcrireObjet(Interroger<IInterface>(point).get(), TFSTout{});
  EXPECT_EQ(Contenu(flux), (GNomPointEssai + Octets{2, 1, 0, 0, 2, 0, 0, 0, 'a', 'b'}));

  flux.SetPosition(0);
  TRef<IInterface> objet = formateur.LireObjet(TFSTout{});
  auto* lu = dynamic_cast<TPointEssai*>(objet.get());
  ASSERT_TRUE(lu);
  // Reading creates another object; the one that was written is left alone.
  EXPECT_NE(lu, point.get());
  EXPECT_EQ(lu->X, 258);
  EXPECT_EQ(lu->Nom, "ab");
  EXPECT_EQ(flux.Restant(), 0);
}

TEST(BinaryFormatter, AbsentObjectIsTheStringNil) {
  for (bool avecTaille : {false, true}) {
    TMemoryStream flux;
    std::unique_ptr<TBinaryFormatter> formateur =
        avecTaille ? std::make_unique<TBinaryFormatterWithSize>(flux)
                   : std::make_unique<TBinaryFormatter>(flux);
    formateur->EcrireObjet(nullptr, TFSTout{});
    formateur->EcrireClasse(nullptr);
    // Objects and classes share this mark, the length 3 and "NIL", and as a string it gets no
    // extra prefix in the size-prefixed format.
    const Octets nil{0x03, 0x00, 0x00, 0x00, 0x4E, 0x49, 0x4C};
    EXPECT_EQ(Contenu(flux), nil + nil);
    flux.SetPosition(0);
    EXPECT_FALSE(formateur->LireObjet(TFSTout{}));
    // Starts with a real class, so the null afterwards has to come from the read.
    const TClasse* classe = &TObjetInterfacable::ClasseStatique();
    formateur->LireClasse(classe);
    EXPECT_EQ(classe, nullptr);
  }
}

TEST(BinaryFormatter, UnknownClassNameIsAnErrorAndAddsNothing) {
  TMemoryStream flux;
  TBinaryFormatter(flux).EcrireString("TCLASSEINCONNUEDUPAIR");
  // The second pass must meet the same errors as the first: a failed lookup may not leave an entry
  // under that name.
  for (int i = 0; i < 2; ++i) {
    flux.SetPosition(0);
    TBinaryFormatter formateur(flux);
    EXPECT_EQ(MessageDe([&] { formateur.LireObjet(TFSTout{}); }),
              "Les méta-informations de nom \"TCLASSEINCONNUEDUPAIR\" sont incomplètes ou "
              "manquantes.");
    flux.SetPosition(0);
    const TClasse* classe = nullptr;
    // The bytes were read without trouble and the name is what is wrong, so the error must not
    // pass for a read error.
    EXPECT_TRUE(LeveExceptionSimple([&] { formateur.LireClasse(classe); }));
    flux.SetPosition(0);
    EXPECT_TRUE(LeveExceptionSimple([&] { formateur.LireObjet(TFSTout{}); }));
    TVerrouMetaInfo verrou;
    EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom("TCLASSEINCONNUEDUPAIR"));
  }
}

TEST(BinaryFormatter, ClassKnownButNeverRegisteredIsNotCreated) {
  TRef<TPointNonEnregistre> point = Creer<TPointNonEnregistre>();
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  // Writing needs the class's meta-information but no instantiator, so it succeeds; the name is
  // then known, and reading fails for want of an instantiator and not for an unknown name.
  formateur.EcrireObjet(Interroger<IInterface>(point).get(), TFSTout{});
  flux.SetPosition(0);
  EXPECT_TRUE(LeveExceptionSimple([&] { formateur.LireObjet(TFSTout{}); }));
  flux.SetPosition(0);
  EXPECT_EQ(MessageDe([&] { formateur.LireObjet(TFSTout{}); }),
            "Pas d'instanciateur pour les méta-informations de nom TPOINTNONENREGISTRE");
  TVerrouMetaInfo verrou;
  EXPECT_FALSE(
      Interroger<IInstanciateur>(TSingletonMetaInfo::GetMetaInfoParNom("TPOINTNONENREGISTRE")));
}

TEST(BinaryFormatter, DataTypeNameIsNeitherAnObjectNorAClass) {
  {
    TVerrouMetaInfo verrou;
    // Creates an entry from an identifier and a name, with no class behind it; the inner scope
    // ends the lock before the formatter is used.
    TSingletonMetaInfo::GetMetaInfo(TGUID::Depuis("{6D5A0C61-0000-4000-8000-0000000000C1}"),
                                    "ENTIERESSAIFORMATEUR");
  }
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  // Written in lower case on purpose: the entry is still found, and the messages quote its
  // upper-case name.
  formateur.EcrireString("entieressaiformateur");
  flux.SetPosition(0);
  EXPECT_EQ(MessageDe([&] { formateur.LireObjet(TFSTout{}); }),
            "Pas d'instanciateur pour les méta-informations de nom ENTIERESSAIFORMATEUR");
  flux.SetPosition(0);
  const TClasse* classe = nullptr;
  EXPECT_EQ(MessageDe([&] { formateur.LireClasse(classe); }),
            "Le type ENTIERESSAIFORMATEUR n'est pas une classe");
}

TEST(BinaryFormatter, ClassReferenceReadsBackByName) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  // 4 + 11 bytes, the same ones that open a written object of this class, with no fields after
  // them.
  EXPECT_EQ(formateur.EcrireClasse(&TPointEssai::ClasseStatique()), 15);
  EXPECT_EQ(Contenu(flux), GNomPointEssai);
  flux.SetPosition(0);
  const TClasse* classe = nullptr;
  EXPECT_EQ(formateur.LireClasse(classe), 15);
  EXPECT_EQ(classe, &TPointEssai::ClasseStatique());
}

class TSansMetaInfo : public TObjetInterfacable {
  CALVANE_CLASSE(TSansMetaInfo, TObjetInterfacable)
};

TEST(BinaryFormatter, ObjectsThatCannotBeWritten) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  // The name that opens an object comes from IAvecMetaInfoClasse, which this class does not have,
  // so there is nothing to write it under.
  TRef<TSansMetaInfo> objet = Creer<TSansMetaInfo>();
  EXPECT_EQ(
      MessageDe([&] { formateur.EcrireObjet(Interroger<IInterface>(objet).get(), TFSTout{}); }),
      "L'interface ne supporte pas IAvecMetaInfoClasse");
  // Exception does not implement IInterface, so EcrireInstance stops one step earlier, with
  // another message.
  const Exception simple("x");
  EXPECT_EQ(MessageDe([&] { formateur.EcrireInstance(&simple, TFSTout{}); }),
            "La classe Exception n'implémente pas IInterface");
}

TEST(BinaryFormatter, CountedObjectIsNotHandedOutAsAnOwnedInstance) {
  // Without the registration the read could fail for want of an instantiator before reaching the
  // point under test.
  EnregistrerClassesEssaiFormateur();
  TRef<TPointEssai> point = Creer<TPointEssai>();
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  formateur.EcrireObjet(Interroger<IInterface>(point).get(), TFSTout{});
  flux.SetPosition(0);
  // A TPointEssai lives as long as its references, while LireInstance would give its caller an
  // object to own and free; the two would each destroy it, so the cast is refused.
  EXPECT_THROW(formateur.LireInstance<TPointEssai>(TFSTout{}), EInvalidCast);
}

}  // namespace
}  // namespace calvane
