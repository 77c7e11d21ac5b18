// The pupils' home page through the listener: the last grades widget as the browser receives it.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "application/tests/serveur/EspacesServeurHttpEssai.h"

namespace calvane::espaces_essai {
namespace {

// The demonstration with the home page's grades and class mean published, and a pupil of no
// class who still holds a 5 in Léa's maths assessment.
class EspacesApplicationServeurHttpAccueilDemo : public EspacesApplicationServeurHttpBaseDemo {
 protected:
  EspacesApplicationServeurHttpAccueilDemo() { FOptionsDonnees = {"--base-demo-moyenne-accueil"}; }
};

// Léa is the only pupil of 4A graded: the mean beside her 15 is hers, the grade of a pupil who
// is no longer in the class does not pull it down to 10.
TEST_F(EspacesApplicationServeurHttpAccueilDemo, TheMeanBesideALastGradeIsTheServicesOnly) {
  const boost::json::object accueil = AccueilDeLea();
  const std::string xml = XmlDeReponse(accueil);
  const size_t maths = xml.find(R"(L="MATHEMATIQUES")");
  ASSERT_NE(maths, std::string::npos) << boost::json::serialize(accueil);
  const size_t debut = xml.rfind("<Devoir>", maths);
  ASSERT_NE(debut, std::string::npos) << xml;
  const std::string devoir = xml.substr(debut, xml.find("</Devoir>", maths) - debut);
  EXPECT_NE(devoir.find(R"(<Note T="10">15,00</Note>)"), std::string::npos) << devoir;
  EXPECT_NE(devoir.find(R"(<Moyenne T="10">15,00</Moyenne>)"), std::string::npos) << devoir;
}

}  // namespace
}  // namespace calvane::espaces_essai
