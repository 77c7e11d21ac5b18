// In a base the server makes, a grading period is attached to every class through the base's own
// class-link service and to every teaching service through the service-link one, and its
// deletion takes with it, through the base's services, its class links, appraisals, homework
// and teaching-service links. A teaching service made after the period is linked to it by the
// same rule.

#include <gtest/gtest.h>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/LignesChargeesEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/notation/ServicePeriodeNotation.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/ImplServiceMrv_PeriodeNotation.h"
#include "storage/tables/notation/ServiceService.h"

namespace calvane {
namespace {

using essai::KIdentsCharges;
using essai::LigneChargee;
using essai::NouvelleClasse;
using essai::TBaseRouteeEssai;

// The standard report card that each class link starts on, as a loaded base has it.
void CreerBulletinStandard(TBaseXi& ABase) {
  // The qualified call picks the Creer of TCustomXi that takes a whole row, so the Ident set here
  // is the one stored. Its result, the row number, becomes the standard report card. This must run
  // before a period is made, because the class links made with the period start on that card.
  auto& bulletins = TableDeBase<TXiBulletin>(ABase);
  TypeBulletin bulletin = bulletins.NouvelArticle();
  bulletin.Ident = KIdentsCharges;
  bulletins.SetBulletinStandard(bulletins.TCustomXi::Creer(&bulletin));
}

// Class 6A of a new base with a subject service and its sub-subject service, as a loaded base
// has them.
struct TServicesDeClasse {
  // Row numbers in the base's tables, not Idents. The order of the fields matters, as the tests
  // unpack the struct by position: all three are uint32_t, so a swap would compile and quietly
  // exchange a class and a service.
  uint32_t Classe, Matiere, SousMatiere;
};
// Builds the report card, then the class, then the two services. The tests make their period
// afterwards, so that its creation finds the class and both services already there and links them.
TServicesDeClasse ServicesDeClasse(TBaseXi& ABase) {
  CreerBulletinStandard(ABase);
  TServicesDeClasse services{};
  services.Classe = NouvelleClasse(ABase, "6A", KIdentsCharges + 1);
  TypeService ligne{};
  // The same row is filled once and reused. The sub-subject service keeps the class number set
  // here, and only its genre, its parent and its Ident change before the second load.
  ligne.GenreService = GS_Matiere;
  ligne.NumeroClasse = services.Classe;
  services.Matiere = LigneChargee<TXiService>(ABase, KIdentsCharges + 20, ligne);
  ligne.GenreService = GS_SousMatiere;
  // A service names its parent by Ident, not by row number: this is the KIdentsCharges + 20 given
  // to the subject service just above, and services.Matiere would be the wrong value here.
  ligne.IdentServicePere = KIdentsCharges + 20;
  services.SousMatiere = LigneChargee<TXiService>(ABase, KIdentsCharges + 21, ligne);
  return services;
}

// A yearly grading period made through the base's own service; its number.
uint32_t PeriodeAnnuelle(TBaseRouteeEssai& AServeur, const std::string& ALibelle,
                         const std::string& AAbreviation) {
  // The service hands the number back through its last parameter. The 0 remains if nothing is
  // written there, and 0 is what these tests treat as no row.
  uint32_t periode = 0;
  AServeur.FLocale->GetProxyParInterface<IServicePeriodeNotation>()->Creer(
      ALibelle, AAbreviation, Annuelle, Trimestre1, Semestre1, true, periode);
  return periode;
}

// Makes two classes, then one period with dates, looks for one link per class, and at last deletes
// the period and looks for the links again. Everything goes through the base's own period service,
// while the tables are only read to see the result.
TEST(PeriodesNotationBaseServeur, APeriodIsLinkedToEveryClassAndTakesItsLinksAway) {
  EnregistrerUnitesServeur();
  TBaseRouteeEssai serveur;
  TBaseXi& base = *serveur.FBase;
  // Each class link starts on the standard report card.
  CreerBulletinStandard(base);
  // Both classes exist before the period, and the test attaches nothing by hand, so the links
  // found below can only come from the creation of the period.
  const uint32_t classeA = NouvelleClasse(base, "6A", KIdentsCharges + 1);
  const uint32_t classeB = NouvelleClasse(base, "6B", KIdentsCharges + 2);
  const TRef<IServicePeriodeNotation> periodes =
      serveur.FLocale->GetProxyParInterface<IServicePeriodeNotation>();
  ASSERT_TRUE(periodes);

  uint32_t periode = 0;
  // The two dates differ so that the publication date checked below tells them apart: 46100 is
  // expected on each link, and a link that took the first date would show 46000.
  periodes->CreerAvecDates("Brevet blanc", "BB", Annuelle, Trimestre1, Semestre1, true, 46000,
                           46100, periode);
  auto& liens = TableDeBase<TXiRelationPeriodeNotationClasse>(base);
  // The lookup is asserted before the row is read, since 0 means that no link was found and
  // Donnees would then be asked for a row that is not there.
  for (const uint32_t classe : {classeA, classeB}) {
    const uint32_t lien = liens.ChercherParClasseEtPeriode(classe, periode);
    ASSERT_NE(lien, 0u) << classe;
    // Made by the link service itself, which publishes at the period's end.
    EXPECT_EQ(liens.Donnees(lien).DatePublicationReleve, 46100) << classe;
  }

  // One deletion must clear both links. Listing by period covers the two classes at once, and
  // would also show a link left over from any other class.
  periodes->Supprimer(periode);
  EXPECT_FALSE(TableDeBase<TXiPeriodeNotation>(base).ArticleExiste(periode));
  EXPECT_TRUE(liens.ListerRelationsDeLaPeriode(periode).empty());
}

// Two periods of the same kind are made, and rows are attached to each. Only what belongs to the
// deleted one may go, so the rows of the kept period serve as the control.
TEST(PeriodesNotationBaseServeur, ADeletedPeriodTakesItsAppraisalsAndHomeworkLinks) {
  EnregistrerUnitesServeur();
  TBaseRouteeEssai serveur;
  TBaseXi& base = *serveur.FBase;
  const TRef<IServicePeriodeNotation> periodes =
      serveur.FLocale->GetProxyParInterface<IServicePeriodeNotation>();
  uint32_t periode = 0, gardee = 0;
  periodes->Creer("Brevet blanc", "BB", Annuelle, Trimestre1, Semestre1, true, periode);
  periodes->Creer("Bac blanc", "BAC", Annuelle, Trimestre1, Semestre1, true, gardee);

  // One appraisal per period, with the same text. The row is reused and only its period number
  // changes, so the period is what decides which of the two is deleted.
  TypeAppreciation texte{};
  texte.NumeroPeriodeNotation = periode;
  texte.Intitule = "Bon trimestre";
  const uint32_t appreciation = LigneChargee<TXiAppreciation>(base, KIdentsCharges + 11, texte);
  texte.NumeroPeriodeNotation = gardee;
  const uint32_t appreciationGardee =
      LigneChargee<TXiAppreciation>(base, KIdentsCharges + 12, texte);
  // Two assessments, each linked once: one counting in the period, one also counting in it.
  TypeRelationDevoirService devoir{};
  // The first assessment has the deleted period as its main period, and its link must go. The
  // second has the kept period as main and the deleted one as secondary: its link must stay, with
  // the secondary period set back to 0 and the main one untouched.
  devoir.NumeroDevoir = 1;
  devoir.NumeroPeriodeNotationPrincipale = periode;
  const uint32_t principal =
      LigneChargee<TXiRelationDevoirService>(base, KIdentsCharges + 13, devoir);
  devoir.NumeroDevoir = 2;
  devoir.NumeroPeriodeNotationPrincipale = gardee;
  devoir.NumeroPeriodeNotationSecondaire = periode;
  const uint32_t secondaire =
      LigneChargee<TXiRelationDevoirService>(base, KIdentsCharges + 14, devoir);
  // Only the period is filled in. The link names no teaching service, so its deletion has to be
  // found from the period number alone.
  TypeRelationPeriodeNotationService service{};
  service.NumeroPeriodeNotation = periode;
  const uint32_t lienService =
      LigneChargee<TXiRelationPeriodeNotationService>(base, KIdentsCharges + 15, service);
  // A row that failed to load would leave the absence checks below proving nothing, so all five
  // numbers are checked before the deletion.
  for (const uint32_t ligne :
       {appreciation, appreciationGardee, principal, secondaire, lienService})
    ASSERT_NE(ligne, 0u);

  periodes->Supprimer(periode);
  EXPECT_FALSE(TableDeBase<TXiPeriodeNotation>(base).ArticleExiste(periode));
  auto& appreciations = TableDeBase<TXiAppreciation>(base);
  EXPECT_FALSE(appreciations.ArticleExiste(appreciation));
  EXPECT_TRUE(appreciations.ArticleExiste(appreciationGardee));
  auto& devoirs = TableDeBase<TXiRelationDevoirService>(base);
  EXPECT_FALSE(devoirs.ArticleExiste(principal));
  // This has to hold before the two reads that follow, because they need the row. Deleting the
  // link outright, instead of clearing its secondary period, would stop the test here.
  ASSERT_TRUE(devoirs.ArticleExiste(secondaire));
  EXPECT_EQ(devoirs.Donnees(secondaire).NumeroPeriodeNotationPrincipale, gardee);
  EXPECT_EQ(devoirs.Donnees(secondaire).NumeroPeriodeNotationSecondaire, 0u);
  EXPECT_FALSE(TableDeBase<TXiRelationPeriodeNotationService>(base).ArticleExiste(lienService));
}

// The same pattern as for the appraisals, applied to internships: one link on the period that
// goes, one on the period that stays.
TEST(PeriodesNotationBaseServeur, ADeletedPeriodTakesItsInternshipLinksAndNoOther) {
  EnregistrerUnitesServeur();
  TBaseRouteeEssai serveur;
  TBaseXi& base = *serveur.FBase;
  const TRef<IServicePeriodeNotation> periodes =
      serveur.FLocale->GetProxyParInterface<IServicePeriodeNotation>();
  uint32_t periode = 0, gardee = 0;
  periodes->Creer("Brevet blanc", "BB", Annuelle, Trimestre1, Semestre1, true, periode);
  periodes->Creer("Bac blanc", "BAC", Annuelle, Trimestre1, Semestre1, true, gardee);
  TypeRelationStagePeriodeNotation stage{};
  // Both links name the same internship. A deletion that went by internship rather than by period
  // would take the kept link too, and the last check would fail.
  stage.NumeroStage = 1;
  stage.NumeroPeriodeNotation = periode;
  const uint32_t lien =
      LigneChargee<TXiRelationStagePeriodeNotation>(base, KIdentsCharges + 31, stage);
  stage.NumeroPeriodeNotation = gardee;
  const uint32_t lienGarde =
      LigneChargee<TXiRelationStagePeriodeNotation>(base, KIdentsCharges + 32, stage);
  // Checked before the deletion, so that the first link's later absence means it was removed and
  // not that it was never loaded.
  ASSERT_NE(lien, 0u);
  ASSERT_NE(lienGarde, 0u);

  periodes->Supprimer(periode);
  EXPECT_FALSE(TableDeBase<TXiPeriodeNotation>(base).ArticleExiste(periode));
  auto& liens = TableDeBase<TXiRelationStagePeriodeNotation>(base);
  EXPECT_FALSE(liens.ArticleExiste(lien));
  EXPECT_TRUE(liens.ArticleExiste(lienGarde));
}

// First checks which services a new period reaches, then how the activity and the grade filter of
// a link are worked out when it is made again later, and last that an existing link is not worked
// out afresh.
TEST(PeriodesNotationBaseServeur, ANewPeriodReachesEveryTeachingServiceByItsRule) {
  EnregistrerUnitesServeur();
  TBaseRouteeEssai serveur;
  TBaseXi& base = *serveur.FBase;
  const auto [classe, matiere, sousMatiere] = ServicesDeClasse(base);
  // A third service that names both the class and group 7, and no parent. It is loaded before the
  // period like the other two, yet the period must give it no link.
  TypeService ligne{};
  ligne.GenreService = GS_Matiere;
  ligne.NumeroClasse = classe;
  ligne.NumeroGroupe = 7;
  const uint32_t classeEtGroupe = LigneChargee<TXiService>(base, KIdentsCharges + 22, ligne);
  for (const uint32_t service : {matiere, sousMatiere, classeEtGroupe}) ASSERT_NE(service, 0u);

  const uint32_t periode = PeriodeAnnuelle(serveur, "Brevet blanc", "BB");
  auto& liens = TableDeBase<TXiRelationPeriodeNotationService>(base);
  // The class is still open at this point, so both links are expected active. The closed case
  // follows below on the same base.
  for (const uint32_t service : {matiere, sousMatiere}) {
    const uint32_t lien = liens.ChercherRelation(periode, service);
    ASSERT_NE(lien, 0u) << service;
    EXPECT_TRUE(liens.Donnees(lien).PeriodeActive) << service;
  }
  EXPECT_EQ(liens.ChercherRelation(periode, classeEtGroupe), 0u);

  // Attached again once the class is closed for the period, and under a parent link that
  // counts only the grades above 10.
  auto& liensClasses = TableDeBase<TXiRelationPeriodeNotationClasse>(base);
  const uint32_t lienClasse = liensClasses.ChercherParClasseEtPeriode(classe, periode);
  // The row is read whole, changed in one field and written back, so the link keeps its other
  // values, its period and class among them.
  TypeRelationPeriodeNotationClasse cloture = liensClasses.Donnees(lienClasse);
  cloture.AppCloturee = true;
  liensClasses.Modifier(lienClasse, cloture);
  // This number is kept for the end of the test, where the same link is read again to show that it
  // was left alone.
  const uint32_t lienPere = liens.ChercherRelation(periode, matiere);
  TypeRelationPeriodeNotationService pere = liens.Donnees(lienPere);
  pere.UniquementNotesSupA10 = true;
  liens.Modifier(lienPere, pere);
  // The link made with the period has to go first: the call on the next line adds a link only
  // where none exists, so otherwise the old active one would stay and the changes above would not
  // show.
  liens.Supprimer(liens.ChercherRelation(periode, sousMatiere));
  CreerRelationPeriodeNotationServiceSiAbsente(base, periode, sousMatiere);
  const uint32_t lien = liens.ChercherRelation(periode, sousMatiere);
  ASSERT_NE(lien, 0u);
  // Two sources meet in the new link. The closed class makes it inactive, although the parent link
  // is itself still active, and the grade filter is copied from the parent link.
  EXPECT_FALSE(liens.Donnees(lien).PeriodeActive);
  EXPECT_TRUE(liens.Donnees(lien).UniquementNotesSupA10);
  // A service already linked keeps its link as it is.
  CreerRelationPeriodeNotationServiceSiAbsente(base, periode, matiere);
  // The class is closed by now, so a link worked out again would have become inactive. Still being
  // active shows that the existing row was not rewritten.
  EXPECT_TRUE(liens.Donnees(lienPere).PeriodeActive);
}

// Here the period comes before the sub-services. They are made through the service for teaching
// services, and the test never asks for the links itself, so finding them shows that the creation
// of a service attaches it to the existing period.
TEST(PeriodesNotationBaseServeur, ANewSubServiceIsLinkedToAnExistingPeriodByTheSameRule) {
  EnregistrerUnitesServeur();
  TBaseRouteeEssai serveur;
  TBaseXi& base = *serveur.FBase;
  CreerBulletinStandard(base);
  const uint32_t classe = NouvelleClasse(base, "6A", KIdentsCharges + 1);
  TypeService ligne{};
  ligne.GenreService = GS_Matiere;
  ligne.NumeroClasse = classe;
  // Loaded straight into the table before the period exists, so its own link comes from the making
  // of the period. That link is the parent link whose filter the sub-services must take up.
  const uint32_t matiere = LigneChargee<TXiService>(base, KIdentsCharges + 20, ligne);
  ASSERT_NE(matiere, 0u);
  const uint32_t periode = PeriodeAnnuelle(serveur, "Brevet blanc", "BB");
  auto& liens = TableDeBase<TXiRelationPeriodeNotationService>(base);
  const uint32_t lienPere = liens.ChercherRelation(periode, matiere);
  ASSERT_NE(lienPere, 0u);
  TypeRelationPeriodeNotationService pere = liens.Donnees(lienPere);
  pere.UniquementNotesSupA10 = true;
  liens.Modifier(lienPere, pere);

  // Open period: active, and counting only the grades above 10 as its parent does.
  const TRef<IServiceService> services = serveur.FLocale->GetProxyParInterface<IServiceService>();
  ASSERT_TRUE(services);
  // A blank teacher and a blank subject, loaded just so that the new service and its sub-subject
  // have existing rows to name.
  const uint32_t professeur = LigneChargee<TXiProfesseur>(
      base, KIdentsCharges + 30, TableDeBase<TXiProfesseur>(base).NouvelArticle());
  const uint32_t discipline = LigneChargee<TXiMatiere>(
      base, KIdentsCharges + 31, TableDeBase<TXiMatiere>(base).NouvelArticle());
  TypeSousMatiere algebre = TableDeBase<TXiSousMatiere>(base).NouvelArticle();
  // The sub-subject refers to its subject by row number, whereas a sub-service refers to its
  // parent service by Ident, as the assignment of IdentServicePere below shows.
  algebre.NumeroMatiereMere = discipline;
  algebre.Libelle = "Algèbre";
  const uint32_t sousMatiere = LigneChargee<TXiSousMatiere>(base, KIdentsCharges + 32, algebre);
  TypeService sous = TableDeBase<TXiService>(base).NouvelArticle();
  sous.GenreService = GS_SousMatiere;
  sous.NumeroMatiere = sousMatiere;
  sous.NumeroProfesseur = professeur;
  sous.NumeroClasse = classe;
  sous.IdentServicePere = KIdentsCharges + 20;
  uint32_t ouvert = 0;
  // This call runs the service's own creation, unlike the direct loads above. The new number comes
  // back in the last parameter.
  services->Creer(sous, {}, ouvert);
  ASSERT_NE(ouvert, 0u);
  uint32_t lien = liens.ChercherRelation(periode, ouvert);
  ASSERT_NE(lien, 0u);
  EXPECT_TRUE(liens.Donnees(lien).PeriodeActive);
  EXPECT_TRUE(liens.Donnees(lien).UniquementNotesSupA10);

  // Appraisals closed for the class: the next one is inactive there.
  auto& liensClasses = TableDeBase<TXiRelationPeriodeNotationClasse>(base);
  // Closed only after the first sub-service was made and checked. The second one differs from it
  // just by its sub-subject and by this closure, so the change in activity comes from the closure.
  const uint32_t lienClasse = liensClasses.ChercherParClasseEtPeriode(classe, periode);
  TypeRelationPeriodeNotationClasse cloture = liensClasses.Donnees(lienClasse);
  cloture.AppCloturee = true;
  liensClasses.Modifier(lienClasse, cloture);
  algebre.Libelle = "Géométrie";
  // A second sub-subject with its own label. The rest of the row is reused, so teacher, class and
  // parent service are the same as for the first.
  sous.NumeroMatiere = LigneChargee<TXiSousMatiere>(base, KIdentsCharges + 33, algebre);
  uint32_t ferme = 0;
  services->Creer(sous, {}, ferme);
  ASSERT_NE(ferme, 0u);
  lien = liens.ChercherRelation(periode, ferme);
  ASSERT_NE(lien, 0u);
  // Activity follows the class, now closed, while the filter still follows the parent link. The
  // two values are settled independently.
  EXPECT_FALSE(liens.Donnees(lien).PeriodeActive);
  EXPECT_TRUE(liens.Donnees(lien).UniquementNotesSupA10);
}

// A sub-subject service attached to a period in an open class takes the activity of its parent
// service's link for the period: inactive under an inactive parent link, active under an active
// one or when the parent has no link.
TEST(PeriodesNotationBaseServeur, ASubServiceTakesTheActivityOfItsParentsLink) {
  // The three states in which a parent's link can be found. The state is printed as a number when
  // a case fails: 0 for Absent, 1 for Actif, 2 for Inactif.
  enum TLienPere { Absent, Actif, Inactif };
  const struct {
    TLienPere Pere;
    bool Attendu;
  } cas[] = {{Absent, true}, {Actif, true}, {Inactif, false}};
  // Each case gets a fresh base, so no link changed by one case is seen by the next. The units are
  // registered again each time, hence registration has to bear repeated calls in one process.
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Pere));
    EnregistrerUnitesServeur();
    TBaseRouteeEssai serveur;
    TBaseXi& base = *serveur.FBase;
    const auto [classe, matiere, sousMatiere] = ServicesDeClasse(base);
    ASSERT_NE(classe, 0u);
    ASSERT_NE(sousMatiere, 0u);
    const uint32_t periode = PeriodeAnnuelle(serveur, "Oral blanc", "OB");
    auto& liens = TableDeBase<TXiRelationPeriodeNotationService>(base);
    // The period gave the parent service this link. It must exist before the branch below, which
    // either deletes it or changes it.
    const uint32_t lienPere = liens.ChercherRelation(periode, matiere);
    ASSERT_NE(lienPere, 0u);
    if (c.Pere == Absent) {
      liens.Supprimer(lienPere);
    } else {
      TypeRelationPeriodeNotationService pere = liens.Donnees(lienPere);
      // True for Actif and false for Inactif. Absent never comes here, since its link was deleted
      // in the other branch.
      pere.PeriodeActive = c.Pere == Actif;
      liens.Modifier(lienPere, pere);
    }
    // The parent's link has to be in its final state before this one is removed and made again,
    // because the activity is taken from the parent at the moment the link is made. The class
    // stays open throughout, so the parent alone decides.
    liens.Supprimer(liens.ChercherRelation(periode, sousMatiere));
    CreerRelationPeriodeNotationServiceSiAbsente(base, periode, sousMatiere);
    const uint32_t lien = liens.ChercherRelation(periode, sousMatiere);
    ASSERT_NE(lien, 0u);
    EXPECT_EQ(liens.Donnees(lien).PeriodeActive, c.Attendu);
  }
}

// A group's service is closed for a period when the class of one of its sub-services is: its
// new link is then inactive, and active while that class is open.
TEST(PeriodesNotationBaseServeur, AGroupsServiceIsClosedWhereTheClassOfASubServiceIs) {
  // The open case is the control for the closed one: both follow the same steps, and the value
  // written to the class link is their one difference.
  for (const bool cloturee : {false, true}) {
    SCOPED_TRACE(cloturee);
    EnregistrerUnitesServeur();
    TBaseRouteeEssai serveur;
    TBaseXi& base = *serveur.FBase;
    const auto [classe, matiere, sousMatiere] = ServicesDeClasse(base);
    ASSERT_NE(matiere, 0u);
    TypeService ligne{};
    ligne.GenreService = GS_Matiere;
    ligne.NumeroGroupe = 7;
    // The group's service is loaded with its own Ident as parent and without a class. The
    // sub-service made from the same row then names the group's service as its parent and adds the
    // class, which is how a class is reached from a service that names none.
    ligne.IdentServicePere = KIdentsCharges + 30;
    const uint32_t deGroupe = LigneChargee<TXiService>(base, KIdentsCharges + 30, ligne);
    ligne.NumeroClasse = classe;
    ASSERT_NE(LigneChargee<TXiService>(base, KIdentsCharges + 31, ligne), 0u);
    ASSERT_NE(deGroupe, 0u);
    const uint32_t periode = PeriodeAnnuelle(serveur, "Oral blanc", "OB");
    auto& liensClasses = TableDeBase<TXiRelationPeriodeNotationClasse>(base);
    const uint32_t lienClasse = liensClasses.ChercherParClasseEtPeriode(classe, periode);
    ASSERT_NE(lienClasse, 0u);
    TypeRelationPeriodeNotationClasse lien = liensClasses.Donnees(lienClasse);
    // The grades are closed here, where the other tests close the appraisals. Either closure is
    // enough to make a new link inactive.
    lien.NoteCloturee = cloturee;
    liensClasses.Modifier(lienClasse, lien);
    auto& liens = TableDeBase<TXiRelationPeriodeNotationService>(base);
    // A link may already have come with the period, from before the closure was written. It is
    // removed when there is one, so that the next call makes the link from the present state of
    // the class.
    if (const uint32_t ancien = liens.ChercherRelation(periode, deGroupe)) liens.Supprimer(ancien);
    CreerRelationPeriodeNotationServiceSiAbsente(base, periode, deGroupe);
    const uint32_t nouveau = liens.ChercherRelation(periode, deGroupe);
    ASSERT_NE(nouveau, 0u);
    // Expected true in the first pass, where the class is open, and false in the second.
    EXPECT_EQ(liens.Donnees(nouveau).PeriodeActive, !cloturee);
  }
}

}  // namespace
}  // namespace calvane
