/*
 * Runs the link verifier over a small school base whose services are replaced by doubles that
 * write straight to the tables. A test builds links, spoils some of them, starts the verifier,
 * then compares the rows, the report and the calls received. The link, structure and forecast
 * doubles write to one journal, so the order of repairs across services can be checked; the pair
 * double keeps its own list. Service methods that a double does not override throw, which exposes
 * a call no test planned for. The fixture registers the doubles before a test body starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/basestockee/VerificationArticles.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_RelationRelationsMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureMatiereMEF.h"
#include "storage/tables/niveaux/ServiceRelationMatiereMEF.h"
#include "storage/tables/niveaux/ServiceRelationRelationsMatiereMEF.h"
#include "storage/tables/previsionnel/ServiceRelationStructureMatiereMEF.h"
#include "storage/tables/previsionnel/ServiceServicePrevisionnel.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_RelationMatiereMEF.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TEcoleVerifieeEssai;
using testing::HasSubstr;

// A parameter arrives as a parenthesised pair, so putting a macro name in front of it makes a
// macro call: (uint32_t, ALien) becomes TTypeDeclare<uint32_t>. The name is dropped, which leaves
// the parameters of the throwing overrides unnamed.
#define CALVANE_ESSAI_TYPE_PARAMETRE(donnee, parametre) CALVANE_ESSAI_TYPE_PARAMETRE_I parametre
#define CALVANE_ESSAI_TYPE_PARAMETRE_I(type, nom) ::calvane::TTypeDeclare<type>
// Produces one override that throws std::logic_error with the method's name in its text. The
// variadic part carries the parameter pairs, which are rewritten one by one into types.
#define CALVANE_ESSAI_REFUSER(Resultat, Nom, ...)                                         \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_ESSAI_TYPE_PARAMETRE, _, __VA_ARGS__)) override { \
    throw std::logic_error("appel inattendu : " #Nom);                                    \
  }

// The interface's method-list macro applies the refusing macro to its methods, so this base has
// bodies for them without naming any. A double derives from it and overrides just the methods its
// tests expect; the three structs below work the same way.
struct TServiceLiensRefus : public virtual IServiceRelationMatiereMEF {
  CALVANE_METHODES_IServiceRelationMatiereMEF(CALVANE_ESSAI_REFUSER)
};
struct TServicePairesRefus : public virtual IServiceRelationRelationsMatiereMEF {
  CALVANE_METHODES_IServiceRelationRelationsMatiereMEF(CALVANE_ESSAI_REFUSER)
};
struct TServiceStructuresRefus : public virtual IServiceRelationStructureMatiereMEF {
  CALVANE_METHODES_IServiceRelationStructureMatiereMEF(CALVANE_ESSAI_REFUSER)
};
struct TServicePrevisionnelRefus : public virtual IServiceServicePrevisionnel {
  CALVANE_METHODES_IServiceServicePrevisionnel(CALVANE_ESSAI_REFUSER)
};

#undef CALVANE_ESSAI_REFUSER
#undef CALVANE_ESSAI_TYPE_PARAMETRE_I
#undef CALVANE_ESSAI_TYPE_PARAMETRE

// Changes the links' tables as the forecast services do; every call is noted.
class TServicesMEFEssai final : public TObjetInterfacable, public TServiceLiensRefus {
  CALVANE_CLASSE(TServicesMEFEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationMatiereMEF)

 public:
  explicit TServicesMEFEssai(TEcoleVerifieeEssai& AEcole) : FEcole(AEcole) {}
  // The structure and forecast doubles hold a reference to this vector, so entries from the three
  // services stand in call order. It must outlive both of them.
  std::vector<std::string> FAppels;
  // The durations are not changed: the repair does not cure.
  bool FSansEffet = false;

  // Journal entry: link, then new mother. "Mere 7 7" means that link 7 became its own mother.
  void ModifierRelationMere(uint32_t ALien, uint32_t AMere) override {
    FAppels.push_back("Mere " + std::to_string(ALien) + " " + std::to_string(AMere));
    Changer(ALien, [&](TypeRelationMatiereMEF& ALigne) { ALigne.NumeroRelationMere = AMere; });
  }
// Generates one setter per duration. Champ serves as method suffix, journal entry and field name,
// so it must match the row's field exactly. The call is noted before FSansEffet is looked at, so a
// repair without effect still shows in the journal.
#define CALVANE_ESSAI_DUREE(Champ)                                                    \
  void Modifier##Champ(uint32_t ALien, const TypeDuree& ADuree) override {            \
    FAppels.push_back(#Champ);                                                        \
    if (!FSansEffet)                                                                  \
      Changer(ALien, [&](TypeRelationMatiereMEF& ALigne) { ALigne.Champ = ADuree; }); \
  }
  CALVANE_ESSAI_DUREE(DureeMinimum)
  CALVANE_ESSAI_DUREE(DureeMaximum)
  CALVANE_ESSAI_DUREE(DureeDedoublee)
  CALVANE_ESSAI_DUREE(DureeClasseEtablissement)
  CALVANE_ESSAI_DUREE(DureeDedoubleeEtablissement)
  CALVANE_ESSAI_DUREE(DureeReduiteEtablissement)
#undef CALVANE_ESSAI_DUREE
  void CreerSiNecessaireStructurePRVPourDureesDuGenre(uint32_t ALien,
                                                      TypeGenresDureePrev AGenres) override {
    // The verifier must ask for all kinds of duration at once, not just the kind that has hours.
    EXPECT_EQ(AGenres, kTousGenresDureePrev);
    FAppels.push_back("Structures " + std::to_string(ALien));
    // The last value ties the new row to the link. One row is enough for the link to count as
    // having a structure.
    TypeRelationStructureMatiereMEF ligne{FEcole.NouvelIdentBrut(), 1, ALien};
    FEcole.Table<TXiRelationStructureMatiereMEF>().TCustomXi::Creer(&ligne);
  }
  void Supprimer(uint32_t ALien) override {
    FAppels.push_back("Supprimer " + std::to_string(ALien));
    // The qualified name calls the base table's own method, whatever the derived table overrides
    // or hides under the same name.
    FEcole.Table<TXiRelationMatiereMEF>().TCustomXi::Supprimer(ALien);
  }

 private:
  template <class F>
  void Changer(uint32_t ALien, F AChangement) {
    // Works on a copy of the whole row and writes it back, so fields the callable leaves alone
    // keep their values.
    auto& liens = FEcole.Table<TXiRelationMatiereMEF>();
    TypeRelationMatiereMEF ligne = liens.Donnees(ALien);
    AChangement(ligne);
    liens.TCustomXi::Modifier(ALien, &ligne);
  }
  TEcoleVerifieeEssai& FEcole;
};

// The structure links and forecast services, deleted in their tables; the
// calls join the link service's journal.
class TServiceStructuresEssai final : public TObjetInterfacable, public TServiceStructuresRefus {
  CALVANE_CLASSE(TServiceStructuresEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationStructureMatiereMEF)

 public:
  TServiceStructuresEssai(TEcoleVerifieeEssai& AEcole, std::vector<std::string>& AAppels)
      : FEcole(AEcole), FAppels(AAppels) {}
  // Notes how many structure links were passed, not which: a call with one gives "Detacher 1". The
  // rows are really deleted, so a test can look for them in the table, and the result returned is
  // an empty reference.
  TRef<IResultat> DetacherStructuresTableau(const std::vector<uint32_t>& ALiens,
                                            TypeOptionOperationTableau AOption) override {
    // EXPECT is required here: the ASSERT macros return without a value and would not compile in a
    // function that returns one.
    EXPECT_EQ(AOption, OOT_ContinuerSiErreur);
    FAppels.push_back("Detacher " + std::to_string(ALiens.size()));
    for (uint32_t lien : ALiens)
      FEcole.Table<TXiRelationStructureMatiereMEF>().TCustomXi::Supprimer(lien);
    return {};
  }

 private:
  TEcoleVerifieeEssai& FEcole;
  std::vector<std::string>& FAppels;
};

// Stands in for the forecast service. Only the rows that tie a service to links are deleted, which
// is what the tests look at; no table of services is touched.
class TServicePrevisionnelEssai final : public TObjetInterfacable,
                                        public TServicePrevisionnelRefus {
  CALVANE_CLASSE(TServicePrevisionnelEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceServicePrevisionnel)

 public:
  TServicePrevisionnelEssai(TEcoleVerifieeEssai& AEcole, std::vector<std::string>& AAppels)
      : FEcole(AEcole), FAppels(AAppels) {}
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& AServices,
                                   TypeOptionOperationTableau AOption) override {
    EXPECT_EQ(AOption, OOT_ContinuerSiErreur);
    // The number of services is noted, so services 11 and 12 passed together give one entry,
    // "SupprimerServices 2", whereas two separate calls would give two entries.
    FAppels.push_back("SupprimerServices " + std::to_string(AServices.size()));
    auto& liens = FEcole.Table<TXiRelationServicePrevisionnelMatiereMEF>();
    for (uint32_t service : AServices)
      for (uint32_t lien : liens.LiensDeService(service)) liens.TCustomXi::Supprimer(lien);
    return {};
  }

 private:
  TEcoleVerifieeEssai& FEcole;
  std::vector<std::string>& FAppels;
};

// Lets the pair service delete its rows through the interface's own slot.
class TServicePairesEssai final : public TObjetInterfacable, public TServicePairesRefus {
  CALVANE_CLASSE(TServicePairesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationRelationsMatiereMEF)

 public:
  explicit TServicePairesEssai(TEcoleVerifieeEssai& AEcole) : FEcole(AEcole) {}
  // Kept apart from the shared journal: a test that compares only FAppels will not notice a pair
  // being deleted.
  std::vector<uint32_t> FSupprimees;
  void Supprimer(uint32_t APaire) override {
    FSupprimees.push_back(APaire);
    FEcole.Table<TXiRelationRelationsMatiereMEF>().TCustomXi::Supprimer(APaire);
  }

 private:
  TEcoleVerifieeEssai& FEcole;
};

// Common ground for the tests: one MEF, the list of usable subjects, the doubles, and helpers that
// write rows directly so that preparing data leaves no trace in the journal.
class VerificateurRelationsMatiereMEF : public testing::Test {
 protected:
  VerificateurRelationsMatiereMEF() {
    // The doubles are registered in the constructor body, when the members below have been built,
    // and so before SetUp and the test body run.
    FListe.Ajouter<IServiceRelationMatiereMEF>(FFaux);
    FListe.Ajouter<IServiceRelationRelationsMatiereMEF>(FPaires);
    FListe.Ajouter<IServiceRelationStructureMatiereMEF>(FStructures);
    FListe.Ajouter<IServiceServicePrevisionnel>(FPrevisionnel);
    TypeMEF mef = FEcole.Table<TXiMEF>().NouvelArticle();
    mef.Ident = FEcole.NouvelIdentBrut();
    mef.Libelle = "3EME";
    mef.NumeroNiveau = 1;
    FMEF = FEcole.Table<TXiMEF>().TCustomXi::Creer(&mef);
    // The empty subject is left out, so the indices given to Lien pick real subjects.
    for (uint32_t matiere : FEcole.Table<TXiMatiere>().ListeNumeros())
      if (matiere != FEcole.Table<TXiMatiere>().MatiereVide()) FMatieres.push_back(matiere);
  }
  // A mother of the MEF without establishment hours, so that it needs no structure.
  uint32_t Lien(size_t AIndiceMatiere, uint32_t AMere = 0) {
    auto& liens = FEcole.Table<TXiRelationMatiereMEF>();
    TypeRelationMatiereMEF ligne = liens.NouvelArticle();
    ligne.Ident = FEcole.NouvelIdentBrut();
    ligne.NumeroMatiere = FMatieres[AIndiceMatiere];
    ligne.NumeroMEF = FMEF;
    ligne.NumeroPonderation = FEcole.Table<TXiPonderation>().PonderationParDefaut();
    const uint32_t numero = liens.TCustomXi::Creer(&ligne);
    // Zero means that creation failed; the row is then read back by this number.
    EXPECT_NE(numero, 0u);
    ligne = liens.Donnees(numero);
    // A mother points to herself, and her number is known only once the row exists, hence creation
    // first and modification second. Lien(0) returning 5 gives link 5 with mother 5; Lien(1, 5)
    // then gives a daughter of 5.
    ligne.NumeroRelationMere = AMere == 0 ? numero : AMere;
    liens.TCustomXi::Modifier(numero, &ligne);
    return numero;
  }
  // Spoils or completes a row behind the services' back. Going through the double instead would
  // add entries to the journal that the tests compare exactly.
  template <class F>
  void Changer(uint32_t ALien, F AChangement) {
    auto& liens = FEcole.Table<TXiRelationMatiereMEF>();
    TypeRelationMatiereMEF ligne = liens.Donnees(ALien);
    AChangement(ligne);
    liens.TCustomXi::Modifier(ALien, &ligne);
  }
  // Mother first, daughter second. Lien alone does not create this row, so a test that wants a
  // sound daughter must call both.
  uint32_t Paire(uint32_t AMere, uint32_t AFille) {
    TypeRelationRelationsMatiereMEF ligne{FEcole.NouvelIdentBrut(), AMere, AFille};
    return FEcole.Table<TXiRelationRelationsMatiereMEF>().TCustomXi::Creer(&ligne);
  }
  // Verifies the whole table and returns the collected messages as one text. Repairs have been
  // applied by the time it returns, so rows must be read again afterwards.
  std::string VerifierTout() {
    TRef<IErreur> mere;
    const TRef<IOptionsVerification> options = CreerOptionsVerification(0x4D);
    TVerificateurTableMrv::VerifierTable<TVerificateurRelationMatiereMEF>(*FEcole.FBase, *options,
                                                                          mere);
    return Messages(mere);
  }
  const TypeRelationMatiereMEF& Ligne(uint32_t ALien) {
    return FEcole.Table<TXiRelationMatiereMEF>().Donnees(ALien);
  }

  // Members are built in declaration order and this order matters: the others need FEcole, and
  // FFaux must exist before the structure and forecast doubles take a reference to its journal.
  TEcoleVerifieeEssai FEcole{2, 2};
  essai::TServicesBaseEssai FListe{*FEcole.FBase};
  TRef<TServicesMEFEssai> FFaux = Creer<TServicesMEFEssai>(FEcole);
  TRef<TServicePairesEssai> FPaires = Creer<TServicePairesEssai>(FEcole);
  TRef<TServiceStructuresEssai> FStructures =
      Creer<TServiceStructuresEssai>(FEcole, FFaux->FAppels);
  TRef<TServicePrevisionnelEssai> FPrevisionnel =
      Creer<TServicePrevisionnelEssai>(FEcole, FFaux->FAppels);
  uint32_t FMEF = 0;
  std::vector<uint32_t> FMatieres;
};

// The daughter has both her mother's number and a pair row, and 71 hours is the longest duration
// the cases below accept. Neither a message nor a service call may result.
TEST_F(VerificateurRelationsMatiereMEF, SoundLinksPassUnchanged) {
  const uint32_t mere = Lien(0);
  const uint32_t fille = Lien(1, mere);
  Paire(mere, fille);
  Changer(mere,
          [](TypeRelationMatiereMEF& ALigne) { ALigne.DureeMaximum = TypeDuree::Heures(71); });

  EXPECT_THAT(VerifierTout(), testing::Not(HasSubstr("RelationMatiereMEF")));
  EXPECT_EQ(FFaux->FAppels, std::vector<std::string>{});
}

struct TCasDureeMEF {
  const char* Nom;
  // A pointer to member lets one test body set and read back whichever duration the case names.
  TypeDuree TypeRelationMatiereMEF::*Champ;
  double Heures;
  // Otherwise the one journal entry expected, which is the name of the field.
  const char* Modification;  // null: passes
};

class DureesRelationsMatiereMEF : public VerificateurRelationsMatiereMEF,
                                  public testing::WithParamInterface<TCasDureeMEF> {};

TEST_P(DureesRelationsMatiereMEF, AnImplausibleDurationAloneIsReset) {
  const TCasDureeMEF& cas = GetParam();
  const uint32_t lien = Lien(0);
  Changer(lien, [&](TypeRelationMatiereMEF& ALigne) {
    // A plausible duration next to the one under test. In the zero case it also shows that a
    // maximum of 0 below a minimum of 2 is accepted. When the case itself names another field,
    // this one must cause no second entry.
    ALigne.DureeMinimum = TypeDuree::Heures(2);
    ALigne.*cas.Champ = TypeDuree::Heures(cas.Heures);
  });

  const std::string rapport = VerifierTout();

  const std::string numero = std::to_string(lien);
  if (!cas.Modification) {
    EXPECT_THAT(rapport, testing::Not(HasSubstr("durée suspecte")));
    EXPECT_EQ(FFaux->FAppels, std::vector<std::string>{});
    return;
  }
  // The comparison covers the whole journal, so resetting a second duration or deleting the link
  // would fail here.
  EXPECT_EQ(FFaux->FAppels, std::vector<std::string>{cas.Modification});
  EXPECT_EQ(static_cast<double>(Ligne(lien).*cas.Champ), 0.0);
  EXPECT_THAT(rapport,
              HasSubstr("Au moins une durée suspecte incorrecte pour la relationMatiereMEF "
                        "numéro " +
                        numero));
  EXPECT_THAT(rapport, HasSubstr("Correction Duree pour le RelationMatiereMEF numéro " + numero));
}

// The rows sit on both sides of each limit: 71 hours passes and 72 is reset, 0 passes and -1 is
// reset.
INSTANTIATE_TEST_SUITE_P(
    Cas, DureesRelationsMatiereMEF,
    testing::Values(
        TCasDureeMEF{"SeventyTwoHours", &TypeRelationMatiereMEF::DureeDedoublee, 72,
                     "DureeDedoublee"},
        TCasDureeMEF{"SeventyOneHours", &TypeRelationMatiereMEF::DureeDedoublee, 71, nullptr},
        TCasDureeMEF{"NegativeMaximum", &TypeRelationMatiereMEF::DureeMaximum, -1, "DureeMaximum"},
        TCasDureeMEF{"ZeroPasses", &TypeRelationMatiereMEF::DureeMaximum, 0, nullptr}),
    [](const testing::TestParamInfo<TCasDureeMEF>& AInfo) { return AInfo.param.Nom; });

// With FSansEffet set, the double notes the repair but leaves the duration at -1. The fault is
// therefore found again, and the second answer is deletion: the journal reads "DureeMinimum", then
// "Supprimer" with the link's number.
TEST_F(VerificateurRelationsMatiereMEF, ARepairThatDoesNotCureDeletesTheLinkTheSecondTime) {
  FFaux->FSansEffet = true;
  const uint32_t lien = Lien(0);
  Changer(lien, [](TypeRelationMatiereMEF& ALigne) { ALigne.DureeMinimum = TypeDuree(-1); });

  const std::string rapport = VerifierTout();

  EXPECT_FALSE(FEcole.Table<TXiRelationMatiereMEF>().ArticleExiste(lien));
  EXPECT_EQ(FFaux->FAppels,
            (std::vector<std::string>{"DureeMinimum", "Supprimer " + std::to_string(lien)}));
  EXPECT_THAT(rapport,
              HasSubstr("Suppression de la RelationMatiereMEF numéro " + std::to_string(lien)));
}

// The daughter names a valid mother but has no pair row, so she counts as neither mother nor
// daughter. The single journal entry also proves that the mother was left alone.
TEST_F(VerificateurRelationsMatiereMEF, ADaughterWhosePairWasLostBecomesAMother) {
  const uint32_t mere = Lien(0);
  const uint32_t fille = Lien(1, mere);

  const std::string rapport = VerifierTout();

  EXPECT_EQ(Ligne(fille).NumeroRelationMere, fille);
  EXPECT_EQ(FFaux->FAppels, std::vector<std::string>{"Mere " + std::to_string(fille) + " " +
                                                     std::to_string(fille)});
  EXPECT_THAT(rapport,
              HasSubstr("RelationMatiereMEF ni mère ni fille numéro " + std::to_string(fille)));
  EXPECT_THAT(rapport, HasSubstr("Correction RelationMere pour la RelationMatiereMEF numéro " +
                                 std::to_string(fille)));
}

TEST_F(VerificateurRelationsMatiereMEF,
       ALinkWithDaughtersThatIsNoMotherBecomesOneAndLeavesItsPair) {
  // Three generations: the middle link has a daughter while being a daughter herself. She must
  // become her own mother, and only the pair above her may go, so the pair with fille is absent
  // from FSupprimees.
  const uint32_t grandMere = Lien(0);
  const uint32_t mere = Lien(1, grandMere);
  // The chain needs three subjects. With fewer, no index past the end is read, fille stays 0 and
  // the assertion below stops the test.
  const uint32_t fille = FMatieres.size() > 2 ? Lien(2, mere) : 0;
  ASSERT_NE(fille, 0u);
  const uint32_t haut = Paire(grandMere, mere);
  Paire(mere, fille);

  const std::string rapport = VerifierTout();

  EXPECT_EQ(Ligne(mere).NumeroRelationMere, mere);
  EXPECT_EQ(FPaires->FSupprimees, std::vector<uint32_t>{haut});
  EXPECT_THAT(rapport,
              HasSubstr("RelationMatiereMEF avec filles et non mère pour la RelationMatiereMEF "
                        "numéro " +
                        std::to_string(mere)));
}

TEST_F(VerificateurRelationsMatiereMEF, ABrokenMotherIsThatOfItsPairOrItself) {
  const uint32_t mere = Lien(0);
  const uint32_t fille = Lien(1, mere);
  // The index wraps: with two subjects, 2 % 2 is 0 and this link shares the first subject; with
  // three or more it takes the third.
  const uint32_t seule = Lien(2 % FMatieres.size());
  Paire(mere, fille);
  // Both spoiled links point to a mother that does not exist. The first still has a pair row, from
  // which her mother can be recovered; the second has none and falls back on herself.
  Changer(fille, [](TypeRelationMatiereMEF& ALigne) { ALigne.NumeroRelationMere = 99999; });
  Changer(seule, [](TypeRelationMatiereMEF& ALigne) { ALigne.NumeroRelationMere = 99998; });

  const std::string rapport = VerifierTout();

  EXPECT_EQ(Ligne(fille).NumeroRelationMere, mere);
  EXPECT_EQ(Ligne(seule).NumeroRelationMere, seule);
  EXPECT_THAT(rapport, HasSubstr("Modification article effectuée"));
}

// Two links with the same 3 establishment hours: the active one lacks a structure and must get
// one, the disabled one has a structure and must lose it.
TEST_F(VerificateurRelationsMatiereMEF, StructuresFollowTheNeedOfTheLink) {
  const uint32_t besoin = Lien(0);
  Changer(besoin, [](TypeRelationMatiereMEF& ALigne) {
    ALigne.DureeClasseEtablissement = TypeDuree::Heures(3);
  });
  const uint32_t desactive = Lien(1);
  Changer(desactive, [](TypeRelationMatiereMEF& ALigne) {
    ALigne.DureeClasseEtablissement = TypeDuree::Heures(3);
    ALigne.Desactivee = true;
  });
  TypeRelationStructureMatiereMEF structure{FEcole.NouvelIdentBrut(), 1, desactive};
  FEcole.Table<TXiRelationStructureMatiereMEF>().TCustomXi::Creer(&structure);

  TRef<IErreur> mere;
  // This check is called directly, not through VerifierTout, so the journal holds nothing from the
  // other checks.
  TVerificateurRelationMatiereMEF::VerifierCoherenceRelationStructureMatiereMEF(*FEcole.FBase,
                                                                                mere);

  auto& structures = FEcole.Table<TXiRelationStructureMatiereMEF>();
  EXPECT_EQ(structures.RelationsDeRelationMatiereMEF(besoin).size(), 1u);
  EXPECT_TRUE(structures.RelationsDeRelationMatiereMEF(desactive).empty());
  // Order counts: the creation for the active link comes before the detachment for the disabled
  // one.
  EXPECT_EQ(FFaux->FAppels,
            (std::vector<std::string>{"Structures " + std::to_string(besoin), "Detacher 1"}));
  EXPECT_THAT(Messages(mere), HasSubstr("Correction creation RelationsStructureMatiereMEF pour la "
                                        "RelationMatiereMEF numéro " +
                                        std::to_string(besoin)));
  EXPECT_THAT(Messages(mere), HasSubstr("Correction suppression RelationsStructureMatiereMEF pour "
                                        "la RelationMatiereMEF numéro " +
                                        std::to_string(desactive)));
}

TEST_F(VerificateurRelationsMatiereMEF, ADisabledLinksForecastServicesAreDeletedThenItPasses) {
  const uint32_t lien = Lien(0);
  Changer(lien, [](TypeRelationMatiereMEF& ALigne) { ALigne.Desactivee = true; });
  // Two services are tied to the disabled link through relation rows alone. Both must go in a
  // single call, and the link itself must survive.
  for (uint32_t service : {11u, 12u}) {
    TypeRelationServicePrevisionnelMatiereMEF ligne{FEcole.NouvelIdentBrut(), service, lien};
    FEcole.Table<TXiRelationServicePrevisionnelMatiereMEF>().TCustomXi::Creer(&ligne);
  }

  const std::string rapport = VerifierTout();

  EXPECT_EQ(FFaux->FAppels, std::vector<std::string>{"SupprimerServices 2"});
  EXPECT_TRUE(FEcole.Table<TXiRelationMatiereMEF>().ArticleExiste(lien));
  EXPECT_THAT(rapport, HasSubstr("Correction suppression ServicePrevisionnel et "
                                 "RelationsServiceMatiereMEF pour la RelationMatiereMEF numéro " +
                                 std::to_string(lien)));
}

TEST_F(VerificateurRelationsMatiereMEF, WithoutTheLinkServiceNothingChangesAndItIsSaid) {
  // A second service list on the same base, with nothing registered in it. It has to stay alive
  // until the verifier has run, and the message expected below shows that the link service is then
  // not found.
  essai::TServicesBaseEssai vide{*FEcole.FBase};
  const uint32_t lien = Lien(0);
  // The same fault as in the test of the ineffective repair, but here the link must remain, since
  // no service is there to correct or delete it.
  Changer(lien, [](TypeRelationMatiereMEF& ALigne) { ALigne.DureeMinimum = TypeDuree(-1); });

  const std::string rapport = VerifierTout();

  EXPECT_TRUE(FEcole.Table<TXiRelationMatiereMEF>().ArticleExiste(lien));
  EXPECT_THAT(rapport,
              HasSubstr("Correction impossible : service IServiceRelationMatiereMEF absent"));
}

}  // namespace
}  // namespace calvane
