/*
 * Checks the default serialiser of each simple type: the bytes it writes, the value it reads back,
 * and the types that have none. One function serves both directions, chosen by its mode argument,
 * and answers the number of bytes or -1. VerifierAllerRetour does the round trip through a memory
 * stream, and the failure test switches the formatter's exceptions off to see the -1.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/serialisation/BaseSerializer.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/tests/OctetsEssai.h"

namespace calvane {
namespace {

template <class T>
TSerialiseur_ SerialiseurDe() {
  return SerialiseurDuType(&InfoType<T>(), sizeof(T));
}

// Writes the value with the type's default serialiser, checks the bytes, then
// reads them back into a field surrounded by other bytes, which must stay.
template <class T>
void VerifierAllerRetour(T AValeur, const Octets& AAttendu) {
  TSerialiseur_ serialiseur = SerialiseurDe<T>();
  ASSERT_NE(serialiseur, nullptr);
  TMemoryStream flux;
  {
    TBinaryFormatter formateur(flux);
    EXPECT_EQ(serialiseur(TypeModeSerialisation::mSerialise, &AValeur, formateur),
              static_cast<int32_t>(AAttendu.size()));
  }
  EXPECT_EQ(Contenu(flux), AAttendu);

  alignas(16) uint8_t zone[48];
  std::memset(zone, 0xAA, sizeof zone);
  // The field is built in the middle of a zone filled with 0xAA. A read that stored its four
  // stream bytes straight into an int8_t would overwrite the three bytes after it.
  T* champ = new (zone + 16) T();
  flux.Seek(0, TypeOrigineFlux::Debut);
  TBinaryFormatter lecteur(flux);
  EXPECT_EQ(serialiseur(TypeModeSerialisation::mDeserialise, champ, lecteur),
            static_cast<int32_t>(AAttendu.size()));
  EXPECT_EQ(*champ, AValeur);
  for (size_t i = 0; i < sizeof zone; ++i) {
    bool horsChamp = i < 16 || i >= 16 + sizeof(T);
    EXPECT_TRUE(!horsChamp || zone[i] == 0xAA) << "octet " << i;
  }
  // Placement new has no matching delete, so the destructor is called by hand; std::string needs
  // it.
  champ->~T();
}

TEST(BaseSerializer, IntegersTravelAsFourBytesAndComeBackInTheirOwnWidth) {
  // Narrow integers are widened with their sign: -2 is 0xFE and fills up with 0xFF, while the
  // unsigned 200 is 0xC8 and fills up with zeros.
  VerifierAllerRetour<int8_t>(-2, {0xFE, 0xFF, 0xFF, 0xFF});
  VerifierAllerRetour<uint8_t>(200, {0xC8, 0x00, 0x00, 0x00});
  VerifierAllerRetour<int16_t>(-300, {0xD4, 0xFE, 0xFF, 0xFF});
  VerifierAllerRetour<uint16_t>(65535, {0xFF, 0xFF, 0x00, 0x00});
  VerifierAllerRetour<int32_t>(-1, {0xFF, 0xFF, 0xFF, 0xFF});
  VerifierAllerRetour<uint32_t>(4294967295u, {0xFF, 0xFF, 0xFF, 0xFF});
}

TEST(BaseSerializer, FloatsTravelAsEightBytesAndComeBackInTheirOwnWidth) {
  // The value is widened to a double before it is written, hence 8 bytes for a float.
  VerifierAllerRetour<float>(1.5f, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F});
  VerifierAllerRetour<double>(2.0, {0, 0, 0, 0, 0, 0, 0, 0x40});
}

TEST(BaseSerializer, CharactersAndStrings) {
  // A char is written as a 16-bit character, so 'A' takes two bytes.
  VerifierAllerRetour<char>('A', {0x41, 0x00});
  VerifierAllerRetour<char16_t>(u'é', {0xE9, 0x00});
  VerifierAllerRetour<std::string>("abc", {3, 0, 0, 0, 'a', 'b', 'c'});
}

TEST(BaseSerializer, KindsWithoutADefault) {
  // No default serialiser exists for bool, though it does have a default comparer.
  EXPECT_EQ(SerialiseurDe<bool>(), nullptr);
  EXPECT_EQ(SerialiseurDe<int64_t>(), nullptr);
  EXPECT_EQ(SerialiseurDe<std::vector<uint8_t>>(), nullptr);
}

TEST(BaseSerializer, FailedReadLeavesTheFieldAsItWas) {
  TMemoryStream vide;
  TBinaryFormatter formateur(vide);
  formateur.SetLeverExceptions(false);
  int16_t court = 1234;
  // The stream holds four bytes for an int16_t and eight for a float, so the value passes through
  // a wider temporary, which must not reach the field when the read fails.
  EXPECT_EQ(SerialiseurDe<int16_t>()(TypeModeSerialisation::mDeserialise, &court, formateur), -1);
  EXPECT_EQ(court, 1234);
  float simple = 2.5f;
  EXPECT_EQ(SerialiseurDe<float>()(TypeModeSerialisation::mDeserialise, &simple, formateur), -1);
  EXPECT_EQ(simple, 2.5f);
}

// The test compares only its address, to see that the declared function is chosen.
int32_t SerialiserRien(TypeModeSerialisation, void*, IFormatterTypesSimples&) {
  return 0;
}
struct TSerialiseurRien : TSerializerDecl {
  static TSerialiseur_ GetSerialiseur() { return &SerialiserRien; }
};
struct TypeAvecSerialiseur {
  int32_t Valeur;
  using DefaultSerializer = TSerialiseurRien;
};

TEST(BaseSerializer, DeclaredSerialiserWins) {
  EXPECT_EQ(SerialiseurDe<TypeAvecSerialiseur>(), &SerialiserRien);
}

}  // namespace
}  // namespace calvane
