// A normal child course holding a resource its father lacks, with a stand-in course facade
// that records what the check asks of it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServiceCoursEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_Cours.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::SemainesBaseXiMrv;
using essai::TEcoleVerifieeEssai;
using testing::HasSubstr;

// Answers two requests: Deposer, which is noted and leaves the row as it is, and
// ModifierRessources, which is noted and then either refused or carried out by adding a link. The
// arguments are checked inside the calls with EXPECT, so a wrong one fails the running test
// without stopping the correction.
class TRessourcesPereEssai : public TObjetInterfacable, public TServiceCoursNonAttendu {
  CALVANE_CLASSE(TRessourcesPereEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCours)

 public:
  TRessourcesPereEssai(TEcoleVerifieeEssai& AEcole, bool ARefuser)
      : FEcole(AEcole), FRefuser(ARefuser) {}
  std::vector<std::string> Appels;

  using TServiceCoursNonAttendu::Deposer;
  TypeRefus Deposer(const TypeDateEffet&, uint32_t ACours, const TypeDomaine& ADomaine,
                    TypeOptionsDeposeCours AOptions) override {
    EXPECT_EQ(ADomaine, SemainesBaseXiMrv(1, 52));
    EXPECT_TRUE(AOptions.Contient(cAutoriserDeposeVerrouilles) &&
                AOptions.Contient(cExtraireCoursDepose));
    // The father stays placed in the table: what is tested is the request, not its effect.
    Appels.push_back("Deposer " + std::to_string(ACours));
    return {};
  }
  using TServiceCoursNonAttendu::ModifierRessources;
  TypeRefus ModifierRessources(const TypeDateEffet&, uint32_t ACours, TypeGenreRessource AGenre,
                               uint32_t ARemplacee, uint32_t ARemplacante,
                               const TypeDomaine& ADomaine, TypeOptionsModifRessource) override {
    EXPECT_EQ(ADomaine, SemainesBaseXiMrv(1, 52));
    // Noted before the refusal is decided, so a refused request counts too. Replacing resource 0
    // by 31 on course 7 gives "Ressources 7 ", the kind's number, then " 0>31".
    Appels.push_back("Ressources " + std::to_string(ACours) + " " +
                     std::to_string(static_cast<int>(AGenre)) + " " + std::to_string(ARemplacee) +
                     ">" + std::to_string(ARemplacante));
    if (FRefuser) return {CODE_REFUS_COURS_VERROUILLE};
    // Does what an accepted request promises: the father now holds the new resource over weeks 1
    // to 52, so the check finds it there when it looks at the child again.
    auto& liens = FEcole.Table<TXiRelationCoursRessource>();
    TypeRelationCoursRessource lien = liens.NouvelArticle();
    lien.Ident = FEcole.NouvelIdentBrut();
    lien.NumeroCours = ACours;
    lien.GenreRessource = AGenre;
    lien.NumeroRessource = ARemplacante;
    lien.DomaineRelation = SemainesBaseXiMrv(1, 52);
    liens.TCustomXi::Creer(&lien);
    return {};
  }

 private:
  // Held by reference: the school has to outlive the service, which the declaration order in the
  // test ensures.
  TEcoleVerifieeEssai& FEcole;
  bool FRefuser;
};

// The father is unplaced once, then takes the child's teacher; refused, the correction says so
// and the child, still holding what its father lacks, is deleted at the second correction.
// Either way the service is asked once.
TEST(VerificateurRessourcesDeCoursFils, TheFatherTakesTheChildsTeacherOrTheChildGoes) {
  // Each answer gets a school of its own, since a run writes its corrections into the base.
  for (const bool refuser : {false, true}) {
    SCOPED_TRACE(refuser);
    TEcoleVerifieeEssai ecole(5, 3);
    auto& cours = ecole.Table<TXiCours>();
    uint32_t pere = 0, fils = 0;
    // Looks for the first placed child and its father. The test on fils comes first and blocks
    // later matches, so the two numbers stay a pair although the loops run to their end.
    for (uint32_t candidat : cours.NumerosCoursPeresNormaux())
      for (uint32_t enfant : cours.NumerosCoursFils(candidat))
        if (!fils && cours.Donnees(enfant).EstPlace()) {
          pere = candidat;
          fils = enfant;
        }
    ASSERT_NE(fils, 0u);
    auto& professeurs = ecole.Table<TXiProfesseur>();
    // A teacher created for the test is held by no course yet, so the father is certain to lack it
    // once it is linked to the child.
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Ident = ecole.NouvelIdentBrut();
    professeur.Nom = "SEULFILS";
    const uint32_t prof = professeurs.TCustomXi::Creer(&professeur);
    auto& liens = ecole.Table<TXiRelationCoursRessource>();
    TypeRelationCoursRessource lien = liens.NouvelArticle();
    lien.Ident = ecole.NouvelIdentBrut();
    // The link goes to the child alone; that is the whole fault.
    lien.NumeroCours = fils;
    lien.GenreRessource = Professeur;
    lien.NumeroRessource = prof;
    lien.DomaineRelation = SemainesBaseXiMrv(1, 52);
    liens.TCustomXi::Creer(&lien);
    // The service is created once the fault is in place, and its registration object lives until
    // the end of the turn, so it covers the run.
    const TRef<TRessourcesPereEssai> service = Creer<TRessourcesPereEssai>(ecole, refuser);
    essai::TServicesBaseEssai services(*ecole.FBase);
    services.Ajouter<IServiceCours>(service);

    TRef<IErreur> mere;
    TVerificateurTableMrv::CorrigerUnitaire<TVerificateurCours>(
        *ecole.FBase, std::vector<std::unique_ptr<TVerificationUnitaire>>{}, mere);

    const std::string texte = Messages(mere);
    // Expected for both answers: the finding is made before the service is asked for anything.
    EXPECT_THAT(texte, HasSubstr("TVerificateurRessourcesDeCoursFils>TXiCours>" +
                                 std::to_string(fils) +
                                 "> Cours fils avec ressources pas dans le père"));
    // The replaced resource is 0, so this is a plain addition to the father that takes nothing
    // away from it.
    const std::string ajout = "Ressources " + std::to_string(pere) + " " +
                              std::to_string(static_cast<int>(Professeur)) + " 0>" +
                              std::to_string(prof);
    // The equality covers order and count. The father is unplaced before its resources change, and
    // after a refusal neither request is made a second time.
    EXPECT_EQ(service->Appels,
              (std::vector<std::string>{"Deposer " + std::to_string(pere), ajout}));
    if (refuser) {
      // Tested again, the second correction is the pattern's deletion of the row (which the
      // course table refuses while the child is still linked to its father).
      EXPECT_THAT(texte, HasSubstr("Erreur à la correction TVerificateurRessourcesDeCoursFils\r\n"
                                   "Cours fils avec ressources pas dans le père\r\n"
                                   "Suppression article"));
    } else {
      // Accepted, the child survives and the teacher can be found among the father's links.
      EXPECT_TRUE(cours.ArticleExiste(fils));
      EXPECT_FALSE(liens.NumerosDeCoursEtRessource(pere, Professeur, prof).empty());
    }
  }
}

}  // namespace
}  // namespace calvane
