// In a base the server makes, a deleted period link gives its alternation, through the base's
// alternation service, the weeks of the periods it keeps; a period is detached from the other
// calendars and takes a frequency's new colour through the base's period service.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/LignesChargeesEssai.h"
#include "foundation/erreurs/Resultat.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "services/interfaces/calendrier/ServiceCalendrier.h"
#include "services/notation/CouleurNouvellePeriode.h"
#include "services/structure/ServiceMrv_JourFerie.h"
#include "services/structure/ServiceMrv_PeriodeCalendrier.h"
#include "services/structure/ServiceMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/calendrier/ServiceAlternance.h"

namespace calvane {
namespace {

using essai::TBaseRouteeEssai;

TEST(LiensPeriodesCalendriersBaseServeur, ADeletedLinkNarrowsItsAlternationThroughItsService) {
  EnregistrerUnitesServeur();
  TBaseRouteeEssai serveur;
  TBaseXi& base = *serveur.FBase;
  const TRef<IServiceRelationAlternancePeriodeCalendrierCalendrier> liens =
      serveur.FLocale
          ->GetProxyParInterface<IServiceRelationAlternancePeriodeCalendrierCalendrier>();
  ASSERT_TRUE(liens);
  auto& alternances = TableDeBase<TXiAlternance>(base);
  TypeAlternance alternance = alternances.NouvelArticle();
  alternance.Code = "ZZ";
  alternance.DomaineAlternance = TypeDomaine::Plein();
  const uint32_t numeroAlternance = alternances.Creer(alternance);
  auto& periodes = TableDeBase<TXiPeriodeCalendrier>(base);
  TypePeriodeCalendrier periode = periodes.NouvelArticle();
  periode.Libelle = "Essai début";
  periode.DomainePeriode.AjouterIntervalle(1, 10);
  const uint32_t debut = periodes.Creer(periode);
  periode.Libelle = "Essai fin";
  periode.DomainePeriode = TypeDomaine();
  periode.DomainePeriode.AjouterIntervalle(30, 40);
  const uint32_t fin = periodes.Creer(periode);
  auto& calendriers = TableDeBase<TXiCalendrier>(base);
  TypeCalendrier calendrier = calendriers.NouvelArticle();
  calendrier.Libelle = "Essai";
  calendrier.ModeleCalendrier = Personnalise;
  calendrier.Rang = 90;
  const uint32_t numeroCalendrier = calendriers.Creer(calendrier);

  uint32_t premier = 0, second = 0;
  liens->Creer(OCRAPCC_Utilisateur, numeroAlternance, debut, numeroCalendrier, premier);
  liens->Creer(OCRAPCC_Utilisateur, numeroAlternance, fin, numeroCalendrier, second);
  ASSERT_NE(premier, 0u);
  liens->Supprimer(premier);

  TypeDomaine attendu;
  attendu.AjouterIntervalle(30, 40);
  EXPECT_EQ(alternances.Donnees(numeroAlternance).DomaineAlternance, attendu);
  auto& table = TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(base);
  EXPECT_FALSE(table.ArticleExiste(premier));
  EXPECT_TRUE(table.ArticleExiste(second));
}

TEST(LiensPeriodesCalendriersBaseServeur, APeriodDetachedFromItsOnlyCalendarIsDeletedByItsService) {
  EnregistrerUnitesServeur();
  TBaseRouteeEssai serveur;
  TBaseXi& base = *serveur.FBase;
  const TRef<IServicePeriodeCalendrier> periodes =
      serveur.FLocale->GetProxyParInterface<IServicePeriodeCalendrier>();
  const TRef<IServiceRelationAlternancePeriodeCalendrierCalendrier> liens =
      serveur.FLocale
          ->GetProxyParInterface<IServiceRelationAlternancePeriodeCalendrierCalendrier>();
  ASSERT_TRUE(periodes);
  ASSERT_TRUE(liens);
  auto& calendriers = TableDeBase<TXiCalendrier>(base);
  TypeCalendrier calendrier = calendriers.NouvelArticle();
  calendrier.Libelle = "Essai";
  calendrier.ModeleCalendrier = Personnalise;
  calendrier.Rang = 91;
  const uint32_t numeroCalendrier = calendriers.Creer(calendrier);
  // A loaded base has its empty alternation; this new one gets it here.
  auto& alternances = TableDeBase<TXiAlternance>(base);
  if (alternances.AlternancePredefinie(OCA_Vide) == 0) {
    TypeAlternance vide = alternances.NouvelArticle();
    vide.OrigineCreation = OCA_Vide;
    alternances.DefinirAlternancePredefinie(OCA_Vide, alternances.Creer(vide));
  }
  TypeDomaine semaines;
  semaines.AjouterIntervalle(5, 8);
  uint32_t periode = 0;
  periodes->Creer(OCPC_Utilisateur, "Stage", semaines, numeroCalendrier, periode);
  auto& table = TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(base);
  ASSERT_EQ(table.RelationsDePeriodeEtCalendrier(periode, numeroCalendrier).size(), 1u);

  liens->DetacherPeriodeCalendrierDuCalendrier(periode, numeroCalendrier);
  EXPECT_FALSE(TableDeBase<TXiPeriodeCalendrier>(base).ArticleExiste(periode));
  EXPECT_TRUE(table.RelationsDePeriode(periode).empty());
}

// A base with its empty alternation, two calendars and a period "Stage" over weeks 5 to 8 in
// both, changed through the base's own period service.
class PeriodesDeCalendriersBaseServeur : public testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerUnitesServeur(); }
  PeriodesDeCalendriersBaseServeur() {
    FPeriodes = FServeur.FLocale->GetProxyParInterface<IServicePeriodeCalendrier>();
    FLiens = FServeur.FLocale
                 ->GetProxyParInterface<IServiceRelationAlternancePeriodeCalendrierCalendrier>();
    auto& alternances = TableDeBase<TXiAlternance>(Base());
    if (alternances.AlternancePredefinie(OCA_Vide) == 0) {
      TypeAlternance vide = alternances.NouvelArticle();
      vide.OrigineCreation = OCA_Vide;
      alternances.DefinirAlternancePredefinie(OCA_Vide, alternances.Creer(vide));
    }
    FPremier = Calendrier("Essai", 92);
    FSecond = Calendrier("Autre", 93);
    FSemaines.AjouterIntervalle(5, 8);
    FPeriodes->Creer(OCPC_Utilisateur, "Stage", FSemaines, FPremier, FPeriode);
    uint32_t lien = 0;
    FLiens->Creer(OCRAPCC_Utilisateur, alternances.AlternancePredefinie(OCA_Vide), FPeriode,
                  FSecond, lien);
  }
  TBaseXi& Base() { return *FServeur.FBase; }
  uint32_t Calendrier(const std::string& ALibelle, uint32_t ARang) {
    auto& calendriers = TableDeBase<TXiCalendrier>(Base());
    TypeCalendrier calendrier = calendriers.NouvelArticle();
    calendrier.Libelle = ALibelle;
    calendrier.ModeleCalendrier = Personnalise;
    calendrier.Rang = ARang;
    return calendriers.Creer(calendrier);
  }
  TXiRelationAlternancePeriodeCalendrierCalendrier& Liens() {
    return TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(Base());
  }
  TXiPeriodeCalendrier& Periodes() { return TableDeBase<TXiPeriodeCalendrier>(Base()); }

  TBaseRouteeEssai FServeur;
  TRef<IServicePeriodeCalendrier> FPeriodes;
  TRef<IServiceRelationAlternancePeriodeCalendrierCalendrier> FLiens;
  uint32_t FPremier = 0, FSecond = 0, FPeriode = 0;
  TypeDomaine FSemaines;
};

// The period stays in the reference calendar only; a copy under a free label takes its links in
// the other one. The first free label is "Stage_1" unless a period of those weeks holds it.
TEST_F(PeriodesDeCalendriersBaseServeur, ADetachedPeriodLeavesACopyInTheOtherCalendars) {
  TypePeriodeCalendrier prise = Periodes().NouvelArticle();
  prise.Libelle = "Stage_1";
  prise.DomainePeriode = FSemaines;
  ASSERT_NE(Periodes().Creer(prise), 0u);
  FPeriodes->DetacherDesAutresCalendriers(FPeriode, FPremier);
  EXPECT_EQ(Liens().CalendriersDePeriode(FPeriode), std::vector<uint32_t>{FPremier});
  const std::vector<uint32_t> liensSecond = Liens().RelationsDeCalendrier(FSecond);
  ASSERT_EQ(liensSecond.size(), 1u);
  const uint32_t copie = Liens().Donnees(liensSecond.front()).NumeroPeriodeCalendrier;
  ASSERT_NE(copie, FPeriode);
  EXPECT_EQ(Periodes().Donnees(copie).Libelle, "Stage_1_2");
  EXPECT_EQ(Periodes().Donnees(copie).DomainePeriode, FSemaines);

  // In one calendar only, or not in the reference one, nothing more happens.
  const uint32_t periodes = Periodes().NombreArticles();
  FPeriodes->DetacherDesAutresCalendriers(FPeriode, FPremier);
  FPeriodes->DetacherDesAutresCalendriers(copie, FPremier);
  EXPECT_EQ(Periodes().NombreArticles(), periodes);
}

TEST_F(PeriodesDeCalendriersBaseServeur, AFrequencyColourReachesOnlyPeriodsInsideItOfTheOldColour) {
  FPeriodes->ModifierCouleur(FPeriode, 0x00FF00);
  TypeDomaine large, etroit;
  large.AjouterIntervalle(1, 20);
  etroit.AjouterIntervalle(6, 20);
  struct Cas {
    TypeDomaine Frequence;
    uint32_t Ancienne;
    uint32_t Attendue;
  };
  const Cas cas[] = {
      {etroit, 0x00FF00, 0x00FF00}, {large, 0x0000FF, 0x00FF00}, {large, 0x00FF00, 0xFF0000}};
  for (const Cas& essai : cas) {
    FPeriodes->ActualiserCouleurSurModificationCouleurFrequenceTableau(
        {FPeriode}, essai.Frequence, essai.Ancienne, 0xFF0000, OOT_AnnulerSiErreur);
    EXPECT_EQ(Periodes().Donnees(FPeriode).Couleur, essai.Attendue) << essai.Ancienne;
  }
}

// An alternation over "Stage" and a period of weeks 1 to 4: a change of the period's weeks that
// keeps the alternation's runs whole leaves it alone; one past its weeks moves them along.
TEST_F(PeriodesDeCalendriersBaseServeur, AnAlternationFollowsAPeriodsWeeksOnlyWhenItMust) {
  auto& alternances = TableDeBase<TXiAlternance>(Base());
  TypeAlternance alternance = alternances.NouvelArticle();
  alternance.Code = "ZZ";
  alternance.DomaineAlternance.AjouterIntervalle(1, 8);
  const uint32_t numero = alternances.Creer(alternance);
  TypeDomaine debut;
  debut.AjouterIntervalle(1, 4);
  uint32_t avant = 0, lien = 0;
  FPeriodes->Creer(OCPC_Utilisateur, "Accueil", debut, FPremier, avant);
  FLiens->Creer(OCRAPCC_Utilisateur, numero, avant, FPremier, lien);
  FLiens->Creer(OCRAPCC_Utilisateur, numero, FPeriode, FPremier, lien);
  struct Cas {
    int32_t Premiere, Derniere;
    std::vector<std::pair<int32_t, int32_t>> Alternance;
  };
  // Weeks 3 to 8 stay inside 1..8 and keep both its ends; 5 to 9 go past them: the alternation
  // drops the period's old weeks 3 and 4 and takes 9.
  const Cas cas[] = {{3, 8, {{1, 8}}}, {5, 9, {{1, 2}, {5, 9}}}};
  for (const Cas& essai : cas) {
    TypeDomaine semaines, attendu;
    semaines.AjouterIntervalle(essai.Premiere, essai.Derniere);
    FPeriodes->ModifierDomaineAvecModificationAlternances(FPeriode, semaines);
    EXPECT_EQ(Periodes().Donnees(FPeriode).DomainePeriode, semaines) << essai.Derniere;
    for (const auto& [de, a] : essai.Alternance) attendu.AjouterIntervalle(de, a);
    EXPECT_EQ(alternances.Donnees(numero).DomaineAlternance, attendu) << essai.Derniere;
  }
  EXPECT_EQ(Liens().RelationsDAlternanceEtCalendrier(numero, FPremier).size(), 2u);
}

// A base whose school year runs eleven weeks from Monday 1 September, five working days a week,
// with a trimester calendar and its empty alternation; the fifth week is a bank-holiday week.
class DecoupageCalendrierBaseServeur : public PeriodesDeCalendriersBaseServeur {
 protected:
  DecoupageCalendrierBaseServeur() {
    TypeGrilleParDefaut grille;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    ParametresDeBase<TParametresGrille>(Base()).InitialiserDepuis(grille);
    ParametresDeBase<TParametresAnnee>(Base()).InitialiserDepuisDates(FDebut, FDebut + 7 * 11 - 3,
                                                                      true);
    bool partiel = false, modifiees = false;
    FServeur.FLocale->GetProxyParInterface<IServiceJourFerie>()
        ->ModifierLesDatesFerieesSansRepercutionBase(
            {}, {CreerIntervalle(FDebut + 28, FDebut + 34)}, false, partiel, modifiees);
    FTrimestriel = Calendrier("Trimestres", 94);
  }
  uint32_t AlternanceDeCode(const std::string& ACode) {
    return TableDeBase<TXiAlternance>(Base()).AlternanceDeCode(ACode);
  }
  TypeDomaine SemainesDe(const std::string& ALibelle) {
    for (const uint32_t periode : Periodes())
      if (Periodes().Donnees(periode).Libelle == ALibelle)
        return Periodes().Donnees(periode).DomainePeriode;
    ADD_FAILURE() << ALibelle;
    return {};
  }
  static TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
    TypeDomaine domaine;
    domaine.AjouterIntervalle(APremiere, ADerniere);
    return domaine;
  }

  const TDateTime FDebut = EncoderDate(2025, 9, 1);
  uint32_t FTrimestriel = 0;
};

// Ten working weeks, fewer than the usual twelve: three and three, the holiday week taken in
// the second trimester, the third up to the last week; each trimester and pair of trimesters
// gets its alternation, linked in the calendar.
TEST_F(DecoupageCalendrierBaseServeur, TrimestersOverTenWorkingWeeksTakeThreeAndThree) {
  FPeriodes->CreerPourCalendrier(Trimestriel, FTrimestriel, FDebut + 2, FDebut + 7 * 11 - 3, {});
  EXPECT_EQ(SemainesDe("Trimestre 1"), Semaines(1, 3));
  EXPECT_EQ(SemainesDe("Trimestre 2"), Semaines(4, 7));
  EXPECT_EQ(SemainesDe("Trimestre 3"), Semaines(8, 11));
  auto& alternances = TableDeBase<TXiAlternance>(Base());
  for (const auto& [code, origine] : {std::pair{"T1", OCA_PreSiTrim_T1},
                                      {"T2", OCA_PreSiTrim_T2},
                                      {"T3", OCA_PreSiTrim_T3},
                                      {"T12", OCA_PreSiTrim_T12}}) {
    const uint32_t alternance = AlternanceDeCode(code);
    ASSERT_NE(alternance, 0u) << code;
    EXPECT_EQ(alternances.AlternancePredefinie(origine), alternance) << code;
    EXPECT_EQ(Liens().RelationsDAlternanceEtCalendrier(alternance, FTrimestriel).size(),
              std::string(code).size() == 2 ? 1u : 2u)
        << code;
  }
  EXPECT_EQ(alternances.Donnees(AlternanceDeCode("T12")).DomaineAlternance, Semaines(1, 7));
}

TEST_F(DecoupageCalendrierBaseServeur, TwoWorkingWeeksCannotMakeThreeTrimesters) {
  try {
    FPeriodes->CreerPourCalendrier(Trimestriel, FTrimestriel, FDebut, FDebut + 11, {});
    ADD_FAILURE() << "cut";
  } catch (const EArgumentInvalide& AErreur) {
    EXPECT_STREQ(AErreur.what(), "Nombre de semaines insuffisantes pour un découpage en trimestre");
  }
  EXPECT_EQ(AlternanceDeCode("T1"), 0u);
}

// Codes the user gave already: a short one takes a letter after it, a long one a letter for its
// first character.
TEST_F(DecoupageCalendrierBaseServeur, AUsersCodeTakenByACutIsRenamed) {
  auto& alternances = TableDeBase<TXiAlternance>(Base());
  std::vector<uint32_t> siennes;
  for (const char* code : {"T1", "T12"}) {
    TypeAlternance alternance = alternances.NouvelArticle();
    alternance.Code = code;
    siennes.push_back(alternances.Creer(alternance));
  }
  FPeriodes->CreerPourCalendrier(Trimestriel, FTrimestriel, FDebut, FDebut + 7 * 11 - 3, {});
  EXPECT_EQ(alternances.Donnees(siennes[0]).Code, "T1U");
  EXPECT_EQ(alternances.Donnees(siennes[1]).Code, "U12");
  EXPECT_NE(AlternanceDeCode("T1"), siennes[0]);
  EXPECT_NE(AlternanceDeCode("T1"), 0u);
}

TEST_F(DecoupageCalendrierBaseServeur, SemestersSplitTheWorkingWeeksInTwo) {
  FPeriodes->CreerPourCalendrier(Semestriel, FTrimestriel, FDebut, FDebut + 7 * 11 - 3, {});
  EXPECT_EQ(SemainesDe("Semestre 1"), Semaines(1, 6));
  EXPECT_EQ(SemainesDe("Semestre 2"), Semaines(7, 11));
}

// In the weekly calendar, the period of the holiday week 5 takes the holiday texts, colour and
// alternation code; a label the user gave stays. Without a single weekly calendar the update
// is refused.
TEST_F(DecoupageCalendrierBaseServeur, AWeeklyPeriodFollowsWhetherItsWeekIsAHoliday) {
  uint32_t periode = 0;
  EXPECT_THROW(FPeriodes->MettreAJourHebdoSelonFrequence(FPeriode), EResultat);
  auto& calendriers = TableDeBase<TXiCalendrier>(Base());
  TypeCalendrier hebdo = calendriers.NouvelArticle();
  hebdo.Libelle = "Semaines";
  hebdo.ModeleCalendrier = Hebdomadaire;
  hebdo.Rang = 95;
  const uint32_t semaines = calendriers.Creer(hebdo);
  const auto creer = [&](const std::string& ALibelle, int32_t ASemaine) {
    uint32_t numero = 0;
    FPeriodes->Creer(OCPC_Expl_Hebdo, ALibelle, Semaines(ASemaine, ASemaine), semaines, numero);
    FPeriodes->ModifierAbreviation(numero, std::to_string(ASemaine));
    FPeriodes->ModifierCouleur(numero, 255);
    return numero;
  };
  periode = creer("Semaine 5", 5);
  const uint32_t stage = creer("Stage en entreprise", 5);
  creer("Semaine 6", 6);
  uint32_t alternance = 0, lien = 0;
  FServeur.FLocale->GetProxyParInterface<IServiceAlternance>()->Creer(
      OCA_Expl_Hebdo, "5", 1, TypeChoixFrequencePlace{H}, Semaines(5, 5), alternance);
  FLiens->Creer(OCRAPCC_Expl_Hebdo, alternance, periode, semaines, lien);

  FPeriodes->MettreAJourHebdoSelonFrequence(periode);
  const TypePeriodeCalendrier ligne = Periodes().Donnees(periode);
  EXPECT_EQ(ligne.Libelle, "Semaine fériée 5");
  EXPECT_EQ(ligne.Abreviation, "F");
  EXPECT_EQ(ligne.LibelleRacine, "F");
  EXPECT_EQ(ligne.Couleur, 255u);
  const TypeAlternance alt = TableDeBase<TXiAlternance>(Base()).Donnees(alternance);
  EXPECT_EQ(alt.Code, "F5");
  EXPECT_EQ(alt.Numerateur, 0u);

  FPeriodes->MettreAJourHebdoSelonFrequence(stage);
  EXPECT_EQ(Periodes().Donnees(stage).Libelle, "Stage en entreprise");
  EXPECT_EQ(Periodes().Donnees(stage).Abreviation, "F");
}

// The year's weeks 1 to 11 without the holiday week 5 are taught, dealt out to the fortnights.
class SemainesCalendrierBaseServeur : public DecoupageCalendrierBaseServeur {
 protected:
  SemainesCalendrierBaseServeur() {
    auto& annee = ParametresDeBase<TParametresAnnee>(Base());
    TypeDomaine qz1, qz2;
    for (const int32_t semaine : {1, 3, 6, 8, 10}) qz1.AjouterIntervalle(semaine, semaine);
    for (const int32_t semaine : {2, 4, 7, 9, 11}) qz2.AjouterIntervalle(semaine, semaine);
    annee.SetDomaineFrequence(H, qz1 + qz2);
    annee.SetDomaineFrequence(QZ1, qz1);
    annee.SetDomaineFrequence(QZ2, qz2);
    annee.SetCouleurFrequence(QZ1, 0x112233);
    annee.SetCouleurFrequence(QZ2, 0x445566);
    // A loaded base has its whole-year period, which every calendar shows.
    if (Periodes().PeriodeAnneeComplete() == 0) {
      TypePeriodeCalendrier entiere = Periodes().NouvelArticle();
      entiere.OrigineCreation = OCPC_Pre_AnneeComplete;
      entiere.Libelle = "Année complète";
      entiere.DomainePeriode = Semaines(1, 52);
      Periodes().DefinirPeriodeAnneeComplete(Periodes().Creer(entiere));
    }
    FCalendriers = FServeur.FLocale->GetProxyParInterface<IServiceCalendrier>();
  }
  std::vector<uint32_t> PeriodesDe(uint32_t ACalendrier) {
    return Liens().PeriodesDeCalendrier(ACalendrier, 1);
  }
  uint32_t PeriodeDeLibelle(uint32_t ACalendrier, const std::string& ALibelle) {
    for (const uint32_t periode : PeriodesDe(ACalendrier))
      if (Periodes().Donnees(periode).Libelle == ALibelle) return periode;
    return 0;
  }
  TXiCalendrier& Calendriers() { return TableDeBase<TXiCalendrier>(Base()); }

  TRef<IServiceCalendrier> FCalendriers;
};

// A period a week: a taught week takes its number and the colour of its fortnight, the holiday
// week the holiday texts, white and its "F" code; each has its own alternation in the calendar.
TEST_F(SemainesCalendrierBaseServeur, AWeeklyCalendarGetsOnePeriodAWeek) {
  FPeriodes->CreerPourCalendrier(Hebdomadaire, FTrimestriel, FDebut, FDebut + 7 * 11 - 3, {});
  EXPECT_EQ(PeriodesDe(FTrimestriel).size(), 11u);
  const struct {
    const char* Libelle;
    int32_t Semaine;
    const char* Abreviation;
    uint32_t Couleur;
    const char* Code;
    uint32_t Numerateur;
  } cas[] = {{"Semaine 1", 1, "1", 0x112233, "1", 1},
             {"Semaine 4", 4, "4", 0x445566, "4", 1},
             {"Semaine fériée 5", 5, "F", 255, "F5", 0}};
  auto& alternances = TableDeBase<TXiAlternance>(Base());
  for (const auto& c : cas) {
    const uint32_t periode = PeriodeDeLibelle(FTrimestriel, c.Libelle);
    ASSERT_NE(periode, 0u) << c.Libelle;
    const TypePeriodeCalendrier& lue = Periodes().Donnees(periode);
    EXPECT_EQ(lue.DomainePeriode, Semaines(c.Semaine, c.Semaine)) << c.Libelle;
    EXPECT_EQ(lue.Abreviation, c.Abreviation) << c.Libelle;
    EXPECT_EQ(lue.LibelleRacine, c.Abreviation) << c.Libelle;
    EXPECT_EQ(lue.Couleur, c.Couleur) << c.Libelle;
    const uint32_t alternance = AlternanceDeCode(c.Code);
    ASSERT_NE(alternance, 0u) << c.Code;
    EXPECT_EQ(alternances.Donnees(alternance).Numerateur, c.Numerateur) << c.Code;
    EXPECT_EQ(Liens().AlternanceDePeriode(periode, FTrimestriel), alternance) << c.Code;
  }
}

// The test periods need a whole year: on eleven weeks the last one lies past the end, and the
// holidays they began with are given back with the rest.
TEST_F(SemainesCalendrierBaseServeur, TestPeriodsPastTheYearsEndChangeNothing) {
  const size_t periodes = Periodes().NombreArticles();
  const size_t feries = TableDeBase<TXiJourFerie>(Base()).NombreArticles();
  try {
    FPeriodes->CreerPourCalendrier(PourTestAuto, FTrimestriel, FDebut, FDebut + 7 * 11 - 3, {});
    ADD_FAILURE() << "created";
  } catch (const EArgumentInvalide& AErreur) {
    EXPECT_STREQ(AErreur.what(), "Un des domaines de périodes dépasse la fin d'année");
  }
  EXPECT_EQ(Periodes().NombreArticles(), periodes);
  EXPECT_EQ(TableDeBase<TXiJourFerie>(Base()).NombreArticles(), feries);
}

TEST_F(SemainesCalendrierBaseServeur, CustomCalendarsAreNumberedAndRankedAfterTheOthers) {
  const size_t avant = Calendriers().NombreArticles();
  uint32_t premier = 0, second = 0;
  FCalendriers->CreerCalendrierEtPeriodes(Personnalise, 0, premier);
  FCalendriers->CreerCalendrierEtPeriodes(Personnalise, 0, second);
  ASSERT_NE(premier, 0u);
  ASSERT_NE(second, 0u);
  EXPECT_EQ(Calendriers().Donnees(premier).Libelle, StrModeleCalendrier(Personnalise) + "1");
  EXPECT_EQ(Calendriers().Donnees(second).Libelle, StrModeleCalendrier(Personnalise) + "2");
  EXPECT_EQ(Calendriers().Donnees(premier).Rang, avant + 1);
  EXPECT_EQ(Calendriers().Donnees(second).Rang, avant + 2);
  // A custom calendar has no periods but the whole year's link.
  EXPECT_TRUE(PeriodesDe(second).empty());
  FCalendriers->ModifierLibelle(second, "Atelier");
  EXPECT_EQ(Calendriers().Donnees(second).Libelle, "Atelier");
}

// Through the server, a calendar's deletion first asks the availability service to drop the
// unavailabilities of its periods; the calendar and its own period go and the next one moves up
// a rank.
TEST_F(SemainesCalendrierBaseServeur, ADeletionGoesThroughTheAvailabilityService) {
  uint32_t un = 0, deux = 0, propre = 0;
  FCalendriers->Creer("Un", Personnalise, 0, un);
  FCalendriers->Creer("Deux", Personnalise, 0, deux);
  FPeriodes->Creer(OCPC_Utilisateur, "Propre", Semaines(1, 2), un, propre);
  const uint32_t rang = Calendriers().Donnees(deux).Rang;
  FCalendriers->Supprimer(un);
  EXPECT_FALSE(Calendriers().ArticleExiste(un));
  EXPECT_FALSE(Periodes().ArticleExiste(propre));
  EXPECT_EQ(Calendriers().Donnees(deux).Rang, rang - 1);
  EXPECT_ANY_THROW(FCalendriers->Supprimer(4242));
}

// Split off a calendar without periods: the whole year is cloned first, so there are two
// periods, the rest taking the second suffix; a label ending in a digit takes letters.
TEST_F(SemainesCalendrierBaseServeur, SplittingAnEmptyCalendarGivesTwoPeriods) {
  uint32_t calendrier = 0, creee = 0;
  FCalendriers->Creer("Scindé", Personnalise, 0, calendrier);
  FCalendriers->ScinderNouvellePeriode(calendrier, "", Semaines(3, 4), creee);
  ASSERT_NE(creee, 0u);
  const std::vector<uint32_t> periodes = PeriodesDe(calendrier);
  ASSERT_EQ(periodes.size(), 2u);
  const uint32_t reste = periodes[0] == creee ? periodes[1] : periodes[0];
  EXPECT_EQ(Periodes().Donnees(creee).DomainePeriode, Semaines(3, 4));
  const TypeDomaine annee = ParametresDeBase<TParametresAnnee>(Base()).GetDomaineAnneeScolaire();
  EXPECT_EQ(Periodes().Donnees(reste).DomainePeriode, annee - Semaines(3, 4));
  EXPECT_NE(Periodes().Donnees(creee).Couleur, Periodes().Donnees(reste).Couleur);
  const std::string racine = Periodes().Donnees(reste).Libelle;
  ASSERT_FALSE(racine.empty());
  EXPECT_EQ(racine.back(), '2');
  EXPECT_EQ(Periodes().Donnees(creee).Libelle.back(), '1');

  // "…1" ends in a digit: its split gives "…1A" and leaves "…1B".
  uint32_t seconde = 0;
  const std::string nom = Periodes().Donnees(creee).Libelle;
  FCalendriers->ScinderNouvellePeriode(calendrier, "", Semaines(4, 4), seconde);
  EXPECT_EQ(Periodes().Donnees(seconde).Libelle, nom + "A");
  EXPECT_EQ(Periodes().Donnees(creee).Libelle, nom + "B");
  EXPECT_EQ(Periodes().Donnees(creee).DomainePeriode, Semaines(3, 3));
  uint32_t nommee = 0;
  FCalendriers->ScinderNouvellePeriode(calendrier, "Stage long", Semaines(6, 7), nommee);
  EXPECT_EQ(Periodes().Donnees(nommee).Libelle, "Stage long");
  EXPECT_EQ(Periodes().Donnees(nommee).Abreviation, "ng");
}

// A split period's colour: of the palette's last ten, the least used that neither neighbour
// holds; when two periods hold the week before, the later row gives that neighbour's colour, so
// the earlier one's colour stays a candidate and, used as often as the others, the lowest entry.
TEST_F(SemainesCalendrierBaseServeur, ASplitPeriodTakesTheLeastUsedColourNoNeighbourHolds) {
  uint32_t calendrier = 0;
  FCalendriers->Creer("Couleurs", Personnalise, 0, calendrier);
  const auto periode = [&](const char* ALibelle, int32_t APremiere, int32_t ADerniere,
                           size_t AEntree) {
    uint32_t numero = 0;
    FPeriodes->Creer(OCPC_Utilisateur, ALibelle, Semaines(APremiere, ADerniere), calendrier,
                     numero);
    FPeriodes->ModifierCouleur(numero, CouleursPeriodesCalendrier[AEntree - 1]);
    return numero;
  };
  periode("Avant", 1, 3, 7);
  periode("Chevauche", 3, 3, 8);
  const uint32_t source = periode("Source", 4, 10, 9);
  // Every other candidate used once.
  for (size_t entree = 10; entree <= 16; ++entree) {
    const auto semaine = static_cast<int32_t>(10 + entree);
    periode(("Autre " + std::to_string(entree)).c_str(), semaine, semaine, entree);
  }
  uint32_t creee = 0;
  FCalendriers->ScinderNouvellePeriode(calendrier, "Scindée", Semaines(4, 5), creee);
  EXPECT_EQ(Periodes().Donnees(source).DomainePeriode, Semaines(6, 10));
  EXPECT_EQ(Periodes().Donnees(creee).Couleur, CouleursPeriodesCalendrier[6])
      << "entry 7: entry 8 holds the week before after it, entry 9 the week after";
}

TEST_F(SemainesCalendrierBaseServeur, ASplitOrAModelChangeIsRefusedWithItsReason) {
  uint32_t calendrier = 0, creee = 0;
  FCalendriers->Creer("Refus", Personnalise, 0, calendrier);
  FCalendriers->ScinderNouvellePeriode(calendrier, "Début", Semaines(1, 2), creee);
  const struct {
    const char* Attendu;
    uint32_t Calendrier;
    TypeDomaine Domaine;
  } cas[] = {
      {"Le domaine spécifié est vide", calendrier, {}},
      {"Le calendrier est obligatoire", 0, Semaines(1, 1)},
      {"La période spécifiée existe déjà sur ce calendrier", calendrier, Semaines(1, 2)},
  };
  for (const auto& c : cas) {
    uint32_t rien = 0;
    try {
      FCalendriers->ScinderNouvellePeriode(c.Calendrier, "", c.Domaine, rien);
      ADD_FAILURE() << c.Attendu;
    } catch (const EArgumentInvalide& AErreur) {
      EXPECT_STREQ(AErreur.what(), c.Attendu);
    }
  }
  uint32_t rien = 0;
  try {
    FCalendriers->ChangerModele(4242, Semestriel, rien);
    ADD_FAILURE() << "changed";
  } catch (const EArgumentInvalide& AErreur) {
    EXPECT_STREQ(AErreur.what(), "Erreur calendrier inexistant");
  }
  EXPECT_THROW(FCalendriers->ReinitialiserDeModele(Personnalise, FDebut, FDebut + 74, {}),
               EResultat);
  EXPECT_THROW(FCalendriers->ReinitialiserDeModele(Semestriel, FDebut, FDebut + 74, {}), EResultat);
}

// Rebuilt from its model over new dates, a semester calendar keeps its two semesters.
TEST_F(SemainesCalendrierBaseServeur, ACalendarRebuiltFromItsModelGetsItsPeriodsAgain) {
  uint32_t semestres = 0;
  FCalendriers->CreerCalendrierEtPeriodes(Semestriel, 0, semestres);
  ASSERT_NE(semestres, 0u);
  EXPECT_EQ(Calendriers().Donnees(semestres).Libelle, StrModeleCalendrier(Semestriel));
  ASSERT_EQ(PeriodesDe(semestres).size(), 2u);
  const uint32_t avant = PeriodeDeLibelle(semestres, "Semestre 1");
  Periodes().Modifier(avant, [&] {
    TypePeriodeCalendrier lue = Periodes().Donnees(avant);
    lue.Libelle = "Renommé";
    return lue;
  }());
  FCalendriers->ReinitialiserDeModele(Semestriel, FDebut, FDebut + 7 * 11 - 3, {});
  EXPECT_EQ(PeriodesDe(semestres).size(), 2u);
  EXPECT_NE(PeriodeDeLibelle(semestres, "Semestre 1"), 0u);
  EXPECT_EQ(PeriodeDeLibelle(semestres, "Renommé"), 0u);
}

// A calendar made at rank 1 is the default one: the courses without calendar move to it through
// the course facade.
TEST_F(SemainesCalendrierBaseServeur, TheDefaultCalendarTakesTheCoursesWithoutOne) {
  auto& cours = TableDeBase<TXiCours>(Base());
  TypeCours article = cours.NouvelArticle();
  article.Ident = 990;
  article.Duree = 2;
  article.Etat = APoser;
  article.DomainePotentiel = Semaines(1, 11);
  const uint32_t sansCalendrier = cours.TCustomXi::Creer(&article);
  ASSERT_EQ(cours.Donnees(sansCalendrier).NumeroCalendrier, 0u);
  uint32_t semestres = 0;
  FCalendriers->CreerCalendrierEtPeriodes(Semestriel, 1, semestres);
  ASSERT_EQ(Calendriers().Donnees(semestres).Rang, 1u);
  EXPECT_EQ(cours.Donnees(sansCalendrier).NumeroCalendrier, semestres);
}

}  // namespace
}  // namespace calvane
