/*
 * Runs the short-string members of a described record through the generic field machinery.
 * Metadata built from the record's type gives a field its name, offset, comparator, serialiser and
 * text form, and the tests reach the short-string code through that metadata. Two helpers move a
 * single field between a record and a memory stream, using the record's address plus the field's
 * offset. The last tests store the same records as rows of an indexed table, where sort order and
 * uniqueness come from comparing texts without case but with accents.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/ChampsRTTI.h"
#include "foundation/texte/ChaineCourte.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane {
namespace {

using Octets = std::vector<uint8_t>;

// A row record whose short strings must be handled as texts by the field
// machinery, not as opaque bytes.
struct TypeEleve {
  uint32_t Ident;
  TypeChaineCourte255 Nom;
  TypeChaineCourte31Ansi Code;
  TypeChaineCourte128 Ville;
  int32_t Age;
};
// Metadata follows this list: a member added to the struct but not here would not be described,
// and the order here is the order of the field names expected below.
BOOST_DESCRIBE_STRUCT(TypeEleve, (), (Ident, Nom, Code, Ville, Age))

TypeEleve Eleve(std::string_view ANom, std::string_view ACode = "", std::string_view AVille = "") {
  // Value-initialisation zeroes Ident and Age, which the tests set themselves where they matter.
  TypeEleve e{};
  e.Nom = ChaineVersChaineCourte<255>(ANom);
  e.Code = ChaineVersChaineCourteAnsi<31>(ACode);
  e.Ville = ChaineVersChaineCourte<128>(AVille);
  return e;
}

class ChaineCourteChamps : public ::testing::Test {
 protected:
  const TInfoChamp& Champ(const char* ANom) {
    const TInfoChamp* c = FInfos->GetInfoChamp(ANom);
    EXPECT_NE(c, nullptr) << ANom;
    return *c;
  }
  // Googletest builds a new fixture object for each test, so the metadata is built anew each time.
  std::unique_ptr<TInfosChamps> FInfos = CreerInfosChamps(&InfoType<TypeEleve>());
};

TEST_F(ChaineCourteChamps, ShortStringFieldsAreSingleFieldsWithTheirOwnDeclarations) {
  std::vector<std::string> noms;
  for (TInfoChamp* c : FInfos->GetListeChamps()) noms.push_back(c->FNomChamp);
  // One name per described member: a short string is not split into its length and its characters.
  EXPECT_EQ(noms, (std::vector<std::string>{"Ident", "Nom", "Code", "Ville", "Age"}));

  // Comparing function addresses proves that the template instance fits the capacity of the field:
  // 255, 128 or 31. An instance for another capacity would apply the wrong length limit. The ANSI
  // field needs its own family because it stores one byte per character.
  EXPECT_EQ(Champ("Nom").FComparateur, &TComparerChaineCourte<255>::ComparerChaineCourte);
  EXPECT_EQ(Champ("Ville").FComparateur, &TComparerChaineCourte<128>::ComparerChaineCourte);
  EXPECT_EQ(Champ("Code").FComparateur, &TComparerChaineCourteAnsi<31>::ComparerChaineCourte);
  EXPECT_EQ(Champ("Nom").FSerialiseur, &TSerialisateurChaineCourte255::SerialiserChaineCourte);
  EXPECT_EQ(Champ("Ville").FSerialiseur, &TSerialisateurChaineCourte128::SerialiserChaineCourte);
  EXPECT_EQ(Champ("Code").FSerialiseur,
            &TSerialisateurChaineCourteAnsi<31>::SerialiserChaineCourte);
  EXPECT_NE(Champ("Nom").FStringRepr, nullptr);
  EXPECT_NE(Champ("Code").FStringRepr, nullptr);
}

// The expected value is the exact result, -1, 0 or 1, for a compared with b.
struct CasComparaison {
  const char* a;
  const char* b;
  int32_t attendu;
};

// Case is ignored, accents are not; the locale's order, not the bytes'.
constexpr CasComparaison kCasComparaison[] = {
    {"abc", "ABC", 0},
    {"\xC3\x89LODIE", "\xC3\xA9lodie", 0},  // ÉLODIE, élodie
    {"eric", "\xC3\x89ric", -1},            // Éric: the accent counts
    {"\xC3\x89ric", "Eve", -1},             // letters before accents
    {"\xC3\xA9l\xC3\xA8ve", "Zo\xC3\xA9", -1},
    {"b", "A", 1},
    {"", "a", -1},
};

TEST_F(ChaineCourteChamps, ComparesAsTextsIgnoringCaseButNotAccents) {
  const TComparateur_ nom = Champ("Nom").FComparateur;
  const TComparateur_ code = Champ("Code").FComparateur;
  for (const CasComparaison& cas : kCasComparaison) {
    // The same text goes into Nom and Code, so one table drives both the 16-bit and the ANSI
    // comparators.
    const TypeEleve a = Eleve(cas.a, cas.a), b = Eleve(cas.b, cas.b);
    EXPECT_EQ(nom(&a.Nom, &b.Nom), cas.attendu) << cas.a << " / " << cas.b;
    // Swapping the operands must negate the result, which a sorted index relies on: "b" against
    // "A" gives 1, "A" against "b" gives -1, and equal texts stay at 0.
    EXPECT_EQ(nom(&b.Nom, &a.Nom), -cas.attendu) << cas.b << " / " << cas.a;
    EXPECT_EQ(code(&a.Code, &b.Code), cas.attendu) << cas.a << " / " << cas.b;
  }
}

TEST_F(ChaineCourteChamps, LengthAboveCapacityIsRefusedNotReadPast) {
  TypeEleve a = Eleve("a"), b = Eleve("b");
  // Set by hand because the conversion functions cut a text to the capacity and so cannot produce
  // this state. 129 is one more than Ville can hold, and 32 below is one more than Code can hold.
  a.Ville.FLongueur = 129;
  try {
    Champ("Ville").FComparateur(&a.Ville, &b.Ville);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(),
                 "Une cha\xC3\xAEne courte de taille 129 ne peut \xC3\xAAtre trait\xC3\xA9"
                 "e en tant que TypeChaineCourte128");
  }
  a.Code.FLongueur = 32;
  try {
    Champ("Code").FComparateur(&a.Code, &b.Code);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(),
                 "Une cha\xC3\xAEne courte ANSI de taille 32 ne peut \xC3\xAAtre trait\xC3\xA9"
                 "e en tant que TypeChaineCourte31Ansi");
  }
  // Ville still holds the length 129 set above. Asking for the field's text does not let the
  // exception out: it comes back as a marker text, so showing a damaged row does not stop the
  // caller.
  EXPECT_EQ(Champ("Ville").StrContenuChamp(&a),
            "<Invalide, exception dans TInfoChamp.StrContenuChamp>");
}

// Serialises one field on its own and returns the bytes produced. The serialiser's result must
// equal the number of bytes in the stream. The inner block destroys the formatter before the bytes
// are copied out.
Octets Ecrire(const TInfoChamp& AChamp, TypeEleve& AEleve) {
  TMemoryStream flux;
  {
    TBinaryFormatter formateur(flux);
    const int32_t r =
        AChamp.FSerialiseur(TypeModeSerialisation::mSerialise,
                            reinterpret_cast<char*>(&AEleve) + AChamp.FOffset, formateur);
    EXPECT_EQ(r, static_cast<int32_t>(flux.Octets().size()));
  }
  return Octets(flux.Octets().begin(), flux.Octets().end());
}

// Reads the bytes into the field of a row whose other fields must stay.
TypeEleve Lire(const TInfoChamp& AChamp, const Octets& AOctets) {
  // Every text starts as "avant", and Ident and Age get recognisable values, so a write outside
  // the target field shows up in its neighbours.
  TypeEleve eleve = Eleve("avant", "avant", "avant");
  eleve.Ident = 0xA1A2A3A4;
  eleve.Age = -7;
  TMemoryStream flux;
  flux.WriteBuffer(AOctets.data(), static_cast<int32_t>(AOctets.size()));
  // Writing left the position at the end of the stream; without this the formatter would find
  // nothing to read.
  flux.Seek(0, TypeOrigineFlux::Debut);
  TBinaryFormatter formateur(flux);
  // The count covers all the bytes given, even when the text is too long for the field: a 300-byte
  // text counts 304 with its length. A following value would therefore be read from the right
  // place.
  EXPECT_EQ(AChamp.FSerialiseur(TypeModeSerialisation::mDeserialise,
                                reinterpret_cast<char*>(&eleve) + AChamp.FOffset, formateur),
            static_cast<int32_t>(AOctets.size()));
  // Ident and Age sit at the two ends of the record; the texts between them are checked by the
  // callers.
  EXPECT_EQ(eleve.Ident, 0xA1A2A3A4u);
  EXPECT_EQ(eleve.Age, -7);
  return eleve;
}

TEST_F(ChaineCourteChamps, SerialisedAsOneStringOfTheFormatter) {
  TypeEleve eleve = Eleve("\xC3\xA9\xE2\x82\xAC", "\xC3\xA9t\xC3\xA9", "");  // é€, été
  // The length is four bytes, low byte first, and counts UTF-8 bytes rather than stored units: é€
  // is two units in the record but 2 + 3 = 5 bytes here.
  EXPECT_EQ(Ecrire(Champ("Nom"), eleve), (Octets{5, 0, 0, 0, 0xC3, 0xA9, 0xE2, 0x82, 0xAC}));
  // The ANSI field is written as UTF-8 too: été takes three bytes in the record and five in the
  // stream.
  EXPECT_EQ(Ecrire(Champ("Code"), eleve), (Octets{5, 0, 0, 0, 0xC3, 0xA9, 't', 0xC3, 0xA9}));
  // An empty text is just its zero length.
  EXPECT_EQ(Ecrire(Champ("Ville"), eleve), (Octets{0, 0, 0, 0}));

  // "Zoe" is shorter than the "avant" it replaces, so index 3 held an 'n' before the read.
  const TypeEleve lu = Lire(Champ("Nom"), {3, 0, 0, 0, 'Z', 'o', 'e'});
  EXPECT_EQ(ChaineCourteVersChaine(lu.Nom), "Zoe");
  EXPECT_EQ(lu.Nom.FCaracteres[3], u'\0');  // the former text is wiped
  EXPECT_EQ(ChaineCourteAnsiVersChaine(lu.Code), "avant");
}

TEST_F(ChaineCourteChamps, ReadingALongerStringKeepsTheCapacity) {
  Octets octets(4 + 300, 'x');
  // Low byte first: 0x2C is 44, plus 1 times 256, makes 300.
  const uint8_t longueur[] = {0x2C, 0x01, 0, 0};  // 300
  std::memcpy(octets.data(), longueur, 4);

  // The same 300 characters are read into three fields, and each keeps its own capacity: 255, 128
  // and 31. Another text of the row is checked each time to show that the surplus did not spill
  // over.
  const TypeEleve nom = Lire(Champ("Nom"), octets);
  EXPECT_EQ(ChaineCourteVersChaine(nom.Nom), std::string(255, 'x'));
  EXPECT_EQ(ChaineCourteVersChaine(nom.Ville), "avant");
  const TypeEleve ville = Lire(Champ("Ville"), octets);
  EXPECT_EQ(ChaineCourteVersChaine(ville.Ville), std::string(128, 'x'));
  EXPECT_EQ(ChaineCourteVersChaine(ville.Nom), "avant");
  const TypeEleve code = Lire(Champ("Code"), octets);
  EXPECT_EQ(ChaineCourteAnsiVersChaine(code.Code), std::string(31, 'x'));
  EXPECT_EQ(ChaineCourteVersChaine(code.Ville), "avant");
}

TEST_F(ChaineCourteChamps, ShownAsTheirTextAndReadBackFromIt) {
  TypeEleve eleve = Eleve("\xC3\x89lo\xC3\xAFse", "Zo\xC3\xA9", "Lyon");  // Éloïse, Zoé
  eleve.Ident = 3;
  eleve.Age = 12;
  EXPECT_EQ(FInfos->StrContenu(&eleve, true),
            (std::vector<std::string>{"Ident:3", "Nom:\xC3\x89lo\xC3\xAFse", "Code:Zo\xC3\xA9",
                                      "Ville:Lyon", "Age:12"}));

  TypeChaineCourte255 chaine{};
  // Cutting is not a failure: 300 characters are accepted, the first 255 are kept and the result
  // is still true.
  EXPECT_TRUE(Champ("Nom").FStringRepr->FromStrinRepr(&chaine, std::string(300, 'y')));
  EXPECT_EQ(chaine.FLongueur, 255);
  EXPECT_EQ(ChaineCourteVersChaine(chaine), std::string(255, 'y'));
  TypeChaineCourte31Ansi code{};
  // The euro sign is three bytes in UTF-8 but the single byte 0x80 in the Windows-1252 code page,
  // hence a length of 1.
  EXPECT_TRUE(Champ("Code").FStringRepr->FromStrinRepr(&code, "\xE2\x82\xAC"));  // €
  EXPECT_EQ(code.FLongueur, 1);
  EXPECT_EQ(static_cast<uint8_t>(code.FCaracteres[0]), 0x80);
}

class TXiEleve : public TXiClientServeur<TypeEleve> {
  CALVANE_CLASSE(TXiEleve, TXiClientServeur<TypeEleve>)

 public:
  TXiEleve() {
    // The first argument makes the index unique: creating a second row whose name has an equal key
    // throws.
    FParNom = CreerIndex(true, {"Nom"});
    // Duplicates are allowed here. The "!" reverses the order of that field, so rows with equal
    // codes come out by descending name.
    FParCode = CreerIndex(false, {"Code", "!Nom"});
  }
  TIndex* FParNom;
  TIndex* FParCode;
};

class XiChaineCourte : public ::testing::Test {
 protected:
  // Walks the row numbers in the order of the index and fetches each name through its number, so
  // the result shows the index order and not the creation order.
  std::vector<std::string> NomsSelon(TXiEleve::TIndex* AIndex) {
    std::vector<std::string> noms;
    for (uint32_t n : AIndex->ListeNumeros().Items())
      noms.push_back(ChaineCourteVersChaine(FXi->Donnees(n).Nom));
    return noms;
  }
  std::unique_ptr<TXiEleve> FXi = CreerPossede<TXiEleve>();
};

TEST_F(XiChaineCourte, IndexOnAShortStringSortsByLocaleIgnoringCase) {
  for (const char* nom :
       {"zo\xC3\xA9", "Eve", "\xC3\x89lodie", "\xC3\x89ric", "eric", "\xC3\x89mile", "\xC3\xA8ve"})
    FXi->Creer(Eleve(nom));
  // Letters decide first: l, m, r, then v as the second letter. Accents only separate texts whose
  // letters are equal, so eric comes before Éric and Eve before ève, whatever their case.
  EXPECT_EQ(NomsSelon(FXi->FParNom),
            (std::vector<std::string>{"\xC3\x89lodie", "\xC3\x89mile", "eric", "\xC3\x89ric", "Eve",
                                      "\xC3\xA8ve", "zo\xC3\xA9"}));

  // Only case differs: the same key.
  EXPECT_THROW(FXi->Creer(Eleve("ERIC")), EExceptionCreationImpossible);
  // The search key is a whole row, of which this index uses Nom. The result is a row number, and 0
  // means that no row matches, so it must be ruled out before the row is read.
  const uint32_t elodie = FXi->FParNom->ChercherNumero(Eleve("\xC3\x89LODIE"));
  ASSERT_NE(elodie, 0u);
  EXPECT_EQ(ChaineCourteVersChaine(FXi->Donnees(elodie).Nom), "\xC3\x89lodie");
  // An accent makes another key.
  EXPECT_EQ(FXi->FParNom->ChercherNumero(Eleve("elodie")), 0u);
}

TEST_F(XiChaineCourte, AnsiShortStringKeysIgnoreCaseThenTheNextField) {
  FXi->Creer(Eleve("a", "b2"));
  FXi->Creer(Eleve("b", "B2"));
  FXi->Creer(Eleve("c", "\xC3\xA0"));  // à
  FXi->Creer(Eleve("d", "A"));
  // A comes first, then à, then b2 and B2, which are equal without case. The tie goes to
  // descending Nom, so "b" precedes "a".
  EXPECT_EQ(NomsSelon(FXi->FParCode), (std::vector<std::string>{"d", "c", "b", "a"}));
  // The last argument limits the key to its first field, so the empty Nom plays no part and both
  // the b2 and B2 rows are counted.
  EXPECT_EQ(FXi->FParCode->NombrePourCle(Eleve("", "B2"), 1), 2);
}

}  // namespace
}  // namespace calvane
