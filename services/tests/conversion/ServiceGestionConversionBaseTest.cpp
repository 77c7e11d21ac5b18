// The grid conversion service on a school base: breaks moved to their new places, deleted
// when they fall out of the day unless pre-existing; a conversion that fails midway leaves
// the grid, the courses and the breaks as they were, with no journal row.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/grille/TableMrv_Recreation.h"
#include "schooldata/journal/TableMrv_InformationBase.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationDisciplineStructurePRV.h"
#include "schooldata/previsionnel/TableMrv_RelationProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/salles/TableMrv_TrajetSite.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "services/conversion/ConversionSessionsConseil.h"
#include "services/conversion/ImplServiceMrv_GestionConversionBase.h"
#include "services/rencontres/ImplServiceMrv_ContrainteMatiereClasse.h"
#include "services/ressources/ImplServiceMrv_AbsenceRessource.h"
#include "services/sites/ImplServiceMrv_TrajetSite.h"
#include "services/structure/ImplServiceMrv_LibelleHoraire.h"
#include "services/structure/ImplServiceMrv_Recreation.h"
#include "services/structure/ServiceMrv_GestionGAEV.h"
#include "services/tests/annee/InstantaneLignesEssai.h"
#include "services/tests/conversion/FacadeCoursConversionEssai.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "services/tests/cours/VerrousPlacementEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

class ServiceGestionConversionBase : public testing::Test {
 protected:
  ServiceGestionConversionBase() {
    FService = TServiceInvocable::CreerService<TServiceGestionConversionBase>(FListe, *FImage.Ruz,
                                                                              *FEssai.FBase);
    FServices.Ajouter<IServiceRecreation>(
        TServiceInvocable::CreerService<TServiceRecreation>(FListe, *FImage.Ruz, *FEssai.FBase));
  }
  ~ServiceGestionConversionBase() override { FListe.Vider(); }

  TParametresGrille& Grille() { return ParametresDeBase<TParametresGrille>(*FEssai.FBase); }
  TXiRecreation& Recreations() { return FEssai.Table<TXiRecreation>(); }
  uint32_t NouvelleRecreation(uint32_t APlace, bool APreexistante) {
    TypeRecreation recreation = Recreations().NouvelArticle();
    recreation.Libelle = "R" + std::to_string(APlace);
    recreation.Place = APlace;
    recreation.Active = true;
    const uint32_t numero = Recreations().Creer(recreation);
    if (APreexistante) Recreations().DeclarerArticleInitial(numero);
    return numero;
  }
  // Two places a sequence, the last two sequences of the day removed: 16 places a day.
  static TypeParametresGrilleConversion Cible() {
    TypeParametresGrilleConversion cible;
    cible.JoursOuvres = {true, true, true, true, true, false, false};
    cible.PremierJourSemaine = 2;
    cible.PlacesParSequence = 2;
    cible.SequencesFin = -2;
    cible.DureeSequence = TypeDuree::Heures(1);
    return cible;
  }
  int32_t LignesJournal() {
    auto& journal = FEssai.Table<TXiInformationBase>();
    int32_t nombre = 0;
    for (const uint32_t numero : journal.ListeNumeros())
      if (journal.ArticleExiste(numero) &&
          journal.Donnees(numero).Operation == IBO_ConversionGrilleHoraire)
        ++nombre;
    return nombre;
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  essai::TServicesBaseEssai FServices{*FEssai.FBase};
  TRef<TServiceGestionConversionBase> FService;
};

TEST_F(ServiceGestionConversionBase, BreaksMoveAndThoseOutOfTheDayGoUnlessPreExisting) {
  // The first break's new place is held by the second until the second moves on.
  const uint32_t matin = NouvelleRecreation(3, false);
  const uint32_t midi = NouvelleRecreation(6, false);
  const uint32_t soir = NouvelleRecreation(9, false);
  const uint32_t initiale = NouvelleRecreation(8, true);
  FService->LancerConversion(Cible());
  ASSERT_EQ(Grille().GetPlacesParJour(), 16u);
  ASSERT_TRUE(Recreations().ArticleExiste(matin));
  ASSERT_TRUE(Recreations().ArticleExiste(midi));
  EXPECT_EQ(Recreations().Donnees(matin).Place, 6u);
  EXPECT_EQ(Recreations().Donnees(midi).Place, 12u);
  EXPECT_FALSE(Recreations().ArticleExiste(soir));
  ASSERT_TRUE(Recreations().ArticleExiste(initiale));
  EXPECT_EQ(Recreations().Donnees(initiale).Place, 16u);
  EXPECT_EQ(LignesJournal(), 1);
}

TEST_F(ServiceGestionConversionBase, AConversionFailingMidwayLeavesTheBaseAsItWas) {
  const uint32_t recreation = NouvelleRecreation(3, false);
  const uint32_t cours =
      FEssai.NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 10));
  const TypeCours avant = FEssai.Table<TXiCours>().Donnees(cours);
  const uint32_t placesParSemaine = Grille().GetPlacesParSemaine();
  const essai::TInstantaneTables instantane = essai::InstantaneTables(*FEssai.FBase);
  bool appele = false;
  FService->SetAvantFinConversion([&] {
    appele = true;
    // Midway: the course has its new place already.
    EXPECT_EQ(FEssai.Table<TXiCours>().Donnees(cours).Place, 2 * essai::kLundiBaseXiMrv);
    throw std::runtime_error("panne");
  });
  EXPECT_THROW(FService->LancerConversion(Cible()), std::runtime_error);

  EXPECT_EQ(essai::InstantaneTables(*FEssai.FBase), instantane);
  ASSERT_TRUE(appele);
  EXPECT_EQ(Grille().GetPlacesParSequence(), 1u);
  EXPECT_EQ(Grille().GetSequencesParJour(), 10u);
  EXPECT_EQ(Grille().GetPlacesParSemaine(), placesParSemaine);
  const TypeCours& apres = FEssai.Table<TXiCours>().Donnees(cours);
  EXPECT_EQ(apres.Place, avant.Place);
  EXPECT_EQ(apres.Duree, avant.Duree);
  EXPECT_EQ(apres.DomaineCours, avant.DomaineCours);
  EXPECT_EQ(Recreations().Donnees(recreation).Place, 3u);
  EXPECT_EQ(LignesJournal(), 0);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

struct TCasCibleInvalide {
  const char* Nom;
  void (*Alterer)(TypeParametresGrilleConversion&);
};

class CibleConversionInvalide : public ServiceGestionConversionBase,
                                public testing::WithParamInterface<TCasCibleInvalide> {};

// A target the base could not hold is refused before anything changes.
TEST_P(CibleConversionInvalide, IsRefusedWithNothingChanged) {
  const uint32_t recreation = NouvelleRecreation(3, false);
  TypeParametresGrilleConversion cible = Cible();
  GetParam().Alterer(cible);
  EXPECT_THROW(FService->LancerConversion(cible), EArgumentInvalide);
  EXPECT_EQ(Grille().GetPlacesParSequence(), 1u);
  EXPECT_EQ(Grille().GetSequencesParJour(), 10u);
  EXPECT_EQ(Recreations().Donnees(recreation).Place, 3u);
  EXPECT_EQ(LignesJournal(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, CibleConversionInvalide,
    testing::Values(
        TCasCibleInvalide{"SansPlace", [](auto& ACible) { ACible.PlacesParSequence = 0; }},
        TCasCibleInvalide{"TropDePlaces", [](auto& ACible) { ACible.PlacesParSequence = 4000000; }},
        TCasCibleInvalide{"JourVide", [](auto& ACible) { ACible.SequencesDebut = -8; }},
        TCasCibleInvalide{"TropDeSequences",
                          [](auto& ACible) { ACible.SequencesFin = 2000000000; }},
        // Each count moves every place of the day, whatever the other one takes back.
        TCasCibleInvalide{"AjoutsQuiSAnnulent",
                          [](auto& ACible) {
                            ACible.SequencesDebut = 1 << 30;
                            ACible.SequencesFin = -(1 << 30);
                          }},
        TCasCibleInvalide{"PlusLongQuUnJour",
                          [](auto& ACible) { ACible.DureeSequence = TypeDuree::Heures(4); }},
        TCasCibleInvalide{"DureeNulle", [](auto& ACible) { ACible.DureeSequence = TypeDuree(); }},
        TCasCibleInvalide{"DureeNaN",
                          [](auto& ACible) { ACible.DureeSequence = TypeDuree::NaN(); }},
        // A place shorter than a minute has no length on the grid: the old places' lengths
        // would be counted in billions of its places.
        TCasCibleInvalide{"DureeInfime",
                          [](auto& ACible) { ACible.DureeSequence = TypeDuree(1e-300); }},
        TCasCibleInvalide{"PlaceDeMoinsDUneMinute",
                          [](auto& ACible) {
                            ACible.PlacesParSequence = 2;
                            ACible.DureeSequence = TypeDuree::Minutes(1);
                          }},
        TCasCibleInvalide{"PremierJour", [](auto& ACible) { ACible.PremierJourSemaine = 8; }},
        TCasCibleInvalide{"AucunJour", [](auto& ACible) { ACible.JoursOuvres = {}; }},
        TCasCibleInvalide{"RapportNul",
                          [](auto& ACible) { ACible.RapportPourConversionDuree = 0; }}),
    [](const testing::TestParamInfo<TCasCibleInvalide>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Councils of quarter-hour places on a grid of six places a sequence: the session takes sixths,
// its courses lose their places and keep their length; one of a session that keeps its count
// keeps its place.
TEST_F(ServiceGestionConversionBase, CouncilCoursesFollowTheirSessionsPlaces) {
  auto& sessions = FEssai.Table<TXiSessionConseil>();
  auto& conseils = FEssai.Table<TXiConseilDeClasse>();
  const auto conseil = [&](uint32_t APlacesParSequence, uint32_t APlace, uint32_t ADuree) {
    TypeSessionConseil session = sessions.NouvelArticle();
    session.Libelle = "Conseils " + std::to_string(APlacesParSequence);
    session.DateDebut = essai::LundiBaseXiMrv(2);
    session.DateFin = essai::LundiBaseXiMrv(2) + 4;
    session.PlacesParSequence = APlacesParSequence;
    session.DureeParJour = 4 * APlacesParSequence;
    session.JoursDansSession = 5;
    session.PlacesDansSession = 5 * session.DureeParJour;
    const uint32_t numeroSession = essai::CreerSansControle(sessions, session);
    auto& table = FEssai.Table<TXiCours>();
    TypeCours cours = table.NouvelArticle();
    cours.StatutCours = ConseilDeClasse;
    cours.Place = APlace;
    cours.Duree = ADuree;
    cours.Etat = Pose;
    cours.DomaineCours = essai::SemainesBaseXiMrv(2, 2);
    cours.DomainePotentiel = cours.DomaineCours;
    const uint32_t numeroCours = table.Creer(cours);
    TypeConseilDeClasse ligne = conseils.NouvelArticle();
    ligne.NumeroSession = numeroSession;
    ligne.NumeroCours = numeroCours;
    conseils.Creer(ligne);
    return std::pair{numeroSession, numeroCours};
  };
  const auto [quarts, coursQuarts] = conseil(4, 5, 4);
  const auto [sixiemes, coursSixiemes] = conseil(6, 7, 3);
  TypeParametresGrilleConversion cible = Cible();
  cible.PlacesParSequence = 6;
  cible.SequencesFin = 0;
  FService->LancerConversion(cible);
  ASSERT_EQ(Grille().GetPlacesParSequence(), 6u);
  EXPECT_EQ(sessions.Donnees(quarts).PlacesParSequence, 6u);
  EXPECT_EQ(sessions.Donnees(quarts).DureeParJour, 24u);
  auto& cours = FEssai.Table<TXiCours>();
  EXPECT_EQ(cours.Donnees(coursQuarts).Place, kPlaceHorsSessionConseil);
  EXPECT_EQ(cours.Donnees(coursQuarts).Duree, 6u);
  EXPECT_EQ(sessions.Donnees(sixiemes).PlacesParSequence, 6u);
  EXPECT_EQ(cours.Donnees(coursSixiemes).Place, 7u);
  EXPECT_EQ(cours.Donnees(coursSixiemes).Duree, 3u);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// On half-hour places: a travel time of 25 minutes takes one place, a subject pair's maximum of
// three hours six places (the pair and its mirror once, not twice), a forecast course's
// compositions are cut to whole places and those that meet merge.
TEST_F(ServiceGestionConversionBase, DurationsOutsideTheCoursesAreCutToTheNewPlaces) {
  FServices.Ajouter<IServiceTrajetSite>(
      TServiceInvocable::CreerService<TServiceTrajetSite>(FListe, *FImage.Ruz, *FEssai.FBase));
  FServices.Ajouter<IServiceContrainteMatiereClasse>(
      TServiceInvocable::CreerService<TServiceContrainteMatiereClasse>(FListe, *FImage.Ruz,
                                                                       *FEssai.FBase));
  auto& sites = FEssai.Table<TXiSite>();
  TypeSite site = sites.NouvelArticle();
  site.Nom = "Nord";
  const uint32_t nord = essai::CreerSansControle(sites, site);
  site.Nom = "Sud";
  const uint32_t sud = essai::CreerSansControle(sites, site);
  auto& trajets = FEssai.Table<TXiTrajetSite>();
  const uint32_t trajet =
      essai::CreerSansControle(trajets, TypeTrajetSite{0, nord, sud, TypeDuree::Minutes(25)});

  const uint32_t maths = FEssai.NouvelleMatiere("Maths");
  const uint32_t physique = FEssai.NouvelleMatiere("Physique");
  auto& contraintes = FEssai.Table<TXiContrainteMatiereClasse>();
  TypeContrainteMatiereClasse contrainte = contraintes.NouvelArticle();
  contrainte.NumeroMatiere1 = maths;
  contrainte.NumeroMatiere2 = physique;
  contrainte.MaxHeures = 3;
  const uint32_t paire = contraintes.Creer(contrainte);
  std::swap(contrainte.NumeroMatiere1, contrainte.NumeroMatiere2);
  const uint32_t miroir = contraintes.Creer(contrainte);

  auto& prevus = FEssai.Table<TXiCoursPrevisionnel>();
  TypeCoursPrevisionnel prevu = prevus.NouvelArticle();
  prevu.ListeCompositions.FItems = {{2, TypeDuree::Minutes(50), false, false},
                                    {1, TypeDuree::Minutes(30), false, false},
                                    {1, TypeDuree::Minutes(90), true, false}};
  const uint32_t cours = essai::CreerSansControle(prevus, prevu);

  FService->LancerConversion(Cible());
  ASSERT_EQ(Grille().GetDureePlaceEnMinutes(), 30u);
  EXPECT_NEAR(trajets.Donnees(trajet).DureeTrajet.EnUnites(1440), 30, 1e-6);
  EXPECT_EQ(contraintes.Donnees(paire).MaxHeures, 6u);
  EXPECT_EQ(contraintes.Donnees(miroir).MaxHeures, 6u);
  const auto& compositions = prevus.Donnees(cours).ListeCompositions.FItems;
  ASSERT_EQ(compositions.size(), 2u);
  EXPECT_EQ(compositions[0].NombreCours, 3u);
  EXPECT_NEAR(compositions[0].DureeCours.EnUnites(1440), 30, 1e-6);
  EXPECT_EQ(compositions[1].NombreCours, 1u);
  EXPECT_NEAR(compositions[1].DureeCours.EnUnites(1440), 90, 1e-6);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// On two-hour places, a teacher's absences of 10:00 and 11:00 on one Tuesday fall in the same
// place: the first stays, the second goes through the absence service.
TEST_F(ServiceGestionConversionBase, ResourceAbsencesThatNowMeetKeepTheFirst) {
  FServices.Ajouter<IServiceAbsenceRessource>(
      TServiceInvocable::CreerService<TServiceAbsenceRessource>(FListe, *FImage.Ruz,
                                                                *FEssai.FBase));
  const uint32_t professeur = essai::NouveauProfesseurCours(FEssai, "Martin");
  auto& motifs = FEssai.Table<TXiMotifAbsenceRessource>();
  TypeMotifAbsenceRessource motif = motifs.NouvelArticle();
  motif.Libelle = "Formation";
  const uint32_t numeroMotif = motifs.Creer(motif);
  auto& absences = FEssai.Table<TXiAbsenceRessource>();
  const auto absence = [&](uint32_t ADebut, uint32_t AFin) {
    TypeAbsenceRessource ligne = absences.NouvelArticle();
    ligne.GenreRessource = Professeur;
    ligne.NumeroRessource = professeur;
    ligne.NumeroMotif = numeroMotif;
    ligne.PlaceDebut = ADebut;
    ligne.PlaceFin = AFin;
    return absences.Creer(ligne);
  };
  // Days from Monday 1 September, ten places each.
  const uint32_t premiere = absence(10 + 2, 10 + 2);
  const uint32_t seconde = absence(10 + 3, 10 + 3);
  const uint32_t jeudi = absence(30 + 4, 30 + 5);
  TypeParametresGrilleConversion cible = Cible();
  cible.PlacesParSequence = 1;
  cible.DureeSequence = TypeDuree::Heures(2);
  cible.SequencesFin = -5;
  FService->LancerConversion(cible);
  ASSERT_EQ(Grille().GetPlacesParJour(), 5u);
  ASSERT_TRUE(absences.ArticleExiste(premiere));
  EXPECT_EQ(absences.Donnees(premiere).PlaceDebut, 5u + 1u);
  EXPECT_EQ(absences.Donnees(premiere).PlaceFin, 5u + 1u);
  EXPECT_FALSE(absences.ArticleExiste(seconde));
  ASSERT_TRUE(absences.ArticleExiste(jeudi));
  EXPECT_EQ(absences.Donnees(jeudi).PlaceDebut, 15u + 2u);
  EXPECT_EQ(absences.Donnees(jeudi).PlaceFin, 15u + 2u);
  // The key is unique again: a third absence at the first one's place is refused.
  TypeAbsenceRessource doublon = absences.Donnees(premiere);
  doublon.Ident = 0;
  EXPECT_THROW(absences.Creer(doublon), Exception);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Two forecast structures alike but for their durations, 30 and 50 minutes: on half-hour
// places both last 30 minutes, so the second merges into the first, its links with it.
TEST_F(ServiceGestionConversionBase, ForecastStructuresThatMeetMerge) {
  auto& structures = FEssai.Table<TXiStructurePRV>();
  TypeStructurePRV structure = structures.NouvelArticle();
  structure.NumeroMatiere = FEssai.NouvelleMatiere("Maths");
  structure.DureeMEF = TypeDuree::Minutes(30);
  const uint32_t premiere = essai::CreerSansControle(structures, structure);
  structure.DureeMEF = TypeDuree::Minutes(50);
  const uint32_t seconde = essai::CreerSansControle(structures, structure);
  auto& liens = FEssai.Table<TXiRelationDisciplineStructurePRV>();
  TypeRelationDisciplineStructurePRV lien = liens.NouvelArticle();
  lien.NumeroStructure = seconde;
  const uint32_t numeroLien = essai::CreerSansControle(liens, lien);
  FService->LancerConversion(Cible());
  ASSERT_TRUE(structures.ArticleExiste(premiere));
  EXPECT_NEAR(structures.Donnees(premiere).DureeMEF.EnUnites(1440), 30, 1e-6);
  EXPECT_FALSE(structures.ArticleExiste(seconde));
  ASSERT_TRUE(liens.ArticleExiste(numeroLien));
  EXPECT_EQ(liens.Donnees(numeroLien).NumeroStructure, premiere);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// On 30-minute places a 50-minute forecast course keeps 30: its teacher row takes the new
// duration, and the group over it and a teacher of a 90-minute course the sum.
TEST_F(ServiceGestionConversionBase, ForecastTeachersTakeTheirCoursesNewDurations) {
  const auto cours = [&](uint32_t AAlignement, int32_t AMinutes) {
    TypeCoursPrevisionnel prevu = FEssai.Table<TXiCoursPrevisionnel>().NouvelArticle();
    prevu.NumeroAlignementPrev = AAlignement;
    prevu.ListeCompositions.FItems = {{1, TypeDuree::Minutes(AMinutes), false, false}};
    essai::CreerSansControle(FEssai.Table<TXiCoursPrevisionnel>(), prevu);
    const uint32_t alignement =
        essai::CreerSansControle(FEssai.Table<TXiAlignementMatierePrevisionnel>(),
                                 TypeAlignementMatierePrevisionnel{0, 0, AAlignement});
    TypeProfesseurPrevisionnel professeur =
        FEssai.Table<TXiProfesseurPrevisionnel>().NouvelArticle();
    professeur.NumeroAlignementMatiere = alignement;
    professeur.Duree = TypeDuree::Minutes(AMinutes);
    return essai::CreerSansControle(FEssai.Table<TXiProfesseurPrevisionnel>(), professeur);
  };
  const uint32_t courtCours = cours(7, 50);
  const uint32_t longCours = cours(8, 90);
  TypeProfesseurPrevisionnel groupe = FEssai.Table<TXiProfesseurPrevisionnel>().NouvelArticle();
  groupe.Duree = TypeDuree::Minutes(140);
  const uint32_t tete = essai::CreerSansControle(FEssai.Table<TXiProfesseurPrevisionnel>(), groupe);
  for (const uint32_t fils : {courtCours, longCours})
    essai::CreerSansControle(FEssai.Table<TXiRelationProfesseurPrevisionnel>(),
                             TypeRelationProfesseurPrevisionnel{0, tete, fils});

  FService->LancerConversion(Cible());
  ASSERT_EQ(Grille().GetDureePlaceEnMinutes(), 30u);
  const auto minutes = [&](uint32_t AProfesseur) {
    return FEssai.Table<TXiProfesseurPrevisionnel>().Donnees(AProfesseur).Duree.EnUnites(1440);
  };
  EXPECT_NEAR(minutes(courtCours), 30, 1e-6);
  EXPECT_NEAR(minutes(longCours), 90, 1e-6);
  EXPECT_NEAR(minutes(tete), 120, 1e-6);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Answers the support-group check of a course's resource as told, and records what it was asked.
class TIntegriteGAEVEssai : public TObjetInterfacable, public IServiceIntegriteGAEV {
  CALVANE_INTERFACES(TObjetInterfacable, IServiceIntegriteGAEV)

 public:
  explicit TIntegriteGAEVEssai(bool AReponse) : FReponse(AReponse) {}
  TypeCausesRefusGAEV TesterPassageGAEVDuCours(const TypeDateEffet&, uint32_t,
                                               std::vector<uint32_t>&) override {
    return {};
  }
  TypeCausesRefusGAEV TesterPassageGAEVDesCours(const TypeDateEffet&, const std::vector<uint32_t>&,
                                                std::vector<uint32_t>&, std::vector<uint32_t>&,
                                                std::vector<uint32_t>&) override {
    return {};
  }
  TypeCausesRefusNonGAEV TesterPassageNonGAEVDuCours(uint32_t, std::vector<uint32_t>&) override {
    return {};
  }
  TypeCausesRefusNonGAEV TesterPassageNonGAEVDesCours(const std::vector<uint32_t>&,
                                                      std::vector<uint32_t>&,
                                                      std::vector<uint32_t>&,
                                                      std::vector<uint32_t>&) override {
    return {};
  }
  bool ComposanteCompatibleGAEV(uint32_t, TypeGenreRessource, uint32_t) override { return true; }
  bool RessourceCompatibleGAEVDuCours(TypeGenreRessource AGenre, uint32_t ARessource,
                                      const TypeDomaine& ADomaine, uint32_t,
                                      uint32_t ACours) override {
    Questions.push_back({AGenre, ARessource, ADomaine, ACours});
    return FReponse;
  }

  struct TQuestion {
    TypeGenreRessource Genre;
    uint32_t Ressource;
    TypeDomaine Domaine;
    uint32_t Cours;
  };
  std::vector<TQuestion> Questions;

 private:
  bool FReponse;
};

// A room link over the whole year narrows to its course's weeks only where the support-group
// check lets it; refused, the link keeps its weeks.
TEST_F(ServiceGestionConversionBase, AResourceLinkFollowsItsCourseOnlyWhereTheGroupCheckLetsIt) {
  for (const bool permis : {true, false}) {
    const uint32_t cours =
        FEssai.NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 10));
    const uint32_t salle = FEssai.NouvelleSalle(permis ? "S1" : "S2");
    auto& liens = FEssai.Table<TXiRelationCoursRessource>();
    const uint32_t lien = FEssai.Lien(cours, Salle, salle);
    TypeRelationCoursRessource relation = liens.Donnees(lien);
    relation.DomaineRelation = essai::SemainesBaseXiMrv(1, 52);
    liens.Modifier(lien, relation);
    const TRef<TIntegriteGAEVEssai> integrite = calvane::Creer<TIntegriteGAEVEssai>(permis);
    FServices.Ajouter<IServiceIntegriteGAEV>(integrite);

    FService->LancerConversion(Cible());
    ASSERT_EQ(integrite->Questions.size(), 1u) << permis;
    EXPECT_EQ(integrite->Questions[0].Genre, Salle);
    EXPECT_EQ(integrite->Questions[0].Ressource, salle);
    EXPECT_EQ(integrite->Questions[0].Cours, cours);
    EXPECT_EQ(integrite->Questions[0].Domaine, essai::SemainesBaseXiMrv(1, 10));
    EXPECT_EQ(liens.Donnees(lien).DomaineRelation, essai::SemainesBaseXiMrv(1, permis ? 10 : 52))
        << permis;
    liens.Supprimer(lien);
    FEssai.Table<TXiCours>().Supprimer(cours);
  }
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Records the calls of the resource-absence service that close a conversion.
class TAbsencesRessourcesEssai : public TObjetInterfacable,
                                 public TServiceAbsenceRessourceNonApplicable {
  CALVANE_INTERFACES(TObjetInterfacable, IServiceAbsenceRessource)

 public:
  void RegrouperDeTouslesProfesseurs() override { Appels.push_back("Regrouper"); }
  void CreerLesAnnulationsCoursManquantesDues() override { Appels.push_back("Annulations"); }
  std::vector<std::string> Appels;
};

// After the rows are converted, the teachers' absences are merged again, then the cancellations
// they are owed are made.
TEST_F(ServiceGestionConversionBase, TheResourceAbsencesAreMergedThenOweTheirCancellations) {
  const TRef<TAbsencesRessourcesEssai> absences = calvane::Creer<TAbsencesRessourcesEssai>();
  FServices.Ajouter<IServiceAbsenceRessource>(absences);
  FService->LancerConversion(Cible());
  EXPECT_EQ(absences->Appels, (std::vector<std::string>{"Regrouper", "Annulations"}));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Violations on are switched off while the courses are re-placed and back on after.
TEST_F(ServiceGestionConversionBase, ViolationsAreOffWhileTheCoursesAreReplaced) {
  essai::TTraceVerrous trace;
  FServices.Ajouter<IServicePlacementCoursDirect>(Creer<essai::TPlacementViolationsEssai>(trace));
  ParametresDeBase<TParametresCalculateur>(*FEssai.FBase).SetViolationsActives(true);
  FEssai.NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 10));
  FService->SetAvantFinConversion([&] { trace.push_back("conversion"); });

  FService->LancerConversion(Cible());

  EXPECT_EQ(trace, (essai::TTraceVerrous{"violations-", "conversion", "violations+"}));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The courses on the new grid, with the course facade the re-placer puts courses in failure
// through. The old grid has ten one-hour places a day; the target two half-hour places a
// sequence, the last two sequences gone: sixteen places a day.
class ConversionCours : public ServiceGestionConversionBase {
 protected:
  ConversionCours() {
    FFacade = Creer<essai::TFacadeCoursConversionEssai>(*FEssai.FBase, false);
    FServices.Ajouter<IServiceCours>(FFacade);
  }
  TXiCours& Cours() { return FEssai.Table<TXiCours>(); }
  uint32_t NouveauCours(uint32_t APlace, uint32_t ADuree, TypeEtatCours AEtat) {
    const uint32_t numero = FEssai.NouveauCours(APlace, TypeDomaine::Plein());
    TypeCours cours = Cours().Donnees(numero);
    cours.Duree = ADuree;
    cours.Etat = AEtat;
    Cours().Modifier(numero, cours);
    return numero;
  }
  uint32_t NouveauFils(uint32_t APere, uint32_t APlace, uint32_t ADuree) {
    TypeCours pere = Cours().Donnees(APere);
    pere.Parente = CoursPere;
    Cours().Modifier(APere, pere);
    const uint32_t fils = NouveauCours(APlace, ADuree, Pose);
    TypeCours cours = Cours().Donnees(fils);
    cours.Parente = CoursFils;
    cours.NumeroCoursPere = APere;
    Cours().Modifier(fils, cours);
    return fils;
  }

  TRef<essai::TFacadeCoursConversionEssai> FFacade;
};

struct TCasCoursConverti {
  const char* Nom;
  uint32_t Place;  // on Monday, 10 for a course not placed
  uint32_t Duree;
  TypeEtatCours Etat;
  // What the course is on the new grid: its place on Monday (16 for none), duration and state.
  uint32_t PlaceAttendue, DureeAttendue;
  TypeEtatCours EtatAttendu;
};

class CoursConverti : public ConversionCours,
                      public testing::WithParamInterface<TCasCoursConverti> {};

TEST_P(CoursConverti, TakesItsNewPlaceOrGoesIntoFailure) {
  const TCasCoursConverti& cas = GetParam();
  const uint32_t anciensPPS = Grille().GetPlacesParSemaine();
  const uint32_t numero =
      NouveauCours(cas.Place >= 10 ? anciensPPS : cas.Place, cas.Duree, cas.Etat);
  FService->LancerConversion(Cible());
  ASSERT_EQ(Grille().GetPlacesParJour(), 16u);
  ASSERT_TRUE(Cours().ArticleExiste(numero));
  const TypeCours& cours = Cours().Donnees(numero);
  EXPECT_EQ(cours.Place,
            cas.PlaceAttendue >= 16 ? Grille().GetPlacesParSemaine() : cas.PlaceAttendue);
  EXPECT_EQ(cours.Duree, cas.DureeAttendue);
  EXPECT_EQ(cours.Etat, cas.EtatAttendu);
  using TRaisons = std::vector<std::pair<uint32_t, TypeRaisonEchec>>;
  const TRaisons attendues =
      cas.EtatAttendu == EnEchec ? TRaisons{{numero, PasDePlace}} : TRaisons{};
  EXPECT_EQ(FFacade->Raisons, attendues);
}

const TCasCoursConverti kCasCoursConverti[] = {
    {"DansLaJournee", 2, 2, Pose, 4, 4, Pose},
    {"FinitAvecLaJournee", 6, 2, Pose, 12, 4, Pose},
    {"PasseLaFinDeLaJournee", 7, 2, Pose, 16, 4, EnEchec},
    {"DansUneSequenceRetiree", 9, 1, Pose, 16, 2, EnEchec},
    {"NonPlace", 10, 2, APoser, 16, 4, APoser},
};
INSTANTIATE_TEST_SUITE_P(Cas, CoursConverti, testing::ValuesIn(kCasCoursConverti),
                         [](const testing::TestParamInfo<TCasCoursConverti>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

// A son is placed in its father: one longer than what remains of the father is shortened, one
// that starts beyond the father's new length goes into failure.
TEST_F(ConversionCours, ASonFollowsWhatRemainsOfItsFather) {
  const uint32_t pere = NouveauCours(2, 2, Pose);
  const uint32_t raccourci = NouveauFils(pere, 1, 2);
  const uint32_t autrePere = NouveauCours(5, 1, Pose);
  const uint32_t auDela = NouveauFils(autrePere, 1, 1);
  FService->LancerConversion(Cible());
  ASSERT_TRUE(Cours().ArticleExiste(raccourci));
  EXPECT_EQ(Cours().Donnees(pere).Duree, 4u);
  EXPECT_EQ(Cours().Donnees(raccourci).Place, 2u);
  EXPECT_EQ(Cours().Donnees(raccourci).Duree, 2u);
  EXPECT_EQ(Cours().Donnees(raccourci).Etat, Pose);
  ASSERT_TRUE(Cours().ArticleExiste(auDela));
  EXPECT_EQ(Cours().Donnees(autrePere).Duree, 2u);
  EXPECT_EQ(Cours().Donnees(auDela).Etat, EnEchec);
}

// A course of some weeks only refuses a new first weekday before anything changes, and only that.
TEST_F(ConversionCours, ACourseOfSomeWeeksRefusesOnlyANewFirstWeekday) {
  const uint32_t numero =
      FEssai.NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 10));
  const essai::TInstantaneTables instantane = essai::InstantaneTables(*FEssai.FBase);
  const uint32_t premierJour = Grille().GetPremierJourSemaine();
  TypeParametresGrilleConversion cible = Cible();
  cible.PremierJourSemaine = premierJour == 2 ? 3 : 2;
  EXPECT_THROW(FService->LancerConversion(cible), EExceptionCoursNonAnuelSurChgtPremJour);
  EXPECT_EQ(essai::InstantaneTables(*FEssai.FBase), instantane);
  EXPECT_EQ(Grille().GetPlacesParSequence(), 1u);
  EXPECT_EQ(LignesJournal(), 0);

  cible.PremierJourSemaine = premierJour;
  FService->LancerConversion(cible);
  EXPECT_EQ(Grille().GetPlacesParSequence(), 2u);
  EXPECT_EQ(Cours().Donnees(numero).Place, 2 * essai::kLundiBaseXiMrv);
  EXPECT_EQ(LignesJournal(), 1);
}

// The first weekday moves from Monday to Wednesday, the same days worked: a fortnightly course
// on Wednesday now falls in the week after, so it swaps to the other fortnight; one on Monday
// stays in its week and keeps it.
TEST_F(ConversionCours, AFortnightlyCourseWhoseWeekMovesSwapsFortnight) {
  ASSERT_EQ(Grille().GetPremierJourSemaine(), 2u);
  for (int32_t jour = 0; jour < 7; ++jour) ASSERT_EQ(Grille().GetJoursOuvres(jour), jour < 5);
  auto& annee = ParametresDeBase<TParametresAnnee>(*FEssai.FBase);
  const TypeDomaine quinzaineA = annee.GetDomaineFrequence(QZ1);
  ASSERT_FALSE(quinzaineA.EstVide());
  const uint32_t anciensPPJ = Grille().GetPlacesParJour();
  const auto quinzaine = [&](uint32_t APlace) {
    const uint32_t numero = NouveauCours(APlace, 2, Pose);
    TypeCours cours = Cours().Donnees(numero);
    cours.Periode = SemaineA;
    cours.DomaineCours = quinzaineA;
    Cours().Modifier(numero, cours);
    return numero;
  };
  const uint32_t lundi = quinzaine(2);
  const uint32_t mercredi = quinzaine(2 * anciensPPJ + 2);
  TypeParametresGrilleConversion cible = Cible();
  cible.PremierJourSemaine = 4;
  cible.JoursOuvres = {true, true, true, false, false, true, true};
  FService->LancerConversion(cible);
  ASSERT_EQ(Grille().GetPremierJourSemaine(), 4u);
  const TypeDomaine nouvelleA = annee.GetDomaineFrequence(QZ1);
  const TypeDomaine nouvelleB = annee.GetDomaineFrequence(QZ2);
  ASSERT_FALSE(nouvelleA == nouvelleB);
  const TypeCours& coursMercredi = Cours().Donnees(mercredi);
  EXPECT_EQ(coursMercredi.Place, 4u);
  EXPECT_EQ(coursMercredi.Periode, SemaineB);
  EXPECT_EQ(coursMercredi.DomaineCours, nouvelleB);
  const TypeCours& coursLundi = Cours().Donnees(lundi);
  // Monday is the fourth day worked of the new week.
  EXPECT_EQ(coursLundi.Place, 3 * 16u + 4);
  EXPECT_EQ(coursLundi.Periode, SemaineA);
  EXPECT_EQ(coursLundi.DomaineCours, nouvelleA);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

struct TCasLibelle {
  const char* Nom;
  uint32_t MinutesSequence;
  // The start of the new grid's seventh place, Monday to Friday from 8:00.
  double HeureAttendue;
};

class LibelleConverti : public ServiceGestionConversionBase,
                        public testing::WithParamInterface<TCasLibelle> {};

// The fourth place's start was moved to 11:05 by hand. On half the place and a sequence of the
// same length, the label it becomes keeps that time; on sequences of another length every label
// is the new grid's own.
TEST_P(LibelleConverti, KeepsItsTimeOnlyWithTheSameSequenceLength) {
  const TCasLibelle& cas = GetParam();
  const TRef<TServiceLibelleHoraire> libelles =
      TServiceInvocable::CreerService<TServiceLibelleHoraire>(FListe, *FImage.Ruz, *FEssai.FBase);
  FServices.Ajouter<IServiceLibelleHoraire>(libelles);
  libelles->InitialiserParDefaut(0);
  libelles->Remplir(TypePositionPlage::H_Debut, 0, false, false, 8.0 / 24);
  libelles->ModifierHoraire(TypePositionPlage::H_Debut, 3, (11 + 5.0 / 60) / 24);
  TypeParametresGrilleConversion cible = Cible();
  cible.DureeSequence = TypeDuree(cas.MinutesSequence / 1440.0);
  FService->LancerConversion(cible);
  auto& table = FEssai.Table<TXiLibelleHoraire>();
  EXPECT_NEAR(table.GetHeure(TypePositionPlage::H_Debut, 0) * 24, 8, 1e-6);
  EXPECT_NEAR(table.GetHeure(TypePositionPlage::H_Debut, 6) * 24, cas.HeureAttendue, 1e-6);
}

const TCasLibelle kCasLibelle[] = {
    {"MemeSequence", 60, 11 + 5.0 / 60},
    {"AutreSequence", 50, 10.5},
};
INSTANTIATE_TEST_SUITE_P(Cas, LibelleConverti, testing::ValuesIn(kCasLibelle),
                         [](const testing::TestParamInfo<TCasLibelle>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

}  // namespace
}  // namespace calvane
