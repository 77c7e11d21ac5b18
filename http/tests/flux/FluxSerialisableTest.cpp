/*
 * Checks the byte layout TFluxSerialisable writes and reads through TBinaryFormatter: a four-byte
 * little-endian length, the content, then an eight-byte position. A position read back must lie
 * between zero and the content's size, both included. The last test covers the other way in, where
 * a class is declared once and its instantiator is then found by name to create streams of that
 * class.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ListeMetaInfo.h"
#include "http/flux/FluxSerialisable.h"

namespace calvane {
namespace {

TEST(FluxSerialisableTest, ContentThenPositionRoundTrip) {
  TFluxSerialisable flux;
  flux.WriteBuffer(std::string_view("0123456789"));
  flux.SetPosition(4);
  TMemoryStream octets;
  {
    TBinaryFormatter formateur(octets);
    flux.Ecrire(formateur);
  }
  // Writing takes the whole content, not just what follows position 4, and leaves that position
  // unchanged.
  EXPECT_EQ(flux.Position(), 4);
  // The explicit size, 4 + 10 + 8 = 22, is needed because the text holds zero bytes and would
  // otherwise end at the first one. The literal is split so that the digits of the content are not
  // taken into the hexadecimal escape before them.
  std::string attendu(
      "\x0a\x00\x00\x00"
      "0123456789"
      "\x04\x00\x00\x00\x00\x00\x00\x00",
      22);
  EXPECT_EQ(octets.Octets(), attendu);
  // Writing left the position at the end, so the reader would find nothing without this.
  octets.SetPosition(0);
  TFluxSerialisable lu;
  TBinaryFormatter lecteur(octets);
  lu.Lire(lecteur);
  EXPECT_EQ(lu.Octets(), "0123456789");
  EXPECT_EQ(lu.Position(), 4);
}

TEST(FluxSerialisableTest, EmptyStreamIsALengthOfZeroThenPositionZero) {
  TFluxSerialisable flux;
  TMemoryStream octets;
  TBinaryFormatter formateur(octets);
  flux.Ecrire(formateur);
  EXPECT_EQ(octets.Octets(), std::string(12, '\0'));
}

TEST(FluxSerialisableTest, RefusesAPositionOutsideTheContentRead) {
  struct TCas {
    const char* Nom;
    std::string Octets;
  } cas[] = {
      {"past the end", std::string("\x02\x00\x00\x00"
                                   "ab"
                                   "\x03\x00\x00\x00\x00\x00\x00\x00",
                                   14)},
      {"negative", std::string("\x02\x00\x00\x00"
                               "ab"
                               "\xff\xff\xff\xff\xff\xff\xff\xff",
                               14)},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TMemoryStream octets;
    octets.WriteBuffer(std::string_view(c.Octets));
    octets.SetPosition(0);
    TBinaryFormatter lecteur(octets);
    TFluxSerialisable lu;
    EXPECT_THROW(lu.Lire(lecteur), EFluxSerialisable);
    // The refused position, 3 for two bytes or -1, must not stay in the stream.
    EXPECT_EQ(lu.Position(), 0);
  }
}

// With two bytes of content, position 2 is just after the last one: the highest value accepted.
TEST(FluxSerialisableTest, EndPositionIsAccepted) {
  std::string octets(
      "\x02\x00\x00\x00"
      "ab"
      "\x02\x00\x00\x00\x00\x00\x00\x00",
      14);
  TMemoryStream flux;
  flux.WriteBuffer(std::string_view(octets));
  flux.SetPosition(0);
  TBinaryFormatter lecteur(flux);
  TFluxSerialisable lu;
  lu.Lire(lecteur);
  EXPECT_EQ(lu.Position(), 2);
}

// Overrides Classe() so that an instance reports its own class, which the creation test compares
// with the class its instantiator announces.
class TFluxDeriveEssai : public TFluxSerialisable {
 public:
  static const TClasse& ClasseStatique() {
    static const TClasse classe{"TFluxDeriveEssai", &TFluxSerialisable::ClasseStatique()};
    return classe;
  }
  const TClasse& Classe() const override { return ClasseStatique(); }
};

TEST(FluxSerialisableTest, DeclaredClassesAreCreatedFromTheirName) {
  EnregistrerFluxSerialisable();
  TFluxSerialisable::DeclarerMetaInfoClasse<TFluxDeriveEssai>();
  TRef<IInstanciateur> premier;
  // Names are looked up in capitals, though the class was declared as "TFluxDeriveEssai".
  for (const char* nom : {"TFLUXSERIALISABLE", "TFLUXDERIVEESSAI"}) {
    SCOPED_TRACE(nom);
    TRef<IInstanciateur> instanciateur;
    {
      // The lock covers the registry lookup only; the reference taken here keeps the instantiator
      // usable after it is released.
      TVerrouMetaInfo verrou;
      instanciateur = Interroger<IInstanciateur>(TSingletonMetaInfo::GetMetaInfoParNom(nom));
    }
    ASSERT_TRUE(instanciateur);
    auto* fabrique = dynamic_cast<TInstanciateurFluxSerialisable*>(instanciateur.get());
    ASSERT_NE(fabrique, nullptr);
    std::unique_ptr<TFluxSerialisable> flux = fabrique->Instancier();
    EXPECT_EQ(&flux->Classe(), &fabrique->ClasseInstanciee());
    EXPECT_EQ(flux->GetMetaInfoClasse()->GetNom(), nom);
    if (!premier) premier = instanciateur;
  }
  // A second declaration keeps the instantiator there is.
  EnregistrerFluxSerialisable();
  TVerrouMetaInfo verrou;
  EXPECT_EQ(Interroger<IInstanciateur>(TSingletonMetaInfo::GetMetaInfoParNom("TFLUXSERIALISABLE")),
            premier);
}

}  // namespace
}  // namespace calvane
