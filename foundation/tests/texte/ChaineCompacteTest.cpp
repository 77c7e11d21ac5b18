// A stored row's text in 16 bytes, and in 8 for the fields most rows leave empty: its own
// behaviour as a text, and a record holding it read, written, compared, shown and indexed
// exactly as the same record holding std::string.

#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/serialisation/BaseComparer.h"
#include "foundation/serialisation/BaseSerializer.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/ChampsRTTI.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/texte/ChaineCompacte.h"
#include "foundation/xi/DescriptionIndex.h"

namespace calvane {
namespace {

// Lengths on both sides of what the record holds in place.
struct CasLongueur {
  // Number of characters, without the closing zero.
  size_t Longueur;
  bool EnPlace;
};
// Sixteen bytes hold up to 15 characters in place, so 15 and 16 are the lengths that matter. 70000
// exceeds 65535, which catches a length kept in 16 bits.
constexpr CasLongueur kCasLongueurs[] = {{0, true},   {1, true},    {14, true},
                                         {15, true},  {16, false},  {17, false},
                                         {31, false}, {300, false}, {70000, false}};

std::string Texte(size_t ALongueur, char APremier = 'a') {
  std::string texte;
  // The letters run through 26 codes and start again, so a lost, shifted or repeated byte shows
  // up. A different first letter gives two texts that differ even at equal length.
  for (size_t i = 0; i < ALongueur; ++i) texte.push_back(static_cast<char>(APremier + i % 26));
  return texte;
}

TEST(ChaineCompacte, HoldsEveryLengthEndedByAZero) {
  for (const CasLongueur& cas : kCasLongueurs) {
    const std::string attendu = Texte(cas.Longueur);
    const TChaineCompacte chaine(attendu);
    SCOPED_TRACE(cas.Longueur);
    EXPECT_EQ(chaine.size(), cas.Longueur);
    EXPECT_EQ(chaine.empty(), cas.Longueur == 0);
    EXPECT_EQ(chaine.EnPlace(), cas.EnPlace);
    EXPECT_EQ(chaine.Vue(), attendu);
    EXPECT_EQ(chaine.c_str()[cas.Longueur], '\0');
    // Building from the pointer alone stops at the first zero, so this also shows that no zero
    // comes before the end.
    EXPECT_EQ(std::string(chaine.c_str()), attendu);
    EXPECT_EQ(static_cast<std::string>(chaine), attendu);
  }
  // A text built from nothing still gives a readable pointer to a closing zero, not null.
  EXPECT_EQ(TChaineCompacte().Vue(), "");
  EXPECT_EQ(TChaineCompacte().c_str()[0], '\0');
}

// Every pair of lengths: a text assigned, copied and moved over another keeps its bytes and
// leaves the other's (the sanitizer finds a leak or a double free).
TEST(ChaineCompacte, CopiedMovedAndAssignedOverAnyOther) {
  for (const CasLongueur& a : kCasLongueurs)
    for (const CasLongueur& b : kCasLongueurs) {
      SCOPED_TRACE(std::to_string(a.Longueur) + " over " + std::to_string(b.Longueur));
      const std::string texteA = Texte(a.Longueur, 'a'), texteB = Texte(b.Longueur, 'A');
      // The target starts with the second text, so each assignment must let go of what it held,
      // whether that was in place or not.
      TChaineCompacte chaine(texteB);
      const TChaineCompacte source(texteA);
      chaine = source;
      EXPECT_EQ(chaine.Vue(), texteA);
      // A copy leaves its source intact; had the two shared a block, the later move and clear
      // could spoil it.
      EXPECT_EQ(source.Vue(), texteA);
      TChaineCompacte autre(texteB);
      autre = std::move(chaine);
      EXPECT_EQ(autre.Vue(), texteA);
      // The standard library leaves a moved-from string unspecified, whereas this type is held to
      // empty.
      EXPECT_TRUE(chaine.empty());  // NOLINT(bugprone-use-after-move): left empty, as it says
      TChaineCompacte deplacee(std::move(autre));
      EXPECT_EQ(deplacee.Vue(), texteA);
      // The target takes a std::string here, of the other length, after having received its bytes
      // by a move.
      deplacee = texteB;
      EXPECT_EQ(deplacee.Vue(), texteB);
      deplacee.clear();
      EXPECT_EQ(deplacee.Vue(), "");
      EXPECT_EQ(deplacee.c_str()[0], '\0');
    }
}

TEST(ChaineCompacte, AssignedFromItsOwnBytes) {
  for (const CasLongueur& cas : kCasLongueurs) {
    // At length 0, size() - 1 would wrap round to a huge count; length 1 would leave nothing to
    // compare.
    if (cas.Longueur < 2) continue;
    SCOPED_TRACE(cas.Longueur);
    const std::string texte = Texte(cas.Longueur);
    TChaineCompacte chaine(texte);
    // Source and target overlap, so the bytes must be read before the old block is freed or
    // overwritten. From 16 characters the result has 15 and fits in place again, the case where
    // the block goes away while its bytes are still the source.
    chaine.assign(chaine.data() + 1, chaine.size() - 1);
    EXPECT_EQ(chaine.Vue(), texte.substr(1));
    // A second name for the same object makes the next line a self-assignment, which must not free
    // the text before copying it.
    const TChaineCompacte& meme = chaine;
    chaine = meme;
    EXPECT_EQ(chaine.Vue(), texte.substr(1));
  }
}

TEST(ChaineCompacte, ComparesAndJoinsAsItsText) {
  const TChaineCompacte court("abc"), longue(Texte(20));
  EXPECT_TRUE(court == "abc");
  EXPECT_TRUE("abc" == court);
  EXPECT_TRUE(court == std::string("abc"));
  EXPECT_FALSE(court == "abd");
  EXPECT_FALSE(court == longue);
  EXPECT_TRUE(court != "ab");
  EXPECT_TRUE(court < "abd");
  // "abc" is a prefix of the longer text, and the shorter of the two comes first.
  EXPECT_EQ(court < longue, std::string_view("abc") < Texte(20));
  EXPECT_EQ(court + "d", "abcd");
  EXPECT_EQ("x" + court, "xabc");
  EXPECT_EQ(court + longue, "abc" + Texte(20));
}

// The same fields as std::string and as stored rows' texts, in the same order.
struct TypeLigneChaines {
  // Field names and their order match those of the compact record: fields are looked up by name
  // and written in order, so a field added to one record must be added to the others.
  uint32_t Ident = 0;
  std::string Nom;
  int32_t Rang = 0;
  std::string Prenom;
};
// Lists the members for reflection. The order given here is the one in which the description walks
// the fields.
BOOST_DESCRIBE_STRUCT(TypeLigneChaines, (), (Ident, Nom, Rang, Prenom))

struct TypeLigneCompacte {
  uint32_t Ident = 0;
  // Only the two texts change type, so a difference in the results comes from them.
  TChaineCompacte Nom;
  int32_t Rang = 0;
  TChaineCompacte Prenom;
};
BOOST_DESCRIBE_STRUCT(TypeLigneCompacte, (), (Ident, Nom, Rang, Prenom))

// Texts that differ by case or accents only, share a prefix's worth of sort key, are empty, or
// are held out of place.
const std::vector<TypeLigneChaines>& Lignes() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<TypeLigneChaines> lignes = [] {
    // The first two names part at the eleventh character, after a long common start. The last two
    // have 21 characters, so both records keep them out of place, and they differ only in the last
    // one.
    const char* noms[] = {"abcdefghij1",
                          "abcdefghij2",
                          "ABCDEFGHIJ1",
                          "\xC3\xA9l\xC3\xA8ve",
                          "\xC3\x89L\xC3\x88VE",
                          "eleve",
                          "",
                          "b",
                          "abcdefghijklmnopqrstu",
                          "abcdefghijklmnopqrstv"};
    std::vector<TypeLigneChaines> l;
    // 7 and 3 share no factor with 10, so each ten rows in a row use every name once as Nom and
    // once as Prenom. Rows 0 and 10 have the same texts but another Rang, and rows 0 and 30 differ
    // only in Ident, which gives ties that the other fields must settle. The cast comes before the
    // subtraction so that Rang can reach -1 instead of wrapping.
    for (uint32_t i = 0; i < 40; ++i)
      l.push_back({i, noms[(i * 7) % 10], static_cast<int32_t>(i % 3) - 1, noms[(i * 3 + 1) % 10]});
    return l;
  }();
  return lignes;
}

TypeLigneCompacte Compacte(const TypeLigneChaines& ALigne) {
  // Filled by position: each std::string converts to a compact text while the numbers are copied.
  return {ALigne.Ident, ALigne.Nom, ALigne.Rang, ALigne.Prenom};
}

template <class T>
const TInfosChamps& Champs() {
  // Gets the field descriptions of T from its type description; the tests use them to find a field
  // by name, build comparers and show a record.
  return InfosChampsPartagees(&InfoType<T>());
}

int32_t Signe(int32_t AValeur) {
  // Brings a comparison result down to -1, 0 or 1, for comparisons where the order matters and not
  // the size of the number returned.
  return AValeur < 0 ? -1 : (AValeur > 0 ? 1 : 0);
}

TEST(ChaineCompacteChamps, DescribedAsATextWithItsOwnComparerAndSerialiser) {
  const TInfoType& type = InfoType<TChaineCompacte>();
  EXPECT_EQ(type.Genre, TypeGenre::tkUString);
  EXPECT_EQ(type.Taille, 16);
  // The type goes by the same name as std::string, so a description by name does not tell the two
  // apart; the size and the two functions below do.
  EXPECT_EQ(type.Nom, InfoType<std::string>().Nom);
  const TInfoChamp* nom = Champs<TypeLigneCompacte>().GetInfoChamp("Nom");
  ASSERT_NE(nom, nullptr);
  // The comparer and the serialiser receive bare addresses. The functions made for std::string
  // would read these 16 bytes with the wrong layout, so the field must carry its own.
  EXPECT_EQ(nom->FComparateur, &TBaseComparer::ComparerTexteCompacte);
  EXPECT_EQ(nom->FSerialiseur, &TBaseSerialiseur::SerialiserChaineCompacte);
}

TEST(ChaineCompacteChamps, ComparedAsTheSameStrings) {
  // Both comparers are taken from the field descriptions, as code that handles records by
  // description would get them.
  const TComparateur_ chaines = Champs<TypeLigneChaines>().GetInfoChamp("Nom")->FComparateur;
  const TComparateur_ compactes = Champs<TypeLigneCompacte>().GetInfoChamp("Nom")->FComparateur;
  for (const TypeLigneChaines& a : Lignes())
    for (const TypeLigneChaines& b : Lignes()) {
      const TypeLigneCompacte ca = Compacte(a), cb = Compacte(b);
      // The results must be equal and not merely of the same sign. ASSERT stops at the first of
      // the 1600 pairs that fails.
      ASSERT_EQ(compactes(&ca.Nom, &cb.Nom), chaines(&a.Nom, &b.Nom)) << a.Nom << " / " << b.Nom;
    }
}

// The whole keys and prefixes of an index over texts, and so its order and its refusals.
TEST(ChaineCompacteChamps, IndexedWithTheSameKeysAsTheSameStrings) {
  // The lists put a text first, after a number, before another text and last, so its place in the
  // key changes from one to the next.
  const std::vector<std::vector<std::string>> listes{
      {"Nom"}, {"!Nom"}, {"Rang", "Nom"}, {"Nom", "!Prenom"}, {"Ident", "Rang", "Prenom"}};
  for (const std::vector<std::string>& champs : listes) {
    // Each index is built from the same names but with its own record's description, because the
    // fields lie at different offsets in the two records.
    const TDescriptionIndex chaines(
        TComparateurChamps::CreerDepuisChamps(champs, Champs<TypeLigneChaines>()));
    const TDescriptionIndex compactes(
        TComparateurChamps::CreerDepuisChamps(champs, Champs<TypeLigneCompacte>()));
    SCOPED_TRACE(chaines.Comparateur()->ToString());
    // Both indexes must put the same number of fields into the complete key before comparing the
    // keys makes sense.
    ASSERT_EQ(compactes.NbChampsCleComplete(), chaines.NbChampsCleComplete());
    for (const TypeLigneChaines& ligne : Lignes()) {
      const TypeLigneCompacte compacte = Compacte(ligne);
      std::string cleChaines, cleCompactes;
      // CleComplete returns a result and fills the string given to it; both must match, since an
      // equal key with another result could still be treated differently.
      EXPECT_EQ(compactes.CleComplete(&compacte, cleCompactes),
                chaines.CleComplete(&ligne, cleChaines));
      EXPECT_EQ(cleCompactes, cleChaines);
      // The prefix is compared apart from the key, as it is obtained by a call of its own.
      EXPECT_EQ(compactes.Prefixe(&compacte), chaines.Prefixe(&ligne));
    }
    for (const TypeLigneChaines& a : Lignes())
      for (const TypeLigneChaines& b : Lignes()) {
        const TypeLigneCompacte ca = Compacte(a), cb = Compacte(b);
        // The records are also compared directly, without keys. Only the signs are matched here.
        ASSERT_EQ(Signe(compactes.Comparateur()->ComparerArticles(&ca, &cb, 4)),
                  Signe(chaines.Comparateur()->ComparerArticles(&a, &b, 4)));
      }
  }
}

TEST(ChaineCompacteChamps, ShownAndToldApartAsTheSameStrings) {
  // Accented letters in a short text, and 40 characters held out of place, so both kinds of
  // storage are shown.
  const TypeLigneChaines ligne{3, "\xC3\x89lo\xC3\xAFse", -2, Texte(40)};
  const TypeLigneCompacte compacte = Compacte(ligne);
  EXPECT_EQ(Champs<TypeLigneCompacte>().StrContenu(&compacte, true),
            Champs<TypeLigneChaines>().StrContenu(&ligne, true));
  TypeLigneCompacte autre = compacte;
  // The copy holds Prenom in a block of its own at another address, so finding no difference means
  // that the characters are compared and not the bytes of the record.
  EXPECT_TRUE(Champs<TypeLigneCompacte>().CompareContenus(&compacte, &autre).empty());
  // The first 39 characters agree and only the length differs. The result must name this field
  // alone.
  autre.Prenom = Texte(39);
  const std::vector<TInfoChamp*> differents =
      Champs<TypeLigneCompacte>().CompareContenus(&compacte, &autre);
  ASSERT_EQ(differents.size(), 1u);
  EXPECT_EQ(differents[0]->FNomChamp, "Prenom");
}

// Field by field, as a formatter writes what it knows by its description.
template <class T>
std::vector<uint8_t> Ecrits(const T& ALigne) {
  TMemoryStream flux;
  {
    // The inner scope ends the formatter before the bytes are taken from the stream.
    TBinaryFormatter formateur(flux);
    const TInfoType& type = InfoType<T>();
    // Each field is found by adding its offset to the address of the record and written according
    // to its type description, so the same loop serves all the records.
    for (int32_t i = 0; i < type.NbChamps; ++i)
      formateur.EcrireDonnee(reinterpret_cast<const char*>(&ALigne) + type.Champs[i].Offset,
                             *type.Champs[i].Type);
  }
  // The bytes are copied out because the stream ends with this function.
  return std::vector<uint8_t>(flux.Octets().begin(), flux.Octets().end());
}

template <class T>
T Lus(const std::vector<uint8_t>& AOctets, T ALigne) {
  // ALigne is a copy that the caller has filled beforehand, so each read has to replace an
  // existing value.
  TMemoryStream flux;
  flux.WriteBuffer(AOctets.data(), static_cast<int32_t>(AOctets.size()));
  // Writing left the position at the end, so without this the first read would find nothing.
  flux.Seek(0, TypeOrigineFlux::Debut);
  TBinaryFormatter formateur(flux);
  const TInfoType& type = InfoType<T>();
  // Fields are read in the order in which Ecrits wrote them. Each read must report more than 0,
  // which holds for an empty text as well, because its length is stored ahead of it.
  for (int32_t i = 0; i < type.NbChamps; ++i)
    EXPECT_GT(formateur.LireDonnee(reinterpret_cast<char*>(&ALigne) + type.Champs[i].Offset,
                                   *type.Champs[i].Type),
              0);
  return ALigne;
}

TEST(ChaineCompacteChamps, WrittenAndReadAsTheSameStrings) {
  for (const TypeLigneChaines& ligne : Lignes()) {
    const std::vector<uint8_t> octets = Ecrits(ligne);
    // With identical bytes, data written from one kind of record can be read into the other.
    EXPECT_EQ(Ecrits(Compacte(ligne)), octets);
    // Read over a row whose texts were of another length.
    const TypeLigneCompacte lue = Lus(octets, TypeLigneCompacte{9, Texte(30), 9, "x"});
    EXPECT_EQ(lue.Nom, ligne.Nom);
    EXPECT_EQ(lue.Prenom, ligne.Prenom);
    EXPECT_EQ(lue.Rang, ligne.Rang);
  }
  const TInfoChamp& nom = *Champs<TypeLigneCompacte>().GetInfoChamp("Nom");
  TypeLigneCompacte ligne{1, "avant", 2, "reste"};
  TMemoryStream flux;
  {
    TBinaryFormatter formateur(flux);
    // 9 is the 4 bytes of the length plus the 5 letters of "avant". The serialiser gets the
    // address of the field, not of the record.
    EXPECT_EQ(nom.FSerialiseur(TypeModeSerialisation::mSerialise, &ligne.Nom, formateur), 9);
  }
  EXPECT_EQ(std::vector<uint8_t>(flux.Octets().begin(), flux.Octets().end()),
            (std::vector<uint8_t>{5, 0, 0, 0, 'a', 'v', 'a', 'n', 't'}));
  const std::vector<uint8_t> long_{20,  0,   0,   0,   'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h',
                                   'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r', 's', 't'};
  TMemoryStream lecture;
  lecture.WriteBuffer(long_.data(), static_cast<int32_t>(long_.size()));
  lecture.Seek(0, TypeOrigineFlux::Debut);
  TBinaryFormatter formateur(lecture);
  // 4 + 20 = 24 bytes read. The text grows from 5 characters in place to 20 out of place, and the
  // next expectations check that the neighbouring Prenom is untouched.
  EXPECT_EQ(nom.FSerialiseur(TypeModeSerialisation::mDeserialise, &ligne.Nom, formateur), 24);
  EXPECT_EQ(ligne.Nom, Texte(20));
  EXPECT_EQ(ligne.Prenom, "reste");
}

// Lengths on both sides of what 8 bytes hold in place.
constexpr CasLongueur kCasLongueursRares[] = {{0, true},   {1, true},    {6, true},
                                              {7, true},   {8, false},   {9, false},
                                              {16, false}, {300, false}, {70000, false}};

TEST(ChaineRare, HoldsEveryLengthInEightBytes) {
  // The size is part of the contract; eight bytes leave room for 7 characters and the closing
  // zero.
  EXPECT_EQ(sizeof(TChaineRare), 8u);
  for (const CasLongueur& cas : kCasLongueursRares) {
    const std::string attendu = Texte(cas.Longueur, 'A');
    SCOPED_TRACE(cas.Longueur);
    const TChaineRare rare(attendu);
    EXPECT_EQ(rare.EnPlace(), cas.EnPlace);
    EXPECT_EQ(rare.size(), cas.Longueur);
    EXPECT_EQ(rare.empty(), cas.Longueur == 0);
    EXPECT_EQ(rare.Vue(), attendu);
    EXPECT_EQ(rare.c_str()[cas.Longueur], '\0');
    // Through a text of the other size and back.
    const TChaineCompacte compacte(rare.Vue());
    EXPECT_EQ(compacte, attendu);
    EXPECT_EQ(TChaineRare(compacte.Vue()), attendu);
  }
  const TChaineRare vide;
  // An empty text needs no block, which is the point of the type for fields that are seldom
  // filled.
  EXPECT_TRUE(vide.EnPlace());
  EXPECT_EQ(vide.c_str()[0], '\0');
}

// Every pair of lengths, in place and on the heap: what is left after each move, copy and
// assignment, the sanitizer finding a block lost or freed twice.
TEST(ChaineRare, KeepsItsBytesThroughMovesCopiesAndAssignments) {
  for (const CasLongueur& a : kCasLongueursRares)
    for (const CasLongueur& b : kCasLongueursRares) {
      SCOPED_TRACE(std::to_string(a.Longueur) + " then " + std::to_string(b.Longueur));
      const std::string premier = Texte(a.Longueur, 'a'), second = Texte(b.Longueur, 'K');
      TChaineRare rare(second);
      // The right side is a temporary, so this is a move over the second text, whose block, if it
      // has one, must be freed.
      rare = TChaineRare(premier);
      EXPECT_EQ(rare.Vue(), premier);
      TChaineRare copie(rare);
      // Appending can cross the limit: 6 + 1 = 7 characters stay in place, 7 + 1 = 8 need a block.
      // The check on rare afterwards shows that the copy had storage of its own.
      copie += second;
      EXPECT_EQ(copie, premier + second);
      EXPECT_EQ(rare, premier);
      // This copies the joined text before copie is moved from; rare and deplacee must then hold
      // equal texts in separate storage.
      rare = copie;
      TChaineRare deplacee = std::move(copie);
      EXPECT_EQ(deplacee, premier + second);
      EXPECT_EQ(rare, deplacee);
      // The source lies inside the target: rare holds the first text followed by the second, so
      // skipping the first leaves the second. With 300 and 6, a block of 306 characters shrinks to
      // 6 in place and must be read before it is freed. With a second length of 0 the pointer
      // stands on the closing zero and the result is empty.
      rare.assign(rare.data() + a.Longueur, b.Longueur);
      EXPECT_EQ(rare, second);
      rare.clear();
      EXPECT_TRUE(rare.empty());
    }
}

// The record of the tests above with its texts in 8 bytes: described by its own comparer and
// serialiser, and, over the same rows, the same order, index keys, prefixes, bytes and text.
struct TypeLigneRare {
  uint32_t Ident = 0;
  // Same names and order as in the other two records, so the same field lists and the same loops
  // apply to it.
  TChaineRare Nom;
  int32_t Rang = 0;
  TChaineRare Prenom;
};
BOOST_DESCRIBE_STRUCT(TypeLigneRare, (), (Ident, Nom, Rang, Prenom))

TypeLigneRare Rare(const TypeLigneChaines& ALigne) {
  // Relies on the same filling by position, with each std::string converted to an 8-byte text.
  return {ALigne.Ident, ALigne.Nom, ALigne.Rang, ALigne.Prenom};
}

TEST(ChaineRareChamps, DescribedAsATextOfEightBytes) {
  const TInfoType& type = InfoType<TChaineRare>();
  EXPECT_EQ(type.Genre, TypeGenre::tkUString);
  EXPECT_EQ(type.Taille, 8);
  EXPECT_EQ(type.Nom, InfoType<std::string>().Nom);
  // Twenty characters start in a block. Writing "lu" through the description must replace them and
  // bring the text back in place, which shows that the accessor goes through the type's own
  // assignment.
  TChaineRare texte(Texte(20));
  type.Texte->Ecrire(&texte, "lu");
  EXPECT_EQ(type.Texte->Lire(&texte), "lu");
  EXPECT_TRUE(texte.EnPlace());
  const TInfoChamp* prenom = Champs<TypeLigneRare>().GetInfoChamp("Prenom");
  ASSERT_NE(prenom, nullptr);
  // Must differ from the functions of the 16-byte text, whose layout does not fit these eight
  // bytes.
  EXPECT_EQ(prenom->FComparateur, &TBaseComparer::ComparerTexteRare);
  EXPECT_EQ(prenom->FSerialiseur, &TBaseSerialiseur::SerialiserChaineRare);
}

TEST(ChaineRareChamps, ComparedIndexedShownAndWrittenAsTheSameStrings) {
  // Prenom is compared here, where the 16-byte test compared Nom.
  const TComparateur_ chaines = Champs<TypeLigneChaines>().GetInfoChamp("Prenom")->FComparateur;
  const TComparateur_ rares = Champs<TypeLigneRare>().GetInfoChamp("Prenom")->FComparateur;
  // A text leads the key and another text follows it, so the end of the first must be marked alike
  // in both records for the keys to agree.
  const TDescriptionIndex indexChaines(
      TComparateurChamps::CreerDepuisChamps({"Prenom", "!Nom"}, Champs<TypeLigneChaines>()));
  const TDescriptionIndex indexRares(
      TComparateurChamps::CreerDepuisChamps({"Prenom", "!Nom"}, Champs<TypeLigneRare>()));
  ASSERT_EQ(indexRares.NbChampsCleComplete(), indexChaines.NbChampsCleComplete());
  for (const TypeLigneChaines& ligne : Lignes()) {
    const TypeLigneRare rare = Rare(ligne);
    SCOPED_TRACE(ligne.Nom + " / " + ligne.Prenom);
    for (const TypeLigneChaines& autre : Lignes()) {
      const TypeLigneRare autreRare = Rare(autre);
      // The field comparers must return the same number, whereas the record comparison below is
      // held only to the same sign.
      ASSERT_EQ(rares(&rare.Prenom, &autreRare.Prenom), chaines(&ligne.Prenom, &autre.Prenom));
      ASSERT_EQ(Signe(indexRares.Comparateur()->ComparerArticles(&rare, &autreRare, 4)),
                Signe(indexChaines.Comparateur()->ComparerArticles(&ligne, &autre, 4)));
    }
    std::string cleChaines, cleRares;
    EXPECT_EQ(indexRares.CleComplete(&rare, cleRares),
              indexChaines.CleComplete(&ligne, cleChaines));
    // Equal keys and prefixes mean that an index over this record sorts its rows as the
    // std::string one does.
    EXPECT_EQ(cleRares, cleChaines);
    EXPECT_EQ(indexRares.Prefixe(&rare), indexChaines.Prefixe(&ligne));
    EXPECT_EQ(Champs<TypeLigneRare>().StrContenu(&rare, true),
              Champs<TypeLigneChaines>().StrContenu(&ligne, true));
    const std::vector<uint8_t> octets = Ecrits(ligne);
    // The stored form does not show the size of the text type, so a field can change from one to
    // the other without changing its data.
    EXPECT_EQ(Ecrits(rare), octets);
    // Twelve characters exceed the 7 that fit, so Nom starts in a block and Prenom in place; the
    // read must replace both.
    const TypeLigneRare lue = Lus(octets, TypeLigneRare{5, Texte(12), 5, "y"});
    EXPECT_EQ(lue.Nom, ligne.Nom);
    EXPECT_EQ(lue.Prenom, ligne.Prenom);
  }
}

}  // namespace
}  // namespace calvane
