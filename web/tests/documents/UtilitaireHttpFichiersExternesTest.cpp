#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/documents/UtilitaireHttpFichiersExternes.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

TEST(UtilitaireHttpFichiersExternesTest, TailleMaxDocJointEnMilliers) {
  std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  CreerLignesSpecialesWebEssai(*base);
  TXmlDonnee xmlDonnee{*base};
  TRef<TUtilitaireHttpFichiersExternes> fichiers =
      Creer<TUtilitaireHttpFichiersExternes>(*base, xmlDonnee);
  struct Cas {
    int32_t Taille;
    const char* Attendu;
  };
  const Cas cas[] = {{1024, "1024000"}, {2, "2000"}, {0, "0"}, {-3, "0"}, {5000000, "4294967295"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Taille);
    base->Blocs().Configuration->SetTailleMaxDocJointEtablissement(c.Taille);
    boost::json::object parent{{"Autre", 1}};
    fichiers->AjouterTailleMaxDocJoint(parent);
    const boost::json::value attendu = {{"Autre", 1},
                                        {"TailleMaxDocJoint", {{"_T", 1}, {"V", c.Attendu}}}};
    EXPECT_EQ(boost::json::value(parent), attendu) << boost::json::serialize(parent);
  }
}

}  // namespace
}  // namespace calvane
