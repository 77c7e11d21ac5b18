// The portal's reply read into (kind, login, CAS login) items.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/administration/ReponseRequetesENT.h"

namespace calvane {
namespace {

// Feeds reply texts to LireReponseRequetesENT and compares the couples it yields with the expected
// items, in order. Lire passes the text as bytes and copies each couple into a TypeItemLu, a plain
// value that can be compared. A table covers section order, prefixes, incomplete items and
// malformed text. Separate tests build replies too large to write out: nested entities, deep
// nesting and a text above the size bound. A reply that cannot be read shows up as an empty list,
// not as an exception.
struct TypeItemLu {
  TypeGenrePersonneENT Genre;
  std::string IdCalvane;
  std::string IdCas;
  // Compares all three fields, which is what allows EXPECT_EQ to work on whole vectors of items.
  bool operator==(const TypeItemLu&) const = default;
};

// The reader gets a view over ATexte's own bytes, so the text has to stay alive for the whole
// loop; the items returned hold their own strings.
std::vector<TypeItemLu> Lire(const std::string& ATexte) {
  std::vector<TypeItemLu> items;
  for (const TypeCoupleCle& couple :
       LireReponseRequetesENT({reinterpret_cast<const uint8_t*>(ATexte.data()), ATexte.size()}))
    items.push_back({couple.Genre, couple.NodeIdCalvane.Valeur(), couple.NodeIdENT.Valeur()});
  return items;
}

// Declares the rie prefix, without which the rows that write rie: names would not be well-formed
// for a namespace-aware parser.
constexpr const char* kEspace = "xmlns:rie=\"http://exemple.test/echangesidentifiantscas\"";

struct TypeCasReponse {
  const char* Nom;
  std::string Texte;
  std::vector<TypeItemLu> Attendus;
};

using G = TypeGenrePersonneENT;

class ReponseRequetesENT : public ::testing::TestWithParam<TypeCasReponse> {};

TEST_P(ReponseRequetesENT, ReadsTheItemsHoldingBothLogins) {
  EXPECT_EQ(Lire(GetParam().Texte), GetParam().Attendus);
}

// In AnItemWithoutIdCasIsSkipped, r1 has no IdCas and Autre has both attributes but the wrong
// element name, so r2 alone remains. NotXml leaves its tags open and gives no item.
INSTANTIATE_TEST_SUITE_P(
    Cas, ReponseRequetesENT,
    ::testing::Values(
        // The sections are read in the fixed order of the kinds, not in the reply's.
        TypeCasReponse{"SectionsInTheKindsOrder",
                       std::string("<rie:Reponse ") + kEspace +
                           "><rie:Personnels><rie:Personnel IdCalvane=\"p\" IdCas=\"cp\"/>"
                           "</rie:Personnels><rie:Enseignants><rie:Enseignant IdCalvane=\"e\" "
                           "IdCas=\"ce\"/></rie:Enseignants></rie:Reponse>",
                       {{G::Enseignant, "e", "ce"}, {G::Personnel, "p", "cp"}}},
        // Another prefix, or none, for the exchange format: the local names decide.
        TypeCasReponse{"AnyPrefixOrNone",
                       "<R xmlns:x=\"urn:autre\"><x:Eleves><x:Eleve IdCalvane=\"a\" IdCas=\"b\"/>"
                       "</x:Eleves><MaitresStage><MaitreStage IdCalvane=\"m\" IdCas=\"cm\"/>"
                       "</MaitresStage></R>",
                       {{G::Eleve, "a", "b"}, {G::MaitreStage, "m", "cm"}}},
        TypeCasReponse{"AnItemWithoutIdCasIsSkipped",
                       std::string("<rie:R ") + kEspace +
                           "><rie:Responsables><rie:Responsable IdCalvane=\"r1\"/>"
                           "<rie:Responsable IdCalvane=\"r2\" IdCas=\"c2\"/><rie:Autre "
                           "IdCalvane=\"x\" IdCas=\"y\"/></rie:Responsables></rie:R>",
                       {{G::Responsable, "r2", "c2"}}},
        // Sections are looked for under the root only.
        TypeCasReponse{"ASectionDeeperThanTheRootIsIgnored",
                       "<R><Z><Personnels><Personnel IdCalvane=\"p\" IdCas=\"c\"/></Personnels>"
                       "</Z><InspecteursPedagogiques><InspecteurPedagogique IdCalvane=\"i\" "
                       "IdCas=\"ci\"/></InspecteursPedagogiques></R>",
                       {{G::InspecteurPedagogique, "i", "ci"}}},
        TypeCasReponse{"NotXml", "<R><Eleves>", {}}, TypeCasReponse{"Empty", "", {}},
        // An entity is not put in place of its reference: a reply declaring one is not read.
        TypeCasReponse{"EntitiesAreNotSubstituted",
                       "<!DOCTYPE R [<!ENTITY e \"intrus\">]><R><Eleves><Eleve "
                       "IdCalvane=\"&e;\" IdCas=\"c\"/></Eleves></R>",
                       {}}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(ReponseRequetesENTHostile, ABillionLaughsOrAnOverDeepReplyGivesNothing) {
  std::string rires = "<!DOCTYPE R [<!ENTITY a \"hahahahahahahahahaha\">";
  // Each of the ten entities b to k refers ten times to the one before it, so expanding k would
  // produce 10^10 copies of a from a text of well under a thousand characters.
  for (char entite = 'b'; entite <= 'k'; ++entite) {
    rires += std::string("<!ENTITY ") + entite + " \"";
    for (int i = 0; i < 10; ++i) rires += std::string("&") + static_cast<char>(entite - 1) + ";";
    rires += "\">";
  }
  rires += "]><R><Eleves><Eleve IdCalvane=\"&k;\" IdCas=\"c\"/></Eleves></R>";
  EXPECT_TRUE(Lire(rires).empty());

  std::string profond;
  // The item at the centre has both logins, so the depth around it is what this reply puts to the
  // test.
  for (int i = 0; i < 100; ++i) profond += "<Eleves>";
  profond += "<Eleve IdCalvane=\"a\" IdCas=\"b\"/>";
  for (int i = 0; i < 100; ++i) profond += "</Eleves>";
  EXPECT_TRUE(Lire("<R>" + profond + "</R>").empty());
}

TEST(ReponseRequetesENTHostile, AReplyAboveTheBoundIsNotRead) {
  std::string grande = "<R><Eleves><Eleve IdCalvane=\"a\" IdCas=\"b\"/>";
  // Spaces between elements keep the reply well-formed, and its item is complete. The padding
  // alone equals the bound, so the tags around it take the text over.
  grande += std::string(KTailleMaxReponseENT, ' ');
  grande += "</Eleves></R>";
  EXPECT_TRUE(Lire(grande).empty());
}

}  // namespace
}  // namespace calvane
