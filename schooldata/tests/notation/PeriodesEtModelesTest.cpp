/*
 * Checks grading periods, their links to classes, and the report card and transcript templates on
 * a prepared base. The rows that the tests start from, such as FPredefinies, FPeriodeUtilisateur,
 * F3A and FBulletinStandard, come from TBaseNotationEssai. Expected period dates are mostly read
 * from the year parameters of the same base, so they follow its calendar instead of being written
 * out. Several tests delete or add rows, which stays without effect on the others because
 * GoogleTest builds a new fixture for each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tests/notation/BaseNotationEssai.h"

namespace calvane {
namespace {

class PeriodesEtModeles : public ::testing::Test, public essai::TBaseNotationEssai {
 protected:
  TXiPeriodeNotation& Periodes() { return Table<TXiPeriodeNotation>(); }
  TXiRelationPeriodeNotationClasse& Liens() { return Table<TXiRelationPeriodeNotationClasse>(); }
  // Gives the raw date of the year parameters, which for the first two terms is the day after the
  // last day of the term.
  TDateTime FinOfficielle(TypePeriodeNotationOfficielle AOfficielle) {
    return ParametresDeBase<TParametresAnnee>(*FBase).GetDateFinPeriodeNotation(AOfficielle);
  }
  // Starting from NouvelArticle keeps the default template on the link, which GetBulletin is
  // expected to return later.
  uint32_t Lien(uint32_t AClasse, uint32_t APeriode) {
    TypeRelationPeriodeNotationClasse lien = Liens().NouvelArticle();
    lien.NumeroClasse = AClasse;
    lien.NumeroPeriodeNotation = APeriode;
    return Liens().Creer(lien);
  }
};

TEST_F(PeriodesEtModeles, TermsEndTheDayBeforeTheNextOneButTheLastEndsOnItsDate) {
  // The official end of a term is also the first day of the next, hence the subtraction of one day
  // at positions 0 and 1. Nothing follows the last term, so it keeps the date itself.
  const struct {
    int32_t Position;
    TDateTime Fin;
  } cas[] = {{0, FinOfficielle(PremierTrimestre) - 1},
             {1, FinOfficielle(SecondTrimestre) - 1},
             {2, FinOfficielle(TroisiemeTrimestre)}};
  for (const auto& un : cas)
    EXPECT_EQ(Periodes().GetDateFin(FPredefinies[un.Position]), un.Fin) << un.Position;
  EXPECT_EQ(Periodes().GetDateDebut(FPredefinies[2]), FinOfficielle(SecondTrimestre));
}

TEST_F(PeriodesEtModeles, AUserPeriodWithoutStartBeginsOnTheFirstDayOfTheYear) {
  // The user period has no start, so the context takes the first date of the year, but the end and
  // the number remain those of the period. The choice stays ParPeriode.
  TypePeriodeNotationCalcul contexte;
  Periodes().PeriodeNotationCalculDePeriode(FPeriodeUtilisateur, contexte);
  EXPECT_EQ(contexte.ChoixNotation, ParPeriode);
  EXPECT_EQ(contexte.NumeroPeriodeNotation, FPeriodeUtilisateur);
  EXPECT_EQ(contexte.DateDebutNotation,
            ParametresDeBase<TParametresAnnee>(*FBase).GetPremiereDate());
  EXPECT_EQ(contexte.DateFinNotation, EncoderDate(2026, 4, 30));
}

TEST_F(PeriodesEtModeles, TheReferencePeriodAndThePredefinedIndex) {
  const struct {
    uint32_t Periode;
    uint32_t Reference;
  } references[] = {{0, FPredefinies[0]},
                    {FPredefinies[4], FPredefinies[0]},
                    {FPeriodeUtilisateur, FPeriodeUtilisateur}};
  for (const auto& un : references) {
    // PeriodeDeReference overwrites its argument, so it works on a copy and un.Periode stays
    // available for the message. Both 0 and a predefined period become the first predefined one; a
    // user period is left as it is.
    uint32_t periode = un.Periode;
    Periodes().PeriodeDeReference(periode);
    EXPECT_EQ(periode, un.Reference) << un.Periode;
  }
  EXPECT_EQ(Periodes().IndicePeriodePredefinie(FPredefinies[1]), 1);
  // Deleting the row also ends its registration: the index goes from 1 to 6. Valid positions are 0
  // to 5, so 6 means that the period is not predefined, as for a user period or the unknown number
  // 999.
  Periodes().Supprimer(FPredefinies[1]);
  const uint32_t aucunePeriode[] = {FPredefinies[1], FPeriodeUtilisateur, 999};
  for (uint32_t periode : aucunePeriode)
    EXPECT_EQ(Periodes().IndicePeriodePredefinie(periode), 6) << periode;
}

TEST_F(PeriodesEtModeles, OneRowPerExamOriginAnyNumberOfUserPeriods) {
  TypePeriodeNotation bac = Periodes().NouvelArticle();
  bac.Libelle = "Bac blanc";
  bac.OrigineCreation = OCPN_Expl_BacBlanc;
  Periodes().Creer(bac);
  // A new label leaves the repeated origin as the reason for the refusal.
  bac.Libelle = "Bac blanc 2";
  EXPECT_ANY_THROW(Periodes().Creer(bac));
  TypePeriodeNotation utilisateur = Periodes().NouvelArticle();
  utilisateur.Libelle = "Seconde période libre";
  EXPECT_NE(Periodes().Creer(utilisateur), 0u);
}

TEST_F(PeriodesEtModeles, ANewClassLinkWeighsOneTakesTheStandardTemplateAndIsPublished) {
  const TypeRelationPeriodeNotationClasse lien = Liens().NouvelArticle();
  // A weight of one is stored as 256, so writing a plain 1 here would give a far smaller weight
  // than the default.
  EXPECT_EQ(lien.Coefficient, 256);
  EXPECT_EQ(lien.NumeroBulletin, FBulletinStandard);
  EXPECT_TRUE(lien.BulletinPublie);
  EXPECT_TRUE(lien.RelevePublie);
  EXPECT_EQ(lien.Arrondi, static_cast<uint8_t>(notation::TypeArrondi::PasDArrondi));
}

TEST_F(PeriodesEtModeles, ATemplateIsGivenOnlyForPeriodsOfTheClassesGenre) {
  Lien(F3A, FPredefinies[0]);
  Lien(F3A, FPredefinies[3]);
  Lien(F3A, FPeriodeUtilisateur);
  // A result of 0 has two causes here: position 3 is linked to the class but is not of its genre,
  // and position 1 has no link at all. The user period is linked and gets its template whatever
  // the genre.
  const struct {
    uint32_t Periode;
    uint32_t Bulletin;
  } cas[] = {{FPredefinies[0], FBulletinStandard},
             {FPredefinies[3], 0},
             {FPeriodeUtilisateur, FBulletinStandard},
             {FPredefinies[1], 0}};
  for (const auto& un : cas) EXPECT_EQ(Liens().GetBulletin(F3A, un.Periode), un.Bulletin);
  EXPECT_TRUE(Liens().ListerPeriodesOuvertes(0).empty());
  EXPECT_FALSE(Liens().ListerPeriodesOuvertes(F3A).empty());
}

TEST_F(PeriodesEtModeles, ANewTemplateShowsTheFirstAppraisalColumnOnly) {
  auto& bulletins = Table<TXiBulletin>();
  TypeBulletin nouveau = bulletins.NouvelArticle();
  nouveau.Nom = "Trimestre";
  const uint32_t bulletin = bulletins.Creer(nouveau);
  // Ranks of appraisal columns start at 1. Rank 0 is no column and must answer false, not the
  // state of the first one.
  const struct {
    uint32_t Rang;
    bool Affiche;
  } colonnes[] = {{0, false}, {1, true}, {2, false}, {3, false}, {4, false}};
  for (const auto& colonne : colonnes)
    EXPECT_EQ(bulletins.AfficherAppreciation(bulletin, colonne.Rang), colonne.Affiche)
        << colonne.Rang;
  EXPECT_EQ(bulletins.NombreAppreciationsAffichees(bulletin), 1);
  EXPECT_EQ(bulletins.NombreAppreciationsAffichees(0), 0);
  EXPECT_TRUE(bulletins.AfficherAppreciationGenerale(bulletin, AG_Globale));
  EXPECT_FALSE(bulletins.AfficherAppreciationGenerale(bulletin, AG_Assiduite));
  EXPECT_FALSE(bulletins.EstBulletinAvecECTS(bulletin));
  // The stored row is read back before the change, so Modifier alters one flag and keeps
  // everything else that Creer wrote.
  nouveau = bulletins.Donnees(bulletin);
  nouveau.AfficherECTS = true;
  bulletins.Modifier(bulletin, nouveau);
  EXPECT_TRUE(bulletins.EstBulletinAvecECTS(bulletin));
}

TEST_F(PeriodesEtModeles, OneStandardTemplateWhichUsersMayNeitherChangeNorDelete) {
  auto& bulletins = Table<TXiBulletin>();
  TypeBulletin second = bulletins.NouvelArticle();
  second.Nom = "Autre standard";
  second.OrigineCreation = OCB_Pre_Standard;
  EXPECT_ANY_THROW(bulletins.Creer(second));
  // The same row with the same name is accepted once its origin is that of a user, which shows
  // that the origin and not the name caused the refusal.
  second.OrigineCreation = OCB_Utilisateur;
  const uint32_t utilisateur = bulletins.Creer(second);
  EXPECT_FALSE(bulletins.SuppressionAutorisee(FBulletinStandard));
  EXPECT_FALSE(bulletins.ModificationAutorisee(FBulletinStandard));
  EXPECT_TRUE(bulletins.SuppressionAutorisee(utilisateur));

  auto& maquettes = Table<TXiMaquetteReleve>();
  const uint32_t standard = maquettes.MaquetteStandard;
  // Later checks compare with this number, and a 0 would make the search by origin succeed for a
  // missing template, so the test stops here.
  ASSERT_NE(standard, 0u);
  EXPECT_EQ(maquettes.ChercherParOrigine(OCMR_Pre_Standard), standard);
  TypeMaquetteReleve autre;
  autre.Libelle = "Autre standard";
  autre.OrigineCreation = OCMR_Pre_Standard;
  EXPECT_ANY_THROW(maquettes.Creer(autre));
  autre.OrigineCreation = OCMR_Utilisateur;
  const uint32_t libre = maquettes.Creer(autre);
  EXPECT_FALSE(maquettes.SuppressionAutorisee(standard));
  EXPECT_FALSE(maquettes.ModificationAutorisee(standard));
  EXPECT_TRUE(maquettes.SuppressionAutorisee(libre));
}

TEST_F(PeriodesEtModeles, NewTemplatesPrintTheDefaultLetterheadOnceTheBaseHasOne) {
  auto& entetes = Table<TXiEntete>();
  auto& maquettes = Table<TXiMaquetteReleve>();
  auto& bulletins = Table<TXiBulletin>();
  // A base without a default letterhead gives new templates the number 0. Creating a letterhead is
  // not enough to change this; SetEntetePrincipal has to name it as the default.
  if (entetes.EnteteParDefaut() == 0) {
    EXPECT_EQ(maquettes.NouvelArticle().NumeroEntete, 0u);
    TypeEnteteCP entete = entetes.NouvelArticle();
    entete.Libelle = "Lycée";
    entetes.SetEntetePrincipal(entetes.Creer(entete));
  }
  const uint32_t principal = entetes.EnteteParDefaut();
  TypeMaquetteReleve maquette = maquettes.NouvelArticle();
  EXPECT_EQ(maquette.NumeroEntete, principal);
  maquette.Libelle = "Relevé court";
  // The number must survive storing as well, and the stored template is what keeps the letterhead
  // from being deleted below.
  EXPECT_EQ(maquettes.Donnees(maquettes.Creer(maquette)).NumeroEntete, principal);
  EXPECT_EQ(bulletins.NouvelArticle().NumeroEntete, principal);
  // That letterhead stays while templates print it.
  EXPECT_FALSE(entetes.SuppressionAutorisee(principal));
}

TEST(NomsDesModelesStandard, ReportCardsKeepTheBlanksTranscriptsTrimThem) {
  // Both tests ignore case. Only the transcript one drops blanks and tabs at the ends, so "
  // Standard" is false for a report card and true for a transcript. A blank inside, as in "Stand
  // ard", is refused by both.
  const struct {
    const char* Nom;
    bool Bulletin;
    bool Releve;
  } cas[] = {{"Standard", true, true},   {"STANDARD", true, true},     {"standard", true, true},
             {" Standard", false, true}, {"Standard\t ", false, true}, {"Standards", false, false},
             {"", false, false},         {"Stand ard", false, false}};
  for (const auto& un : cas) {
    // The quotes make leading and trailing blanks visible in a failure message.
    EXPECT_EQ(TXiBulletin::EstNomStandard(un.Nom), un.Bulletin) << '"' << un.Nom << '"';
    EXPECT_EQ(TXiMaquetteReleve::EstNomStandard(un.Nom), un.Releve) << '"' << un.Nom << '"';
  }
}

}  // namespace
}  // namespace calvane
