/*
 * Checks that the controls and the handlers of a call look at the same elements, whichever form
 * the parameters take. One reader is laid over an XML root and a JSON object, either of which may
 * be absent, and its findings are compared with what TXmlNoeudsReponse::Fils gives a handler. The
 * remaining tests cover removal, empty input and the comparison of names.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "sessions/reponses/LecteurParametresHttp.h"
#include "sessions/reponses/XmlNoeudsReponse.h"

namespace calvane {
namespace {

// The "N" of every element named Eleve, XML first, as the controls see them.
std::vector<std::string> NumerosEleves(const TLecteurParametresHttp& ALecteur) {
  std::vector<std::string> numeros;
  for (const TElementParametreHttp& element : ALecteur.Elements("Eleve")) {
    // An element comes from one form or the other: if its node is empty it was found in the JSON,
    // and FObjet is read instead.
    if (element.FNoeud)
      numeros.push_back("xml:" + element.FNoeud.Attribut("N"));
    else
      numeros.push_back("json:" + std::string(element.FObjet->at("N").as_string()));
  }
  return numeros;
}

// One call in both forms. An empty Xml stands for no XML at all, whereas Donnees is always parsed
// and needs at least "{}".
struct TFormeAppel {
  const char* Nom;
  const char* Xml;
  const char* Donnees;
  std::vector<std::string> Vus;
  // What a handler reading the root's child "Eleve" gets; empty for nothing.
  const char* LuParFils;
};

class FormesDUnAppel : public ::testing::TestWithParam<TFormeAppel> {};

TEST_P(FormesDUnAppel, EveryNamedPupilIsSeenWhateverTheForm) {
  const TFormeAppel& forme = GetParam();
  TDocumentXml document;
  // Declared outside the block, with its document, so that both last until the end of the test;
  // without XML the root stays an empty node.
  TNoeudXml racine;
  if (*forme.Xml) {
    document = TDocumentXml::Charger(forme.Xml);
    racine = document.ElementDocument();
  }
  const boost::json::object donnees = boost::json::parse(forme.Donnees).as_object();
  const TLecteurParametresHttp lecteur(racine, &donnees);
  EXPECT_EQ(NumerosEleves(lecteur), forme.Vus);
  // Fils looks at direct children only. In the "Imbrique" case the reader sees 8 and then 7, while
  // this gives 7.
  const TNoeudXml lu = TXmlNoeudsReponse::Fils(racine, "Eleve");
  EXPECT_EQ(lu ? lu.Attribut("N") : std::string(), forme.LuParFils);
  // The node a handler reads is one the controls have seen.
  if (lu) {
    // Compares the nodes themselves and not their "N", so a different element with an equal number
    // would not pass.
    bool vu = false;
    for (const TElementParametreHttp& element : lecteur.Elements("Eleve"))
      vu = vu || element.FNoeud == lu;
    EXPECT_TRUE(vu);
  }
}

// The expected lists fix the order: XML before JSON, each from first to last. Nested JSON arrays
// are entered too, so the pupils at the three depths come out as 9, 10, 11.
INSTANTIATE_TEST_SUITE_P(
    Lecteur, FormesDUnAppel,
    ::testing::Values(
        TFormeAppel{"XmlSimple",
                    R"(<PageReleve><Periode N="1"/><Eleve N="7" G="4"/></PageReleve>)",
                    "{}",
                    {"xml:7"},
                    "7"},
        TFormeAppel{
            "EspaceDeNomsParDefaut",
            R"(<PageReleve xmlns="urn:x"><Periode N="1"/><Eleve N="7" G="4"/></PageReleve>)",
            "{}",
            {"xml:7"},
            "7"},
        TFormeAppel{"EspaceDeNomsPrefixe",
                    R"(<p:PageReleve xmlns:p="urn:x"><p:Eleve N="7" G="4"/></p:PageReleve>)",
                    "{}",
                    {"xml:7"},
                    "7"},
        TFormeAppel{"Imbrique",
                    R"(<PageReleve><Liste><y:Eleve xmlns:y="urn:y" N="8"/></Liste>)"
                    R"(<Eleve N="7"/></PageReleve>)",
                    "{}",
                    {"xml:8", "xml:7"},
                    "7"},
        TFormeAppel{"JSONDonnees", "", R"({"eleve":{"N":"9","G":4}})", {"json:9"}, ""},
        TFormeAppel{"JSONTableauxEtCasse",
                    "",
                    R"({"Eleve":{"N":"9"},"liste":[{"eleve":[{"N":"10"},[{"N":"11"}]]}]})",
                    {"json:9", "json:10", "json:11"},
                    ""},
        TFormeAppel{"LesDeuxALaFois",
                    R"(<PageReleve><Eleve N="7" G="4"/></PageReleve>)",
                    R"({"eleve":{"N":"9","G":4}})",
                    {"xml:7", "json:9"},
                    "7"}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(LecteurParametresHttp, RemovesEveryTeacherNodeWhateverItsNamespace) {
  TDocumentXml document = TDocumentXml::Charger(
      R"(<A xmlns="urn:x" xmlns:p="urn:p"><Professeur N="1"><Professeur N="2"/></Professeur>)"
      R"(<B><p:Professeur N="3"/></B><Eleve N="4"/></A>)");
  const TLecteurParametresHttp lecteur(document.ElementDocument(), nullptr);
  // Three nodes match but the count is 2: number 2 sits inside number 1 and goes with it, then the
  // prefixed number 3 is removed.
  EXPECT_EQ(lecteur.RetirerElementsXml("Professeur"), 2u);
  EXPECT_TRUE(lecteur.Elements("Professeur").empty());
  EXPECT_EQ(lecteur.Elements("Eleve").size(), 1u);
}

TEST(LecteurParametresHttp, VisitsNothingWithoutParameters) {
  const TLecteurParametresHttp lecteur(TNoeudXml(), nullptr);
  int visites = 0;
  lecteur.Parcourir([&](std::string_view, const TElementParametreHttp&) { ++visites; });
  EXPECT_EQ(visites, 0);
  // Only letter case is ignored; a longer name that merely begins with the other one does not
  // match.
  EXPECT_FALSE(TLecteurParametresHttp::NomsEquivalents("Eleves", "Eleve"));
  EXPECT_TRUE(TLecteurParametresHttp::NomsEquivalents("eLEVE", "Eleve"));
}

}  // namespace
}  // namespace calvane
