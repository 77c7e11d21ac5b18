/*
 * Tests the fixed-size bit set whose storage starts at the byte of its lowest element, from the
 * template up to its use in remote calls. The first part checks layout, algebra, bounds and
 * iteration, the second the binary formatter. The last part sends sets through an interface: the
 * client proxy serialises a call, a local invoker passes the bytes to the server proxy, and the
 * implementation's result takes the way back. The recorded bytes of both directions are then
 * compared with literal ones, so a change of layout shows even if the two sides still agree.
 */
#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>
#include <functional>
#include <string_view>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/invocation/InfoServiceInvocableAuto.h"
#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/SerialisateurParametreRaw.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/tests/OctetsEssai.h"

namespace calvane {

// The values start at 1, so bit 0 of the set's single byte belongs to no day.
enum class TypeJourEssai : uint8_t {
  Lundi = 1,
  Mardi,
  Mercredi,
  Jeudi,
  Vendredi,
  Samedi,
  Dimanche
};
// Makes the enumerators known at compile time. The set of days is declared without bounds and
// still gets 1 and 7; an enumerator added to the type must be added here too to be described.
BOOST_DESCRIBE_ENUM(TypeJourEssai, Lundi, Mardi, Mercredi, Jeudi, Vendredi, Samedi, Dimanche)

using TypeJoursEssai = TEnsemble<TypeJourEssai>;
using TypeEnsemble0_7 = TEnsemble<uint8_t, 0, 7>;
using TypeEnsemble3_20 = TEnsemble<uint8_t, 3, 20>;
using TypeEnsemble8_15 = TEnsemble<uint8_t, 8, 15>;
using TypeEnsemble0_31 = TEnsemble<uint8_t, 0, 31>;
using TypeEnsemble5_100 = TEnsemble<uint8_t, 5, 100>;

// Sets as parameters and results: 3 bytes (4 on the wire), 13 bytes, 1 byte.
#define CALVANE_METHODES_IEnsembleEssai(M)                                         \
  M(TypeEnsemble3_20, Ajouter, (TypeEnsemble3_20, AEnsemble), (uint8_t, AElement)) \
  M(TypeEnsemble5_100, Completer, (const TypeEnsemble5_100&, AEnsemble), (TypeJoursEssai&, AJours))
// The order of the methods in the list matters: the tests below reach them by number, 3 for
// Ajouter and 4 for Completer.
CALVANE_INTERFACE_INVOCABLE(IEnsembleEssai, ::calvane::IInterface,
                            "{5E0A61B2-7C3D-4E8F-9A1B-2C3D4E5F6A7B}",
                            CALVANE_METHODES_IEnsembleEssai);
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IEnsembleEssai, CALVANE_METHODES_IEnsembleEssai)

namespace {

// Copies the set's bytes into a container, so that sets of different sizes can share one table of
// expectations.
template <class S>
Octets OctetsDe(const S& AEnsemble) {
  return Octets(AEnsemble.Octets().begin(), AEnsemble.Octets().end());
}

// ---- The template

static_assert(sizeof(TypeEnsemble0_7) == 1 && sizeof(TypeEnsemble3_20) == 3 &&
              sizeof(TypeEnsemble8_15) == 1 && sizeof(TypeEnsemble0_31) == 4 &&
              sizeof(TypeEnsemble5_100) == 13);
static_assert(TypeJoursEssai::kMin == 1 && TypeJoursEssai::kMax == 7 &&
              sizeof(TypeJoursEssai) == 1);
// Without bounds, a set over uint8_t covers 0 to 255: 256 bits, so 32 bytes.
static_assert(TEnsemble<uint8_t>::kTaille == 32);
// Usable in constant expressions.
static_assert((TypeEnsemble3_20{3, 4} + TypeEnsemble3_20{20}).Nombre() == 3);
static_assert(TypeEnsemble3_20{5} <= TypeEnsemble3_20{5, 6});

struct TCasDisposition {
  const char* Nom;
  Octets Obtenus;
  Octets Attendus;
};

// An element v sits in byte v / 8 - min / 8, at bit v % 8. In 3..20, 20 is bit 4 of byte 2, or
// 0x10. In 8..15 the first byte stands for 8 to 15, so 10 is bit 2 of byte 0, or 0x04. In 5..100,
// 64 opens byte 8 and 100 is bit 4 of byte 12.
TEST(Ensemble, BytesRunFromMinDiv8ToMaxDiv8) {
  const TCasDisposition cas[] = {
      {"0..7 {0, 7}", OctetsDe(TypeEnsemble0_7{0, 7}), {0x81}},
      {"0..7 {}", OctetsDe(TypeEnsemble0_7{}), {0x00}},
      {"3..20 {3, 20}", OctetsDe(TypeEnsemble3_20{3, 20}), {0x08, 0x00, 0x10}},
      {"3..20 {9}", OctetsDe(TypeEnsemble3_20{9}), {0x00, 0x02, 0x00}},
      {"8..15 {8, 15}", OctetsDe(TypeEnsemble8_15{8, 15}), {0x81}},
      {"8..15 {10}", OctetsDe(TypeEnsemble8_15{10}), {0x04}},
      {"0..31 {0, 9, 31}", OctetsDe(TypeEnsemble0_31{0, 9, 31}), {0x01, 0x02, 0x00, 0x80}},
      {"5..100 {5, 64, 100}",
       OctetsDe(TypeEnsemble5_100{5, 64, 100}),
       {0x20, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0x10}},
      {"jours {Lundi, Dimanche}",
       OctetsDe(TypeJoursEssai{TypeJourEssai::Lundi, TypeJourEssai::Dimanche}),
       {0x82}},
  };
  for (const TCasDisposition& c : cas) EXPECT_EQ(c.Obtenus, c.Attendus) << c.Nom;
}

TEST(Ensemble, UnionDifferenceIntersectionAndComparisons) {
  const TypeEnsemble5_100 a{5, 50, 100};
  const TypeEnsemble5_100 b{50, 60};
  EXPECT_EQ(a + b, (TypeEnsemble5_100{5, 50, 60, 100}));
  EXPECT_EQ(a - b, (TypeEnsemble5_100{5, 100}));
  EXPECT_EQ(a * b, (TypeEnsemble5_100{50}));
  EXPECT_NE(a, b);
  EXPECT_TRUE(TypeEnsemble5_100{50} <= a);
  EXPECT_FALSE(b <= a);
  EXPECT_TRUE(a >= TypeEnsemble5_100{});
  EXPECT_TRUE(TypeEnsemble5_100{} <= TypeEnsemble5_100{});
  EXPECT_TRUE((a - a).Vide());
  EXPECT_FALSE(a.Vide());
  EXPECT_EQ(a.Nombre(), 3);
  // Elements at both ends of the full range, and on each side of the middle, must be counted.
  EXPECT_EQ((TEnsemble<uint8_t>{0, 1, 128, 255}.Nombre()), 4);

  TypeEnsemble5_100 c;
  // Inclure and Exclure return the set itself, so calls can be chained and act on c.
  c.Inclure(7).Inclure(99);
  EXPECT_TRUE(c.Contient(7));
  EXPECT_FALSE(c.Contient(8));
  // Removing 8, which is not there, changes nothing.
  c.Exclure(7).Exclure(8);
  EXPECT_EQ(c, TypeEnsemble5_100{99});
  // From {99}: adding b gives {50, 60, 99}, taking 60 away leaves {50, 99}, and the intersection
  // with a keeps 50.
  c += b;
  c -= TypeEnsemble5_100{60};
  EXPECT_EQ(c, (TypeEnsemble5_100{50, 99}));
  c *= a;
  EXPECT_EQ(c, TypeEnsemble5_100{50});
}

// Bits 0 to 2 and 21 to 23 exist in the three bytes but belong to no element. Including such a
// value raises a range error and leaves the set as it was, while asking for it or excluding it is
// allowed and has no effect.
TEST(Ensemble, ElementsOutsideTheBoundsAreNeverMembers) {
  TypeEnsemble3_20 e{3, 20};
  EXPECT_THROW(e.Inclure(2), ERangeError);
  EXPECT_THROW(e.Inclure(21), ERangeError);
  EXPECT_THROW((TypeEnsemble3_20{1}), ERangeError);
  EXPECT_EQ(e, (TypeEnsemble3_20{3, 20}));
  EXPECT_FALSE(e.Contient(2));
  EXPECT_FALSE(e.Contient(255));
  e.Exclure(0).Exclure(21);
  EXPECT_EQ(OctetsDe(e), (Octets{0x08, 0x00, 0x10}));
}

TEST(Ensemble, IteratesOverItsMembersInOrder) {
  std::vector<int> vus;
  // 63 and 64 are the last bit of one byte and the first of the next, so the iterator must cross a
  // byte boundary between neighbours. The order is that of the values, not that of the list.
  for (uint8_t v : TypeEnsemble5_100{100, 5, 64, 63}) vus.push_back(v);
  EXPECT_EQ(vus, (std::vector<int>{5, 63, 64, 100}));

  std::vector<TypeJourEssai> jours;
  for (TypeJourEssai j : TypeJoursEssai{TypeJourEssai::Dimanche, TypeJourEssai::Mardi})
    jours.push_back(j);
  EXPECT_EQ(jours, (std::vector{TypeJourEssai::Mardi, TypeJourEssai::Dimanche}));

  // Nothing is included, so the first position must already be the end.
  const TypeEnsemble0_7 vide;
  EXPECT_EQ(vide.begin(), vide.end());
}

// The allowed bits of 3..20 are 0xF8, 0xFF, 0x1F: from bit 3 of the first byte to bit 4 of the
// last. 0x04 is element 2 and 0x20 in the last byte is element 21, one step outside on each side.
TEST(Ensemble, BytesWithBitsOutsideTheBoundsAreNotValid) {
  struct TCas {
    Octets Bytes;
    bool Valides;
  };
  const TCas cas[] = {
      {{0x08, 0x00, 0x10}, true},  {{0x01, 0x00, 0x00}, false}, {{0x04, 0x00, 0x00}, false},
      {{0x00, 0x00, 0x20}, false}, {{0x00, 0x00, 0x80}, false}, {{0xF8, 0xFF, 0x1F}, true},
  };
  for (const TCas& c : cas) {
    const std::span<const uint8_t, 3> octets(c.Bytes.data(), 3);
    EXPECT_EQ(TypeEnsemble3_20::OctetsValides(octets), c.Valides) << int(c.Bytes[0]);
    // Whatever comes in, the set keeps only its own bits.
    EXPECT_TRUE(TypeEnsemble3_20::OctetsValides(TypeEnsemble3_20::DepuisOctets(octets).Octets()));
  }
  const Octets tous{0xFF, 0xFF, 0xFF};
  // With every bit set, what remains is one bit per element: 20 - 3 + 1 = 18.
  EXPECT_EQ(TypeEnsemble3_20::DepuisOctets(std::span<const uint8_t, 3>(tous.data(), 3)).Nombre(),
            18);
}

// ---- The formatter

TEST(Ensemble, DescribedAsASetOfItsBounds) {
  const TInfoType& info = InfoType<TypeEnsemble3_20>();
  EXPECT_EQ(info.Genre, TypeGenre::tkSet);
  EXPECT_EQ(info.Taille, 3);
  // The element description is a pointer: stop here rather than read its bounds through a null
  // one.
  ASSERT_NE(info.Element, nullptr);
  EXPECT_EQ(info.Element->Min, 3);
  EXPECT_EQ(info.Element->Max, 20);
  const TInfoType& jours = InfoType<TypeJoursEssai>();
  ASSERT_NE(jours.Element, nullptr);
  // The base type is kept as an enumeration, with the bounds of its first and last days.
  EXPECT_EQ(jours.Element->Genre, TypeGenre::tkEnumeration);
  EXPECT_EQ(jours.Element->Min, 1);
  EXPECT_EQ(jours.Element->Max, 7);
}

TEST(Ensemble, FormatterWritesExactlyItsBytes) {
  struct TCas {
    const char* Nom;
    // Each set is a type of its own, so the write is wrapped in a function to let one table hold
    // them.
    std::function<int32_t(IFormatter&)> Ecrire;
    Octets Attendus;
  };
  const TCas cas[] = {
      {"0..7",
       [](IFormatter& f) {
         return f.EcrireValeur(TypeEnsemble0_7{1, 6});
       },
       {0x42}},
      {"3..20",
       [](IFormatter& f) {
         return f.EcrireValeur(TypeEnsemble3_20{3, 20});
       },
       {0x08, 0x00, 0x10}},
      {"8..15", [](IFormatter& f) { return f.EcrireValeur(TypeEnsemble8_15{15}); }, {0x80}},
      {"0..31",
       [](IFormatter& f) { return f.EcrireValeur(TypeEnsemble0_31{24}); },
       {0x00, 0x00, 0x00, 0x01}},
      {"5..100",
       [](IFormatter& f) { return f.EcrireValeur(TypeEnsemble5_100{100}); },
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10}},
  };
  for (const TCas& c : cas) {
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    // The value returned is the number of bytes written, and the plain formatter adds no length
    // before them.
    EXPECT_EQ(c.Ecrire(formateur), static_cast<int32_t>(c.Attendus.size())) << c.Nom;
    EXPECT_EQ(Contenu(flux), c.Attendus) << c.Nom;
  }
}

TEST(Ensemble, FormatterReadsItBack) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  const TypeEnsemble5_100 ecrit{5, 6, 77, 100};
  formateur.EcrireValeur(ecrit);
  formateur.EcrireValeur(TypeJoursEssai{TypeJourEssai::Samedi});
  // Both sets were written one after the other; going back to the start lets them be read in the
  // same order.
  flux.SetPosition(0);
  TypeEnsemble5_100 lu;
  TypeJoursEssai jours;
  // The sizes read are those of the types, 13 and 1, since the stream carries no length to tell
  // them.
  EXPECT_EQ(formateur.LireValeur(lu), 13);
  EXPECT_EQ(formateur.LireValeur(jours), 1);
  EXPECT_EQ(lu, ecrit);
  EXPECT_EQ(jours, TypeJoursEssai{TypeJourEssai::Samedi});
}

TEST(Ensemble, SizePrefixedFormatterPrefixesItsBytes) {
  TMemoryStream flux;
  TBinaryFormatterWithSize formateur(flux);
  // Four bytes of length, low byte first, come before the three of the set: 7 in total. Element 4
  // is bit 4 of the first byte, 0x10.
  EXPECT_EQ(formateur.EcrireValeur(TypeEnsemble3_20{4}), 7);
  EXPECT_EQ(Contenu(flux), (Octets{0x03, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00}));
}

TEST(Ensemble, ReadingBitsOutsideTheBoundsIsARangeErrorInBothModes) {
  const Octets fautifs[] = {{0x01, 0x00, 0x00},
                            {0x02, 0x00, 0x00},
                            {0x04, 0x00, 0x00},
                            {0x00, 0x00, 0x20},
                            {0x00, 0x00, 0x80}};
  for (bool lever : {true, false})
    for (const Octets& octets : fautifs) {
      TMemoryStream flux(Vue(octets));
      TBinaryFormatter formateur(flux);
      // Turning the formatter's exceptions off does not silence this one: bits outside the bounds
      // are refused either way.
      formateur.SetLeverExceptions(lever);
      // Starts with a member, so that the check after the failed read shows the target was left
      // untouched.
      TypeEnsemble3_20 lu{9};
      EXPECT_THROW(formateur.LireValeur(lu), ERangeError) << int(octets[0]) << int(octets[2]);
      EXPECT_EQ(lu, TypeEnsemble3_20{9});
    }
  // Bit 0 stands for no day: the days run from 1.
  const Octets jours{0x01};
  TMemoryStream flux(Vue(jours));
  TBinaryFormatter formateur(flux);
  TypeJoursEssai lu;
  EXPECT_THROW(formateur.LireValeur(lu), ERangeError);
}

// ---- Parameters of invocable interfaces

class TEnsembleEssai : public TObjetInterfacable, public virtual IEnsembleEssai {
  CALVANE_CLASSE(TEnsembleEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IEnsembleEssai)

 public:
  // The set arrives by value: Inclure changes this copy, which becomes the result, and the
  // caller's set stays as it was.
  TypeEnsemble3_20 Ajouter(TypeEnsemble3_20 AEnsemble, uint8_t AElement) override {
    return AEnsemble.Inclure(AElement);
  }
  // Alters the var parameter and returns a set different from its argument, so that both ways out
  // are visible in the bytes.
  TypeEnsemble5_100 Completer(const TypeEnsemble5_100& AEnsemble, TypeJoursEssai& AJours) override {
    AJours.Inclure(TypeJourEssai::Dimanche);
    return AEnsemble + TypeEnsemble5_100{64};
  }
};

// Hands the call to the proxy of the other side and keeps the bytes both ways.
class TInvocateurEssai : public TObjetInterfacable, public virtual IInvocateurService {
  CALVANE_CLASSE(TInvocateurEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInvocateurService)

 public:
  explicit TInvocateurEssai(TRef<IProxyServiceInvocable> AServeur)
      : FServeur(std::move(AServeur)) {}

  // Stands for the transport: the request is kept before the call, so it can be read even if the
  // server throws, and the answer is kept before it is returned.
  TOctets InvoquerService(const TGUID&, int32_t AMethode, TOctets AParametres, bool,
                          uint32_t) override {
    Parametres = AParametres;
    Resultat = FServeur->Executer(AMethode, nullptr, AParametres);
    return Resultat;
  }
  uint32_t TypeDeClient() override { return 0; }
  uint32_t GetAutorisationsSupplementaires() override { return 0; }
  void SetAutorisationsSupplementaires(uint32_t) override {}
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return nullptr; }
  void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes>) override {}

  // Public so that the tests can compare the bytes of the last call in each direction.
  TOctets Parametres, Resultat;

 private:
  TRef<IProxyServiceInvocable> FServeur;
};

// Builds both ends of a call in one process. A call on FDistant goes to the client proxy, then to
// FInvocateur, which hands the bytes to FServeur, which runs the TEnsembleEssai object.
class EnsembleParametre : public ::testing::Test {
 protected:
  // The registrations come first, before a proxy is built or read back. The server must also have
  // its implementation before a test sends a call.
  void SetUp() override {
    EnregistrerSerialisateursParametres();
    EnregistrerServicesInvocables();
    FServeur = TProxyGeneriqueServiceInvocable::De<IEnsembleEssai>(false, -1);
    FServeur->SetImplementation(TRef<IEnsembleEssai>(Creer<TEnsembleEssai>()));
    // The client's proxy is the server's as a peer reads it.
    TMemoryStream flux;
    {
      TBinaryFormatter ecriture(flux);
      ecriture.EcrireObjet(FServeur.get(), TFSTout::Format());
    }
    // The proxy was just written, so the position is at the end; reading must start from the
    // beginning.
    flux.SetPosition(0);
    TBinaryFormatter lecture(flux);
    FClient = Interroger<IProxyServiceInvocable>(lecture.LireObjet(TFSTout::Format()));
    ASSERT_TRUE(FClient);
    FInvocateur = Creer<TInvocateurEssai>(TRef<IProxyServiceInvocable>(FServeur));
    // The client proxy has no implementation of its own here: its calls leave through this
    // invoker.
    FClient->SetInvocateur(FInvocateur);
    // The client proxy itself is asked for the typed interface, so that tests call it as an
    // ordinary object.
    FDistant = Interroger<IEnsembleEssai>(FClient);
    ASSERT_TRUE(FDistant);
  }
  void TearDown() override {
    // Detaches the implementation from the server proxy at the end of each test.
    if (FServeur) FServeur->SetImplementation(nullptr);
  }

  TRef<TProxyGeneriqueServiceInvocable> FServeur;
  TRef<IProxyServiceInvocable> FClient;
  TRef<TInvocateurEssai> FInvocateur;
  TRef<IEnsembleEssai> FDistant;
};

TEST_F(EnsembleParametre, TableGivesSetsTheirFrameSlotsAndRawSerialisers) {
  const TTableServiceInvocable& table = IEnsembleEssai::Table();
  // Two methods are declared above and the table has five, so the first three entries precede them
  // and the declared ones are at 3 and 4. Stop here if not, as the indices below would be wrong.
  ASSERT_EQ(table.Methodes.size(), 5u);
  // A set of 3 bytes is 4 in memory: returned directly, 4 bytes of frame.
  const TMethodeTable& ajouter = table.Methodes[3];
  // The result comes back directly and takes no place on the stack, hence its offset of 0. Entry 0
  // of the parameters is the result in both methods, and the declared ones follow.
  EXPECT_TRUE(ajouter.ResultatDansEax);
  EXPECT_EQ(ajouter.TaillePile, 12);
  ASSERT_EQ(ajouter.Parametres.size(), 3u);
  EXPECT_EQ(ajouter.Parametres[0].Offset, 0);
  EXPECT_EQ(ajouter.Parametres[0].Modes, TypeModesParametre{mpSortant});
  EXPECT_EQ(ajouter.Parametres[1].Offset, 12);
  EXPECT_EQ(ajouter.Parametres[1].Modes, TypeModesParametre{mpEntrant});
  EXPECT_EQ(ajouter.Parametres[2].Offset, 16);
  // A set of 13 bytes: an out result, const passed by reference.
  const TMethodeTable& completer = table.Methodes[4];
  // Too large to be returned directly, the result becomes a reference. Offsets 8, 12, 16 and 20
  // hold the result, the interface, AEnsemble and AJours: four places of 4 bytes, 16 in total.
  EXPECT_FALSE(completer.ResultatDansEax);
  EXPECT_EQ(completer.TaillePile, 16);
  EXPECT_EQ(completer.OffsetInterface, 12);
  EXPECT_EQ(completer.Parametres[0].Offset, 8);
  EXPECT_EQ(completer.Parametres[0].Modes, (TypeModesParametre{mpSortant, mpParReference}));
  EXPECT_EQ(completer.Parametres[1].Offset, 16);
  EXPECT_EQ(completer.Parametres[1].Modes, (TypeModesParametre{mpEntrant, mpParReference}));
  EXPECT_EQ(completer.Parametres[2].Offset, 20);
  EXPECT_EQ(completer.Parametres[2].Modes,
            (TypeModesParametre{mpEntrant, mpSortant, mpParReference}));

  TRef<TInfoServiceInvocableAuto> info = TInfoServiceInvocableAuto::De<IEnsembleEssai>();
  // The size carried by the serialiser is the one in memory: the set of 3 bytes becomes 4, while
  // those of 13 and 1 keep theirs.
  const struct {
    const char* Methode;
    const char* Parametre;
    int32_t Taille;
  } tailles[] = {{"Ajouter", "Result", 4},
                 {"Ajouter", "AEnsemble", 4},
                 {"Completer", "Result", 13},
                 {"Completer", "AEnsemble", 13},
                 {"Completer", "AJours", 1}};
  for (const auto& t : tailles) {
    // The cast gives null for another kind of serialiser, and the check after it stops before the
    // size is read.
    auto* raw = dynamic_cast<TSerialisateurParametreRaw*>(
        info->GetInfoMethodeDeNom(t.Methode)->GetSerialisateurParametre(t.Parametre).get());
    ASSERT_NE(raw, nullptr) << t.Methode << "." << t.Parametre;
    EXPECT_EQ(raw->FTaille, t.Taille) << t.Methode << "." << t.Parametre;
  }
}

TEST_F(EnsembleParametre, SetOfThreeBytesTravelsInFourAndComesBackAsTheResult) {
  // The description read from the peer knows the set of this process.
  TRef<IAvecInfoServiceInvocable> avecInfo = Interroger<IAvecInfoServiceInvocable>(FClient);
  ASSERT_TRUE(avecInfo);
  auto* raw = dynamic_cast<TSerialisateurParametreRaw*>(avecInfo->GetInfoServiceInvocable()
                                                            ->GetInfoMethodeDeNom("Ajouter")
                                                            ->GetSerialisateurParametre("AEnsemble")
                                                            .get());
  ASSERT_NE(raw, nullptr);
  // The addresses are compared: the description read from the stream must lead to this process's
  // own type object, not to a copy.
  EXPECT_EQ(raw->TypeNatif(), &TypeParametre<TypeEnsemble3_20>());

  EXPECT_EQ(FDistant->Ajouter(TypeEnsemble3_20{3, 20}, 9), (TypeEnsemble3_20{3, 9, 20}));
  // Three bytes of set, one of padding, then the element 9. In the answer, 9 is bit 1 of the
  // second byte, 0x02.
  EXPECT_EQ(FInvocateur->Parametres, (Octets{0x08, 0x00, 0x10, 0x00, 0x09}));
  EXPECT_EQ(FInvocateur->Resultat, (Octets{0x08, 0x02, 0x10, 0x00}));
}

TEST_F(EnsembleParametre, ConstAndVarSetsGoAndComeBack) {
  TypeJoursEssai jours{TypeJourEssai::Lundi};
  EXPECT_EQ(FDistant->Completer(TypeEnsemble5_100{5, 100}, jours), (TypeEnsemble5_100{5, 64, 100}));
  EXPECT_EQ(jours, (TypeJoursEssai{TypeJourEssai::Lundi, TypeJourEssai::Dimanche}));
  // The 13 bytes of the const set come first, then the day: Lundi is bit 1, so 0x02. On return,
  // Dimanche adds bit 7 and makes it 0x82, and 64 appears as 0x01 in byte 8 of the result.
  EXPECT_EQ(FInvocateur->Parametres, (Octets{0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10, 0x02}));
  // In reverse order: the var set, then the result.
  EXPECT_EQ(FInvocateur->Resultat, (Octets{0x82, 0x20, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0x10}));
}

TEST_F(EnsembleParametre, PaddingIsIgnoredAndBitsOutsideTheBoundsRefused) {
  // Calls the server directly with method 3, Ajouter. The fourth byte is padding and its 0xFF is
  // dropped: elements 3 and 4 give 0x18, and the padding of the answer is 0.
  const TOctets resultat = FServeur->Executer(3, nullptr, TOctets({0x08, 0x00, 0x00, 0xFF, 4}));
  EXPECT_EQ(resultat, (Octets{0x18, 0x00, 0x00, 0x00}));
  // Bit 0 here, and bit 21 in the next call, are within the three bytes but outside 3..20, so the
  // call is refused even though the element to add is valid.
  EXPECT_THROW(FServeur->Executer(3, nullptr, TOctets({0x01, 0x00, 0x00, 0x00, 4})), ERangeError);
  EXPECT_THROW(FServeur->Executer(3, nullptr, TOctets({0x00, 0x00, 0x20, 0x00, 4})), ERangeError);
}

}  // namespace
}  // namespace calvane
