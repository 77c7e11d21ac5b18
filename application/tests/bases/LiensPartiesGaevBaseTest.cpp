// The links of GAEV parts on a server-made base: the class-part verifier mends them through the
// base's part-link service, compulsory with every part outside the partition, none with a
// sister part.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_PartieDeClasse.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;
using testing::Not;

class LiensPartiesGaevBase : public essai::TSuppressionRessourcesBase {
 protected:
  TXiRelationPartiesDeClasse& Liens() { return Table<TXiRelationPartiesDeClasse>(); }
  uint32_t PartitionGaev(const std::string& ANom) {
    uint32_t numero = 0;
    FPartitions->Creer(ANom, FClasse, GAPAucun, true, numero);
    return numero;
  }
  uint32_t PartieSansLien(const std::string& ANom, uint32_t APartition) {
    uint32_t numero = 0;
    FParties->Creer(ANom, FClasse, APartition, false, numero);
    return numero;
  }
  void Lier(uint32_t APartie1, uint32_t APartie2, bool AObligatoire) {
    Liens().Creer(TypeRelationPartiesDeClasse{++FIdent, APartie1, APartie2, AObligatoire});
  }
  // The link from the first part to the second: absent, optional or compulsory.
  std::string Lien(uint32_t APartie1, uint32_t APartie2) {
    const uint32_t lien = Liens().LienDeParties(APartie1, APartie2);
    if (!lien) return "aucun";
    return Liens().Donnees(lien).Obligatoire ? "obligatoire" : "facultatif";
  }
  std::string Verifier() {
    TRef<IErreur> mere;
    TVerificateurTableMrv::CorrigerUnitaire<TVerificateurPartieDeClasse>(
        static_cast<TBaseXiMrv&>(*FBase), std::vector<std::unique_ptr<TVerificationUnitaire>>{},
        mere);
    return Messages(mere);
  }
};

// A GAEV part linked to its sister, not linked to one outer part and optionally to another: the
// three lines, the sister's first; the correction leaves it linked compulsorily to both outer
// parts and not to its sister, and a second run finds nothing.
TEST_F(LiensPartiesGaevBase, AGaevPartsLinksAreMendedThroughThePartLinkService) {
  const uint32_t gaev = PartitionGaev("Options");
  const uint32_t g1 = PartieSansLien("G1", gaev);
  const uint32_t g2 = PartieSansLien("G2", gaev);
  const uint32_t autre = Partition("Groupes");
  const uint32_t o1 = PartieSansLien("O1", autre);
  const uint32_t o2 = PartieSansLien("O2", autre);
  for (uint32_t lien : Liens().ListeNumeros()) Liens().TCustomXi::Supprimer(lien);
  Lier(g1, g2, true);
  Lier(g2, g1, true);
  Lier(g1, o2, false);
  for (uint32_t externe : {o1, o2}) {
    Lier(g2, externe, true);
    Lier(externe, g2, true);
  }
  Lier(o2, g1, false);

  const std::string rapport = Verifier();

  EXPECT_THAT(rapport,
              HasSubstr("Les parties G1 et G2 sont liées alors qu'elles appartiennent à la même "
                        "partition GAEV.\r\nLa partie GAEV G1 n'est pas liée à la partie O1 qui "
                        "n'apartient pas à la même partition.\r\nLa partie GAEV G1 est liée à la "
                        "partie O2 qui n'apartient pas à la même partition, mais ce lien n'est "
                        "pas obligatoire.\r\nCorrection des liens de parties pour la partie "
                        "GAEVG1"));
  EXPECT_THAT(rapport, Not(HasSubstr("La partie GAEV G2")));
  EXPECT_THAT(rapport, Not(HasSubstr("Suppression")));
  EXPECT_EQ(Lien(g1, g2), "aucun");
  EXPECT_EQ(Lien(g1, o1), "obligatoire");
  EXPECT_EQ(Lien(g1, o2), "obligatoire");
  EXPECT_EQ(Lien(g2, o1), "obligatoire");
  for (uint32_t partie : {g1, g2, o1, o2})
    EXPECT_TRUE(Table<TXiPartieDeClasse>().ArticleExiste(partie));
  EXPECT_THAT(Verifier(), Not(HasSubstr("GAEV")));
}

// Parts of a partition that is not GAEV are not asked to be linked.
TEST_F(LiensPartiesGaevBase, PartsOutsideAGaevPartitionPass) {
  const uint32_t premiere = Partition("Groupes");
  const uint32_t seconde = Partition("Langues");
  const uint32_t a = PartieSansLien("A", premiere);
  PartieSansLien("B", premiere);
  PartieSansLien("C", seconde);
  for (uint32_t lien : Liens().ListeNumeros()) Liens().TCustomXi::Supprimer(lien);
  Lier(a, a + 1, true);
  Lier(a + 1, a, true);

  EXPECT_THAT(Verifier(), Not(HasSubstr("GAEV")));
  EXPECT_EQ(Lien(a, a + 1), "obligatoire");
}

}  // namespace
}  // namespace calvane
