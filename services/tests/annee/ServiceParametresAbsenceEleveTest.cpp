// Forbidding open absences: every open pupil absence closes and every teacher profile loses the
// right to enter one, in class and on the web; allowing them gives the right back and closes
// nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/annee/ImplServiceMrv_ParametresAbsenceEleve.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// Closing an absence, as the absence service would at the place given.
class TAbsencesFermees : public TObjetInterfacable, public TServiceAbsenceEleveNonApplicable {
  CALVANE_CLASSE(TAbsencesFermees, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceAbsenceEleve)

 public:
  explicit TAbsencesFermees(TXiAbsenceEleve& ATable) : FTable(ATable) {}
  // Ends the absence on its own first place and leaves the second argument unused. That is enough
  // here, since the test asks only whether the end is still 0xFFFFFFFF.
  void Fermer(uint32_t ANumero, uint32_t) override {
    TypeAbsenceEleve absence = FTable.Donnees(ANumero);
    absence.PlaceFin = absence.PlaceDebut;
    FTable.Modifier(ANumero, absence);
  }
  // Recounts nothing: the call is noted with its arguments so that a test can check how often, in
  // what order and with what values the service asked.
  void RecalculerDJBulletinDesAbsences(bool ADJBruteSelect, bool AAvecAbsPersonnalise,
                                       TypeOptionOperationTableau AOption) override {
    FRecomptes.push_back({ADJBruteSelect, AAvecAbsPersonnalise, AOption});
  }

  struct TRecompte {
    bool DJBrute, AvecAbsPersonnalise;
    TypeOptionOperationTableau Option;
    // Lets whole vectors be compared, so one EXPECT_EQ checks the number of calls, their order and
    // their arguments.
    bool operator==(const TRecompte&) const = default;
  };
  std::vector<TRecompte> FRecomptes;

 private:
  TXiAbsenceEleve& FTable;
};

class ServiceParametresAbsenceEleve : public testing::Test {
 protected:
  // The fake is registered as the base's absence service and also kept under its own type, so the
  // tests can read FRecomptes. It is built in the body because it needs the absence table.
  ServiceParametresAbsenceEleve() {
    FService = TServiceInvocable::CreerService<TServiceParametresAbsenceEleve>(FListe, *FImage.Ruz,
                                                                               *FEssai.FBase);
    auto& absences = FEssai.Table<TXiAbsenceEleve>();
    FAbsencesService = Creer<TAbsencesFermees>(absences);
    FServices.Ajouter<IServiceAbsenceEleve>(FAbsencesService);
    auto& motifs = FEssai.Table<TXiMotifAbsenceEleve>();
    TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
    motif.Libelle = "Maladie";
    const uint32_t numeroMotif = motifs.Creer(motif);
    const uint32_t eleve = FEssai.NouvelEleve("Léa");
    // 0xFFFFFFFF is the end of an absence still open. 25 is no real place, just the mark of the
    // closed absence, turned into an end below.
    for (const uint32_t fin : {0xFFFFFFFFu, 25u, 0xFFFFFFFFu}) {
      TypeAbsenceEleve absence = absences.NouvelArticle();
      absence.NumeroEleve = eleve;
      absence.NumeroMotif = numeroMotif;
      absence.NumeroMotifParent = numeroMotif;
      // The size grows with each absence created, so the three start at 20, 30 and 40 and do not
      // start together.
      absence.PlaceDebut = 20 + static_cast<uint32_t>(FAbsences.size()) * 10;
      // Only the second absence is closed: it runs from 30 to 35. The other two keep 0xFFFFFFFF.
      absence.PlaceFin = fin == 25 ? absence.PlaceDebut + 5 : fin;
      FAbsences.push_back(absences.Creer(absence));
    }
  }
  // Empties the list while the base its services work on is still alive, since the members are
  // destroyed after this body.
  ~ServiceParametresAbsenceEleve() override { FListe.Vider(); }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  essai::TServicesBaseEssai FServices{*FEssai.FBase};
  TRef<TServiceParametresAbsenceEleve> FService;
  TRef<TAbsencesFermees> FAbsencesService;
  std::vector<uint32_t> FAbsences;
};

class AbsencesOuvertes : public ServiceParametresAbsenceEleve,
                         public testing::WithParamInterface<bool> {};

TEST_P(AbsencesOuvertes, OpenAbsencesFollowTheRight) {
  const bool autorise = GetParam();
  auto& profils = FEssai.Table<TXiAutorisationProfesseur>();
  // Each profile first gets the opposite of the expected right, in class and on the web, so the
  // checks below cannot pass on a value that was already there.
  for (const uint32_t numero : profils.ListeNumeros()) {
    TypeAutorisationProfesseur profil = profils.Donnees(numero);
    profil.AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte = !autorise;
    profil.AutInternet.AutAbsence.SaisieAbsenceOuverte = !autorise;
    profils.Modifier(numero, profil);
  }
  FService->ModifierSaisieAbsOuverteAutorisee(autorise);

  EXPECT_EQ(ParametresDeBase<TParametresAbsenceEleve>(*FEssai.FBase).GetSaisieAbsOuverteAutorisee(),
            autorise);
  // Without a profile the loop below would check nothing and the test would still pass.
  ASSERT_GT(profils.NombreArticles(), 0u);
  for (const uint32_t numero : profils.ListeNumeros()) {
    EXPECT_EQ(profils.Donnees(numero).AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte, autorise);
    EXPECT_EQ(profils.Donnees(numero).AutInternet.AutAbsence.SaisieAbsenceOuverte, autorise);
  }
  int32_t ouvertes = 0;
  for (const uint32_t absence : FAbsences)
    if (FEssai.Table<TXiAbsenceEleve>().Donnees(absence).PlaceFin == 0xFFFFFFFF) ++ouvertes;
  // Two of the three absences start open. Allowing must leave both open, forbidding must leave
  // none.
  EXPECT_EQ(ouvertes, autorise ? 2 : 0);
}

// Bool() runs the test with false, then true; the generator turns each into a readable name.
INSTANTIATE_TEST_SUITE_P(Cas, AbsencesOuvertes, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& AInfo) {
                           return std::string(AInfo.param ? "Autorisees" : "Interdites");
                         });

using TRecompte = TAbsencesFermees::TRecompte;

// The raw half-day count recounts every absence with the value it is given, before the block takes
// it, and only when it changes.
TEST_F(ServiceParametresAbsenceEleve, TheRawHalfDayCountRecountsOnlyOnAChange) {
  auto& bloc = ParametresDeBase<TParametresAbsenceEleve>(*FEssai.FBase);
  // Fixes the starting value, so that the first call asks for what is already stored and the next
  // two each change it.
  bloc.SetDemiJourneeBruteBulletin(false);
  FService->ModifierDemiJourneeBruteBulletin(false, true);
  EXPECT_TRUE(FAbsencesService->FRecomptes.empty());
  FService->ModifierDemiJourneeBruteBulletin(true, true);
  EXPECT_TRUE(bloc.GetDemiJourneeBruteBulletin());
  FService->ModifierDemiJourneeBruteBulletin(false, false);
  EXPECT_FALSE(bloc.GetDemiJourneeBruteBulletin());
  // The first call leaves no entry, although its second argument is true. The second argument of
  // the other two calls is passed on as given, true then false.
  const std::vector<TRecompte> attendus = {{true, true, OOT_AnnulerSiErreur},
                                           {false, false, OOT_AnnulerSiErreur}};
  EXPECT_EQ(FAbsencesService->FRecomptes, attendus);
}

// Avant is the stored value, Valeur the one asked for, and ModifierExistant asks for the recount.
// Recompte says whether one is expected.
struct TCasCoursCalcul {
  const char* Nom;
  bool Avant, Valeur, ModifierExistant;
  bool Recompte;
};

class CoursCalculDansDJ : public ServiceParametresAbsenceEleve,
                          public testing::WithParamInterface<TCasCoursCalcul> {};

// The courses counted in the half-days recount the existing absences, with the raw count as it
// stands, only when asked and when the value changes.
TEST_P(CoursCalculDansDJ, RecountsTheExistingAbsencesOnlyWhenAsked) {
  const TCasCoursCalcul& cas = GetParam();
  auto& bloc = ParametresDeBase<TParametresAbsenceEleve>(*FEssai.FBase);
  // The raw count is set to true while the call's last argument is false, so the two flags of a
  // recorded recount cannot be mistaken for each other.
  bloc.SetDemiJourneeBruteBulletin(true);
  bloc.SetPriseEnCompteCoursCalculDansDJ(cas.Avant);
  FService->ModifierPriseEnCompteCoursCalculDansDJ(cas.Valeur, cas.ModifierExistant, false);
  // The value is stored in every case, with or without a recount.
  EXPECT_EQ(bloc.GetPriseEnCompteCoursCalculDansDJ(), cas.Valeur);
  std::vector<TRecompte> attendus;
  if (cas.Recompte) attendus.push_back({true, false, OOT_AnnulerSiErreur});
  EXPECT_EQ(FAbsencesService->FRecomptes, attendus);
}

// A recount needs both conditions. Going from true to false without asking stores the value and
// recounts nothing; asking while the value stays true recounts nothing either.
const TCasCoursCalcul kCasCoursCalcul[] = {
    {"ChangeEtRecompte", false, true, true, true},
    {"ChangeSansRecompte", true, false, false, false},
    {"InchangeAvecRecompteDemande", true, true, true, false},
};
INSTANTIATE_TEST_SUITE_P(Cas, CoursCalculDansDJ, testing::ValuesIn(kCasCoursCalcul),
                         [](const testing::TestParamInfo<TCasCoursCalcul>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

}  // namespace
}  // namespace calvane
