// The months choice box through the listener: the reply's nodes as the browser receives them.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "application/tests/serveur/EspacesServeurHttpEssai.h"

namespace calvane::espaces_essai {
namespace {

// The teacher asks for the months of the year: they come as nodes of the reply, each month a
// bare "Periode" of kind 7 with its first and last days, and nothing in the JSON data.
TEST_F(EspacesApplicationServeurHttpBaseDemo, TheMonthsOfTheYearComeAsNodesOfTheReply) {
  const boost::json::object mois =
      AppelXmlDeDupont("ListeMois", TypeGenreOngletInternet::Onglet_Accueil, "<ListeMois/>");
  ASSERT_FALSE(AvecErreur(mois)) << boost::json::serialize(mois);
  const std::string xml = XmlDeReponse(mois);
  EXPECT_NE(xml.find("<ListeMoisReponse><ListePeriodes><Periode G=\"7\" L=\""), std::string::npos)
      << xml;
  const size_t premier = xml.find("<Periode G=\"7\"");
  ASSERT_NE(premier, std::string::npos) << xml;
  const std::string periode = xml.substr(premier, xml.find("</Periode>", premier) - premier);
  EXPECT_NE(periode.find("<DateDebut T=\"7\">"), std::string::npos) << periode;
  EXPECT_NE(periode.find("<DateFin T=\"7\">"), std::string::npos) << periode;
  EXPECT_EQ(boost::json::serialize(mois).find("\"ListePeriodes\""), std::string::npos)
      << boost::json::serialize(mois);
}

}  // namespace
}  // namespace calvane::espaces_essai
