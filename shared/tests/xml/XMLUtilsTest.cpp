/*
 * Exercises the XML helpers on small in-memory documents. The fixture tests cover editing that
 * keeps a document indented: each insertion, deletion, move or sort is checked by flattening the
 * children, layout texts included, into one string. The remaining tests cover typed reads with
 * defaults, XPath quoting, and writing attributes and value elements. Many steps build on the tree
 * left by the previous one, so their order matters.
 */
#include <gtest/gtest.h>

#include "shared/xml/XMLUtils.h"

namespace calvane {
namespace {

// The children of a node as text: layout texts with CR as "r", LF as "n" and tab as "t",
// elements by their name, comments as "!" + text, separated by "|".
std::string Contenu(const TNoeudXml& ANoeud) {
  // For example, a root holding one indented element A gives "rnt|A|rn": line break and tab, the
  // element, then the line break before the closing tag.
  std::string sortie;
  for (const TNoeudXml& fils : ANoeud.Fils()) {
    if (!sortie.empty()) sortie += '|';
    switch (fils.Type()) {
      case TypeNoeudXml::Texte:
        for (char c : fils.Valeur())
          sortie += c == '\r' ? 'r' : c == '\n' ? 'n' : c == '\t' ? 't' : c;
        break;
      case TypeNoeudXml::Commentaire:
        sortie += "!" + fils.Valeur();
        break;
      default:
        sortie += fils.Nom();
    }
  }
  return sortie;
}

// FRacine is a node of FDoc and is initialised from it, so FDoc must stay declared first. Edits
// made through FRacine show up in the text of FDoc.
class XMLFormateurTest : public ::testing::Test {
 protected:
  XMLFormateurTest() : FDoc(TDocumentXml::Charger("<R/>")), FRacine(FDoc.ElementDocument()) {}
  TNoeudXml Ajouter(std::string_view ATag) {
    // A null reference node means "append at the end".
    return TXMLFormateur::AjouterElement(FRacine, ATag, TNoeudXml());
  }
  TNoeudXml Fils(std::string_view ANom) { return FRacine.SelectionnerNoeud(ANom); }
  TDocumentXml FDoc;
  TNoeudXml FRacine;
};

TEST_F(XMLFormateurTest, AppendsOneElementPerLine) {
  Ajouter("A");
  Ajouter("B");
  Ajouter("C");
  EXPECT_EQ(Contenu(FRacine), "rnt|A|rnt|B|rnt|C|rn");
  EXPECT_EQ(FDoc.EnTexte(false, true),
            "<?xml version=\"1.0\" "
            "encoding=\"UTF-8\"?>\r\n<R>\r\n\t<A/>\r\n\t<B/>\r\n\t<C/>\r\n</R>\r\n");
  TNoeudXml a = Fils("A");
  // One level deeper the child gets two tabs, and the closing layout text returns to the parent's
  // single tab.
  TXMLFormateur::AjouterElement(a, "X", TNoeudXml());
  EXPECT_EQ(Contenu(a), "rntt|X|rnt");
}

TEST_F(XMLFormateurTest, InsertsBeforeANodeOrAtAPosition) {
  Ajouter("A");
  TNoeudXml b = Ajouter("B");
  Ajouter("C");
  TXMLFormateur::AjouterElement(FRacine, "D", b);
  EXPECT_EQ(Contenu(FRacine), "rnt|A|rnt|D|rnt|B|rnt|C|rn");
  // Position 1 lands in front of A, the first element, so it is not a zero-based count of
  // elements.
  TXMLFormateur::AjouterElement(FRacine, "E", 1, "v");
  EXPECT_EQ(Contenu(FRacine), "rnt|E|rnt|A|rnt|D|rnt|B|rnt|C|rn");
  EXPECT_EQ(Fils("E").Texte(), "v");
  // A position past the end appends instead of failing.
  TXMLFormateur::AjouterElement(FRacine, "F", 99);
  EXPECT_EQ(Contenu(FRacine), "rnt|E|rnt|A|rnt|D|rnt|B|rnt|C|rnt|F|rn");
}

TEST_F(XMLFormateurTest, DeletesAnElementWithItsLayout) {
  Ajouter("A");
  Ajouter("B");
  Ajouter("C");
  // The layout text in front of the element goes with it. That also works for the last child:
  // removing "rnt|C" leaves the final "rn" that indents the closing tag.
  TXMLFormateur::SupprimerElement(Fils("B"));
  EXPECT_EQ(Contenu(FRacine), "rnt|A|rnt|C|rn");
  TXMLFormateur::SupprimerElement(Fils("C"));
  EXPECT_EQ(Contenu(FRacine), "rnt|A|rn");
}

TEST_F(XMLFormateurTest, DeletingAnElementTakesItsHeadingComment) {
  TXMLFormateur::AjouterCommentaire(FRacine, "K1", TNoeudXml());
  Ajouter("E1");
  TXMLFormateur::AjouterCommentaire(FRacine, "K2", TNoeudXml());
  Ajouter("E2");
  ASSERT_EQ(Contenu(FRacine), "rnt|!K1|rnt|E1|rnt|!K2|rnt|E2|rn");
  // The copy is taken before the first deletion so that the second case starts from the full tree.
  // Layout texts survive the trip through text.
  TDocumentXml copie = TDocumentXml::Charger(FDoc.EnTexte());
  TXMLFormateur::SupprimerElement(Fils("E1"));
  // K1, E1 and one layout text are gone. The other layout text stays, hence two in a row.
  EXPECT_EQ(Contenu(FRacine), "rnt|rnt|!K2|rnt|E2|rn");
  // The last element's comment stays: the closing layout text follows the element.
  TNoeudXml racine = copie.ElementDocument();
  TXMLFormateur::SupprimerElement(racine.SelectionnerNoeud("E2"));
  EXPECT_EQ(Contenu(racine), "rnt|!K1|rnt|E1|rnt|!K2|rn");
}

TEST_F(XMLFormateurTest, CommentsAreMadeValid) {
  TXMLFormateur::AjouterCommentaire(FRacine, "*", TNoeudXml());
  TNoeudXml a = Ajouter("A");
  TXMLFormateur::AjouterCommentaire(a, "*", TNoeudXml());
  // XML forbids "--" inside a comment and "-" at its end, so those hyphens become "=".
  TXMLFormateur::AjouterCommentaire(FRacine, "a--b-", TNoeudXml());
  // A lone "*" is expanded to a full line of stars. The first child is the layout text, so the
  // comment is the one after it.
  EXPECT_EQ(FRacine.PremierFils().Suivant().Valeur(), std::string(89, '*'));
  // One level deeper the line is four characters shorter, 85 instead of 89.
  EXPECT_EQ(a.Fils()[1].Valeur(), std::string(85, '*'));
  EXPECT_EQ(FRacine.SelectionnerNoeud("comment()[last()]").Valeur(), "a==b=");
  EXPECT_NO_THROW(TDocumentXml::Charger(FDoc.EnTexte()));
}

TEST_F(XMLFormateurTest, TitleBoxHasThreeCommentsOfOneLength) {
  TXMLFormateur::AjouterCommentaireTitre(FRacine, "Titre", TNoeudXml());
  const auto commentaires = FRacine.SelectionnerNoeuds("comment()");
  // Must stop the test on failure, since the next line indexes the list.
  ASSERT_EQ(commentaires.size(), 3u);
  EXPECT_EQ(commentaires[1].Valeur().substr(0, 9), "  Titre  ");
  for (const auto& c : commentaires) EXPECT_EQ(c.Valeur().size(), 89u);
  // An empty title adds two comments instead of three, which brings the total from 3 to 5.
  TXMLFormateur::AjouterCommentaireTitre(FRacine, "", TNoeudXml());
  EXPECT_EQ(FRacine.SelectionnerNoeuds("comment()").size(), 5u);
}

TEST_F(XMLFormateurTest, AddsAFragmentOrNothing) {
  // The fragment may have several top-level nodes, comments included, and each gets its own line.
  TXMLFormateur::AjouterXML(FRacine, "<A x=\"1\"><B/></A><!--c--><C/>");
  EXPECT_EQ(Contenu(FRacine), "rnt|A|rnt|!c|rnt|C|rn");
  EXPECT_TRUE(FRacine.SelectionnerNoeud("A[@x=\"1\"]/B"));
  // A malformed fragment throws before anything is inserted: the children afterwards are the same
  // as before.
  EXPECT_THROW(TXMLFormateur::AjouterXML(FRacine, "<D><E></D>"), EXmlPlateforme);
  EXPECT_EQ(Contenu(FRacine), "rnt|A|rnt|!c|rnt|C|rn");
}

TEST_F(XMLFormateurTest, MovesAnElementWithItsComment) {
  Ajouter("A");
  TXMLFormateur::AjouterCommentaire(FRacine, "kB", TNoeudXml());
  Ajouter("B");
  Ajouter("C");
  // A moved node leaves its old layout text behind; its comment goes with it.
  TXMLFormateur::MonterElement(Fils("C"), Fils("B"));  // above B's heading comment
  // C went in front of kB, not between the comment and its element. The trailing "rnt|rn" is the
  // layout text C left behind followed by the closing one.
  EXPECT_EQ(Contenu(FRacine), "rnt|A|rnt|C|rnt|!kB|rnt|B|rnt|rn");
  TXMLFormateur::MonterElement(Fils("B"), Fils("A"));
  EXPECT_EQ(Contenu(FRacine), "rnt|!kB|rnt|B|rnt|A|rnt|C|rnt|rn");
  // A goes below C, and the closing "rn" remains the last child.
  TXMLFormateur::DescendreElement(Fils("A"), Fils("C"));
  EXPECT_EQ(Contenu(FRacine), "rnt|!kB|rnt|B|rnt|rnt|C|rnt|rnt|A|rn");
}

TEST_F(XMLFormateurTest, SortsChildElementsByAttribute) {
  for (const char* nom : {"c", "A", "b", "a"}) Ajouter("E").SetAttribut("n", nom);
  Ajouter("F");  // no attribute: sorts first
  // The result tells whether the order changed: the second call finds the elements sorted and
  // returns false, as does a null node.
  EXPECT_TRUE(TXMLFormateur::TrierNoeudsFils(FRacine, "n"));
  std::string ordre;
  for (const auto& e : FRacine.SelectionnerNoeuds("*")) ordre += e.Attribut("n") + ",";
  // The leading comma comes from F, whose missing attribute reads as an empty string.
  EXPECT_EQ(ordre, ",A,a,b,c,");
  EXPECT_FALSE(TXMLFormateur::TrierNoeudsFils(FRacine, "n"));
  EXPECT_FALSE(TXMLFormateur::TrierNoeudsFils(TNoeudXml(), "n"));
}

TEST(XMLUtils, ReadsTypedValuesWithDefaults) {
  TDocumentXml doc = TDocumentXml::Charger(
      "<r><t>TRUE</t><o>yes</o><v/><i>12</i><j>12a</j><k>-7</k><s>a<b/>b</s></r>");
  const TNoeudXml r = doc.ElementDocument();
  // Case is ignored. A text that is no Boolean gives false, not the default; the default serves
  // for absent and empty elements.
  EXPECT_TRUE(XmlLireBooleen(r, "t", false));
  EXPECT_FALSE(XmlLireBooleen(r, "o", true));
  EXPECT_TRUE(XmlLireBooleen(r, "absent", true));
  EXPECT_TRUE(XmlLireBooleen(r, "v", true));
  EXPECT_EQ(XmlLireEntier(r, "i", 5), 12);
  // The whole text must be a number: "12a" gives the default, not 12.
  EXPECT_EQ(XmlLireEntier(r, "j", 5), 5);
  EXPECT_EQ(XmlLireEntier(r, "k", 5), -7);
  EXPECT_EQ(XmlLireEntier(r, "v", 5), 5);
  // For texts an empty element counts as a value, so the default is used only when the element is
  // absent.
  EXPECT_EQ(XmlLireTexte(r, "v", "d"), "");
  EXPECT_EQ(XmlLireTexte(r, "absent", "d"), "d");
  EXPECT_EQ(XmlLireTexte(r, "s", "d"), "a");  // the first text only
  EXPECT_TRUE(XmlNoeudExiste(r, "s/b"));
}

TEST(XMLUtils, QuotesAnyTextAsAnXPathLiteral) {
  TDocumentXml doc = TDocumentXml::Charger("<r/>");
  TNoeudXml r = doc.ElementDocument();
  // The mixed samples hold both kinds of quote, which no single XPath literal can contain. The
  // fifth would change the query itself if its quote ended the literal early.
  const std::vector<std::string> textes = {"simple", "a\"b", "a'b", "\"'\"", "x\"]|//*|y'", ""};
  for (const std::string& texte : textes) XmlAjouterElementTexte(r, "e", texte);
  for (const std::string& texte : textes) {
    const auto trouves = r.SelectionnerNoeuds("e[text()=" + XmlLitteralXPath(texte) + "]");
    if (texte.empty()) continue;  // an empty element has no text node to compare
    ASSERT_EQ(trouves.size(), 1u) << texte;
    EXPECT_EQ(trouves[0].Texte(), texte);
  }
  // The text is cut at the double quote: "a" and "b'c" go in double quotes, and the quote between
  // them goes in single quotes.
  EXPECT_EQ(XmlLitteralXPath("a\"b'c"), "concat(\"a\",'\"',\"b'c\")");
}

TEST(XMLUtils, WritesAttributesAndValueElements) {
  TDocumentXml doc = TDocumentXml::Charger("<r/>");
  TNoeudXml r = doc.ElementDocument();
  XmlEcrireAttribut(r, "a", std::string("1 & 2"));
  EXPECT_EQ(XmlLireAttribut(r, "a"), "1 & 2");
  // No value removes the attribute. Reading then gives an empty string, so only AttributPresent
  // tells a removed attribute from an empty one.
  XmlEcrireAttribut(r, "a", std::nullopt);
  EXPECT_EQ(XmlLireAttribut(r, "a"), "");
  EXPECT_FALSE(r.AttributPresent("a"));
  XmlAjouterElementTexte(r, "vide", "");
  XmlAjouterElementBooleen(r, "b", true);
  XmlAjouterElementEntier(r, "e", -3);
  EXPECT_EQ(doc.EnTexte(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r><vide/><b>true</b><e>-3</e></r>\n");
}

// A processing instruction made of name="value" pairs has them as attributes; other node kinds
// have none and are left alone.
TEST(XMLUtils, WritesPseudoAttributesOfAProcessingInstruction) {
  // Valeur without a value asks for the pseudo-attribute to be removed.
  struct TCas {
    const char* Data;
    const char* Nom;
    std::optional<std::string> Valeur;
    const char* Attendu;
  };
  // A replaced value keeps its place, and a new pair goes to the end. Removing a pair takes the
  // blanks before it, or those after it when it comes first. Data that is not a list of
  // blank-separated pairs stays as it was, even when the name occurs in it, as in the last case.
  const TCas cas[] = {
      {"href=\"a.xsl\" type='text/xsl'", "href", "b&<\">.xsl",
       "href=\"b&amp;&lt;&quot;&gt;.xsl\" type='text/xsl'"},
      {"href=\"a.xsl\" type='text/xsl'", "media", "screen",
       "href=\"a.xsl\" type='text/xsl' media=\"screen\""},
      {"href=\"a.xsl\"  type='text/xsl' media=\"x\"", "type", std::nullopt,
       "href=\"a.xsl\" media=\"x\""},
      {"href=\"a.xsl\"  type='t'", "href", std::nullopt, "type='t'"},
      {"href=\"a.xsl\"", "absent", std::nullopt, "href=\"a.xsl\""},
      {"texte libre", "href", "x", "texte libre"},
      {"a=\"1\"b=\"2\"", "a", "x", "a=\"1\"b=\"2\""},
  };
  for (const TCas& c : cas) {
    TDocumentXml doc = TDocumentXml::Charger("<?pi " + std::string(c.Data) + "?><r/>");
    // The instruction stands before the root element, so it is reached from the document node.
    TNoeudXml pi = doc.Noeud().PremierFils();
    ASSERT_EQ(pi.Type(), TypeNoeudXml::Instruction);
    XmlEcrireAttribut(pi, c.Nom, c.Valeur);
    EXPECT_EQ(pi.Valeur(), c.Attendu) << c.Data;
    EXPECT_NO_THROW(TDocumentXml::Charger(doc.EnTexte()));
  }
  TDocumentXml doc = TDocumentXml::Charger("<r><!--c-->t</r>");
  for (TNoeudXml fils : doc.ElementDocument().Fils()) {
    XmlEcrireAttribut(fils, "a", std::string("1"));
    XmlEcrireAttribut(fils, "a", std::nullopt);
  }
  EXPECT_EQ(doc.EnTexte(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r><!--c-->t</r>\n");
}

}  // namespace
}  // namespace calvane
