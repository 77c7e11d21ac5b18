// Deleting a group service on a server-made base: the group the distribution made goes with
// its service only when the caller allows it; a group made by hand always stays.

#include <gtest/gtest.h>

#include <string>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/notation/ServiceService.h"

namespace calvane {
namespace {

// One case: how the group was made, what the caller allows and whether the group is expected to be
// gone.
struct TCasGroupeDuService {
  // Used as the suffix of the test's name, so it must be unique among the cases and hold only
  // letters, digits or underscores.
  const char* Nom;
  bool ParRepartition;
  bool SuppressionAutorisee;
  bool GroupeSupprime;
};

class SuppressionServiceGroupeBase : public essai::TSuppressionRessourcesBase,
                                     public testing::WithParamInterface<TCasGroupeDuService> {
 protected:
  // The service's Creer is not given the distribution mark, so the group is created first and its
  // row is then rewritten with it.
  uint32_t Groupe(bool AParRepartition) {
    uint32_t groupe = 0;
    FLocale->GetProxyParInterface<IServiceGroupe>()->Creer("Latin", false, false, groupe);
    // The whole row is read back so that the rewrite changes the mark and keeps what the service
    // stored.
    TypeGroupe ligne = Table<TXiGroupe>().Donnees(groupe);
    ligne.CreeParRepartition = AParRepartition;
    Table<TXiGroupe>().Modifier(groupe, ligne);
    TypeRelationGroupeComposante composante{0, groupe, FClasse, TypeGenreRessource::Classe};
    Table<TXiRelationGroupeComposante>().Creer(composante);
    return groupe;
  }
  // Each call creates its own teacher, so two services of the same group share the subject and the
  // group but not the teacher.
  uint32_t ServiceDuGroupe(uint32_t AGroupe) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = ++FIdent;
    professeur.Nom = "DUPONT";
    TypeService service = Table<TXiService>().NouvelArticle();
    service.Ident = ++FIdent;
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = FMatiere;
    service.NumeroProfesseur = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    service.NumeroGroupe = AGroupe;
    return Table<TXiService>().TCustomXi::Creer(&service);
  }
};

TEST_P(SuppressionServiceGroupeBase, TheGroupGoesOnlyWhenMadeByTheDistributionAndAllowed) {
  const TCasGroupeDuService& cas = GetParam();
  const uint32_t groupe = Groupe(cas.ParRepartition);
  const uint32_t service = ServiceDuGroupe(groupe);

  // The second argument is the caller's permission to delete the group as well.
  FLocale->GetProxyParInterface<IServiceService>()->Supprimer(service, cas.SuppressionAutorisee);

  EXPECT_FALSE(Table<TXiService>().ArticleExiste(service));
  // The expected value says "deleted" and the table says "exists", hence the negation. For
  // DistribueNonAutorise the group still exists, so both sides are false.
  EXPECT_EQ(!Table<TXiGroupe>().ArticleExiste(groupe), cas.GroupeSupprime);
}

// The first case meets both conditions; each of the other two drops one of them, and the group is
// expected to stay.
INSTANTIATE_TEST_SUITE_P(Cas, SuppressionServiceGroupeBase,
                         testing::Values(TCasGroupeDuService{"DistribueAutorise", true, true, true},
                                         TCasGroupeDuService{"DistribueNonAutorise", true, false,
                                                             false},
                                         TCasGroupeDuService{"ManuelAutorise", false, true, false}),
                         [](const testing::TestParamInfo<TCasGroupeDuService>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

// A second service still names the group: deleting the first one leaves it.
TEST_F(SuppressionServiceGroupeBase, AGroupAnotherServiceNamesStays) {
  // A TEST_F has no parameter, so GetParam() cannot be called here and the mark is given directly.
  const uint32_t groupe = Groupe(true);
  const uint32_t premier = ServiceDuGroupe(groupe);
  const uint32_t second = ServiceDuGroupe(groupe);

  // The group is marked and the deletion allowed, as in the case where it goes, so what keeps it
  // here is the second service.
  FLocale->GetProxyParInterface<IServiceService>()->Supprimer(premier, true);

  EXPECT_TRUE(Table<TXiGroupe>().ArticleExiste(groupe));
  EXPECT_TRUE(Table<TXiService>().ArticleExiste(second));
}

}  // namespace
}  // namespace calvane
