#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/visu/RequetesVisu_ContrainteMatiereClasse.h"
#include "timetable/contraintes/MrvContrainteInitialisation.h"
#include "timetable/contraintes/MrvContrainteSuccessionMatieres.h"
#include "timetable/contraintes/MrvContraintesMatieres.h"
#include "timetable/tests/contraintes/CousinsEssai.h"
#include "timetable/traces/ProfilCalcul.h"
#include "timetable/traces/TraceCalculateur.h"

namespace calvane {
namespace {

using essai::DomaineDe;
using TypePlaces = std::vector<uint32_t>;
using TypeNoms = std::vector<std::string>;

// Records the couples and their children before they are freed.
class TContraintesMatieresEspion : public TContraintesMatieres {
 public:
  using TContraintesMatieres::TContraintesMatieres;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    Couples.clear();
    for (const auto& couple : TContraintesMatieres::Couples()) {
      TypeNoms filles;
      for (const auto& fille : couple->ContraintesFilles()) filles.push_back(fille->NomClasse());
      Couples.push_back(filles);
    }
    TContraintesMatieres::Finaliser(AValeursPlaces, ADomaine);
  }
  // The children's names of each couple of the last evaluation.
  std::vector<TypeNoms> Couples;
};

// A class of five days of ten places, mornings 0..4, with maths, French and
// drawing; its subject rows are each test's.
class Matieres : public essai::TCousinsEssai, public ::testing::Test {
 protected:
  Matieres() {
    Grille().SetDebutDemiPension(5);
    Grille().SetFinDemiPension(5);
    FInfo = Grille().GetInfoGrilleCalcul();
    FClasse = NouvelleClasse("6A");
    FMaths = FEssai.Matiere("Maths");
    FFrancais = FEssai.Matiere("Francais");
    FDessin = FEssai.Matiere("Dessin");
    Preparer(false);
  }
  void Preparer(bool APourSubstitut) {
    auto espion = std::make_unique<TContraintesMatieresEspion>(FEssai.Base.get());
    FEspion = espion.get();
    std::vector<std::unique_ptr<TContrainte>> cousins;
    cousins.push_back(std::move(espion));
    Jeu(ncContrainteDeCousin, std::move(cousins), APourSubstitut);
    std::vector<std::unique_ptr<TContrainte>> initialisation;
    initialisation.push_back(std::make_unique<TContrainteInitialisationInfosDJ>(FEssai.Base.get()));
    FJeu->AjouterContraintes(ncContrainteDInitialisation, std::move(initialisation));
  }
  uint32_t Ligne(uint32_t AMatiere1, uint32_t AMatiere2, TypeIncompatibiliteMatiereClasse AGenre,
                 uint32_t AMaxHeures = 0, TypeGenreSuccessionImposee AGenreSuccession = gsiAucune) {
    return FEssai.Table<TXiContrainteMatiereClasse>().Creer(TypeContrainteMatiereClasse{
        0, FClasse, AMatiere1, AMatiere2, AGenre, AMaxHeures, AGenreSuccession});
  }
  // A placed course of the class.
  uint32_t Cousin(uint32_t AMatiere, uint32_t APlace, uint32_t ADuree = 1) {
    const uint32_t cours = Cours(ADuree, Pose, APlace, SemaineAB, AMatiere);
    Lien(cours, Classe, FClasse, AMatiere);
    return cours;
  }
  uint32_t AEvaluer(uint32_t AMatiere, uint32_t ADuree = 1) {
    const uint32_t cours = Cours(ADuree, APoser, 0, SemaineAB, AMatiere);
    Lien(cours, Classe, FClasse, AMatiere);
    return cours;
  }
  TypeDiagnostics Raisons(TDiagnostics& ADiagnostics, uint32_t APlace) {
    return ADiagnostics.GetDiagnostics(DomaineDe({1}), APlace, TDiagnostics::kEntreeTout);
  }
  uint32_t FClasse = 0;
  uint32_t FMaths = 0;
  uint32_t FFrancais = 0;
  uint32_t FDessin = 0;
  TContraintesMatieresEspion* FEspion = nullptr;
};

TEST_F(Matieres, DeuxMatieresDuCoursEnMemeJourneeNeFontQuUnCouple) {
  Ligne(FMaths, FFrancais, MemeJournee);
  Ligne(FFrancais, FMaths, MemeJournee);
  // One course teaching the class both subjects.
  const uint32_t cours = AEvaluer(FMaths);
  Lien(cours, Classe, FClasse, FFrancais);
  Evaluer(cours);
  ASSERT_EQ(FEspion->Couples.size(), 1U);
  EXPECT_EQ(FEspion->Couples[0], TypeNoms{"TContrainteIncompatibiliteMatiere"});
}

struct TypeCasFilles {
  std::string Nom;
  TypeIncompatibiliteMatiereClasse Genre;
  TypeGenreSuccessionImposee GenreSuccession;
  TypeDiagnostics Inactifs;
  TypeNoms Filles;
};

class FillesParCas : public Matieres, public ::testing::WithParamInterface<TypeCasFilles> {};

TEST_P(FillesParCas, UnCoupleFaitUneFilleParGenreActif) {
  const TypeCasFilles& cas = GetParam();
  Ligne(FMaths, FFrancais, cas.Genre, 2, cas.GenreSuccession);
  const uint32_t cours = AEvaluer(FMaths);
  Evaluer(cours, DomaineDe({1}), nullptr, cas.Inactifs);
  ASSERT_EQ(FEspion->Couples.size(), 1U);
  EXPECT_EQ(FEspion->Couples[0], cas.Filles);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FillesParCas,
    ::testing::Values(
        TypeCasFilles{"SuccessionImposeeSansGenre", SuccessionImposee, gsiAucune, {}, {}},
        TypeCasFilles{
            "JourneeSansSaRaison", MemeJournee, gsiAucune, {DiagMatieresIncompatiblesJournee}, {}},
        TypeCasFilles{
            "DemiJournee", MemeDemiJournee, gsiAucune, {}, {"TContrainteIncompatibiliteMatiere"}},
        TypeCasFilles{"DeuxJours", DeuxJours, gsiAucune, {}, {"TContrainteDeuxJoursMatiere"}},
        TypeCasFilles{
            "Succession", SuccessionInterdite, gsiAucune, {}, {"TContrainteSuccessionMatieres"}},
        TypeCasFilles{"OrdreHebdo", OrdreHebdo, gsiAucune, {}, {"TContrainteOrdreHebdo"}},
        TypeCasFilles{"SuccessionImposee",
                      SuccessionImposee,
                      gsiDemiJournee,
                      {},
                      {"TContrainteSuccessionImposee"}},
        TypeCasFilles{"SuccessionImposeeSansSesRaisons",
                      SuccessionImposee,
                      gsiJplus1,
                      {DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee},
                      {}},
        // Twice: alone, then with each week's twin.
        TypeCasFilles{"MaxHeures",
                      MaxHJournee,
                      gsiAucune,
                      {},
                      {"TContrainteMaxHeuresMatiere", "TContrainteMaxHeuresMatiere"}}),
    [](const auto& AInfo) { return AInfo.param.Nom; });

// Never twin weeks for a substitute.
// With profiling on, the incompatibility child of a half-day couple reports
// its pass to the half-day kind's detailed profile, and to no other.
TEST_F(Matieres, LeProfilageRangeChaqueFilleSousLeProfilDetailleDeSonGenre) {
  TTracesCalculateur::Creer();
  TTracesCalculateur::Instance()->TracesActives = Trace(tcProfilage);
  OptionsLibrairies().trace.actif = true;
  FJeu->InitialiserProfils();
  Ligne(FMaths, FFrancais, MemeDemiJournee);
  Cousin(FMaths, 1);
  Evaluer(AEvaluer(FFrancais));
  OptionsLibrairies().trace.actif = false;
  TTracesCalculateur::Liberer();
  // What a profile that no pass reached holds.
  const uint32_t neuf = TProfilCalcul(false, "").Donnees().front().NombrePassages;
  for (size_t genre = 0; genre < kNombreGenresContrainteMatiere; ++genre) {
    const auto incompatibilite = static_cast<TypeIncompatibiliteMatiereClasse>(genre);
    TProfilCalcul* profil = FEspion->ProfilDetaille(incompatibilite);
    ASSERT_NE(profil, nullptr) << genre;
    std::string libelle;
    TRequetesVisuContrainteMatiereClasse::LibelleIncompatibilite(incompatibilite, libelle);
    EXPECT_NE(profil->TexteProfil("").front().find(" filles pour " + libelle), std::string::npos)
        << genre;
    const uint32_t passages = profil->Donnees().front().NombrePassages;
    if (incompatibilite == MemeDemiJournee)
      EXPECT_GT(passages, neuf);
    else
      EXPECT_EQ(passages, neuf) << genre;
  }
}

TEST_F(Matieres, UnSubstitutNeCumulePasLesSemainesJumelles) {
  Preparer(true);
  Ligne(FMaths, FFrancais, MaxHJournee, 2);
  Evaluer(AEvaluer(FMaths));
  ASSERT_EQ(FEspion->Couples.size(), 1U);
  EXPECT_EQ(FEspion->Couples[0], TypeNoms{"TContrainteMaxHeuresMatiere"});
}

TEST_F(Matieres, UnCousinDuMatinRefuseLAutreMatiereCeMatinEtFavoriseLApresMidi) {
  Ligne(FMaths, FFrancais, MemeDemiJournee);
  Cousin(FMaths, 1);
  const uint32_t francais = AEvaluer(FFrancais);
  TDiagnostics diagnostics(*FEssai.Base, FInfo.PlacesParSemaine, DomaineDe({1}));
  Evaluer(francais, DomaineDe({1}), &diagnostics);
  // The cousin's own start is the occupation constraint's to refuse.
  TypePlaces lundi = Refusees(0);
  std::erase(lundi, 1U);
  EXPECT_EQ(lundi, (TypePlaces{0, 2, 3, 4}));
  EXPECT_TRUE(Raisons(diagnostics, 3).Contient(DiagMatieresIncompatiblesMatin));
  EXPECT_EQ(Refusees(1), TypePlaces{});
  for (uint32_t place = 5; place < 10; ++place) EXPECT_EQ(FValeurs.GetValeur(1, place), 4) << place;
  EXPECT_EQ(FValeurs.GetValeur(1, 15), 0);
}

struct TypeCasIncompatibilite {
  std::string Nom;
  TypeIncompatibiliteMatiereClasse Genre;
  bool CousinMaths;
  bool CoursMaths;
  uint32_t CoursMatiere;  // 0: the other subject of the couple
  TypePlaces Lundi;
};

class IncompatibiliteParCas : public Matieres,
                              public ::testing::WithParamInterface<TypeCasIncompatibilite> {};

TEST_P(IncompatibiliteParCas, LesDeuxMatieresNeSeRencontrentPas) {
  const TypeCasIncompatibilite& cas = GetParam();
  Ligne(FMaths, FFrancais, cas.Genre);
  Cousin(cas.CousinMaths ? FMaths : FFrancais, 6);
  const uint32_t matiere = cas.CoursMatiere == 1 ? FDessin : (cas.CoursMaths ? FMaths : FFrancais);
  Evaluer(AEvaluer(matiere));
  // The cousin's own start is the occupation constraint's to refuse.
  TypePlaces lundi = Refusees(0);
  std::erase(lundi, 6U);
  EXPECT_EQ(lundi, cas.Lundi);
  EXPECT_EQ(Refusees(1), TypePlaces{});
}

INSTANTIATE_TEST_SUITE_P(
    Cas, IncompatibiliteParCas,
    ::testing::Values(
        TypeCasIncompatibilite{
            "JourneeEntiere", MemeJournee, true, false, 0, {0, 1, 2, 3, 4, 5, 7, 8, 9}},
        // The row binds the second subject's course to the first's cousin alike.
        TypeCasIncompatibilite{
            "SensInverse", MemeJournee, false, true, 0, {0, 1, 2, 3, 4, 5, 7, 8, 9}},
        TypeCasIncompatibilite{"ApresMidi", MemeDemiJournee, true, false, 0, {5, 7, 8, 9}},
        TypeCasIncompatibilite{"MemeMatiere", MemeJournee, true, true, 0, {}},
        TypeCasIncompatibilite{"AutreMatiere", MemeJournee, true, false, 1, {}}),
    [](const auto& AInfo) { return AInfo.param.Nom; });

// A course holding both subjects meets a cousin of either.
TEST_F(Matieres, UnCoursDesDeuxMatieresRencontreUnCousinDeLUneOuLAutre) {
  Ligne(FMaths, FFrancais, MemeJournee);
  Ligne(FFrancais, FMaths, MemeJournee);
  Cousin(FFrancais, 6);
  Cousin(FMaths, 2 * kParJour + 6);
  const uint32_t cours = AEvaluer(FMaths);
  Lien(cours, Classe, FClasse, FFrancais);
  Evaluer(cours);
  for (uint32_t jour : {0U, 2U}) {
    TypePlaces refusees = Refusees(jour);
    std::erase(refusees, 6U);
    EXPECT_EQ(refusees, (TypePlaces{0, 1, 2, 3, 4, 5, 7, 8, 9})) << jour;
  }
  EXPECT_EQ(Refusees(1), TypePlaces{});
}

TEST_F(Matieres, UnMaximumDHeuresCompteLesDeuxMatieresDuCouple) {
  Ligne(FMaths, FFrancais, MaxHJournee, 3);
  Cousin(FMaths, 0, 2);
  TDiagnostics diagnostics(*FEssai.Base, FInfo.PlacesParSemaine, DomaineDe({1}));
  Evaluer(AEvaluer(FFrancais), DomaineDe({1}), &diagnostics);
  EXPECT_EQ(Refusees(0), TypePlaces{});
  const uint32_t deux = AEvaluer(FFrancais, 2);
  Evaluer(deux, DomaineDe({1}), &diagnostics);
  // Two places more than the three allowed; the starts on the cousin are
  // the occupation constraint's, the last one leaves the day.
  EXPECT_EQ(Refusees(0), (TypePlaces{2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(Raisons(diagnostics, 4).Contient(DiagMaximumHoraireMatiereJourneeQ));
  EXPECT_EQ(Refusees(1), TypePlaces{9});
}

// A parent of four places whose first two are maths and last two drawing:
// only its maths places count against a maximum of maths and French.
class PereDeDeuxMatieres : public Matieres {
 protected:
  uint32_t Parente(uint32_t AMatiere, TypeParenteCours AParente, uint32_t APere, uint32_t APlace,
                   uint32_t ADuree) {
    const uint32_t numero = FEssai.Cours(AMatiere, AParente, APere);
    auto& cours = FEssai.Table<TXiCours>();
    TypeCours ligne = cours.Donnees(numero);
    ligne.Duree = ADuree;
    ligne.Place = APlace;
    ligne.Etat = APoser;
    ligne.Periode = SemaineQ;
    ligne.DomaineCours = ligne.DomainePotentiel = TypeDomaine::Plein();
    cours.Modifier(numero, ligne);
    Lien(numero, Classe, FClasse, AMatiere);
    return numero;
  }
  uint32_t Pere(uint32_t AMatierePremiers, uint32_t AMatiereDerniers) {
    const uint32_t pere = Parente(FDessin, CoursPere, 0, 0, 4);
    Parente(AMatierePremiers, CoursFils, pere, 0, 2);
    Parente(AMatiereDerniers, CoursFils, pere, 2, 2);
    return pere;
  }
};

TEST_F(PereDeDeuxMatieres, SeulesSesPlacesDuCoupleComptentDansLeMaximum) {
  Ligne(FMaths, FFrancais, MaxHJournee, 4);
  Cousin(FFrancais, 0, 2);
  Evaluer(Pere(FMaths, FDessin), DomaineDe({1}));
  // Two French and two maths places: at most four. Only the starts leaving the day are refused.
  EXPECT_EQ(Refusees(0), (TypePlaces{7, 8, 9}));
}

TEST_F(PereDeDeuxMatieres, SesPlacesDesDeuxMatieresComptentToutes) {
  Ligne(FMaths, FFrancais, MaxHJournee, 4);
  Cousin(FFrancais, 0, 2);
  Evaluer(Pere(FMaths, FMaths), DomaineDe({1}));
  // Six places: every start is refused but those on the cousin, which are the occupation
  // constraint's.
  EXPECT_EQ(Refusees(0), (TypePlaces{2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(PereDeDeuxMatieres, UnPereSansMatiereDuCoupleNeCompteRien) {
  Ligne(FMaths, FFrancais, MaxHJournee, 1);
  Cousin(FFrancais, 0, 2);
  Evaluer(Pere(FDessin, FDessin), DomaineDe({1}));
  EXPECT_EQ(Refusees(0), (TypePlaces{7, 8, 9}));
}

TEST_F(PereDeDeuxMatieres, SonFilsDeLaMatiere1NePrecedePasUnCousinDeLaMatiere2) {
  Ligne(FMaths, FFrancais, SuccessionInterdite);
  Cousin(FFrancais, 6);
  Evaluer(Pere(FDessin, FMaths), DomaineDe({1}));
  // Its maths child, at offsets 2 and 3, ends at 5 from the start 2; from 3 the parent meets
  // the cousin, which is no succession of the two.
  EXPECT_EQ(Refusees(0), (TypePlaces{2, 7, 8, 9}));
}

TEST_F(PereDeDeuxMatieres, SonFilsDUneAutreMatiereAvantLeCousinEstAccepte) {
  Ligne(FMaths, FFrancais, SuccessionInterdite);
  Cousin(FFrancais, 6);
  Evaluer(Pere(FMaths, FDessin), DomaineDe({1}));
  // From the start 2 its drawing child ends at 5, right before the French cousin: no
  // succession of the two subjects. Its maths child could only end at 5 over the cousin.
  EXPECT_EQ(Refusees(0), (TypePlaces{7, 8, 9}));
}

TEST_F(PereDeDeuxMatieres, SonFilsDeLaMatiere2AttendLeCousinDeLaMatiere1DepuisSonDecalage) {
  Ligne(FMaths, FFrancais, OrdreHebdo);
  Cousin(FMaths, 30);
  Evaluer(Pere(FDessin, FFrancais), DomaineDe({1}));
  // The French child is two places into the parent: the week's places up to 30 - 4 - 2.
  EXPECT_EQ(Refusees(1), (TypePlaces{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Refusees(2), (TypePlaces{0, 1, 2, 3, 4, 7, 8, 9}));
}

TEST_F(PereDeDeuxMatieres, LesDeuxJoursNeComptentQueLesSemainesDeSonFilsDeLaMatiere) {
  Ligne(FMaths, FFrancais, DeuxJours);
  Cousin(FMaths, 12);
  const uint32_t pere = Pere(FMaths, FFrancais);
  // The French child takes place on the first ten weeks only: in week 20 the parent teaches
  // only maths, as the cousin does.
  auto& cours = FEssai.Table<TXiCours>();
  for (uint32_t fils : cours.NumerosCoursFils(pere)) {
    TypeCours ligne = cours.Donnees(fils);
    if (ligne.NumeroMatiere != FFrancais) continue;
    ligne.DomaineCours = ligne.DomainePotentiel = DomaineDe({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    cours.Modifier(fils, ligne);
  }
  Evaluer(pere, DomaineDe({1, 20}));
  // Tuesday's maths cousin closes Monday to Wednesday to the French child in week 1.
  EXPECT_EQ(Refusees(0, 1), (TypePlaces{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Refusees(2, 1), (TypePlaces{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Refusees(0, 20), (TypePlaces{7, 8, 9}));
  EXPECT_EQ(Refusees(2, 20), (TypePlaces{7, 8, 9}));
}

TEST_F(Matieres, LaMatiere2JusteApresLaMatiere1EstRefuseeLInverseAcceptee) {
  Ligne(FMaths, FFrancais, SuccessionInterdite);
  Cousin(FMaths, 2);
  TDiagnostics diagnostics(*FEssai.Base, FInfo.PlacesParSemaine, DomaineDe({1}));
  Evaluer(AEvaluer(FFrancais), DomaineDe({1}), &diagnostics);
  EXPECT_EQ(Refusees(0), (TypePlaces{3}));
  EXPECT_TRUE(Raisons(diagnostics, 3).Contient(DiagSuccessionMatiere));
  // Maths just before a French cousin: the same order, refused.
  Cousin(FFrancais, 17);
  Evaluer(AEvaluer(FMaths));
  EXPECT_EQ(Refusees(1), (TypePlaces{6}));
  // Maths after French is the allowed order.
  EXPECT_EQ(Refusees(0), TypePlaces{});
}

TEST_F(Matieres, UnCousinHebdomadaireEnPlace30RefuseLesPlacesAvantPourLaMatiere2) {
  Ligne(FMaths, FFrancais, OrdreHebdo);
  Cousin(FMaths, 30);
  TDiagnostics diagnostics(*FEssai.Base, FInfo.PlacesParSemaine, DomaineDe({1}));
  Evaluer(AEvaluer(FFrancais, 2), DomaineDe({1}), &diagnostics);
  // Places 29 and 39 leave their day.
  for (uint32_t place = 0; place < 50; ++place)
    EXPECT_EQ(FValeurs.Possible(1, place), place > 28 && place % kParJour != 9) << place;
  EXPECT_TRUE(Raisons(diagnostics, 28).Contient(DiagOrdreHebdo));
  // The subject-1 course comes before a subject-2 cousin.
  Cousin(FFrancais, 12);
  Evaluer(AEvaluer(FMaths));
  for (uint32_t place = 0; place < 50; ++place)
    EXPECT_EQ(FValeurs.Possible(1, place), place < 13) << place;
}

struct TypeCasSuccessionImposee {
  std::string Nom;
  TypeGenreSuccessionImposee Genre;
  // The cousin's place on Tuesday.
  uint32_t PlaceCousin;
  // The starts left on each day.
  std::vector<TypePlaces> Libres;
};

class SuccessionImposeeParCas : public Matieres,
                                public ::testing::WithParamInterface<TypeCasSuccessionImposee> {};

TEST_P(SuccessionImposeeParCas, LeCoursSuitOuPrecedeLeCousinDuCouple) {
  const TypeCasSuccessionImposee& cas = GetParam();
  Ligne(FMaths, FFrancais, SuccessionImposee, 0, cas.Genre);
  Cousin(FMaths, kParJour + cas.PlaceCousin);
  TDiagnostics diagnostics(*FEssai.Base, FInfo.PlacesParSemaine, DomaineDe({1}));
  Evaluer(AEvaluer(FFrancais), DomaineDe({1}), &diagnostics);
  for (uint32_t jour = 0; jour < 5; ++jour) {
    TypePlaces libres;
    for (uint32_t place = 0; place < kParJour; ++place)
      if (FValeurs.Possible(1, jour * kParJour + place)) libres.push_back(place);
    EXPECT_EQ(libres, cas.Libres[jour]) << jour;
  }
  EXPECT_TRUE(Raisons(diagnostics, 3 * kParJour)
                  .Contient(cas.Genre == gsiDemiJournee ? DiagEnchainementImposeDemiJournee
                                                        : DiagEnchainementImposeJournee));
}

const TypePlaces kJour{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

INSTANTIATE_TEST_SUITE_P(
    Cas, SuccessionImposeeParCas,
    ::testing::Values(
        // Tuesday morning, Tuesday afternoon or Monday afternoon.
        TypeCasSuccessionImposee{
            "DemiJournees", gsiDemiJournee, 1, {{5, 6, 7, 8, 9}, kJour, {}, {}, {}}},
        // A cousin on the morning's last place fills the morning only: Wednesday
        // morning is no half-day next to it.
        TypeCasSuccessionImposee{"DemiJourneesCousinEnFinDeMatin",
                                 gsiDemiJournee,
                                 4,
                                 {{5, 6, 7, 8, 9}, kJour, {}, {}, {}}},
        TypeCasSuccessionImposee{"Jours", gsiJplus1, 1, {kJour, kJour, kJour, {}, {}}}),
    [](const auto& AInfo) { return AInfo.param.Nom; });

struct TypeCasDemiJourneeRefusee {
  std::string Nom;
  // A plain French course of two places, or a parent of four places with a
  // French child and a drawing one, in this order or the other.
  enum { CoursSeul, FrancaisPuisDessin, DessinPuisFrancais } Cours;
  // Thursday's starts left.
  TypePlaces Libres;
};

class DemiJourneeRefuseeParCas : public PereDeDeuxMatieres,
                                 public ::testing::WithParamInterface<TypeCasDemiJourneeRefusee> {};

// A cousin of the couple on Wednesday afternoon chains to Thursday morning:
// Thursday afternoon is refused, and no start may put one of the course's
// places of the couple in it.
TEST_P(DemiJourneeRefuseeParCas, AucunDebutNeMetLeCoupleDansLApresMidiRefuse) {
  const TypeCasDemiJourneeRefusee& cas = GetParam();
  Ligne(FMaths, FFrancais, SuccessionImposee, 0, gsiDemiJournee);
  Cousin(FMaths, 2 * kParJour + 6);
  const uint32_t cours = cas.Cours == TypeCasDemiJourneeRefusee::CoursSeul ? AEvaluer(FFrancais, 2)
                         : cas.Cours == TypeCasDemiJourneeRefusee::FrancaisPuisDessin
                             ? Pere(FFrancais, FDessin)
                             : Pere(FDessin, FFrancais);
  Evaluer(cours, DomaineDe({1}));
  TypePlaces libres;
  for (uint32_t place = 0; place < kParJour; ++place)
    if (FValeurs.Possible(1, 3 * kParJour + place)) libres.push_back(place);
  EXPECT_EQ(libres, cas.Libres);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, DemiJourneeRefuseeParCas,
    ::testing::Values(
        // From 5 its two places are both in the afternoon.
        TypeCasDemiJourneeRefusee{
            "CoursDeDeuxPlaces", TypeCasDemiJourneeRefusee::CoursSeul, {0, 1, 2, 3, 4}},
        // The French child at offsets 0 and 1: the same as a plain course.
        TypeCasDemiJourneeRefusee{"PereCommencantParLeCouple",
                                  TypeCasDemiJourneeRefusee::FrancaisPuisDessin,
                                  {0, 1, 2, 3, 4}},
        // The French child at offsets 2 and 3: from 3 it reaches the afternoon.
        TypeCasDemiJourneeRefusee{
            "PereFinissantParLeCouple", TypeCasDemiJourneeRefusee::DessinPuisFrancais, {0, 1, 2}}),
    [](const auto& AInfo) { return AInfo.param.Nom; });

struct TypeCasDeuxJours {
  std::string Nom;
  bool Option;
  uint32_t JourCousin;
  std::vector<uint32_t> JoursRefuses;
};

class DeuxJoursParCas : public Matieres, public ::testing::WithParamInterface<TypeCasDeuxJours> {};

TEST_P(DeuxJoursParCas, NiLeMemeJourNiLesJoursVoisins) {
  const TypeCasDeuxJours& cas = GetParam();
  ParametresDeBase<TParametresCalculateur>(*FEssai.Base)
      .SetIncompatibiliteMatiere2jours(cas.Option);
  Ligne(FMaths, FFrancais, DeuxJours);
  Cousin(FMaths, cas.JourCousin * kParJour + 3);
  TDiagnostics diagnostics(*FEssai.Base, FInfo.PlacesParSemaine, DomaineDe({1}));
  Evaluer(AEvaluer(FFrancais), DomaineDe({1}), &diagnostics);
  std::vector<uint32_t> jours;
  for (uint32_t jour = 0; jour < 5; ++jour) {
    TypePlaces refusees = Refusees(jour);
    // The cousin's own start is the occupation constraint's to refuse.
    if (jour == cas.JourCousin) refusees.insert(refusees.begin() + 3, 3);
    if (refusees.size() == kParJour)
      jours.push_back(jour);
    else
      EXPECT_EQ(refusees, TypePlaces{}) << jour;
  }
  EXPECT_EQ(jours, cas.JoursRefuses);
  EXPECT_TRUE(
      Raisons(diagnostics, cas.JourCousin * kParJour).Contient(DiagMatieresIncompatiblesDeuxJours));
}

INSTANTIATE_TEST_SUITE_P(Cas, DeuxJoursParCas,
                         ::testing::Values(TypeCasDeuxJours{"Mercredi", false, 2, {1, 2, 3}},
                                           // Without the option, Monday is no neighbour of Friday.
                                           TypeCasDeuxJours{"VendrediSansOption", false, 4, {3, 4}},
                                           TypeCasDeuxJours{
                                               "VendrediAvecOption", true, 4, {0, 3, 4}}),
                         [](const auto& AInfo) { return AInfo.param.Nom; });

TEST_F(Matieres, LesJoursLibresPreferentLesBoutsEtLeMilieuDeLaSemaine) {
  // Stated both ways, as the table keeps the symmetric kinds.
  Ligne(FMaths, FFrancais, DeuxJours);
  Ligne(FFrancais, FMaths, DeuxJours);
  // A cousin of neither subject, so that the class has one.
  Cousin(FDessin, 0);
  Evaluer(AEvaluer(FFrancais));
  const std::vector<int32_t> attendus{600, -10400, -4400, -10400, 1000};
  for (uint32_t jour = 0; jour < 5; ++jour) {
    EXPECT_EQ(FValeurs.GetValeur(1, jour * kParJour), attendus[jour]) << jour;
    EXPECT_EQ(FValeurs.GetValeur(1, jour * kParJour + 9), attendus[jour]) << jour;
  }
  // A course of neither subject keeps its places even.
  Evaluer(AEvaluer(FDessin));
  EXPECT_EQ(FValeurs.GetValeur(1, 0), 0);
}

// A parent of two children, history then English (a second English child
// after them), names a child in a succession when the parents are optimised.
TEST(CoursDeSuccession, UnPereLaissePlaceASonPremierFilsDeLaMatiere) {
  essai::TBaseCalculEssai essai;
  const uint32_t histoire = essai.Matiere("Histoire");
  const uint32_t anglais = essai.Matiere("Anglais");
  const uint32_t musique = essai.Matiere("Musique");
  const uint32_t pere = essai.Cours(histoire, CoursPere);
  const uint32_t filsHistoire = essai.Cours(histoire, CoursFils, pere);
  const uint32_t filsAnglais = essai.Cours(anglais, CoursFils, pere);
  essai.Cours(anglais, CoursFils, pere);
  const uint32_t simple = essai.Cours(anglais);
  struct Cas {
    const char* Nom;
    uint32_t Cours;
    uint32_t Matiere;
    bool Optimiser;
    uint32_t Attendu;
  };
  const Cas cas[] = {
      {"premier fils d'histoire", pere, histoire, true, filsHistoire},
      {"premier fils d'anglais", pere, anglais, true, filsAnglais},
      {"aucun fils de musique", pere, musique, true, pere},
      {"sans optimisation", pere, anglais, false, pere},
      {"un cours simple", simple, anglais, true, simple},
      {"un fils", filsAnglais, anglais, true, filsAnglais},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CoursDeSuccession(*essai.Base, c.Cours, c.Matiere, c.Optimiser), c.Attendu) << c.Nom;
}

}  // namespace
}  // namespace calvane
