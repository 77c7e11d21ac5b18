// A stream as a parameter of remote calls: to peers an object of its class followed by the
// stream's own fields, read back as a stream its container owns, within its class's bound.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/SerialisateursParametres.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "http/flux/FluxSerialisable.h"

namespace calvane {

namespace {

// A stream class of few bytes, so that the bound shows without a large stream.
class TPetitFlux : public TFluxSerialisable {
 public:
  static const TClasse& ClasseStatique() {
    static const TClasse classe{"TPetitFlux", &TFluxSerialisable::ClasseStatique()};
    return classe;
  }
  const TClasse& Classe() const override { return ClasseStatique(); }
};

}  // namespace

template <>
struct TTailleMaxFlux<TPetitFlux> {
  static constexpr int64_t value = 8;
};

namespace {

std::string Chaine(std::string_view ATexte) {
  std::string octets(4, '\0');
  octets[0] = static_cast<char>(ATexte.size());
  return octets + std::string(ATexte);
}

std::string Position(uint8_t APosition) {
  std::string octets(8, '\0');
  octets[0] = static_cast<char>(APosition);
  return octets;
}

template <class C>
std::string Ecrire(C* AFlux, bool ASurPlace = false) {
  const TRef<ISerialisateurParametre> s = CreerSerialisateurParametre(TypeParametre<C*>());
  TMemoryStream octets;
  TBinaryFormatter formateur(octets);
  s->EcrireValeur(&AFlux, formateur, ASurPlace);
  return std::string(octets.Octets());
}

// Reads a value into a new container, hands its stream to the caller and frees the container
// as the call layer does after a call.
template <class C>
std::unique_ptr<C> Lire(const std::string& AOctets) {
  const TRef<ISerialisateurParametre> s = CreerSerialisateurParametre(TypeParametre<C*>());
  TMemoryStream octets(AOctets);
  TBinaryFormatter formateur(octets);
  std::unique_ptr<TConteneurParametre> c = s->CreerConteneur("AStream");
  try {
    s->FormateurVersConteneur(*c, formateur, false);
  } catch (...) {
    s->DetruireConteneur(std::move(c), true);
    throw;
  }
  C*& lu = *static_cast<C**>(c->AdresseValeur());
  std::unique_ptr<C> flux(lu);
  lu = nullptr;
  s->DetruireConteneur(std::move(c), true);
  return flux;
}

class ParametreFlux : public ::testing::Test {
 protected:
  void SetUp() override { EnregistrerSerialisateursParametres(); }
};

TEST_F(ParametreFlux, AStreamTravelsAsAnObjectOfItsClassThenItsBytesAndPosition) {
  TFluxSerialisable flux;
  flux.WriteBuffer(std::string_view("\xFF\xD8jpg"));
  flux.SetPosition(2);
  const std::string attendu = Chaine("TFluxSerialisable") + Chaine("\xFF\xD8jpg") + Position(2);
  EXPECT_EQ(Ecrire(&flux), attendu);
  EXPECT_EQ(flux.Position(), 2) << "writing keeps the caller's position";
  EXPECT_EQ(Ecrire<TFluxSerialisable>(nullptr), Chaine("NIL"));
  EXPECT_EQ(Ecrire(&flux, true), Chaine("\xFF\xD8jpg") + Position(2))
      << "in place, only the stream's fields";

  const std::unique_ptr<TFluxSerialisable> lu = Lire<TFluxSerialisable>(attendu);
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->Octets(), "\xFF\xD8jpg");
  EXPECT_EQ(lu->Position(), 2);
  EXPECT_FALSE(Lire<TFluxSerialisable>(Chaine("NIL"))) << "no stream";
}

TEST_F(ParametreFlux, AStreamLongerThanItsClassesBoundIsRefusedBeforeItsBytesAreRead) {
  const struct {
    std::string Contenu;
    bool Accepte;
  } cas[] = {{"", true}, {"12345678", true}, {"123456789", false}};
  for (const auto& c : cas) {
    const std::string octets = Chaine("TPetitFlux") + Chaine(c.Contenu) + Position(0);
    if (c.Accepte) {
      const std::unique_ptr<TPetitFlux> lu = Lire<TPetitFlux>(octets);
      ASSERT_TRUE(lu) << c.Contenu;
      EXPECT_EQ(lu->Octets(), c.Contenu);
    } else {
      try {
        Lire<TPetitFlux>(octets);
        ADD_FAILURE() << "accepted " << c.Contenu.size() << " bytes";
      } catch (const EFluxSerialisable& e) {
        EXPECT_STREQ(e.what(), "Flux trop long : 9 octets pour au plus 8");
      }
    }
  }
  EXPECT_EQ(TypeParametre<TFluxSerialisable*>().TailleMaxFlux, kTailleMaxFluxParDefaut);
}

TEST_F(ParametreFlux, ALengthBeyondTheBytesSentOrAnotherClassIsRefused) {
  // A length of 0x7FFFFFFF with three bytes behind it: nothing is allocated for it.
  const std::string demesure =
      Chaine("TFluxSerialisable") + std::string("\xFF\xFF\xFF\x7F", 4) + "abc";
  EXPECT_ANY_THROW(Lire<TFluxSerialisable>(demesure));
  EXPECT_THROW(Lire<TFluxSerialisable>(Chaine("TPetitFlux") + Chaine("ab") + Position(0)),
               EInvalidCast);
  EXPECT_THROW(Lire<TPetitFlux>(Chaine("TPetitFlux") + Chaine("ab") + Position(3)),
               EFluxSerialisable)
      << "a position outside the bytes read";
}

}  // namespace
}  // namespace calvane
