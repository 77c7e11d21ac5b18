// Detentions entered on the grid: a slot is added, cut out of or erased from the programmations
// of the punishment, touching ones are joined, a single-programmation punishment keeps one, and
// a punishment without duration takes the total of its programmations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "services/interfaces/viescolaire/ServicePunition.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_ProgrammationPunition.h"
#include "services/viescolaire/ImplServiceMrv_ReportPunition.h"
#include "services/viescolaire/UtilitaireMrv_SaisieGrilleProgrammationRetenue.h"

namespace calvane {
namespace {

using essai::Mardi;
using Ecole = essai::TEcoleVieScolaireEssai;

// The punishment service: the two changes the scheduling asks of it, noted and made.
class TServicePunitionEssai : public TObjetInterfacable, public TServicePunitionNonApplicable {
  CALVANE_CLASSE(TServicePunitionEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServicePunition)

 public:
  // Only a reference to the punishments is kept, so the table must live longer than this service.
  explicit TServicePunitionEssai(TXiPunition& APunitions) : FPunitions(APunitions) {}
  // The change is also written to the row, so whatever reads the punishment afterwards sees it as
  // multiple.
  void ModifierRetenueMultiple(uint32_t ANumeroPunition, bool ARetenueMultiple) override {
    Appels.push_back("RetenueMultiple " + std::to_string(ARetenueMultiple));
    TypePunition punition = FPunitions.Donnees(ANumeroPunition);
    punition.RetenueMultiple = ARetenueMultiple;
    FPunitions.Modifier(ANumeroPunition, punition);
  }
  // Only the call is noted. The duration in the punishment's row stays as it was.
  void ModifierDuree(uint32_t, uint32_t ADuree) override {
    Appels.push_back("Duree " + std::to_string(ADuree));
  }
  // The calls in the order received. The tests compare the whole list, so an extra or repeated
  // call fails them too.
  std::vector<std::string> Appels;

 private:
  TXiPunition& FPunitions;
};

// A proxy that only hands out its implementation.
class TProxyPunitionEssai : public TProxyServiceInvocable {
 public:
  TProxyPunitionEssai() : TProxyServiceInvocable(IServicePunition::IID, false, -1) {}
  // The two overrides serve to make the class concrete. The calls reach the implementation set on
  // the proxy, and Executer merely gives its parameters back.
  int32_t NombreMethodes() override { return 1; }
  TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets AParametres) override {
    return AParametres;
  }
};

class ServiceProgrammationPunition : public testing::Test {
 protected:
  // The postponement service joins the list because postponing creates rows through it. The
  // punishment service is not an invocable one and cannot register itself, so it is placed in the
  // list by a proxy under its interface's identifier. This must be done before any entry that cuts
  // a detention or sets a duration.
  ServiceProgrammationPunition() {
    FService = TServiceInvocable::CreerService<TServiceProgrammationPunition>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    TServiceInvocable::CreerService<TServiceReportPunition>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                            FEcole.Base());
    FPunitions = Creer<TServicePunitionEssai>(FEcole.FEssai.Table<TXiPunition>());
    const TRef<TProxyPunitionEssai> proxy = Creer<TProxyPunitionEssai>();
    proxy->SetImplementation(FPunitions);
    FEcole.FListe.SetProxy(IServicePunition::IID, proxy);
  }
  // Makes a punishment for Léa with a nature of its own, numbered by the count of natures so the
  // labels differ. A duration of 0 is what makes the scheduling ask for one; with the default of
  // 60 it does not.
  uint32_t Punition(TypeGenrePunition AGenre, uint32_t ADuree = 60) {
    auto& natures = FEcole.FEssai.Table<TXiNaturePunition>();
    TypeNaturePunition nature = natures.NouvelArticle();
    nature.Libelle = "Nature " + std::to_string(natures.NombreArticles());
    nature.GenrePunition = AGenre;
    nature.Programmable = true;
    auto& punitions = FEcole.FEssai.Table<TXiPunition>();
    TypePunition punition = punitions.NouvelArticle();
    punition.NumeroEleve = FLea;
    punition.NumeroNaturePunition = natures.Creer(nature);
    punition.DateDemande = Ecole::Jour(6, essai::Lundi);
    punition.DureePunition = ADuree;
    const uint32_t numero = punitions.Creer(punition);
    uint32_t vide = 0;
    // The service adds an empty programmation, so every punishment made here starts with one row,
    // seen as (-1, 0). Its number is not needed.
    FService->Creer(numero, vide);
    return numero;
  }
  // On Tuesday of week 6, from a place of the day, for minutes.
  void Saisir(uint32_t APunition, int32_t APlace, int32_t AMinutes) {
    FService->GererSaisieProgrammationRetenue(APunition, Ecole::Jour(6, Mardi), APlace,
                                              TypeDuree::Minutes(AMinutes));
  }
  // The punishment's programmations as (place of the day, minutes), the empty ones as (-1, 0).
  std::vector<std::pair<int32_t, int64_t>> Seances(uint32_t APunition) {
    auto& programmations = FEcole.FEssai.Table<TXiProgrammationPunition>();
    std::vector<std::pair<int32_t, int64_t>> seances;
    for (const uint32_t numero : programmations.NumerosDePunition(APunition)) {
      const TypeProgrammationPunition& ligne = programmations.Donnees(numero);
      // The row holds the place plus one, with 0 for an empty programmation. The conversion to a
      // signed type comes before the subtraction, so 0 gives -1 and does not wrap round.
      seances.emplace_back(static_cast<int32_t>(ligne.PlaceExecution) - 1,
                           std::llround(ligne.DureeExecution.EnUnites(1440)));
    }
    return seances;
  }
  using Seance = std::pair<int32_t, int64_t>;

  // Must stay above the pupil, whose initialiser calls it: members are built in the order they are
  // declared.
  Ecole FEcole;
  uint32_t FLea = FEcole.Eleve("Léa");
  TRef<TServiceProgrammationPunition> FService;
  TRef<TServicePunitionEssai> FPunitions;
};

// The entry goes into the row made with the punishment and does not add a second one. As a single
// programmation remains, the punishment is not asked to become multiple.
TEST_F(ServiceProgrammationPunition, TheFirstEntryFillsTheEmptyProgrammation) {
  const uint32_t retenue = Punition(GP_Retenues);
  ASSERT_EQ(Seances(retenue), (std::vector<Seance>{{-1, 0}}));
  Saisir(retenue, 2, 60);
  EXPECT_EQ(Seances(retenue), (std::vector<Seance>{{2, 60}}));
  EXPECT_TRUE(FPunitions->Appels.empty());
}

// The last programmation is emptied and not deleted, so the punishment is back to its starting
// state and still has one row.
TEST_F(ServiceProgrammationPunition, SelectingItAgainEmptiesTheOnlyProgrammation) {
  const uint32_t retenue = Punition(GP_Retenues);
  Saisir(retenue, 2, 60);
  Saisir(retenue, 2, 60);
  EXPECT_EQ(Seances(retenue), (std::vector<Seance>{{-1, 0}}));
}

TEST_F(ServiceProgrammationPunition, AMiddleHourCutsADetentionButIsRefusedForAnOther) {
  const uint32_t retenue = Punition(GP_Retenues);
  Saisir(retenue, 1, 180);
  // The detention covers places 1 to 3. Taking out place 2 leaves an hour at place 1 and another
  // at place 3, so there are now two programmations and the punishment is made multiple, once.
  Saisir(retenue, 2, 60);
  EXPECT_EQ(Seances(retenue), (std::vector<Seance>{{1, 60}, {3, 60}}));
  EXPECT_EQ(FPunitions->Appels, std::vector<std::string>{"RetenueMultiple 1"});
  const uint32_t autre = Punition(GP_Autre);
  Saisir(autre, 5, 180);
  // The exception is caught by hand because its message is checked as well. If nothing is thrown,
  // ADD_FAILURE marks the test as failed.
  try {
    Saisir(autre, 6, 60);
    ADD_FAILURE() << "a single programmation cannot be cut";
  } catch (const TExceptionSaisieProgrammationRetenue& e) {
    EXPECT_STREQ(e.what(), "La punition ne peut pas avoir plusieurs séances");
  }
  EXPECT_EQ(Seances(autre), (std::vector<Seance>{{5, 180}})) << "nothing kept of the refusal";
}

// The hour at place 2 ends where place 3 begins, so the second entry lengthens the first to 120
// minutes and leaves one row.
TEST_F(ServiceProgrammationPunition, TwoAdjacentHoursBecomeOneProgrammation) {
  const uint32_t retenue = Punition(GP_Retenues);
  Saisir(retenue, 2, 60);
  Saisir(retenue, 3, 60);
  EXPECT_EQ(Seances(retenue), (std::vector<Seance>{{2, 120}}));
}

// The detention covers places 3 and 4. The hour before it moves its start to place 2 and raises
// its length from 120 to 180 minutes.
TEST_F(ServiceProgrammationPunition, AnHourStartingBeforeStretchesTheProgrammation) {
  const uint32_t retenue = Punition(GP_Retenues);
  Saisir(retenue, 3, 120);
  Saisir(retenue, 2, 60);
  EXPECT_EQ(Seances(retenue), (std::vector<Seance>{{2, 180}}));
}

// This kind of punishment keeps one programmation, so an entry elsewhere moves it where a
// detention would gain a second one. Once a date of completion is set, the same entry is refused
// and the row stays at place 5.
TEST_F(ServiceProgrammationPunition, AnOtherElsewhereReplacesItsOnlyProgrammationUnlessDone) {
  const uint32_t autre = Punition(GP_Autre);
  Saisir(autre, 1, 60);
  Saisir(autre, 5, 60);
  EXPECT_EQ(Seances(autre), (std::vector<Seance>{{5, 60}}));
  auto& programmations = FEcole.FEssai.Table<TXiProgrammationPunition>();
  FService->ModifierDateRealisation(programmations.NumerosDePunition(autre).front(),
                                    Ecole::Jour(6, Mardi));
  try {
    Saisir(autre, 1, 60);
    ADD_FAILURE() << "a programmation carried out is kept";
  } catch (const TExceptionSaisieProgrammationRetenue& e) {
    EXPECT_STREQ(e.what(),
                 "La punition a déjà été réalisée. Sa programmation ne peut pas être modifiée via "
                 "la grille.");
  }
  EXPECT_EQ(Seances(autre), (std::vector<Seance>{{5, 60}}));
}

// The total is brought down to a multiple of 30 minutes: 110 gives 90. A total of 20 would give 0,
// and then no duration is asked for at all.
TEST_F(ServiceProgrammationPunition, APunishmentWithoutDurationTakesItsTotalDownTo30Minutes) {
  const uint32_t retenue = Punition(GP_Retenues, 0);
  Saisir(retenue, 1, 110);
  EXPECT_EQ(FPunitions->Appels, std::vector<std::string>{"Duree 90"});
  const uint32_t courte = Punition(GP_Retenues, 0);
  // Both punishments share the same noting service, so the call made for the first is cleared
  // before the second is checked.
  FPunitions->Appels.clear();
  Saisir(courte, 5, 20);
  EXPECT_TRUE(FPunitions->Appels.empty()) << "under 30 minutes, no duration";
}

// A date of 0 is refused before anything is written, so the punishment still has its empty
// programmation and no other.
TEST_F(ServiceProgrammationPunition, ADayNotAfterZeroIsRefusedAndNothingIsStored) {
  const uint32_t retenue = Punition(GP_Retenues);
  EXPECT_THROW(FService->GererSaisieProgrammationRetenue(retenue, 0, 2, TypeDuree::Minutes(60)),
               TExceptionSaisieProgrammationRetenue);
  EXPECT_EQ(Seances(retenue), (std::vector<Seance>{{-1, 0}}));
}

TEST_F(ServiceProgrammationPunition, PostponingADetentionTwiceMakesOnePostponement) {
  const uint32_t retenue = Punition(GP_Retenues);
  Saisir(retenue, 2, 60);
  auto& programmations = FEcole.FEssai.Table<TXiProgrammationPunition>();
  const uint32_t seance = programmations.NumerosDePunition(retenue).front();
  FService->ReporterLaProgrammationPunition(seance);
  const uint32_t report = programmations.Donnees(seance).NumeroReportPunition;
  // 0 means no postponement. Without this check the comparison after the second call could pass
  // with 0 on both sides.
  ASSERT_NE(report, 0u);
  // The session already has a postponement, so the second call keeps it: same number in the
  // session, still one row in the table.
  FService->ReporterLaProgrammationPunition(seance);
  EXPECT_EQ(programmations.Donnees(seance).NumeroReportPunition, report);
  EXPECT_EQ(FEcole.FEssai.Table<TXiReportPunition>().NombreArticles(), 1u);
  // Deleting the programmation takes its postponement with it.
  FService->Supprimer(seance);
  EXPECT_EQ(FEcole.FEssai.Table<TXiReportPunition>().NombreArticles(), 0u);
}

// A postponement that two sessions share goes, and neither session keeps pointing to it.
TEST_F(ServiceProgrammationPunition, DeletingASharedPostponementDetachesEverySession) {
  auto& programmations = FEcole.FEssai.Table<TXiProgrammationPunition>();
  // Each call makes another punishment with its one empty programmation, so the first number of
  // each is the only one and the two sessions are distinct.
  const uint32_t premiere = programmations.NumerosDePunition(Punition(GP_Retenues)).front();
  const uint32_t seconde = programmations.NumerosDePunition(Punition(GP_Retenues)).front();
  const TRef<IServiceReportPunition> reports =
      FEcole.FListe.GetProxyParInterface<IServiceReportPunition>();
  uint32_t report = 0;
  reports->Creer(Ecole::Jour(7, Mardi), report);
  FService->ModifierReportPunition(premiere, report);
  FService->ModifierReportPunition(seconde, report);
  // The deletion is asked of the postponement service, reached through the list, and it has to
  // find every session that names the postponement and not just the first.
  reports->Supprimer(report);
  EXPECT_EQ(programmations.Donnees(premiere).NumeroReportPunition, 0u);
  EXPECT_EQ(programmations.Donnees(seconde).NumeroReportPunition, 0u);
  EXPECT_EQ(FEcole.FEssai.Table<TXiReportPunition>().NombreArticles(), 0u);
}

// Callers name an operation by its number, so the position in the table is part of the contract.
// Three entries come before the service's own, and so the first name listed here is expected at
// slot 3.
TEST(ServiceProgrammationPunitionSlots, TheOperationsKeepTheirWireNumbers) {
  const TTableServiceInvocable& table = IServiceProgrammationPunition::Table();
  EXPECT_EQ(table.Guid, TGUID::Depuis("{BC54040A-453D-4FA4-B8D6-71449E9C7746}"));
  const std::vector<std::string> attendus = {"CreerSurModele",
                                             "Creer",
                                             "GererSaisieProgrammationRetenue",
                                             "ModifierDateExecution",
                                             "ModifierPlaceExecution",
                                             "ModifierDureeExecution",
                                             "ModifierLieu",
                                             "ModifierSurveillants",
                                             "ModifierSurveillantsTableau",
                                             "ModifierDateRealisation",
                                             "ModifierEtat",
                                             "ModifierCommentaire",
                                             "ModifierReportPunition",
                                             "ReporterLaProgrammationPunition",
                                             "Supprimer",
                                             "SupprimerTableau",
                                             "SupprimerSousCondition",
                                             "ViderProgrammation"};
  // Eighteen names and the three entries before them make 21. The test stops if the size differs,
  // as the loop would otherwise read past the end of a shorter table.
  ASSERT_EQ(table.Methodes.size(), 3u + attendus.size());
  for (size_t i = 0; i < attendus.size(); ++i)
    EXPECT_EQ(table.Methodes[3 + i].Nom, attendus[i]) << "slot " << 3 + i;
  // The totals include the same three leading entries, so these two interfaces have 10 and 27
  // operations of their own.
  EXPECT_EQ(IServiceReportPunition::Table().Methodes.size(), 13u);
  EXPECT_EQ(IServicePunition::Table().Methodes.size(), 30u);
  // These are the two operations the scheduling calls on the punishment service, at slots 19 and
  // 14.
  EXPECT_EQ(IServicePunition::Table().Methodes[3 + 16].Nom, "ModifierRetenueMultiple");
  EXPECT_EQ(IServicePunition::Table().Methodes[3 + 11].Nom, "ModifierDuree");
}

}  // namespace
}  // namespace calvane
