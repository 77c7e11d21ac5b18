// The year move and the year change on a base the server makes, through the generic proxies of
// its list: after a two-week move, a disjoint move and a change keeping nothing, no reference
// points nowhere and every week set lies in weeks 1 to 52; the move shifts the courses' weeks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/BaseServeurEssai.h"
#include "application/tests/bases/LignesChargeesEssai.h"
#include "application/tests/bases/ReferencesPendantesEssai.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/annee/ServiceMrv_GestionChangementAnneeScolaire.h"
#include "services/interfaces/cours/ServiceMrv_Disponibilite.h"
#include "services/structure/ServiceMrv_PeriodeCalendrier.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/annee/ServiceParametresAnnee.h"

namespace calvane {
namespace {

class OperationsAnneeBaseServeur : public testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerUnitesServeur(); }
  OperationsAnneeBaseServeur() {
    TSetupBaseXi::SetServices(*FEssai.FBase, FEssai.FLocale.get());
    TypeGrilleParDefaut grille;
    grille.SequencesParJour = 10;
    grille.PlacesParSequence = 1;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    ParametresDeBase<TParametresGrille>(*FEssai.FBase).InitialiserDepuis(grille);
    Annee().InitialiserDepuisDates(EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    // This build has no violation manager: stored violations cannot be switched back on.
    if (auto* base = dynamic_cast<TBaseXiMrv*>(FEssai.FBase.get());
        base && base->Blocs().Calculateur)
      base->Blocs().Calculateur->SetViolationsActives(false);
  }
  ~OperationsAnneeBaseServeur() override { TSetupBaseXi::SetServices(*FEssai.FBase, nullptr); }

  TParametresAnnee& Annee() { return ParametresDeBase<TParametresAnnee>(*FEssai.FBase); }
  TXiCours& Cours() { return TableDeBase<TXiCours>(*FEssai.FBase); }
  // A course of two places on weeks APremiere to ADerniere, placed through the course facade.
  uint32_t NouveauCours(uint32_t AIdent, uint32_t APlace, int32_t APremiere, int32_t ADerniere) {
    TypeDomaine semaines;
    semaines.AjouterIntervalle(APremiere, ADerniere);
    TypeCours article = Cours().NouvelArticle();
    article.Ident = AIdent;
    article.Duree = 2;
    article.Etat = APoser;
    article.Periode = SemaineQ;
    article.DomainePotentiel = semaines;
    const uint32_t numero = Cours().TCustomXi::Creer(&article);
    article = Cours().Donnees(numero);
    article.NumeroCoursPere = numero;
    article.Place = ParametresDeBase<TParametresGrille>(*FEssai.FBase).GetPlacesParSemaine();
    Cours().Modifier(numero, article);
    TypeResultatPlacement resultat;
    FEssai.FLocale->GetProxyParInterface<IServiceCours>()->Placer(
        TypeDateEffet{}, numero, APlace, SemaineAB, 0, TypeDomaine::Plein(), {}, resultat);
    EXPECT_TRUE(resultat.Refus.Vide()) << TexteDeRefus(resultat.Refus);
    return numero;
  }
  // A calendar of its own periods, of rank 1.
  uint32_t NouveauCalendrier(const char* ALibelle) {
    auto& alternances = TableDeBase<TXiAlternance>(*FEssai.FBase);
    if (alternances.AlternancePredefinie(OCA_Vide) == 0) {
      TypeAlternance vide = alternances.NouvelArticle();
      vide.OrigineCreation = OCA_Vide;
      alternances.DefinirAlternancePredefinie(OCA_Vide, alternances.Creer(vide));
    }
    auto& calendriers = TableDeBase<TXiCalendrier>(*FEssai.FBase);
    TypeCalendrier calendrier = calendriers.NouvelArticle();
    calendrier.Libelle = ALibelle;
    calendrier.ModeleCalendrier = Personnalise;
    calendrier.Rang = 1;
    return calendriers.Creer(calendrier);
  }
  void Deplacer(TDateTime APremiere, TDateTime ADerniere) {
    TypePartiesAvecDatesDEleveDynArray enErreur;
    FEssai.FLocale->GetProxyParInterface<IServiceParametresAnnee>()->AffecterPremiereDateEtDerniere(
        APremiere, ADerniere, false, false, false, false, enErreur);
  }
  // Two placed weekly courses of one class on a calendar whose periods cover the year (the one
  // of week 5 alone), the second overlapping the first at its place, as a base read from a file
  // may hold.
  std::vector<uint32_t> DeuxCoursSuperposes() {
    const uint32_t numeroCalendrier = NouveauCalendrier("Sorties");
    // The calendar's periods cover the year; the one of week 5 alone falls in one fortnight.
    const TRef<IServicePeriodeCalendrier> periodes =
        FEssai.FLocale->GetProxyParInterface<IServicePeriodeCalendrier>();
    const int32_t derniere = static_cast<int32_t>(Annee().GetNumeroDerniereSemaine());
    for (const auto& [premiere, fin] : {std::pair{1, 4}, {5, 5}, {6, derniere}}) {
      TypeDomaine semaines;
      semaines.AjouterIntervalle(premiere, fin);
      uint32_t periode = 0;
      periodes->Creer(OCPC_Utilisateur, "P" + std::to_string(premiere), semaines, numeroCalendrier,
                      periode);
    }
    TypeClasse classe = TableDeBase<TXiClasse>(*FEssai.FBase).NouvelArticle();
    classe.Nom = "4A";
    const uint32_t numeroClasse = TableDeBase<TXiClasse>(*FEssai.FBase).TCustomXi::Creer(&classe);
    TypeMatiere francais = TableDeBase<TXiMatiere>(*FEssai.FBase).NouvelArticle();
    francais.Libelle = "FRANCAIS";
    const uint32_t matiere = TableDeBase<TXiMatiere>(*FEssai.FBase).TCustomXi::Creer(&francais);
    std::vector<uint32_t> cours;
    for (const auto& [ident, place] : {std::pair<uint32_t, uint32_t>{980, 2}, {981, 12}}) {
      const uint32_t numero = NouveauCours(ident, place, 3, 20);
      TypeCours article = Cours().Donnees(numero);
      article.NumeroCalendrier = numeroCalendrier;
      Cours().Modifier(numero, article);
      auto& relations = TableDeBase<TXiRelationCoursRessource>(*FEssai.FBase);
      TypeRelationCoursRessource relation = relations.NouvelArticle();
      relation.NumeroCours = numero;
      relation.NumeroRessource = numeroClasse;
      relation.GenreRessource = Classe;
      relation.DomaineRelation = article.DomainePotentiel;
      relation.NumeroMatiere = matiere;
      relation.NumeroAlternance =
          TableDeBase<TXiAlternance>(*FEssai.FBase).AlternancePredefinie(OCA_Vide);
      relations.Creer(relation);
      cours.push_back(numero);
    }
    // The second course overlaps the first at its place.
    TypeCours second = Cours().Donnees(cours[1]);
    second.Place = Cours().Donnees(cours[0]).Place;
    Cours().Modifier(cours[1], second);
    EXPECT_TRUE(Cours().Donnees(cours[0]).EstPlace());
    EXPECT_TRUE(Cours().Donnees(cours[1]).EstPlace());
    return cours;
  }
  // Every course's week sets within the year's 52 weeks.
  void VerifierSemaines() {
    for (const uint32_t numero : Cours().ListeNumeros()) {
      if (!Cours().ArticleExiste(numero)) continue;
      for (const TypeDomaine* domaine :
           {&Cours().Donnees(numero).DomaineCours, &Cours().Donnees(numero).DomainePotentiel}) {
        if (domaine->EstVide()) continue;
        EXPECT_GE(domaine->PremiereSemaine(), 1) << numero;
        EXPECT_LE(domaine->DerniereSemaine(), 52) << numero;
      }
    }
  }

  essai::TBaseServeurEssai FEssai;
};

TEST_F(OperationsAnneeBaseServeur, ATwoWeekMoveShiftsTheWeeksAndLeavesASoundBase) {
  const uint32_t cours = NouveauCours(900, 2, 3, 10);
  const TDateTime premiere = Annee().GetPremiereDate();
  const TArticlesEnErreur avant = essai::ReferencesPendantes(*FEssai.FBase);
  Deplacer(premiere + 14, Annee().GetDerniereDate() + 14);
  EXPECT_EQ(Annee().GetPremiereDate(), premiere + 14);
  TypeDomaine attendues;
  attendues.AjouterIntervalle(1, 8);
  EXPECT_EQ(Cours().Donnees(cours).DomainePotentiel, attendues);
  EXPECT_TRUE(essai::NouvellesReferencesPendantes(avant, essai::ReferencesPendantes(*FEssai.FBase))
                  .empty());
  VerifierSemaines();
}

TEST_F(OperationsAnneeBaseServeur, ADisjointMoveKeepsTheCoursesAndLeavesASoundBase) {
  const uint32_t cours = NouveauCours(910, 12, 1, 52);
  const TArticlesEnErreur avant = essai::ReferencesPendantes(*FEssai.FBase);
  Deplacer(EncoderDate(2026, 8, 31), EncoderDate(2027, 7, 2));
  EXPECT_TRUE(Cours().ArticleExiste(cours));
  EXPECT_TRUE(essai::NouvellesReferencesPendantes(avant, essai::ReferencesPendantes(*FEssai.FBase))
                  .empty());
  VerifierSemaines();
}

TEST_F(OperationsAnneeBaseServeur, AChangeKeepingNothingDropsTheCoursesAndLeavesASoundBase) {
  const uint32_t cours = NouveauCours(920, 2, 1, 52);
  const TArticlesEnErreur avant = essai::ReferencesPendantes(*FEssai.FBase);
  TypeChangementAnneeScolaire changement;
  changement.DateDebut = EncoderDate(2026, 8, 31);
  changement.DateFin = EncoderDate(2027, 7, 2);
  changement.SupprimerService = true;
  changement.SupprimerSousService = true;
  changement.SupprimerCoursDeDomaineVide = true;
  changement.SupprimerGroupes = true;
  changement.IndisponibilitesProfesseurs = dis_Supprimer;
  changement.IndisponibilitesClasses = dis_Supprimer;
  TypePartiesAvecDatesDEleveDynArray enErreur;
  FEssai.FLocale->GetProxyParInterface<IServiceGestionChangementAnneeScolaire>()
      ->MettreAJourLaBaseSurChangementAnneeScolaire(changement, enErreur);
  EXPECT_FALSE(Cours().ArticleExiste(cours));
  EXPECT_EQ(Annee().GetPremiereDate(), EncoderDate(2026, 8, 31));
  EXPECT_TRUE(essai::NouvellesReferencesPendantes(avant, essai::ReferencesPendantes(*FEssai.FBase))
                  .empty());
  VerifierSemaines();
}

// A weekly course of a calendar period that the moved year puts in one fortnight is tried again
// at its place: of two courses of one class that overlap there, the first found no longer fits
// and is taken off the grid, the other, then free, keeps its place.
TEST_F(OperationsAnneeBaseServeur, AMoveRechecksTheWeeklyCoursesOfAFortnightPeriod) {
  const std::vector<uint32_t> cours = DeuxCoursSuperposes();
  Deplacer(Annee().GetPremiereDate() + 14, Annee().GetDerniereDate() + 14);
  ASSERT_TRUE(Cours().ArticleExiste(cours[0]));
  ASSERT_TRUE(Cours().ArticleExiste(cours[1]));
  EXPECT_FALSE(Cours().Donnees(cours[0]).EstPlace());
  EXPECT_TRUE(Cours().Donnees(cours[1]).EstPlace());
  VerifierSemaines();
}

// The change of year deals the fortnights out again: a weekly course of a period that gains
// weeks of a fortnight is tried again at its place, and of the two that overlap there the first
// found is taken off the grid while the other keeps its place.
TEST_F(OperationsAnneeBaseServeur, AChangeRechecksTheWeeklyCoursesOfThePeriodsTheFortnightsReach) {
  const std::vector<uint32_t> cours = DeuxCoursSuperposes();
  // Last year's first fortnight held the even weeks; the change gives it the odd ones.
  const TypeDomaine quinzaine1 = Annee().GetDomaineFrequence(QZ1);
  Annee().SetDomaineFrequence(QZ1, Annee().GetDomaineFrequence(QZ2));
  Annee().SetDomaineFrequence(QZ2, quinzaine1);
  TypeChangementAnneeScolaire changement;
  changement.DateDebut = EncoderDate(2026, 8, 31);
  changement.DateFin = EncoderDate(2027, 7, 2);
  changement.ConserverLesCours = true;
  changement.ConserverLesPeriodes = true;
  TypePartiesAvecDatesDEleveDynArray enErreur;
  FEssai.FLocale->GetProxyParInterface<IServiceGestionChangementAnneeScolaire>()
      ->MettreAJourLaBaseSurChangementAnneeScolaire(changement, enErreur);
  ASSERT_TRUE(Cours().ArticleExiste(cours[0]));
  ASSERT_TRUE(Cours().ArticleExiste(cours[1]));
  EXPECT_FALSE(Cours().Donnees(cours[0]).EstPlace());
  EXPECT_TRUE(Cours().Donnees(cours[1]).EstPlace());
  VerifierSemaines();
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A change of year with its defaults keeps nothing it is not asked to keep, and leaves no
// reference pointing nowhere and every week set within the year.
TEST_F(OperationsAnneeBaseServeur, ADefaultChangeLeavesASoundBase) {
  const uint32_t cours = NouveauCours(930, 2, 1, 52);
  const TArticlesEnErreur avant = essai::ReferencesPendantes(*FEssai.FBase);
  TypeChangementAnneeScolaire changement;
  changement.DateDebut = EncoderDate(2026, 8, 31);
  changement.DateFin = EncoderDate(2027, 7, 2);
  TypePartiesAvecDatesDEleveDynArray enErreur;
  FEssai.FLocale->GetProxyParInterface<IServiceGestionChangementAnneeScolaire>()
      ->MettreAJourLaBaseSurChangementAnneeScolaire(changement, enErreur);
  EXPECT_EQ(Annee().GetPremiereDate(), EncoderDate(2026, 8, 31));
  EXPECT_FALSE(Cours().ArticleExiste(cours)) << "the courses are not kept by default";
  EXPECT_TRUE(essai::NouvellesReferencesPendantes(avant, essai::ReferencesPendantes(*FEssai.FBase))
                  .empty());
  VerifierSemaines();
}

// The availability rows move with the year: two weeks later, a row's weeks lose two in their
// numbers, and a disjoint move to a shorter year cuts a row at the new last week.
TEST_F(OperationsAnneeBaseServeur, TheAvailabilityRowsMoveWithTheYear) {
  const TRef<IServiceDisponibilite> service =
      FEssai.FLocale->GetProxyParInterface<IServiceDisponibilite>();
  const uint32_t professeur = TableDeBase<TXiProfesseur>(*FEssai.FBase).ProfesseurVide;
  const auto semaines = [](int32_t APremiere, int32_t ADerniere) {
    TypeDomaine domaine;
    domaine.AjouterIntervalle(APremiere, ADerniere);
    return domaine;
  };
  uint32_t courte = 0, longue = 0;
  service->Creer(GA_Professeur, professeur, GD_Voeu, 1, 2, semaines(3, 10), courte);
  auto& table = TableDeBase<TXiDisponibilite>(*FEssai.FBase);

  Deplacer(Annee().GetPremiereDate() + 14, Annee().GetDerniereDate() + 14);
  EXPECT_EQ(table.Donnees(courte).DomaineDisponibilite, semaines(1, 8));

  const auto derniere = [&] { return static_cast<int32_t>(Annee().GetNumeroDerniereSemaine()); };
  const int32_t ancienneDerniere = derniere();
  service->Creer(GA_Professeur, professeur, GD_Voeu, 3, 4, semaines(1, ancienneDerniere), longue);
  Deplacer(EncoderDate(2027, 8, 30), EncoderDate(2028, 6, 2));
  ASSERT_LT(derniere(), ancienneDerniere) << "the new year is shorter";
  ASSERT_TRUE(table.ArticleExiste(longue));
  EXPECT_EQ(table.Donnees(longue).DomaineDisponibilite, semaines(1, derniere()));
  VerifierSemaines();
}

// A change of year keeping no period rebuilds the rows from the reference weeks: a wish met
// there runs on the new year's weeks, an unavailability outside them is gone.
TEST_F(OperationsAnneeBaseServeur, AChangeKeepingNoPeriodRebuildsTheRowsFromTheReferenceWeeks) {
  const TRef<IServiceDisponibilite> service =
      FEssai.FLocale->GetProxyParInterface<IServiceDisponibilite>();
  auto& professeurs = TableDeBase<TXiProfesseur>(*FEssai.FBase);
  TypeProfesseur article = professeurs.NouvelArticle();
  article.Ident = 950;
  article.Nom = "DUPONT";
  const uint32_t professeur = professeurs.TCustomXi::Creer(&article);
  const auto semaines = [](int32_t APremiere, int32_t ADerniere) {
    TypeDomaine domaine;
    domaine.AjouterIntervalle(APremiere, ADerniere);
    return domaine;
  };
  uint32_t voeu = 0, horsReference = 0;
  service->Creer(GA_Professeur, professeur, GD_Voeu, 3, 4, semaines(1, 52), voeu);
  service->Creer(GA_Professeur, professeur, GD_IndisponibiliteDure, 8, 9, semaines(40, 44),
                 horsReference);
  TypeChangementAnneeScolaire changement;
  changement.DateDebut = EncoderDate(2026, 8, 31);
  changement.DateFin = EncoderDate(2027, 7, 2);
  changement.DomaineReferenceCalendrier1 = semaines(1, 10);
  TypePartiesAvecDatesDEleveDynArray enErreur;
  FEssai.FLocale->GetProxyParInterface<IServiceGestionChangementAnneeScolaire>()
      ->MettreAJourLaBaseSurChangementAnneeScolaire(changement, enErreur);

  auto& table = TableDeBase<TXiDisponibilite>(*FEssai.FBase);
  const std::vector<uint32_t> lignes = table.DisponibilitesDArticle(GA_Professeur, professeur);
  ASSERT_EQ(lignes.size(), 1u);
  const TypeDisponibilite& ligne = table.Donnees(lignes[0]);
  EXPECT_EQ(ligne.GenreDisponibilite, GD_Voeu);
  EXPECT_EQ(ligne.PlaceDebut, 3u);
  EXPECT_EQ(ligne.PlaceFin, 4u);
  EXPECT_EQ(ligne.DomaineDisponibilite,
            Annee().GetDomaineFrequence(1) + Annee().GetDomaineFrequence(2));
}

// The calendar periods move with the year: two weeks later, a trimester's weeks lose two in
// their numbers and the one that ran to the end gains the new last weeks.
TEST_F(OperationsAnneeBaseServeur, ATwoWeekMoveShiftsTheCalendarPeriods) {
  const uint32_t numeroCalendrier = NouveauCalendrier("Trimestres");
  const TRef<IServicePeriodeCalendrier> periodes =
      FEssai.FLocale->GetProxyParInterface<IServicePeriodeCalendrier>();
  const auto semaines = [](int32_t APremiere, int32_t ADerniere) {
    TypeDomaine domaine;
    domaine.AjouterIntervalle(APremiere, ADerniere);
    return domaine;
  };
  const int32_t derniere = static_cast<int32_t>(Annee().GetNumeroDerniereSemaine());
  uint32_t t1 = 0, t2 = 0, t3 = 0;
  periodes->Creer(OCPC_Utilisateur, "T1", semaines(1, 12), numeroCalendrier, t1);
  periodes->Creer(OCPC_Utilisateur, "T2", semaines(13, 24), numeroCalendrier, t2);
  periodes->Creer(OCPC_Utilisateur, "T3", semaines(25, derniere), numeroCalendrier, t3);
  Deplacer(Annee().GetPremiereDate() + 14, Annee().GetDerniereDate() + 14);
  auto& table = TableDeBase<TXiPeriodeCalendrier>(*FEssai.FBase);
  EXPECT_EQ(table.Donnees(t1).DomainePeriode, semaines(1, 10));
  EXPECT_EQ(table.Donnees(t2).DomainePeriode, semaines(11, 22));
  EXPECT_EQ(table.Donnees(t3).DomainePeriode,
            semaines(23, static_cast<int32_t>(Annee().GetNumeroDerniereSemaine())));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The year change's availability options, per kind of resource: kept, reset to the standard
// row's or deleted; the standard rows keep theirs whatever the options.
struct TCasDisponibilitesChangement {
  const char* Nom;
  TypeEnumereDisponibilites Professeurs;
  TypeEnumereDisponibilites Classes;
  bool ConserverSalles;
  // The places of the rows each article keeps afterwards (its own 3-4, the standard's 6-7).
  std::vector<uint32_t> DebutsProfesseur;
  std::vector<uint32_t> DebutsClasse;
  std::vector<uint32_t> DebutsSalle;
};

class DisponibilitesChangementAnnee
    : public OperationsAnneeBaseServeur,
      public testing::WithParamInterface<TCasDisponibilitesChangement> {
 protected:
  std::vector<uint32_t> Debuts(TypeGenreArticleDispo AGenre, uint32_t AArticle) {
    auto& table = TableDeBase<TXiDisponibilite>(*FEssai.FBase);
    std::vector<uint32_t> debuts;
    for (const uint32_t ligne : table.DisponibilitesDArticle(AGenre, AArticle))
      debuts.push_back(table.Donnees(ligne).PlaceDebut);
    std::sort(debuts.begin(), debuts.end());
    return debuts;
  }
};

TEST_P(DisponibilitesChangementAnnee, EachKindFollowsItsOption) {
  const TCasDisponibilitesChangement& cas = GetParam();
  TBaseXi& base = *FEssai.FBase;
  auto& professeurs = TableDeBase<TXiProfesseur>(base);
  TypeProfesseur professeur = professeurs.NouvelArticle();
  professeur.Ident = 960;
  professeur.Nom = "MARTIN";
  const uint32_t martin = professeurs.TCustomXi::Creer(&professeur);
  auto& classes = TableDeBase<TXiClasse>(base);
  const uint32_t quatreB = essai::NouvelleClasse(base, "4B", 961);
  auto& salles = TableDeBase<TXiSalle>(base);
  TypeSalle salle = salles.NouvelArticle();
  salle.Nom = "C3";
  salle.NombreDOccurences = 1;
  salle.NumeroSite = TableDeBase<TXiSite>(base).Creer(TypeSite{0, OCS_Utilisateur, "Site", 0});
  const uint32_t c3 = salles.Creer(salle);
  // The standard rows, as a loaded base has them.
  if (!professeurs.ArticleExiste(professeurs.ProfesseurVide)) {
    professeur.Ident = 963;
    professeur.Nom = "";
    professeurs.ProfesseurVide = professeurs.TCustomXi::Creer(&professeur);
  }
  if (!classes.ArticleExiste(classes.ClasseBidon()))
    classes.NumeroClasseVide = essai::NouvelleClasse(base, "", 962);
  if (!salles.ArticleExiste(salles.SalleVide())) {
    salle.Nom = "";
    salles.SetSalleVide(salles.TCustomXi::Creer(&salle));
  }

  const TRef<IServiceDisponibilite> service =
      FEssai.FLocale->GetProxyParInterface<IServiceDisponibilite>();
  const TypeDomaine annee = Annee().GetDomaineAnneeScolaire();
  uint32_t ligne = 0;
  const std::pair<TypeGenreArticleDispo, std::pair<uint32_t, uint32_t>> articles[] = {
      {GA_Professeur, {martin, professeurs.ProfesseurVide}},
      {GA_Classe, {quatreB, classes.ClasseBidon()}},
      {GA_Salle, {c3, salles.SalleVide()}}};
  for (const auto& [genre, numeros] : articles) {
    service->Creer(genre, numeros.first, GD_IndisponibiliteDure, 3, 4, annee, ligne);
    service->Creer(genre, numeros.second, GD_IndisponibiliteDure, 6, 7, annee, ligne);
  }

  TypeChangementAnneeScolaire changement;
  changement.DateDebut = EncoderDate(2026, 8, 31);
  changement.DateFin = EncoderDate(2027, 7, 2);
  changement.ConserverLesPeriodes = true;
  changement.ConserverLesSalles = cas.ConserverSalles;
  changement.IndisponibilitesProfesseurs = cas.Professeurs;
  changement.IndisponibilitesClasses = cas.Classes;
  TypePartiesAvecDatesDEleveDynArray enErreur;
  FEssai.FLocale->GetProxyParInterface<IServiceGestionChangementAnneeScolaire>()
      ->MettreAJourLaBaseSurChangementAnneeScolaire(changement, enErreur);

  EXPECT_EQ(Debuts(GA_Professeur, martin), cas.DebutsProfesseur);
  EXPECT_EQ(Debuts(GA_Classe, quatreB), cas.DebutsClasse);
  EXPECT_EQ(Debuts(GA_Salle, c3), cas.DebutsSalle);
  for (const auto& [genre, numeros] : articles)
    EXPECT_EQ(Debuts(genre, numeros.second), std::vector<uint32_t>{6}) << genre;
}

INSTANTIATE_TEST_SUITE_P(
    Options, DisponibilitesChangementAnnee,
    testing::Values(
        TCasDisponibilitesChangement{
            "ToutConserve", dis_Conserver, dis_Conserver, true, {3}, {3}, {3}},
        TCasDisponibilitesChangement{
            "ToutSupprime", dis_Supprimer, dis_Supprimer, false, {}, {}, {}},
        TCasDisponibilitesChangement{
            "Reinitialises", dis_Reinitialiser, dis_Reinitialiser, true, {6}, {6}, {3}},
        TCasDisponibilitesChangement{
            "Melange", dis_Reinitialiser, dis_Supprimer, false, {6}, {}, {}}),
    [](const testing::TestParamInfo<TCasDisponibilitesChangement>& AInfo) {
      return std::string(AInfo.param.Nom);
    });

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A disjoint move to a longer year opens its last weeks to every frequency: a course that ran to
// the old last week is taught up to the new one.
TEST_F(OperationsAnneeBaseServeur, ADisjointMoveToALongerYearTeachesItsLastWeeks) {
  const int32_t ancienneDerniere = static_cast<int32_t>(Annee().GetNumeroDerniereSemaine());
  const uint32_t cours = NouveauCours(970, 2, 1, ancienneDerniere);
  Deplacer(EncoderDate(2026, 8, 31), EncoderDate(2027, 7, 30));
  const int32_t derniere = static_cast<int32_t>(Annee().GetNumeroDerniereSemaine());
  ASSERT_GT(derniere, ancienneDerniere) << "the new year is longer";
  EXPECT_TRUE(Annee().GetDomaineFrequence(H).Contient(derniere));
  EXPECT_TRUE(Annee().GetDomaineFrequence(QZ1).Contient(derniere) ||
              Annee().GetDomaineFrequence(QZ2).Contient(derniere));
  ASSERT_TRUE(Cours().ArticleExiste(cours));
  EXPECT_TRUE(Cours().Donnees(cours).DomaineCours.Contient(derniere));
  EXPECT_TRUE(Cours().Donnees(cours).DomainePotentiel.Contient(derniere));
  VerifierSemaines();
}

}  // namespace
}  // namespace calvane
