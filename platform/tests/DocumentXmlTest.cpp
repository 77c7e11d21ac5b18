/*
 * Loads small XML texts, edits or queries the tree through node handles, and compares the text
 * written back or the nodes selected. Edits made through a handle show up when the document is
 * written, as both share one tree. Malformed texts, exceeded limits, invalid queries and
 * impossible moves must all raise the same exception type.
 */
#include <gtest/gtest.h>

#include "platform/xml/DocumentXml.h"

namespace calvane {
namespace {

TEST(DocumentXml, KeepsBlankTextAndCommentsAsRead) {
  const std::string texte = "<a>\r\n\t<!--k\r\n-->\r\n\t<b x=\"1&#13;\">t</b>\r\n</a>";
  TDocumentXml doc = TDocumentXml::Charger(texte);
  TNoeudXml racine = doc.ElementDocument();
  // Blank text counts: text, comment, text, element b, text.
  ASSERT_EQ(racine.NombreFils(), 5u);
  EXPECT_EQ(racine.PremierFils().Valeur(), "\n\t");  // XML reads line breaks as LF
  EXPECT_EQ(racine.Fils()[1].Type(), TypeNoeudXml::Commentaire);
  // Line breaks are normalised only when typed as such; a carriage return written as a character
  // reference survives reading.
  EXPECT_EQ(racine.Fils()[3].Attribut("x"), "1\r");
  racine.AjouterFils(racine.CreerTexte("\r\n"));
  // With these arguments, breaks in text nodes are written as CRLF, and the "\r\n" just added
  // comes out once, not as "\r\r\n". The comment keeps its LF and the attribute its reference.
  EXPECT_EQ(doc.EnTexte(false, true),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<a>\r\n\t<!--k\n-->\r\n\t<b x=\"1&#13;\">t</b>\r\n\r\n</a>\r\n");
  // By default a carriage return held in a text is written as a reference, so that reading the
  // result back does not lose it.
  EXPECT_EQ(doc.EnTexte(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<a>\n\t<!--k\n-->\n\t<b x=\"1&#13;\">t</b>\n&#13;\n</a>\n");
}

TEST(DocumentXml, InsertedTextsStaySeparateNodes) {
  TDocumentXml doc = TDocumentXml::Charger("<a>x</a>");
  TNoeudXml racine = doc.ElementDocument();
  racine.AjouterFils(racine.CreerTexte("y"));
  racine.InsererAvant(racine.CreerTexte("w"), racine.PremierFils());
  // Merging neighbouring texts would leave a single child here, and the handles to the inserted
  // nodes would lose their meaning.
  ASSERT_EQ(racine.NombreFils(), 3u);
  EXPECT_EQ(racine.Fils()[0].Valeur(), "w");
  EXPECT_EQ(racine.Fils()[2].Valeur(), "y");
  EXPECT_EQ(racine.Texte(), "wxy");
}

TEST(DocumentXml, CDataSectionsAreWrittenAndReadBack) {
  TDocumentXml doc = TDocumentXml::Charger("<a/>");
  TNoeudXml racine = doc.ElementDocument();
  racine.AjouterFils(racine.CreerCData("<b>x & y</b>"));
  racine.AjouterFils(racine.CreerCData(""));
  EXPECT_EQ(doc.EnTexte(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<a><![CDATA[<b>x & y</b>]]><![CDATA[]]></a>\n");
  // The parser drops the empty section.
  const TDocumentXml relu = TDocumentXml::Charger(doc.EnTexte());
  ASSERT_EQ(relu.ElementDocument().NombreFils(), 1u);
  EXPECT_EQ(relu.ElementDocument().PremierFils().Type(), TypeNoeudXml::CData);
  EXPECT_EQ(relu.ElementDocument().PremierFils().Valeur(), "<b>x & y</b>");
  // A section cannot hold its own end: it is written over two.
  TDocumentXml fin = TDocumentXml::Charger("<a/>");
  fin.ElementDocument().AjouterFils(fin.ElementDocument().CreerCData("x]]>y"));
  EXPECT_EQ(TDocumentXml::Charger(fin.EnTexte()).ElementDocument().Texte(), "x]]>y");
}

TEST(DocumentXml, MovesNodesAndKeepsRemovedOnesUsable) {
  TDocumentXml doc = TDocumentXml::Charger("<a><b/><c/><d/></a>");
  TNoeudXml racine = doc.ElementDocument();
  TNoeudXml d = racine.DernierFils();
  // Inserting a node that is already in the tree moves it: d is written once, at the front.
  racine.InsererAvant(d, racine.PremierFils());
  TNoeudXml c = racine.SelectionnerNoeud("c");
  racine.RetirerFils(c);
  EXPECT_EQ(doc.EnTexte(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a><d/><b/></a>\n");
  // The handle still works after the removal; only its parent is gone.
  EXPECT_EQ(c.Nom(), "c");
  EXPECT_FALSE(c.Parent());
  EXPECT_THROW(d.AjouterFils(racine), EXmlPlateforme);  // an ancestor inside its descendant
}

TEST(DocumentXml, SelectsWithXPathFromANode) {
  TDocumentXml doc = TDocumentXml::Charger("<r><s><e i=\"1\">u</e><e i=\"2\">v</e></s></r>");
  const TNoeudXml racine = doc.ElementDocument();
  EXPECT_EQ(racine.SelectionnerNoeuds("s/e").size(), 2u);
  EXPECT_EQ(racine.SelectionnerNoeud("s/e[@i=\"2\"]/text()").Valeur(), "v");
  // No match is not an error: the node returned tests as false.
  EXPECT_FALSE(racine.SelectionnerNoeud("absent"));
  EXPECT_THROW(racine.SelectionnerNoeuds("s/e["), EXmlPlateforme);
  // A valid expression, but its result is a number and not a set of nodes.
  EXPECT_THROW(racine.SelectionnerNoeuds("count(s)"), EXmlPlateforme);
}

TEST(DocumentXml, RefusesHostileTexts) {
  const std::string profond = std::string(50, '<');
  std::string imbrique;
  for (int i = 0; i < 30; ++i) imbrique += "<e>";
  for (int i = 0; i < 30; ++i) imbrique += "</e>";
  TLimitesLectureXml limites;
  limites.FProfondeurMax = 20;
  EXPECT_THROW(TDocumentXml::Charger(imbrique, limites), EXmlPlateforme);
  // The limit is inclusive: thirty nested elements fail at 20 and pass at 30.
  limites.FProfondeurMax = 30;
  EXPECT_NO_THROW(TDocumentXml::Charger(imbrique, limites));
  limites.FTailleMax = 10;
  // Seventeen bytes against ten; the depth limit of 30 plays no part.
  EXPECT_THROW(TDocumentXml::Charger("<a>0123456789</a>", limites), EXmlPlateforme);
  EXPECT_THROW(TDocumentXml::Charger("<a><b></a>"), EXmlPlateforme);
  EXPECT_THROW(TDocumentXml::Charger(profond), EXmlPlateforme);
  // An external entity is neither fetched nor expanded.
  TDocumentXml doc =
      TDocumentXml::Charger("<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a>&x;</a>");
  EXPECT_EQ(doc.ElementDocument().Texte().find("root:"), std::string::npos);
}

TEST(DocumentXml, BoundPrefixesSelectByNamespaceNotByPrefix) {
  TDocumentXml doc = TDocumentXml::Charger(
      "<r xmlns:a=\"urn:un\"><a:x>1</a:x><b:x xmlns:b=\"urn:deux\">2</b:x>"
      "<c:x xmlns:c=\"urn:un\">3</c:x></r>");
  // Each namespace is listed once, in document order, although two prefixes declare the first one.
  EXPECT_EQ(doc.EspacesDeNomsDeclares(), (std::vector<std::string>{"urn:un", "urn:deux"}));
  EXPECT_THROW(doc.ElementDocument().SelectionnerNoeuds("p:x"), EXmlPlateforme);
  doc.DeclarerPrefixeXPath("p", "urn:deux");
  // Binding a prefix again replaces its namespace, so p now finds elements 1 and 3, written with
  // prefixes a and c, and no longer element 2.
  doc.DeclarerPrefixeXPath("p", "urn:un");
  const auto noeuds = doc.ElementDocument().SelectionnerNoeuds("p:x");
  ASSERT_EQ(noeuds.size(), 2u);
  EXPECT_EQ(noeuds[0].Texte(), "1");
  EXPECT_EQ(noeuds[1].Texte(), "3");
}

}  // namespace
}  // namespace calvane
