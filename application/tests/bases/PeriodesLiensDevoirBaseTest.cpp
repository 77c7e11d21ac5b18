// The grading periods of assessment links on a server-made base: a link's periods get their
// period setting for the service, created or made active by the base's period service, and a
// broken main period is replaced.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_RelationDevoirService.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;
using testing::Not;

// Links between assessments and services are checked and corrected on small sets of rows, and the
// tests look at both the report text and what is left in the tables. The constructor makes the
// service and the assessment that the helpers use by default; periods, their settings for the
// service and the links come from each test. The derived fixture replaces Verifier with another
// check, about services that have sub-services. Period number 0 means the whole year in a setting
// and no main period in a link.
class PeriodesLiensDevoirBase : public essai::TSuppressionRessourcesBase {
 protected:
  PeriodesLiensDevoirBase() {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = ++FIdent;
    professeur.Nom = "NOTEUR";
    FProfesseur = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    TypeMatiere matiere = Table<TXiMatiere>().NouvelArticle();
    matiere.Ident = ++FIdent;
    matiere.Code = "MATH";
    matiere.Libelle = "Mathematiques";
    FMatiereNotee = Table<TXiMatiere>().TCustomXi::Creer(&matiere);
    // The service stores the numbers of the teacher, the subject and the class, so those rows have
    // to exist first. Devoir() in turn reads FService and has to come after it.
    TypeService service = Table<TXiService>().NouvelArticle();
    service.Ident = ++FIdent;
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = FMatiereNotee;
    service.NumeroProfesseur = FProfesseur;
    service.NumeroClasse = FClasse;
    // The service names itself as parent, by its Ident and not by the row number that Creer
    // returns. SousService stores this same Ident to attach a sub-service.
    service.IdentServicePere = service.Ident;
    FService = Table<TXiService>().TCustomXi::Creer(&service);
    FDevoir = Devoir();
  }
  uint32_t Periode() {
    TypePeriodeNotation periode = Table<TXiPeriodeNotation>().NouvelArticle();
    periode.Ident = ++FIdent;
    // The counter in the label gives each period a name of its own.
    periode.Libelle = "P" + std::to_string(FIdent);
    return Table<TXiPeriodeNotation>().TCustomXi::Creer(&periode);
  }
  // The setting is always for FService. Passing 0 as the period makes the whole-year setting,
  // which needs no period row.
  uint32_t Reglage(uint32_t APeriode, bool AActive) {
    TypeRelationPeriodeNotationService reglage =
        Table<TXiRelationPeriodeNotationService>().NouvelArticle();
    reglage.Ident = ++FIdent;
    reglage.NumeroService = FService;
    reglage.NumeroPeriodeNotation = APeriode;
    reglage.PeriodeActive = AActive;
    return Table<TXiRelationPeriodeNotationService>().TCustomXi::Creer(&reglage);
  }
  // Tests call this again when they need a second assessment on the same service.
  uint32_t Devoir() {
    TypeDevoir devoir = Table<TXiDevoir>().NouvelArticle();
    devoir.Ident = ++FIdent;
    devoir.NumeroService = FService;
    devoir.DateDevoir = EncoderDate(2025, 10, 6);
    return Table<TXiDevoir>().TCustomXi::Creer(&devoir);
  }
  // One link per assessment and service.
  uint32_t Lien(uint32_t APrincipale, uint32_t ASecondaire, uint32_t ADevoir = 0,
                uint32_t AService = 0) {
    TypeRelationDevoirService lien = Table<TXiRelationDevoirService>().NouvelArticle();
    lien.Ident = ++FIdent;
    // A 0 selects the fixture's own assessment or service. A test that wants a second link passes
    // another assessment or a sub-service, because the default pair can be used only once.
    lien.NumeroDevoir = ADevoir != 0 ? ADevoir : FDevoir;
    lien.NumeroService = AService != 0 ? AService : FService;
    lien.NumeroPeriodeNotationPrincipale = APrincipale;
    lien.NumeroPeriodeNotationSecondaire = ASecondaire;
    return Table<TXiRelationDevoirService>().TCustomXi::Creer(&lien);
  }
  std::string Verifier() {
    // The report starts out null on each call, so the text of a second run holds only what that
    // run found.
    TRef<IErreur> rapport;
    TVerificateurTableMrv::CorrigerUnitaire<TVerificateurRelationDevoirService>(
        static_cast<TBaseXiMrv&>(*FBase), std::vector<std::unique_ptr<TVerificationUnitaire>>{},
        rapport);
    return Messages(rapport);
  }
  // Gives 0 when the service has no setting for the period. It does not tell whether a setting it
  // finds is active.
  uint32_t Reglages(uint32_t APeriode) {
    return Table<TXiRelationPeriodeNotationService>().ChercherRelation(APeriode, FService);
  }

  uint32_t FProfesseur = 0, FMatiereNotee = 0, FService = 0, FDevoir = 0;
};

TEST_F(PeriodesLiensDevoirBase, AnInactiveSettingOfBothPeriodsIsMadeActiveAndASecondRunIsClean) {
  const uint32_t periode = Periode();
  const uint32_t principal = Reglage(periode, false);
  // The link below has 0 as its secondary period, so this is the setting its secondary side is
  // checked against.
  const uint32_t annee = Reglage(0, false);
  const uint32_t lien = Lien(periode, 0);
  ASSERT_NE(lien, 0u);

  const std::string texte = Verifier();

  // Both faults are expected in one message on the same link, main period first.
  EXPECT_THAT(texte, HasSubstr(">TXiRelationDevoirService>" + std::to_string(lien) +
                               "> La période notation principale n'est pas active La période "
                               "notation secondaire n'est pas active"));
  EXPECT_TRUE(Table<TXiRelationPeriodeNotationService>().Donnees(principal).PeriodeActive);
  EXPECT_TRUE(Table<TXiRelationPeriodeNotationService>().Donnees(annee).PeriodeActive);
  EXPECT_TRUE(Table<TXiRelationDevoirService>().ArticleExiste(lien));
  // The first run repaired the settings, so the link's prefix must no longer appear at all.
  EXPECT_THAT(Verifier(), Not(HasSubstr(">TXiRelationDevoirService>" + std::to_string(lien))));
}

TEST_F(PeriodesLiensDevoirBase, MissingSettingsAreCreatedForTheMainPeriodAndTheWholeYear) {
  const uint32_t periode = Periode();
  const uint32_t lien = Lien(periode, 0);
  // Shows that the setting found after the run was created by it.
  ASSERT_EQ(Reglages(periode), 0u);

  const std::string texte = Verifier();

  EXPECT_THAT(texte, HasSubstr("> Il n'y a pas de RelationPeriodeNotationService pour la période "
                               "principale (" +
                               std::to_string(periode) + ") et le service (" +
                               std::to_string(FService) + ")"));
  EXPECT_NE(Reglages(periode), 0u);
  // The expected text above names only the main period, yet the whole-year setting has to be there
  // as well.
  EXPECT_NE(Reglages(0), 0u);
  EXPECT_THAT(Verifier(), Not(HasSubstr(">TXiRelationDevoirService>" + std::to_string(lien))));
}

TEST_F(PeriodesLiensDevoirBase, AMissingWholeYearSettingIsAFaultOnlyWithoutMainPeriod) {
  const uint32_t periode = Periode();
  Reglage(periode, true);
  const uint32_t avecPrincipale = Lien(periode, 0);
  // The first link already uses the default pair, hence the new assessment. Main and secondary
  // period are both 0 here, so the same missing setting is reported twice, once for each role.
  const uint32_t sansPrincipale = Lien(0, 0, Devoir());
  ASSERT_NE(sansPrincipale, 0u);

  const std::string texte = Verifier();

  // The pattern joins the link's prefix to the start of the message, so the same words about the
  // other link do not make this fail.
  EXPECT_THAT(texte, Not(HasSubstr(">TXiRelationDevoirService>" + std::to_string(avecPrincipale) +
                                   "> Il n'y a pas")));
  EXPECT_THAT(texte, HasSubstr(">TXiRelationDevoirService>" + std::to_string(sansPrincipale) +
                               "> Il n'y a pas de RelationPeriodeNotationService pour la période "
                               "principale (0) et le service (" +
                               std::to_string(FService) +
                               ") Il n'y a pas de RelationPeriodeNotationService pour la période "
                               "secondaire (0) et le service (" +
                               std::to_string(FService) + ")"));
}

TEST_F(PeriodesLiensDevoirBase, ABrokenMainPeriodTakesTheSecondaryOne) {
  const uint32_t secondaire = Periode();
  const uint32_t autre = Periode();
  // This open period is a decoy, set up before the secondary one: a correction that took the first
  // open period of the service, not the link's own secondary, would pick it and fail the test.
  Reglage(autre, true);
  Reglage(secondaire, true);
  // The offset gives a number well away from the periods made here, so the main period points to
  // no row.
  const uint32_t lien = Lien(secondaire + 1000, secondaire);

  const std::string texte = Verifier();

  EXPECT_EQ(Table<TXiRelationDevoirService>().Donnees(lien).NumeroPeriodeNotationPrincipale,
            secondaire);
  EXPECT_THAT(texte, HasSubstr("Modification article effectuée"));
}

TEST_F(PeriodesLiensDevoirBase, WithoutSecondaryABrokenMainPeriodTakesTheServicesOpenPeriod) {
  const uint32_t ouverte = Periode();
  Reglage(ouverte, true);
  // With 0 as secondary the link offers no replacement itself, which leaves the service's active
  // setting as the source.
  const uint32_t lien = Lien(ouverte + 1000, 0);

  const std::string texte = Verifier();

  EXPECT_EQ(Table<TXiRelationDevoirService>().Donnees(lien).NumeroPeriodeNotationPrincipale,
            ouverte);
  EXPECT_THAT(texte, HasSubstr("Modification article effectuée"));
  EXPECT_THAT(texte, Not(HasSubstr("Modification article impossible")));
}

TEST_F(PeriodesLiensDevoirBase, ABrokenMainPeriodWithoutAnySettingIsLeftAndSaidSo) {
  // Neither a secondary period nor a setting exists, so there is nothing to choose from. The wrong
  // number must then stay as it was, not be reset to 0.
  const uint32_t lien = Lien(987654, 0);

  const std::string texte = Verifier();

  EXPECT_THAT(texte, HasSubstr("Modification article impossible"));
  EXPECT_EQ(Table<TXiRelationDevoirService>().Donnees(lien).NumeroPeriodeNotationPrincipale,
            987654u);
}

// Verifier hides the base fixture's function of the same name, so a test here runs the check on
// services with sub-services and not the one on period settings. Lien still defaults to the parent
// service, which is the situation that check looks for.
class SousServicesLiensDevoirBase : public PeriodesLiensDevoirBase {
 protected:
  // A sub-service of the subject service on a sub-subject of its own.
  uint32_t SousService(const std::string& ALibelle) {
    TypeSousMatiere sousMatiere = Table<TXiSousMatiere>().NouvelArticle();
    sousMatiere.Ident = ++FIdent;
    sousMatiere.NumeroMatiereMere = FMatiereNotee;
    sousMatiere.Libelle = ALibelle;
    // Starting from a copy of the parent's row carries over its teacher and class; the fields that
    // make it a sub-service are then replaced.
    TypeService sousService = Table<TXiService>().Donnees(FService);
    sousService.Ident = ++FIdent;
    sousService.GenreService = GS_SousMatiere;
    sousService.IdentServicePere = Table<TXiService>().Donnees(FService).Ident;
    // For a sub-service this field holds the number of the sub-subject, so that row is created
    // first.
    sousService.NumeroMatiere = Table<TXiSousMatiere>().TCustomXi::Creer(&sousMatiere);
    return Table<TXiService>().TCustomXi::Creer(&sousService);
  }
  std::string Verifier() {
    TRef<IErreur> rapport;
    TVerificateurRelationDevoirService::VerifierCoeherenceServiceDeRelation(
        static_cast<TBaseXiMrv&>(*FBase), rapport);
    return Messages(rapport);
  }
};

TEST_F(SousServicesLiensDevoirBase, AServiceWithoutSubServicesKeepsItsLink) {
  // The same kind of link on the parent service is a fault only once sub-services exist.
  const uint32_t lien = Lien(0, 0);

  EXPECT_THAT(Verifier(), Not(HasSubstr("sous-service")));
  EXPECT_TRUE(Table<TXiRelationDevoirService>().ArticleExiste(lien));
}

TEST_F(SousServicesLiensDevoirBase, AnAssessmentAlreadyLinkedToASubServiceMovesThere) {
  const uint32_t periode = Periode();
  Reglage(periode, true);
  const uint32_t sous = SousService("Algebre");
  ASSERT_NE(sous, 0u);
  const uint32_t lien = Lien(periode, 0);
  // The assessment is now linked to both the parent and the sub-service, so the correction has a
  // destination and need not make one.
  const uint32_t versSous = Lien(periode, 0, FDevoir, sous);
  ASSERT_NE(versSous, 0u);

  const std::string texte = Verifier();

  EXPECT_THAT(texte, HasSubstr(">TXiRelationDevoirService>" + std::to_string(lien) +
                               "> La relation porte sur un service avec des sous-services.\r\n"
                               "Déplacement du devoir vers un sous-service et suppression de la "
                               "relation effectué"));
  EXPECT_FALSE(Table<TXiRelationDevoirService>().ArticleExiste(lien));
  EXPECT_TRUE(Table<TXiRelationDevoirService>().ArticleExiste(versSous));
  // Dropping the parent's link is not enough: the assessment's own row has to name the sub-service
  // too.
  EXPECT_EQ(Table<TXiDevoir>().Donnees(FDevoir).NumeroService, sous);
}

// Making the sub-service carries the link over to it: that link is the assessment's only one and
// must survive the correction.
TEST_F(SousServicesLiensDevoirBase, OtherwiseANewSubServiceTakesTheAssessmentAndItsLink) {
  const uint32_t periode = Periode();
  Reglage(periode, true);
  // This sub-service makes the parent's link a fault, but the assessment has no link to it. It
  // must not be taken as the destination, which the comparison with ancien checks below.
  const uint32_t ancien = SousService("Geometrie");
  ASSERT_NE(ancien, 0u);
  const uint32_t lien = Lien(periode, 0);

  const std::string texte = Verifier();

  EXPECT_THAT(texte, HasSubstr("Déplacement du devoir vers un sous-service et suppression de la "
                               "relation effectué"));
  const std::vector<uint32_t> restants =
      Table<TXiRelationDevoirService>().ListerServicesDuDevoir(FDevoir);
  // Exactly one service must remain: none would mean the link was lost, two that the parent's was
  // kept. The assertion also guards the call to front().
  ASSERT_EQ(restants.size(), 1u);
  const uint32_t nouveau = restants.front();
  EXPECT_NE(nouveau, ancien);
  EXPECT_NE(nouveau, FService);
  EXPECT_EQ(Table<TXiService>().Donnees(nouveau).GenreService, GS_SousMatiere);
  EXPECT_EQ(Table<TXiDevoir>().Donnees(FDevoir).NumeroService, nouveau);
  // The link is looked up again by assessment and new service, to show that it kept its main
  // period when it was carried over.
  const uint32_t porte = Table<TXiRelationDevoirService>().ChercherRelation(FDevoir, nouveau);
  ASSERT_NE(porte, 0u);
  EXPECT_EQ(Table<TXiRelationDevoirService>().Donnees(porte).NumeroPeriodeNotationPrincipale,
            periode);
  // A second run must find nothing more to correct under the first link's number.
  EXPECT_THAT(Verifier(), Not(HasSubstr(">TXiRelationDevoirService>" + std::to_string(lien))));
}

}  // namespace
}  // namespace calvane
