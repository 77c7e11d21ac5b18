// Linking an internship to a grading period in a base the server makes: the pupil's report-card
// template that shows no internship block is given the four through the template service the
// base lists (before that service existed the link rolled back, "Service non recensé").

#include <gtest/gtest.h>

#include <cstdint>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/LignesChargeesEssai.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "storage/tables/releves/ServiceBulletin.h"
#include "storage/tables/stages/ServiceRelationStagePeriodeNotation.h"

namespace calvane {
namespace {

// Builds the path that the link has to follow: the internship names a pupil, the pupil belongs to
// a class for given dates, and the class has a template for the period. If one of these rows is
// missing, nothing leads from the internship to the template.
class StagesBulletinsBaseServeur : public testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerUnitesServeur(); }
  StagesBulletinsBaseServeur() {
    const TDateTime premiere = EncoderDate(2025, 9, 1);
    const TDateTime derniere = EncoderDate(2026, 7, 3);
    ParametresDeBase<TParametresAnnee>(Base()).InitialiserDepuisDates(premiere, derniere, true);
    const uint32_t classe = essai::NouvelleClasse(Base(), "2A", ++FIdent);
    // Rows start from the table's own new row, so the fields not set here hold that table's
    // initial values.
    TypeEleve eleve = TableDeBase<TXiEleve>(Base()).NouvelArticle();
    eleve.Nom = "MARTIN";
    const uint32_t martin = essai::LigneChargee<TXiEleve>(Base(), ++FIdent, eleve);
    // The membership covers the whole school year, so the pupil is in the class throughout the
    // semester.
    TypeRelationRessourceEleve membre =
        TableDeBase<TXiRelationRessourceEleve>(Base()).NouvelArticle();
    membre.NumeroEleve = martin;
    membre.GenreRessource = TypeGenreRessource::Classe;
    membre.NumeroRessource = classe;
    membre.DateDebut = premiere;
    membre.DateFin = derniere;
    essai::LigneChargee<TXiRelationRessourceEleve>(Base(), ++FIdent, membre);
    TypeSessionDeStage session = TableDeBase<TXiSessionDeStage>(Base()).NouvelArticle();
    session.Libelle = "Novembre";
    TypeStage stage = TableDeBase<TXiStage>(Base()).NouvelArticle();
    stage.NumeroEleve = martin;
    // The internship session is loaded inside the assignment because its number must be known
    // before the internship row is written.
    stage.NumeroSessionDeStage = essai::LigneChargee<TXiSessionDeStage>(Base(), ++FIdent, session);
    FStage = essai::LigneChargee<TXiStage>(Base(), ++FIdent, stage);
    // The semester runs from the first day of the year to 31 January, inside the dates of the
    // membership.
    TypePeriodeNotation periode = TableDeBase<TXiPeriodeNotation>(Base()).NouvelArticle();
    periode.Libelle = "Semestre";
    periode.DateDebut = premiere;
    periode.DateFin = EncoderDate(2026, 1, 31);
    FSemestre = essai::LigneChargee<TXiPeriodeNotation>(Base(), ++FIdent, periode);
    // The template is left as the table makes it, with none of the internship blocks shown; the
    // test checks this before it relies on it.
    FBulletin = essai::LigneChargee<TXiBulletin>(Base(), ++FIdent,
                                                 TableDeBase<TXiBulletin>(Base()).NouvelArticle());
    // The template is chosen per class and period: this row is the only place where FBulletin is
    // attached to the pupil's class and the semester.
    TypeRelationPeriodeNotationClasse relation =
        TableDeBase<TXiRelationPeriodeNotationClasse>(Base()).NouvelArticle();
    relation.NumeroClasse = classe;
    relation.NumeroPeriodeNotation = FSemestre;
    relation.NumeroBulletin = FBulletin;
    essai::LigneChargee<TXiRelationPeriodeNotationClasse>(Base(), ++FIdent, relation);
  }
  TBaseXi& Base() { return *FServeur.FBase; }

  // Declared first so that the base is ready when the constructor body loads its rows.
  essai::TBaseRouteeEssai FServeur;
  uint32_t FIdent = essai::KIdentsCharges;
  uint32_t FStage = 0, FSemestre = 0, FBulletin = 0;
};

TEST_F(StagesBulletinsBaseServeur, AFirstPeriodLinkTurnsOnTheTemplatesInternshipBlocks) {
  // Checked ahead of the rest so that a missing template service shows up here and not as a failed
  // link creation.
  ASSERT_TRUE(FServeur.FLocale->ProxyRecense(IServiceBulletin::IID));
  const TRef<IServiceRelationStagePeriodeNotation> liens =
      FServeur.FLocale->GetProxyParInterface<IServiceRelationStagePeriodeNotation>();
  ASSERT_TRUE(liens);
  const TypeBulletin& avant = TableDeBase<TXiBulletin>(Base()).Donnees(FBulletin);
  // The four blocks must be off at the start, otherwise finding them on afterwards would prove
  // nothing.
  ASSERT_FALSE(avant.AfficherInfosGeneralesStages || avant.AfficherEntrepriseStage ||
               avant.AfficherAppreciationsProfReferents || avant.AfficherAppreciationsMDS);
  // Starts at 0 so that a number written by the call can be told from none at all.
  uint32_t lien = 0;
  liens->Creer(FStage, FSemestre, lien);

  ASSERT_NE(lien, 0u);
  EXPECT_EQ(TableDeBase<TXiRelationStagePeriodeNotation>(Base()).Donnees(lien).NumeroStage, FStage);
  // The row is looked up again after the call, so the check does not depend on the earlier
  // reference still showing the current row.
  const TypeBulletin& bulletin = TableDeBase<TXiBulletin>(Base()).Donnees(FBulletin);
  EXPECT_TRUE(bulletin.AfficherInfosGeneralesStages);
  EXPECT_TRUE(bulletin.AfficherEntrepriseStage);
  EXPECT_TRUE(bulletin.AfficherAppreciationsProfReferents);
  EXPECT_TRUE(bulletin.AfficherAppreciationsMDS);
}

}  // namespace
}  // namespace calvane
