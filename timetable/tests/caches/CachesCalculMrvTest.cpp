#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "foundation/basestockee/RuzBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/Requetes_CacheOccupation.h"
#include "schooldata/cours/Requetes_CacheRessourceOccupation.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/bases/CvlRuzBaseServeurHttp.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tables/calendrier/ServiceGestionFrequences.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "timetable/caches/CachesCalculMrv.h"
#include "timetable/temporaires/MrvCoursTemporaires.h"
#include "timetable/tests/BaseCalculEssai.h"
#include "timetable/violations/MrvGestionViolation.h"

namespace calvane {
namespace {

// The frequencies service of the base, counting what the caches ask of it.
class TFrequencesCachesEssai : public TObjetInterfacable, public virtual IServiceGestionFrequences {
  CALVANE_CLASSE(TFrequencesCachesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceGestionFrequences)

 public:
  void AffecterDomainesFrequences(const TypeDomainesFrequences&, bool, bool&) override {
    throw std::runtime_error("AffecterDomainesFrequences non attendu");
  }
  void MajDomainesFrequencesApresModifSemainesFeriees(const TypeDomaine& AAncien,
                                                      const TypeDomaine& ANouveau, bool, bool,
                                                      bool&) override {
    ++Appels;
    Ancien = AAncien;
    Nouveau = ANouveau;
    if (Refuser) throw std::runtime_error("fréquences refusées");
  }
  int Appels = 0;
  TypeDomaine Ancien;
  TypeDomaine Nouveau;
  bool Refuser = false;
};

const TypeVersion kVersionCaches{24, 0, 0, 0};

// The server's image, whose events the test raises as a load would.
class TImageCachesEssai : public TCvlRuzBaseServeurHttp {
 public:
  using TCvlRuzBaseServeurHttp::TCvlRuzBaseServeurHttp;
  using TRuzBase::ActiverEtat;
  using TRuzBase::Publier;
};

// A school base of the server with its stored tables, so that the tables' changes are told.
class CachesCalculMrv : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerStockageScolaire(); }
  void SetUp() override {
    FImage = CreerPossede<TImageCachesEssai>(*FBase, kVersionCaches, InstanciateursTablesMrv(),
                                             TContexteAcceptationFichierMrv{});
    FImage->InstancierPourVersion(kVersionCaches, false);
    FServices = std::make_unique<essai::TServicesBaseEssai>(*FBase);
    FServices->Ajouter<IServiceGestionFrequences>(FFrequences);
    // The rows a new course points to.
    auto& alternances = TableDeBase<TXiAlternance>(*FBase);
    alternances.DefinirAlternancePredefinie(
        OCA_Vide, alternances.Creer(TypeAlternance{0, OCA_Vide, "", 0, {}, {}}));
    auto& matieres = TableDeBase<TXiMatiere>(*FBase);
    matieres.SetMatiereVide(matieres.Creer(matieres.NouvelArticle()));
    auto& modalites = TableDeBase<TXiModalite>(*FBase);
    modalites.SetModaliteCG(modalites.Creer(TypeModalite{0, OCMod_Pre_CG, 0, "CG", "CG"}));
    auto& ponderations = TableDeBase<TXiPonderation>(*FBase);
    ponderations.SetPonderationParDefaut(ponderations.Creer(TypePonderation{0, 1, 1, false}));
  }
  void TearDown() override {
    FServices.reset();
    FImage.reset();
  }

  TMrvCachesCalcul& Installer(bool AAbonnerTables) {
    return TMrvCachesCalcul::Installer(*FBase, *FImage, AAbonnerTables);
  }
  void Evenement(TypeEvenementRuzBase AEvenement) { FImage->Publier(AEvenement); }
  TRequetesCacheRessourceOccupation& Occupations() {
    return *FBase->Requetes<TRequetesCacheRessourceOccupation>();
  }
  uint32_t NouveauGroupe() {
    auto& groupes = TableDeBase<TXiGroupe>(*FBase);
    TypeGroupe groupe = groupes.NouvelArticle();
    groupe.NomCALVANE = "G" + std::to_string(groupes.NombreArticles() + 1);
    groupe.NomZAV = groupe.NomCALVANE;
    return groupes.Creer(groupe);
  }
  // Fills the occupation figure of the group, so that the cache holds an entry for it.
  void Compter(uint32_t AGroupe) {
    Occupations().Occupation(TypeGenreRessource::Groupe, AGroupe, TypeDomaine::Plein());
    Occupations().DureePlaceeSemaine(TypeGenreRessource::Groupe, AGroupe, 1);
    ASSERT_FALSE(Occupations().Calcules(TypeGenreRessource::Groupe, AGroupe).Vide());
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  std::unique_ptr<TImageCachesEssai> FImage;
  std::unique_ptr<essai::TServicesBaseEssai> FServices;
  TRef<TFrequencesCachesEssai> FFrequences = Creer<TFrequencesCachesEssai>();

  bool DureePlaceeComptee(uint32_t AGroupe) {
    return Occupations().Calcules(TypeGenreRessource::Groupe, AGroupe).Contient(eIROC_DureePlacee);
  }
  bool Compte(uint32_t AGroupe) {
    return !Occupations().Calcules(TypeGenreRessource::Groupe, AGroupe).Vide();
  }
  uint32_t Cours() {
    auto& cours = TableDeBase<TXiCours>(*FBase);
    return cours.Creer(cours.NouvelArticle());
  }
  uint32_t Lien(uint32_t ACours, uint32_t AGroupe) {
    auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBase);
    TypeRelationCoursRessource lien = liens.NouvelArticle();
    lien.NumeroCours = ACours;
    lien.NumeroRessource = AGroupe;
    lien.GenreRessource = TypeGenreRessource::Groupe;
    return liens.Creer(lien);
  }
};

// A group's counted occupation is dropped when a course link names it (created, changed in what
// the count reads, deleted); a change of nothing counted keeps it; another group's figures stay.
TEST_F(CachesCalculMrv, ACourseLinkOfAGroupDropsItsCountedOccupationOnly) {
  Installer(true);
  const uint32_t cours = Cours();
  const uint32_t groupe = NouveauGroupe();
  const uint32_t autre = NouveauGroupe();
  Compter(groupe);
  Compter(autre);
  const uint32_t lien = Lien(cours, groupe);
  EXPECT_FALSE(Compte(groupe));
  EXPECT_TRUE(Compte(autre));

  auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBase);
  Compter(groupe);
  TypeRelationCoursRessource change = liens.Donnees(lien);
  change.RessourceObligatoire = !change.RessourceObligatoire;
  liens.Modifier(lien, change);
  EXPECT_TRUE(Compte(groupe)) << "a field the count does not read";
  change.DomaineRelation = TypeDomaine::DepuisMot(0b110);
  liens.Modifier(lien, change);
  EXPECT_FALSE(Compte(groupe));

  Compter(groupe);
  liens.Supprimer(lien);
  EXPECT_FALSE(Compte(groupe));
  EXPECT_TRUE(Compte(autre));
}

// A course of the normal teaching changed in its weeks or length drops the figures of its
// resources; placed or unplaced it drops no occupation time; moved within its placed state it
// keeps them; a substitute's change drops nothing.
TEST_F(CachesCalculMrv, ACourseChangeDropsItsResourcesFiguresWhenTheCountReadsIt) {
  Installer(true);
  auto& table = TableDeBase<TXiCours>(*FBase);
  const uint32_t cours = Cours();
  const uint32_t groupe = NouveauGroupe();
  Lien(cours, groupe);

  struct Cas {
    const char* Nom;
    void (*Changer)(TypeCours&);
    bool GardeOccupation;
    bool GardeDureePlacee;
  };
  const Cas cas[] = {
      {"a new place while placed", [](TypeCours& c) { c.Place += 3; }, true, true},
      {"a new length", [](TypeCours& c) { c.Duree += 2; }, false, false},
      {"new potential weeks",
       [](TypeCours& c) { c.DomainePotentiel = TypeDomaine::DepuisMot(0b1010); }, false, false},
      // Only classes and class parts keep placed durations: a group keeps its figures.
      {"unplaced", [](TypeCours& c) { c.Etat = EnEchec; }, true, true},
      {"moved while unplaced", [](TypeCours& c) { c.Place += 1; }, true, true},
      {"placed again", [](TypeCours& c) { c.Etat = Pose; }, true, true},
  };
  TypeCours depart = table.Donnees(cours);
  depart.Etat = Pose;
  table.Modifier(cours, depart);
  for (const Cas& c : cas) {
    Compter(groupe);
    TypeCours change = table.Donnees(cours);
    c.Changer(change);
    table.Modifier(cours, change);
    EXPECT_EQ(Compte(groupe), c.GardeOccupation) << c.Nom;
    EXPECT_EQ(DureePlaceeComptee(groupe), c.GardeDureePlacee) << c.Nom;
  }

  TypeCours remplacement = table.Donnees(cours);
  remplacement.StatutCours = EnseignementRemplacement;
  table.Modifier(cours, remplacement);
  Compter(groupe);
  remplacement.Duree += 1;
  table.Modifier(cours, remplacement);
  EXPECT_TRUE(Compte(groupe)) << "a substitute before and after";
}

// A class's placed durations follow a placed course that takes other weeks, or stops being
// placed, whatever its teaching status: they count a course of every status.
TEST_F(CachesCalculMrv, AClassPlacedDurationsFollowItsPlacedCourseToOtherWeeks) {
  Installer(true);
  auto& classes = TableDeBase<TXiClasse>(*FBase);
  TypeClasse ligneClasse = classes.NouvelArticle();
  ligneClasse.Nom = "6A";
  ligneClasse.Ident = 900001;
  // Without the rows a whole class points to.
  const uint32_t classe = classes.TCustomXi::Creer(&ligneClasse);
  auto& table = TableDeBase<TXiCours>(*FBase);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBase);
  struct Cas {
    const char* Nom;
    TypeStatutCours Statut;
    void (*Changer)(TypeCours&);
    uint32_t Semaine1;
    uint32_t Semaine2;
  };
  const Cas cas[] = {
      {"normal, to week 2", EnseignementNormal,
       [](TypeCours& c) { c.DomaineCours = TypeDomaine::DepuisMot(0b100); }, 0, 2},
      {"normal, on weeks 1 and 2", EnseignementNormal,
       [](TypeCours& c) { c.DomaineCours = TypeDomaine::DepuisMot(0b110); }, 2, 2},
      {"substitute, to week 2", EnseignementRemplacement,
       [](TypeCours& c) { c.DomaineCours = TypeDomaine::DepuisMot(0b100); }, 0, 2},
      {"substitute, unplaced", EnseignementRemplacement, [](TypeCours& c) { c.Etat = EnEchec; }, 0,
       0},
      {"substitute, longer", EnseignementRemplacement, [](TypeCours& c) { c.Duree = 3; }, 3, 0},
  };
  for (const Cas& c : cas) {
    TypeCours ligne = table.NouvelArticle();
    ligne.StatutCours = c.Statut;
    ligne.Etat = Pose;
    ligne.Duree = 2;
    ligne.DomainePotentiel = TypeDomaine::DepuisMot(0b110);
    ligne.DomaineCours = TypeDomaine::DepuisMot(0b010);
    const uint32_t cours = table.Creer(ligne);
    TypeRelationCoursRessource lien = liens.NouvelArticle();
    lien.NumeroCours = cours;
    lien.NumeroRessource = classe;
    lien.GenreRessource = TypeGenreRessource::Classe;
    lien.DomaineRelation = TypeDomaine::Plein();
    const uint32_t numeroLien = liens.Creer(lien);
    ASSERT_EQ(Occupations().DureePlaceeSemaine(TypeGenreRessource::Classe, classe, 1), 2u) << c.Nom;
    TypeCours change = table.Donnees(cours);
    c.Changer(change);
    table.Modifier(cours, change);
    EXPECT_EQ(Occupations().DureePlaceeSemaine(TypeGenreRessource::Classe, classe, 1), c.Semaine1)
        << c.Nom;
    EXPECT_EQ(Occupations().DureePlaceeSemaine(TypeGenreRessource::Classe, classe, 2), c.Semaine2)
        << c.Nom;
    liens.Supprimer(numeroLien);
  }
}

// A base made with its construction flag gets no table subscriptions: its caches are still
// emptied at the end of each read.
TEST_F(CachesCalculMrv, WithoutTableSubscriptionsOnlyTheReadsEmptyTheCaches) {
  Installer(false);
  const uint32_t groupe = NouveauGroupe();
  Compter(groupe);
  Lien(Cours(), groupe);
  EXPECT_TRUE(Compte(groupe));
  Evenement(TypeEvenementRuzBase::evt_FinLectureBase);
  EXPECT_FALSE(Compte(groupe));
}

// After a first whole read the frequencies follow the weeks without an open day; a reload, a
// partial read or a refusing service changes nothing of the load.
TEST_F(CachesCalculMrv, AWholeFirstReadBringsTheFrequenciesToTheClosedWeeks) {
  TMrvCachesCalcul& caches = Installer(true);
  Evenement(TypeEvenementRuzBase::evt_AvantLectureDonnees);
  Evenement(TypeEvenementRuzBase::evt_FinLectureDonnees);
  EXPECT_TRUE(caches.Ouvert());
  FFrequences->Refuser = true;
  EXPECT_NO_THROW(Evenement(TypeEvenementRuzBase::evt_FinLectureBase));
  TypeDomaine fermees;
  FBase->Requetes<TRequetesDomaines>()->DomaineSemainesFermees(fermees);
  ASSERT_FALSE(fermees.EstVide()) << "the fixture's calendar has weeks without an open day";
  EXPECT_EQ(FFrequences->Appels, 1);
  EXPECT_TRUE(FFrequences->Ancien.EstVide());
  EXPECT_EQ(FFrequences->Nouveau, fermees);

  Evenement(TypeEvenementRuzBase::evt_FinLectureBase);
  EXPECT_EQ(FFrequences->Appels, 1) << "a reload";

  Evenement(TypeEvenementRuzBase::evt_AvantFermetureBase);
  EXPECT_FALSE(caches.Ouvert());
  FImage->ActiverEtat(TRuzBase::kEtatLectureFluxPartielle);
  Evenement(TypeEvenementRuzBase::evt_FinLectureBase);
  EXPECT_EQ(FFrequences->Appels, 1) << "a partial read";
}

// A deep change told through the base's multicast invoker empties every cache; once the base
// is closed the caches no longer listen.
TEST_F(CachesCalculMrv, ADeepChangeOfTheBaseEmptiesTheCachesUntilTheBaseCloses) {
  Installer(true);
  const uint32_t groupe = NouveauGroupe();
  const auto chambouler = [&] {
    FBase->Invocateurs()
        .InvocateurDe<INotifieurCSCache>()
        ->Invocateur<INotifieurCSCache>()
        ->ApresChamboulementBase();
  };
  Compter(groupe);
  chambouler();
  EXPECT_FALSE(Compte(groupe));
  Evenement(TypeEvenementRuzBase::evt_AvantFermetureBase);
  Compter(groupe);
  chambouler();
  EXPECT_TRUE(Compte(groupe));
}

TEST_F(CachesCalculMrv, TheConstraintSetsLiveWhileTheCachesAreOpen) {
  TMrvCachesCalcul& caches = Installer(true);
  EXPECT_EQ(caches.JeuDeContraintesCours(), nullptr);
  Evenement(TypeEvenementRuzBase::evt_AvantLectureDonnees);
  Evenement(TypeEvenementRuzBase::evt_FinLectureDonnees);
  ASSERT_NE(caches.JeuDeContraintesCours(), nullptr);
  ASSERT_NE(caches.JeuDeContraintesSubstitut(), nullptr);
  EXPECT_FALSE(caches.JeuDeContraintesCours()->ContexteCours().PourSubstitut());
  EXPECT_TRUE(caches.JeuDeContraintesSubstitut()->ContexteCours().PourSubstitut());
  Evenement(TypeEvenementRuzBase::evt_FinLectureBase);
  EXPECT_NE(caches.JeuDeContraintesCours(), nullptr);
  // A new read of the base rebuilds what the sets were built on.
  Evenement(TypeEvenementRuzBase::evt_AvantLectureDonnees);
  EXPECT_EQ(caches.JeuDeContraintesCours(), nullptr);
  EXPECT_EQ(caches.JeuDeContraintesSubstitut(), nullptr);
  Evenement(TypeEvenementRuzBase::evt_FinLectureDonnees);
  EXPECT_NE(caches.JeuDeContraintesSubstitut(), nullptr);
  Evenement(TypeEvenementRuzBase::evt_AvantFermetureBase);
  EXPECT_EQ(caches.JeuDeContraintesCours(), nullptr);
}

// A deep change of an open base makes its calculation objects afresh: the violation manager's
// state of the moment does not survive it, and every object is there again.
TEST_F(CachesCalculMrv, ADeepChangeOfAnOpenBaseMakesItsCalculationObjectsAfresh) {
  TMrvCachesCalcul& caches = Installer(true);
  Evenement(TypeEvenementRuzBase::evt_AvantLectureDonnees);
  Evenement(TypeEvenementRuzBase::evt_FinLectureDonnees);
  ASSERT_NE(TGestionViolationsBase::De(*FBase), nullptr);
  TGestionViolationsBase::De(*FBase)->SetRetenirViolationsPotentielles(true);
  FBase->Invocateurs()
      .InvocateurDe<INotifieurCSCache>()
      ->Invocateur<INotifieurCSCache>()
      ->ApresChamboulementBase();
  EXPECT_TRUE(caches.Ouvert());
  TGestionViolationsBase* gestion = TGestionViolationsBase::De(*FBase);
  ASSERT_NE(gestion, nullptr);
  EXPECT_EQ(gestion, caches.GestionViolations());
  EXPECT_FALSE(gestion->RetenirViolationsPotentielles());
  EXPECT_NE(caches.JeuDeContraintesCours(), nullptr);
  EXPECT_NE(caches.JeuDeContraintesSubstitut(), nullptr);
  EXPECT_NE(caches.Assouplissements(), nullptr);
  EXPECT_NE(caches.ValeursPlacesAssouplies(), nullptr);
  EXPECT_EQ(gestion->Assouplissements(), caches.Assouplissements());
}

// The half-board counts the base keeps between evaluations, read after each change of the rows
// they are counted from and set against a count from nothing. Lunch from slot 4 to slot 8 of the
// day, service s on slot 4 + s; every course placed on the first day for the whole year.
class DemiPensionCachesCalcul : public ::testing::Test {
 protected:
  DemiPensionCachesCalcul() {
    TypeGrilleParDefaut defaut;
    defaut.SequencesParJour = 10;
    defaut.PlacesParSequence = 1;
    defaut.JoursOuvres = {true, true, true, true, true, false, false};
    auto& grille = Grille();
    grille.InitialiserDepuis(defaut);
    grille.SetActivationDemiPension(true);
    grille.SetDebutDemiPension(4);
    grille.SetFinDemiPension(8);
    for (int32_t service = 0; service < 4; ++service) {
      grille.SetDebutServiceDemiPension(service, 4 + static_cast<uint32_t>(service));
      grille.SetFinServiceDemiPension(service, 5 + static_cast<uint32_t>(service));
      grille.SetServiceDemiPensionActif(service, true);
    }
    FAnnee.AjouterIntervalle(1, 52);
    TMrvCachesCalcul::Installer(*FEssai.Base, *FEssai.Image, true);
  }
  TParametresGrille& Grille() { return ParametresDeBase<TParametresGrille>(*FEssai.Base); }
  uint32_t CoursPose(uint32_t ACreneau, TypeGenreRessource AGenre, uint32_t ARessource,
                     TypeStatutCours AStatut = EnseignementNormal) {
    auto& table = FEssai.Table<TXiCours>();
    const uint32_t cours = FEssai.Cours();
    TypeCours ligne = table.Donnees(cours);
    ligne.Place = ACreneau;
    ligne.Duree = 1;
    ligne.Etat = Pose;
    ligne.StatutCours = AStatut;
    ligne.DomaineCours = FAnnee;
    ligne.DomainePotentiel = FAnnee;
    table.Modifier(cours, ligne);
    if (ARessource != 0) FEssai.Lien(cours, AGenre, ARessource);
    return cours;
  }
  void ChangerStatut(uint32_t ACours, TypeStatutCours AStatut) {
    auto& table = FEssai.Table<TXiCours>();
    TypeCours ligne = table.Donnees(ACours);
    ligne.StatutCours = AStatut;
    table.Modifier(ACours, ligne);
  }
  // The classes counted on the first week for each service, after a read that left a course out
  // (which recounts its classes only) and one that left none out; both checked against counts
  // from nothing.
  std::array<uint32_t, 4> Compter(uint32_t AEcarte, const char* AQuand) {
    auto& cache = *FEssai.Base->Requetes<TRequetesCacheOccupation>();
    TRequetesCacheOccupation neuf{Grille(), FEssai.Table<TXiRelationCoursRessource>(),
                                  FEssai.Table<TXiCours>(), FEssai.Table<TXiClasse>(),
                                  FEssai.Table<TXiPartieDeClasse>()};
    TypeComptesServicesDemiPension comptes{};
    TypeComptesServicesDemiPension attendus{};
    cache.CompterServicesDemiPension(FAnnee, AEcarte, comptes);
    neuf.CompterServicesDemiPension(FAnnee, AEcarte, attendus);
    EXPECT_EQ(comptes, attendus) << AQuand << ", a course left out";
    cache.CompterServicesDemiPension(FAnnee, 0, comptes);
    neuf.CompterServicesDemiPension(FAnnee, 0, attendus);
    EXPECT_EQ(comptes, attendus) << AQuand;
    std::array<uint32_t, 4> semaine{};
    for (size_t service = 0; service < 4; ++service)
      for (uint32_t jour : comptes[service][0]) semaine[service] += jour;
    return semaine;
  }

  essai::TBaseCalculEssai FEssai;
  TypeDomaine FAnnee;
};

TEST_F(DemiPensionCachesCalcul, KeptCountsFollowTheLinksThePartsAndTheCourses) {
  using Services = std::array<uint32_t, 4>;
  const uint32_t a = FEssai.Classe("3A");
  const uint32_t b = FEssai.Classe("3B");
  const uint32_t partie = FEssai.Partie(a, "3A1");
  const uint32_t premierA = CoursPose(4, TypeGenreRessource::Classe, a);
  CoursPose(5, TypeGenreRessource::Classe, a);
  const uint32_t sixiemeB = CoursPose(6, TypeGenreRessource::Classe, b);
  const uint32_t quatriemeB = CoursPose(4, TypeGenreRessource::Classe, b);
  CoursPose(7, TypeGenreRessource::Classe, b);
  // 3A has two services free, 3B only the second.
  EXPECT_EQ(Compter(premierA, "first read"), (Services{0, 1, 0, 0}));

  // The course of slot 6 now also takes 3A's part: 3A keeps only the fourth service.
  FEssai.Lien(sixiemeB, PartieDivision, partie);
  EXPECT_EQ(Compter(premierA, "a link added"), (Services{0, 1, 0, 1}));

  // The part passes to 3B, which already has slot 6: 3A has two services free again.
  auto& parties = FEssai.Table<TXiPartieDeClasse>();
  TypePartieDeClasse ligne = parties.Donnees(partie);
  ligne.NumeroClasse = b;
  parties.Modifier(partie, ligne);
  EXPECT_EQ(Compter(sixiemeB, "a part changed"), (Services{0, 1, 0, 0}));

  // 3B's course of slot 4 moves to slot 5: the first service is now 3B's only free one.
  auto& cours = FEssai.Table<TXiCours>();
  TypeCours deplace = cours.Donnees(quatriemeB);
  deplace.Place = 5;
  cours.Modifier(quatriemeB, deplace);
  EXPECT_EQ(Compter(quatriemeB, "a course moved"), (Services{1, 0, 0, 0}));

  // A class with a part busy for three services: counted once it is there.
  const uint32_t c = FEssai.Classe("3C");
  const uint32_t partieC = FEssai.Partie(c, "3C1");
  for (uint32_t creneau : {4u, 5u, 7u}) CoursPose(creneau, PartieDivision, partieC);
  EXPECT_EQ(Compter(premierA, "a class added"), (Services{1, 0, 1, 0}));
}

// Only the courses of the normal teaching are counted: a replacement course's links count once
// it turns to the normal teaching, and no longer once it leaves it.
TEST_F(DemiPensionCachesCalcul, ACourseCountsFromItsTurnToTheNormalTeaching) {
  using Services = std::array<uint32_t, 4>;
  const uint32_t a = FEssai.Classe("3A");
  CoursPose(4, TypeGenreRessource::Classe, a);
  CoursPose(5, TypeGenreRessource::Classe, a);
  const uint32_t remplacement =
      CoursPose(6, TypeGenreRessource::Classe, 0, EnseignementRemplacement);
  EXPECT_EQ(Compter(0, "first read"), (Services{0, 0, 0, 0}));

  // Linked to 3A, the replacement course leaves it two services free.
  FEssai.Lien(remplacement, TypeGenreRessource::Classe, a);
  EXPECT_EQ(Compter(0, "a replacement course linked"), (Services{0, 0, 0, 0}));

  ChangerStatut(remplacement, EnseignementNormal);
  EXPECT_EQ(Compter(0, "turned to the normal teaching"), (Services{0, 0, 0, 1}));

  ChangerStatut(remplacement, EnseignementRemplacement);
  EXPECT_EQ(Compter(0, "back to a replacement"), (Services{0, 0, 0, 0}));
}

// A trial whose rows the rollback alone takes back, as the candidates' trials are while only the
// caches listen: its replacement course changes no count, a counted course moved in it changes
// them for the trial's time only.
TEST_F(DemiPensionCachesCalcul, ATrialLeftToTheRollbackLeavesTheCountsOfTheRowsItRestores) {
  using Services = std::array<uint32_t, 4>;
  const uint32_t a = FEssai.Classe("3A");
  CoursPose(4, TypeGenreRessource::Classe, a);
  CoursPose(5, TypeGenreRessource::Classe, a);
  const uint32_t sixieme = CoursPose(6, TypeGenreRessource::Classe, a);
  auto& cours = FEssai.Table<TXiCours>();
  const uint32_t nombre = cours.NombreArticles();
  EXPECT_EQ(Compter(0, "before the trial"), (Services{0, 0, 0, 1}));
  {
    TEssaiAnnule essai(*FEssai.Base);
    TypeEnsembleGenreRessourceEtNumero ressources;
    ressources.Ajouter({TypeGenreRessource::Classe, a});
    TypeEnsembleGenreRessourceEtNumero refusees;
    essai.AjouterCours(
        CreerCoursTmpAvecRessources(*FEssai.Base, {}, ressources, false, {}, FAnnee, 1, refusees));
    ASSERT_EQ(cours.NombreArticles(), nombre + 1);
    EXPECT_EQ(Compter(0, "the trial's course linked"), (Services{0, 0, 0, 1}));
    TypeCours deplace = cours.Donnees(sixieme);
    deplace.Place = 7;
    cours.Modifier(sixieme, deplace);
    EXPECT_EQ(Compter(0, "a counted course moved in the trial"), (Services{0, 0, 1, 0}));
  }
  ASSERT_EQ(cours.NombreArticles(), nombre);
  EXPECT_EQ(cours.Donnees(sixieme).Place, 6u);
  EXPECT_EQ(Compter(0, "after the trial"), (Services{0, 0, 0, 1}));
}

}  // namespace
}  // namespace calvane
