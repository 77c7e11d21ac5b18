// A weighting deleted in a server-made base hands its course-resource links, forecast
// services, forecast structures and entry precisions to the default weighting through their
// services, curriculum subjects with theirs included; a course the course facade refuses or one
// service refusing leaves the weighting and every row as they were.

#include <gtest/gtest.h>

#include <vector>

#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/BaseServeurEssai.h"
#include "foundation/erreurs/Resultat.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"
#include "schooldata/cours/Types_TraitementEmploiDuTemps.h"
#include "schooldata/matieres/ServiceMatiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/relations/ImplServiceMrv_SaisiePrecision.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/cours/RuzTableMrv_Ponderation.h"
#include "storage/tables/niveaux/ServiceRelationMatiereMEF.h"
#include "storage/tables/notation/ServicePonderation.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

// Moves the precisions as asked, then fails: the deletion around it must undo everything.
class TPrecisionsDefaillantesEssai : public TServiceSaisiePrecision {
  CALVANE_CLASSE(TPrecisionsDefaillantesEssai, TServiceSaisiePrecision)

 public:
  using TServiceSaisiePrecision::TServiceSaisiePrecision;
  // Overrides the array form because that is the call the tests need the deletion of a weighting
  // to reach. The precisions are already rewritten when the exception leaves, so a test that finds
  // them unchanged has seen a real rollback.
  TRef<IResultat> ModifierPonderationTableau(const std::vector<uint32_t>& ATableau,
                                             uint32_t APonderation,
                                             TypeOptionOperationTableau AOption) override {
    TServiceSaisiePrecision::ModifierPonderationTableau(ATableau, APonderation, AOption);
    // The result of the call above is dropped: the caller sees a plain Exception, which is the
    // type the tests expect.
    throw Exception("panne");
  }
};

// Changes the courses as asked, then reports the first of them refused, as a course of a
// locked or clashing week is.
class TCoursRefusantEssai : public TAPICoursNormal {
  CALVANE_CLASSE(TCoursRefusantEssai, TAPICoursNormal)

 public:
  using TAPICoursNormal::ModifierPonderation;
  using TAPICoursNormal::TAPICoursNormal;
  // The using-declaration above keeps the other overloads of this name visible, which this
  // override would otherwise hide. For this signature the override wins over the one brought in.
  TypeRefusMultiple ModifierPonderation(const std::vector<uint32_t>& AListeCours,
                                        const TypeDomaine& ADomaine,
                                        uint32_t APonderation) override {
    TypeRefusMultiple refus =
        TAPICoursNormal::ModifierPonderation(AListeCours, ADomaine, APonderation);
    // The refusal is added after the courses were changed and is returned, not thrown. The caller
    // has to read it and undo the change; the test expects EResultat from it.
    AjouterRefus(refus, CODE_REFUS_CONDITIONS_SPECIFIQUES, 0);
    return refus;
  }
};

// FPonderation is the weighting to delete and FDefaut the one that must replace it. The link,
// forecast service, structure and precision start on FPonderation; the course and the curriculum
// subject start on FDefaut, and a test that needs them on FPonderation moves them itself.
class SuppressionPonderationServeur : public testing::Test {
 protected:
  SuppressionPonderationServeur() {
    TSetupBaseXi::SetServices(*FServeur.FBase, FServeur.FLocale.get());
    FPonderations = FServeur.FLocale->GetProxyParInterface<IServicePonderation>();
    // The last argument is an output: the service writes the number of the new weighting into
    // FPonderation.
    FPonderations->Creer(3, 7, false, FPonderation);
    // The fixed rows, as a base set up for use holds them.
    TGestionnaireArticlesInitiauxPonderation(Table<TXiPonderation>(), FServeur.FBase.get())
        .CreerArticlesSysteme(false);
    // Read once the fixed rows exist. A test asserts that it is neither 0 nor FPonderation, since
    // otherwise the later comparisons would prove nothing.
    FDefaut = Table<TXiPonderation>().PonderationParDefaut();
    uint32_t matiere = 0;
    FServeur.FLocale->GetProxyParInterface<IServiceMatiere>()->Creer("Mathématiques", "MATHS", 0, 0,
                                                                     false, false, matiere);

    const uint32_t alternance = Nouveau<TXiAlternance>();
    TypeCours cours = Table<TXiCours>().NouvelArticle();
    cours.NumeroAlternance = alternance;
    cours.NumeroMatiere = matiere;
    cours.NumeroModalite = Nouveau<TXiModalite>();
    // On the default from the start, so the course service has no course to move unless a test
    // changes this row.
    cours.NumeroPonderation = FDefaut;
    FCours = Table<TXiCours>().Creer(cours);
    TypeSalle salle = Table<TXiSalle>().NouvelArticle();
    salle.Nom = "S1";
    salle.NumeroSite = Nouveau<TXiSite>();
    TypeRelationCoursRessource lien = Table<TXiRelationCoursRessource>().NouvelArticle();
    lien.NumeroCours = FCours;
    lien.GenreRessource = Salle;
    lien.NumeroRessource = Table<TXiSalle>().Creer(salle);
    lien.NumeroAlternance = alternance;
    lien.NumeroMatiere = matiere;
    // The link carries the weighting although its course does not, so its change cannot come from
    // a change of the course.
    lien.NumeroPonderation = FPonderation;
    FLien = Table<TXiRelationCoursRessource>().Creer(lien);

    TypeNiveau niveau = Table<TXiNiveau>().NouvelArticle();
    niveau.Libelle = "2nde";
    TypeMEF mef = Table<TXiMEF>().NouvelArticle();
    mef.Code = "20010018110";
    // Built from the bottom up: the level gives its number to the MEF, and the MEF gives its own
    // to the curriculum subject.
    mef.NumeroNiveau = Table<TXiNiveau>().Creer(niveau);
    TypeRelationMatiereMEF matiereMEF = Table<TXiRelationMatiereMEF>().NouvelArticle();
    matiereMEF.NumeroMatiere = matiere;
    matiereMEF.NumeroMEF = Table<TXiMEF>().Creer(mef);
    matiereMEF.NumeroPonderation = FDefaut;
    FMatiereMEF = Table<TXiRelationMatiereMEF>().Creer(matiereMEF);

    TypeClassePrev classe = Table<TXiClassePrev>().NouvelArticle();
    classe.Nom = "2A";
    TypeServicePrevisionnel prevu = Table<TXiServicePrevisionnel>().NouvelArticle();
    prevu.NumeroClassePrev = Table<TXiClassePrev>().Creer(classe);
    prevu.NumeroMatiere = matiere;
    prevu.NumeroPonderation = FPonderation;
    FServicePrevu = Table<TXiServicePrevisionnel>().Creer(prevu);

    TypeStructurePRV structure = Table<TXiStructurePRV>().NouvelArticle();
    // The level created for the MEF above is reused, through the local row that still holds its
    // number.
    structure.NumeroNiveau = mef.NumeroNiveau;
    structure.NumeroMatiere = matiere;
    structure.NumeroSousMatiere = matiere;
    structure.NumeroPonderation = FPonderation;
    FStructure = Table<TXiStructurePRV>().Creer(structure);

    TypeSaisiePrecision precision = Table<TXiSaisiePrecision>().NouvelArticle();
    // A precision hangs on a course-resource link, so FLien must have been created before it.
    precision.NumeroRelationCoursRessource = FLien;
    precision.NumeroAlternancePrecisee = alternance;
    precision.NumeroMatierePrecisee = matiere;
    precision.NumeroPonderationPrecisee = FPonderation;
    FPrecision = Table<TXiSaisiePrecision>().Creer(precision);
  }
  // Takes the locale back out of the base while FServeur is still alive: members are destroyed
  // after this body has run.
  ~SuppressionPonderationServeur() override { TSetupBaseXi::SetServices(*FServeur.FBase, nullptr); }

  template <class X>
  X& Table() {
    return TableDeBase<X>(*FServeur.FBase);
  }
  // A new row of the table, as it starts.
  template <class X>
  uint32_t Nouveau() {
    auto ligne = Table<X>().NouvelArticle();
    return Table<X>().Creer(ligne);
  }
  // The weighting each holder carries: link, forecast, structure, precision.
  std::vector<uint32_t> Portees() {
    // The order is fixed, so one comparison covers the four rows: the tests compare with a vector
    // holding the same number four times, and a failure shows by position which holder kept
    // another value.
    return {Table<TXiRelationCoursRessource>().Donnees(FLien).NumeroPonderation,
            Table<TXiServicePrevisionnel>().Donnees(FServicePrevu).NumeroPonderation,
            Table<TXiStructurePRV>().Donnees(FStructure).NumeroPonderation,
            Table<TXiSaisiePrecision>().Donnees(FPrecision).NumeroPonderationPrecisee};
  }

  // The curriculum subject holds the weighting and serves the forecast service.
  void DonnerLaPonderationAuCursus() {
    // Works on a copy of the row and writes it back whole, so its other fields keep their values.
    TypeRelationMatiereMEF matiereMEF = Table<TXiRelationMatiereMEF>().Donnees(FMatiereMEF);
    matiereMEF.NumeroPonderation = FPonderation;
    Table<TXiRelationMatiereMEF>().Modifier(FMatiereMEF, matiereMEF);
    TypeRelationServicePrevisionnelMatiereMEF lien =
        Table<TXiRelationServicePrevisionnelMatiereMEF>().NouvelArticle();
    // This link is what makes the forecast service depend on the curriculum subject; without it a
    // change of the subject would have no forecast service to carry along.
    lien.NumeroServicePrev = FServicePrevu;
    lien.NumeroRelationMatiereMEF = FMatiereMEF;
    Table<TXiRelationServicePrevisionnelMatiereMEF>().Creer(lien);
  }

  // The server's registrations come before its base is made.
  struct TEnregistrements {
    TEnregistrements() { EnregistrerUnitesServeur(); }
  } FEnregistrements;
  // Members are built in declaration order, so FServeur must stay below FEnregistrements.
  essai::TBaseServeurEssai FServeur;
  TRef<IServicePonderation> FPonderations;
  uint32_t FPonderation = 0;
  uint32_t FDefaut = 0;
  uint32_t FCours = 0;
  uint32_t FLien = 0;
  uint32_t FMatiereMEF = 0;
  uint32_t FServicePrevu = 0;
  uint32_t FStructure = 0;
  uint32_t FPrecision = 0;
};

TEST_F(SuppressionPonderationServeur, EveryHolderMovesToTheDefaultWeighting) {
  ASSERT_NE(FDefaut, 0u);
  ASSERT_NE(FPonderation, FDefaut);
  FPonderations->Supprimer(FPonderation);
  EXPECT_FALSE(Table<TXiPonderation>().ArticleExiste(FPonderation));
  EXPECT_EQ(Portees(), std::vector<uint32_t>(4, FDefaut));
  EXPECT_EQ(Table<TXiRelationMatiereMEF>().Donnees(FMatiereMEF).NumeroPonderation, FDefaut);
}

TEST_F(SuppressionPonderationServeur, ACourseHoldingItTakesTheDefaultWeightingThroughTheFacade) {
  TypeCours cours = Table<TXiCours>().Donnees(FCours);
  cours.NumeroPonderation = FPonderation;
  // Written straight to the table, so the course holds the weighting before the deletion and
  // without the course service having run.
  Table<TXiCours>().Modifier(FCours, cours);
  FPonderations->Supprimer(FPonderation);
  EXPECT_FALSE(Table<TXiPonderation>().ArticleExiste(FPonderation));
  EXPECT_EQ(Table<TXiCours>().Donnees(FCours).NumeroPonderation, FDefaut);
  EXPECT_EQ(Portees(), std::vector<uint32_t>(4, FDefaut));
}

TEST_F(SuppressionPonderationServeur, ACurriculumSubjectAndItsForecastServiceTakeTheDefault) {
  DonnerLaPonderationAuCursus();
  FPonderations->Supprimer(FPonderation);
  EXPECT_FALSE(Table<TXiPonderation>().ArticleExiste(FPonderation));
  EXPECT_EQ(Table<TXiRelationMatiereMEF>().Donnees(FMatiereMEF).NumeroPonderation, FDefaut);
  EXPECT_EQ(Portees(), std::vector<uint32_t>(4, FDefaut));
  EXPECT_TRUE(Table<TXiServicePrevisionnel>().ArticleExiste(FServicePrevu))
      << "the forecast service the subject alone holds takes the change, it is not replaced";
}

TEST_F(SuppressionPonderationServeur, ACurriculumSubjectRefusesAMissingWeightingUnchanged) {
  DonnerLaPonderationAuCursus();
  // The offset gives a number that no row should have: 12 would become 1012. The assertion below
  // confirms it.
  const uint32_t absente = FPonderation + 1000;
  ASSERT_FALSE(Table<TXiPonderation>().ArticleExiste(absente));
  const TRef<IServiceRelationMatiereMEF> cursus =
      FServeur.FLocale->GetProxyParInterface<IServiceRelationMatiereMEF>();
  // Called directly, not through a deletion. The two checks after it show that neither the subject
  // nor its forecast service is left changed when the weighting does not exist.
  EXPECT_THROW(cursus->ModifierPonderation(FMatiereMEF, absente), EExceptionArticleInexistant);
  EXPECT_EQ(Table<TXiRelationMatiereMEF>().Donnees(FMatiereMEF).NumeroPonderation, FPonderation);
  EXPECT_EQ(Table<TXiServicePrevisionnel>().Donnees(FServicePrevu).NumeroPonderation, FPonderation);
}

TEST_F(SuppressionPonderationServeur, ACurriculumSubjectAlreadyMovedIsUndoneByALaterRefusal) {
  DonnerLaPonderationAuCursus();
  TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(IServiceSaisiePrecision::IID);
  // The proxy is swapped after FPonderations was obtained, so the test depends on the deletion
  // fetching the precision service from the locale at the time it needs it.
  proxy->SetImplementation(
      Creer<TPrecisionsDefaillantesEssai>(*FServeur.FLocale, *FServeur.FImage, *FServeur.FBase));
  FServeur.FLocale->SetProxy(IServiceSaisiePrecision::IID, proxy);
  EXPECT_THROW(FPonderations->Supprimer(FPonderation), Exception);
  EXPECT_TRUE(Table<TXiPonderation>().ArticleExiste(FPonderation));
  // The subject goes back to the weighting as well as the four other holders, so its change
  // belongs to the same transaction as theirs.
  EXPECT_EQ(Table<TXiRelationMatiereMEF>().Donnees(FMatiereMEF).NumeroPonderation, FPonderation);
  EXPECT_EQ(Portees(), std::vector<uint32_t>(4, FPonderation));
}

TEST_F(SuppressionPonderationServeur, ALastRefusalUndoesTheRowsAlreadyMoved) {
  TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(IServiceSaisiePrecision::IID);
  proxy->SetImplementation(
      Creer<TPrecisionsDefaillantesEssai>(*FServeur.FLocale, *FServeur.FImage, *FServeur.FBase));
  FServeur.FLocale->SetProxy(IServiceSaisiePrecision::IID, proxy);
  // Here the curriculum subject stays on the default, so the rollback is checked for the other
  // four holders alone.
  EXPECT_THROW(FPonderations->Supprimer(FPonderation), Exception);
  EXPECT_TRUE(Table<TXiPonderation>().ArticleExiste(FPonderation));
  EXPECT_EQ(Portees(), std::vector<uint32_t>(4, FPonderation));
}

TEST_F(SuppressionPonderationServeur, ACourseTheFacadeRefusesLeavesEverythingAsItWas) {
  TypeCours cours = Table<TXiCours>().Donnees(FCours);
  cours.NumeroPonderation = FPonderation;
  // The course must hold the weighting, or the deletion would have no course to hand to the
  // refusing service.
  Table<TXiCours>().Modifier(FCours, cours);
  TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(IServiceCours::IID);
  proxy->SetImplementation(
      Creer<TCoursRefusantEssai>(*FServeur.FLocale, 0, *FServeur.FImage, *FServeur.FBase));
  FServeur.FLocale->SetProxy(IServiceCours::IID, proxy);
  // EResultat, where the failing precision service gives a plain Exception: here the failure
  // starts as a list of refusals that the deletion turns into an error.
  EXPECT_THROW(FPonderations->Supprimer(FPonderation), EResultat);
  EXPECT_TRUE(Table<TXiPonderation>().ArticleExiste(FPonderation));
  EXPECT_EQ(Table<TXiCours>().Donnees(FCours).NumeroPonderation, FPonderation)
      << "the change the facade made before refusing is undone";
  EXPECT_EQ(Portees(), std::vector<uint32_t>(4, FPonderation));
}

}  // namespace
}  // namespace calvane
