/*
 * Builds field descriptions from records annotated with Boost.Describe and checks what can be done
 * with them: listing, look-up by name, text output and comparison. InfoType turns a described
 * record into type information, and CreerInfosChamps turns that into a set of TInfoChamp, which
 * name a field and its offset. The records at the top are inputs, several of them shaped to
 * trigger one particular rule. Comparers are then built from a set's fields, and content dumps go
 * through TDebugStream, whose byte format is checked last.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <cctype>

#include "foundation/serialisation/BaseComparer.h"
#include "foundation/serialisation/ChampsRTTI.h"
#include "foundation/serialisation/InfoTypeRecord.h"

namespace calvane {
namespace {

// The enumerator names matter: they become the indexes in field names such as "Coefs[b]".
enum class TypeMatiere : uint8_t { a, b, c };
BOOST_DESCRIBE_ENUM(TypeMatiere, a, b, c)

struct TypeAdresse {
  std::string Rue;
  std::string Ville;
};
BOOST_DESCRIBE_STRUCT(TypeAdresse, (), (Rue, Ville))

struct TypePersonne {
  uint32_t Numero;
  std::string Nom;
  TypeAdresse Adresse;
  int32_t Notes[3];
  TTableauParEnum<TypeMatiere, int32_t> Coefs;
  std::vector<uint8_t> Photo;
  bool Actif;
};
BOOST_DESCRIBE_STRUCT(TypePersonne, (), (Numero, Nom, Adresse, Notes, Coefs, Photo, Actif))

struct TypeDoublon {
  // Two names that differ only in case are legal C++, but ambiguous for a look-up that ignores
  // case.
  int32_t nom;
  int32_t Nom;
};
BOOST_DESCRIBE_STRUCT(TypeDoublon, (), (nom, Nom))

struct TypeDesordre {
  int32_t Premier;
  int32_t Second;
};
// Listed against the declaration order, so the offsets go down from Second to Premier.
BOOST_DESCRIBE_STRUCT(TypeDesordre, (), (Second, Premier))

// A record shown as one text: its own fields stay out of standard dumps.
class TReprCouple : public TStringReprDecl {
 public:
  std::string ToStringRepr(const void* AContenu) const override;
};
// The nested alias DefaultStringRepr ties the text form to the record; a field of this type then
// has a non-null FStringRepr.
struct TypeCouple {
  int32_t Gauche;
  int32_t Droite;
  using DefaultStringRepr = TReprCouple;
};
BOOST_DESCRIBE_STRUCT(TypeCouple, (), (Gauche, Droite))
std::string TReprCouple::ToStringRepr(const void* AContenu) const {
  // The cast is unchecked, so AContenu must be the address of a TypeCouple. The body stands after
  // the record because it reads its members, while the class must come before it for the alias to
  // name it.
  const auto& c = *static_cast<const TypeCouple*>(AContenu);
  return std::to_string(c.Gauche) + "-" + std::to_string(c.Droite);
}

struct TypeAvecCouple {
  TypeCouple Couple;
  int32_t Seul;
};
BOOST_DESCRIBE_STRUCT(TypeAvecCouple, (), (Couple, Seul))

// Names at and beyond the length that a lookup lowers in place.
struct TypeInterieurNomLong {
  // 62 characters, or 72 once the parent's "Enveloppe." is put in front.
  int32_t ValeurDontLeNomDepasseAvecSonParentLeTamponDesNomsEnMinuscules;
};
BOOST_DESCRIBE_STRUCT(TypeInterieurNomLong, (),
                      (ValeurDontLeNomDepasseAvecSonParentLeTamponDesNomsEnMinuscules))
struct TypeNomsLongs {
  // Exactly 64 characters; renaming this field would lose the boundary case.
  int32_t ChampDontLeNomRemplitExactementLeTamponDesNomsMisEnMinusculesAAA;
  TypeInterieurNomLong Enveloppe;
};
BOOST_DESCRIBE_STRUCT(TypeNomsLongs, (),
                      (ChampDontLeNomRemplitExactementLeTamponDesNomsMisEnMinusculesAAA, Enveloppe))

struct TypeAvecIdent {
  // Declared before Ident, so a search that matched on the beginning of the name would stop here.
  uint32_t IdentClasse;
  uint32_t Ident;
};
BOOST_DESCRIBE_STRUCT(TypeAvecIdent, (), (IdentClasse, Ident))
struct TypeIdentMajuscules {
  int32_t Numero;
  // Second in the record and in capitals, so neither taking the first field nor an exact-case
  // match would pass.
  uint32_t IDENT;
};
BOOST_DESCRIBE_STRUCT(TypeIdentMajuscules, (), (Numero, IDENT))
struct TypeIdentImbrique {
  // Gives the full name "Lien.Ident", which ends with the identifier's name without being it.
  TypeAvecIdent Lien;
};
BOOST_DESCRIBE_STRUCT(TypeIdentImbrique, (), (Lien))

class ChampsRTTI : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture object for each test, so the set is rebuilt every time and no
  // test sees another's.
  std::unique_ptr<TInfosChamps> FInfos = CreerInfosChamps(&InfoType<TypePersonne>());
};

TEST_F(ChampsRTTI, WalksNestedRecordsAndArrays) {
  std::vector<std::string> noms;
  for (TInfoChamp* c : FInfos->GetListeChamps()) noms.push_back(c->FNomChamp);
  // A parent comes right before its own children, and a field without children stands alone: Photo
  // is one entry although it is a vector.
  EXPECT_EQ(noms,
            (std::vector<std::string>{"Numero", "Nom", "Adresse", "Adresse.Rue", "Adresse.Ville",
                                      "Notes", "Notes[0]", "Notes[1]", "Notes[2]", "Coefs",
                                      "Coefs[a]", "Coefs[b]", "Coefs[c]", "Photo", "Actif"}));
  TInfoChamp* ville = FInfos->GetInfoChamp("ADRESSE.VILLE");
  ASSERT_NE(ville, nullptr);
  EXPECT_EQ(ville->FNomChamp, "Adresse.Ville");
  EXPECT_EQ(ville->FParent, FInfos->GetInfoChamp("Adresse"));
  // The offset counts from the start of the outermost record, not from the parent, so the two
  // offsets add up.
  EXPECT_EQ(ville->FOffset,
            static_cast<int32_t>(offsetof(TypePersonne, Adresse) + offsetof(TypeAdresse, Ville)));
  EXPECT_EQ(FInfos->GetInfoChamp("Notes[2]")->FOffset,
            static_cast<int32_t>(offsetof(TypePersonne, Notes) + 2 * sizeof(int32_t)));
  EXPECT_EQ(FInfos->GetInfoChamp("Inconnu"), nullptr);
}

TEST(ChampsRTTINomsLongs, ALongNameIsFoundWhateverItsCase) {
  std::unique_ptr<TInfosChamps> infos = CreerInfosChamps(&InfoType<TypeNomsLongs>());
  const std::string noms[] = {
      "ChampDontLeNomRemplitExactementLeTamponDesNomsMisEnMinusculesAAA",
      "Enveloppe.ValeurDontLeNomDepasseAvecSonParentLeTamponDesNomsEnMinuscules"};
  for (const std::string& nom : noms) {
    std::string majuscules = nom;
    std::string minuscules = nom;
    // The cast to unsigned char is needed because toupper and tolower are undefined for negative
    // values other than EOF.
    for (char& c : majuscules) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (char& c : minuscules) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    TInfoChamp* champ = infos->GetInfoChamp(nom);
    ASSERT_NE(champ, nullptr) << nom;
    EXPECT_EQ(champ->FNomChamp, nom);
    EXPECT_EQ(infos->GetInfoChamp(majuscules), champ) << nom;
    EXPECT_EQ(infos->GetInfoChamp(minuscules), champ) << nom;
    // One character more gives 65 and 73: a look-up that compared only the first part of a long
    // name would wrongly find the field.
    EXPECT_EQ(infos->GetInfoChamp(nom + "X"), nullptr) << nom;
  }
}

// The identifier kept by the set is the field a look-up of "Ident" finds, whatever its case,
// and no field whose name only begins with it or ends with it.
TEST(ChampsRTTIIdent, TheIdentifierIsTheFieldNamedIdentWhateverItsCase) {
  // The unique_ptr makes a row impossible to copy, hence the loop by const reference below.
  struct {
    const char* nom;
    std::unique_ptr<TInfosChamps> infos;
    const char* attendu;  // null: none
  } const cas[] = {
      {"after a field that begins with it", CreerInfosChamps(&InfoType<TypeAvecIdent>()), "Ident"},
      {"in capitals", CreerInfosChamps(&InfoType<TypeIdentMajuscules>()), "IDENT"},
      {"only inside a nested record", CreerInfosChamps(&InfoType<TypeIdentImbrique>()), nullptr},
      {"none", CreerInfosChamps(&InfoType<TypePersonne>()), nullptr},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // Holds in the null cases too, where both sides must be null.
    EXPECT_EQ(c.infos->ChampIdent(), c.infos->GetInfoChamp("Ident"));
    if (!c.attendu) {
      EXPECT_EQ(c.infos->ChampIdent(), nullptr);
      continue;
    }
    ASSERT_NE(c.infos->ChampIdent(), nullptr);
    EXPECT_EQ(c.infos->ChampIdent()->FNomChamp, c.attendu);
  }
}

TEST_F(ChampsRTTI, StarNamesEveryElementOfAnArray) {
  std::vector<TInfoChamp*> coefs = FInfos->GetChamps("Coefs[*]");
  ASSERT_EQ(coefs.size(), 3u);
  EXPECT_EQ(coefs[0]->FNomChamp, "Coefs[a]");
  EXPECT_EQ(coefs[2]->FNomChamp, "Coefs[c]");
  // A star on an unknown name, or on a field that is not an array, gives an empty list.
  EXPECT_TRUE(FInfos->GetChamps("Absent[*]").empty());
  EXPECT_TRUE(FInfos->GetChamps("Nom[*]").empty());
  ASSERT_EQ(FInfos->GetChamps("Nom").size(), 1u);
  // Without a star, an unknown name still gives one entry, a null pointer, so the caller has to
  // test it.
  EXPECT_EQ(FInfos->GetChamps("Absent"), std::vector<TInfoChamp*>{nullptr});
}

TEST_F(ChampsRTTI, ByteArrayWithoutComparerComparesAsBlob) {
  EXPECT_EQ(FInfos->GetInfoChamp("Photo")->FComparateur, &TBaseComparer::ComparerBlob);
}

TEST_F(ChampsRTTI, DescribesItselfAsText) {
  EXPECT_EQ(FInfos->GetInfoChamp("Nom")->ToString(),
            "Nom @" + std::to_string(offsetof(TypePersonne, Nom)) + " : tkUString");
  TypePersonne p{};
  p.Coefs[TypeMatiere::b] = 7;
  p.Actif = true;
  // StrContenuChamp takes the address of the whole record, not of the element, and finds the
  // element from the description.
  EXPECT_EQ(FInfos->GetInfoChamp("Coefs[b]")->StrContenuChamp(&p), "7");
  EXPECT_EQ(FInfos->GetInfoChamp("Actif")->StrContenuChamp(&p), "True");
}

TEST_F(ChampsRTTI, ComparesContentsFieldByField) {
  TypePersonne a{}, b{};
  a.Nom = b.Nom = "Dupont";
  b.Adresse.Ville = "Lyon";
  std::vector<std::string> differents;
  for (TInfoChamp* c : FInfos->CompareContenus(&a, &b)) differents.push_back(c->FNomChamp);
  // Only the town differs, yet the enclosing Adresse is reported as well, before its child.
  EXPECT_EQ(differents, (std::vector<std::string>{"Adresse", "Adresse.Ville"}));
}

TEST(ChampsRTTIOrdre, FieldsMustBeDescribedInTheirOrder) {
  // InfoType itself throws, before any set of fields is built.
  EXPECT_THROW(InfoType<TypeDesordre>(), std::logic_error);
}

TEST(ChampsRTTIRepr, DeclaredTextFormHidesTheFieldsBelowIt) {
  auto infos = CreerInfosChamps(&InfoType<TypeAvecCouple>());
  // Gauche is 3, Droite is 4 and Seul is 5.
  TypeAvecCouple v{{3, 4}, 5};
  TInfoChamp* couple = infos->GetInfoChamp("Couple");
  ASSERT_NE(couple->FStringRepr, nullptr);
  EXPECT_EQ(couple->StrContenuChamp(&v), "3-4");
  EXPECT_TRUE(infos->GetInfoChamp("Couple.Gauche")->Parent_Has_Repr());
  TDebugStream standard, brut;
  infos->AjouterStrContenu(&v, standard, TypeModeFiltreChamps::mfStd);
  infos->AjouterStrContenu(&v, brut, TypeModeFiltreChamps::mfRaw);
  // The standard filter drops Couple.Gauche and Couple.Droite since their parent has a text form;
  // the raw one keeps them after "3-4".
  EXPECT_EQ(TDebugStream::Decoder(standard.Octets().data(), standard.Octets().size()),
            (std::vector<std::string>{"3-4", "5"}));
  EXPECT_EQ(TDebugStream::Decoder(brut.Octets().data(), brut.Octets().size()),
            (std::vector<std::string>{"3-4", "3", "4", "5"}));
}

TEST(ChampsRTTIDoublons, SameNameUpToCaseIsRefused) {
  EXPECT_THROW(CreerInfosChamps(&InfoType<TypeDoublon>()), EListError);
}

TEST_F(ChampsRTTI, FieldComparerOrdersOnNamedFields) {
  auto comparateur = TComparateurChamps::CreerDepuisChamps({"!Nom", "Numero"}, *FInfos);
  EXPECT_EQ(comparateur->ToString(), "[!Nom, Numero]");
  TypePersonne a{}, b{};
  a.Nom = "Albert";
  b.Nom = "Bernard";
  a.Numero = 2;
  b.Numero = 1;
  // "!" reverses a criterion: "Albert" sorts before "Bernard", so the reversed order gives a
  // positive result.
  EXPECT_GT(comparateur->ComparerArticles(&a, &b, 0), 0);
  b.Nom = "albert";
  // The names now differ only in case and count as equal, so Numero decides: 2 against 1.
  EXPECT_GT(comparateur->ComparerArticles(&a, &b, 0), 0);
  // The last argument limits how many criteria are used, and 0 means no limit. With 1, only Nom is
  // compared and the tie remains.
  EXPECT_EQ(comparateur->ComparerArticles(&a, &b, 1), 0);
  std::vector<TInfoChamp*> differents = comparateur->CompareContenus_(&a, &b);
  ASSERT_EQ(differents.size(), 1u);
  EXPECT_EQ(differents[0]->FNomChamp, "Numero");
}

TEST_F(ChampsRTTI, FieldComparerRefusesUnknownFieldsAndFieldsWithoutComparer) {
  try {
    TComparateurChamps::CreerDepuisChamps({"Nom", "!Absent"}, *FInfos);
    // Reached only if nothing was thrown; without it a missing exception would pass unnoticed.
    FAIL();
  } catch (const EExceptionErreurCreationIndex& e) {
    // The message quotes the field's name without its "!".
    EXPECT_EQ(e.Message(),
              "Erreur lors de la création de l'index : Champ \"Absent\" inexistant ou infos RTTI "
              "non renseignées ! : ");
  }
  try {
    // The field exists but is a record, which has no comparer of its own; this is refused with a
    // different message.
    TComparateurChamps::CreerDepuisChamps({"Adresse"}, *FInfos);
    FAIL();
  } catch (const EExceptionErreurCreationIndex& e) {
    EXPECT_EQ(e.Message(),
              "Erreur lors de la création de l'index : par de comparateur pour le champ "
              "\"Adresse\"");
  }
}

TEST_F(ChampsRTTI, ComparerFromDescriptionsKeepsEmptyCriteria) {
  auto comparateur =
      TComparateurChamps::CreerDepuisInfosChamps({FInfos->GetInfoChamp("Numero"), nullptr});
  // A null description keeps its place in the list and is shown as "(nil)".
  EXPECT_EQ(comparateur->ToString(), "[Numero, (nil)]");
  TypePersonne a{}, b{};
  b.Numero = 3;
  // Numero differs, 0 against 3; the null criterion adds nothing to the result and must not be
  // dereferenced.
  EXPECT_EQ(comparateur->CompareContenusGaranti_(&a, &b).size(), 1u);
}

TEST(DebugStream, DecodesWhatItWrote) {
  TDebugStream flux;
  flux.AjouterChaine("é");
  flux.AjouterChaine("");
  // Each text is a 4-byte count, low byte first, then its bytes. The count is in bytes, not
  // characters: "é" counts 2, and an empty text is just four zeros.
  const std::vector<uint8_t> attendu{2, 0, 0, 0, 0xC3, 0xA9, 0, 0, 0, 0};
  EXPECT_EQ(flux.Octets(), attendu);
  std::vector<uint8_t> octets = flux.Octets();
  octets.push_back(0xFF);  // a remainder of fewer than 4 bytes is ignored
  EXPECT_EQ(TDebugStream::Decoder(octets.data(), octets.size()),
            (std::vector<std::string>{"é", ""}));
}

TEST(DebugStream, NegativeCountEndsAndOverlongCountFails) {
  // Four 0xFF bytes read as a signed count give -1, which stops the decoding without error: "y" is
  // never returned.
  const uint8_t fin[] = {1, 0, 0, 0, 'x', 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 'y'};
  EXPECT_EQ(TDebugStream::Decoder(fin, sizeof fin), std::vector<std::string>{"x"});
  // The count announces 5 bytes but only 2 follow.
  const uint8_t trop[] = {5, 0, 0, 0, 'a', 'b'};
  EXPECT_THROW(TDebugStream::Decoder(trop, sizeof trop), EEncodingError);
}

}  // namespace
}  // namespace calvane
