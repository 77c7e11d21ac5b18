// The volatile children of a father on a server-made base: placing the father through the
// course facade rearranges them to the arrangement its constraint set finds best at the
// place, so that a teacher's other course is not pushed out of the way.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/objet/OptionsLibrairies.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ImplServiceMrv_AccesCours_Direct.h"
#include "services/cours/MrvCoursVolatils.h"
#include "services/cours/ServiceMrv_PlacementCours_Direct.h"
#include "storage/tables/absences/ServiceCours.h"
#include "timetable/caches/CachesCalculMrv.h"
#include "timetable/tests/CaptureTracesEssai.h"
#include "timetable/traces/TraceCalculateur.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {
namespace {

constexpr uint32_t kPlacesParJour = 10;

// Ten one-place sequences a day, five days, weeks 1 to 10. A father of four places with two
// children of two, the first at 0 with teacher 1, the second at 2 with teacher 2; teacher 1
// also has a course of two on Monday at places 0 and 1.
class FilsVolatilsServeur : public testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerUnitesServeur(); }

  FilsVolatilsServeur() {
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
    FSemaines.AjouterIntervalle(1, 10);
    FAnnuel.InitAnnuel(true);
    // Every week in both fortnights: A the odd ones, B the even ones.
    auto& annee = ParametresDeBase<TParametresAnnee>(Base());
    TypeDomaine impaires;
    TypeDomaine paires;
    for (int32_t semaine = 1; semaine <= 52; ++semaine)
      (semaine % 2 ? impaires : paires).AjouterSemaine(semaine);
    annee.SetDomaineFrequence(0, impaires + paires);
    annee.SetDomaineFrequence(1, impaires);
    annee.SetDomaineFrequence(2, paires);
    FProf1 = NouveauProfesseur("Martin");
    FProf2 = NouveauProfesseur("Durand");
    FAutre = Cours(CoursSimple, 0, 0, 2, Pose);
    Lien(FAutre, TypeGenreRessource::Professeur, FProf1);
    // A father holds the resources of its children.
    FPere = Cours(CoursPere, 0, kSansPlace, 4, APoser);
    Lien(FPere, TypeGenreRessource::Professeur, FProf1);
    Lien(FPere, TypeGenreRessource::Professeur, FProf2);
    FFils1 = Cours(CoursFils, FPere, 0, 2, APoser);
    Lien(FFils1, TypeGenreRessource::Professeur, FProf1);
    FFils2 = Cours(CoursFils, FPere, 2, 2, APoser);
    Lien(FFils2, TypeGenreRessource::Professeur, FProf2);
    TypeCours pere = Table().Donnees(FPere);
    pere.CoursFilsVolatiles = true;
    Table().Modifier(FPere, pere);
    TMrvCachesCalcul::De(Base())->SurEvenementRuzBase(*FImage,
                                                      TypeEvenementRuzBase::evt_FinLectureDonnees);
    TMrvCachesCalcul::De(Base())->SurEvenementRuzBase(*FImage,
                                                      TypeEvenementRuzBase::evt_FinLectureBase);
  }
  ~FilsVolatilsServeur() override { TSetupBaseXi::SetServices(Base(), nullptr); }

  static constexpr uint32_t kSansPlace = 5 * kPlacesParJour;

  TBaseXiMrv& Base() { return dynamic_cast<TBaseXiMrv&>(*FBase); }
  TXiCours& Table() { return TableDeBase<TXiCours>(Base()); }
  TRef<IServiceCours> Facade() { return FLocale->GetProxyParInterface<IServiceCours>(); }

  uint32_t NouveauProfesseur(const std::string& ANom) {
    auto& profs = TableDeBase<TXiProfesseur>(Base());
    TypeProfesseur prof = profs.NouvelArticle();
    prof.Nom = ANom;
    prof.Ident = ++FIdent;
    prof.NombreDOccurences = 1;
    return profs.TCustomXi::Creer(&prof);
  }
  // A father's child gets its place relative to the father.
  uint32_t Cours(TypeParenteCours AParente, uint32_t APere, uint32_t APlace, uint32_t ADuree,
                 TypeEtatCours AEtat) {
    auto& cours = Table();
    TypeCours ligne = cours.NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.Parente = AParente;
    ligne.Duree = ADuree;
    ligne.Periode = SemaineAB;
    ligne.ChoixSemaine = {S1, S2};
    ligne.DomainePotentiel = FSemaines;
    ligne.Etat = AEtat;
    ligne.Place = APlace;
    ligne.DomaineCours = EstEtatPlace(AEtat) ? FSemaines : TypeDomaine{};
    const uint32_t numero = cours.TCustomXi::Creer(&ligne);
    ligne = cours.Donnees(numero);
    ligne.NumeroCoursPere = AParente == CoursFils ? APere : numero;
    cours.Modifier(numero, ligne);
    return numero;
  }
  void Lien(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    auto& liens = TableDeBase<TXiRelationCoursRessource>(Base());
    TypeRelationCoursRessource lien = liens.NouvelArticle();
    lien.Ident = ++FIdent;
    lien.NumeroCours = ACours;
    lien.GenreRessource = AGenre;
    lien.NumeroRessource = ARessource;
    lien.DomaineRelation = TypeDomaine::Plein();
    liens.TCustomXi::Creer(&lien);
  }

  TInstanciateurBaseServeurHttp FInstanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  std::unique_ptr<TBaseXi> FBase;
  TRef<TRuzBase> FImage;
  std::unique_ptr<TProxiesServicesLocauxMrv> FLocale;
  TypeDomaine FSemaines;
  TypeDateEffet FAnnuel;
  uint32_t FIdent = 700;
  uint32_t FProf1 = 0;
  uint32_t FProf2 = 0;
  uint32_t FAutre = 0;
  uint32_t FPere = 0;
  uint32_t FFils1 = 0;
  uint32_t FFils2 = 0;
};

TEST_F(FilsVolatilsServeur, PlacingTheFatherRearrangesItsChildrenAroundTheTeachersOtherCourse) {
  struct Cas {
    std::string Nom;
    TypeOptionsPlacementCours Options;
    uint32_t PlaceFils1;
    uint32_t PlaceFils2;
    bool AutreReste;
  };
  const Cas cas[] = {
      {"réorganisé", TypeOptionsPlacementCours{cReorganiserSiFilsVolatiles}, 2, 0, true},
      // Without the option the children keep their places and the other course gives way.
      {"tel quel", TypeOptionsPlacementCours{}, 0, 2, false},
  };
  for (const Cas& c : cas) {
    TRef<ITransactionBase> essai;
    Base().CreerTransaction(false, essai);
    ASSERT_TRUE(essai);
    TypeResultatPlacement resultat;
    Facade()->Placer(FAnnuel, FPere, 0, SemaineAB, 0, FSemaines, c.Options, resultat);
    EXPECT_TRUE(resultat.Refus.Vide()) << c.Nom << " " << TexteDeRefus(resultat.Refus);
    EXPECT_TRUE(EstEtatPlace(Table().Donnees(FPere).Etat)) << c.Nom;
    EXPECT_EQ(Table().Donnees(FPere).Place, 0u) << c.Nom;
    EXPECT_EQ(Table().Donnees(FFils1).Place, c.PlaceFils1) << c.Nom;
    EXPECT_EQ(Table().Donnees(FFils2).Place, c.PlaceFils2) << c.Nom;
    EXPECT_EQ(EstEtatPlace(Table().Donnees(FAutre).Etat), c.AutreReste) << c.Nom;
    essai->Rollback();
  }
}

TEST_F(FilsVolatilsServeur, TheBestArrangementIsKeptPerPlaceAndTheBaseIsLeftAsItWas) {
  auto* service = dynamic_cast<TServiceAccesCoursDirect*>(
      FLocale->GetProxyParInterface<IServicePlacementCoursDirect>().get());
  ASSERT_TRUE(service);
  TValeursPlaces valeurs(ParametresDeBase<TParametresGrille>(Base()).GetInfoGrilleCalcul());
  TypeMeilleureDispositionsFilsVolatiles dispositions;
  MeilleuresDispositionsFilsVolatils(*service, FAnnuel, FPere, dispositions, false, valeurs, {},
                                     nullptr, nullptr, false, FSemaines, 240);
  EXPECT_EQ(dispositions.NumeroPere, FPere);
  const TypeAgencementPere actuel{{FFils1, 0, SemaineAB}, {FFils2, 2, SemaineAB}};
  const TypeAgencementPere inverse{{FFils1, 2, SemaineAB}, {FFils2, 0, SemaineAB}};
  // Monday 0: teacher 1 is busy on the first two places; Tuesday 0: all is free and the
  // current arrangement stays.
  EXPECT_EQ(AgencementPourPlace(dispositions, 0, SemaineAB), inverse);
  EXPECT_EQ(AgencementPourPlace(dispositions, kPlacesParJour, SemaineAB), actuel);
  EXPECT_TRUE(valeurs.PossibleSansAssouplissement(FSemaines, 0));
  // The trial is undone.
  EXPECT_EQ(Table().Donnees(FFils1).Place, 0u);
  EXPECT_EQ(Table().Donnees(FFils2).Place, 2u);
  EXPECT_FALSE(EstEtatPlace(Table().Donnees(FPere).Etat));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// At a place where every arrangement is possible, the one the resources prefer wins: a wish
// of teacher 2 on two of Tuesday's places adds to the places where a child of his covers them.
// A wish where the current arrangement already puts him keeps it; a wish at the father's first
// two places draws him there (the first arrangement found that does). Wednesday has no wish:
// every arrangement is worth the same and the current one stays.
struct CasVoeuFilsVolatils {
  const char* Nom;
  uint32_t PlaceVoeu;
  bool FilsRegroupes;
};

class FilsVolatilsVoeu : public FilsVolatilsServeur,
                         public testing::WithParamInterface<CasVoeuFilsVolatils> {};

TEST_P(FilsVolatilsVoeu, WhereEveryArrangementIsPossibleThePreferredOneIsKept) {
  const CasVoeuFilsVolatils& c = GetParam();
  const TypeAgencementPere actuel{{FFils1, 0, SemaineAB}, {FFils2, 2, SemaineAB}};
  const TypeAgencementPere ensemble{{FFils1, 0, SemaineAB}, {FFils2, 0, SemaineAB}};
  ParametresDeBase<TParametresCalculateur>(Base()).SetOptionsCalcul(VoeuRessource, 10);
  TypeDisponibilite voeu;
  voeu.Ident = ++FIdent;
  voeu.GenreArticle = GA_Professeur;
  voeu.NumeroArticle = FProf2;
  voeu.PlaceDebut = kPlacesParJour + c.PlaceVoeu;
  voeu.PlaceFin = kPlacesParJour + c.PlaceVoeu + 1;
  voeu.GenreDisponibilite = GD_Voeu;
  voeu.DomaineDisponibilite = TypeDomaine::Plein();
  TableDeBase<TXiDisponibilite>(Base()).TCustomXi::Creer(&voeu);
  auto* service = dynamic_cast<TServiceAccesCoursDirect*>(
      FLocale->GetProxyParInterface<IServicePlacementCoursDirect>().get());
  ASSERT_TRUE(service);
  TValeursPlaces valeurs(ParametresDeBase<TParametresGrille>(Base()).GetInfoGrilleCalcul());
  TypeMeilleureDispositionsFilsVolatiles dispositions;
  MeilleuresDispositionsFilsVolatils(*service, FAnnuel, FPere, dispositions, false, valeurs, {},
                                     nullptr, nullptr, false, FSemaines, 240);
  EXPECT_EQ(AgencementPourPlace(dispositions, kPlacesParJour, SemaineAB),
            c.FilsRegroupes ? ensemble : actuel);
  EXPECT_GT(valeurs.GetValeurMoyenneSurDomaine(FSemaines, kPlacesParJour),
            valeurs.GetValeurMoyenneSurDomaine(FSemaines, 2 * kPlacesParJour));
  EXPECT_EQ(AgencementPourPlace(dispositions, 2 * kPlacesParJour, SemaineAB), actuel);
}

INSTANTIATE_TEST_SUITE_P(
    Voeux, FilsVolatilsVoeu,
    testing::Values(CasVoeuFilsVolatils{"LaOuLAgencementActuelLeMet", 2, false},
                    CasVoeuFilsVolatils{"AuxPremieresPlacesDuPere", 0, true}),
    [](const testing::TestParamInfo<CasVoeuFilsVolatils>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// With the evaluator's trace on, the search tells each child it moves, each arrangement it
// keeps, their count and the places where an arrangement beat the ones before.
TEST_F(FilsVolatilsServeur, TheEvaluatorsTraceFollowsTheArrangements) {
  auto* service = dynamic_cast<TServiceAccesCoursDirect*>(
      FLocale->GetProxyParInterface<IServicePlacementCoursDirect>().get());
  ASSERT_TRUE(service);
  std::vector<std::string> lignes;
  {
    essai::TCaptureTraces capture(Trace(tcEvaluationContraintes));
    TValeursPlaces valeurs(ParametresDeBase<TParametresGrille>(Base()).GetInfoGrilleCalcul());
    TypeMeilleureDispositionsFilsVolatiles dispositions;
    MeilleuresDispositionsFilsVolatils(*service, FAnnuel, FPere, dispositions, false, valeurs, {},
                                       nullptr, nullptr, false, FSemaines, 240);
    lignes = capture.Lignes;
  }
  const auto compter = [&lignes](const std::string& ADebut) {
    size_t n = 0;
    for (const std::string& ligne : lignes) n += ligne.rfind(ADebut, 0) == 0 ? 1 : 0;
    return n;
  };
  const std::string f1 = std::to_string(FFils1);
  const std::string f2 = std::to_string(FFils2);
  EXPECT_GT(compter("   - Fils volatil " + f1 + " mis en 0 semaine AB"), 0u);
  EXPECT_GT(compter("   - Fils volatil " + f2 + " mis en 2 semaine AB"), 0u);
  const std::string inverse = "   - Agencement retenu : ; " + f1 + " p 2 AB; " + f2 + " p 0 AB ";
  EXPECT_EQ(compter(inverse), 1u);
  EXPECT_GT(compter("   - Agencement retenu : "), 1u);
  EXPECT_EQ(compter("   - Nb agencements valides : "), 1u);
  // Monday 0 goes to the inverse arrangement, which beats the current one there.
  EXPECT_GT(compter("- Agencement pour 0 meilleur que précédents"), 0u);
}

}  // namespace
}  // namespace calvane
