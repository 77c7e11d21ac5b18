#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/stockage/VerificationArticles.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServiceDevoirEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_RelationDevoirService.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

// Moves the assessment in its table, as the real service does.
class TServiceDevoirLiensEssai : public TObjetInterfacable, public TServiceDevoirNeutreEssai {
  CALVANE_CLASSE(TServiceDevoirLiensEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceDevoir)

 public:
  explicit TServiceDevoirLiensEssai(TXiDevoir& ADevoirs) : FDevoirs(ADevoirs) {}
  void ModifierService(uint32_t ADevoir, uint32_t AService, bool AMettreAJour) override {
    ++Appels;
    EXPECT_FALSE(AMettreAJour);
    TypeDevoir devoir = FDevoirs.Donnees(ADevoir);
    devoir.NumeroService = AService;
    FDevoirs.TCustomXi::Modifier(ADevoir, &devoir);
  }
  int32_t Appels = 0;

 private:
  TXiDevoir& FDevoirs;
};

struct TCasLienDevoir {
  const char* Nom;
  bool DejaSurLeService;  // the assessment already names the link's service
  bool EleveDeLaClasse;   // the graded pupil sits in the link service's class
  bool Corriger;          // false: a run that only tests
  bool LienGarde;
  bool DevoirDeplace;
  bool Incoherent;
};

// Two class services of the generated school; the assessment, on the second
// class's service, is linked to the first's, and one pupil is graded.
class LiensDevoirService : public testing::TestWithParam<TCasLienDevoir> {
 protected:
  LiensDevoirService() {
    auto& annee = ParametresDeBase<TParametresAnnee>(*FEcole.FBase);
    annee.SetPremiereDate(EncoderDate(2025, 9, 1));
    annee.SetDerniereDate(EncoderDate(2026, 7, 3));
    auto& relations = FEcole.Table<TXiRelationRessourceEleve>();
    for (uint32_t numero : relations.ListeNumeros()) {
      TypeRelationRessourceEleve ligne = relations.Donnees(numero);
      ligne.DateDebut = EncoderDate(2025, 9, 1);
      ligne.DateFin = EncoderDate(2026, 7, 3);
      relations.TCustomXi::Modifier(numero, &ligne);
      if (ligne.GenreRessource == Classe)
        FClasseDEleve.emplace_back(ligne.NumeroEleve, ligne.NumeroRessource);
    }
    FServices.Ajouter<IServiceDevoir>(FFaux);
  }
  template <class X, class F>
  uint32_t Rangee(F ARemplir) {
    auto& table = FEcole.Table<X>();
    auto article = table.NouvelArticle();
    article.Ident = FEcole.NouvelIdentBrut();
    ARemplir(article);
    return table.TCustomXi::Creer(&article);
  }
  template <class X>
  uint32_t Premier() {
    for (uint32_t numero : FEcole.Table<X>().ListeNumeros()) return numero;
    return 0;
  }
  uint32_t ServiceDeClasse(uint32_t AClasse) {
    return Rangee<TXiService>([&](TypeService& A) {
      A.GenreService = GS_Matiere;
      A.NumeroMatiere = Premier<TXiMatiere>();
      A.NumeroProfesseur = Premier<TXiProfesseur>();
      A.NumeroClasse = AClasse;
      A.IdentServicePere = A.Ident;
    });
  }

  essai::TEcoleVerifieeEssai FEcole{2, 2};
  essai::TServicesBaseEssai FServices{*FEcole.FBase};
  TRef<TServiceDevoirLiensEssai> FFaux = Creer<TServiceDevoirLiensEssai>(FEcole.Table<TXiDevoir>());
  std::vector<std::pair<uint32_t, uint32_t>> FClasseDEleve;
};

TEST_P(LiensDevoirService, TheAssessmentFollowsItsLinkOnlyWhenItsPupilsAllowIt) {
  const TCasLienDevoir& cas = GetParam();
  ASSERT_GE(FClasseDEleve.size(), 2u);
  const uint32_t classe = FClasseDEleve[0].second;
  uint32_t autre = 0;
  uint32_t eleveAutre = 0;
  for (const auto& [eleve, sienne] : FClasseDEleve)
    if (sienne != classe) {
      autre = sienne;
      eleveAutre = eleve;
    }
  ASSERT_NE(autre, 0u);
  const uint32_t lie = ServiceDeClasse(classe);
  const uint32_t ailleurs = ServiceDeClasse(autre);
  const uint32_t devoir = Rangee<TXiDevoir>([&](TypeDevoir& A) {
    A.NumeroService = cas.DejaSurLeService ? lie : ailleurs;
    A.DateDevoir = EncoderDate(2026, 1, 12);
  });
  Rangee<TXiNoteDEleve>([&](TypeNoteDEleve& A) {
    A.NumeroDevoir = devoir;
    A.NumeroEleve = cas.EleveDeLaClasse ? FClasseDEleve[0].first : eleveAutre;
    A.Note = 1200;
  });
  const uint32_t lien = Rangee<TXiRelationDevoirService>([&](TypeRelationDevoirService& A) {
    A.NumeroDevoir = devoir;
    A.NumeroService = lie;
  });
  ASSERT_NE(lien, 0u);

  TRef<IErreur> mere;
  if (cas.Corriger) {
    TVerificateurTableMrv::CorrigerUnitaire<TVerificateurRelationDevoirService>(
        *FEcole.FBase, std::vector<std::unique_ptr<TVerificationUnitaire>>{}, mere);
  } else {
    TVerificateurRelationDevoirService verificateur(*FEcole.FBase);
    verificateur.Initialiser();
    const TRef<IOptionsVerification> options = CreerOptionsVerification(kVerifSansAbandon);
    mere = verificateur.VerifierSpecifiques(options.get(), {});
  }

  EXPECT_EQ(FEcole.Table<TXiRelationDevoirService>().ArticleExiste(lien), cas.LienGarde);
  EXPECT_EQ(FEcole.Table<TXiDevoir>().Donnees(devoir).NumeroService,
            cas.DevoirDeplace || cas.DejaSurLeService ? lie : ailleurs);
  EXPECT_EQ(FFaux->Appels, cas.DevoirDeplace ? 1 : 0);
  const std::string ligne = ">TXiRelationDevoirService>" + std::to_string(lien) + "> ";
  if (cas.Incoherent)
    EXPECT_THAT(Messages(mere), HasSubstr(ligne + "NumeroService incohérent"));
  else
    EXPECT_THAT(Messages(mere), testing::Not(HasSubstr(ligne)));
  if (cas.Incoherent && !cas.LienGarde)
    EXPECT_THAT(Messages(mere),
                HasSubstr("NumeroService incohérent\r\nSuppression article effectuée"));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LiensDevoirService,
    testing::Values(
        TCasLienDevoir{"AlreadyOnTheService", true, false, true, true, false, false},
        TCasLienDevoir{"PupilsInTheClassMoveTheAssessment", false, true, true, true, true, false},
        TCasLienDevoir{"ATestOnlyRunReportsInsteadOfMoving", false, true, false, true, false, true},
        TCasLienDevoir{"APupilElsewhereDeletesTheLink", false, false, true, false, false, true},
        TCasLienDevoir{"APupilElsewhereInATestOnlyRun", false, false, false, true, false, true}),
    [](const testing::TestParamInfo<TCasLienDevoir>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
