// Sites, guardians' situations and coefficient simulations over a base built in code: a deleted
// site hands its rooms to the main site and loses its journeys, a situation leaves its links and
// guardians, a simulation is copied for a teacher with the classes they lead only.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationClasseSimulation.h"
#include "schooldata/parametres/ParametresSite.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_RelationProfessionSituation.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_TrajetSite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/cours/ImplServiceMrv_Cours_Direct.h"
#include "services/notation/ImplServiceMrv_CoefficientGeneral.h"
#include "services/relations/ImplServiceMrv_RelationProfessionSituation.h"
#include "services/responsables/ImplServiceMrv_Responsable.h"
#include "services/responsables/ImplServiceMrv_ResponsableGEP.h"
#include "services/salles/ImplServiceMrv_Salle.h"
#include "services/sites/ServicesReferentiels.h"
#include "services/structure/ImplServiceMrv_RelationClasseSimulation.h"
#include "services/tests/relations/ServicesDecritsEssai.h"
#include "storage/tests/ServiceCoursEssai.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

using TEtatSites = std::map<std::string, uint32_t>;

// Registers the site, situation and simulation services with the services their deletions and
// copies rely on, over one base. The tests write rows directly, call one of the three services and
// read the tables back.
class SitesSituationsSimulations : public essai::TServicesDecritsEssai {
 protected:
  SitesSituationsSimulations() {
    EnregistrerServicesReferentiels();
    FSites = Service<TServiceSite>();
    FSituations = Service<TServiceSituation>();
    FSimulations = Service<TServiceSimulation>();
    Service<TServiceTrajetSite>();
    Service<TServiceResponsable>();
    Service<TServiceResponsableGEP>();
    Service<TServiceCoefficientGeneral>();
    Service<TServiceRelationClasseSimulation>();
    Service<TServiceRelationProfessionSituation>();
    Service<TServiceSalle>();
    // The list goes to the base once the services above are in it, so a deletion can find those
    // that look after the dependent rows.
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
  }
  ~SitesSituationsSimulations() override { TSetupBaseXi::SetServices(*FEssai.FBase, nullptr); }

  template <class X>
  X& T() {
    return FEssai.Table<X>();
  }
  // A new row each time, whatever Ident the given one carries.
  template <class X>
  uint32_t Ligne(typename X::TypeArticle AArticle) {
    // Clearing the number lets a test change a field of one article and store it again as a second
    // row.
    AArticle.Ident = 0;
    return essai::CreerSansControle(T<X>(), AArticle);
  }
  template <class X>
  uint32_t Vivant(uint32_t ANumero) {
    // Gives the number back while the row exists and 0 once it is gone, so a snapshot can hold
    // both cases in one value.
    return T<X>().ArticleExiste(ANumero) ? ANumero : 0;
  }
  // The site is written to the row directly, so no site or room service takes part in the setup.
  uint32_t Salle(const std::string& ANom, uint32_t ASite) {
    const uint32_t salle = FEssai.NouvelleSalle(ANom);
    TypeSalle ligne = T<TXiSalle>().Donnees(salle);
    ligne.NumeroSite = ASite;
    T<TXiSalle>().Modifier(salle, ligne);
    return salle;
  }
  uint32_t SiteDe(uint32_t ASalle) { return T<TXiSalle>().Donnees(ASalle).NumeroSite; }

  TRef<TServiceSite> FSites;
  TRef<TServiceSituation> FSituations;
  TRef<TServiceSimulation> FSimulations;
};

// A course facade that notes the site changes asked of it and answers its refusal.
class TCoursSiteEssai : public TObjetInterfacable, public TServiceCoursNonAttendu {
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCours)

 public:
  // Notes the call as text, for example "12 site 0 annuel" for course 12. The last word is added
  // only for an annual effective date that permits the action over the full domain. The site of
  // the courses is not changed, and an empty Refus means the change is accepted.
  TypeRefusMultiple ModifierSite(const TypeDateEffet& ADateEffet,
                                 const std::vector<uint32_t>& AListeCours,
                                 const TypeDomaine& ADomaine, uint32_t ASite) override {
    std::string appel;
    for (uint32_t cours : AListeCours) appel += std::to_string(cours) + " ";
    appel += "site " + std::to_string(ASite);
    if (ADateEffet.EstAnnuel() && ADateEffet.PermetAction && ADomaine == TypeDomaine::Plein())
      appel += " annuel";
    Appels.push_back(appel);
    return Refus;
  }
  // One entry per call, so its size also tells how often the facade was asked.
  std::vector<std::string> Appels;
  TypeRefusMultiple Refus;
};

// The main site and two more, each with a room, and the journeys of every pair.
class SuppressionSite : public SitesSituationsSimulations {
 protected:
  SuppressionSite() {
    FPrincipal = T<TXiSite>().SitePrincipal();
    FSites->Creer("Annexe", 0x00FF00, FAnnexe);
    FSites->Creer("Gymnase", 0x0000FF, FGymnase);
    FSalleAnnexe = Salle("A1", FAnnexe);
    FSalleAnnexe2 = Salle("A2", FAnnexe);
    FSalleGymnase = Salle("G1", FGymnase);
    // The journeys come last because they are made from the sites that exist at that moment: three
    // sites give 3 × 2 = 6, one for each direction.
    ServiceDe<IServiceTrajetSite>(*FSites)->CreerDesSitesExistants();
  }
  // The (from, to) of every journey, by number.
  std::vector<std::tuple<uint32_t, uint32_t>> Trajets() {
    // The pairs keep the order of the table's numbers, and the test of the deletion compares them
    // in that order.
    std::vector<std::tuple<uint32_t, uint32_t>> trajets;
    for (uint32_t numero : T<TXiTrajetSite>().ListeNumeros())
      trajets.emplace_back(T<TXiTrajetSite>().Donnees(numero).NumeroSiteA,
                           T<TXiTrajetSite>().Donnees(numero).NumeroSiteB);
    return trajets;
  }
  // A placed course of the site over the year.
  uint32_t CoursDeSite(uint32_t ASite) {
    const uint32_t cours = FEssai.NouveauCours(2, essai::SemainesBaseXiMrv(1, 52));
    TypeCours ligne = T<TXiCours>().Donnees(cours);
    ligne.NumeroSite = ASite;
    // The site is set in the table, so the course facade, which the tests watch, is not called
    // during the setup.
    T<TXiCours>().Modifier(cours, ligne);
    return cours;
  }
  // Gathers in one value what a deletion may touch, so a single comparison shows either the whole
  // effect or that nothing changed. Journeys are only counted here.
  TEtatSites Instantane() {
    return {{"A1", SiteDe(FSalleAnnexe)},
            {"A2", SiteDe(FSalleAnnexe2)},
            {"G1", SiteDe(FSalleGymnase)},
            {"trajets", static_cast<uint32_t>(Trajets().size())},
            {"annexe", Vivant<TXiSite>(FAnnexe)}};
  }

  uint32_t FPrincipal = 0;
  uint32_t FAnnexe = 0;
  uint32_t FGymnase = 0;
  uint32_t FSalleAnnexe = 0;
  uint32_t FSalleAnnexe2 = 0;
  uint32_t FSalleGymnase = 0;
};

TEST_F(SuppressionSite, ItsRoomsGoToTheMainSiteAndItsJourneysGo) {
  ASSERT_NE(FPrincipal, 0u);
  ASSERT_EQ(Trajets().size(), 6u);
  // This is a copy of the row as the service created it. A site made through Creer must carry the
  // user origin.
  const TypeSite annexe = T<TXiSite>().Donnees(FAnnexe);
  EXPECT_EQ(std::make_tuple(annexe.Nom, annexe.Couleur, annexe.OrigineCreation),
            std::make_tuple(std::string("Annexe"), TColor{0x00FF00}, OCS_Utilisateur));
  FSites->Supprimer(FAnnexe);
  // Four of the six journeys start or end at the annex, so two remain, one each way between the
  // main site and the gymnasium. Both annex rooms move and the gymnasium's room stays.
  EXPECT_EQ(Instantane(), (TEtatSites{{"A1", FPrincipal},
                                      {"A2", FPrincipal},
                                      {"G1", FGymnase},
                                      {"trajets", 2},
                                      {"annexe", 0}}));
  EXPECT_EQ(Trajets(), (std::vector<std::tuple<uint32_t, uint32_t>>{{FPrincipal, FGymnase},
                                                                    {FGymnase, FPrincipal}}));
  EXPECT_EQ(Message([&] { FSites->Supprimer(FAnnexe); }), "Article inexistant");
}

TEST_F(SuppressionSite, TheMainSiteIsTheDefaultRowAndNeverGoes) {
  const TEtatSites avant = Instantane();
  EXPECT_EQ(Message([&] { FSites->Supprimer(FPrincipal); }),
            "Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_TRUE(T<TXiSite>().ArticleExiste(FPrincipal));
  // The refusal comes without side effects: rooms, journeys and the annex are as they were.
  EXPECT_EQ(Instantane(), avant);
  // Every site may be changed, the main one too.
  FSites->ModifierNom(FPrincipal, "Cité scolaire");
  // The annex is left out of the array, so its unchanged colour shows that just the listed sites
  // are touched.
  FSites->ModifierCouleurTableau({FPrincipal, FGymnase}, 0x123456, OOT_AnnulerSiErreur);
  EXPECT_EQ(T<TXiSite>().Donnees(FPrincipal).Nom, "Cité scolaire");
  EXPECT_EQ(T<TXiSite>().Donnees(FGymnase).Couleur, 0x123456);
  EXPECT_EQ(T<TXiSite>().Donnees(FAnnexe).Couleur, 0x00FF00);
}

TEST_F(SuppressionSite, ItsCoursesGoOnNoSiteThroughTheCourseFacadeTheOthersStay) {
  // A site that has courses needs the course services for its deletion, so the real ones are
  // created here. The other tests have no course on the site or install a double.
  TServiceInvocable::CreerService<TAPICoursNormal>(FListe, 0u, *FImage.Ruz, *FEssai.FBase);
  Service<TServiceCoursDirect>();
  const uint32_t annexe = CoursDeSite(FAnnexe);
  const uint32_t annexe2 = CoursDeSite(FAnnexe);
  const uint32_t gymnase = CoursDeSite(FGymnase);
  FSites->Supprimer(FAnnexe);
  EXPECT_EQ(Vivant<TXiSite>(FAnnexe), 0u);
  // Unlike the rooms, the courses do not go to the main site: 0 means no site.
  EXPECT_EQ(T<TXiCours>().Donnees(annexe).NumeroSite, 0u);
  EXPECT_EQ(T<TXiCours>().Donnees(annexe2).NumeroSite, 0u);
  EXPECT_EQ(T<TXiCours>().Donnees(gymnase).NumeroSite, FGymnase);
  // The count shows that the courses lost their site and were not deleted with it.
  EXPECT_EQ(T<TXiCours>().NombreArticles(), 3);
}

TEST_F(SuppressionSite, ACourseChangeRefusedUndoesTheWholeDeletion) {
  const TRef<TCoursSiteEssai> facade = Creer<TCoursSiteEssai>();
  // One refusal entry is enough for the deletion to count the course change as failed.
  facade->Refus = {{CODE_REFUS_ANORMAL, {0}}};
  const TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(IServiceCours::IID);
  proxy->SetImplementation(facade);
  FListe.SetProxy(IServiceCours::IID, proxy);
  const uint32_t cours = CoursDeSite(FAnnexe);
  // A course on another site must not appear in the call that the facade notes.
  CoursDeSite(FGymnase);
  const TEtatSites avant = Instantane();
  EXPECT_EQ(Message([&] { FSites->Supprimer(FAnnexe); }),
            "Erreur(s) lors de la suppression d'un article");
  // Rooms, journeys and the annex itself are all back, so the deletion is undone as a whole and
  // not just at its last step.
  EXPECT_EQ(Instantane(), avant);
  EXPECT_EQ(T<TXiCours>().Donnees(cours).NumeroSite, FAnnexe);
  // Asked once, for the site's course alone, to go on no site every week from the year's start.
  EXPECT_EQ(facade->Appels, std::vector<std::string>{std::to_string(cours) + " site 0 annuel"});
}

TEST_F(SuppressionSite, AJourneyThatCannotGoLeavesTheRoomsWhereTheyWere) {
  const TEtatSites avant = Instantane();
  // The journeys' service is missing: after the rooms moved, the journeys cannot go.
  FListe.Vider();
  // Only the site service is created again, which leaves the list without the one that deletes
  // journeys.
  FSites = Service<TServiceSite>();
  // Any message will do: what counts is that the failure reaches the caller and that the
  // gymnasium's room is on its old site afterwards.
  EXPECT_NE(Message([&] { FSites->Supprimer(FGymnase); }), "");
  EXPECT_EQ(Instantane(), avant);
}

// Records the parameter changes the site block hands to it.
class TModificationsSite : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  CALVANE_CLASSE(TModificationsSite, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IPersistanceParametresBase)

 public:
  // Keeps the index of the changed parameter and drops the values, as the test needs just the
  // number of changes.
  void EnregistrerModification(int32_t AIndice, const TypeTableauParametres&, bool) override {
    FIndices.push_back(AIndice);
  }
  bool ModificationAutorisee() override { return false; }
  int32_t GetModeBase() override { return 0; }
  void GetNomBase(std::string& ANom) override { ANom = "essai"; }
  bool EstChargee() override { return true; }

  std::vector<int32_t> FIndices;
};

TEST_F(SitesSituationsSimulations, AParameterSetToItsValueRecordsNoChange) {
  TParametresSite& parametres = ParametresDeBase<TParametresSite>(*FEssai.FBase);
  // The original persistence is kept and put back before the final checks, so the base does not go
  // on using the test's recorder.
  const TRef<IPersistanceParametresBase> ancienne = parametres.Persistance();
  const TRef<TModificationsSite> modifications = Creer<TModificationsSite>();
  parametres.SetPersistance(modifications);
  const int32_t actuel = parametres.GetMaxChangements(grsEleve);
  // Writing the current value must reach no persistence at all.
  FSites->ModifierMaxChangements(grsEleve, actuel);
  EXPECT_TRUE(modifications->FIndices.empty());
  // The five calls from here on each have to record one change. New values are derived from the
  // current ones where possible, by adding or negating, so they differ whatever the base starts
  // with. The activation kind is a fixed value and must not be the current one already.
  FSites->ModifierMaxChangements(grsEleve, actuel + 2);
  FSites->ModifierMaxChangementsHebdo(grsProfesseur,
                                      parametres.GetMaxChangementsHebdo(grsProfesseur) + 1);
  FSites->ModifierGenreActivation(TypeGenreActivation::SurPauses);
  FSites->ModifierActivationPause(gpsPause2, !parametres.GetActivationPause(gpsPause2));
  FSites->ModifierPositionPause(gpsPause3, parametres.GetPositionPause(gpsPause3) + 1);
  parametres.SetPersistance(ancienne);
  EXPECT_EQ(parametres.GetMaxChangements(grsEleve), actuel + 2);
  EXPECT_EQ(parametres.GetGenreActivation(), TypeGenreActivation::SurPauses);
  // Exactly five: a setter that recorded twice, or not at all, would be caught.
  EXPECT_EQ(modifications->FIndices.size(), 5u);
}

TEST_F(SitesSituationsSimulations, ASituationLeavesItsLinksAndGuardiansThenGoes) {
  uint32_t situation = 0;
  FSituations->Creer("Occupe un emploi", "Emploi", situation);
  uint32_t autre = 0;
  FSituations->Creer("Retraité", "Retraité", autre);
  EXPECT_EQ(T<TXiSituation>().Donnees(situation).LibelleCourt, "Emploi");
  TypeProfession profession = T<TXiProfession>().NouvelArticle();
  profession.LibelleLong = "Boulanger";
  const uint32_t boulanger = Ligne<TXiProfession>(profession);
  const uint32_t lien = Ligne<TXiRelationProfessionSituation>({0, boulanger, situation});
  // The same profession is linked to a second situation. This link has to survive, which shows
  // that links are chosen by situation and not by profession.
  const uint32_t lienAutre = Ligne<TXiRelationProfessionSituation>({0, boulanger, autre});
  TypeResponsable responsable = T<TXiResponsable>().NouvelArticle();
  responsable.Nom = "Martin";
  responsable.NumeroSituation = situation;
  const uint32_t parent = Ligne<TXiResponsable>(responsable);
  // The second guardian table refers to situations on its own, so its rows have to be cleared as
  // well.
  TypeResponsableGEP national = T<TXiResponsableGEP>().NouvelArticle();
  national.NumeroSituation = situation;
  // The qualified name calls the Creer of TCustomXi, which takes the row by pointer.
  const uint32_t parentGEP = T<TXiResponsableGEP>().TCustomXi::Creer(&national);

  FSituations->Supprimer(situation);
  // Two meanings of 0 meet in this map: for the links and the situation the row is gone, while for
  // the two guardians the row remains with its situation cleared.
  EXPECT_EQ(
      (TEtatSites{{"lien", Vivant<TXiRelationProfessionSituation>(lien)},
                  {"autre lien", Vivant<TXiRelationProfessionSituation>(lienAutre)},
                  {"responsable", T<TXiResponsable>().Donnees(parent).NumeroSituation},
                  {"responsable GEP", T<TXiResponsableGEP>().Donnees(parentGEP).NumeroSituation},
                  {"situation", Vivant<TXiSituation>(situation)}}),
      (TEtatSites{{"lien", 0},
                  {"autre lien", lienAutre},
                  {"responsable", 0},
                  {"responsable GEP", 0},
                  {"situation", 0}}));
  EXPECT_EQ(Message([&] { FSituations->Supprimer(situation); }), "Article inexistant");
}

// A school simulation over two classes, one led by the teacher, and three coefficients of which
// two share a subject.
class DuplicationSimulation : public SitesSituationsSimulations {
 protected:
  // Builds the source simulation and the teachers and classes that the copies are compared on. The
  // order of the coefficients matters, because a copy takes the last one of each subject.
  DuplicationSimulation() {
    // Copies land in the base's first grading period.
    if (!T<TXiPeriodeNotation>().ArticleExiste(1))
      Ligne<TXiPeriodeNotation>(T<TXiPeriodeNotation>().NouvelArticle());
    TypeProfesseur professeur = T<TXiProfesseur>().NouvelArticle();
    professeur.Nom = "Petit";
    FProfesseur = Ligne<TXiProfesseur>(professeur);
    // The article is reused with another name, and Ligne stores it under a new number, so this is
    // a second teacher.
    professeur.Nom = "Grand";
    FSansClasse = Ligne<TXiProfesseur>(professeur);
    FClasseMenee = FEssai.NouvelleClasse("3A");
    FAutreClasse = FEssai.NouvelleClasse("3B");
    // Petit leads 3A. Grand gets no such row and stands for the teacher without a class.
    Ligne<TXiRelationClassePP>({0, FClasseMenee, FProfesseur});
    // Teacher 0 makes this a simulation of the school, belonging to no teacher.
    FSimulations->Creer(0, "Brevet", FSource);
    Ligne<TXiRelationClasseSimulation>({0, FSource, FClasseMenee});
    Ligne<TXiRelationClasseSimulation>({0, FSource, FAutreClasse});
    FMaths = FEssai.NouvelleMatiere("Maths");
    FFrancais = FEssai.NouvelleMatiere("Français");
    Coefficient(FMaths, FClasseMenee, 512);
    // The same subject again with another class and value: 768 is the later row, so it is the one
    // a copy must show.
    Coefficient(FMaths, FAutreClasse, 768);
    Coefficient(FFrancais, 0, 256);
  }
  void Coefficient(uint32_t AMatiere, uint32_t AClasse, uint16_t AValeur) {
    TypeCoefficientGeneral coefficient = T<TXiCoefficientGeneral>().NouvelArticle();
    coefficient.NumeroMatiere = AMatiere;
    coefficient.NumeroSimulation = FSource;
    coefficient.NumeroClasse = AClasse;
    // The source's rows are on period 0, so a period of 1 in a copy can come only from the
    // duplication.
    coefficient.NumeroPeriodeNotation = 0;
    coefficient.Coefficient = AValeur;
    Ligne<TXiCoefficientGeneral>(coefficient);
  }
  // Scans the whole link table and returns the classes in the order of the link numbers, so
  // comparisons depend on the order of creation.
  std::vector<uint32_t> Classes(uint32_t ASimulation) {
    std::vector<uint32_t> classes;
    auto& liens = T<TXiRelationClasseSimulation>();
    for (uint32_t lien : liens.ListeNumeros())
      if (liens.Donnees(lien).NumeroSimulation == ASimulation)
        classes.push_back(liens.Donnees(lien).NumeroClasse);
    return classes;
  }
  // Subject → (class, value, grading period).
  std::map<uint32_t, std::tuple<uint32_t, uint16_t, uint32_t>> Coefficients(uint32_t ASimulation) {
    std::map<uint32_t, std::tuple<uint32_t, uint16_t, uint32_t>> valeurs;
    auto& coefficients = T<TXiCoefficientGeneral>();
    for (uint32_t numero : coefficients.ListerParSimulation(ASimulation)) {
      const TypeCoefficientGeneral& c = coefficients.Donnees(numero);
      // A later coefficient of the same subject replaces the earlier one in the map. The source's
      // three rows therefore give two entries, with 768 for maths.
      valeurs[c.NumeroMatiere] = {c.NumeroClasse, c.Coefficient, c.NumeroPeriodeNotation};
    }
    return valeurs;
  }

  uint32_t FProfesseur = 0;
  uint32_t FSansClasse = 0;
  uint32_t FClasseMenee = 0;
  uint32_t FAutreClasse = 0;
  uint32_t FSource = 0;
  uint32_t FMaths = 0;
  uint32_t FFrancais = 0;
};

TEST_F(DuplicationSimulation, ATeacherLeadingNoClassGetsTheCoefficientsOnly) {
  // The copies go to period 1, so the comparison below would mean nothing without that row.
  ASSERT_TRUE(T<TXiPeriodeNotation>().ArticleExiste(1));
  uint32_t copie = 0;
  FSimulations->Dupliquer(FSource, FSansClasse, "Ma copie", copie);
  EXPECT_EQ(T<TXiSimulation>().Donnees(copie).NumeroProfesseur, FSansClasse);
  // The simulation is linked to two classes, but Grand leads neither, so no class link is copied.
  EXPECT_EQ(Classes(copie), std::vector<uint32_t>{});
  // One coefficient per subject, the last of the source's, on no class, in period 1.
  using C = std::tuple<uint32_t, uint16_t, uint32_t>;
  // For maths, 512 comes first and 768 last, so 768 is kept. The class becomes 0 even though the
  // source row had one.
  EXPECT_EQ(Coefficients(copie),
            (std::map<uint32_t, C>{{FMaths, C{0, 768, 1}}, {FFrancais, C{0, 256, 1}}}));
  // The source still has its two subjects, so the coefficients were copied and not moved.
  EXPECT_EQ(Coefficients(FSource).size(), 2u);
}

TEST_F(DuplicationSimulation, TheClassesCopiedAreTheTeachersOrAllForTheSchool) {
  uint32_t copie = 0;
  FSimulations->Dupliquer(FSource, FProfesseur, "Mes classes", copie);
  // Of the source's two classes, 3A alone is led by Petit.
  EXPECT_EQ(Classes(copie), std::vector<uint32_t>{FClasseMenee});
  uint32_t ecole = 0;
  FSimulations->Dupliquer(FSource, 0, "Toutes", ecole);
  // With teacher 0 there is no filter, and both classes are copied in the source's order.
  EXPECT_EQ(Classes(ecole), (std::vector<uint32_t>{FClasseMenee, FAutreClasse}));
  // Neither this simulation nor, further down, this teacher exists: an unknown number is refused
  // in both calls instead of giving an empty copy or an orphan simulation.
  EXPECT_EQ(Message([&] { FSimulations->Dupliquer(FSource + 100, 0, "X", ecole); }),
            "Article inexistant");
  uint32_t refusee = 0;
  EXPECT_EQ(Message([&] { FSimulations->Creer(FProfesseur + 100, "X", refusee); }),
            "Article inexistant");
}

TEST_F(DuplicationSimulation, ADeletedSimulationTakesItsCoefficientsAndClassLinks) {
  uint32_t autre = 0;
  // The copy is made before the deletion, to show that it owns its rows and does not share the
  // source's.
  FSimulations->Dupliquer(FSource, 0, "Copie", autre);
  FSimulations->Supprimer(FSource);
  EXPECT_FALSE(T<TXiSimulation>().ArticleExiste(FSource));
  EXPECT_TRUE(Coefficients(FSource).empty());
  EXPECT_TRUE(Classes(FSource).empty());
  // Two class links and two subjects are left on the copy, so the deletion was limited to the rows
  // of the source.
  EXPECT_EQ(Classes(autre).size(), 2u);
  EXPECT_EQ(Coefficients(autre).size(), 2u);
  EXPECT_EQ(Message([&] { FSimulations->Supprimer(FSource); }), "Article inexistant");
}

}  // namespace
}  // namespace calvane
