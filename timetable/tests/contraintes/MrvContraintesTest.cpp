/*
 * Tests how a constraint set takes ownership of constraints, filters them by diagnostic, applies
 * them by level and lets them go. The first fixture uses constraints that write their application
 * and destruction into a shared journal, so that order and lifetime can be compared as text. The
 * second builds a small base where two courses share a teacher, and runs constraints over those
 * cousins; they record the current course, the lent grid or the content of the day tables.
 * Assertions read these records once the pass is over and the loans must have ended. One separate
 * test follows a violation's place arithmetic without a set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContrainteCours.h"
#include "timetable/tests/BaseCalculEssai.h"
#include "timetable/tests/valeurs/GrilleCalculEssai.h"
#include "timetable/traces/TraceCalculateur.h"
#include "timetable/valeurs/MrvValPlaces.h"
#include "timetable/valeurs/ReserveVI.h"
#include "timetable/valeurs/ValeursIntermediaires.h"

namespace calvane {
namespace {

using essai::DomaineDe;
using essai::GrilleHuitPlaces;

// A direct constraint that notes its applications and its end.
class TContrainteNotee : public TContrainte {
 public:
  TContrainteNotee(const TypeDiagnostics& ADiagnostics, std::vector<std::string>& AJournal,
                   std::string ANom)
      : TContrainte(nullptr, ADiagnostics), FJournal(AJournal), FNom(std::move(ANom)) {}
  ~TContrainteNotee() override { FJournal.push_back("libérée " + FNom); }
  // The base application runs first, so an entry in the journal means that it returned without
  // throwing.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    TContrainte::Appliquer(AValeursPlaces, ADomaine);
    FJournal.push_back("appliquée " + FNom);
  }

 private:
  // Held by reference and written from the destructor, so the journal has to outlive the
  // constraint.
  std::vector<std::string>& FJournal;
  std::string FNom;
};

class JeuDeContraintes : public ::testing::Test {
 protected:
  // The two diagnostics given here are eliminated for the life of the set, unlike the inactive
  // ones, which the context can change between two applications. The set works without a base,
  // which these direct constraints don't need.
  JeuDeContraintes()
      : FInfo(GrilleHuitPlaces()),
        FJeu(nullptr, std::make_unique<TContexteContraintes>(FInfo),
             {DiagRecreation, DiagVoeuCours}),
        FValeurs(FInfo) {}
  std::unique_ptr<TContrainte> Notee(const TypeDiagnostics& ADiagnostics, const std::string& ANom) {
    return std::make_unique<TContrainteNotee>(ADiagnostics, FJournal, ANom);
  }

  // Declared before FJeu because members are destroyed in reverse order: constraints still owned
  // by the set write their end here.
  std::vector<std::string> FJournal;
  // Has to precede FJeu and FValeurs, whose initialisers read it.
  TypeInfoGrilleCalcul FInfo;
  TJeuDeContraintes FJeu;
  TValeursPlaces FValeurs;
};

// A constraint goes when its diagnostics minus the eliminated ones leave nothing. "éliminée" loses
// DiagRecreation, its sole reason; "gardée" still has DiagOccupe; "toujours" declared no reason at
// all, which doesn't count as having lost them.
TEST_F(JeuDeContraintes, UneContrainteToutEntiereElimineeEstLibereeEtJamaisAppliquee) {
  std::vector<std::unique_ptr<TContrainte>> contraintes;
  contraintes.push_back(Notee({DiagRecreation}, "éliminée"));
  // A null entry is dropped without disturbing its neighbours: of four entries, two remain in the
  // set.
  contraintes.push_back(nullptr);
  contraintes.push_back(Notee({}, "toujours"));
  contraintes.push_back(Notee({DiagRecreation, DiagOccupe}, "gardée"));
  FJeu.AjouterContraintes(ncContrainteDeCours, std::move(contraintes));
  // The release happens while adding, before any level is applied, and the two kept constraints
  // then run in the order they were added.
  EXPECT_EQ(FJournal, std::vector<std::string>{"libérée éliminée"});
  ASSERT_EQ(FJeu.Contraintes(ncContrainteDeCours).size(), 2u);
  FJeu.AppliquerNiveau(ncContrainteDeCours, FValeurs, TypeDomaine::Plein());
  EXPECT_EQ(FJournal, (std::vector<std::string>{"libérée éliminée", "appliquée toujours",
                                                "appliquée gardée"}));
}

TEST_F(JeuDeContraintes, ToutesSesRaisonsCoupeesUneContrainteNEstPasAppliquee) {
  std::vector<std::unique_ptr<TContrainte>> contraintes;
  contraintes.push_back(Notee({DiagVoeuRessource, DiagAbsenceRessource}, "coupée"));
  FJeu.AjouterContraintes(ncContrainteDeRessource, std::move(contraintes));
  // Inactive diagnostics are looked at when the level is applied, so the constraint stays in the
  // set and can serve again. With both its reasons off it is skipped; with DiagVoeuRessource alone
  // off, DiagAbsenceRessource still justifies running it.
  FJeu.Contexte().SetDiagnosticsInactifs({DiagVoeuRessource, DiagAbsenceRessource});
  FJeu.AppliquerNiveau(ncContrainteDeRessource, FValeurs, TypeDomaine::Plein());
  EXPECT_TRUE(FJournal.empty());
  FJeu.Contexte().SetDiagnosticsInactifs({DiagVoeuRessource});
  FJeu.AppliquerNiveau(ncContrainteDeRessource, FValeurs, TypeDomaine::Plein());
  EXPECT_EQ(FJournal, std::vector<std::string>{"appliquée coupée"});
}

// Covers the two ways out of a set: destroying the constraint, which withdraws itself, and
// SupprimerContrainte, which detaches it and leaves its destruction to the caller.
TEST_F(JeuDeContraintes, UneContrainteDetruiteQuitteSonJeu) {
  std::vector<std::unique_ptr<TContrainte>> contraintes;
  contraintes.push_back(Notee({}, "a"));
  contraintes.push_back(Notee({}, "b"));
  FJeu.AjouterContraintes(ncContrainteDeCours, std::move(contraintes));
  TContrainte* a = FJeu.Contraintes(ncContrainteDeCours)[0].get();
  EXPECT_EQ(a->Contexte(), &FJeu.Contexte());
  // The set holds this object in a unique_ptr, so the constraint's destructor must make the set
  // give up that pointer without deleting it a second time.
  delete a;
  ASSERT_EQ(FJeu.Contraintes(ncContrainteDeCours).size(), 1u);
  TContrainte* b = FJeu.Contraintes(ncContrainteDeCours)[0].get();
  FJeu.SupprimerContrainte(b);
  EXPECT_TRUE(FJeu.Contraintes(ncContrainteDeCours).empty());
  // Once detached, the constraint is still a valid object but has no context, and it answers that
  // it is not applicable even for the full domain.
  EXPECT_FALSE(b->Applicable(TypeDomaine::Plein()));
  EXPECT_EQ(b->Contexte(), nullptr);
  delete b;
}

// Made while profiling is on, a constraint is not yet of its own class; its
// profile is named after that class once the set initialises the profiles.
TEST_F(JeuDeContraintes, UneContrainteCreeeEnProfilageSeProfileSousSonNomDeClasse) {
  // The trace instance must exist before its flags are set, and both the flags and the library
  // option must be on before the constraint is built, since the profile is made during
  // construction.
  TTracesCalculateur::Creer();
  TTracesCalculateur::Instance()->TracesActives = Trace(tcProfilage);
  OptionsLibrairies().trace.actif = true;
  std::vector<std::unique_ptr<TContrainte>> contraintes;
  contraintes.push_back(Notee({}, "profilée"));
  // Switched off and freed at once so that this global state doesn't reach other tests; the
  // profile belongs to the constraint's side and is still there afterwards.
  OptionsLibrairies().trace.actif = false;
  TTracesCalculateur::Liberer();
  // Taken before the vector is moved into the set; moving a unique_ptr leaves the object at the
  // same address.
  TContrainte* contrainte = contraintes.front().get();
  ASSERT_NE(contrainte->Profil(), nullptr);
  FJeu.AjouterContraintes(ncContrainteDeCours, std::move(contraintes));
  FJeu.InitialiserProfils();
  const std::vector<std::string> texte = contrainte->Profil()->TexteProfil("");
  ASSERT_FALSE(texte.empty());
  EXPECT_NE(texte.front().find("TContrainteNotee"), std::string::npos) << texte.front();
}

TEST(Violable, SansEcartEntreMatinEtSoirPasDePlageDeDejeuner) {
  const TypeInfoGrilleCalcul info = GrilleHuitPlaces();
  TContexteContraintes contexte(info);
  // The violable is built without a base, so the resource number 9 expected below can reach it
  // only through the context attached to the grid.
  contexte.RessourceAEvaluer = {Salle, 9};
  TValeursPlaces grille(info);
  grille.Contexte = &contexte;
  TViolable violable(nullptr, DiagMaximumHoraireRessourceJourneeAB);
  violable.PreparerViolation(grille, DomaineDe({3}));
  EXPECT_EQ(violable.PreViolation.FIdentite.FNumeroRessource, 9u);
  EXPECT_EQ(violable.PreViolation.FDureeDP, 40u);
  EXPECT_TRUE(violable.DeltaSeuilViolation.FRespecte);
  // Places 17 to 19 are inclusive, hence a duration of 3, and with eight places a day 17 / 8 gives
  // day 2. Equal lunch bounds 4 and 4 make an empty window, so its start stays at 40, outside the
  // week, instead of 2 * 8 + 4 = 20.
  violable.PlagerViolation(17, 19, pvJournee, 4, 4);
  EXPECT_EQ(violable.PreViolation.FDebutDP, 40u);
  EXPECT_EQ(violable.PreViolation.FIdentite.FPremierJour, 2);
  EXPECT_EQ(violable.PreViolation.FDureeComplicite, 3u);
  // With bounds 4 and 5 the window is one place long and starts at 2 * 8 + 4 = 20.
  violable.PlagerViolation(17, 19, pvJournee, 4, 5);
  EXPECT_EQ(violable.PreViolation.FDebutDP, 20u);
  EXPECT_EQ(violable.PreViolation.FDureeDP, 1u);
}

// A cousin constraint that counts in one borrowed grid and fails on one cousin.
class TContrainteCousinEssai : public TContrainteIndirecteCours {
 public:
  TContrainteCousinEssai(TBaseXiMrv& ABase, uint32_t ACoursQuiEchoue)
      : TContrainteIndirecteCours(&ABase, {DiagPicOccupation}, DiagAucun),
        FCoursQuiEchoue(ACoursQuiEchoue) {
    // Asks for the single intermediate grid that the set lends during a pass;
    // ValeursIntermediaires() is null again outside it.
    SetNombreValeursIntermediaires(1);
  }
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    // The cousin isn't a parameter: the set moves the course table to it before this call, and the
    // constraint reads the current record.
    const uint32_t cours = TableDeBase<TXiCours>(*FBaseXiMrv).Courant().NumeroArticleCourant();
    Vus.push_back(cours);
    // Keeps the address beyond the loan, so that a test can check afterwards that the grid was
    // detached from its place values.
    Emprunte = ValeursIntermediaires();
    // Thrown after the cousin and the grid are noted but before the place is forbidden, which
    // leaves the set to clean up in the middle of a loan.
    if (cours == FCoursQuiEchoue) throw std::runtime_error("cousin en échec");
    AValeursPlaces.InterdirePlace(ADomaine, 0, DiagPicOccupation, DiagnoPourRessource, false);
  }
  std::vector<uint32_t> Vus;
  TValeursIntermediaires* Emprunte = nullptr;

 private:
  // The tests pass 0 when no cousin should fail.
  uint32_t FCoursQuiEchoue;
};

class ContraintesDeCousins : public ::testing::Test {
 protected:
  ContraintesDeCousins() : FInfo(GrilleHuitPlaces()), FValeurs(FInfo) {
    TypeProfesseur professeur = FEssai.Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = FEssai.NouvelIdent();
    FProf = FEssai.Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    FEvalue = Cours(DomaineDe({1, 2}));
    FPremier = Cours(DomaineDe({1, 2}));
    // Shares the teacher but no week with the evaluated weeks 1 and 2, so it is a cousin that a
    // pass must skip.
    FSecond = Cours(DomaineDe({7}));
    FRelationPremier = FEssai.Lien(FPremier, Professeur, FProf);
    FRelationSecond = FEssai.Lien(FSecond, Professeur, FProf);
    auto contexte = std::make_unique<TContexteContraintesCours>(*FEssai.Base, false);
    contexte->InfoBase = FInfo;
    contexte->CoursAEvaluer = {FEvalue, 1, 0, FInfo.PlacesParSemaine};
    contexte->RessourceAEvaluer = {Professeur, FProf};
    // The context is filled in before this move, which leaves the local pointer null; FValeurs is
    // then initialised on the context now owned by the set.
    FJeu = std::make_unique<TJeuDeContraintes>(FEssai.Base.get(), std::move(contexte),
                                               TypeDiagnostics());
    FValeurs.Initialiser(&FJeu->Contexte(), nullptr, nullptr, TypeDomaine::Plein(), false);
  }
  uint32_t Cours(const TypeDomaine& ASemaines) {
    const uint32_t numero = FEssai.Cours();
    TypeCours ligne = FEssai.Table<TXiCours>().Donnees(numero);
    ligne.Duree = 1;
    ligne.DomaineCours = ASemaines;
    ligne.DomainePotentiel = ASemaines;
    // Donnees gives a row that is edited locally; the new duration and weeks count for the table
    // only once Modifier writes them back.
    FEssai.Table<TXiCours>().Modifier(numero, ligne);
    return numero;
  }
  TContrainteCousinEssai& Ajouter(uint32_t ACoursQuiEchoue) {
    std::vector<std::unique_ptr<TContrainte>> contraintes;
    contraintes.push_back(std::make_unique<TContrainteCousinEssai>(*FEssai.Base, ACoursQuiEchoue));
    // The reference is taken before the move and remains valid for as long as the set keeps the
    // constraint.
    auto& contrainte = static_cast<TContrainteCousinEssai&>(*contraintes.back());
    FJeu->AjouterContraintes(ncContrainteDeCousin, std::move(contraintes));
    return contrainte;
  }

  essai::TBaseCalculEssai FEssai;
  TypeInfoGrilleCalcul FInfo;
  TValeursPlaces FValeurs;
  // What the direct constraints note; it outlives the set, whose constraints note their end.
  std::vector<std::string> FJournal;
  // Declared after FEssai so that the set and its constraints are destroyed before the base they
  // point to.
  std::unique_ptr<TJeuDeContraintes> FJeu;
  uint32_t FProf = 0;
  uint32_t FEvalue = 0;
  uint32_t FPremier = 0;
  uint32_t FSecond = 0;
  uint32_t FRelationPremier = 0;
  uint32_t FRelationSecond = 0;
};

TEST_F(ContraintesDeCousins, UnCousinHorsDesSemainesEvalueesNeToucheRien) {
  TContrainteCousinEssai& contrainte = Ajouter(0);
  FJeu->AppliquerContraintesRessource(FValeurs, DomaineDe({1, 2}),
                                      {FRelationPremier, FRelationSecond});
  // Both relations are handed over, but week 7 doesn't meet weeks 1 and 2: the second course is
  // never made current, and place 0 is closed on the two evaluated weeks by the first one alone.
  EXPECT_EQ(contrainte.Vus, std::vector<uint32_t>{FPremier});
  EXPECT_EQ(FValeurs.PlacesImpossibles(0), DomaineDe({1, 2}));
  ASSERT_NE(contrainte.Emprunte, nullptr);
  EXPECT_EQ(contrainte.Emprunte->ValeursPlaces(), nullptr);
  EXPECT_EQ(contrainte.ValeursIntermediaires(), nullptr);
}

// A failing cousin once left the borrowed grid attached and the tables on the cousin.
TEST_F(ContraintesDeCousins, UnCousinEnEchecRendTout) {
  TContrainteCousinEssai& contrainte = Ajouter(FPremier);
  auto& cours = FEssai.Table<TXiCours>();
  auto& relations = FEssai.Table<TXiRelationCoursRessource>();
  // Both tables are put on records other than those the pass visits, FEvalue instead of FPremier
  // and the second relation instead of the first. A position left on the cousin would therefore
  // show.
  ASSERT_TRUE(cours.Courant().Acceder(FEvalue));
  ASSERT_TRUE(relations.Courant().Acceder(FRelationSecond));
  EXPECT_THROW(FJeu->AppliquerContraintesRessource(FValeurs, DomaineDe({1, 2}), {FRelationPremier}),
               std::runtime_error);
  EXPECT_EQ(cours.Courant().NumeroArticleCourant(), FEvalue);
  EXPECT_EQ(relations.Courant().NumeroArticleCourant(), FRelationSecond);
  ASSERT_NE(contrainte.Emprunte, nullptr);
  EXPECT_EQ(contrainte.Emprunte->ValeursPlaces(), nullptr);
  EXPECT_EQ(contrainte.ValeursIntermediaires(), nullptr);
  EXPECT_TRUE(contrainte.PlacesOuCousinGenantParJour.empty());
}

// Only the constraints applied over cousins run at the cousin level; a direct one put there is
// left alone.
TEST_F(ContraintesDeCousins, UneContrainteDirecteAuNiveauDesCousinsNEstPasAppliquee) {
  std::vector<std::unique_ptr<TContrainte>> directes;
  directes.push_back(std::make_unique<TContrainteNotee>(TypeDiagnostics{}, FJournal, "directe"));
  FJeu->AjouterContraintes(ncContrainteDeCousin, std::move(directes));
  // A cousin constraint at the same level proves that the pass did run, so the empty journal means
  // that the direct one was skipped.
  TContrainteCousinEssai& contrainte = Ajouter(0);
  FJeu->AppliquerContraintesRessource(FValeurs, DomaineDe({1, 2}), {FRelationPremier});
  EXPECT_EQ(contrainte.Vus, std::vector<uint32_t>{FPremier});
  EXPECT_TRUE(FJournal.empty());
}

// A course constraint reads its set's course context, and refuses a set of another context.
TEST_F(ContraintesDeCousins, UneContrainteDeCoursRefuseUnAutreContexte) {
  TContrainteCousinEssai& contrainte = Ajouter(0);
  // Converted to the base type so that both sides compare as the same pointer type.
  EXPECT_EQ(static_cast<TContexteContraintes*>(&contrainte.ContexteCours()), &FJeu->Contexte());
  // This set carries the plain context rather than the course one. Adding the constraint is
  // accepted; the refusal comes as std::bad_cast when the course context is asked for.
  TJeuDeContraintes autre(FEssai.Base.get(), std::make_unique<TContexteContraintes>(FInfo),
                          TypeDiagnostics());
  std::vector<std::unique_ptr<TContrainte>> contraintes;
  contraintes.push_back(std::make_unique<TContrainteCousinEssai>(*FEssai.Base, 0));
  auto& ailleurs = static_cast<TContrainteCousinEssai&>(*contraintes.back());
  autre.AjouterContraintes(ncContrainteDeCousin, std::move(contraintes));
  EXPECT_THROW(ailleurs.ContexteCours(), std::bad_cast);
}

// A place of a day and the weeks written there.
struct TypeEcritureGenant {
  uint32_t Jour;
  uint32_t Place;
  TypeDomaine Semaines;
};

// A cousin constraint that writes into its day tables at each cousin, and notes what they held
// as each pass began and once written.
class TContrainteGenantsEcrits : public TContrainteIndirecteCours {
 public:
  TContrainteGenantsEcrits(TBaseXiMrv& ABase, std::vector<TypeEcritureGenant> AEcritures)
      : TContrainteIndirecteCours(&ABase, {DiagPicOccupation}, DiagAucun),
        FEcritures(std::move(AEcritures)) {}
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    // The base call prepares the day tables, so the snapshot has to come after it to show what a
    // new pass really starts from.
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    AuDebut.push_back(Contenu(AValeursPlaces.InfoBase()));
  }
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine&) override {
    for (const TypeEcritureGenant& ecriture : FEcritures)
      PlacesOuCousinGenantParJour[ecriture.Jour]->Ajouter(ecriture.Semaines, ecriture.Place);
    Ecrits.push_back(Contenu(AValeursPlaces.InfoBase()));
  }
  // Every place of every day with its weeks, read as the constraints read them.
  std::vector<TypeEcritureGenant> Contenu(const TypeInfoGrilleCalcul& AInfo) const {
    // Days are walked in order and places in order within them, so the result is sorted by day,
    // then place. A day without a table and a place without weeks add nothing.
    std::vector<TypeEcritureGenant> contenu;
    for (uint32_t jour = 0; jour < AInfo.JoursParSemaine; ++jour) {
      const TTableauDomaine* table = GenantsDuJour(jour);
      if (!table) continue;
      for (uint32_t place = 0; place < table->GetCount(); ++place)
        if (!table->GetDomaine(place).EstVide())
          contenu.push_back({jour, place, table->GetDomaine(place)});
    }
    return contenu;
  }
  std::vector<std::vector<TypeEcritureGenant>> AuDebut;
  std::vector<std::vector<TypeEcritureGenant>> Ecrits;

 private:
  std::vector<TypeEcritureGenant> FEcritures;
};

struct CasGenantsEcrits {
  const char* nom;
  std::vector<TypeEcritureGenant> ecritures;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const CasGenantsEcrits& ACas, std::ostream* AFlux) {
  *AFlux << ACas.nom;
}

// Drops the weeks, so the comparisons below are about which places were written and not on which
// weeks.
std::vector<std::pair<uint32_t, uint32_t>> Places(const std::vector<TypeEcritureGenant>& AListe) {
  std::vector<std::pair<uint32_t, uint32_t>> places;
  for (const TypeEcritureGenant& ecriture : AListe)
    places.emplace_back(ecriture.Jour, ecriture.Place);
  return places;
}

class ContraintesDeCousinsGenants : public ContraintesDeCousins,
                                    public ::testing::WithParamInterface<CasGenantsEcrits> {};

// The day tables serve again from one pass to the next: each pass starts with every place of
// every day empty, whatever the one before wrote, and reads what it writes.
TEST_P(ContraintesDeCousinsGenants, ChaquePassageCommenceSansGenants) {
  std::vector<std::unique_ptr<TContrainte>> contraintes;
  contraintes.push_back(
      std::make_unique<TContrainteGenantsEcrits>(*FEssai.Base, GetParam().ecritures));
  auto& contrainte = static_cast<TContrainteGenantsEcrits&>(*contraintes.back());
  FJeu->AjouterContraintes(ncContrainteDeCousin, std::move(contraintes));
  // The same constraint runs three times over one cousin, which gives one snapshot at the start
  // and one after writing per pass. Anything left by a pass would appear in the next AuDebut.
  for (int passage = 0; passage < 3; ++passage)
    FJeu->AppliquerContraintesRessource(FValeurs, DomaineDe({1, 2}), {FRelationPremier});
  ASSERT_EQ(contrainte.AuDebut.size(), 3u);
  ASSERT_EQ(contrainte.Ecrits.size(), 3u);
  std::vector<std::pair<uint32_t, uint32_t>> attendues = Places(GetParam().ecritures);
  // Brings the written list to the form Contenu returns: (1,7), (1,0) becomes (1,0), (1,7), and
  // (3,5) written twice counts once.
  std::sort(attendues.begin(), attendues.end());
  attendues.erase(std::unique(attendues.begin(), attendues.end()), attendues.end());
  for (size_t passage = 0; passage < 3; ++passage) {
    EXPECT_TRUE(contrainte.AuDebut[passage].empty()) << "passage " << passage;
    EXPECT_EQ(Places(contrainte.Ecrits[passage]), attendues) << "passage " << passage;
  }
  EXPECT_TRUE(contrainte.PlacesOuCousinGenantParJour.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ContraintesDeCousinsGenants,
    ::testing::Values(
        CasGenantsEcrits{"Aucune", {}}, CasGenantsEcrits{"UnePlace", {{2, 3, DomaineDe({1})}}},
        CasGenantsEcrits{"PremiereEtDernierePlacesDuJour",
                         {{1, 7, DomaineDe({2})}, {1, 0, DomaineDe({1, 2})}}},
        CasGenantsEcrits{"PremierEtDernierJours", {{4, 7, DomaineDe({1})}, {0, 0, DomaineDe({2})}}},
        CasGenantsEcrits{"MemePlaceDeuxFois", {{3, 5, DomaineDe({1})}, {3, 5, DomaineDe({2})}}},
        CasGenantsEcrits{"ToutUnJour",
                         {{2, 0, DomaineDe({1})},
                          {2, 1, DomaineDe({1})},
                          {2, 2, DomaineDe({1})},
                          {2, 3, DomaineDe({1})},
                          {2, 4, DomaineDe({1})},
                          {2, 5, DomaineDe({1})},
                          {2, 6, DomaineDe({1})},
                          {2, 7, DomaineDe({1})}}}),
    [](const ::testing::TestParamInfo<CasGenantsEcrits>& AInfo) {
      // GoogleTest builds the test name from this, so case names must be unique and made of
      // letters, digits or underscores.
      return std::string(AInfo.param.nom);
    });

}  // namespace
}  // namespace calvane
