// The stored violations of a server-made base: switched on through the placement service,
// kept in step by the course facade's placing, unplacing and subject changes, rebuilt and
// checked by the base's violation manager.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "application/administration/ModeCommitApplication.h"
#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/calculateur/TableMrv_RelationViolationCours.h"
#include "schooldata/calculateur/TableMrv_Violation.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceMrv_PlacementCours_Direct.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tests/ServiceCoursEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "timetable/assouplissements/MrvAssouplissement.h"
#include "timetable/caches/CachesCalculMrv.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/contraintes/MrvViolable.h"
#include "timetable/tests/CaptureTracesEssai.h"
#include "timetable/violations/InfosRollbackGestionViolations.h"
#include "timetable/violations/MrvGestionViolation.h"
#include "timetable/violations/MrvValeursPlacesAssouplies.h"
#include "timetable/violations/NotifieurCSTraitementLong.h"

namespace calvane {
namespace {

constexpr uint32_t kPlacesParJour = 10;

// Ten one-place sequences a day, five days; a teacher of at most four hours a day with four
// Monday courses at places 0 to 3 and four more courses unplaced, all on weeks 1 to 10.
// One breach of the maximum is allowed per teacher, one place beyond it.
class ViolationsServeur : public testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerUnitesServeur(); }

  ViolationsServeur() {
    FInstanciateur.InstancierBase(1, FBase, FImage);
    FImage->InstancierPourVersion(TypeVersion{24, 0, 0, 0}, false);
    FLocale = std::make_unique<TProxiesServicesLocauxMrv>(nullptr,
                                                          static_cast<IInterface*>(FImage.get()));
    TSetupBaseXi::SetServices(Base(), FLocale.get());
    TypeGrilleParDefaut grille;
    grille.SequencesParJour = kPlacesParJour;
    grille.PlacesParSequence = 1;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    ParametresDeBase<TParametresGrille>(Base()).InitialiserDepuis(grille);
    auto& calculateur = ParametresDeBase<TParametresCalculateur>(Base());
    calculateur.SetAssouplissementActif(aspMaxHoraireProf, true);
    calculateur.SetAssouplissementNbViolations(aspMaxHoraireProf, 1);
    calculateur.SetAssouplissementSeuil1(aspMaxHoraireProf, 1);
    FSemaines.AjouterIntervalle(1, 10);
    FProf = Professeur();
    for (uint32_t place = 0; place < 4; ++place) FLundi.push_back(Cours(FProf, place));
    for (int32_t i = 0; i < 4; ++i) FAutres.push_back(Cours(FProf, kSansPlace));
    // The calculation objects of a base open when its data have been read, and its
    // calculator weeks are those of this base once the read ends.
    TMrvCachesCalcul::De(Base())->SurEvenementRuzBase(*FImage,
                                                      TypeEvenementRuzBase::evt_FinLectureDonnees);
    TMrvCachesCalcul::De(Base())->SurEvenementRuzBase(*FImage,
                                                      TypeEvenementRuzBase::evt_FinLectureBase);
  }
  ~ViolationsServeur() override { TSetupBaseXi::SetServices(Base(), nullptr); }

  static constexpr uint32_t kSansPlace = 0xFFFFFFFF;

  TBaseXiMrv& Base() { return dynamic_cast<TBaseXiMrv&>(*FBase); }
  TGestionViolationsBase& Gestion() {
    TGestionViolationsBase* gestion = TGestionViolationsBase::De(Base());
    EXPECT_TRUE(gestion);
    return *gestion;
  }
  TXiViolation& Violations() { return TableDeBase<TXiViolation>(Base()); }
  TXiRelationViolationCours& Relations() { return TableDeBase<TXiRelationViolationCours>(Base()); }
  TRef<IServiceCours> Facade() { return FLocale->GetProxyParInterface<IServiceCours>(); }
  TRef<IServicePlacementCoursDirect> Placement() {
    return FLocale->GetProxyParInterface<IServicePlacementCoursDirect>();
  }

  uint32_t Professeur() {
    auto& contraintes = TableDeBase<TXiContraintesProfesseur>(Base());
    TypeContraintesProfesseur limites = contraintes.NouvelArticle();
    limites.Ident = ++FIdent;
    limites.MaxHeuresParJour = 4;
    limites.MaxMatinsTravailles = 8;
    limites.MaxApresMidisTravailles = 8;
    auto& profs = TableDeBase<TXiProfesseur>(Base());
    TypeProfesseur prof = profs.NouvelArticle();
    prof.Nom = "Martin";
    prof.Ident = 900;
    prof.NumeroContraintes = contraintes.TCustomXi::Creer(&limites);
    return profs.TCustomXi::Creer(&prof);
  }
  // One place long, on the ten weeks, with the teacher; placed unless at no place.
  uint32_t Cours(uint32_t AProf, uint32_t APlace) {
    auto& cours = TableDeBase<TXiCours>(Base());
    TypeCours ligne = cours.NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.Duree = 1;
    ligne.Periode = SemaineAB;
    ligne.ChoixSemaine = {S1, S2};
    ligne.DomainePotentiel = FSemaines;
    ligne.Etat = APlace == kSansPlace ? APoser : Pose;
    ligne.Place = APlace == kSansPlace ? 5 * kPlacesParJour : APlace;
    ligne.DomaineCours = APlace == kSansPlace ? TypeDomaine{} : FSemaines;
    const uint32_t numero = cours.TCustomXi::Creer(&ligne);
    ligne = cours.Donnees(numero);
    ligne.NumeroCoursPere = numero;
    cours.Modifier(numero, ligne);
    auto& liens = TableDeBase<TXiRelationCoursRessource>(Base());
    TypeRelationCoursRessource lien = liens.NouvelArticle();
    lien.Ident = ++FIdent;
    lien.NumeroCours = numero;
    lien.GenreRessource = TypeGenreRessource::Professeur;
    lien.NumeroRessource = AProf;
    lien.DomaineRelation = TypeDomaine::Plein();
    liens.TCustomXi::Creer(&lien);
    return numero;
  }
  void Placer(uint32_t ACours, uint32_t APlace) {
    TypeResultatPlacement resultat;
    Facade()->Placer(TypeDateEffet{}, ACours, APlace, SemaineAB, 0, TypeDomaine::Plein(), {},
                     resultat);
    EXPECT_TRUE(resultat.Refus.Vide()) << TexteDeRefus(resultat.Refus);
  }
  template <class T>
  uint32_t Ligne() {
    auto ligne = TableDeBase<T>(Base()).NouvelArticle();
    ligne.Ident = ++FIdent;
    return TableDeBase<T>(Base()).TCustomXi::Creer(&ligne);
  }
  // The identifier, subject, alternation, modality and weighting that the rows written here
  // leave at 0 and that a course made by the services must name.
  void RendreCopiables() {
    const uint32_t matiere = Ligne<TXiMatiere>();
    TableDeBase<TXiMatiere>(Base()).SetMatiereVide(matiere);
    const uint32_t alternance = Ligne<TXiAlternance>();
    TableDeBase<TXiAlternance>(Base()).DefinirAlternancePredefinie(OCA_Vide, alternance);
    const uint32_t modalite = Ligne<TXiModalite>();
    TableDeBase<TXiModalite>(Base()).SetModaliteCG(modalite);
    const uint32_t ponderation = Ligne<TXiPonderation>();
    const auto reecrire = [](auto& ATable, auto AChanger) {
      for (uint32_t numero : ATable.ListeNumeros()) {
        auto ligne = ATable.Donnees(numero);
        AChanger(ligne);
        ATable.TCustomXi::Modifier(numero, &ligne);
      }
    };
    uint32_t identifiant = 0;
    reecrire(TableDeBase<TXiCours>(Base()), [&](TypeCours& ALigne) {
      // Each course its own, which the pieces of a split share.
      ALigne.IdentifiantCours = ++identifiant;
      ALigne.NumeroMatiere = matiere;
      ALigne.NumeroAlternance = alternance;
      ALigne.NumeroModalite = modalite;
      ALigne.NumeroPonderation = ponderation;
    });
    reecrire(TableDeBase<TXiRelationCoursRessource>(Base()),
             [&](TypeRelationCoursRessource& ALien) {
               ALien.NumeroMatiere = matiere;
               ALien.NumeroAlternance = alternance;
               ALien.NumeroPonderation = ponderation;
             });
  }
  // The first four weeks as a period of their own, a school year around them and the rows a
  // course copied through the services must name, so that a course can be split on those
  // weeks; the record on, with the fifth Monday hour's breach.
  TypeDomaine PreparerFractionnement() {
    // Some forty weeks from 2 September.
    ParametresDeBase<TParametresAnnee>(Base()).SetPremiereDate(45537);
    ParametresDeBase<TParametresAnnee>(Base()).SetDerniereDate(45835);
    TypeDomaine gardees;
    gardees.AjouterIntervalle(1, 4);
    for (const TypeDomaine& semaines : {gardees, TypeDomaine::Plein() - gardees}) {
      auto& periodes = TableDeBase<TXiPeriodeCalendrier>(Base());
      TypePeriodeCalendrier periode = periodes.NouvelArticle();
      periode.DomainePeriode = semaines;
      periode.Libelle = periode.Abreviation = "P" + semaines.ToString();
      periode.Ident = ++FIdent;
      EXPECT_NE(periodes.TCustomXi::Creer(&periode), 0u);
    }
    RendreCopiables();
    Placement()->ActiverViolations(cActiverViolations);
    Placer(FAutres[0], 5);
    return gardees;
  }
  // The new piece; 0 when the split is refused.
  uint32_t Fractionner(uint32_t ACours, const TypeDomaine& AGardees) {
    uint32_t cree = 0;
    EXPECT_TRUE(Facade()->Fractionner(ACours, AGardees, cModeManuel, cree).Vide());
    return cree;
  }
  // The breach counts its five courses in each of these weeks.
  void CinqCoursParSemaine(uint32_t AViolation, const TypeDomaine& ASemaines) {
    ASSERT_TRUE(Violations().ArticleExiste(AViolation));
    const TypeViolation& violation = Violations().Donnees(AViolation);
    EXPECT_EQ(violation.FDomaineViole, ASemaines);
    for (int32_t semaine = 1; semaine <= 52; ++semaine)
      if (ASemaines.Contient(semaine))
        EXPECT_EQ(violation.FNbComplicesHebdo[static_cast<size_t>(semaine - 1)], 5) << semaine;
  }
  // A breach of the teacher on Tuesday.
  TypeIdentiteViolation IdentiteDuMardi(TypePlageViolation APlage, TypeDiagnostic ADiagnostic) {
    TypeIdentiteViolation identite;
    identite.FGenreRessource = TypeGenreRessource::Professeur;
    identite.FNumeroRessource = FProf;
    identite.FPremierJour = 1;
    identite.FDernierJour = 1;
    identite.FPlage = APlage;
    identite.FDiagnostic = ADiagnostic;
    return identite;
  }
  // Its violation row on the ten weeks, written as a stored one.
  TypeViolation ViolationDuMardi(uint32_t AIdent, TypePlageViolation APlage,
                                 TypeDiagnostic ADiagnostic) {
    TypeViolation violation;
    violation.Ident = AIdent;
    violation.FIdentite = IdentiteDuMardi(APlage, ADiagnostic);
    violation.FDomaineViole = FSemaines;
    return violation;
  }
  std::vector<uint32_t> CoursEnViolation(uint32_t AViolation) {
    std::vector<uint32_t> cours;
    for (uint32_t relation : Relations().RelationsDeViolation(AViolation))
      cours.push_back(Relations().Donnees(relation).FNumeroCours);
    std::sort(cours.begin(), cours.end());
    return cours;
  }
  std::vector<uint32_t> Tous(std::vector<uint32_t> ACours) {
    std::sort(ACours.begin(), ACours.end());
    return ACours;
  }

  TInstanciateurBaseServeurHttp FInstanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  std::unique_ptr<TBaseXi> FBase;
  TRef<TRuzBase> FImage;
  std::unique_ptr<TProxiesServicesLocauxMrv> FLocale;
  TypeDomaine FSemaines;
  uint32_t FProf = 0;
  uint32_t FIdent = 700;
  std::vector<uint32_t> FLundi;
  std::vector<uint32_t> FAutres;
};

TEST_F(ViolationsServeur, AFifthMondayHourIsRecordedWithItsFiveCoursesAndUnplacingItRemovesIt) {
  Placement()->ActiverViolations(cActiverViolations);
  ASSERT_TRUE(Gestion().GestionActive());
  EXPECT_EQ(Violations().ListeNumeros().Count(), 0);

  Placer(FAutres[0], 5);
  ASSERT_EQ(Violations().ListeNumeros().Count(), 1);
  const uint32_t numero = Violations().ListeNumeros().GetVal(0);
  const TypeViolation& violation = Violations().Donnees(numero);
  EXPECT_EQ(violation.FIdentite.FGenreRessource, TypeGenreRessource::Professeur);
  EXPECT_EQ(violation.FIdentite.FNumeroRessource, FProf);
  EXPECT_EQ(violation.FIdentite.FPlage, pvJournee);
  EXPECT_EQ(violation.FIdentite.FDiagnostic, DiagMaximumHoraireRessourceJourneeAB);
  EXPECT_EQ(violation.FIdentite.FPremierJour, 0);
  EXPECT_EQ(violation.FIdentite.FDernierJour, 0);
  EXPECT_EQ(violation.FDomaineViole, FSemaines);
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    const size_t i = static_cast<size_t>(semaine - 1);
    EXPECT_EQ(violation.FQuantiteHebdo[i].Places(), FSemaines.Contient(semaine) ? 5 : 0) << semaine;
    EXPECT_EQ(violation.FNbComplicesHebdo[i], FSemaines.Contient(semaine) ? 5 : 0) << semaine;
  }
  std::vector<uint32_t> attendus = FLundi;
  attendus.push_back(FAutres[0]);
  EXPECT_EQ(CoursEnViolation(numero), Tous(attendus));
  EXPECT_TRUE(Gestion().VerifierCoherenceXis(false, false));

  EXPECT_TRUE(Facade()->Deposer(TypeDateEffet{}, FAutres[0], TypeDomaine::Plein(), {}).Vide());
  EXPECT_EQ(Violations().ListeNumeros().Count(), 0);
  EXPECT_EQ(Relations().ListeNumeros().Count(), 0);
}

// The rows of a placed course written directly, as a load leaves them: nothing told the manager.
void PoserSansMiseAJour(TBaseXiMrv& ABase, uint32_t ACours, uint32_t APlace,
                        const TypeDomaine& ASemaines) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  TypeCours ligne = cours.Donnees(ACours);
  ligne.Etat = Pose;
  ligne.Place = APlace;
  ligne.DomaineCours = ASemaines;
  cours.TCustomXi::Modifier(ACours, &ligne);
}

TEST_F(ViolationsServeur, ADeletedCourseLeavesItsViolationAndTheRecordStaysOn) {
  Placement()->ActiverViolations(cActiverViolations);
  Placer(FAutres[0], 5);
  ASSERT_EQ(Violations().ListeNumeros().Count(), 1);
  TypeOptionsSuppressionCours options{cAutoriserSuppressionVerrouilles};
  // On the whole year, as an action: a placed course is historised and unplaced first.
  TypeDateEffet annuel;
  annuel.InitAnnuel(true);
  EXPECT_TRUE(Facade()->Supprimer(annuel, FAutres[0], options).Vide());
  EXPECT_FALSE(TableDeBase<TXiCours>(Base()).ArticleExiste(FAutres[0]));
  EXPECT_TRUE(Gestion().GestionActive());
  EXPECT_EQ(Violations().ListeNumeros().Count(), 0);
  EXPECT_EQ(Relations().ListeNumeros().Count(), 0);
}

TEST_F(ViolationsServeur, ATransientPotentialViolationIsNeverStored) {
  Placement()->ActiverViolations(cActiverViolations);
  PoserSansMiseAJour(Base(), FAutres[0], kPlacesParJour + 5, FSemaines);
  TValeursPlacesAssouplies grille(Base(), Gestion().Assouplissements());
  Gestion().Contraintes().DiagnosticCoursASaPlace(TypeDateEffet{}, FAutres[0], FSemaines, grille,
                                                  {}, cModeManuel);
  ASSERT_EQ(grille.NombreViolationsALaPlace(kPlacesParJour + 5), 0u);
  TypePreViolation transitoire;
  transitoire.FIdentite = IdentiteDuMardi(pvTransitoire, DiagMaximumHoraireRessourceJourneeAB);
  transitoire.FDomaine = FSemaines;
  transitoire.FDureeComplicite = 5 * kPlacesParJour;
  grille.AjouterViolationALaPlace(FSemaines, kPlacesParJour + 5,
                                  InstancierViolation(Base(), transitoire));
  ASSERT_EQ(grille.NombreViolationsALaPlace(kPlacesParJour + 5), 1u);
  Gestion().MajSurPoseCours(FAutres[0], FSemaines, grille, cModeManuel);
  EXPECT_EQ(Violations().ListeNumeros().Count(), 0);
  // The same breach in any other part of the day is recorded.
  transitoire.FIdentite.FPlage = pvJournee;
  grille.AjouterViolationALaPlace(FSemaines, kPlacesParJour + 5,
                                  InstancierViolation(Base(), transitoire));
  Gestion().MajSurPoseCours(FAutres[0], FSemaines, grille, cModeManuel);
  EXPECT_EQ(Violations().ListeNumeros().Count(), 1);
}

TEST_F(ViolationsServeur, SwitchingOnRebuildsOnceAndSwitchingOffEmptiesBothTables) {
  PoserSansMiseAJour(Base(), FAutres[0], 5, FSemaines);
  EXPECT_TRUE(Gestion().VerifierCoherenceXis(false, false));

  Placement()->ActiverViolations(cActiverViolations);
  ASSERT_EQ(Violations().ListeNumeros().Count(), 1);
  ASSERT_EQ(Relations().ListeNumeros().Count(), 5);
  EXPECT_TRUE(Gestion().VerifierCoherenceXis(false, false));

  // On while on: nothing is rebuilt, the tampered record stays as it is.
  const uint32_t relation = Relations().ListeNumeros().GetVal(0);
  Relations().TCustomXi::Supprimer(relation);
  Placement()->ActiverViolations(cActiverViolations);
  EXPECT_EQ(Relations().ListeNumeros().Count(), 4);
  // The check rebuilds and sees what was missing.
  EXPECT_FALSE(Gestion().VerifierCoherenceXis(true, false));
  EXPECT_EQ(Relations().ListeNumeros().Count(), 5);

  Placement()->ActiverViolations(cDesactiverViolations);
  EXPECT_FALSE(ParametresDeBase<TParametresCalculateur>(Base()).GetViolationsActives());
  EXPECT_EQ(Violations().ListeNumeros().Count(), 0);
  EXPECT_EQ(Relations().ListeNumeros().Count(), 0);
  EXPECT_TRUE(Gestion().VerifierCoherenceXis(false, false));

  // Off, a stray row is reported.
  TypeViolation egaree;
  egaree.Ident = 999;
  egaree.FIdentite.FNumeroRessource = FProf;
  Violations().TCustomXi::Creer(&egaree);
  EXPECT_FALSE(Gestion().VerifierCoherenceXis(false, false));
  Violations().TCustomXi::Supprimer(Violations().ListeNumeros().GetVal(0));

  Placement()->ActiverViolations(cActiverViolations);
  EXPECT_EQ(Violations().ListeNumeros().Count(), 1);
  EXPECT_EQ(Relations().ListeNumeros().Count(), 5);
}

TEST_F(ViolationsServeur, TheRebuildOrderRecordsTheTimetableAgain) {
  Placement()->ActiverViolations(cActiverViolations);
  PoserSansMiseAJour(Base(), FAutres[0], 5, FSemaines);
  EXPECT_EQ(Violations().ListeNumeros().Count(), 0);
  EXPECT_FALSE(Gestion().VerifierCoherenceXis(false, false));
  Placement()->ActiverViolations(cReconstruireViolations);
  EXPECT_EQ(Violations().ListeNumeros().Count(), 1);
  EXPECT_EQ(Relations().ListeNumeros().Count(), 5);
}

TEST_F(ViolationsServeur, UpdatesAreRefusedWhileTheRecordIsOffAndDoNothingOnNoWeek) {
  try {
    Placement()->MettreAJourViolations({FLundi[0]}, TypeDomaine{}, 0xFFFFFFFF, cModeManuel);
    ADD_FAILURE() << "no refusal";
  } catch (const EOperationNonApplicable& erreur) {
    EXPECT_STREQ(erreur.what(), "Tentative de mettre à jour violations non activées");
  }
  Placement()->ActiverViolations(cActiverViolations);
  PoserSansMiseAJour(Base(), FAutres[0], 5, FSemaines);
  Placement()->MettreAJourViolations({FAutres[0]}, TypeDomaine{}, 0xFFFFFFFF, cModeManuel);
  EXPECT_EQ(Violations().ListeNumeros().Count(), 0);
  Placement()->MettreAJourViolations({FAutres[0]}, FSemaines, 0xFFFFFFFF, cModeManuel);
  EXPECT_EQ(Violations().ListeNumeros().Count(), 1);
}

TEST_F(ViolationsServeur, ASubjectChangeCountsTheCourseAgain) {
  Placement()->ActiverViolations(cActiverViolations);
  PoserSansMiseAJour(Base(), FAutres[0], 5, FSemaines);
  ASSERT_EQ(Violations().ListeNumeros().Count(), 0);
  TypeDateEffet annuel;
  annuel.InitAnnuel(true);
  EXPECT_TRUE(Facade()->ModifierMatiere(annuel, FAutres[0], 0, {}).Vide());
  ASSERT_EQ(Violations().ListeNumeros().Count(), 1);
  EXPECT_EQ(Relations().ListeNumeros().Count(), 5);
}

TEST_F(ViolationsServeur, TheManagerLivesWithTheOpenCalculationObjects) {
  TMrvCachesCalcul& caches = *TMrvCachesCalcul::De(Base());
  ASSERT_TRUE(TGestionViolationsBase::De(Base()));
  EXPECT_EQ(TGestionViolationsBase::De(Base()), caches.GestionViolations());
  EXPECT_TRUE(caches.Assouplissements());
  EXPECT_TRUE(caches.ValeursPlacesAssouplies());
  Gestion().SetRetenirViolationsPotentielles(true);
  caches.ApresChamboulementBase();
  ASSERT_TRUE(TGestionViolationsBase::De(Base()));
  EXPECT_FALSE(Gestion().RetenirViolationsPotentielles());
  caches.SurEvenementRuzBase(*FImage, TypeEvenementRuzBase::evt_AvantFermetureBase);
  EXPECT_FALSE(TGestionViolationsBase::De(Base()));
  EXPECT_FALSE(caches.Assouplissements());
  try {
    Placement()->ActiverViolations(cActiverViolations);
    ADD_FAILURE() << "no refusal";
  } catch (const EOperationNonApplicable& erreur) {
    EXPECT_STREQ(erreur.what(), "Violations non activables si G_Violations non définie");
  }
}

TEST_F(ViolationsServeur, ABaseReadWithTheRecordOffRecordsTheTimetableWhenSwitchedOn) {
  PoserSansMiseAJour(Base(), FAutres[0], 5, FSemaines);
  // The end of the read left the relaxations as inactive as the record.
  ASSERT_FALSE(TMrvCachesCalcul::De(Base())->Assouplissements()->JeuActif);
  Placement()->ActiverViolations(cActiverViolations);
  EXPECT_TRUE(TMrvCachesCalcul::De(Base())->Assouplissements()->JeuActif);
  EXPECT_EQ(Violations().ListeNumeros().Count(), 1);
  EXPECT_EQ(Relations().ListeNumeros().Count(), 5);
}

// A fifth Monday hour of the teacher at place 5, evaluated there on the relaxed grid.
struct TypeCasAssouplissement {
  const char* Nom;
  bool Gestion = true;
  bool Actif = true;
  int32_t Autorisees = 1;
  int32_t Plus = 1;
  // A sixth hour at place 4 first: two beyond the maximum.
  bool Sixieme = false;
  uint32_t MaxGenres = 0;
  // A stored violation of the teacher of this diagnostic, on Tuesday.
  TypeDiagnostic Stockee = DiagAucun;
  bool Acceptee = true;
};

class ViolationsServeurCas : public ViolationsServeur,
                             public testing::WithParamInterface<TypeCasAssouplissement> {};

TEST_P(ViolationsServeurCas, TheRelaxationDecidesWhetherTheFifthHourIsAccepted) {
  const TypeCasAssouplissement& cas = GetParam();
  auto& calculateur = ParametresDeBase<TParametresCalculateur>(Base());
  calculateur.SetAssouplissementActif(aspMaxHoraireProf, cas.Actif);
  calculateur.SetAssouplissementNbViolations(aspMaxHoraireProf, cas.Autorisees);
  calculateur.SetAssouplissementSeuil1(aspMaxHoraireProf, cas.Plus);
  calculateur.SetMaxContraintesParRessource(cas.MaxGenres);
  if (cas.Gestion) Placement()->ActiverViolations(cActiverViolations);
  if (cas.Sixieme) PoserSansMiseAJour(Base(), FAutres[0], 4, FSemaines);
  if (cas.Stockee != DiagAucun) {
    TypeViolation stockee = ViolationDuMardi(999, pvJournee, cas.Stockee);
    Violations().TCustomXi::Creer(&stockee);
  }
  PoserSansMiseAJour(Base(), FAutres[1], 5, FSemaines);
  TValeursPlacesAssouplies grille(Base(), Gestion().Assouplissements());
  Gestion().Contraintes().DiagnosticCoursASaPlace(TypeDateEffet{}, FAutres[1], FSemaines, grille,
                                                  {}, cModeManuel);
  EXPECT_EQ(grille.Possible(FSemaines, 5), cas.Acceptee);
  // Accepted, the place is suspect and keeps the breach.
  EXPECT_FALSE(grille.PossibleSansAssouplissement(FSemaines, 5));
  EXPECT_EQ(grille.NombreViolationsALaPlace(5) > 0, cas.Gestion);
  if (cas.Acceptee) {
    const TViolationPotentielle* violation = grille.PremiereViolationALaPlace(5);
    ASSERT_TRUE(violation);
    EXPECT_EQ(violation->Identite().FDiagnostic, DiagMaximumHoraireRessourceJourneeAB);
    EXPECT_EQ(violation->Identite().FPlage, pvJournee);
    EXPECT_EQ(violation->Domaine(), FSemaines);
    EXPECT_EQ(grille.ViolationSuivanteMemePlace(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ViolationsServeurCas,
    testing::Values(
        TypeCasAssouplissement{"accepte"},
        TypeCasAssouplissement{.Nom = "inactif", .Actif = false, .Acceptee = false},
        TypeCasAssouplissement{.Nom = "aucune", .Autorisees = 0, .Acceptee = false},
        TypeCasAssouplissement{.Nom = "deux_de_trop", .Sixieme = true, .Acceptee = false},
        TypeCasAssouplissement{.Nom = "deux_de_trop_plus2", .Plus = 2, .Sixieme = true},
        TypeCasAssouplissement{.Nom = "gestion_arretee", .Gestion = false, .Acceptee = false},
        TypeCasAssouplissement{.Nom = "deja_une_le_mardi",
                               .Stockee = DiagMaximumHoraireRessourceJourneeAB,
                               .Acceptee = false},
        TypeCasAssouplissement{.Nom = "un_genre_de_trop",
                               .MaxGenres = 1,
                               .Stockee = DiagDemiJourneeTravaillee,
                               .Acceptee = false},
        TypeCasAssouplissement{
            .Nom = "genres_non_comptes", .MaxGenres = 0, .Stockee = DiagDemiJourneeTravaillee}),
    [](const testing::TestParamInfo<TypeCasAssouplissement>& AInfo) {
      return std::string(AInfo.param.Nom);
    });

// What a progress display hears of the base's long tasks.
class TEcouteTraitementsLongs : public TObjetInterfacable,
                                public virtual INotifieurCSTraitementLong {
  CALVANE_CLASSE(TEcouteTraitementsLongs, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotifieurCSTraitementLong)

 public:
  void DebutTraitementLong(const std::string& AMsg) override { Trace.push_back("+" + AMsg); }
  void FinTraitementLong() override { Trace.push_back("-"); }

  std::vector<std::string> Trace;
};

// The rebuild and the check each announce their start and end; a check that rebuilds
// frames the rebuild inside its own task.
TEST_F(ViolationsServeur, TheRebuildAndTheCheckAreAnnouncedAsLongTasks) {
  const TRef<TEcouteTraitementsLongs> ecoute = Creer<TEcouteTraitementsLongs>();
  const TRef<IInterface> abonne(static_cast<INotifieurCSTraitementLong*>(ecoute.get()));
  const TRef<IInvocateurMultipleInterface> notifieur =
      Base().Invocateurs().InvocateurDe<INotifieurCSTraitementLong>();
  ASSERT_TRUE(notifieur);
  notifieur->Abonner(abonne);
  Placement()->ActiverViolations(cActiverViolations);
  EXPECT_EQ(ecoute->Trace, (std::vector<std::string>{"+Reconstruction des assouplissements", "-"}));
  ecoute->Trace.clear();
  EXPECT_TRUE(Gestion().VerifierCoherenceXis(true, false));
  EXPECT_EQ(ecoute->Trace,
            (std::vector<std::string>{"+Vérification des violations",
                                      "+Reconstruction des assouplissements", "-", "-"}));
  notifieur->Desabonner(abonne);
}

// The program's commit mode for the life of the object; the default mode again after.
class TModeCommitImpose : public TObjetInterfacable, public virtual IModeCommit {
  CALVANE_CLASSE(TModeCommitImpose, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IModeCommit)

 public:
  explicit TModeCommitImpose(TypeModeCommit AMode) : FMode(AMode) {}
  TypeModeCommit GetModeCommit() override { return FMode; }

 private:
  TypeModeCommit FMode;
};

struct TModeCommitEssai {
  explicit TModeCommitEssai(TypeModeCommit AMode) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
    TSingletonDictionnaireExtensions::Ajouter<IModeCommit>(Creer<TModeCommitImpose>(AMode));
  }
  ~TModeCommitEssai() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
    EnregistrerModeCommitParDefaut();
  }
};

// The course service of a base that is not the working one: the record requests it carries.
class TCoursViolationsEssai : public TObjetInterfacable, public TServiceCoursNonAttendu {
  CALVANE_CLASSE(TCoursViolationsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCours)

 public:
  void ActiverViolations(TypeOptionViolation AAction) override { Actions.push_back(AAction); }

  std::vector<TypeOptionViolation> Actions;
};

// Outside the working base the manager changes nothing itself: switching and rebuilding go
// to the course service; where commits are forbidden a rebuild does nothing at all.
TEST_F(ViolationsServeur, OutsideTheWorkingBaseTheRecordRequestsGoThroughTheCourseService) {
  for (const TypeModeCommit mode : {cCommitDistant, cCommitInterdit}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const TModeCommitEssai commit(mode);
    essai::TServicesBaseEssai services(Base());
    const TRef<TCoursViolationsEssai> cours = Creer<TCoursViolationsEssai>();
    services.Ajouter<IServiceCours>(cours);
    PoserSansMiseAJour(Base(), FAutres[0], 5, FSemaines);
    Gestion().Activer(true);
    Gestion().ReconstruireXis();
    Gestion().Activer(false);
    const std::vector<TypeOptionViolation> attendues =
        mode == cCommitDistant
            ? std::vector<TypeOptionViolation>{cActiverViolations, cReconstruireViolations,
                                               cDesactiverViolations}
            : std::vector<TypeOptionViolation>{cActiverViolations, cDesactiverViolations};
    EXPECT_EQ(cours->Actions, attendues);
    EXPECT_FALSE(ParametresDeBase<TParametresCalculateur>(Base()).GetViolationsActives());
    EXPECT_EQ(Violations().ListeNumeros().Count(), 0);
  }
}

// Without a course service the request cannot reach the working base.
TEST_F(ViolationsServeur, OutsideTheWorkingBaseWithoutACourseServiceTheSwitchIsRefused) {
  const TModeCommitEssai commit(cCommitDistant);
  essai::TServicesBaseEssai services(Base());
  try {
    Gestion().Activer(true);
    ADD_FAILURE() << "no refusal";
  } catch (const EOperationNonApplicable& erreur) {
    EXPECT_STREQ(erreur.what(), "Gestion des violations non applicable hors de la base de travail");
  }
}

// Random placings, moves, unplacings, splits and compactions through the facade: after each
// one the record agrees with the timetable, and a rebuild finds nothing to add. The seed is
// printed; CALVANE_GRAINE replays one.
TEST_F(ViolationsServeur, RandomCourseChangesKeepTheRecordInStepWithTheTimetable) {
  const char* imposee = std::getenv("CALVANE_GRAINE");
  const uint32_t graine =
      imposee ? static_cast<uint32_t>(std::strtoul(imposee, nullptr, 10)) : std::random_device{}();
  std::cout << "graine " << graine << std::endl;
  SCOPED_TRACE("graine " + std::to_string(graine));
  std::mt19937 alea(graine);
  Placement()->ActiverViolations(cActiverViolations);
  std::vector<uint32_t> cours = FLundi;
  cours.insert(cours.end(), FAutres.begin(), FAutres.end());
  auto& table = TableDeBase<TXiCours>(Base());
  int refusees = 0;
  for (int etape = 0; etape < 40; ++etape) {
    std::vector<uint32_t> presents;
    for (uint32_t numero : cours)
      if (table.ArticleExiste(numero)) presents.push_back(numero);
    ASSERT_FALSE(presents.empty());
    const uint32_t numero = presents[alea() % presents.size()];
    const uint32_t choix = alea() % 5;
    // A change the services refuse is one more case: the record must stay right all the same.
    try {
      if (choix <= 1) {
        // Mondays and Tuesdays, where the daily maximum is at stake.
        TypeResultatPlacement resultat;
        Facade()->Placer(TypeDateEffet{}, numero, alea() % (2 * kPlacesParJour), SemaineAB, 0,
                         TypeDomaine::Plein(), {}, resultat);
      } else if (choix == 2) {
        Facade()->Deposer(TypeDateEffet{}, numero, TypeDomaine::Plein(), {});
      } else if (choix == 3) {
        const int32_t coupure = 2 + static_cast<int32_t>(alea() % 8);
        TypeDomaine gardees;
        gardees.AjouterIntervalle(1, coupure);
        uint32_t cree = 0;
        Facade()->Fractionner(numero, gardees, cModeManuel, cree);
        if (cree != 0) cours.push_back(cree);
      } else {
        Facade()->CompacterCours(presents);
      }
    } catch (const Exception&) {
      ++refusees;
    }
    ASSERT_TRUE(Gestion().VerifierCoherenceXis(false, false)) << "étape " << etape;
  }
  EXPECT_LT(refusees, 40);
  EXPECT_TRUE(Gestion().VerifierCoherenceXis(true, false));
}

// A breach of whole days is recorded at every place of the range where its week is not
// suspect yet, once per place however often it is reported, and changes no value.
TEST_F(ViolationsServeur, ARemoteViolationIsRecordedOnEveryFreePlaceOfItsRange) {
  Placement()->ActiverViolations(cActiverViolations);
  TValeursPlacesAssouplies grille(Base(), Gestion().Assouplissements());
  TViolable violable(&Base(), DiagPlageHoraireGarantie);
  violable.PreViolation.FIdentite.FGenreRessource = TypeGenreRessource::Professeur;
  violable.PreViolation.FIdentite.FNumeroRessource = FProf;
  violable.PreViolation.FIdentite.FDiagnostic = DiagPlageHoraireGarantie;
  violable.PreViolation.FIdentite.FPlage = pvJournee;
  violable.PreViolation.FDomaine = FSemaines;
  grille.SetContrainteViolable(&violable);
  TypeDomaine semaine3;
  semaine3.AjouterSemaine(3);
  // Place 4 is already suspect on week 3: a course occupies it.
  grille.InterdirePlace(3, 4, DiagOccupe, DiagnoPourRessource, false);
  for (int32_t fois = 0; fois < 2; ++fois)
    grille.ViolationDelocalisee(3, 0, kPlacesParJour - 1, 1, nullptr, nullptr,
                                DiagPlageHoraireGarantie, DiagnoPourRessource);
  EXPECT_EQ(grille.NombreViolationsALaPlace(4), 0u);
  for (uint32_t place = 0; place < kPlacesParJour; ++place) {
    if (place == 4) continue;
    SCOPED_TRACE(place);
    ASSERT_EQ(grille.NombreViolationsALaPlace(place), 1u);
    const TViolationPotentielle* violation = grille.PremiereViolationALaPlace(place);
    ASSERT_TRUE(violation);
    EXPECT_EQ(violation->Identite().FDiagnostic, DiagPlageHoraireGarantie);
    EXPECT_EQ(violation->Domaine(), semaine3);
    EXPECT_TRUE(grille.PossibleSansAssouplissement(FSemaines, place));
  }
  EXPECT_EQ(grille.NombreViolationsALaPlace(kPlacesParJour), 0u);
  grille.SetContrainteViolable(nullptr);
}

// The teacher's week with one more course on Tuesday, Wednesday and Thursday mornings and,
// when asked, the last Monday course moved to Friday morning; then, the teacher's limits set
// and the record on, the last unplaced course placed.
struct TypeCasSemaineDejaViolee {
  std::string Nom;
  std::function<void(TypeContraintesProfesseur&)> Limites;
  bool AvecVendredi;
  TypeDiagnostic Diagnostic;
  // Whether the breach is stored.
  bool Enregistree;
};

class SemaineDejaViolee : public ViolationsServeur,
                          public testing::WithParamInterface<TypeCasSemaineDejaViolee> {};

// A week already beyond a whole-week limit is breached wherever the course goes: placing it
// on a day that reaches no limit of its own still stores the breach, with the course in it.
TEST_P(SemaineDejaViolee, PlacingOnADayWithinItsOwnLimitsStoresTheBreachOfTheWeek) {
  const TypeCasSemaineDejaViolee& cas = GetParam();
  auto& grille = ParametresDeBase<TParametresGrille>(Base());
  grille.SetDebutDemiPension(4);
  grille.SetFinDemiPension(6);
  std::vector<uint32_t> places{kPlacesParJour + 1, 2 * kPlacesParJour + 1, 3 * kPlacesParJour + 1};
  for (size_t i = 0; i < places.size(); ++i) Placer(FAutres[i], places[i]);
  if (cas.AvecVendredi) {
    places.push_back(4 * kPlacesParJour + 1);
    Placer(FLundi[3], places.back());
  }
  const uint32_t cours = FAutres[3];
  auto& contraintes = TableDeBase<TXiContraintesProfesseur>(Base());
  const uint32_t numero = TableDeBase<TXiProfesseur>(Base()).Donnees(FProf).NumeroContraintes;
  TypeContraintesProfesseur limites = contraintes.Donnees(numero);
  cas.Limites(limites);
  contraintes.TCustomXi::Modifier(numero, &limites);
  Placement()->ActiverViolations(cActiverViolations);

  // Tuesday afternoon: no limit of the day itself is reached there.
  Placer(cours, kPlacesParJour + 5);
  size_t trouvees = 0;
  for (int32_t i = 0; i < Violations().ListeNumeros().Count(); ++i) {
    const uint32_t numero = Violations().ListeNumeros().GetVal(i);
    const TypeViolation& violation = Violations().Donnees(numero);
    if (violation.FIdentite.FDiagnostic != cas.Diagnostic) continue;
    ++trouvees;
    EXPECT_EQ(violation.FIdentite.FNumeroRessource, FProf);
    EXPECT_EQ(violation.FDomaineViole, FSemaines);
    const std::vector<uint32_t> complices = CoursEnViolation(numero);
    EXPECT_NE(std::find(complices.begin(), complices.end(), cours), complices.end());
  }
  EXPECT_EQ(trouvees, cas.Enregistree ? 1u : 0u);
  EXPECT_TRUE(Gestion().VerifierCoherenceXis(false, false));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, SemaineDejaViolee,
    testing::Values(
        TypeCasSemaineDejaViolee{"AFreeDayStillPossible",
                                 [](TypeContraintesProfesseur& A) { A.JoursLibresGarantis = 1; },
                                 false, DiagPlageHoraireGarantie, false},
        TypeCasSemaineDejaViolee{"NoDayLeftFree",
                                 [](TypeContraintesProfesseur& A) { A.JoursLibresGarantis = 1; },
                                 true, DiagPlageHoraireGarantie, true},
        TypeCasSemaineDejaViolee{"FourMorningsOfFour",
                                 [](TypeContraintesProfesseur& A) { A.MaxMatinsTravailles = 4; },
                                 false, DiagDemiJourneeTravaillee, false},
        TypeCasSemaineDejaViolee{"FiveMorningsOfFour",
                                 [](TypeContraintesProfesseur& A) { A.MaxMatinsTravailles = 4; },
                                 true, DiagDemiJourneeTravaillee, true}),
    [](const auto& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Every transaction of the base carries its manager's working state; undone, it takes back the
// violation rows written inside it and leaves the manager itself as it finds it.
TEST_F(ViolationsServeur, EachTransactionCarriesTheManagersStateAndItsRollbackOnlyUndoesRows) {
  Placement()->ActiverViolations(cActiverViolations);
  Gestion().SetRetenirViolationsPotentielles(true);
  TRef<ITransactionBase> transaction;
  Base().CreerTransaction(false, transaction);
  ASSERT_TRUE(transaction);
  const auto* infos = dynamic_cast<const TInfosRollbackGestionViolations*>(
      transaction->GetInfosSupplementaires(TInfosRollbackGestionViolations::kNom));
  ASSERT_NE(infos, nullptr);
  EXPECT_TRUE(infos->OldRetenirViolationsPotentielles());
  EXPECT_EQ(infos->OldEnCoursMajDJ(), 0);
  EXPECT_TRUE(infos->OldCoursDejaRevusSiRepasTouche().empty());

  Gestion().SetRetenirViolationsPotentielles(false);
  Placer(FAutres[0], 5);
  ASSERT_EQ(Violations().ListeNumeros().Count(), 1);
  transaction->Rollback();
  EXPECT_EQ(Violations().ListeNumeros().Count(), 0);
  EXPECT_EQ(Relations().ListeNumeros().Count(), 0);
  EXPECT_FALSE(Gestion().RetenirViolationsPotentielles());
  EXPECT_TRUE(Gestion().VerifierCoherenceXis(false, false));
}

// Without its calculation objects the base has no manager, and its transactions no record of
// one.
TEST_F(ViolationsServeur, ABaseWithoutItsManagerGivesItsTransactionsNoRecordOfOne) {
  TMrvCachesCalcul::De(Base())->SurEvenementRuzBase(*FImage,
                                                    TypeEvenementRuzBase::evt_AvantFermetureBase);
  ASSERT_EQ(TGestionViolationsBase::De(Base()), nullptr);
  // The manager gone has left the base's list: nothing reads it any more.
  TRef<ITransactionBase> transaction;
  Base().CreerTransaction(false, transaction);
  ASSERT_TRUE(transaction);
  EXPECT_EQ(transaction->GetInfosSupplementaires(TInfosRollbackGestionViolations::kNom), nullptr);
  transaction->Rollback();
}

// A course split keeps its share of a breach on the weeks it keeps and the new piece takes it
// on the weeks it takes: every week counts its five courses once, and unplacing the new piece
// ends the breach on its weeks only.
TEST_F(ViolationsServeur, ASplitCourseAndItsNewPieceEachContributeOnTheirOwnWeeks) {
  const TypeDomaine gardees = PreparerFractionnement();
  ASSERT_EQ(Violations().ListeNumeros().Count(), 1);
  const uint32_t numero = Violations().ListeNumeros().GetVal(0);
  const uint32_t cree = Fractionner(FLundi[0], gardees);
  ASSERT_NE(cree, 0u);
  const auto& cours = TableDeBase<TXiCours>(Base());
  ASSERT_EQ(cours.Donnees(FLundi[0]).DomaineCours, gardees);
  ASSERT_EQ(cours.Donnees(cree).DomaineCours, FSemaines - gardees);
  CinqCoursParSemaine(numero, FSemaines);
  std::map<uint32_t, TypeDomaine> contributions;
  for (uint32_t relation : Relations().RelationsDeViolation(numero))
    contributions[Relations().Donnees(relation).FNumeroCours] =
        Relations().Donnees(relation).FContribution.FDomaineContribue;
  EXPECT_EQ(contributions.size(), 6u);
  EXPECT_EQ(contributions[FLundi[0]], gardees);
  EXPECT_EQ(contributions[cree], FSemaines - gardees);
  EXPECT_TRUE(Gestion().VerifierCoherenceXis(false, false));

  EXPECT_TRUE(Facade()->Deposer(TypeDateEffet{}, cree, TypeDomaine::Plein(), {}).Vide());
  CinqCoursParSemaine(numero, gardees);
  EXPECT_TRUE(Gestion().VerifierCoherenceXis(true, false));
}

// Compacting the two pieces of a split course gives the kept one the other's share: one relation
// on all the weeks, the breach still counting five courses a week.
TEST_F(ViolationsServeur, CompactingTheTwoPiecesOfASplitCourseGivesTheKeptOneBothShares) {
  const TypeDomaine gardees = PreparerFractionnement();
  ASSERT_EQ(Violations().ListeNumeros().Count(), 1);
  const uint32_t numero = Violations().ListeNumeros().GetVal(0);
  const uint32_t cree = Fractionner(FLundi[0], gardees);
  ASSERT_NE(cree, 0u);

  // Pieces whose alternation follows their weeks may merge again.
  auto& cours = TableDeBase<TXiCours>(Base());
  for (uint32_t piece : {FLundi[0], cree}) {
    TypeCours ligne = cours.Donnees(piece);
    ligne.AlternanceAutomatique = true;
    cours.TCustomXi::Modifier(piece, &ligne);
  }
  Facade()->CompacterCours({FLundi[0], cree});
  ASSERT_NE(cours.ArticleExiste(FLundi[0]), cours.ArticleExiste(cree));
  const uint32_t garde = cours.ArticleExiste(FLundi[0]) ? FLundi[0] : cree;
  ASSERT_EQ(cours.Donnees(garde).DomaineCours, FSemaines);
  CinqCoursParSemaine(numero, FSemaines);
  std::vector<uint32_t> attendus = FLundi;
  attendus[0] = garde;
  attendus.push_back(FAutres[0]);
  EXPECT_EQ(CoursEnViolation(numero), Tous(attendus));
  for (uint32_t relation : Relations().RelationsDeViolation(numero))
    if (Relations().Donnees(relation).FNumeroCours == garde)
      EXPECT_EQ(Relations().Donnees(relation).FContribution.FDomaineContribue, FSemaines);
  EXPECT_TRUE(Gestion().VerifierCoherenceXis(true, false));
}

// A child placed over Tuesday's lunch makes the courses of the teacher's lunch-dependent breaches
// of that day count again: the breach recorded by hand, which no course makes, is gone after it.
// The child's place is its father's plus its own, not its own alone.
TEST_F(ViolationsServeur, AChildPlacedOverLunchRevisesTheBreachesThatDependOnThatLunch) {
  auto& grille = ParametresDeBase<TParametresGrille>(Base());
  grille.SetActivationDemiPension(true);
  grille.SetDebutDemiPension(4);
  grille.SetFinDemiPension(6);
  Placement()->ActiverViolations(cActiverViolations);
  ASSERT_EQ(Violations().ListeNumeros().Count(), 0);

  // A father on Tuesday's lunch, two places long; its child the first of them, with the
  // teacher, who is not in the father's second place: the child carries its violations.
  constexpr uint32_t kMidiMardi = kPlacesParJour + 4;
  auto& cours = TableDeBase<TXiCours>(Base());
  const uint32_t pere = Cours(FProf, kMidiMardi);
  TypeCours ligne = cours.Donnees(pere);
  ligne.Parente = CoursPere;
  ligne.Duree = 2;
  cours.TCustomXi::Modifier(pere, &ligne);
  const uint32_t fils = Cours(FProf, 0);
  ligne = cours.Donnees(fils);
  ligne.Parente = CoursFils;
  ligne.NumeroCoursPere = pere;
  cours.TCustomXi::Modifier(fils, &ligne);
  ASSERT_TRUE(Gestion().EstPorteurDeViolations(fils));

  TypeViolation midi = ViolationDuMardi(990, pvMatinOuSoir, DiagMaximumHoraireRessourceJourneeAB);
  midi.FDebutDP = kMidiMardi;
  midi.FDureeDP = 2;
  for (int32_t semaine = 1; semaine <= 10; ++semaine)
    midi.FNbComplicesHebdo[static_cast<size_t>(semaine - 1)] = 1;
  const uint32_t violation = Violations().TCustomXi::Creer(&midi);
  TypeRelationViolationCours relation;
  relation.Ident = 991;
  relation.FNumeroCours = FLundi[0];
  relation.FNumeroCoursPere = FLundi[0];
  relation.FNumeroViolation = violation;
  relation.FContribution.FDomaineContribue = FSemaines;
  ASSERT_NE(Relations().TCustomXi::Creer(&relation), 0u);

  TValeursPlacesAssouplies valeurs(Base(), Gestion().Assouplissements());
  Gestion().MajViolationsCoursNumero(
      fils, FSemaines, valeurs,
      ParametresDeBase<TParametresGrille>(Base()).GetInfoGrilleCalcul().PlacesParSemaine,
      cModeManuel, false);
  EXPECT_FALSE(Violations().ArticleExiste(violation));
  EXPECT_TRUE(Relations().RelationsDeViolation(violation).empty());
}

// What the calculation tracer writes of a rebuild: its start and end always, then its timing
// and its check's, unless a violation category is traced (the lines would cost more than the
// work they time).
struct TypeCasTraceReconstruction {
  const char* Nom;
  TypeTracesCalculateur Categories;
  const char* DerniereLigne;
};

class TraceReconstruction : public ViolationsServeur,
                            public testing::WithParamInterface<TypeCasTraceReconstruction> {};

TEST_P(TraceReconstruction, TheRebuildTellsItsTimingUnlessItsOwnLinesAreTraced) {
  const TypeCasTraceReconstruction& cas = GetParam();
  Placement()->ActiverViolations(cActiverViolations);
  std::vector<std::string> lignes;
  {
    essai::TCaptureTraces capture(cas.Categories);
    Gestion().ReconstruireXis();
    lignes = capture.Lignes;
  }

  const auto position = [&lignes](const std::string& ADebut) {
    for (size_t i = 0; i < lignes.size(); ++i)
      if (lignes[i].rfind(ADebut, 0) == 0) return static_cast<int>(i);
    return -1;
  };
  const int debut = position("***** RECONSTRUCTION VIOLATIONS *****");
  const int verification = position("==== Début vérifications xis ====");
  const int fin = position("***** FIN RECONSTRUCTION ****");
  ASSERT_GE(debut, 0);
  EXPECT_GT(verification, debut);
  EXPECT_GT(fin, verification);
  ASSERT_FALSE(lignes.empty());
  EXPECT_EQ(lignes.back().rfind(cas.DerniereLigne, 0), 0u) << lignes.back();
  EXPECT_EQ(Violations().ListeNumeros().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, TraceReconstruction,
    testing::Values(TypeCasTraceReconstruction{"sans_categorie", 0, "(reconstruction = "},
                    TypeCasTraceReconstruction{"autre_categorie", Trace(tcEvaluationContraintes),
                                               "(reconstruction = "},
                    TypeCasTraceReconstruction{"poser_violation", Trace(tcPoserViolation),
                                               "(pas de profilage car trace active)"},
                    TypeCasTraceReconstruction{"poser_violation2", Trace(tcPoserViolation2),
                                               "(pas de profilage car trace active)"}),
    [](const testing::TestParamInfo<TypeCasTraceReconstruction>& AInfo) {
      return std::string(AInfo.param.Nom);
    });

}  // namespace
}  // namespace calvane
