/*
 * Checks the descriptions that InfoType<T>() gives of enumerations and records declared through
 * Boost.Describe. Expected names and bounds are written out, while field offsets are measured on a
 * real object, so the tests hold whatever padding the platform uses. Two records set
 * kDispositionPropre: one lists its fields in another order than memory holds them, the other lays
 * two fields over the same bytes and must be refused. The first of these is also written through a
 * binary formatter and read back, which ties the described order to the stored bytes.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/tests/OctetsEssai.h"
#include "foundation/utilisateurs/RuzXiBaseUtilisateurs.h"

namespace calvane {
namespace {

// Enumerators out of the order of their values, below zero and with gaps.
enum class TypeSigneEssai : int8_t { Haut = 3, Bas = -2, Milieu = 0 };
BOOST_DESCRIBE_ENUM(TypeSigneEssai, Haut, Bas, Milieu)

enum class TypeTrouEssai : uint16_t { Premier = 1, Dernier = 4 };
BOOST_DESCRIBE_ENUM(TypeTrouEssai, Premier, Dernier)

// Two names of one value: the description shows the last one listed.
enum TypeAliasEssai : uint32_t { taUn = 0, taDeux = 1, taAutreDeux = 1 };
BOOST_DESCRIBE_ENUM(TypeAliasEssai, taUn, taDeux, taAutreDeux)

struct TEnumerationAttendue {
  // Held by address so that descriptions of different enumerations fit in one array of cases.
  const TInfoType* Info;
  int64_t Min;
  int64_t Max;
  TypeOrdinal Ordinal;
  int32_t Taille;
  // One entry per value from Min to Max, empty where no enumerator has that value.
  std::vector<std::string_view> Noms;
};

TEST(InfoTypeEnumeration, BoundsAndNamesComeFromTheEnumerators) {
  const TEnumerationAttendue cas[] = {
      {&InfoType<TypeSigneEssai>(),
       -2,
       3,
       TypeOrdinal::otUByte,
       1,
       {"Bas", "", "Milieu", "", "", "Haut"}},
      {&InfoType<TypeTrouEssai>(), 1, 4, TypeOrdinal::otUWord, 2, {"Premier", "", "", "Dernier"}},
      {&InfoType<TypeAliasEssai>(), 0, 1, TypeOrdinal::otULong, 4, {"taUn", "taAutreDeux"}},
  };
  for (const TEnumerationAttendue& attendu : cas) {
    const TInfoType& info = *attendu.Info;
    SCOPED_TRACE(std::string(info.Nom));
    EXPECT_EQ(info.Genre, TypeGenre::tkEnumeration);
    EXPECT_EQ(info.Min, attendu.Min);
    EXPECT_EQ(info.Max, attendu.Max);
    EXPECT_EQ(info.Ordinal, attendu.Ordinal);
    EXPECT_EQ(info.Taille, attendu.Taille);
    // Stops the test on a null table, since the next statement reads through the pointer.
    ASSERT_NE(info.NomsValeurs, nullptr);
    // A value's name sits at index value - Min, so the table has Max - Min + 1 entries. For
    // TypeSigneEssai that is 3 - (-2) + 1 = 6, with Bas at 0, Milieu at 2 and Haut at 5.
    const std::vector<std::string_view> noms(info.NomsValeurs,
                                             info.NomsValeurs + (info.Max - info.Min + 1));
    EXPECT_EQ(noms, attendu.Noms);
  }
}

struct TypeBaseEssai {
  // One byte ahead of a string leaves padding, so the offset of Libelle is not the sum of the
  // sizes before it.
  uint8_t Genre;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeBaseEssai, (), (Genre, Libelle))

struct TypeDeriveEssai : TypeBaseEssai {
  uint32_t Numero;
  TypeTrouEssai Trou;
};
BOOST_DESCRIBE_STRUCT(TypeDeriveEssai, (TypeBaseEssai), (Numero, Trou))

struct TypeVideEssai {};
BOOST_DESCRIBE_STRUCT(TypeVideEssai, (), ())

TEST(InfoTypeRecord, InheritedFieldsComeFirstWithTheirPlaceSizeAndType) {
  const TInfoType& info = InfoType<TypeDeriveEssai>();
  EXPECT_EQ(info.Nom, "TypeDeriveEssai");
  EXPECT_EQ(info.Genre, TypeGenre::tkRecord);
  EXPECT_EQ(info.Taille, static_cast<int32_t>(sizeof(TypeDeriveEssai)));
  // Two inherited fields and two own ones. The loop below indexes four expected entries by this
  // count, so a wrong count must stop the test here.
  ASSERT_EQ(info.NbChamps, 4);
  const TypeDeriveEssai exemple{};
  // Takes the offset from real addresses, because offsetof is only conditionally supported for a
  // type that is not standard-layout, such as this one with data members in both base and derived
  // struct.
  const auto place = [&](const void* AChamp) {
    return static_cast<int32_t>(static_cast<const char*>(AChamp) -
                                reinterpret_cast<const char*>(&exemple));
  };
  struct TChampAttendu {
    std::string_view Nom;
    int32_t Offset;
    int32_t Taille;
    const TInfoType* Type;
  };
  const TChampAttendu attendus[] = {
      {"Genre", place(&exemple.Genre), 1, &InfoType<uint8_t>()},
      {"Libelle", place(&exemple.Libelle), static_cast<int32_t>(sizeof(std::string)),
       &InfoType<std::string>()},
      {"Numero", place(&exemple.Numero), 4, &InfoType<uint32_t>()},
      {"Trou", place(&exemple.Trou), 2, &InfoType<TypeTrouEssai>()},
  };
  for (int32_t i = 0; i < info.NbChamps; ++i) {
    SCOPED_TRACE(attendus[i].Nom);
    EXPECT_EQ(info.Champs[i].Nom, attendus[i].Nom);
    EXPECT_EQ(info.Champs[i].Offset, attendus[i].Offset);
    EXPECT_EQ(info.Champs[i].Taille, attendus[i].Taille);
    // Compares addresses, not contents: the field must point to the very description that InfoType
    // gives for its type.
    EXPECT_EQ(info.Champs[i].Type, attendus[i].Type);
  }
}

TEST(InfoTypeRecord, RecordWithoutFieldsHasNone) {
  const TInfoType& info = InfoType<TypeVideEssai>();
  EXPECT_EQ(info.Genre, TypeGenre::tkRecord);
  EXPECT_EQ(info.NbChamps, 0);
}

TEST(InfoTypeRecord, TemplateNameWrapsTheShortNameOfTheRecord) {
  // The record lives in nested namespaces, yet only its short name may appear between the angle
  // brackets.
  EXPECT_EQ(detail::NomDeModele("TXiMrv", typeid(TypeDeriveEssai)), "TXiMrv<TypeDeriveEssai>");
}

// Laid in memory by alignment, described in the order its rows are stored and sent.
struct TypeDisposeEssai {
  // First in memory but last in the description, so an order taken from the offsets would differ
  // from the described one.
  double Date;
  uint32_t Numero;
  std::string Libelle;
  bool Drapeau;
};
BOOST_DESCRIBE_STRUCT(TypeDisposeEssai, (), (Numero, Drapeau, Libelle, Date))

// Two described fields over the same bytes.
struct TypeChevauchementEssai {
  union {
    uint32_t Numero;
    int32_t Valeur;
  };
};
BOOST_DESCRIBE_STRUCT(TypeChevauchementEssai, (), (Numero, Valeur))

}  // namespace

// A specialisation has to stand in the namespace of its primary template, hence the break in the
// unnamed namespace. It must also come before the first use of the value for this type.
template <>
inline constexpr bool kDispositionPropre<TypeDisposeEssai> = true;
template <>
inline constexpr bool kDispositionPropre<TypeChevauchementEssai> = true;

namespace {

TEST(InfoTypeRecordDispositionPropre, FieldsKeepTheDescribedOrderEachAtItsOwnPlace) {
  const TInfoType& info = InfoType<TypeDisposeEssai>();
  ASSERT_EQ(info.NbChamps, 4);
  const TypeDisposeEssai exemple{};
  const auto place = [&](const void* AChamp) {
    return static_cast<int32_t>(static_cast<const char*>(AChamp) -
                                reinterpret_cast<const char*>(&exemple));
  };
  // Listed in described order, so the expected offsets do not rise from one entry to the next:
  // Date comes last with the lowest place.
  const std::pair<std::string_view, int32_t> attendus[] = {
      {"Numero", place(&exemple.Numero)},
      {"Drapeau", place(&exemple.Drapeau)},
      {"Libelle", place(&exemple.Libelle)},
      {"Date", place(&exemple.Date)},
  };
  for (int32_t i = 0; i < info.NbChamps; ++i) {
    SCOPED_TRACE(attendus[i].first);
    EXPECT_EQ(info.Champs[i].Nom, attendus[i].first);
    EXPECT_EQ(info.Champs[i].Offset, attendus[i].second);
  }
}

// A walk by the description (here a stored record's) writes the fields in its order whatever their
// places in memory, and reads each back into its own.
TEST(InfoTypeRecordDispositionPropre, WrittenAndReadInTheDescribedOrder) {
  TypeDisposeEssai ecrit{};
  ecrit.Date = 2.0;
  ecrit.Numero = 0x01020304;
  ecrit.Libelle = "Lu";
  ecrit.Drapeau = true;
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  EcrireEnregistrement(formateur, &ecrit, InfoType<TypeDisposeEssai>());
  // Numero goes out low byte first, then one byte for the flag, then the text, then the double
  // 2.0, whose only non-zero byte is the highest, 0x40, and so comes last.
  const Octets attendu =
      Octets{0x04, 0x03, 0x02, 0x01} + Octets{1} + Chaine("Lu") + Octets{0, 0, 0, 0, 0, 0, 0, 0x40};
  EXPECT_EQ(Contenu(flux), attendu);
  // Writing left the position at the end, and the same formatter now reads from this stream.
  flux.SetPosition(0);
  TypeDisposeEssai lu{};
  LireEnregistrement(formateur, &lu, InfoType<TypeDisposeEssai>());
  EXPECT_EQ(lu.Date, 2.0);
  EXPECT_EQ(lu.Numero, 0x01020304u);
  EXPECT_EQ(lu.Libelle, "Lu");
  EXPECT_TRUE(lu.Drapeau);
}

// Out of the declaration's order, nothing but the places tell a field described twice over.
TEST(InfoTypeRecordDispositionPropre, FieldsOverOneAnotherAreRefused) {
  // Numero and Valeur both start at offset 0. Setting kDispositionPropre lifts the demand on order
  // but not the one that fields keep apart.
  EXPECT_THROW(InfoType<TypeChevauchementEssai>(), std::logic_error);
}

}  // namespace
}  // namespace calvane
