/*
 * Pins down the bytes that parameter values and service descriptions take on the wire, and the
 * refusal of malformed input. Values go through Ecrire and Lire, which obtain a serialiser from
 * the description of the C++ type and run it over a memory stream. Descriptions are serialised
 * whole, compared with hand-built bytes, read back, altered and bound to the local interface
 * table. A description names its parameter serialisers by class, so the fixture registers the
 * serialisers before each test. Exception classes are registered separately by the two tests that
 * put an exception object where another object belongs.
 */
#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/InfoServiceInvocableAuto.h"
#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/SerialisateurParametreRaw.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/tests/OctetsEssai.h"
#include "foundation/tests/ServiceEssai.h"

namespace calvane {

// A one-method interface whose description is checked byte for byte.
#define CALVANE_METHODES_IDescriptionEssai(M) M(void, Fixer, (int32_t&, AValeur))
// The sixteen GUID bytes all differ, so a group written in the wrong byte order shows up in the
// expected bytes.
CALVANE_INTERFACE_INVOCABLE(IDescriptionEssai, ::calvane::IInterface,
                            "{01020304-0506-0708-090A-0B0C0D0E0F10}",
                            CALVANE_METHODES_IDescriptionEssai);
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IDescriptionEssai, CALVANE_METHODES_IDescriptionEssai)

// Enumerations as services take them: one of a byte from 0, one of two bytes whose values start
// past 0, and a record that holds one.
enum TypeCouleurEssai : uint8_t { CouleurRouge, CouleurVerte, CouleurBleue };
BOOST_DESCRIBE_ENUM(TypeCouleurEssai, CouleurRouge, CouleurVerte, CouleurBleue)
enum class TypeNiveauEssai : uint16_t { Bas = 10, Haut = 300 };
// The values run from 10 to 300, which gives a lower bound to check as well as an upper one; 300
// is 0x012C and needs both bytes.
BOOST_DESCRIBE_ENUM(TypeNiveauEssai, Bas, Haut)
struct TypeTeinteEssai {
  std::string Nom;
  TypeCouleurEssai Couleur = CouleurRouge;
};
// The listed order is the order on the wire: the string with its length, then one byte for the
// colour.
BOOST_DESCRIBE_STRUCT(TypeTeinteEssai, (), (Nom, Couleur))

namespace {

// Returns the bytes that one value takes on the wire. The static type T picks the serialiser, so
// callers spell it out: int32_t{-2} gives four bytes, uint16_t{0x1234} gives two.
template <class T>
Octets Ecrire(const T& AValeur, bool ASurPlace = false) {
  TRef<ISerialisateurParametre> s = CreerSerialisateurParametre(TypeParametre<T>());
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  s->EcrireValeur(&AValeur, formateur, ASurPlace);
  return Contenu(flux);
}

// Reads through a container instead of straight into a T. Malformed input leaves as the exception
// of FormateurVersConteneur, which the refusal tests catch.
template <class T>
T Lire(const Octets& AOctets) {
  TRef<ISerialisateurParametre> s = CreerSerialisateurParametre(TypeParametre<T>());
  TMemoryStream flux(
      std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  TBinaryFormatter formateur(flux);
  std::unique_ptr<TConteneurParametre> c = s->CreerConteneur("x");
  s->FormateurVersConteneur(*c, formateur, false);
  // The copy comes before DetruireConteneur because the address belongs to the container. A T that
  // merely views its data, such as a span, cannot be returned this way, so open arrays are read
  // without Lire.
  T valeur = *static_cast<T*>(c->AdresseValeur());
  s->DetruireConteneur(std::move(c), true);
  return valeur;
}

class SerialisateursParametres : public ::testing::Test {
 protected:
  // Runs before each test, so the registration is repeated within one process.
  void SetUp() override { EnregistrerSerialisateursParametres(); }
};

TEST_F(SerialisateursParametres, ValuesOnTheWire) {
  // -2 is 0xFFFFFFFE in two's complement, and the low byte goes first.
  EXPECT_EQ(Ecrire(int32_t{-2}), (Octets{0xFE, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Ecrire(uint16_t{0x1234}), (Octets{0x34, 0x12}));  // a raw serialiser of size 2
  EXPECT_EQ(Ecrire(true), Octets{0x01});
  EXPECT_EQ(Ecrire(std::string("abc")), (Octets{3, 0, 0, 0, 'a', 'b', 'c'}));
  // The count is in UTF-8 bytes, not in UTF-16 units: one unit here becomes C3 A9, so the count is
  // 2.
  EXPECT_EQ(Ecrire(std::u16string(u"é")), (Octets{2, 0, 0, 0, 0xC3, 0xA9}));
  EXPECT_EQ(Ecrire(std::vector<int32_t>{}), (Octets{0, 0, 0, 0}));
  EXPECT_EQ(Ecrire(std::vector<uint8_t>{7, 8}), (Octets{2, 0, 0, 0, 7, 8}));
  // A fixed array carries no count, unlike the vectors above: its length is part of the type.
  EXPECT_EQ(Ecrire(std::array<int32_t, 3>{1, 2, 3}), Entier(1) + Entier(2) + Entier(3));
  // The fields follow one another with neither header nor padding, although the record's layout in
  // memory does have padding.
  EXPECT_EQ(Ecrire(TypeFicheEssai{"Ana", true}), (Octets{3, 0, 0, 0, 'A', 'n', 'a', 1}));
  // The first group is a little-endian 32-bit number and the next two are little-endian 16-bit
  // numbers; the last eight bytes keep their written order.
  EXPECT_EQ(Ecrire(TGUID::Depuis("{01020304-0506-0708-090A-0B0C0D0E0F10}")),
            (Octets{4, 3, 2, 1, 6, 5, 8, 7, 9, 10, 11, 12, 13, 14, 15, 16}));
}

TEST_F(SerialisateursParametres, OpenArraysCarryTheirCountMinusOne) {
  // An empty array gives 0 - 1 = -1, hence four bytes of 0xFF; a count of 0 on the wire would mean
  // one element.
  EXPECT_EQ(Ecrire(std::span<const int32_t>{}), (Octets{0xFF, 0xFF, 0xFF, 0xFF}));
  const int32_t deux[] = {5, 6};
  EXPECT_EQ(Ecrire(std::span<const int32_t>(deux)), Entier(1) + Entier(5) + Entier(6));
}

TEST_F(SerialisateursParametres, ValuesReadBack) {
  EXPECT_EQ(Lire<std::vector<std::string>>(Entier(2) + Chaine("a") + Chaine("bé")),
            (std::vector<std::string>{"a", "bé"}));
  const TypeFicheEssai fiche = Lire<TypeFicheEssai>(Chaine("Zoé") + Octets{1});
  EXPECT_EQ(fiche.Nom, "Zoé");
  EXPECT_TRUE(fiche.Actif);
  EXPECT_EQ((Lire<std::array<int32_t, 2>>(Entier(7) + Entier(-1))),
            (std::array<int32_t, 2>{7, -1}));
}

TEST_F(SerialisateursParametres, OpenArrayReadIntoItsContainer) {
  TRef<ISerialisateurParametre> s =
      CreerSerialisateurParametre(TypeParametre<std::span<const int32_t>>());
  // The leading 2 announces three elements, since the count is sent minus one.
  const Octets octets = Entier(2) + Entier(1) + Entier(2) + Entier(3);
  TMemoryStream flux(std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()));
  TBinaryFormatter formateur(flux);
  std::unique_ptr<TConteneurParametre> c = s->CreerConteneur("AValeurs");
  s->FormateurVersConteneur(*c, formateur, false);
  // A span owns nothing, so its elements are copied into a vector and compared while the container
  // still exists.
  auto vue = *static_cast<std::span<const int32_t>*>(c->AdresseValeur());
  EXPECT_EQ(std::vector<int32_t>(vue.begin(), vue.end()), (std::vector<int32_t>{1, 2, 3}));
  s->DetruireConteneur(std::move(c), true);
}

// A stream that must be refused, with the label shown when it is not.
struct TCasCompte {
  const char* Cas;
  Octets Flux;
};

// Counts that the stream cannot hold are refused before anything is allocated,
// the product of count and element size included, which 32 bits would wrap.
TEST_F(SerialisateursParametres, ArrayCountsTheStreamCannotHoldAreRefused) {
  // With elements of 4 bytes, 0x40000001 * 4 is 0x100000004, which 32 bits cut down to 4: the 96
  // bytes present would seem enough. 0x7FFFFFFF * 4 cut the same way is -4, which passes a plain
  // "not more than what is left" test. The last case needs 30 * 4 = 120 bytes and has 100.
  const TCasCompte dynamiques[] = {
      {"a million integers in 100 bytes", Entier(1000000) + Octets(96, 0)},
      {"negative", Entier(-1) + Octets(96, 0)},
      {"count times 4 wraps to 4", Entier(0x40000001) + Octets(96, 0)},
      {"count times 4 wraps negative", Entier(0x7FFFFFFF) + Octets(96, 0)},
      {"more elements than bytes left", Entier(30) + Octets(100, 0)},
  };
  for (const auto& c : dynamiques) {
    // Lire has to throw; the failure on the line after it is reached when it returns normally.
    try {
      Lire<std::vector<int32_t>>(c.Flux);
      ADD_FAILURE() << c.Cas;
    } catch (const Exception& e) {
      // The message identifies the refusal. A std::bad_alloc is not an Exception, so an attempted
      // huge allocation that failed would escape this handler and fail the test.
      EXPECT_EQ(e.Message(), "Erreur de lecture du flux") << c.Cas;
    }
  }
  // Here -1 is the valid empty array, so -2 is the first bad value. 0x3FFFFFFF stands for
  // 0x40000000 elements, whose size of 0x100000000 bytes becomes 0 in 32 bits.
  const TCasCompte ouverts[] = {
      {"count minus one below -1", Entier(-2) + Octets(96, 0)},
      {"count wraps", Entier(0x3FFFFFFF) + Octets(96, 0)},
  };
  TRef<ISerialisateurParametre> ouvert =
      CreerSerialisateurParametre(TypeParametre<std::span<const int32_t>>());
  for (const auto& c : ouverts) {
    TMemoryStream flux(
        std::string_view(reinterpret_cast<const char*>(c.Flux.data()), c.Flux.size()));
    TBinaryFormatter formateur(flux);
    // Each case gets a fresh container, so a refused read cannot influence the next one.
    std::unique_ptr<TConteneurParametre> conteneur = ouvert->CreerConteneur("AValeurs");
    try {
      ouvert->FormateurVersConteneur(*conteneur, formateur, false);
      ADD_FAILURE() << c.Cas;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Erreur de lecture du flux") << c.Cas;
    }
  }
  // What fits is read.
  EXPECT_EQ(Lire<std::vector<int32_t>>(Entier(2) + Entier(4) + Entier(5)),
            (std::vector<int32_t>{4, 5}));
}

// An ordinal past its enumeration's values would index the tables that the enumeration sizes:
// the call is refused as malformed, wherever the enumeration lies in it.
TEST_F(SerialisateursParametres, EnumerationsOutsideTheirValuesAreRefused) {
  // Each case reads a different type, so the read is held as a closure; the accepted cases also
  // check the value inside it.
  struct TCas {
    const char* Cas;
    std::function<void()> Lire;
    bool Accepte;
  };
  // TypeCouleurEssai has the values 0 to 2: 2 is the last one accepted and 3 the first one
  // refused.
  const TCas cas[] = {
      {"last value", [] { EXPECT_EQ(Lire<TypeCouleurEssai>(Octets{2}), CouleurBleue); }, true},
      {"one past the last", [] { Lire<TypeCouleurEssai>(Octets{3}); }, false},
      {"166", [] { Lire<TypeCouleurEssai>(Octets{166}); }, false},
      {"first of values past 0",
       [] {
         EXPECT_EQ(Lire<TypeNiveauEssai>(Octets{10, 0}), TypeNiveauEssai::Bas);
       },
       true},
      {"below the first",
       [] {
         // 9 fits the two bytes but lies just under Bas, so comparing with the upper bound alone
         // would let it through.
         Lire<TypeNiveauEssai>(Octets{9, 0});
       },
       false},
      {"last of two bytes",
       [] {
         // 0x2C, 0x01 is 0x012C = 300; the case after it sends 0x012D = 301.
         EXPECT_EQ(Lire<TypeNiveauEssai>(Octets{0x2C, 0x01}), TypeNiveauEssai::Haut);
       },
       true},
      {"past the last of two bytes",
       [] {
         Lire<TypeNiveauEssai>(Octets{0x2D, 0x01});
       },
       false},
      {"in a record",
       [] { EXPECT_EQ(Lire<TypeTeinteEssai>(Chaine("a") + Octets{1}).Couleur, CouleurVerte); },
       true},
      {"past the values in a record", [] { Lire<TypeTeinteEssai>(Chaine("a") + Octets{7}); },
       false},
      {"in an array",
       [] {
         // The first element is valid and the second is not, which shows that the check goes past
         // the start of the array.
         Lire<std::vector<TypeCouleurEssai>>(Entier(2) + Octets{0, 200});
       },
       false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Cas);
    if (c.Accepte) {
      c.Lire();
      continue;
    }
    // ERangeError is narrower than the Exception caught for bad counts: another exception type
    // escapes and fails the test.
    try {
      c.Lire();
      ADD_FAILURE() << "accepted";
    } catch (const ERangeError& e) {
      EXPECT_EQ(e.Message(), "Erreur de lecture du flux");
    }
  }
}

TEST_F(SerialisateursParametres, DescriptionOfAnInterfaceByteForByte) {
  TRef<TInfoServiceInvocableAuto> info = TInfoServiceInvocableAuto::De<IDescriptionEssai>();
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  info->Serialiser(formateur, TFSTout::Format());

  // A method without parameters: name, frame size, a zero byte for "result not in the register",
  // then three zero integers for the authorisations, the interface offset and the number of
  // parameters.
  auto sansParametres = [](std::string_view ANom, int32_t APile) {
    return Chaine(ANom) + Entier(APile) + Octets{0} + Entier(0) + Entier(0) + Entier(0);
  };
  // The GUID and the name come first, then the number of methods: the three inherited from
  // IInterface and Fixer make 4. Frame offsets start at 8, so the interface is at 8 and AValeur at
  // 12, while the frame size counts just those two slots of 4 bytes, hence 8.
  const Octets attendu =
      Octets{4, 3, 2, 1, 6, 5, 8, 7, 9, 10, 11, 12, 13, 14, 15, 16} + Chaine("IDescriptionEssai") +
      Entier(4) + sansParametres("QueryInterface", 12) + sansParametres("_AddRef", 4) +
      sansParametres("_Release", 4) +
      // Fixer: frame 8, not in the result register, no authorisation, interface at 8.
      Chaine("Fixer") + Entier(8) + Octets{0} + Entier(0) + Entier(8) + Entier(1) +
      // AValeur: offset 12, modes {in, out, by reference}, a raw serialiser of 4.
      Chaine("AValeur") + Entier(12) + Octets{7} + Chaine("TSERIALISATEURPARAMETRERAW") +
      Entier(4) + Octets{0, 0};
  EXPECT_EQ(Contenu(flux), attendu);
}

// A parameter description as a peer sends it: name, offset, modes byte, serialiser
// (here none: "NIL"), then two Booleans.
TEST_F(SerialisateursParametres, ModesWithAnUnknownBitAreRefused) {
  struct TCas {
    uint8_t Modes;
    bool Accepte;
  };
  // Bits 1, 2 and 4 are the known modes, so 0x07 sets all of them and 0x00 none. 0x08 is the first
  // unknown bit and 0x80 the last of the byte.
  for (const TCas c : {TCas{0x07, true}, TCas{0x00, true}, TCas{0x08, false}, TCas{0x80, false}}) {
    const Octets octets = Chaine("A") + Entier(12) + Octets{c.Modes} + Chaine("NIL") + Octets{0, 0};
    TMemoryStream flux(
        std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()));
    TBinaryFormatter formateur(flux);
    TInfoParametreServiceInvocable p;
    if (c.Accepte) {
      p.Deserialiser(formateur, TFSTout::Format());
      // The byte is compared as stored, to show that no bit was dropped or moved on the way in.
      EXPECT_EQ(p.FModes.Octets()[0], c.Modes);
    } else {
      EXPECT_THROW(p.Deserialiser(formateur, TFSTout::Format()), ERangeError) << int(c.Modes);
    }
  }
}

TEST_F(SerialisateursParametres, DescriptionsRoundTripByteForByte) {
  TRef<TInfoServiceInvocableAuto> info = TInfoServiceInvocableAuto::De<IServiceEssai>();
  TMemoryStream premier;
  TBinaryFormatter ecriture(premier);
  info->Serialiser(ecriture, TFSTout::Format());

  // Read back into a description that had more methods.
  TRef<TInfoServiceInvocable> relue = Creer<TInfoServiceInvocable>();
  relue->SetNombreMethodes(20);
  TMemoryStream lecture(premier.Octets());
  TBinaryFormatter formateurLecture(lecture);
  relue->Deserialiser(formateurLecture, TFSTout::Format());
  // The twenty entries made beforehand must give way to the count found in the stream, not be
  // added to or left over.
  EXPECT_EQ(relue->GetNombreMethodes(), info->GetNombreMethodes());
  // Nothing may remain: the reader has to consume exactly what the writer produced.
  EXPECT_EQ(lecture.Restant(), 0);
  EXPECT_EQ(relue->GetNomService(), "IServiceEssai");
  // The stream holds no pointer, yet the description read back refers to the very table of the
  // local interface.
  EXPECT_EQ(relue->GetTable(), &IServiceEssai::Table());

  TInfoMethodeServiceInvocable* fiche = relue->GetInfoMethodeDeNom("Fiche");
  ASSERT_NE(fiche, nullptr);
  // Parameter 0 of Fiche is its result, a record, so the serialiser rebuilt from the stream has to
  // be of the record class.
  auto* record = dynamic_cast<TSerialisateurParametreRecord*>(
      fiche->GetIEmeInfoParametre(0)->FSerialisateur.get());
  ASSERT_NE(record, nullptr);
  // The string takes 4 bytes in the peers' layout and the Boolean sits at 4; the size is then
  // rounded up to 8.
  EXPECT_EQ(record->FTaille, 8);
  EXPECT_EQ(record->GetIemeInfoChamp(1)->FNom, "Actif");
  EXPECT_EQ(record->GetIemeInfoChamp(1)->FOffset, 4);
  // A record serialiser rebuilt from a stream knows its fields and offsets but no C++ type.
  EXPECT_EQ(record->TypeNatif(), nullptr);

  TMemoryStream second;
  TBinaryFormatter reecriture(second);
  relue->Serialiser(reecriture, TFSTout::Format());
  // Writing the copy again catches a field that is read but not kept, which the checks above could
  // miss.
  EXPECT_EQ(second.Octets(), premier.Octets());
}

TEST_F(SerialisateursParametres, MemorySizeFormatWritesOnlyTheSizeOfRecords) {
  TRef<ISerialisateurParametre> s = CreerSerialisateurParametre(TypeParametre<TypeGrandEssai>());
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  // The class name is followed by the memory size, 16, and by no description of the fields.
  formateur.EcrireObjet(s.get(), TFSJustePourTailleMemoire::Format());
  EXPECT_EQ(Contenu(flux), Chaine("TSERIALISATEURPARAMETRERECORD") + Entier(16));
}

// In the trace format each value sits in a named section: with the size-prefixed
// formatter, every section is one block.
TEST_F(SerialisateursParametres, TraceFormOfARawSerialiser) {
  TRef<ISerialisateurParametre> s = CreerSerialisateurParametre(TypeParametre<int16_t>());
  TMemoryStream flux;
  TBinaryFormatterWithSize formateur(flux);
  TFSPourTrace::Format().SerialiserInterface(*s, formateur);
  // The class name keeps its mixed case here, whereas the full description writes it in capitals.
  const Octets classe = Chaine("TSerialisateurParametreRaw");
  // The value 2, the size of an int16_t, is preceded by its own length of 4; the enclosing block
  // is therefore 8 bytes long.
  const Octets taille = Entier(4) + Entier(2);
  EXPECT_EQ(Contenu(flux), Entier(static_cast<int32_t>(classe.size())) + classe +
                               Entier(static_cast<int32_t>(taille.size())) + taille);
}

TEST_F(SerialisateursParametres, HugeCountsInADescriptionAreRefused) {
  // Sixteen bytes of GUID, a short name, then a method count with no method behind it.
  const Octets octets = Octets(16, 0) + Chaine("I") + Entier(0x7FFFFFFF);
  TMemoryStream flux(std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()));
  TBinaryFormatter formateur(flux);
  TRef<TInfoServiceInvocable> info = Creer<TInfoServiceInvocable>();
  EXPECT_THROW(info->Deserialiser(formateur, TFSTout::Format()), Exception);
  // The refused count must not have been applied: the description is left without methods.
  EXPECT_LE(info->GetNombreMethodes(), 0);
}

TEST_F(SerialisateursParametres, BooleanBytesOtherThanZeroOrOneReadAsTrue) {
  // A C++ bool holds 0 or 1 only: the byte is read, then converted.
  EXPECT_TRUE(Lire<bool>(Octets{2}));
  // -1 in a byte, a true value that some languages send.
  EXPECT_TRUE(Lire<bool>(Octets{0xFF}));
  EXPECT_FALSE(Lire<bool>(Octets{0}));
  // 0x80 has its low bit clear, so testing that bit alone would read false; the same conversion
  // must hold for a field inside a record.
  const TypeFicheEssai fiche = Lire<TypeFicheEssai>(Chaine("a") + Octets{0x80});
  EXPECT_TRUE(fiche.Actif);
}

// The description of IServiceEssai as a peer would send it, changed by `modifier`.
TRef<TInfoServiceInvocable> DescriptionDuPair(
    const std::function<void(TInfoServiceInvocable&)>& AModifier) {
  TRef<TInfoServiceInvocableAuto> locale = TInfoServiceInvocableAuto::De<IServiceEssai>();
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  locale->Serialiser(ecriture, TFSTout::Format());
  // The same stream is read after being written, so it has to go back to its start first.
  flux.SetPosition(0);
  TBinaryFormatter lecture(flux);
  TRef<TInfoServiceInvocable> pair = Creer<TInfoServiceInvocable>();
  pair->Deserialiser(lecture, TFSTout::Format());
  // The change is made on the copy read back, so the description built from the local declaration
  // stays as it was.
  AModifier(*pair);
  return pair;
}

TEST_F(SerialisateursParametres, BindingMarksWhichMethodsMatchTheLocalDeclaration) {
  // Five methods are altered, each in a different way, and the others are left alone. Conformity
  // is judged for each method: A sent as 64 bytes instead of 4 rules out Additionner but not Nom.
  TRef<TInfoServiceInvocable> pair = DescriptionDuPair([](TInfoServiceInvocable& d) {
    // An Integer declared as 64 raw bytes.
    d.GetInfoMethodeDeNom("Additionner")
        ->SetSerialisateurParametre("A", Creer<TSerialisateurParametreRaw>(64));
    // A record field of another size.
    d.GetInfoMethodeDeNom("Deplacer")
        ->SetSerialisateurParametre("APoint.X", Creer<TSerialisateurParametreRaw>(2));
    // An array element of another size.
    d.GetInfoMethodeDeNom("Somme")->SetSerialisateurParametre("AValeurs.Elements",
                                                              Creer<TSerialisateurParametreRaw>(8));
    // A parameter that goes where the local one also comes back.
    d.GetInfoMethodeDeNom("Doubler")->GetInfoParametre("AValeur")->FModes = {mpEntrant};
    // A string where the local result is a record.
    d.GetInfoMethodeDeNom("Fiche")->SetSerialisateurParametre(
        "Result", Creer<TSerialisateurParametreString>());
  });
  // Compares the description with the local table and sets FConforme on its methods.
  LierTypesNatifs(*pair, IServiceEssai::Table());
  const struct {
    const char* Methode;
    bool Conforme;
  } cas[] = {
      {"Additionner", false}, {"Deplacer", false}, {"Somme", false},
      {"Doubler", false},     {"Fiche", false},    {"Nom", true},
      {"Decrire", true},      {"Echanger", true},  {"Echouer", true},
  };
  for (const auto& c : cas)
    EXPECT_EQ(pair->GetInfoMethodeDeNom(c.Methode)->FConforme, c.Conforme) << c.Methode;
  // Methods the local interface does not have never match.
  pair->SetNombreMethodes(pair->GetNombreMethodes() + 1);
  // The list has just grown by one entry at its end, and the name given to it exists in no local
  // declaration.
  pair->FMethodes.back()->FNom = "EnPlus";
  LierTypesNatifs(*pair, IServiceEssai::Table());
  EXPECT_FALSE(pair->FMethodes.back()->FConforme);
}

// An exception object where a counted object is expected: nothing would free it.
Octets ExceptionIntruse() {
  // An object on the wire begins with its class name in capitals; the string after it is the
  // exception's content.
  return Chaine("EEXCEPTIONSERIALISABLE") + Chaine("intrus");
}

TEST_F(SerialisateursParametres, ExceptionReadAsAParameterSerialiserIsFreedAndRefused) {
  // Without this registration the class name would be unknown, and the test would not reach the
  // case of an object that exists but has the wrong kind.
  EnregistrerClassesExceptionSerialisable();
  // A parameter description that is well formed except for the object in the place of its
  // serialiser.
  const Octets octets = Chaine("A") + Entier(12) + Octets{1} + ExceptionIntruse() + Octets{0, 0};
  TMemoryStream flux(Vue(octets));
  TBinaryFormatter formateur(flux);
  TInfoParametreServiceInvocable parametre;
  EXPECT_THROW(parametre.Deserialiser(formateur, TFSTout::Format()), EReadError);
  // The failed read must leave no serialiser behind, since the object it created has been freed.
  EXPECT_FALSE(parametre.FSerialisateur);
}

TEST_F(SerialisateursParametres, ExceptionReadAsAnInterfaceParameterIsFreedAndRefused) {
  EnregistrerClassesExceptionSerialisable();
  // An interface parameter reads an object from the stream, so the same intruder can arrive as a
  // value and not just in a description.
  TRef<ISerialisateurParametre> s = CreerSerialisateurParametre(TypeParametre<TRef<IResultat>>());
  TMemoryStream flux(Vue(ExceptionIntruse()));
  TBinaryFormatter formateur(flux);
  TRef<IResultat> valeur;
  EXPECT_THROW(s->LireValeur(&valeur, formateur, false), EReadError);
  // The reference stays empty, so its destructor has nothing to release.
  EXPECT_FALSE(valeur);
}

}  // namespace
}  // namespace calvane
