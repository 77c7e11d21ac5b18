/*
 * Checks which weight applies to a service for a given period, coefficient set and simulation,
 * with weights held in 256ths so that 256 means 1. The fixture builds a small school in order of
 * dependency: periods, then teacher, subject, classes and group, and last the services that refer
 * to them. Tests add coefficient, set and simulation rows and read them back through two query
 * objects of the same base. For a group service whose class shares carry different weights, one
 * query object answers 0xFFFF while the other takes the first share that has a weight.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/Requetes_Coefficient.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationEleveJeuCoefficient.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notation/TableMrv_Simulation.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {
namespace {

// A school base with the two first terms registered and a period of the
// school's own; one subject taught by one teacher in class A, and to group G
// whose class shares are in classes A and B.
class CoefficientsDeService : public ::testing::Test {
 protected:
  CoefficientsDeService() {
    // A period row has to exist before it can be registered as predefined, because the
    // registration takes the row number that Periode returns.
    FTrimestre1 = Periode("Trimestre 1", OCPN_Pre_Trimestre1);
    FPeriodes.DefinirPeriodePredefinie(FTrimestre1, PremierTrimestre);
    FTrimestre2 = Periode("Trimestre 2", OCPN_Pre_Trimestre2);
    FPeriodes.DefinirPeriodePredefinie(FTrimestre2, SecondTrimestre);
    // Given the user origin and not registered as predefined, so it keeps coefficients of its own
    // instead of being read through the first term.
    FPeriodeEcole = Periode("Stage de juin", OCPN_Utilisateur);

    TypeProfesseur prof = Table<TXiProfesseur>().NouvelArticle();
    prof.Ident = 11;
    prof.Nom = "P1";
    // The qualified name selects the base-class Creer, which takes the address of a row whose
    // Ident has been filled in by hand.
    FProf = Table<TXiProfesseur>().TCustomXi::Creer(&prof);
    TypeMatiere matiere = Table<TXiMatiere>().NouvelArticle();
    matiere.Ident = 21;
    matiere.Libelle = "Maths";
    FMatiere = Table<TXiMatiere>().TCustomXi::Creer(&matiere);
    FClasseA = Classe(41, "3A");
    FClasseB = Classe(42, "3B");
    TypeGroupe groupe = Table<TXiGroupe>().NouvelArticle();
    groupe.Ident = 51;
    groupe.NomCALVANE = "G";
    const uint32_t numeroGroupe = Table<TXiGroupe>().TCustomXi::Creer(&groupe);

    // The group service must come before its two shares, since each share stores the identifier of
    // that service as its parent. A class or group of 0 means that the service has none.
    FServiceDeClasse = Service(FClasseA, 0);
    FServiceDeGroupe = Service(0, numeroGroupe);
    FPartA = Service(FClasseA, numeroGroupe, FServiceDeGroupe);
    FPartB = Service(FClasseB, numeroGroupe, FServiceDeGroupe);
  }

  template <class X>
  X& Table() {
    return TableDeBase<X>(*FBase);
  }

  uint32_t Periode(const char* ALibelle, TypeOrigineCreationPeriodeNotation AOrigine) {
    TypePeriodeNotation periode = FPeriodes.NouvelArticle();
    periode.Libelle = ALibelle;
    periode.OrigineCreation = AOrigine;
    return FPeriodes.Creer(periode);
  }

  uint32_t Classe(uint32_t AIdent, const char* ANom) {
    TypeClasse classe = Table<TXiClasse>().NouvelArticle();
    classe.Ident = AIdent;
    classe.Nom = ANom;
    return Table<TXiClasse>().TCustomXi::Creer(&classe);
  }

  // A subject service; a share names the group service it belongs to.
  uint32_t Service(uint32_t AClasse, uint32_t AGroupe, uint32_t APere = 0) {
    TypeService service = FServices.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = FMatiere;
    service.NumeroProfesseur = FProf;
    service.NumeroClasse = AClasse;
    service.NumeroGroupe = AGroupe;
    // APere is a row number, while the row stores its parent by identifier, hence the conversion.
    // The value 0 skips it, since there is no parent row to look up.
    service.IdentServicePere = APere == 0 ? 0 : FServices.IdentDeNumero(APere);
    const uint32_t numero = FServices.Creer(service);
    // A service without a parent is stored as its own parent. Its identifier is read back from the
    // created row, so this takes a second write after the creation.
    if (APere == 0) {
      service = FServices.Donnees(numero);
      service.IdentServicePere = service.Ident;
      FServices.Modifier(numero, service);
    }
    return numero;
  }

  // APoids is in 256ths: 2 * 256 = 512 weighs 2. A set or simulation left at 0 means that the row
  // names none, and class 0 is used for the rows of a simulation. Rows with a duplicate key or a
  // missing reference make the creation throw.
  uint32_t Coefficient(uint16_t APoids, uint32_t AClasse, uint32_t APeriode, uint32_t AJeu = 0,
                       uint32_t ASimulation = 0) {
    TypeCoefficientGeneral coefficient = FCoefficients.NouvelArticle();
    coefficient.NumeroMatiere = FMatiere;
    coefficient.NumeroClasse = AClasse;
    coefficient.NumeroPeriodeNotation = APeriode;
    coefficient.NumeroJeuCoefficient = AJeu;
    coefficient.NumeroSimulation = ASimulation;
    coefficient.Coefficient = APoids;
    return FCoefficients.Creer(coefficient);
  }

  // A coefficient set of class A and a simulation of the teacher, for the
  // rows that name one.
  uint32_t Jeu() {
    // The label is fixed and labels are unique per class and period, so a test can call Jeu only
    // once.
    return Table<TXiJeuCoefficient>().Creer(
        TypeJeuCoefficient{0, FClasseA, FTrimestre1, "Options"});
  }
  // As with Jeu, one call per test: a second simulation labelled "Essai" for the same teacher
  // would be refused.
  uint32_t Simulation() { return Table<TXiSimulation>().Creer(TypeSimulation{0, "Essai", FProf}); }
  uint32_t Eleve(uint32_t AIdent) {
    TypeEleve eleve = Table<TXiEleve>().NouvelArticle();
    eleve.Ident = AIdent;
    // The name follows the identifier, so Eleve(7) stores "E7".
    eleve.Nom = "E" + std::to_string(AIdent);
    return Table<TXiEleve>().TCustomXi::Creer(&eleve);
  }

  // FBase must stay declared before the references below: members are initialised in declaration
  // order, and each reference is obtained through FBase. The references also stay valid only as
  // long as the base lives.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXiPeriodeNotation& FPeriodes = Table<TXiPeriodeNotation>();
  TXiService& FServices = Table<TXiService>();
  TXiCoefficientGeneral& FCoefficients = Table<TXiCoefficientGeneral>();
  TRequetesCoefficient& FRequetes = *FBase->Requetes<TRequetesCoefficient>();
  // Row numbers returned by the creation calls, not the Ident values such as 41 or 51 written into
  // the rows. The constructor body fills them after these defaults are applied.
  uint32_t FTrimestre1 = 0;
  uint32_t FTrimestre2 = 0;
  uint32_t FPeriodeEcole = 0;
  uint32_t FProf = 0;
  uint32_t FMatiere = 0;
  uint32_t FClasseA = 0;
  uint32_t FClasseB = 0;
  uint32_t FServiceDeClasse = 0;
  uint32_t FServiceDeGroupe = 0;
  uint32_t FPartA = 0;
  uint32_t FPartB = 0;
};

TEST_F(CoefficientsDeService, OnlyTheFirstTermAndTheSchoolsOwnPeriodsHoldCoefficients) {
  EXPECT_TRUE(FRequetes.EstPeriodeAdmise(FTrimestre1));
  EXPECT_FALSE(FRequetes.EstPeriodeAdmise(FTrimestre2));
  EXPECT_TRUE(FRequetes.EstPeriodeAdmise(FPeriodeEcole));
  // Period 0 is not admitted for storing a coefficient, although the weight lookups accept it and
  // read it as the first term.
  EXPECT_FALSE(FRequetes.EstPeriodeAdmise(0));
}

// Class A's set "Latinistes" of the official periods and "Stage" of the
// school's period, class B's "Latinistes"; pupil 7 follows the first.
TEST_F(CoefficientsDeService, TheOfficialPeriodsSetsAndAssignmentsAreKeptAgainstTheFirstTerm) {
  auto& jeux = Table<TXiJeuCoefficient>();
  auto jeu = [&](uint32_t AClasse, uint32_t APeriode, const char* ALibelle) {
    return jeux.Creer(TypeJeuCoefficient{0, AClasse, APeriode, ALibelle});
  };
  // The same label is used in both classes on purpose: uniqueness covers class and period
  // together, so only the repeat within class A is refused.
  const uint32_t latinistes = jeu(FClasseA, FTrimestre1, "Latinistes");
  const uint32_t stage = jeu(FClasseA, FPeriodeEcole, "Stage");
  const uint32_t latinistesB = jeu(FClasseB, FTrimestre1, "Latinistes");
  EXPECT_ANY_THROW(jeu(FClasseA, FTrimestre1, "Latinistes")) << "one label per class and period";
  const struct {
    const char* Nom;
    uint32_t Classe;
    uint32_t Periode;
    std::vector<uint32_t> Attendu;
  } cas[] = {
      {"the first term", FClasseA, FTrimestre1, {latinistes}},
      {"the second term reads the first", FClasseA, FTrimestre2, {latinistes}},
      {"period 0 reads the first term", FClasseA, 0, {latinistes}},
      {"the school's own period", FClasseA, FPeriodeEcole, {stage}},
      {"another class", FClasseB, FTrimestre2, {latinistesB}},
  };
  // The first row also shows that the refused duplicate left nothing behind, because class A lists
  // a single set for the first term.
  for (const auto& c : cas)
    EXPECT_EQ(jeux.ListerJeuxDeLaClasseEtPeriode(c.Classe, c.Periode), c.Attendu) << c.Nom;
  // Without a period, the sets of the official terms and of the school's own period come in one
  // list. Creation order and label order agree here, so the test does not tell them apart.
  EXPECT_EQ(jeux.ListerJeuxDeLaClasse(FClasseA), (std::vector<uint32_t>{latinistes, stage}));
  EXPECT_EQ(jeux.GetPeriode(stage), FPeriodeEcole);
  // An unknown set gives period 0 rather than an exception.
  EXPECT_EQ(jeux.GetPeriode(999), 0u);

  const uint32_t eleve = Eleve(7);
  auto& affectations = Table<TXiRelationEleveJeuCoefficient>();
  // The assignment row holds the pupil, the set and the period, in that order after the leading 0.
  const uint32_t affectation =
      affectations.Creer(TypeRelationEleveJeuCoefficient{0, eleve, latinistes, FTrimestre1});
  EXPECT_ANY_THROW(
      affectations.Creer(TypeRelationEleveJeuCoefficient{0, eleve, stage, FTrimestre1}))
      << "one set per pupil and period";
  // The set refused just above is accepted here because the pupil has no assignment yet for the
  // school's own period.
  affectations.Creer(TypeRelationEleveJeuCoefficient{0, eleve, stage, FPeriodeEcole});
  // Nothing is stored for the second term; the query is answered from the first term's assignment.
  EXPECT_EQ(affectations.JeuCoefficientDeLEleve(eleve, FTrimestre2), latinistes);
  EXPECT_EQ(affectations.JeuCoefficientDeLEleve(eleve, FTrimestre1), latinistes);
  EXPECT_EQ(affectations.JeuCoefficientDeLEleve(eleve, FPeriodeEcole), stage);
  // Unlike the list of a class's sets, which reads period 0 as the first term, the assignment
  // lookup does not redirect it.
  EXPECT_EQ(affectations.JeuCoefficientDeLEleve(eleve, 0), 0u) << "no assignment of period 0";
  EXPECT_EQ(affectations.JeuCoefficientDeLEleve(eleve + 1, FTrimestre1), 0u);
  EXPECT_EQ(affectations.ChercherRelation(eleve, FTrimestre1), affectation);
  EXPECT_EQ(affectations.ListerRelationsDuJeu(latinistes), std::vector<uint32_t>{affectation});
  EXPECT_EQ(affectations.ListerRelationsDeLEleve(eleve).size(), 2u);
  EXPECT_EQ(affectations.ListerRelationsDeLaPeriode(FTrimestre1),
            std::vector<uint32_t>{affectation});
}

TEST_F(CoefficientsDeService, ATeachersSimulationsComeByLabelAndEachLabelOnce) {
  auto& simulations = Table<TXiSimulation>();
  // Created in reverse alphabetical order, so that a list in creation order would fail the final
  // check.
  const uint32_t zeta = simulations.Creer(TypeSimulation{0, "Zeta", FProf});
  const uint32_t alpha = simulations.Creer(TypeSimulation{0, "Alpha", FProf});
  // The label "Alpha" can be repeated because this row names no teacher, and for the same reason
  // it is absent from the teacher's list.
  simulations.Creer(TypeSimulation{0, "Alpha", 0});
  EXPECT_ANY_THROW(simulations.Creer(TypeSimulation{0, "Zeta", FProf}));
  EXPECT_EQ(simulations.ListerSimulationsDuProfesseur(FProf), (std::vector<uint32_t>{alpha, zeta}));
}

TEST_F(CoefficientsDeService, ANewRowWeighsOneAndTheFiveKeysAreUnique) {
  const uint32_t jeu = Jeu();
  EXPECT_EQ(FCoefficients.NouvelArticle().Coefficient, 256);
  const uint32_t ligne = Coefficient(512, FClasseA, FTrimestre1);
  // The weight is not part of the key: 768 instead of 512 still collides on subject, class,
  // period, set and simulation. Naming a set in the next call changes the key and makes the row
  // acceptable.
  EXPECT_ANY_THROW(Coefficient(768, FClasseA, FTrimestre1));
  EXPECT_NE(Coefficient(768, FClasseA, FTrimestre1, jeu), 0u);
  // Two rows, with and without the set; the refused one is not counted.
  EXPECT_EQ(FCoefficients.ListerParClasse(FClasseA).size(), 2u);
  EXPECT_EQ(FCoefficients.ListerParJeu(jeu).size(), 1u);
  EXPECT_EQ(FCoefficients.ListerParPeriode(FTrimestre1).size(), 2u);
  // The two zeros stand for no set and no simulation, so the plain class row is found and not the
  // one that names the set.
  EXPECT_EQ(FCoefficients.ChercherCoefficient(FMatiere, 0, 0, FClasseA, FTrimestre1), ligne);
  EXPECT_ANY_THROW(Coefficient(256, FClasseA, 0)) << "the period is never 0";
  EXPECT_ANY_THROW(Coefficient(256, 999, FTrimestre1)) << "a missing class";
  EXPECT_ANY_THROW(Coefficient(256, FClasseA, FTrimestre1, 999)) << "a missing set";
  EXPECT_ANY_THROW(Coefficient(256, 0, FTrimestre1, 0, 999)) << "a missing simulation";
}

// Class A weighs 2 for the official periods, 3 for the school's period and 4
// with a set; class B weighs 5; the teacher's simulation weighs 6.
TEST_F(CoefficientsDeService, EachServiceFindsTheWeightThatAppliesToIt) {
  const uint32_t jeu = Jeu();
  const uint32_t simulation = Simulation();
  Coefficient(2 * 256, FClasseA, FTrimestre1);
  Coefficient(3 * 256, FClasseA, FPeriodeEcole);
  Coefficient(4 * 256, FClasseA, FTrimestre1, jeu);
  Coefficient(5 * 256, FClasseB, FTrimestre1);
  Coefficient(6 * 256, 0, FTrimestre1, 0, simulation);
  // A class B service whose own class weighs 5. Once attached to the class A service it must
  // answer 512, the weight of class A, and not 1280.
  const uint32_t rattache = Service(FClasseB, 0);
  TypeService ligne = FServices.Donnees(rattache);
  // The attachment is stored by identifier, so the row number has to be converted first.
  ligne.IdentServiceRattachement = FServices.IdentDeNumero(FServiceDeClasse);
  FServices.Modifier(rattache, ligne);
  // A set without a row gives 256 and does not fall back on the class weight of 512. A group
  // service without class gives 256 for a set too, even though one share's class has a row for
  // that set.
  const struct {
    const char* Nom;
    uint32_t Service;
    uint32_t Periode;
    uint32_t Jeu;
    uint32_t Simulation;
    // The expected weight in 256ths, so 5 * 256 = 1280 for class B. The value 0xFFFF marks shares
    // that disagree, and 256 is the weight when no row applies.
    uint16_t Attendu;
    bool Unique;
  } cas[] = {
      {"class, first term", FServiceDeClasse, FTrimestre1, 0, 0, 512, true},
      {"second term is kept against the first", FServiceDeClasse, FTrimestre2, 0, 0, 512, true},
      {"period 0 is the first term", FServiceDeClasse, 0, 0, 0, 512, true},
      {"the school's own period", FServiceDeClasse, FPeriodeEcole, 0, 0, 768, true},
      {"a set of the class", FServiceDeClasse, FTrimestre1, jeu, 0, 1024, true},
      {"a set without a row", FServiceDeClasse, FTrimestre1, 6, 0, 256, true},
      {"a simulation", FServiceDeClasse, FTrimestre1, 0, simulation, 1536, true},
      {"an attached service takes its service's class", rattache, FTrimestre1, 0, 0, 512, true},
      {"a share of the group in class B", FPartB, FTrimestre1, 0, 0, 1280, true},
      {"group shares of 2 and 5 disagree", FServiceDeGroupe, FTrimestre1, 0, 0, 0xFFFF, false},
      {"a set on a group service without class", FServiceDeGroupe, FTrimestre1, jeu, 0, 256, true},
      {"a missing service", 999, FTrimestre1, 0, 0, 256, true},
  };
  for (const auto& c : cas) {
    // The order of arguments is service, simulation, period, set, which is not the order of the
    // fields in the table of cases.
    EXPECT_EQ(FRequetes.CoefficientDuService(c.Service, c.Simulation, c.Periode, c.Jeu), c.Attendu)
        << c.Nom;
    // Starts at the opposite of the expected value, so a lookup that leaves the flag unwritten
    // fails the check.
    bool unique = !c.Unique;
    FRequetes.ChercherCoefficientGeneral(c.Service, c.Simulation, unique, c.Periode, c.Jeu);
    EXPECT_EQ(unique, c.Unique) << c.Nom;
  }
}

TEST_F(CoefficientsDeService, AGroupServiceWithAShareWithoutRowWeighsOne) {
  Coefficient(2 * 256, FClasseA, FTrimestre1);
  bool unique = false;
  // Only class A has a row. The missing row of class B does not count as a disagreement: the
  // lookup finds no row but leaves the flag true, and the weight becomes 256 instead of 0xFFFF.
  EXPECT_EQ(FRequetes.ChercherCoefficientGeneral(FServiceDeGroupe, 0, unique, FTrimestre1, 0), 0u);
  EXPECT_TRUE(unique);
  EXPECT_EQ(FRequetes.CoefficientDuService(FServiceDeGroupe, 0, FTrimestre1, 0), 256);
  // The share itself still finds its class row, so a share and its group service can weigh
  // differently.
  EXPECT_EQ(FRequetes.CoefficientDuService(FPartA, 0, FTrimestre1, 0), 512);
}

// The weight the grading services read: a group service takes the first of
// its class shares that has one, where the coefficient lookup finds none.
TEST_F(CoefficientsDeService, AGradingServicesGeneralWeightTakesTheFirstShareThatHasOne) {
  auto& notation = *FBase->Requetes<TRequetesServiceNotation>();
  const uint32_t jeu = Jeu();
  const uint32_t simulation = Simulation();
  Coefficient(2 * 256, FClasseA, FTrimestre1);
  Coefficient(3 * 256, FClasseB, FTrimestre1);
  Coefficient(4 * 256, FClasseA, FTrimestre1, jeu);
  Coefficient(6 * 256, 0, FTrimestre1, 0, simulation);
  // Stored for class B alone, so the group service has to pass over its class A share to reach 5 *
  // 256 = 1280.
  Coefficient(5 * 256, FClasseB, FPeriodeEcole);
  const struct {
    const char* Nom;
    uint32_t Service;
    uint32_t Periode;
    uint32_t Jeu;
    uint32_t Simulation;
    uint16_t Attendu;
  } cas[] = {
      {"group shares of 2 and 3", FServiceDeGroupe, FTrimestre1, 0, 0, 512},
      {"only the second share has one", FServiceDeGroupe, FPeriodeEcole, 0, 0, 1280},
      {"a class service", FServiceDeClasse, FTrimestre1, 0, 0, 512},
      {"second term is kept against the first", FServiceDeClasse, FTrimestre2, 0, 0, 512},
      {"a set of the class", FServiceDeClasse, FTrimestre1, jeu, 0, 1024},
      {"a set on a group service without class", FServiceDeGroupe, FTrimestre1, jeu, 0, 256},
      {"a simulation", FServiceDeGroupe, FTrimestre1, 0, simulation, 1536},
      {"a missing service", 999, FTrimestre1, 0, 0, 256},
  };
  // The period comes before the simulation here, the reverse of CoefficientDuService; all these
  // arguments are plain integers, so the compiler would not catch a swap.
  for (const auto& c : cas)
    EXPECT_EQ(notation.CoefficientGeneralDuService(c.Service, c.Periode, c.Simulation, c.Jeu),
              c.Attendu)
        << c.Nom;
  // The coefficient lookup itself refuses the disagreeing shares.
  EXPECT_EQ(FRequetes.CoefficientDuService(FServiceDeGroupe, 0, FTrimestre1, 0), 0xFFFF);
}

TEST_F(CoefficientsDeService,
       TheEffectiveAttachmentIsTheNamedServiceOrTheSubjectServiceAboveAShare) {
  auto& notation = *FBase->Requetes<TRequetesServiceNotation>();
  const uint32_t rattache = Service(FClasseB, 0);
  TypeService ligne = FServices.Donnees(rattache);
  ligne.IdentServiceRattachement = FServices.IdentDeNumero(FServiceDeClasse);
  FServices.Modifier(rattache, ligne);
  // A sub-subject service of the group under its subject service, with a
  // sub-subject share in class A.
  auto sousService = [this](uint32_t APere, uint32_t AClasse) {
    TypeService service = FServices.NouvelArticle();
    // The row goes straight to the base-class Creer below instead of through the Service helper,
    // so its identifier is drawn explicitly.
    service.Ident = FServices.NouvelIdent();
    service.GenreService = GS_SousMatiere;
    service.NumeroClasse = AClasse;
    service.NumeroGroupe = FServices.Donnees(FServiceDeGroupe).NumeroGroupe;
    service.NumeroProfesseur = FProf;
    service.IdentServicePere = FServices.IdentDeNumero(APere);
    return FServices.TCustomXi::Creer(&service);
  };
  // Class 0 makes it a service of the whole group; the row created next is its share in class A.
  const uint32_t sousMatiere = sousService(FServiceDeGroupe, 0);
  sousService(sousMatiere, FClasseA);
  EXPECT_EQ(notation.ServiceRattachementEffectif(rattache), FServiceDeClasse);
  // No attachment is stored on this service: the answer comes from its parent, which is a subject
  // service while it is a sub-subject one itself.
  EXPECT_EQ(notation.ServiceRattachementEffectif(sousMatiere), FServiceDeGroupe);
  // A subject service's shares are subject services: no attachment.
  EXPECT_EQ(notation.ServiceRattachementEffectif(FServiceDeGroupe), 0u);
  EXPECT_EQ(notation.ServiceRattachementEffectif(999), 0u);
}

}  // namespace
}  // namespace calvane
