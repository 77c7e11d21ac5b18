#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/basestockee/VerificationArticles.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationServicesPrevisionnels.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureServiceClassePrev.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "storage/tables/previsionnel/ServiceCoursPrevisionnel.h"
#include "storage/tables/previsionnel/ServiceRelationServicesPrevisionnels.h"
#include "storage/tables/previsionnel/ServiceServicePrevisionnel.h"
#include "storage/tables/previsionnel/ServiceStructureClassePrev.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_ServicePrevisionnel.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TEcoleVerifieeEssai;
using testing::HasSubstr;

// A parameter arrives as a pair in parentheses, type and name. Set directly after the helper
// macro's name, the pair becomes that macro's argument list.
#define CALVANE_ESSAI_TYPE_PARAMETRE(donnee, parametre) CALVANE_ESSAI_TYPE_PARAMETRE_I parametre
// Keeps the type and drops the name, so the generated overrides have unnamed, unused parameters.
#define CALVANE_ESSAI_TYPE_PARAMETRE_I(type, nom) ::calvane::TTypeDeclare<type>
// Generates one override that throws with the method's name in the text. The interface's method
// list macro applies it to each entry, which keeps these classes in step when an interface gains a
// method.
#define CALVANE_ESSAI_REFUSER(Resultat, Nom, ...)                                         \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_ESSAI_TYPE_PARAMETRE, _, __VA_ARGS__)) override { \
    throw std::logic_error("appel inattendu : " #Nom);                                    \
  }

// Implements the whole interface by refusal, so the class derived from it overrides only the calls
// that the tests allow. The virtual base leaves a single interface subobject when the final class
// brings the interface in again.
struct TServicePrevisionnelSeulRefus : public virtual IServiceServicePrevisionnel {
  CALVANE_METHODES_IServiceServicePrevisionnel(CALVANE_ESSAI_REFUSER)
};

struct TServiceStructuresClassePrevRefus : public virtual IServiceStructureClassePrev {
  CALVANE_METHODES_IServiceStructureClassePrev(CALVANE_ESSAI_REFUSER)
};

struct TServiceCoursPrevisionnelRefus : public virtual IServiceCoursPrevisionnel {
  CALVANE_METHODES_IServiceCoursPrevisionnel(CALVANE_ESSAI_REFUSER)
};

struct TServiceRelationServicesPrevisionnelsRefus
    : public virtual IServiceRelationServicesPrevisionnels {
  CALVANE_METHODES_IServiceRelationServicesPrevisionnels(CALVANE_ESSAI_REFUSER)
};

#undef CALVANE_ESSAI_REFUSER
#undef CALVANE_ESSAI_TYPE_PARAMETRE_I
#undef CALVANE_ESSAI_TYPE_PARAMETRE

// Changes the forecast services' table as the service does; calls are noted.
class TServicePrevisionnelTableEssai final : public TObjetInterfacable,
                                             public TServicePrevisionnelSeulRefus {
  CALVANE_CLASSE(TServicePrevisionnelTableEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceServicePrevisionnel)

 public:
  // Holds only a reference to the school, which therefore has to outlive this object; the fixture
  // declares it first.
  explicit TServicePrevisionnelTableEssai(TEcoleVerifieeEssai& AEcole) : FEcole(AEcole) {}
  // Calls in the order they came. Entries for whole-row changes carry no number, the others mostly
  // end in the service's number, and the tests compare these strings literally.
  std::vector<std::string> FAppels;

  void ModifierSurModele(uint32_t AService, TypeServicePrevisionnel& ALigne) override {
    FAppels.push_back("ModifierSurModele");
    Services().TCustomXi::Modifier(AService, &ALigne);
  }
  void ActualisationDuree(uint32_t AService, const TypeDuree& AClasse, const TypeDuree& ADedoublee,
                          const TypeDuree& AReduite) override {
    // EnUnites(24) gives hours here, and to_string writes six decimals: two hours of whole class
    // appear as 2.000000 in the expected calls.
    FAppels.push_back("ActualisationDuree " + std::to_string(AClasse.EnUnites(24)) + " " +
                      std::to_string(ADedoublee.EnUnites(24)) + " " +
                      std::to_string(AReduite.EnUnites(24)));
    TypeServicePrevisionnel ligne = Services().Donnees(AService);
    ligne.DureeClasse = AClasse;
    ligne.DureeDedoublee = ADedoublee;
    ligne.DureeReduite = AReduite;
    Services().TCustomXi::Modifier(AService, &ligne);
  }
  // Takes the first alignment in the table, so there must be one; the fixture creates FAlignement
  // for this. With FAlignementSansEffet set, the row is written back unchanged and the fault
  // remains.
  void CreerAlignement(uint32_t AService) override {
    FAppels.push_back("CreerAlignement " + std::to_string(AService));
    TypeServicePrevisionnel ligne = Services().Donnees(AService);
    if (!FAlignementSansEffet)
      ligne.NumeroAlignementMatiere =
          *FEcole.Table<TXiAlignementMatierePrevisionnel>().ListeNumeros().begin();
    Services().TCustomXi::Modifier(AService, &ligne);
  }
  // The alignment is not made: the repair does not cure.
  bool FAlignementSansEffet = false;
  // Hands the new number back through the reference, as the caller needs it for the calls that
  // follow, and keeps it in FCrees for the test.
  void CreerSurModele(TypeServicePrevisionnel& ALigne, uint32_t& ANumeroCree) override {
    FAppels.push_back("CreerSurModele");
    ANumeroCree = Services().TCustomXi::Creer(&ALigne);
    FCrees.push_back(ANumeroCree);
  }
  std::vector<uint32_t> FCrees;
  // Only noted: no child row appears, so a father without children still has none afterwards.
  void CreerFilsDePere(uint32_t AService, bool) override {
    FAppels.push_back("CreerFilsDePere " + std::to_string(AService));
  }
  // Only noted. The column is cleared by SupprimerAlignement, which is why the tests expect both
  // calls.
  void DetacherDAlignement(uint32_t AService, bool) override {
    FAppels.push_back("DetacherDAlignement " + std::to_string(AService));
  }
  void SupprimerAlignement(uint32_t AService) override {
    FAppels.push_back("SupprimerAlignement " + std::to_string(AService));
    TypeServicePrevisionnel ligne = Services().Donnees(AService);
    ligne.NumeroAlignementMatiere = 0;
    Services().TCustomXi::Modifier(AService, &ligne);
  }
  void Supprimer(uint32_t AService) override {
    FAppels.push_back("Supprimer " + std::to_string(AService));
    Services().TCustomXi::Supprimer(AService);
  }

 private:
  TXiServicePrevisionnel& Services() { return FEcole.Table<TXiServicePrevisionnel>(); }
  TEcoleVerifieeEssai& FEcole;
};

// Deletes structures in their table, as the structure service does.
class TServiceStructuresClassePrevEssai final : public TObjetInterfacable,
                                                public TServiceStructuresClassePrevRefus {
  CALVANE_CLASSE(TServiceStructuresClassePrevEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceStructureClassePrev)

 public:
  explicit TServiceStructuresClassePrevEssai(TEcoleVerifieeEssai& AEcole) : FEcole(AEcole) {}
  std::vector<uint32_t> FSupprimees;
  // Really removes the row, so that a later look at the table sees the repair.
  void Supprimer(uint32_t AStructure) override {
    FSupprimees.push_back(AStructure);
    FEcole.Table<TXiStructureClassePrev>().TCustomXi::Supprimer(AStructure);
  }

 private:
  TEcoleVerifieeEssai& FEcole;
};

// Makes and deletes forecast courses in their table.
class TServiceCoursPrevisionnelEssai final : public TObjetInterfacable,
                                             public TServiceCoursPrevisionnelRefus {
  CALVANE_CLASSE(TServiceCoursPrevisionnelEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCoursPrevisionnel)

 public:
  explicit TServiceCoursPrevisionnelEssai(TEcoleVerifieeEssai& AEcole) : FEcole(AEcole) {}
  std::vector<std::string> FAppels;
  // The course carries the service's number and the given alignment number, where 0 means that it
  // hangs on no alignment. The lookup by service and alignment in the tests depends on both being
  // stored.
  void CreerPourService(uint32_t AService, uint32_t AAlignement, uint32_t& ANumeroCree) override {
    FAppels.push_back("CreerPourService " + std::to_string(AService) + " " +
                      std::to_string(AAlignement));
    TypeCoursPrevisionnel cours{FEcole.NouvelIdentBrut(), 0, AService, AAlignement, {}};
    ANumeroCree = FEcole.Table<TXiCoursPrevisionnel>().TCustomXi::Creer(&cours);
  }
  void Supprimer(uint32_t ACours) override {
    FAppels.push_back("Supprimer " + std::to_string(ACours));
    FEcole.Table<TXiCoursPrevisionnel>().TCustomXi::Supprimer(ACours);
  }

 private:
  TEcoleVerifieeEssai& FEcole;
};

// Links a father to a child in their table.
class TServiceRelationServicesPrevisionnelsEssai final
    : public TObjetInterfacable,
      public TServiceRelationServicesPrevisionnelsRefus {
  CALVANE_CLASSE(TServiceRelationServicesPrevisionnelsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationServicesPrevisionnels)

 public:
  explicit TServiceRelationServicesPrevisionnelsEssai(TEcoleVerifieeEssai& AEcole)
      : FEcole(AEcole) {}
  // Pairs of father and child, in the order in which the links were asked for.
  std::vector<std::pair<uint32_t, uint32_t>> FCreees;
  void Creer(uint32_t APere, uint32_t AFils, uint32_t& ANumeroCree) override {
    FCreees.emplace_back(APere, AFils);
    TypeRelationServicesPrevisionnels relation{FEcole.NouvelIdentBrut(), APere, AFils};
    ANumeroCree = FEcole.Table<TXiRelationServicesPrevisionnels>().TCustomXi::Creer(&relation);
  }

 private:
  TEcoleVerifieeEssai& FEcole;
};

// A father of a forecast class linked to a curriculum link, and its child.
class VerificateurServicesPrevisionnels : public testing::Test {
 protected:
  // Builds a tree in which the verifier finds nothing to mend. Passing false leaves the course
  // service out of the list, for the test of a repair that has no service to call.
  explicit VerificateurServicesPrevisionnels(bool AAvecServiceCours = true) {
    FListe.Ajouter<IServiceServicePrevisionnel>(FFaux);
    FListe.Ajouter<IServiceStructureClassePrev>(FStructures);
    if (AAvecServiceCours) FListe.Ajouter<IServiceCoursPrevisionnel>(FCours);
    FListe.Ajouter<IServiceRelationServicesPrevisionnels>(FLiens);
    TypeClassePrev classe{FEcole.NouvelIdentBrut(), "3A prev", 0};
    FClassePrev = FEcole.Table<TXiClassePrev>().TCustomXi::Creer(&classe);
    for (uint32_t matiere : FEcole.Table<TXiMatiere>().ListeNumeros())
      if (matiere != FEcole.Table<TXiMatiere>().MatiereVide()) FMatiere = matiere;
    // The link made next is what keeps the father: a root service without one is deleted by the
    // verifier.
    FPere = Service(true, 0);
    TypeRelationServicePrevisionnelMatiereMEF lien{FEcole.NouvelIdentBrut(), FPere, 1};
    FEcole.Table<TXiRelationServicePrevisionnelMatiereMEF>().TCustomXi::Creer(&lien);
    FFils = Service(false, FPere);
    auto& alignements = FEcole.Table<TXiAlignementMatierePrevisionnel>();
    TypeAlignementPrevisionnel commun{FEcole.NouvelIdentBrut(), FMatiere, 0};
    const uint32_t alignementPrev =
        FEcole.Table<TXiAlignementPrevisionnel>().TCustomXi::Creer(&commun);
    // The child reaches its course in three steps: its row names FAlignement, that row names the
    // forecast alignment, and the course made below hangs on the latter with service number 0.
    auto alignement = alignements.NouvelArticle();
    alignement.Ident = FEcole.NouvelIdentBrut();
    alignement.NumeroMatiere = FMatiere;
    alignement.NumeroAlignementPrev = alignementPrev;
    FAlignement = alignements.TCustomXi::Creer(&alignement);
    // The aligned child's hours are cut into the alignment's course.
    TypeCoursPrevisionnel cours{FEcole.NouvelIdentBrut(), 0, 0, alignementPrev, {}};
    FCoursAlignement = FEcole.Table<TXiCoursPrevisionnel>().TCustomXi::Creer(&cours);
    Changer(FFils, [this](TypeServicePrevisionnel& ALigne) {
      ALigne.NumeroAlignementMatiere = FAlignement;
    });
    // The stored count must agree with the single relation written next, or the verifier would
    // correct it.
    Changer(FPere, [](TypeServicePrevisionnel& ALigne) { ALigne.NombreDeFils = 1; });
    TypeRelationServicesPrevisionnels relation{FEcole.NouvelIdentBrut(), FPere, FFils};
    FEcole.Table<TXiRelationServicesPrevisionnels>().TCustomXi::Creer(&relation);
  }
  // Writes a service with two hours of whole class. ANumeroPere of 0 makes it a root, which is
  // stored as a service that is its own father.
  uint32_t Service(bool APere, uint32_t ANumeroPere) {
    auto& services = FEcole.Table<TXiServicePrevisionnel>();
    TypeServicePrevisionnel ligne = services.NouvelArticle();
    ligne.Ident = FEcole.NouvelIdentBrut();
    ligne.EstPere = APere;
    ligne.NumeroClassePrev = FClassePrev;
    ligne.NumeroMatiere = FMatiere;
    ligne.NumeroPonderation = FEcole.Table<TXiPonderation>().PonderationParDefaut();
    ligne.DureeClasse = TypeDuree::Heures(2);
    const uint32_t numero = services.TCustomXi::Creer(&ligne);
    EXPECT_NE(numero, 0u);
    // A root has to name its own number, which is known only once the row exists, so the father is
    // filled in by a second write.
    ligne = services.Donnees(numero);
    ligne.NumeroServicePere = ANumeroPere == 0 ? numero : ANumeroPere;
    services.TCustomXi::Modifier(numero, &ligne);
    return numero;
  }
  // Reads the row, lets the callback change the copy and writes it back, so the tests touch only
  // the columns they mean to break.
  template <class F>
  void Changer(uint32_t AService, F AChangement) {
    auto& services = FEcole.Table<TXiServicePrevisionnel>();
    TypeServicePrevisionnel ligne = services.Donnees(AService);
    AChangement(ligne);
    services.TCustomXi::Modifier(AService, &ligne);
  }
  // Runs the whole table verification rather than one check, so several findings can appear in the
  // returned text and the tests look for parts of it.
  std::string VerifierTout() {
    TRef<IErreur> mere;
    const TRef<IOptionsVerification> options = CreerOptionsVerification(0x4D);
    TVerificateurTableMrv::VerifierTable<TVerificateurServicePrevisionnel>(*FEcole.FBase, *options,
                                                                           mere);
    return Messages(mere);
  }
  const TypeServicePrevisionnel& Ligne(uint32_t AService) {
    return FEcole.Table<TXiServicePrevisionnel>().Donnees(AService);
  }

  TEcoleVerifieeEssai FEcole{2, 2};
  essai::TServicesBaseEssai FListe{*FEcole.FBase};
  TRef<TServicePrevisionnelTableEssai> FFaux = Creer<TServicePrevisionnelTableEssai>(FEcole);
  TRef<TServiceStructuresClassePrevEssai> FStructures =
      Creer<TServiceStructuresClassePrevEssai>(FEcole);
  TRef<TServiceCoursPrevisionnelEssai> FCours = Creer<TServiceCoursPrevisionnelEssai>(FEcole);
  TRef<TServiceRelationServicesPrevisionnelsEssai> FLiens =
      Creer<TServiceRelationServicesPrevisionnelsEssai>(FEcole);
  uint32_t FCoursAlignement = 0;
  uint32_t FClassePrev = 0;
  uint32_t FMatiere = 0;
  uint32_t FPere = 0;
  uint32_t FFils = 0;
  uint32_t FAlignement = 0;
};

// The baseline for this fixture. Only messages naming the forecast services are excluded, so other
// parts of the school may still report something.
TEST_F(VerificateurServicesPrevisionnels, ASoundTreePassesUnchanged) {
  EXPECT_THAT(VerifierTout(), testing::Not(HasSubstr("ServicePrevisionnel")));
  EXPECT_EQ(FFaux->FAppels, std::vector<std::string>{});
  EXPECT_EQ(FCours->FAppels, std::vector<std::string>{});
}

// The three durations are hours given to the child. Constat is the start of the expected message,
// to which the child's number is added, and Supprime says whether the row goes in the end.
struct TCasDureesPrevisionnelles {
  const char* Nom;
  double Classe;
  double Dedoublee;
  double Reduite;
  // The calls expected before a deletion; the test adds the deletion itself, because the child's
  // number is not known when the cases are written.
  std::vector<std::string> Appels;
  const char* Constat;
  bool Supprime;
};

class DureesPrevisionnelles : public VerificateurServicesPrevisionnels,
                              public testing::WithParamInterface<TCasDureesPrevisionnelles> {};

// A child may have hours of only one kind and none below zero. Where a kind can be kept the others
// are set to zero, otherwise the service is deleted.
TEST_P(DureesPrevisionnelles, AChildsHoursAreMendedOrItGoes) {
  const TCasDureesPrevisionnelles& cas = GetParam();
  Changer(FFils, [&](TypeServicePrevisionnel& ALigne) {
    ALigne.DureeClasse = TypeDuree::Heures(cas.Classe);
    ALigne.DureeDedoublee = TypeDuree::Heures(cas.Dedoublee);
    ALigne.DureeReduite = TypeDuree::Heures(cas.Reduite);
  });

  const std::string rapport = VerifierTout();

  std::vector<std::string> appels = cas.Appels;
  if (cas.Supprime) appels.push_back("Supprimer " + std::to_string(FFils));
  EXPECT_EQ(FFaux->FAppels, appels);
  EXPECT_EQ(FEcole.Table<TXiServicePrevisionnel>().ArticleExiste(FFils), !cas.Supprime);
  EXPECT_THAT(rapport, HasSubstr(std::string(cas.Constat) + std::to_string(FFils)));
  if (cas.Supprime)
    EXPECT_THAT(rapport,
                HasSubstr("Suppression du ServicePrevisionnel numéro " + std::to_string(FFils)));
  // A deleted child has no row left to read, so the checks on its durations stop here.
  if (cas.Supprime) return;
  const TypeServicePrevisionnel& fils = Ligne(FFils);
  EXPECT_GE(static_cast<double>(fils.DureeClasse), 0);
  EXPECT_GE(static_cast<double>(fils.DureeDedoublee), 0);
  EXPECT_GE(static_cast<double>(fils.DureeReduite), 0);
}

// Whole class 2 with reduced 1 becomes 2, 0, 0; split 3 with reduced 1 becomes 0, 0, 1, so reduced
// hours win over split ones. With 2, -1, 0 only the negative value is cleared, through
// ModifierSurModele. With -1, -2, -3 nothing is left to keep: no repair is called and the child is
// deleted.
INSTANTIATE_TEST_SUITE_P(
    Cas, DureesPrevisionnelles,
    testing::Values(
        TCasDureesPrevisionnelles{"WholeClassKeptReducedZeroed",
                                  2,
                                  0,
                                  1,
                                  {"ActualisationDuree 2.000000 0.000000 0.000000"},
                                  "Correction Durée du ServicePrevisionnel fils numéro ",
                                  false},
        TCasDureesPrevisionnelles{"ReducedKeptOverSplit",
                                  0,
                                  3,
                                  1,
                                  {"ActualisationDuree 0.000000 0.000000 1.000000"},
                                  "Durées de genre différents pour servicePrevisionnel Fils "
                                  "numéro ",
                                  false},
        TCasDureesPrevisionnelles{"ANegativeOneZeroed",
                                  2,
                                  -1,
                                  0,
                                  {"ModifierSurModele"},
                                  "Correction des durée négatives  du ServicePrevisionnel numéro ",
                                  false},
        TCasDureesPrevisionnelles{"AllNegativeGoesTheSecondTime",
                                  -1,
                                  -2,
                                  -3,
                                  {},
                                  "Correction impossible sur durée négative du ServicePrevisionnel "
                                  "numéro ",
                                  true}),
    [](const testing::TestParamInfo<TCasDureesPrevisionnelles>& AInfo) { return AInfo.param.Nom; });

// The child has 2, -1 and 1 hours. This entry point turns -1 into 0 and leaves 2 beside 1, a
// mixture that the full verification would have reduced to one kind, as in
// WholeClassKeptReducedZeroed.
TEST_F(VerificateurServicesPrevisionnels, TheNegativeDurationEntryPointRunsThatCheckAlone) {
  Changer(FFils, [](TypeServicePrevisionnel& ALigne) {
    ALigne.DureeDedoublee = TypeDuree::Heures(-1);
    ALigne.DureeReduite = TypeDuree::Heures(1);
  });

  TRef<IErreur> mere;
  TVerificateurServicePrevisionnel::CorrigerServicePrevisionnelDureeNegative(*FEcole.FBase, mere);

  // The negative hours are gone; the two kinds are left to the full verification.
  EXPECT_EQ(FFaux->FAppels, std::vector<std::string>{"ModifierSurModele"});
  EXPECT_EQ(static_cast<double>(Ligne(FFils).DureeDedoublee), 0.0);
  EXPECT_GT(static_cast<double>(Ligne(FFils).DureeReduite), 0.0);
  EXPECT_THAT(Messages(mere), HasSubstr("Des durées sont négatives  : numéro "));
}

// The stored count is 3 and the table holds one relation from this father. The relations decide,
// so the count becomes 1.
TEST_F(VerificateurServicesPrevisionnels, AFatherCountsItsChildren) {
  Changer(FPere, [](TypeServicePrevisionnel& ALigne) { ALigne.NombreDeFils = 3; });

  const std::string rapport = VerifierTout();

  EXPECT_EQ(Ligne(FPere).NombreDeFils, 1u);
  EXPECT_THAT(rapport, HasSubstr("Nombre de fils incohérent pour le ServicePrevisionnel numéro " +
                                 std::to_string(FPere)));
}

TEST_F(VerificateurServicesPrevisionnels, ARootWithoutCurriculumLinkIsDeletedAtOnce) {
  // A father with the default two hours, no child and no curriculum link. The one call expected is
  // its deletion: the missing link settles the matter before any children are created for it.
  const uint32_t seul = Service(true, 0);

  const std::string rapport = VerifierTout();

  EXPECT_FALSE(FEcole.Table<TXiServicePrevisionnel>().ArticleExiste(seul));
  EXPECT_TRUE(FEcole.Table<TXiServicePrevisionnel>().ArticleExiste(FPere));
  EXPECT_EQ(FFaux->FAppels, std::vector<std::string>{"Supprimer " + std::to_string(seul)});
  EXPECT_THAT(rapport,
              HasSubstr("Pas de RelationsServiceMatiereMEF numéro " + std::to_string(seul)));
}

// Each entry of Appels ends in a space and is completed with the child's number in the test.
struct TCasAlignement {
  const char* Nom;
  bool Desactive;
  bool SansEffet;  // the alignment is not made
  std::vector<std::string> Appels;
};

class AlignementsPrevisionnels : public VerificateurServicesPrevisionnels,
                                 public testing::WithParamInterface<TCasAlignement> {};

// Takes the child's alignment away. An active child gets one through CreerAlignement, and if it
// still has none after that it is deleted; a disabled child needs none.
TEST_P(AlignementsPrevisionnels, AnActiveChildWithHoursGetsAnAlignmentOrGoes) {
  const TCasAlignement& cas = GetParam();
  FFaux->FAlignementSansEffet = cas.SansEffet;
  Changer(FFils, [&](TypeServicePrevisionnel& ALigne) {
    ALigne.NumeroAlignementMatiere = 0;
    ALigne.Desactive = cas.Desactive;
  });

  const std::string rapport = VerifierTout();

  std::vector<std::string> appels;
  for (const std::string& appel : cas.Appels) appels.push_back(appel + std::to_string(FFils));
  EXPECT_EQ(FFaux->FAppels, appels);
  EXPECT_EQ(FEcole.Table<TXiServicePrevisionnel>().ArticleExiste(FFils), !cas.SansEffet);
  // The disabled case must also be free of any alignment message, and there are no correction
  // messages to look for.
  if (cas.Appels.empty()) {
    EXPECT_THAT(rapport, testing::Not(HasSubstr("alignement")));
    return;
  }
  EXPECT_THAT(rapport, HasSubstr("Incohérence, pas d'alignement du ServicePrevisionnel numéro " +
                                 std::to_string(FFils)));
  EXPECT_THAT(rapport, HasSubstr("Correction ajout alignement pour le ServicePrevisionnel "
                                 "numéro " +
                                 std::to_string(FFils)));
}

// UncuredGoesTheSecondTime expects both calls in this order: the repair is tried first and
// deletion follows only because it changed nothing.
INSTANTIATE_TEST_SUITE_P(
    Cas, AlignementsPrevisionnels,
    testing::Values(TCasAlignement{"Aligned", false, false, {"CreerAlignement "}},
                    TCasAlignement{"ADisabledChildPasses", true, false, {}},
                    TCasAlignement{"UncuredGoesTheSecondTime",
                                   false,
                                   true,
                                   {"CreerAlignement ", "Supprimer "}}),
    [](const testing::TestParamInfo<TCasAlignement>& AInfo) { return AInfo.param.Nom; });

// Gives one father three split structures and one whole-class structure. The limit applies to each
// kind separately, so the two split ones with the lowest numbers go and the whole-class one is
// left alone.
TEST_F(VerificateurServicesPrevisionnels, ThreeSplitStructuresOfAFatherKeepTheHighestNumbered) {
  std::vector<uint32_t> dedoublees;
  uint32_t classe = 0;
  for (const TypeGenreDureePrev genre : {gdpDedoublee, gdpClasse, gdpDedoublee, gdpDedoublee}) {
    TypeStructureClassePrev structure{FEcole.NouvelIdentBrut(), 0, 0, genre, 1};
    // The number is stored just below through a conditional whose two branches are both lvalues:
    // emplace_back returns a reference to the element it has just added, and otherwise classe is
    // assigned.
    const uint32_t numero = FEcole.Table<TXiStructureClassePrev>().TCustomXi::Creer(&structure);
    (genre == gdpDedoublee ? dedoublees.emplace_back() : classe) = numero;
    TypeRelationStructureServiceClassePrev lien{FEcole.NouvelIdentBrut(), numero, FPere};
    FEcole.Table<TXiRelationStructureServiceClassePrev>().TCustomXi::Creer(&lien);
  }

  const std::string rapport = VerifierTout();

  // Compares order as well as content: the surplus structures are deleted from the oldest row on.
  EXPECT_EQ(FStructures->FSupprimees, (std::vector<uint32_t>{dedoublees[0], dedoublees[1]}));
  auto& structures = FEcole.Table<TXiStructureClassePrev>();
  EXPECT_TRUE(structures.ArticleExiste(dedoublees[2]));
  EXPECT_TRUE(structures.ArticleExiste(classe));
  EXPECT_THAT(rapport, HasSubstr("Trop de structures prev pour service previsionnel numéro " +
                                 std::to_string(FPere)));
  EXPECT_THAT(rapport, HasSubstr("Correction StructurePrev du ServicePrevisionnel numéro " +
                                 std::to_string(FPere)));
}

// The children of a grouping must be fathers themselves. One that is not gets deleted, and a
// father copied from it is created, given its children and linked to the grouping.
TEST_F(VerificateurServicesPrevisionnels, AGroupingsChildThatIsNoFatherIsReplacedByAFatherCopy) {
  const uint32_t regroupement = Service(true, 0);
  // The count of 2 matches the two relations written below, so that the wrong child is the fault
  // under test and not the count.
  Changer(regroupement, [](TypeServicePrevisionnel& ALigne) {
    ALigne.EstRegroupement = true;
    ALigne.DureeClasse = TypeDuree{};
    ALigne.NombreDeFils = 2;
  });
  // Being a root, the grouping needs its own link too, or it would be deleted before its children
  // are looked at.
  TypeRelationServicePrevisionnelMatiereMEF lien{FEcole.NouvelIdentBrut(), regroupement, 1};
  FEcole.Table<TXiRelationServicePrevisionnelMatiereMEF>().TCustomXi::Creer(&lien);
  // The father FPere is a sound child of the grouping; the other is not a father.
  const uint32_t enfant = Service(false, regroupement);
  for (uint32_t fils : {FPere, enfant}) {
    TypeRelationServicesPrevisionnels relation{FEcole.NouvelIdentBrut(), regroupement, fils};
    FEcole.Table<TXiRelationServicesPrevisionnels>().TCustomXi::Creer(&relation);
  }

  const std::string rapport = VerifierTout();

  ASSERT_EQ(FFaux->FCrees.size(), 1u);
  const uint32_t copie = FFaux->FCrees[0];
  // The copy is created after the deletion and its children after the copy, since CreerFilsDePere
  // needs the new number. The last call writes a row back without naming it in the log.
  EXPECT_EQ(FFaux->FAppels, (std::vector<std::string>{
                                "Supprimer " + std::to_string(enfant), "CreerSurModele",
                                "CreerFilsDePere " + std::to_string(copie), "ModifierSurModele"}));
  // The table may hand the freed row number to the copy.
  EXPECT_TRUE(Ligne(copie).EstPere);
  EXPECT_EQ(Ligne(copie).NumeroClassePrev, FClassePrev);
  // Only the copy is linked anew; FPere, already a proper child of the grouping, keeps the
  // relation it had.
  EXPECT_EQ(FLiens->FCreees, (std::vector<std::pair<uint32_t, uint32_t>>{{regroupement, copie}}));
  EXPECT_THAT(rapport, HasSubstr("Un descendant du regroupement n'est pas père numéro " +
                                 std::to_string(regroupement)));
  EXPECT_THAT(rapport, HasSubstr("Correction descendants du regroupement numéro " +
                                 std::to_string(regroupement)));
}

// A father has neither an alignment nor a course of its own; Aligne and CoursPropre plant these
// two faults, singly or together.
struct TCasPere {
  const char* Nom;
  bool Aligne;
  bool CoursPropre;
  std::vector<std::string> Appels;  // each followed by the father's number
  bool CoursPropreSupprime;
};

class PeresPrevisionnels : public VerificateurServicesPrevisionnels,
                           public testing::WithParamInterface<TCasPere> {};

TEST_P(PeresPrevisionnels, AFatherLosesItsAlignmentAndItsOwnCourse) {
  const TCasPere& cas = GetParam();
  if (cas.Aligne)
    Changer(FPere, [this](TypeServicePrevisionnel& ALigne) {
      // This is the alignment of the child as well, so the father now shares it and its course.
      ALigne.NumeroAlignementMatiere = FAlignement;
    });
  uint32_t coursPropre = 0;
  if (cas.CoursPropre) {
    // Service number FPere and alignment 0 make this the father's own course, unlike the shared
    // one, which has service 0 and an alignment.
    TypeCoursPrevisionnel cours{FEcole.NouvelIdentBrut(), 0, FPere, 0, {}};
    coursPropre = FEcole.Table<TXiCoursPrevisionnel>().TCustomXi::Creer(&cours);
  }

  const std::string rapport = VerifierTout();

  std::vector<std::string> appels;
  for (const std::string& appel : cas.Appels) appels.push_back(appel + std::to_string(FPere));
  EXPECT_EQ(FFaux->FAppels, appels);
  EXPECT_EQ(Ligne(FPere).NumeroAlignementMatiere, 0u);
  auto& cours = FEcole.Table<TXiCoursPrevisionnel>();
  // The alignment's course is its other services' too.
  EXPECT_TRUE(cours.ArticleExiste(FCoursAlignement));
  EXPECT_EQ(FCours->FAppels,
            cas.CoursPropreSupprime
                ? std::vector<std::string>{"Supprimer " + std::to_string(coursPropre)}
                : std::vector<std::string>{});
  if (cas.CoursPropre) EXPECT_EQ(cours.ArticleExiste(coursPropre), !cas.CoursPropreSupprime);
  EXPECT_THAT(rapport,
              HasSubstr("Incohérence du ServicePrevisionnel père numéro " + std::to_string(FPere)));
  EXPECT_THAT(rapport, HasSubstr("Correction pour le ServicePrevisionnel père numéro " +
                                 std::to_string(FPere)));
  EXPECT_TRUE(FEcole.Table<TXiServicePrevisionnel>().ArticleExiste(FPere));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PeresPrevisionnels,
    testing::Values(
        TCasPere{"Aligned", true, false, {"DetacherDAlignement ", "SupprimerAlignement "}, false},
        TCasPere{"WithItsOwnCourse", false, true, {}, true},
        TCasPere{"AlignedWithItsOwnCourse",
                 true,
                 true,
                 {"DetacherDAlignement ", "SupprimerAlignement "},
                 true}),
    [](const testing::TestParamInfo<TCasPere>& AInfo) { return AInfo.param.Nom; });

// This father has its curriculum link and two hours but no children, so its missing children are
// created and its own course is deleted. The two calls sit in separate lists, so the test does not
// check which of them came first.
TEST_F(VerificateurServicesPrevisionnels,
       AChildlessFatherWithHoursGetsItsChildrenOnceItsCourseIsGone) {
  const uint32_t seul = Service(true, 0);
  TypeRelationServicePrevisionnelMatiereMEF lien{FEcole.NouvelIdentBrut(), seul, 1};
  FEcole.Table<TXiRelationServicePrevisionnelMatiereMEF>().TCustomXi::Creer(&lien);
  TypeCoursPrevisionnel cours{FEcole.NouvelIdentBrut(), 0, seul, 0, {}};
  const uint32_t coursPropre = FEcole.Table<TXiCoursPrevisionnel>().TCustomXi::Creer(&cours);

  const std::string rapport = VerifierTout();

  EXPECT_EQ(FFaux->FAppels, std::vector<std::string>{"CreerFilsDePere " + std::to_string(seul)});
  EXPECT_EQ(FCours->FAppels, std::vector<std::string>{"Supprimer " + std::to_string(coursPropre)});
  EXPECT_THAT(rapport, HasSubstr("Correction pour le ServicePrevisionnel père numéro " +
                                 std::to_string(seul)));
}

// Being disabled frees the child from the alignment, not from the course. Without an alignment it
// cannot use the shared course, so one is created for the service itself with alignment number 0.
TEST_F(VerificateurServicesPrevisionnels, ADisabledChildWithoutAlignmentStillGetsItsCourse) {
  Changer(FFils, [](TypeServicePrevisionnel& ALigne) {
    ALigne.NumeroAlignementMatiere = 0;
    ALigne.Desactive = true;
  });

  const std::string rapport = VerifierTout();

  EXPECT_EQ(FFaux->FAppels, std::vector<std::string>{});
  EXPECT_EQ(FCours->FAppels,
            std::vector<std::string>{"CreerPourService " + std::to_string(FFils) + " 0"});
  // The lookup by the same two keys must find the new row, which proves more than the noted call
  // does.
  EXPECT_NE(FEcole.Table<TXiCoursPrevisionnel>().CoursDeServiceEtAlignement(FFils, 0), 0u);
  EXPECT_THAT(rapport, testing::Not(HasSubstr("alignement")));
  EXPECT_THAT(rapport, HasSubstr("Incohérence, pas de CoursPrevisionnel pour le "
                                 "ServicePrevisionnel numéro " +
                                 std::to_string(FFils)));
  EXPECT_THAT(rapport, HasSubstr("Correction ajout CoursPrevisionnel pour le "
                                 "ServicePrevisionnel numéro " +
                                 std::to_string(FFils)));
}

class SansServiceCoursPrevisionnel : public VerificateurServicesPrevisionnels {
 protected:
  SansServiceCoursPrevisionnel() : VerificateurServicesPrevisionnels(false) {}
};

TEST_F(SansServiceCoursPrevisionnel, TheChildStaysAndItIsSaid) {
  // Removing the shared course is the fault: the child still has its alignment, but no course
  // behind it any more.
  FEcole.Table<TXiCoursPrevisionnel>().TCustomXi::Supprimer(FCoursAlignement);

  const std::string rapport = VerifierTout();

  // A missing service is no reason to delete the child: the correction is reported as impossible
  // and the row stays.
  EXPECT_TRUE(FEcole.Table<TXiServicePrevisionnel>().ArticleExiste(FFils));
  EXPECT_THAT(rapport, HasSubstr("Correction impossible : service IServiceCoursPrevisionnel "
                                 "absent"));
}

}  // namespace
}  // namespace calvane
