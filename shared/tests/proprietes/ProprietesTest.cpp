/*
 * Checks a tree of typed values reached by dotted paths that ignore case, along with its value
 * type, the text form of ordinal sets and the XML saver. Ajouter refuses a name already taken,
 * whereas Affecter replaces it; Get takes a fallback whose type also fixes the kind expected. The
 * XML tests write a tree under a document element, read it into a second tree and compare the two
 * value by value. Several tests pin the exact error text, so rewording a message breaks them.
 */
#include <gtest/gtest.h>

#include "foundation/serialisation/Flux.h"
#include "shared/proprietes/EncodageSetOf.h"
#include "shared/proprietes/SauvegardeurProprietes.h"
#include "shared/proprietes/SauvegardeurXML.h"

namespace calvane {
namespace {

// Collects full paths in enumeration order. Only leaves come out, so an empty nested set does not
// show up.
std::vector<std::string> Chemins(const TProprietes& AProps) {
  std::vector<std::string> chemins;
  for (auto e = AProps.GetEnumerator(); e.MoveNext();) chemins.push_back(e.Current().PathProp);
  return chemins;
}

TEST(Proprietes, NamesDifferingByCaseAreOneEntry) {
  TProprietes props;
  props.Ajouter("Marge", 1);
  EXPECT_THROW(props.Ajouter("MARGE", 2), EListError);
  props.Affecter("MARGE", 3);
  EXPECT_EQ(props.NbProprietes(), 1);
  EXPECT_EQ(props.Get("marge", 0), 3);
}

TEST(Proprietes, PathsCreateAndReplaceNestedSets) {
  TProprietes props;
  // Creates the sets A and A.B on the way to the leaf.
  props.Affecter("A.B.C", std::string("x"));
  EXPECT_TRUE(props.ProprieteExiste("a.b"));
  EXPECT_THROW(props.Ajouter("A.B", 1), EListError);
  // Replaces the whole set A.B by a number, which drops A.B.C with it. From then on B cannot be
  // walked through, and even Affecter refuses a path below it.
  props.Affecter("A.B", 1);
  EXPECT_EQ(props.Get("A.B", 0), 1);
  EXPECT_FALSE(props.ProprieteExiste("A.B.C"));
  EXPECT_THROW(props.Affecter("A.B.C", 2), EExceptionProprietePathInvalide);
}

TEST(Proprietes, NonSetIntermediateNames) {
  TProprietes props;
  props.Ajouter("A", 1);
  try {
    // The fallback covers a missing name, not a path that runs through a value: A is an Integer,
    // kind 0, where a nested set, kind 6, is needed.
    props.Get("A.X", 0);
    FAIL();
  } catch (const EExceptionProprietePathInvalide& e) {
    EXPECT_STREQ(e.what(), "Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)");
  }
  // The test for existence and the removal answer false on the same path instead of throwing.
  EXPECT_FALSE(props.ProprieteExiste("A.X"));
  EXPECT_FALSE(props.Supprimer("A.X", false));
  EXPECT_EQ(props.NbProprietes(), 1);
}

TEST(Proprietes, MisplacedSeparators) {
  TProprietes props;
  try {
    props.Get(".A", 0);
    FAIL();
  } catch (const EExceptionProprietePathInvalide& e) {
    EXPECT_STREQ(e.what(), "Séparateur \".\" mal placé dans \".A\"");
  }
  try {
    props.Affecter("A..B", 1);
    FAIL();
  } catch (const EExceptionProprietePathInvalide& e) {
    // The message quotes what is left of the path: "A." has been consumed, and the rest starts
    // with a separator.
    EXPECT_STREQ(e.what(), "Séparateur \".\" mal placé dans \".B\"");
  }
  // The failed call had already created A, and it stays behind as an empty set.
  ASSERT_TRUE(props.ProprieteExiste("A"));
  EXPECT_EQ(props.Get("A", static_cast<TProprietes*>(nullptr))->NbProprietes(), 0);
  props.Affecter("Z.", 4);  // a path ending with its first dot is the name before it
  EXPECT_EQ(props.Get("Z", 0), 4);
}

TEST(Proprietes, EnumeratesLeavesDepthFirst) {
  TProprietes props;
  props.Ajouter("C.E.F", 3);
  props.Ajouter("A", 1);
  props.Ajouter("B", std::make_unique<TProprietes>());
  props.Ajouter("C.D", 2);
  // Names are sorted at each level whatever the order of insertion. B is empty and is not listed,
  // yet the count below includes it: A, B and C at the top level.
  EXPECT_EQ(Chemins(props), (std::vector<std::string>{"A", "C.D", "C.E.F"}));
  EXPECT_EQ(props.NbProprietes(), 3);
}

TEST(Proprietes, ArraysKeepPositionOrder) {
  TProprietes props;
  std::vector<int32_t> entiers;
  // Twelve elements go past index 9, where positions sorted as plain text would put 10 before 2.
  for (int32_t i = 0; i < 12; ++i) entiers.push_back(100 + i);
  props.AjouterIntegers("T", entiers);
  EXPECT_EQ(props.GetIntegers("T", {}), entiers);
  props.AffecterStrings("S", {"a", "b"});
  EXPECT_EQ(props.GetStrings("S", {}), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(props.GetStrings("absent", {"d"}), (std::vector<std::string>{"d"}));
  // The array exists but holds strings, so the fallback does not apply and the kind is checked.
  EXPECT_THROW(props.GetIntegers("S", {}), EExceptionProprieteTypeMismatch);
}

TEST(Proprietes, TypedReadsCheckTheKind) {
  TProprietes props;
  props.Ajouter("I", 1);
  try {
    // The fallback true asks for a Boolean, kind 5, while the entry is an Integer, kind 0.
    props.Get("I", true);
    FAIL();
  } catch (const EExceptionProprieteTypeMismatch& e) {
    EXPECT_STREQ(e.what(), "Type mismatch : 5 attendu 0 trouvé");
  }
  EXPECT_EQ(props.Get("absent", 7u), 7u);
  EXPECT_THROW(props.GetAvecException("absent"), EExceptionProprieteInexistante);
  std::string nom;
  TypeValeurProp valeur;
  // Numbering starts at 0, so 1 is already past the only entry.
  EXPECT_THROW(props.GetPropNumero(1, nom, valeur), EExceptionProprieteInexistante);
  // Reading as a byte keeps the low eight bits: 0x1234 gives 0x34.
  EXPECT_EQ(TypeValeurProp(int32_t{0x1234}).EnByte(), 0x34);
}

TEST(Proprietes, RemovingEmptiedSetsUpwards) {
  TProprietes props;
  props.Ajouter("A.B.C", 1);
  props.Ajouter("A.D", 2);
  // With true, sets left empty are removed too: A.B goes, but A still holds D and stays. With
  // false, further down, A remains although it is empty.
  EXPECT_TRUE(props.Supprimer("A.B.C", true));
  EXPECT_FALSE(props.ProprieteExiste("A.B"));
  EXPECT_TRUE(props.ProprieteExiste("A.D"));
  EXPECT_TRUE(props.Supprimer("A.D", false));
  EXPECT_TRUE(props.ProprieteExiste("A"));
  // The set leaves the tree and passes to the caller, so detaching it a second time yields
  // nothing.
  auto detache = props.DetacherSousPropriete("A");
  ASSERT_TRUE(detache);
  EXPECT_FALSE(props.ProprieteExiste("A"));
  EXPECT_FALSE(props.DetacherSousPropriete("A"));
}

TEST(Proprietes, BlobsSetsAndStreams) {
  TProprietes props;
  const uint8_t octets[] = {1, 2, 3};
  props.AjouterBlob("B", octets, 3);
  TMemoryStream flux(std::string_view("xyz"));
  // A stream is stored from its current position, so "xyz" read from 1 gives "yz".
  flux.SetPosition(1);
  props.AjouterBlob("F", flux);
  EXPECT_EQ(props.GetBlob("B"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(props.GetBlob("F"), (std::vector<uint8_t>{'y', 'z'}));
  TMemoryStream cible;
  props.BlobToStream("F", cible);
  EXPECT_EQ(cible.Octets(), "yz");
  // The target is left at its start, ready to be read.
  EXPECT_EQ(cible.Position(), 0);
  const uint8_t set[2] = {0x05, 0x80};
  props.AjouterSet("S", set, 2);
  // Filled with 9 to show that bytes beyond the two stored are set to 0 rather than left as they
  // were.
  uint8_t lu[3] = {9, 9, 9};
  EXPECT_TRUE(props.GetSet("S", lu, 3));
  EXPECT_EQ(lu[0], 0x05);
  EXPECT_EQ(lu[1], 0x80);
  EXPECT_EQ(lu[2], 0);
  EXPECT_FALSE(props.GetSet("absent", lu, 3));
}

TEST(Proprietes, CopiesAndUpdates) {
  TProprietes ref;
  ref.Ajouter("A", 1);
  ref.Ajouter("N.X", std::string("x"));
  TProprietes source;
  source.Ajouter("a", 5);
  source.Ajouter("N.X", std::string("y"));
  source.Ajouter("Inconnu", true);
  // "a" updates A and N.X is replaced. The entries taken over leave the source, so what remains
  // there is what ref did not know.
  ref.Update(source, true);
  EXPECT_EQ(ref.Get("A", 0), 5);
  EXPECT_EQ(ref.Get("N.X", ""), "y");
  EXPECT_EQ(Chemins(source), std::vector<std::string>{"Inconnu"});
  auto copie = ref.CreerCopie();
  // The copy is deep: changing a nested value in it does not reach ref.
  copie->Affecter("N.X", std::string("z"));
  EXPECT_EQ(ref.Get("N.X", ""), "y");
}

TEST(Proprietes, BindsVariables) {
  TProprietes props;
  int32_t entier = 3;
  std::string texte = "t";
  std::vector<int32_t> tableau = {1, 2};
  uint8_t ordinal = 0x12;
  TProprietes sous;
  sous.Ajouter("X", 1);
  // The same call writes or reads depending on its last argument, so one list of bindings can
  // serve both ways.
  props.Lier("E", entier, TypeSensLiaison::sEcrire);
  props.Lier("T", texte, TypeSensLiaison::sEcrire);
  props.Lier("A", tableau, TypeSensLiaison::sEcrire);
  props.LierEnum("O", ordinal, TypeSensLiaison::sEcrire);
  props.Lier("S", sous, TypeSensLiaison::sEcrire);
  sous.Affecter("X", 2);  // the stored set is a copy
  EXPECT_EQ(props.Get("S.X", 0), 1);
  // Too large for the one-byte variable: reading it back below keeps the low byte, 0x34.
  props.Affecter("O", 0x1234);
  entier = 0;
  texte.clear();
  tableau.clear();
  int64_t absent = 9;
  props.Lier("E", entier, TypeSensLiaison::sLire);
  props.Lier("T", texte, TypeSensLiaison::sLire);
  props.Lier("A", tableau, TypeSensLiaison::sLire);
  props.LierEnum("O", ordinal, TypeSensLiaison::sLire);
  props.Lier("S", sous, TypeSensLiaison::sLire);
  // A missing entry leaves the variable as it was, here 9.
  props.Lier("Absent", absent, TypeSensLiaison::sLire);
  EXPECT_EQ(entier, 3);
  EXPECT_EQ(texte, "t");
  EXPECT_EQ(tableau, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(ordinal, 0x34);
  EXPECT_EQ(sous.Get("X", 0), 1);
  EXPECT_EQ(absent, 9);
  EXPECT_THROW(props.Lier("T", entier, TypeSensLiaison::sLire), EExceptionProprieteTypeMismatch);
}

// Kinds must match before values count: Integer 1 and Cardinal 1 differ. Extended values have a
// tolerance, so a gap of 1e-17 is equal and one of 1e-14 is not.
TEST(ValeurProp, ComparesByKind) {
  struct Cas {
    const char* nom;
    TypeValeurProp a, b;
    bool egal;
  } cas[] = {
      {"extended within tolerance", Extended{1}, Extended{1} + 1e-17L, true},
      {"extended apart", Extended{1}, Extended{1} + 1e-14L, false},
      {"strings by case", std::string("a"), std::string("A"), false},
      {"strings equal", std::string("é"), std::string("é"), true},
      {"integer and cardinal", int32_t{1}, uint32_t{1}, false},
      {"int64", int64_t{-5}, int64_t{-5}, true},
      {"date-times", TDateTime{1.5}, TDateTime{1.5}, true},
      {"booleans", true, false, false},
      {"blobs", TypeValeurProp::DepuisBlob({1, 2}), TypeValeurProp::DepuisBlob({1, 2}), true},
      {"blobs of other length", TypeValeurProp::DepuisBlob({1}), TypeValeurProp::DepuisBlob({1, 2}),
       false},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.a == c.b, c.egal) << c.nom;
}

TEST(ValeurProp, ComparingLeavesBothOperandsIntact) {
  TypeValeurProp a = TypeValeurProp::DepuisBlob({7, 8});
  TypeValeurProp b = TypeValeurProp::DepuisBlob({7, 8});
  TypeValeurProp p(std::make_unique<TProprietes>());
  p.EnProprietes()->Ajouter("X", 1);
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(p == TypeValeurProp(std::make_unique<TProprietes>()));
  EXPECT_TRUE(p == p);
  ASSERT_TRUE(a.VBuffer);
  EXPECT_EQ(*a.VBuffer, (std::vector<uint8_t>{7, 8}));
  EXPECT_EQ(p.EnProprietes()->Get("X", 0), 1);
  // A value read out of a set compared with a converted value: the entry stays whole.
  TProprietes props;
  // p gives up its set here, so the checks that follow go through props.
  props.Ajouter("N", std::move(p));
  const TypeValeurProp lu = props.GetAvecException("N");
  EXPECT_FALSE(lu == TypeValeurProp(std::make_unique<TProprietes>()));
  EXPECT_TRUE(lu == props.GetAvecException("N"));
  // The comparisons and their temporaries must not have emptied or freed the stored set.
  EXPECT_EQ(props.Get("N.X", 0), 1);
}

TEST(ValeurProp, StoringAReadOutNestedSetCopiesIt) {
  TProprietes props;
  props.Ajouter("N.X", 1);
  // Stores a copy, so the two sets live apart: writing M.X leaves N.X at 1, and removing N does
  // not take M's content away.
  props.Ajouter("M", props.GetAvecException("N"));
  props.Affecter("M.X", 2);
  EXPECT_EQ(props.Get("N.X", 0), 1);
  EXPECT_TRUE(props.Supprimer("N", false));
  EXPECT_EQ(props.Get("M.X", 0), 2);
}

TEST(EncodageSetOf, EncodesRuns) {
  TypeByteSet set{};
  // Element b is bit b % 8 of byte b / 8, so 255 is bit 7 of byte 31.
  for (int b : {0, 1, 2, 5, 7, 8, 255}) set[b / 8] |= static_cast<uint8_t>(1 << (b % 8));
  std::string texte;
  EXPECT_TRUE(TEncodageSetOf::EncoderSetOfEnCHaine(texte, set));
  // Neighbours are joined even when there are only two, as in "7..8", while 5 and 255 stand alone.
  EXPECT_EQ(texte, "[0..2,5,7..8,255]");
  set.fill(0);
  TEncodageSetOf::EncoderSetOfEnCHaine(texte, set);
  EXPECT_EQ(texte, "[]");
  set.fill(0xFF);
  TEncodageSetOf::EncoderSetOfEnCHaine(texte, set);
  EXPECT_EQ(texte, "[0..255]");
}

// Spaces are allowed around elements and after "..", but not before it. A reversed range is valid
// and empty. Numbers wrap to a byte: 256 becomes 0 and -1 becomes 255.
TEST(EncodageSetOf, DecodesOrRefuses) {
  struct Cas {
    const char* texte;
    bool resultat;
    std::vector<int> elements;
  } cas[] = {
      {"[ 3 , 5..7 ]", true, {3, 5, 6, 7}},
      {"[5..3]", true, {}},
      {"[ ]", true, {}},
      {" [0..2,5,7..8,255] ", true, {0, 1, 2, 5, 7, 8, 255}},
      {"[256,-1]", true, {0, 255}},
      {"[5.. 6]", true, {5, 6}},
      {"[1,,2]", false, {1}},
      {"[1 ..2]", false, {}},
      {"[1..2..3]", false, {}},
      {"[a]", false, {}},
      {"1,2", false, {}},
      {"[", false, {}},
  };
  for (const Cas& c : cas) {
    TypeByteSet set;
    // The leftover bits show that the decoder clears the set itself, even when it refuses the
    // text.
    set.fill(0xAA);
    EXPECT_EQ(TEncodageSetOf::DecoderChaineEnSetOf(c.texte, set), c.resultat) << c.texte;
    TypeByteSet attendu{};
    for (int b : c.elements) attendu[b / 8] |= static_cast<uint8_t>(1 << (b % 8));
    // Compared after a refusal as well: "[1,,2]" fails but keeps the 1 read before the error.
    EXPECT_EQ(set, attendu) << c.texte;
  }
}

TEST(SauvegardeurXML, WritesKindsInNameOrderAndReadsBack) {
  TProprietes props;
  props.Ajouter("Taux", Extended{0.25});
  props.Ajouter("Nom", std::string("a<b"));
  props.Ajouter("Dates.Debut", TDateTime{45000.5});
  props.Ajouter("Actif", true);
  TDocumentXml doc = TDocumentXml::Charger("<Options/>");
  TSauvegardeurXML::EcrireXML(props, doc.ElementDocument());
  // Entries come out sorted by name, not in the order added. True is written as -1, and the dotted
  // name becomes a nested Proprietes element.
  EXPECT_EQ(doc.EnTexte(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Options>"
            "<Boolean nom=\"Actif\" val=\"-1\"/>"
            "<Proprietes nom=\"Dates\"><TDateTime nom=\"Debut\" val=\"45000.5\"/></Proprietes>"
            "<String nom=\"Nom\">a&lt;b</String>"
            "<Extended nom=\"Taux\" val=\"0.25\"/></Options>\n");
  TProprietes relu;
  TSauvegardeurXML::LireXML(relu, TDocumentXml::Charger(doc.EnTexte()).ElementDocument());
  EXPECT_EQ(Chemins(relu), Chemins(props));
  for (auto e = props.GetEnumerator(); e.MoveNext();)
    EXPECT_TRUE(relu.GetAvecException(e.Current().PathProp) == e.Current().ValeurProp)
        << e.Current().PathProp;
}

TEST(SauvegardeurXML, WritesEveryKind) {
  TProprietes props;
  // Above the signed 32-bit range, so it has to be written as unsigned; the next value needs 64
  // bits.
  props.Ajouter("c", uint32_t{4000000000u});
  props.Ajouter("i", int64_t{-9000000000});
  props.Ajouter("e", Extended{1e20L});
  const uint8_t set[1] = {0xA5};
  props.AjouterSet("s", set, 1);
  const uint8_t blob[2] = {0x0F, 0xF0};
  props.AjouterBlob("b", blob, 2);
  // A null pointer is accepted with length 0 and gives a Blob element without text.
  props.AjouterBlob("v", nullptr, 0);
  TDocumentXml doc = TDocumentXml::Charger("<O/>");
  TSauvegardeurXML::EcrireXML(props, doc.ElementDocument());
  // A set is written at its full 32 bytes, 64 hex digits: "A5" and 62 zeros. A blob keeps its own
  // length.
  EXPECT_EQ(doc.EnTexte(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<O>"
            "<Blob nom=\"b\">0FF0</Blob>"
            "<Cardinal nom=\"c\" val=\"4000000000\"/>"
            "<Extended nom=\"e\" val=\"1E20\"/>"
            "<Int64 nom=\"i\" val=\"-9000000000\"/>"
            "<Set nom=\"s\">A5" +
                std::string(62, '0') +
                "</Set>"
                "<Blob nom=\"v\"/></O>\n");
  TProprietes relu;
  TSauvegardeurXML::LireXML(relu, doc.ElementDocument());
  for (auto e = props.GetEnumerator(); e.MoveNext();)
    EXPECT_TRUE(relu.GetAvecException(e.Current().PathProp) == e.Current().ValeurProp)
        << e.Current().PathProp;
}

TEST(SauvegardeurXML, ReadsLenientTextsAndRefusesBadOnes) {
  // Line breaks and tabs between tags are ignored here, while plain text in the same place is
  // refused further down.
  TDocumentXml doc = TDocumentXml::Charger(
      "<O>\r\n\t<Set nom=\"s\">a5ffzz</Set><Boolean nom=\"b\" val=\"TRUE\"/>"
      "<Boolean nom=\"n\" val=\"2\"/><String nom=\"t\">x\ny</String>"
      "<Cardinal nom=\"c\" val=\"4294967297\"/><Integer nom=\"g.h\" val=\"3\"/></O>");
  TProprietes props;
  TSauvegardeurXML::LireXML(props, doc.ElementDocument());
  uint8_t set[3];
  ASSERT_TRUE(props.GetSet("s", set, 3));
  // Lower-case hex is read and decoding stops at "z", which leaves A5, FF and then zeros.
  EXPECT_EQ(set[0], 0xA5);
  EXPECT_EQ(set[1], 0xFF);
  EXPECT_EQ(set[2], 0);
  EXPECT_TRUE(props.Get("b", false));
  EXPECT_TRUE(props.Get("n", false));
  // A lone line feed in a text is read back as "\r\n".
  EXPECT_EQ(props.Get("t", ""), "x\r\ny");
  // The number wraps at 32 bits: 4294967297 is 2^32 + 1, hence 1.
  EXPECT_EQ(props.Get("c", 0u), 1u);
  // A dot in the name is a path, so this entry lands in a nested set g.
  EXPECT_EQ(props.Get("g.h", 0), 3);

  struct Cas {
    const char* xml;
    // Selects the exception expected: true for a node whose type is not known, at the top or
    // nested, false for a known type whose value is missing or does not convert.
    bool inconnu;
  } cas[] = {
      {"<O><Extended nom=\"e\" val=\"1,5\"/></O>", false},
      {"<O><Integer nom=\"e\" val=\"1x\"/></O>", false},
      {"<O><Integer nom=\"e\"/></O>", false},
      {"<O><Double nom=\"e\" val=\"1\"/></O>", true},
      {"<O>texte</O>", true},
      {"<O><!--c--></O>", true},
      {"<O><Proprietes nom=\"p\"><Double nom=\"e\" val=\"1\"/></Proprietes></O>", true},
  };
  for (const Cas& c : cas) {
    TProprietes lu;
    const TNoeudXml racine = TDocumentXml::Charger(c.xml).ElementDocument();
    if (c.inconnu)
      EXPECT_THROW(TSauvegardeurXML::LireXML(lu, racine), EExceptionSauvegardeurXML) << c.xml;
    else
      EXPECT_THROW(TSauvegardeurXML::LireXML(lu, racine), EConvertError) << c.xml;
  }
  try {
    TProprietes lu;
    TSauvegardeurXML::LireXML(lu, TDocumentXml::Charger("<O><Double/></O>").ElementDocument());
  } catch (const EExceptionSauvegardeurXML& e) {
    EXPECT_STREQ(e.what(), "Tag de type inconnu : Double");
  }
}

TEST(SauvegardeurXML, RefusesTreesTooDeep) {
  std::string chemin = "a";
  // Gives 100001 names in a single attribute; such a path has to be refused before it turns into
  // as many nested sets.
  for (int i = 0; i < 100000; ++i) chemin += ".a";
  TProprietes lu;
  EXPECT_THROW(TSauvegardeurXML::LireXML(
                   lu, TDocumentXml::Charger("<O><Integer nom=\"" + chemin + "\" val=\"1\"/></O>")
                           .ElementDocument()),
               EExceptionSauvegardeurXML);
  std::string imbrique, fin;
  for (int i = 0; i < 40; ++i) {
    imbrique += "<Proprietes nom=\"p\">";
    fin += "</Proprietes>";
  }
  // Nesting of elements and dots in a name add up. 61 characters are 31 names with 30 dots, so 40
  // + 30 = 70 levels are refused, though neither part is extreme by itself.
  const std::string profond = "<O>" + imbrique + "<Integer nom=\"" + chemin.substr(0, 61) +
                              "\" val=\"1\"/>" + fin + "</O>";  // 40 levels + 30 dots
  EXPECT_THROW(TSauvegardeurXML::LireXML(lu, TDocumentXml::Charger(profond).ElementDocument()),
               EExceptionSauvegardeurXML);
  // 41 characters hold 20 dots, and 40 + 20 = 60 levels still pass.
  const std::string admis = "<O>" + imbrique + "<Integer nom=\"" + chemin.substr(0, 41) +
                            "\" val=\"1\"/>" + fin + "</O>";  // 40 levels + 20 dots
  EXPECT_NO_THROW(TSauvegardeurXML::LireXML(lu, TDocumentXml::Charger(admis).ElementDocument()));
}

TEST(SauvegardeurXML, UpdatesKnownLeavesAndKeepsUnknownOnes) {
  TProprietes ref;
  ref.Ajouter("A", 1);
  ref.Ajouter("B", 2);
  TDocumentXml doc = TDocumentXml::Charger(
      "<O><Integer nom=\"A\" val=\"10\"/><Integer nom=\"Z\" val=\"26\"/></O>");
  TProprietes inconnues;
  // A takes the file's 10, and B, which the file lacks, keeps 2. Z is unknown to ref, so it goes
  // to the separate set instead of being added, and the result is still 0.
  EXPECT_EQ(TSauvegardeurXML::MettreAJourXML(ref, doc.ElementDocument(), &inconnues), 0);
  EXPECT_EQ(ref.Get("A", 0), 10);
  EXPECT_EQ(ref.Get("B", 0), 2);
  EXPECT_FALSE(ref.ProprieteExiste("Z"));
  EXPECT_EQ(Chemins(inconnues), std::vector<std::string>{"Z"});
}

}  // namespace
}  // namespace calvane
