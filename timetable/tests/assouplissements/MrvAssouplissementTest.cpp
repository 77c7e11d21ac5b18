/*
 * Exercises the plain relaxation, the pseudo relaxation and the set that finds a relaxation for a
 * violation, on a small demo school. The fixture builds relaxations for teachers over weeks 1 to
 * 10; the tests switch them through the calculator parameters of the base or through a recording
 * service, then ask whether a delta over the threshold is accepted. Forced violations are tested
 * apart, since they carry their own weeks and their own allowed delta.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/invocation/ProxyServiceInvocable.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/calculateur/ServiceParametresCalculateur.h"
#include "storage/tests/EcoleDemoEssai.h"
#include "timetable/assouplissements/MrvAssouplissement.h"
#include "timetable/violations/MrvViolationPotentielle.h"

namespace calvane {
namespace {

// The plain relaxation, counting the calls that switch its thresholds on.
class TAssouplissementEssai : public TAssouplissement {
 public:
  using TAssouplissement::TAssouplissement;
  // Replaces the inherited step instead of extending it: the argument is kept and nothing else
  // happens, so a test can tell both how often and with what value it was called.
  void InitialiserSeuilsActifs(int32_t AValeur) override { SeuilsInitialises.push_back(AValeur); }
  std::vector<int32_t> SeuilsInitialises;
};

// Records the calls it receives.
class TServiceParametresCalculateurEssai : public TObjetInterfacable,
                                           public TServiceParametresCalculateurNonApplicable {
  CALVANE_CLASSE(TServiceParametresCalculateurEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresCalculateur)

 public:
  void ModifierAssouplissement_SetActif(TypeGenreAssouplissement AGenre, bool AActif) override {
    // The kind is written as its number, which is why the service test expects 1 for
    // aspMaxHoraireClasse.
    Appels.push_back("SetActif " + std::to_string(AGenre) + " " + (AActif ? "vrai" : "faux"));
  }
  void ModifierAssouplissement_SetNbViolations(TypeGenreAssouplissement AGenre,
                                               int32_t ANbViolations) override {
    Appels.push_back("SetNbViolations " + std::to_string(AGenre) + " " +
                     std::to_string(ANbViolations));
  }
  std::vector<std::string> Appels;
};

// Leads to the local object given to SetImplementation. It declares no remote method and Executer
// throws, so a call that took the remote path would fail the test instead of passing unnoticed.
class TProxyParametresCalculateurEssai : public TProxyServiceInvocable {
  CALVANE_CLASSE(TProxyParametresCalculateurEssai, TProxyServiceInvocable)

 public:
  TProxyParametresCalculateurEssai()
      : TProxyServiceInvocable(IServiceParametresCalculateur::IID, false, -1) {}
  int32_t NombreMethodes() override { return 0; }
  TOctets Executer(int32_t, const TRef<IContexteSerialisation>&, TOctets) override {
    throw Exception("appel distant");
  }
};

// The two counts fill FPlacesSupp and FPlacesSupp2; the remaining ones stay at zero.
TypeDeltaSeuilViolation Delta(bool ARespecte, int32_t APlaces, int32_t APlaces2 = 0) {
  return TypeDeltaSeuilViolation{ARespecte, APlaces, APlaces2, 0, 0};
}

class Assouplissement : public ::testing::Test {
 protected:
  // The kind stays aspMaxHoraireClasse whatever the diagnostic, although the resource is a
  // teacher, so that one switch drives the relaxations built here.
  TAssouplissementEssai Plain(TypeDiagnostic ADiagnostic = DiagMaximumHoraireRessourceJourneeQ) {
    return TAssouplissementEssai(*FEcole.FBase, FSemaines, {Professeur}, ADiagnostic,
                                 aspMaxHoraireClasse);
  }
  TParametresCalculateur& Calculateur() { return *FEcole.FBase->Blocs().Calculateur; }

  essai::TEcoleDemoEssai FEcole{1, 1};
  TypeDomaine FSemaines = essai::SemainesBaseXiMrv(1, 10);
};

TEST_F(Assouplissement, ActifIlAccepteToutDelta) {
  TAssouplissementEssai assouplissement = Plain();
  // Switched off, it lets through a delta that is already respected and refuses one in excess.
  // Switched on, it accepts even five places too many. The object is built before the switch is
  // touched, so the parameter has to be read at the time of the question, not at construction.
  EXPECT_FALSE(assouplissement.DansSeuilPlus(Delta(false, 5)));
  EXPECT_TRUE(assouplissement.DansSeuilPlus(Delta(true, 0)));
  Calculateur().SetAssouplissementActif(aspMaxHoraireClasse, true);
  EXPECT_TRUE(assouplissement.GetActif());
  EXPECT_TRUE(assouplissement.DansSeuilPlus(Delta(false, 5)));
  // Another kind's switch does not touch it.
  Calculateur().SetAssouplissementActif(aspMaxHoraireClasse, false);
  Calculateur().SetAssouplissementActif(aspMaxHoraireProf, true);
  EXPECT_FALSE(assouplissement.DansSeuilPlus(Delta(false, 5)));
}

TEST_F(Assouplissement, LeSeuilNormalCompteLesPlacesEnTrop) {
  TAssouplissementEssai assouplissement = Plain();
  TypeQuantiteViolation quantite;
  TypeDeltaSeuilViolation delta;
  // The same delta serves twice. The first call leaves FRespecte false for 2 places, so the
  // second, with 0 places, must set the flag again and not merely leave it alone.
  quantite.SetPlaces(2);
  assouplissement.DeltaSeuilNormal({}, quantite, delta);
  EXPECT_EQ(delta.FPlacesSupp, 2);
  EXPECT_FALSE(delta.FRespecte);
  quantite.SetPlaces(0);
  assouplissement.DeltaSeuilNormal({}, quantite, delta);
  EXPECT_TRUE(delta.FRespecte);
  EXPECT_EQ(assouplissement.StrSeuilPlus(), "N.A.");
  EXPECT_EQ(assouplissement.StrSeuilNormal({}), "rien");
}

TEST_F(Assouplissement, SansServiceIlEcritLesParametresEtInitialiseSesSeuils) {
  TAssouplissementEssai assouplissement = Plain();
  assouplissement.SetActif(true);
  assouplissement.SetNbViolations(4);
  EXPECT_TRUE(Calculateur().GetAssouplissementActif(aspMaxHoraireClasse));
  EXPECT_EQ(assouplissement.GetNbViolationsAutoriseesParRessource(), 4);
  // Switching on initialises the thresholds once, with 0. Neither the change of the number of
  // violations nor the switching off below adds a call.
  EXPECT_EQ(assouplissement.SeuilsInitialises, std::vector<int32_t>{0});
  assouplissement.SetActif(false);
  EXPECT_FALSE(assouplissement.GetActif());
  EXPECT_EQ(assouplissement.SeuilsInitialises.size(), 1u);
}

TEST_F(Assouplissement, AvecUnServiceIlPasseParLui) {
  TRef<TServiceParametresCalculateurEssai> service = Creer<TServiceParametresCalculateurEssai>();
  TRef<TProxyParametresCalculateurEssai> proxy = Creer<TProxyParametresCalculateurEssai>();
  proxy->SetImplementation(Interroger<IInterface>(service));
  TListeProxiesServicesInvocables services;
  services.AjouterProxy(proxy);
  // The list is a local, while the base belongs to the fixture and outlives it. The pointer is
  // therefore withdrawn, further down, before the list is destroyed.
  TSetupBaseXi::SetServices(*FEcole.FBase, &services);
  TAssouplissementEssai assouplissement = Plain();
  assouplissement.SetActif(true);
  assouplissement.SetNbViolations(2);
  TSetupBaseXi::SetServices(*FEcole.FBase, nullptr);
  EXPECT_EQ(service->Appels, (std::vector<std::string>{"SetActif 1 vrai", "SetNbViolations 1 2"}));
  // The recording service writes no parameter, so an inactive switch shows that the relaxation did
  // not also write it directly. The thresholds are still initialised by the relaxation itself.
  EXPECT_FALSE(Calculateur().GetAssouplissementActif(aspMaxHoraireClasse));
  EXPECT_EQ(assouplissement.SeuilsInitialises, std::vector<int32_t>{0});
}

// Maximum is the number of places the forced delta allows and Depassement the excess already
// reached. Increment is what the output must hold afterwards, which is its starting value when the
// answer is false.
struct CasReincrement {
  int32_t Maximum;
  int32_t Depassement;
  bool Attendu;
  int32_t Increment;
};

TEST_F(Assouplissement, LeReincrementForceUseLesPlacesPermises) {
  TAssouplissementEssai assouplissement = Plain();
  for (const CasReincrement& cas : {CasReincrement{3, 1, true, 3}, CasReincrement{3, 4, false, -7},
                                    CasReincrement{3, 3, true, 1}, CasReincrement{0, 0, true, 1}}) {
    // A refused case must leave the output alone. With a maximum of 3, an excess of 1 gives 3 - 1
    // + 1 = 3 and an excess of 3 gives 1, while an excess of 4 is refused and -7 remains.
    int32_t increment = -7;
    EXPECT_EQ(assouplissement.CalculerReincrementForce(cas.Depassement, Delta(false, cas.Maximum),
                                                       increment),
              cas.Attendu)
        << cas.Maximum << " " << cas.Depassement;
    EXPECT_EQ(increment, cas.Increment) << cas.Maximum << " " << cas.Depassement;
  }
}

TEST_F(Assouplissement, LeReincrementNeVautQueForceEtSurUneSemaineForcee) {
  TAssouplissementEssai assouplissement = Plain();
  TViolable violable(FEcole.FBase.get(), DiagMaximumHoraireRessourceJourneeQ);
  TypeViolationForcee force;
  force.FDomaineForce = essai::SemainesBaseXiMrv(3, 3);
  // Weekly deltas are indexed from zero, so week 3 is entry 2.
  force.FDeltaHebdo[2] = Delta(false, 2);
  int32_t increment = 0;
  // The first call fails for want of the forced flag, the second because week 4 is not a forced
  // week. The third meets both conditions and gives 3, the 2 allowed places plus one.
  EXPECT_FALSE(assouplissement.CalculerReincrement(3, 12, increment, violable, force, false));
  EXPECT_FALSE(assouplissement.CalculerReincrement(4, 12, increment, violable, force, true));
  ASSERT_TRUE(assouplissement.CalculerReincrement(3, 12, increment, violable, force, true));
  EXPECT_EQ(increment, 3);
}

TEST_F(Assouplissement, UneSemaineForceeQuiCouvreLeDeltaRepondFaux) {
  TAssouplissementEssai heures = Plain();
  TypeViolationForcee force;
  force.FDomaineForce = essai::SemainesBaseXiMrv(5, 5);
  force.FDeltaHebdo[4] = Delta(false, 2, 0);
  // The answer reads the other way round from DansSeuilPlus: false means that a forced week covers
  // the delta, true that none does. Against the 2 places forced in week 5, a delta of 2 is covered
  // and a delta of 3 is not.
  EXPECT_FALSE(heures.DansSeuilForce(Delta(false, 2), FSemaines, force));
  EXPECT_TRUE(heures.DansSeuilForce(Delta(false, 3), FSemaines, force));
  // Weeks outside the relaxation's are not looked at.
  EXPECT_TRUE(heures.DansSeuilForce(Delta(false, 2), essai::SemainesBaseXiMrv(11, 20), force));
  // The guaranteed free range compares both counts.
  TAssouplissementEssai plage = Plain(DiagPlageHoraireGarantie);
  // The forced delta is 2 and 0. One place fits under the first count, but a second count of 1
  // exceeds 0, so the delta is not covered.
  EXPECT_TRUE(plage.DansSeuilForce(Delta(false, 1, 1), FSemaines, force));
  EXPECT_FALSE(plage.DansSeuilForce(Delta(false, 1, 0), FSemaines, force));
  // Any other diagnostic is covered by a forced week.
  TAssouplissementEssai autre = Plain(DiagVoeuCours);
  EXPECT_FALSE(autre.DansSeuilForce(Delta(false, 9), FSemaines, force));
}

TEST_F(Assouplissement, UnPseudoAssouplissementActiveAvecZeroViolationEnPermetUne) {
  TPseudoAssouplissement pseudo(*FEcole.FBase, FSemaines, {Classe}, DiagPlageHoraireGarantie);
  EXPECT_FALSE(pseudo.GetActif());
  EXPECT_EQ(pseudo.GetNbViolationsAutoriseesParRessource(), 0);
  // Here the switch and the number go together: switching on raises the number from 0 to 1, and
  // setting the number back to 0 switches it off.
  pseudo.SetActif(true);
  EXPECT_TRUE(pseudo.GetActif());
  EXPECT_EQ(pseudo.GetNbViolationsAutoriseesParRessource(), 1);
  // Relaxed, it still refuses extra places.
  EXPECT_FALSE(pseudo.DansSeuilPlus(Delta(false, 1)));
  EXPECT_TRUE(pseudo.DansSeuilPlus(Delta(false, 0)));
  pseudo.SetNbViolations(3);
  EXPECT_TRUE(pseudo.GetActif());
  pseudo.SetNbViolations(0);
  EXPECT_FALSE(pseudo.GetActif());
  // Nothing reaches the calculator parameters.
  EXPECT_FALSE(Calculateur().GetAssouplissementActif(aspMaxHoraireProf));
}

TEST_F(Assouplissement, LeJeuTrouveLePremierParDiagnosticGenreEtSemaines) {
  std::vector<std::unique_ptr<TAssouplissement>> tableau;
  tableau.push_back(std::make_unique<TAssouplissementEssai>(
      *FEcole.FBase, essai::SemainesBaseXiMrv(1, 5), TypeGenresRessource{Professeur},
      DiagPlageHoraireGarantie, aspPlageLibreGarantie));
  tableau.push_back(std::make_unique<TAssouplissementEssai>(
      *FEcole.FBase, essai::SemainesBaseXiMrv(6, 10), TypeGenresRessource{Professeur, Classe},
      DiagPlageHoraireGarantie, aspPlageLibreGarantie));
  // The addresses are taken before the move. Moving the vector hands over ownership without moving
  // the relaxations, so they still identify the elements inside the set.
  TAssouplissement* premier = tableau[0].get();
  TAssouplissement* second = tableau[1].get();
  TJeuDAssouplissements jeu(std::move(tableau));
  EXPECT_TRUE(jeu.JeuActif);
  EXPECT_EQ(jeu.Count(), 2);
  // Weeks 4 to 8 overlap both relaxations, so for a teacher the first in the array wins. For a
  // class the first does not apply and the second is found. Weeks 11 to 20 meet neither.
  EXPECT_EQ(jeu.Element(DiagPlageHoraireGarantie, Professeur, essai::SemainesBaseXiMrv(4, 8)),
            premier);
  EXPECT_EQ(jeu.Element(DiagPlageHoraireGarantie, Classe, essai::SemainesBaseXiMrv(4, 8)), second);
  EXPECT_EQ(jeu.Element(DiagPlageHoraireGarantie, Professeur, essai::SemainesBaseXiMrv(11, 20)),
            nullptr);
  EXPECT_EQ(jeu.Element(DiagDemiJourneeTravaillee, Professeur, FSemaines), nullptr);
  EXPECT_EQ(jeu.Element(DiagPlageHoraireGarantie, Salle, FSemaines), nullptr);

  TypePreViolation pre;
  pre.FIdentite.FGenreRessource = Classe;
  pre.FIdentite.FDiagnostic = DiagPlageHoraireGarantie;
  pre.FDomaine = essai::SemainesBaseXiMrv(7, 7);
  EXPECT_EQ(jeu.Element(TViolationPotentielle(*FEcole.FBase, pre)), second);
  TypeViolation violation;
  violation.FIdentite = pre.FIdentite;
  // Week 2 belongs to the first relaxation, which does not cover classes, while the second covers
  // classes but not that week. No single element meets both conditions, hence the null.
  violation.FDomaineViole = essai::SemainesBaseXiMrv(2, 2);
  EXPECT_EQ(jeu.Element(violation), nullptr);
}

}  // namespace
}  // namespace calvane
