/*
 * Pins down the exact bytes that TSerialiseurArticle writes for described structs and checks that
 * reading them gives the same values back. The small structs isolate one kind of field, while the
 * larger ones are written once, cut at each possible length and read again through different
 * streams, error modes, encodings and text types. Those reads must agree on the error, the stream
 * position and the rewritten bytes, because the serializer has several reading paths that have to
 * stay interchangeable. The last tests feed it impossible counts and truncated runs of integers,
 * which must end in EReadError.
 */
#include <gtest/gtest.h>

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FluxFenetre.h"
#include "foundation/temps/TypeDomaine.h"
#include "foundation/tests/OctetsEssai.h"
#include "foundation/texte/ChaineCompacte.h"
// The stored form of week sets, which every school table sees.
#include "schooldata/tables/ChampsMrv.h"
#include "storage/cadre/FormateurBlocImage.h"
#include "storage/cadre/SerialiseurArticle.h"

namespace calvane {
namespace {

using TypeEnsemble0a9 = TEnsemble<uint8_t, 0, 9>;
using TypeEnsemble0a23 = TEnsemble<uint8_t, 0, 23>;
using TypeEnsemble0a31 = TEnsemble<uint8_t, 0, 31>;
using TypeEnsemble0a255 = TEnsemble<uint8_t, 0, 255>;
using TypeEnsemble10a20 = TEnsemble<uint8_t, 10, 20>;

// The one-byte underlying type matters: CE_Bleu is expected in the stored bytes as the single byte
// 2.
enum TypeCouleurEssai : uint8_t { CE_Rouge, CE_Vert, CE_Bleu };
BOOST_DESCRIBE_ENUM(TypeCouleurEssai, CE_Rouge, CE_Vert, CE_Bleu)

struct TypeSousRecordEssai {
  uint16_t Mot = 0;
  std::string Texte;
};
BOOST_DESCRIBE_STRUCT(TypeSousRecordEssai, (), (Mot, Texte))

// Every kind of field a stored record uses.
struct TypeRuzEssai {
  uint32_t Ident = 0;
  bool Actif = false;
  TypeCouleurEssai Couleur = CE_Rouge;
  int16_t Petit = 0;
  int64_t Grand = 0;
  float Simple = 0;
  double Date = 0;
  Extended Etendu = 0;
  TypeEnsemble0a9 E9;
  TypeEnsemble0a23 E23;
  TypeEnsemble10a20 E10a20;
  std::string Nom;
  TypeDomaine Domaine;
  std::array<uint8_t, 2> Fixe{};
  TypeSousRecordEssai Sous;
  std::vector<uint32_t> Nombres;
  std::vector<TypeSousRecordEssai> Sous2;
};
// Boost.Describe reports just the members listed here, so a field added to the struct must be
// added to this list as well. The expected bytes in the tests follow this same order.
BOOST_DESCRIBE_STRUCT(TypeRuzEssai, (),
                      (Ident, Actif, Couleur, Petit, Grand, Simple, Date, Etendu, E9, E23, E10a20,
                       Nom, Domaine, Fixe, Sous, Nombres, Sous2))

template <class T>
Octets Ecrire(const T& AValeur) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<T>().Ecrire(formateur, &AValeur);
  return Contenu(flux);
}

template <class T>
T Lire(const Octets& AOctets) {
  TMemoryStream flux;
  flux.Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  // Writing leaves the position at the end of the stream, so without this step the read would find
  // no bytes.
  flux.SetPosition(0);
  TBinaryFormatter formateur(flux);
  T valeur{};
  TSerialiseurArticle::De<T>().Lire(formateur, &valeur);
  // A value may come back right even if the reader stopped early, so the whole input must also
  // have been consumed.
  EXPECT_EQ(flux.Restant(), 0);
  return valeur;
}

struct TypeChaineSeule {
  std::string Texte;
};
BOOST_DESCRIBE_STRUCT(TypeChaineSeule, (), (Texte))

TEST(SerialiseurArticle, ChaineVideQuatreZeros) {
  EXPECT_EQ(Ecrire(TypeChaineSeule{}), (Octets{0, 0, 0, 0}));
  // The count is in bytes and not in letters: each "é" takes two bytes in UTF-8, so three letters
  // give 5. No terminating zero is stored.
  EXPECT_EQ(Ecrire(TypeChaineSeule{"été"}), (Octets{5, 0, 0, 0, 0xC3, 0xA9, 't', 0xC3, 0xA9}));
}

struct TypeEnsembles {
  TypeEnsemble0a9 E9;
  TypeEnsemble0a23 E23;
  TypeEnsemble0a31 E31;
  TypeEnsemble0a255 E255;
};
BOOST_DESCRIBE_STRUCT(TypeEnsembles, (), (E9, E23, E31, E255))

TEST(SerialiseurArticle, LargeursDesEnsembles) {
  const auto& disposition = TSerialiseurArticle::De<TypeEnsembles>().Disposition();
  ASSERT_EQ(disposition.size(), 4u);
  // Ten possible values, 0 to 9, need ten bits and so two bytes.
  EXPECT_EQ(disposition[0].Largeur, 2);
  EXPECT_EQ(disposition[1].Largeur, 4);  // three bytes are stored as four
  EXPECT_EQ(disposition[2].Largeur, 4);
  EXPECT_EQ(disposition[3].Largeur, 32);
  TypeEnsembles valeur;
  valeur.E9.Inclure(9);
  valeur.E23.Inclure(23);
  valeur.E31.Inclure(0);
  valeur.E255.Inclure(255);
  // Value n sits in bit n % 8 of byte n / 8. So 9 gives bit 1 of byte 1 (2), 23 gives bit 7 of
  // byte 2 (0x80) followed by the padding byte, 0 gives bit 0 of byte 0, and 255 gives bit 7 of
  // byte 31, after 31 zero bytes.
  Octets attendu =
      Octets{0, 2} + Octets{0, 0, 0x80, 0} + Octets{1, 0, 0, 0} + Octets(31, 0) + Octets{0x80};
  EXPECT_EQ(Ecrire(valeur), attendu);
  const TypeEnsembles relu = Lire<TypeEnsembles>(attendu);
  EXPECT_TRUE(relu.E9.Contient(9));
  EXPECT_TRUE(relu.E23.Contient(23));
  EXPECT_TRUE(relu.E31.Contient(0));
  EXPECT_TRUE(relu.E255.Contient(255));
}

struct TypeBooleensLus {
  bool Seul = false;
  std::array<bool, 3> Trois{};
};
BOOST_DESCRIBE_STRUCT(TypeBooleensLus, (), (Seul, Trois))

// Any byte but 0 stored for a Boolean reads as true and is written back as 1.
TEST(SerialiseurArticle, BooleenDeValeurQuelconque) {
  const TypeBooleensLus relu = Lire<TypeBooleensLus>(Octets{0x33, 0, 0xFF, 1});
  // Writing the value again shows what the bool really holds: had the raw 0x33 or 0xFF been copied
  // into memory, it could come out again here instead of 1.
  EXPECT_EQ(Ecrire(relu), (Octets{1, 0, 1, 1}));
  EXPECT_FALSE(relu.Trois[0]);
}

struct TypeDomaineSeul {
  TypeDomaine Domaine;
};
BOOST_DESCRIBE_STRUCT(TypeDomaineSeul, (), (Domaine))

TEST(SerialiseurArticle, SemainesUnEtCinquanteDeux) {
  TypeDomaineSeul valeur;
  valeur.Domaine.AjouterSemaine(1);
  valeur.Domaine.AjouterSemaine(52);
  // Week n takes bit n of a 64-bit little-endian mask, so bit 0 stays unused by week 1. Week 1
  // gives 0x02 in byte 0, and week 52 = 6 * 8 + 4 gives bit 4 of byte 6, which is 0x10.
  const Octets attendu{0x02, 0, 0, 0, 0, 0, 0x10, 0};
  EXPECT_EQ(Ecrire(valeur), attendu);
  EXPECT_EQ(Lire<TypeDomaineSeul>(attendu).Domaine, valeur.Domaine);
  EXPECT_EQ(TSerialiseurArticle::De<TypeDomaineSeul>().LargeurFixe(), 8);
}

TEST(SerialiseurArticle, ToutesLesSortesDeChamps) {
  TypeRuzEssai valeur;
  // Four different bytes make a wrong byte order visible; the file holds them lowest first, as 4,
  // 3, 2, 1.
  valeur.Ident = 0x01020304;
  valeur.Actif = true;
  valeur.Couleur = CE_Bleu;
  valeur.Petit = -2;
  valeur.Grand = 0x0102030405060708;
  valeur.Simple = 1.0f;
  valeur.Date = 2.0;
  valeur.Etendu = 1.0L;
  valeur.E9.Inclure(1);
  valeur.E23.Inclure(8);
  valeur.E10a20.Inclure(10);
  valeur.E10a20.Inclure(20);
  valeur.Nom = "ab";
  valeur.Domaine.AjouterSemaine(3);
  valeur.Fixe = {7, 8};
  valeur.Sous = {0x0A0B, "c"};
  valeur.Nombres = {5, 6};
  valeur.Sous2 = {{1, ""}};
  // Fields follow each other without alignment padding. The std::array is stored as its bare
  // elements {7, 8}, while a vector starts with a four-byte count: Nombres is 2, 5, 6. Sous2 is
  // the count 1, then the sub-record's two-byte Mot and the zero count of its empty text. Week 3
  // gives the mask byte 8, and -2 is 0xFE, 0xFF in two's complement.
  const Octets attendu = Octets{4, 3, 2, 1} + Octets{1} + Octets{2} + Octets{0xFE, 0xFF} +
                         Octets{8, 7, 6, 5, 4, 3, 2, 1} + Octets{0, 0, 0x80, 0x3F} +
                         Octets{0, 0, 0, 0, 0, 0, 0, 0x40} +
                         Octets{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F} +  // Extended 1.0
                         Octets{2, 0} + Octets{0, 1, 0, 0} +
                         // 10..20: bytes 1 and 2 of the range 8..23, bit 2 and bit 4
                         Octets{0x04, 0x10} + Chaine("ab") + Octets{8, 0, 0, 0, 0, 0, 0, 0} +
                         Octets{7, 8} + Octets{0x0B, 0x0A} + Chaine("c") + Entier(2) + Entier(5) +
                         Entier(6) + Entier(1) + Octets{1, 0} + Entier(0);
  EXPECT_EQ(Ecrire(valeur), attendu);
  const TypeRuzEssai relu = Lire<TypeRuzEssai>(attendu);
  // Comparing the rewritten bytes covers all the fields at once, without a comparison operator on
  // the struct.
  EXPECT_EQ(Ecrire(relu), attendu);
  EXPECT_EQ(relu.Nombres, (std::vector<uint32_t>{5, 6}));
  EXPECT_EQ(relu.Sous.Texte, "c");
  // Texts and vectors make the length depend on the content, so there is no fixed width and -1 is
  // reported. TypeDomaineSeul, by contrast, reports 8.
  EXPECT_EQ(TSerialiseurArticle::De<TypeRuzEssai>().LargeurFixe(), -1);
}

// A row read in place from a memory stream reads as through the formatter's operations over a
// stream that is not one: the same fields, the same position and the same error, whatever length
// the stored bytes are cut to, in either error mode, for UTF-8 and for an image's ANSI texts.
TEST(SerialiseurArticle, LuEnPlaceCommeParLesOperationsDuFormateur) {
  TypeRuzEssai valeur;
  valeur.Ident = 7;
  valeur.Nom = "été";
  valeur.Fixe = {1, 2};
  valeur.Sous = {3, ""};
  valeur.Nombres = {5, 6};
  valeur.Sous2 = {{1, "à"}, {2, "bc"}};
  for (const TypeEncodage encodage : {TypeEncodage::UTF8, TypeEncodage::Windows1252}) {
    SCOPED_TRACE(encodage == TypeEncodage::UTF8 ? "UTF-8" : "Windows-1252");
    const auto& serialiseur = TSerialiseurArticle::De<TypeRuzEssai>();
    TMemoryStream ecrit;
    TFormateurBlocImage ecrivain(ecrit, encodage);
    serialiseur.Ecrire(ecrivain, &valeur);
    // Taken anew for each encoding because the lengths differ: "été" takes 5 bytes in UTF-8 and 3
    // in Windows-1252. The cuts below are measured against this length.
    const Octets complet = Contenu(ecrit);
    struct TResultat {
      bool Erreur = false;
      int64_t Position = 0;
      Octets Relu;
    };
    const auto lire = [&](TStream& AFlux, bool ALever) {
      TFormateurBlocImage formateur(AFlux, encodage);
      formateur.SetLeverExceptions(ALever);
      TypeRuzEssai relu;
      TResultat resultat;
      try {
        serialiseur.Lire(formateur, &relu);
        TMemoryStream sortie;
        TFormateurBlocImage reecrivain(sortie, encodage);
        serialiseur.Ecrire(reecrivain, &relu);
        // Reached only after a complete read, so Relu stays empty on an error and half-filled
        // records are not compared.
        resultat.Relu = Contenu(sortie);
      } catch (const EReadError&) {
        resultat.Erreur = true;
      }
      // Recorded after the catch so that the position is known for failed reads too. A path that
      // stops elsewhere than the other would leave the stream at a different place for its caller.
      resultat.Position = AFlux.Position();
      return resultat;
    };
    // The upper bound is included: the last pass reads the uncut row, and it is the one pass in
    // which no error is expected.
    for (size_t longueur = 0; longueur <= complet.size(); ++longueur) {
      for (const bool lever : {true, false}) {
        SCOPED_TRACE(testing::Message() << longueur << " octets" << (lever ? "" : ", sans lever"));
        const Octets octets(complet.begin(), complet.begin() + static_cast<ptrdiff_t>(longueur));
        TMemoryStream memoire;
        memoire.Write(octets.data(), static_cast<int64_t>(octets.size()));
        memoire.SetPosition(0);
        TCustomMemoryStream externe(Vue(octets));
        // Each path gets its own stream, since a read moves the position. The first is a
        // TMemoryStream, read in place; the second is of another type and goes through the
        // formatter's operations.
        const TResultat enPlace = lire(memoire, lever);
        const TResultat parOperations = lire(externe, lever);
        ASSERT_EQ(enPlace.Erreur, parOperations.Erreur);
        // A cut at any point must fail, even with SetLeverExceptions(false): a truncated row still
        // ends in EReadError and does not pass for a shorter one.
        ASSERT_EQ(enPlace.Erreur, longueur < complet.size());
        ASSERT_EQ(enPlace.Position, parOperations.Position);
        ASSERT_EQ(enPlace.Relu, parOperations.Relu);
        if (!enPlace.Erreur) ASSERT_EQ(enPlace.Relu, complet);
      }
    }
  }
}

// A stored row's texts (TChaineCompacte, TChaineRare) where a record held std::string: the same
// stored bytes in either encoding, read back to the same texts, with the same error and position
// from bytes cut anywhere, in place or through the formatter's operations.
struct TypeSousTextes {
  uint16_t Mot = 0;
  std::string Texte;
};
BOOST_DESCRIBE_STRUCT(TypeSousTextes, (), (Mot, Texte))
struct TypeRuzTextes {
  std::string Vide;
  std::string Court;
  uint32_t Ident = 0;
  std::string Quinze;
  std::string Seize;
  std::string Long;
  std::vector<TypeSousTextes> Sous;
};
// TypeRuzStocke must list the same fields in the same order as this struct, because its bytes are
// compared with those written from here.
BOOST_DESCRIBE_STRUCT(TypeRuzTextes, (), (Vide, Court, Ident, Quinze, Seize, Long, Sous))

// The same fields with the texts of a stored row, of either size.
template <class TTexte>
struct TypeSousStocke {
  uint16_t Mot = 0;
  TTexte Texte;
  // The class form of the macro is used inside the struct because BOOST_DESCRIBE_STRUCT, placed
  // outside, cannot describe a template.
  BOOST_DESCRIBE_CLASS(TypeSousStocke, (), (Mot, Texte), (), ())
};
template <class TTexte>
struct TypeRuzStocke {
  TTexte Vide;
  TTexte Court;
  uint32_t Ident = 0;
  TTexte Quinze;
  TTexte Seize;
  TTexte Long;
  std::vector<TypeSousStocke<TTexte>> Sous;
  BOOST_DESCRIBE_CLASS(TypeRuzStocke, (), (Vide, Court, Ident, Quinze, Seize, Long, Sous), (), ())
};
using TypeRuzCompacte = TypeRuzStocke<TChaineCompacte>;
using TypeRuzRare = TypeRuzStocke<TChaineRare>;

// Texts of every length beside their stored sizes, in a sub-record's list too.
TypeRuzTextes TextesStockes() {
  TypeRuzTextes chaines;
  chaines.Court = "été";
  chaines.Ident = 0x01020304;
  // Fifteen bytes is the longest text of this set that TChaineCompacte keeps in place; the next
  // one, 17 bytes in UTF-8, is held outside.
  chaines.Quinze = "quinze octets !";
  chaines.Seize = "seize octets, là";  // 17 bytes in memory, 16 in Windows-1252
  chaines.Long = "un texte bien plus long que ce qu'un article tient en place";
  // The euro sign exists in Windows-1252, so this text survives both encodings: 2 + 3 bytes in
  // UTF-8, and 1 + 1 in Windows-1252.
  chaines.Sous = {{1, "à€"}, {2, ""}, {3, "zéro virgule cinq"}};
  return chaines;
}

// Every field of `chaines` set in a record of stored texts, checked as above; ARelu, the record
// read back from the texts' bytes.
template <class TypeRuz>
void VerifierStockesCommeDesChaines(const TypeRuzTextes& chaines, TypeRuz& ARelu) {
  // The fields are copied one by one because the two records are unrelated types. A field added to
  // both structs needs its line here too, or the byte comparison below fails as soon as the field
  // holds something other than its default.
  TypeRuz compacte;
  compacte.Vide = chaines.Vide;
  compacte.Court = chaines.Court;
  compacte.Ident = chaines.Ident;
  compacte.Quinze = chaines.Quinze;
  compacte.Seize = chaines.Seize;
  compacte.Long = chaines.Long;
  for (const TypeSousTextes& sous : chaines.Sous) compacte.Sous.push_back({sous.Mot, sous.Texte});
  for (const TypeEncodage encodage : {TypeEncodage::UTF8, TypeEncodage::Windows1252}) {
    SCOPED_TRACE(encodage == TypeEncodage::UTF8 ? "UTF-8" : "Windows-1252");
    const auto ecrire = [&](const auto& AValeur) {
      TMemoryStream flux;
      TFormateurBlocImage formateur(flux, encodage);
      // decltype(AValeur) is a const reference here, so it is reduced to the plain type before it
      // is used to pick the serializer.
      TSerialiseurArticle::De<std::remove_cvref_t<decltype(AValeur)>>().Ecrire(formateur, &AValeur);
      return Contenu(flux);
    };
    const Octets complet = ecrire(chaines);
    ASSERT_EQ(ecrire(compacte), complet);
    // Read over rows whose texts were others, of other lengths.
    const auto lire = [&](auto AValeur, TStream& AFlux, bool ALever) {
      TFormateurBlocImage formateur(AFlux, encodage);
      formateur.SetLeverExceptions(ALever);
      // Court starts with 26 bytes, too long to be held in place, and receives 5, while Long
      // starts with 5 bytes and receives a long text. Reading therefore has to replace storage in
      // both directions.
      AValeur.Court = "un autre texte, hors place";
      AValeur.Long = "court";
      bool erreur = false;
      try {
        TSerialiseurArticle::De<decltype(AValeur)>().Lire(formateur, &AValeur);
      } catch (const EReadError&) {
        erreur = true;
      }
      // After an error the bytes are left out, so the record types may differ in what a failed
      // read leaves behind. They must still agree on the error and the position.
      return std::make_tuple(erreur, AFlux.Position(), erreur ? Octets{} : ecrire(AValeur));
    };
    for (size_t longueur = 0; longueur <= complet.size(); ++longueur)
      for (const bool lever : {true, false}) {
        SCOPED_TRACE(testing::Message() << longueur << " octets" << (lever ? "" : ", sans lever"));
        const Octets octets(complet.begin(), complet.begin() + static_cast<ptrdiff_t>(longueur));
        // Two streams over the same bytes, one for the std::string record that gives the expected
        // result and one for the record under test, as each read uses up its stream.
        TMemoryStream memoire, memoireCompacte;
        memoire.Write(octets.data(), static_cast<int64_t>(octets.size()));
        memoire.SetPosition(0);
        memoireCompacte.Write(octets.data(), static_cast<int64_t>(octets.size()));
        memoireCompacte.SetPosition(0);
        TCustomMemoryStream externe(Vue(octets));
        const auto attendu = lire(TypeRuzTextes{}, memoire, lever);
        ASSERT_EQ(std::get<0>(attendu), longueur < complet.size());
        ASSERT_EQ(lire(TypeRuz{}, memoireCompacte, lever), attendu);
        ASSERT_EQ(lire(TypeRuz{}, externe, lever), attendu);
      }
  }
  // The ASSERT_ macros compile only in a function returning void, so the record read back goes out
  // through ARelu. This comes last: if an assertion above fails, the caller's record is left as it
  // was passed in.
  ARelu = Lire<TypeRuz>(Ecrire(chaines));
}

TEST(SerialiseurArticle, TextesCompactsStockesCommeDesChaines) {
  const TypeRuzTextes chaines = TextesStockes();
  TypeRuzCompacte relu;
  VerifierStockesCommeDesChaines(chaines, relu);
  EXPECT_EQ(relu.Court, chaines.Court);
  EXPECT_EQ(relu.Seize, chaines.Seize);
  // The limit is on the bytes held in memory: 17 in UTF-8, although the text has 16 letters and
  // signs.
  EXPECT_FALSE(relu.Seize.EnPlace());
  EXPECT_TRUE(relu.Quinze.EnPlace());
  EXPECT_EQ(relu.Long, chaines.Long);
  // An assertion and not an expectation, since indexing a shorter vector below would be undefined.
  ASSERT_EQ(relu.Sous.size(), 3u);
  EXPECT_EQ(relu.Sous[0].Texte, "à€");
  EXPECT_EQ(relu.Sous[2].Texte, chaines.Sous[2].Texte);
}

// The same with texts of 8 bytes, which hold 7 in place.
TEST(SerialiseurArticle, TextesRaresStockesCommeDesChaines) {
  TypeRuzTextes chaines = TextesStockes();
  // Exactly 7 bytes, the largest text that TChaineRare keeps in place. It replaces the empty text,
  // which would not test that limit.
  chaines.Vide = "sept oc";
  TypeRuzRare relu;
  VerifierStockesCommeDesChaines(chaines, relu);
  EXPECT_EQ(relu.Vide, "sept oc");
  EXPECT_TRUE(relu.Vide.EnPlace());
  EXPECT_EQ(relu.Court, chaines.Court);
  EXPECT_TRUE(relu.Court.EnPlace());
  EXPECT_EQ(relu.Quinze, chaines.Quinze);
  // Fifteen bytes fit in place in a TChaineCompacte but not here, which is the visible difference
  // between the two text types.
  EXPECT_FALSE(relu.Quinze.EnPlace());
  EXPECT_EQ(relu.Long, chaines.Long);
  ASSERT_EQ(relu.Sous.size(), 3u);
  EXPECT_EQ(relu.Sous[1].Texte, "");
  EXPECT_EQ(relu.Sous[2].Texte, chaines.Sous[2].Texte);
}

// A block of rows read through a window of any size, each row announced as a table announces
// it, reads as from a copy of the block: the same rows, the same error at the same position
// wherever the block is cut, in either error mode. The rows' texts, counts and runs run across
// the window's end, and one text is longer than the largest window.
TEST(SerialiseurArticle, LuParUneFenetreCommeDepuisUneCopie) {
  TypeRuzEssai essai;
  essai.Ident = 7;
  essai.Nom = "été";
  essai.Fixe = {1, 2};
  essai.Nombres = {5, 6, 7, 8, 9};
  essai.Sous2 = {{1, "à"}, {2, "bc"}};
  TypeRuzCompacte compacte;
  compacte.Court = "court";
  compacte.Seize = "seize octets, là";
  // A hundred bytes cannot fit in the windows of 1 to 64 bytes tried below, so the reader cannot
  // count on finding a whole text in one of them.
  compacte.Long = std::string(100, 'x');
  compacte.Sous = {{1, "un"}, {2, ""}};
  const auto& serialiseurEssai = TSerialiseurArticle::De<TypeRuzEssai>();
  const auto& serialiseurCompacte = TSerialiseurArticle::De<TypeRuzCompacte>();
  TMemoryStream ecrit;
  TFormateurBlocImage ecrivain(ecrit, TypeEncodage::UTF8);
  // Rows of two types alternate in one block: the reading loop must take them in this order, with
  // the compact record as row 1.
  serialiseurEssai.Ecrire(ecrivain, &essai);
  serialiseurCompacte.Ecrire(ecrivain, &compacte);
  serialiseurEssai.Ecrire(ecrivain, &essai);
  const Octets complet = Contenu(ecrit);
  struct TResultat {
    bool Erreur = false;
    int64_t Position = 0;
    Octets Relu;
    // Lets the error, the position and the rewritten rows be compared in one assertion.
    bool operator==(const TResultat&) const = default;
  };
  // The rows read by AFormateur from its stream; AFenetre, when given, told of each row.
  const auto lire = [&](TFormateurBlocImage& AFormateur, TFluxFenetre* AFenetre, bool ALever) {
    AFormateur.SetLeverExceptions(ALever);
    TResultat resultat;
    // Declared outside the try block so that the rows completed before an error are kept. A row is
    // rewritten only once it has been read in full, so a cut in the third row still leaves the
    // first two to compare.
    TMemoryStream sortie;
    TFormateurBlocImage reecrivain(sortie, TypeEncodage::UTF8);
    try {
      for (int32_t ligne = 0; ligne < 3; ++ligne) {
        if (AFenetre) AFenetre->DebutLigne();
        if (ligne == 1) {
          TypeRuzCompacte relu;
          serialiseurCompacte.Lire(AFormateur, &relu);
          serialiseurCompacte.Ecrire(reecrivain, &relu);
        } else {
          TypeRuzEssai relu;
          serialiseurEssai.Lire(AFormateur, &relu);
          serialiseurEssai.Ecrire(reecrivain, &relu);
        }
      }
    } catch (const EReadError&) {
      resultat.Erreur = true;
    }
    resultat.Relu = Contenu(sortie);
    // Asked of the formatter's own stream. For a window this is the window's position, which must
    // match the position in a plain copy and not show how far the underlying stream was read
    // ahead.
    resultat.Position = AFormateur.GetFlux()->Position();
    return resultat;
  };
  for (size_t longueur = 0; longueur <= complet.size(); ++longueur) {
    const Octets octets(complet.begin(), complet.begin() + static_cast<ptrdiff_t>(longueur));
    // The block followed by bytes of another block, which no read may reach.
    const Octets source = octets + Octets(16, 0xEE);
    for (const bool lever : {true, false}) {
      TMemoryStream copie;
      copie.Write(octets.data(), static_cast<int64_t>(octets.size()));
      copie.SetPosition(0);
      TFormateurBlocImage depuisCopie(copie, TypeEncodage::UTF8);
      // The reference result depends on the length and the error mode but not on the window's
      // size, so it is computed once before the sizes are tried.
      const TResultat attendu = lire(depuisCopie, nullptr, lever);
      ASSERT_EQ(attendu.Erreur, longueur < complet.size());
      for (const size_t taille : {size_t{1}, size_t{2}, size_t{5}, size_t{13}, size_t{64},
                                  TFluxFenetre::kTailleFenetre}) {
        SCOPED_TRACE(testing::Message() << longueur << " octets, une fenêtre de " << taille
                                        << (lever ? "" : ", sans lever"));
        TCustomMemoryStream flux(Vue(source));
        // The window is given the cut length and not the length of the source. Reading past it
        // would find the 0xEE bytes and succeed where the copy fails, so the comparison would show
        // it.
        TFluxFenetre fenetre(flux, static_cast<int64_t>(octets.size()), taille);
        TFormateurBlocImage parFenetre(fenetre, TypeEncodage::UTF8);
        ASSERT_EQ(lire(parFenetre, &fenetre, lever), attendu);
      }
    }
  }
}

// Counts read from the file that the bytes left cannot hold fail before any
// allocation, with the stream's reading error.
struct TCasCompteHostile {
  // Used as the test's name, so it must be unique in the list and made of letters and digits.
  const char* Nom;
  Octets Octets_;
};

class SerialiseurArticleHostile : public testing::TestWithParam<TCasCompteHostile> {};

struct TypeTableauSeul {
  std::vector<uint32_t> Nombres;
};
BOOST_DESCRIBE_STRUCT(TypeTableauSeul, (), (Nombres))
struct TypeChaineEtTableau {
  std::string Texte;
  std::vector<uint32_t> Nombres;
};
BOOST_DESCRIBE_STRUCT(TypeChaineEtTableau, (), (Texte, Nombres))

TEST_P(SerialiseurArticleHostile, ErreurDeLecture) {
  const Octets& octets = GetParam().Octets_;
  TMemoryStream flux;
  flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  TBinaryFormatter formateur(flux);
  // Declared outside the try block so that its capacity and size can be examined after the
  // exception.
  TypeChaineEtTableau valeur;
  try {
    TSerialiseurArticle::De<TypeChaineEtTableau>().Lire(formateur, &valeur);
    FAIL() << "lu sans erreur";
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Erreur de lecture du flux");
  }
  // A huge count must not have reserved memory before it was refused. The extra 16 leaves room for
  // the capacity that an empty std::string already has inside itself.
  EXPECT_LE(valeur.Texte.capacity(), octets.size() + 16);
  EXPECT_LE(valeur.Nombres.size(), octets.size());
}

// The array cases begin with Entier(0), an empty text, so that the next count is the array's. A
// count of 0x10000000 would ask for 1 GB of four-byte elements; the count of 2 has four bytes left
// where eight are needed. The last case ends inside the text's count itself.
INSTANTIATE_TEST_SUITE_P(
    Comptes, SerialiseurArticleHostile,
    testing::Values(TCasCompteHostile{"ChaineNegative", Entier(-1)},
                    TCasCompteHostile{"ChaineAuDelaDuReste", Entier(0x7FFFFFF0) + Octets{1, 2}},
                    TCasCompteHostile{"ChaineUnOctetDeTrop", Entier(3) + Octets{1, 2}},
                    TCasCompteHostile{"TableauNegatif", Entier(0) + Entier(-1)},
                    TCasCompteHostile{"TableauGeant", Entier(0) + Entier(0x10000000)},
                    TCasCompteHostile{"TableauTronque", Entier(0) + Entier(2) + Entier(1)},
                    TCasCompteHostile{"ChampTronque", Octets{1, 0}}),
    [](const testing::TestParamInfo<TCasCompteHostile>& AInfo) { return AInfo.param.Nom; });

// Runs of Integers and Cardinals read as the stored bytes say, from a memory
// stream and from a stream that is not one, between fields read one by one;
// a run cut short fails as a short field does, with the error mode on or off.
struct TypeSuitesEntiersEssai {
  // Two bytes ahead of the runs put the first integers at offset 6, so a run cannot be assumed to
  // start on a multiple of four.
  uint16_t Avant = 0;
  std::vector<int32_t> Entiers;
  std::vector<uint32_t> Naturels;
  std::vector<uint16_t> Mots;
  uint8_t Apres = 0;
};
BOOST_DESCRIBE_STRUCT(TypeSuitesEntiersEssai, (), (Avant, Entiers, Naturels, Mots, Apres))

Octets OctetsSuitesEntiers() {
  // The layout is Avant at 0, a count at 2, three integers at 6 to 17, a count at 18, two
  // cardinals at 22 to 29, a count at 30, one word at 34 and Apres at 36, for 37 bytes. Four 0xFF
  // bytes stand for -1 in the signed run and for 0xFFFFFFFF in the unsigned one, so a mix-up of
  // the types would show.
  return Octets{0x34, 0x12} + Entier(3) + Entier(-1) + Entier(2) + Entier(INT32_MIN) + Entier(2) +
         Octets{0xFF, 0xFF, 0xFF, 0xFF, 7, 0, 0, 0} + Entier(1) + Octets{0xCD, 0xAB} + Octets{0x5A};
}

struct TCasSuitesEntiers {
  const char* Nom;
  bool FluxMemoire;
  size_t Longueur;  // of the stored bytes kept; 0 for all
  bool LeverExceptions;
};

class SerialiseurArticleSuitesEntiers : public testing::TestWithParam<TCasSuitesEntiers> {};

TEST_P(SerialiseurArticleSuitesEntiers, LitLesSuitesCommeLesOctetsStockes) {
  const TCasSuitesEntiers& cas = GetParam();
  Octets octets = OctetsSuitesEntiers();
  // The lengths used, 16 and 24, are below 37, so this shortens the bytes and does not pad them
  // with zeros.
  if (cas.Longueur != 0) octets.resize(cas.Longueur);
  TMemoryStream memoire;
  memoire.Write(octets.data(), static_cast<int64_t>(octets.size()));
  memoire.SetPosition(0);
  TCustomMemoryStream externe(Vue(octets));
  TStream& flux = cas.FluxMemoire ? static_cast<TStream&>(memoire) : externe;
  TBinaryFormatter formateur(flux);
  formateur.SetLeverExceptions(cas.LeverExceptions);
  TypeSuitesEntiersEssai valeur;
  const auto& serialiseur = TSerialiseurArticle::De<TypeSuitesEntiersEssai>();
  if (cas.Longueur != 0) {
    try {
      serialiseur.Lire(formateur, &valeur);
      FAIL() << "lu sans erreur";
    } catch (const EReadError& e) {
      EXPECT_STREQ(e.what(), "Erreur de lecture du flux");
    }
    // A run cut short uses up what was left before failing: the bytes kept end in the middle of an
    // element, and the position is at their end.
    EXPECT_EQ(flux.Position(), static_cast<int64_t>(octets.size()));
    return;
  }
  serialiseur.Lire(formateur, &valeur);
  EXPECT_EQ(valeur.Avant, 0x1234);
  EXPECT_EQ(valeur.Entiers, (std::vector<int32_t>{-1, 2, INT32_MIN}));
  EXPECT_EQ(valeur.Naturels, (std::vector<uint32_t>{0xFFFFFFFF, 7}));
  EXPECT_EQ(valeur.Mots, (std::vector<uint16_t>{0xABCD}));
  // The byte after the runs shows that they moved the stream by exactly their own length; one byte
  // too many or too few would give another value here.
  EXPECT_EQ(valeur.Apres, 0x5A);
  EXPECT_EQ(flux.Position(), static_cast<int64_t>(octets.size()));
  TMemoryStream sortie;
  TBinaryFormatter ecrivain(sortie);
  serialiseur.Ecrire(ecrivain, &valeur);
  EXPECT_EQ(Contenu(sortie), octets);
}

// Length 16 keeps two of the four bytes of the third integer, at offset 14, and length 24 keeps
// two of the four bytes of the first cardinal, at offset 22. The cuts are tried on both kinds of
// stream and in both error modes, though not in all combinations.
INSTANTIATE_TEST_SUITE_P(
    Cas, SerialiseurArticleSuitesEntiers,
    testing::Values(TCasSuitesEntiers{"FluxMemoire", true, 0, true},
                    TCasSuitesEntiers{"FluxExterne", false, 0, true},
                    // Inside the third Integer, then inside the first Cardinal.
                    TCasSuitesEntiers{"EntiersTronquesMemoire", true, 16, true},
                    TCasSuitesEntiers{"EntiersTronquesExterne", false, 16, true},
                    TCasSuitesEntiers{"EntiersTronquesSansExceptions", true, 16, false},
                    TCasSuitesEntiers{"NaturelsTronquesMemoire", true, 24, true},
                    TCasSuitesEntiers{"NaturelsTronquesSansExceptions", false, 24, false}),
    [](const testing::TestParamInfo<TCasSuitesEntiers>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
