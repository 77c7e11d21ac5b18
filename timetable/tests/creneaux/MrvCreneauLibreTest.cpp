/*
 * Runs searches for free slots over small in-memory schools and reads back, place by place, which
 * resources are free. A fixture fills the base, builds or borrows a constraint set, and hands both
 * to the search together with the weeks, the resources, a duration and the diagnostics that count
 * as busy. The answers stay in the search object until the next call, so each test searches first
 * and then queries places. Several tests also compare snapshots of the tables, because a search
 * must leave the base as it found it, whether it succeeds, throws or refuses its arguments.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/erreurs/ExceptionsArgument.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContraintesDisponibiliteRessource.h"
#include "timetable/contraintes/MrvDefContraintesCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/creneaux/MrvCreneauLibre.h"
#include "timetable/tests/ContexteSubstitutEssai.h"
#include "timetable/tests/InstantaneNumerosEssai.h"

namespace calvane {
namespace {

// Every diagnostic but the preferences of substitution makes a resource busy.
TypeDiagnostics DiagnosticsNonLibres() {
  TypeDiagnostics diagnostics;
  // Starts at 1 because value 0 is DiagAucun, which stands for no reason; including it would put
  // "nothing wrong" among the reasons that make a resource busy.
  for (uint32_t d = 1; d < kNombreDiagnostics; ++d) InclureDiagnostic(diagnostics, d);
  return diagnostics;
}

// A constraint whose evaluation fails, used to interrupt a search after it has passed its argument
// checks and begun evaluating.
class ContrainteQuiLeve : public TContrainte {
 public:
  using TContrainte::TContrainte;
  void Appliquer(TValeursPlaces&, const TypeDomaine&) override {
    throw Exception("évaluation refusée");
  }
};

// Two rooms and the first class absent on Monday slot 2 of week 3, a free
// room, a free teacher, and a base whose transactions roll back; the set
// refuses a resource where it is absent.
class CreneauxLibres : public ::testing::Test {
 protected:
  // The two demonstration rooms are found by name, since their numbers come from the base. The
  // absences need those numbers, so they are recorded after the lookup. The new room and the new
  // teacher get no absence and therefore stay free at the tested slot.
  CreneauxLibres() {
    auto& salles = FEcole.Table<TXiSalle>();
    for (uint32_t salle : salles.ListeNumeros().Items()) {
      const std::string nom = salles.Donnees(salle).Nom;
      if (nom == "Salle 1") FSalle1 = salle;
      if (nom == "Salle 2") FSalle2 = salle;
    }
    FSalleLibre = FEcole.NouvelleSalle("Salle libre");
    auto& professeurs = FEcole.Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = "Prof libre";
    professeur.Ident = 600001;
    // The qualified name selects the Creer of TCustomXi, which takes the record by pointer,
    // instead of one declared in the table class itself.
    FProfesseur = professeurs.TCustomXi::Creer(&professeur);
    Absente(Salle, FSalle1);
    Absente(Salle, FSalle2);
    Absente(Classe, FEcole.FPremiereClasse);
    std::vector<std::unique_ptr<TContrainte>> contraintes;
    // This is the constraint that turns the absences above into refusals. Its ownership moves into
    // FJeu with the vector, while it keeps a raw pointer to the base, which must outlive it.
    contraintes.push_back(std::make_unique<TContrainteAbsenceRessource>(FEcole.FBase.get()));
    FJeu.AjouterContraintes(ncContrainteDeRessource, std::move(contraintes));
  }

  void Absente(TypeGenreRessource AGenre, uint32_t ANumero) {
    // An absence is stored on a place of the year, not of the week, so the weekly place is first
    // combined with week 3. The same place is then given twice, which limits the absence to that
    // one slot.
    const uint32_t place = FEcole.Requetes<TRequetesPlaces>().PlaceAnnee(kLundi, 3);
    TypeAbsenceRessource absence{0, place, place, 0, AGenre, ANumero, ""};
    FEcole.Table<TXiAbsenceRessource>().TCustomXi::Creer(&absence);
  }

  // Runs a search with the fixture's own set and weeks. FIncompatibles is emptied first so that a
  // test searching several times does not read a conflict left by an earlier call.
  void Chercher(const TypeEnsembleGenreRessourceEtNumero& ARessources, bool AAuMoinsUneSalle,
                uint32_t ADuree = 1) {
    FIncompatibles.Vider();
    FRecherche.Chercher(&FJeu, FSemaines, ARessources, ADuree, DiagnosticsNonLibres(), 0, {},
                        AAuMoinsUneSalle, FIncompatibles);
  }
  static TypeEnsembleGenreRessourceEtNumero Ressources(
      std::initializer_list<TypeGenreRessourceEtNumero> AListe) {
    TypeEnsembleGenreRessourceEtNumero ensemble;
    for (const TypeGenreRessourceEtNumero& ressource : AListe) ensemble.Ajouter(ressource);
    return ensemble;
  }

  static constexpr uint32_t kLundi = essai::kLundiBaseXiMrv;
  // FEcole must stay the first object declared: the image, the constraint set and the search below
  // are all built on its base, and members are constructed in declaration order and destroyed in
  // reverse.
  essai::TEcoleDemoEssai FEcole{2, 1};
  essai::TBaseEtImageDemo FImage{*FEcole.FBase, TypeVersion{24, 0, 0, 0}};
  // Weeks 1 to 40 include week 3, so an absence in a single one of the forty weeks is enough to
  // make a resource busy at that weekly place.
  TypeDomaine FSemaines = essai::SemainesBaseXiMrv(1, 40);
  TJeuDeContraintesSubstitut FJeu{*FEcole.FBase, nullptr, essai::ContexteSubstitut(*FEcole.FBase),
                                  TypeDiagnostics{}};
  TCreneauxLibres FRecherche{*FEcole.FBase};
  TypeEnsembleGenreRessourceEtNumero FIncompatibles;
  uint32_t FSalle1 = 0;
  uint32_t FSalle2 = 0;
  uint32_t FSalleLibre = 0;
  uint32_t FProfesseur = 0;
};

// Before any search a place answers rrIndefini, which keeps "not searched" distinct from rrAucune,
// "searched and nothing free".
TEST_F(CreneauxLibres, SansRechercheLaPlaceEstIndefinie) {
  const TypeInfosPlaceCreneauxLibres infos = FRecherche.GetInfosPlaces(12);
  EXPECT_EQ(infos.ResultatRecherche, rrIndefini);
  EXPECT_EQ(infos.NombreRessourcesLibres, 0);
}

// With a room required, a free teacher does not make the slot usable. At kLundi one of the two
// resources is free, yet the result is rrAucune and not rrPartiel, while the count still reports
// the free teacher. At place 20 both are free and the result is rrToutes.
TEST_F(CreneauxLibres, SallesExigeesToutLeResteLibreMaisAucuneSalleDonneAucune) {
  Chercher(Ressources({{Professeur, FProfesseur}, {Salle, FSalle1}}), true);
  const TypeInfosPlaceCreneauxLibres occupee = FRecherche.GetInfosPlaces(kLundi);
  EXPECT_EQ(occupee.ResultatRecherche, rrAucune);
  EXPECT_EQ(occupee.NombreRessourcesLibres, 1);
  EXPECT_EQ(occupee.SallesLibres.Count(), 0);
  const TypeInfosPlaceCreneauxLibres libre = FRecherche.GetInfosPlaces(20);
  EXPECT_EQ(libre.ResultatRecherche, rrToutes);
  EXPECT_EQ(libre.NombreRessourcesLibres, 2);
  EXPECT_TRUE(libre.SallesLibres.IsEqual({FSalle1}));
}

// When only rooms are given and one is required, they are alternatives: a single free room
// satisfies the request, so one out of two gives rrToutes. Without the requirement the same rooms
// are all wanted, and one out of two is rrPartiel.
TEST_F(CreneauxLibres, DesSallesSeulesDontUneLibreDonnentToutes) {
  Chercher(Ressources({{Salle, FSalle1}, {Salle, FSalleLibre}}), true);
  const TypeInfosPlaceCreneauxLibres infos = FRecherche.GetInfosPlaces(kLundi);
  EXPECT_EQ(infos.ResultatRecherche, rrToutes);
  EXPECT_TRUE(infos.SallesLibres.IsEqual({FSalleLibre}));
  EXPECT_TRUE(FRecherche.RessourcesLibresDuGenreALaPlace({Salle}, kLundi).IsEqual({FSalleLibre}));
  // The only room taken: none.
  Chercher(Ressources({{Salle, FSalle1}}), true);
  EXPECT_EQ(FRecherche.GetInfosPlaces(kLundi).ResultatRecherche, rrAucune);
  // Without rooms required, one of two free is partial.
  Chercher(Ressources({{Salle, FSalle1}, {Salle, FSalleLibre}}), false);
  EXPECT_EQ(FRecherche.GetInfosPlaces(kLundi).ResultatRecherche, rrPartiel);
  // The absences do not touch this place, so both rooms are free and the same search answers
  // rrToutes here.
  EXPECT_EQ(FRecherche.GetInfosPlaces(kLundi + 10).ResultatRecherche, rrToutes);
}

// Place 50 lies outside the grid. Even a room with no absence is not reported free there, and the
// count and the room set stay empty.
TEST_F(CreneauxLibres, UnePlaceHorsGrilleNaRienDeLibre) {
  Chercher(Ressources({{Salle, FSalleLibre}}), true);
  const TypeInfosPlaceCreneauxLibres infos = FRecherche.GetInfosPlaces(50);
  EXPECT_EQ(infos.ResultatRecherche, rrHorsGrille);
  EXPECT_EQ(infos.NombreRessourcesLibres, 0);
  EXPECT_EQ(infos.SallesLibres.Count(), 0);
}

// Both groups are made from the same class, so they cannot be free together. One of them is set
// aside as incompatible and the other remains a candidate.
TEST_F(CreneauxLibres, UnGroupeEnConflitEstIncompatibleEtJamaisLibre) {
  auto& groupes = FEcole.Table<TXiGroupe>();
  TypeGroupe groupe = groupes.NouvelArticle();
  groupe.NomCALVANE = groupe.NomZAV = "Latin";
  const uint32_t latin = groupes.Creer(groupe);
  groupe.NomCALVANE = groupe.NomZAV = "Grec";
  const uint32_t grec = groupes.Creer(groupe);
  auto& composantes = FEcole.Table<TXiRelationGroupeComposante>();
  composantes.Creer(TypeRelationGroupeComposante{0, latin, FEcole.FPremiereClasse, Classe});
  composantes.Creer(TypeRelationGroupeComposante{0, grec, FEcole.FPremiereClasse, Classe});
  Chercher(Ressources({{Groupe, latin}, {Groupe, grec}}), false);
  EXPECT_TRUE(FIncompatibles.Contient({Groupe, grec}));
  EXPECT_FALSE(FIncompatibles.Contient({Groupe, latin}));
  // Checks a place where the shared class is absent and one where it is not: the incompatible
  // group must be missing from the free resources in both, so its exclusion does not depend on the
  // place.
  for (uint32_t place : {kLundi, 20u}) {
    const TypeEnsembleGenreRessourceEtNumero libres = FRecherche.RessourcesLibresALaPlace(place);
    EXPECT_FALSE(libres.Contient({Groupe, grec})) << place;
  }
  // The group that was kept is still evaluated normally, and is free where its class has no
  // absence.
  EXPECT_TRUE(FRecherche.RessourcesLibresALaPlace(20).Contient({Groupe, latin}));
}

TEST_F(CreneauxLibres, LaBaseResteCommeAvantApresUneRecherche) {
  // The snapshot covers the tables before the search; a row left behind by the evaluation would
  // make the comparison below fail.
  const auto avant = essai::InstantaneTables(*FEcole.FBase);
  Chercher(Ressources({{Professeur, FProfesseur}, {Salle, FSalle1}}), true, 2);
  EXPECT_EQ(essai::InstantaneTables(*FEcole.FBase), avant);
  // Confirms that the search did produce answers; otherwise the unchanged tables would prove
  // nothing.
  EXPECT_NE(FRecherche.GetInfosPlaces(20).ResultatRecherche, rrIndefini);
}

TEST_F(CreneauxLibres, LaBaseResteCommeAvantQuandLEvaluationLeve) {
  std::vector<std::unique_ptr<TContrainte>> contraintes;
  contraintes.push_back(std::make_unique<ContrainteQuiLeve>(FEcole.FBase.get(), TypeDiagnostics{}));
  // The throwing constraint joins the absence constraint already in the set. The snapshot is taken
  // after this setup and just before the search that fails.
  FJeu.AjouterContraintes(ncContrainteDeCours, std::move(contraintes));
  const auto avant = essai::InstantaneTables(*FEcole.FBase);
  EXPECT_THROW(Chercher(Ressources({{Professeur, FProfesseur}}), false), Exception);
  EXPECT_EQ(essai::InstantaneTables(*FEcole.FBase), avant);
  // A failed evaluation must not leave partial answers, so the place reads as if no search had
  // been made.
  EXPECT_EQ(FRecherche.GetInfosPlaces(20).ResultatRecherche, rrIndefini);
}

// One refused call per case: each breaks a single precondition, so that the exception can be put
// down to it. The flags ask for a null set or for a room number the base does not hold, and Duree
// is zero in the case about duration.
struct CasRefus {
  const char* Nom;
  bool SansJeu;
  uint32_t Duree;
  bool RessourceInconnue;
};

// CreneauxLibres is a plain fixture without parameters, so the parameter interface is added beside
// it instead of deriving from TestWithParam.
class RechercheRefusee : public CreneauxLibres, public ::testing::WithParamInterface<CasRefus> {};

TEST_P(RechercheRefusee, AvantDeToucherLaBase) {
  const CasRefus& cas = GetParam();
  // A valid search comes first so that there are answers to lose; without it the final rrIndefini
  // would hold trivially.
  Chercher(Ressources({{Salle, FSalleLibre}}), true);
  const auto avant = essai::InstantaneTables(*FEcole.FBase);
  TypeEnsembleGenreRessourceEtNumero ressources = Ressources({{Professeur, FProfesseur}});
  // The valid teacher stays in the set, so one unknown resource is enough to refuse the whole
  // call.
  if (cas.RessourceInconnue) ressources.Ajouter({Salle, 987654});
  EXPECT_THROW(FRecherche.Chercher(cas.SansJeu ? nullptr : &FJeu, FSemaines, ressources, cas.Duree,
                                   DiagnosticsNonLibres(), 0, {}, false, FIncompatibles),
               EArgumentException);
  EXPECT_EQ(essai::InstantaneTables(*FEcole.FBase), avant);
  // The earlier search's answers are gone with it.
  EXPECT_EQ(FRecherche.GetInfosPlaces(20).ResultatRecherche, rrIndefini);
}

INSTANTIATE_TEST_SUITE_P(Cas, RechercheRefusee,
                         ::testing::Values(CasRefus{"SansJeu", true, 1, false},
                                           CasRefus{"DureeNulle", false, 0, false},
                                           CasRefus{"RessourceInconnue", false, 1, true}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// The base's own substitutes' set, as its caches build it (without the
// calculation grid in its context): a room holding its class's Thursday
// course is busy there on every searched week, free where nothing is.
TEST_F(CreneauxLibres, LeJeuDesCachesTrouveUneSalleOccupeeParSonCours) {
  // The set is built before the snapshot, so the comparison at the end concerns the search alone.
  std::unique_ptr<TJeuDeContraintesCours> jeu =
      CreerJeuDeContraintesCours(*FEcole.FBase, nullptr, true);
  const auto avant = essai::InstantaneTables(*FEcole.FBase);
  FIncompatibles.Vider();
  // One week, not the first of the year.
  TypeDomaine semaine;
  semaine.AjouterSemaine(5);
  FRecherche.Chercher(jeu.get(), semaine, Ressources({{Salle, FSalle1}, {Salle, FSalleLibre}}), 1,
                      DiagnosticsNonLibres(), 0, {}, false, FIncompatibles);
  const uint32_t jeudi = essai::TEcoleDemoEssai::kJeudiEcoleDemo;
  EXPECT_TRUE(FRecherche.DiagDeRessource(Salle, FSalle1, jeudi).Contient(DiagOccupe));
  // Rooms are not required here, so one free room out of two is partial.
  EXPECT_EQ(FRecherche.GetInfosPlaces(jeudi).ResultatRecherche, rrPartiel);
  EXPECT_TRUE(FRecherche.GetInfosPlaces(jeudi).SallesLibres.IsEqual({FSalleLibre}));
  EXPECT_FALSE(FRecherche.DiagDeRessource(Salle, FSalle1, 20).Contient(DiagOccupe));
  EXPECT_EQ(essai::InstantaneTables(*FEcole.FBase), avant);
}

// A base built as the demonstration's: one class and one teacher sharing a
// placed one-place lesson on Monday 08:00 over the whole year, of the case's
// period; the base's own set is searched on one week. With the year's
// default fortnights the odd weeks are A weeks, the even ones B weeks.
struct CasLecon {
  const char* Nom;
  TypeGenrePeriode Periode;
  int32_t Semaine;
  // The expected answer for both the teacher and the class, since they share the lesson.
  bool Occupes;
};

class CreneauxLibresLecon : public ::testing::TestWithParam<CasLecon> {
 protected:
  // Records are created before those that refer to them: the status and the constraints before the
  // teacher, the subject before the course, and the course before its resource links, because each
  // reference is a number returned by Creer.
  CreneauxLibresLecon() {
    FClasse = FBase.NouvelleClasse("4A");
    auto& professeurs = FBase.Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = "DUPONT";
    professeur.NumeroStatut = FBase.Table<TXiStatut>().Creer(
        TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
    professeur.NumeroAuthentifiant = professeur.NumeroAuthentifiantENT =
        professeur.NumeroAuthentifiantDalvarin = FBase.FCompte;
    auto& contraintes = FBase.Table<TXiContraintesProfesseur>();
    professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    FProfesseur = professeurs.Creer(professeur);
    auto& cours = FBase.Table<TXiCours>();
    TypeCours lecon = cours.NouvelArticle();
    lecon.Place = 0;
    lecon.Duree = 1;
    lecon.Periode = GetParam().Periode;
    // The lesson covers weeks 1 to 52, and so do its links below, which leaves Periode as the one
    // thing that can free a week.
    lecon.DomaineCours.AjouterIntervalle(1, 52);
    lecon.Etat = Pose;
    lecon.NumeroMatiere = FBase.NouvelleMatiere("MATHEMATIQUES");
    const uint32_t numero = cours.Creer(lecon);
    auto& liens = FBase.Table<TXiRelationCoursRessource>();
    // The lesson occupies a resource through a link record, so the class and the teacher each get
    // one to the same course.
    for (const TypeGenreRessourceEtNumero ressource :
         {TypeGenreRessourceEtNumero{Classe, FClasse},
          TypeGenreRessourceEtNumero{Professeur, FProfesseur}}) {
      TypeRelationCoursRessource lien = liens.NouvelArticle();
      lien.NumeroCours = numero;
      lien.GenreRessource = ressource.Genre;
      lien.NumeroRessource = ressource.Numero;
      lien.DomaineRelation.AjouterIntervalle(1, 52);
      liens.Creer(lien);
    }
  }

  // Declared first because the image and the search are built on its base.
  essai::TBaseXiMrvEssai FBase;
  essai::TBaseEtImageDemo FImage{*FBase.FBase, TypeVersion{24, 0, 0, 0}};
  TCreneauxLibres FRecherche{*FBase.FBase};
  TypeEnsembleGenreRessourceEtNumero FIncompatibles;
  uint32_t FClasse = 0;
  uint32_t FProfesseur = 0;
};

// Place 0 holds the lesson and place 1 is the control. With an A-week lesson, searching week 1
// finds both resources busy and gives rrAucune; searching week 2 finds both free and gives
// rrToutes. Place 1 gives rrToutes in every case.
TEST_P(CreneauxLibresLecon, LeProfesseurEtSaClasseNeSontOccupesQueLesSemainesDeSaLecon) {
  const CasLecon& cas = GetParam();
  std::unique_ptr<TJeuDeContraintesCours> jeu =
      CreerJeuDeContraintesCours(*FBase.FBase, nullptr, true);
  TypeDomaine semaine;
  semaine.AjouterSemaine(cas.Semaine);
  TypeEnsembleGenreRessourceEtNumero ressources;
  ressources.Ajouter({Professeur, FProfesseur});
  ressources.Ajouter({Classe, FClasse});
  FRecherche.Chercher(jeu.get(), semaine, ressources, 1, DiagnosticsNonLibres(), 0, {}, false,
                      FIncompatibles);
  EXPECT_EQ(FRecherche.DiagDeRessource(Professeur, FProfesseur, 0).Contient(DiagOccupe),
            cas.Occupes);
  EXPECT_EQ(FRecherche.DiagDeRessource(Classe, FClasse, 0).Contient(DiagOccupe), cas.Occupes);
  EXPECT_EQ(FRecherche.GetInfosPlaces(0).ResultatRecherche, cas.Occupes ? rrAucune : rrToutes);
  EXPECT_EQ(FRecherche.GetInfosPlaces(1).ResultatRecherche, rrToutes);
}

// A weekly lesson is busy in either kind of week, whereas an A-week lesson is tried on an odd and
// on an even week to show both outcomes.
INSTANTIATE_TEST_SUITE_P(Cas, CreneauxLibresLecon,
                         ::testing::Values(CasLecon{"HebdomadaireSemaineB", SemaineAB, 2, true},
                                           CasLecon{"HebdomadaireSemaineA", SemaineAB, 1, true},
                                           CasLecon{"SemainesAEnSemaineA", SemaineA, 1, true},
                                           CasLecon{"SemainesAEnSemaineB", SemaineA, 2, false},
                                           CasLecon{"SemainesBEnSemaineB", SemaineB, 2, true}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace calvane
