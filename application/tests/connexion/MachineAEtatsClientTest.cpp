#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/connexion/MachineAEtatsClientQuelm.h"
#include "platform/erreurs/Exception.h"

namespace calvane {
namespace {

using TTrace = std::vector<std::string>;

// A state that records what it goes through, and may fail on leaving or entering.
class TEtatTrace : public TEtatConnexionClientQuelm {
  CALVANE_CLASSE(TEtatTrace, TEtatConnexionClientQuelm)

 public:
  TEtatTrace(std::string ANom, TTrace& ATrace) : FNom(std::move(ANom)), FTrace(ATrace) {}
  void SurDepart(TEtatConnexionClient*) override {
    FTrace.push_back("depart " + FNom);
    if (FEchecDepart) throw Exception("depart");
  }
  void SurArrivee(TEtatConnexionClient*) override {
    FTrace.push_back("arrivee " + FNom);
    if (FEchecArrivee) throw Exception("arrivee");
  }
  bool SurIdle() override {
    FTrace.push_back("idle " + FNom);
    return true;
  }
  bool FEchecDepart = false;
  bool FEchecArrivee = false;

 private:
  std::string FNom;
  TTrace& FTrace;
};

class TEtatBaseChargeeDerive : public TEtatBaseChargee {
  CALVANE_CLASSE(TEtatBaseChargeeDerive, TEtatBaseChargee)
};

class TMachineEssai : public TMachineAEtatsClientQuelm {
  CALVANE_CLASSE(TMachineEssai, TMachineAEtatsClientQuelm)

 public:
  TMachineEssai() : TMachineAEtatsClientQuelm(Creer<TInformationsMachineAEtats>()) {}
  TTrace FTrace;
  TEtatTrace* FA = nullptr;
  TEtatTrace* FB = nullptr;

 protected:
  void CreerEtats() override {
    AjouterEtat(std::make_unique<TEtatRechercheDeServeursSuspendue>());
    AjouterEtat(std::make_unique<TEtatConnecte>());
    AjouterEtat(std::make_unique<TEtatDeconnecte>());
    AjouterEtat(std::make_unique<TEtatBaseChargeeDerive>());
    FA = static_cast<TEtatTrace*>(Garder(std::make_unique<TEtatTrace>("A", FTrace)));
    FB = static_cast<TEtatTrace*>(Garder(std::make_unique<TEtatTrace>("B", FTrace)));
  }

 private:
  TEtatConnexionClient* Garder(std::unique_ptr<TEtatTrace> AEtat) {
    TEtatConnexionClient* etat = AEtat.get();
    AjouterEtat(std::move(AEtat));
    return etat;
  }
};

TEST(MachineAEtatsClient, EntersQueuedStatesOnePerIdleStepInOrder) {
  TRef<TMachineEssai> machine = Creer<TMachineEssai>();
  machine->TMachineAEtatsClient::Demarrer(machine->FA);
  machine->EmpilerEtat(machine->FB);
  machine->EmpilerEtat(machine->FA);
  EXPECT_FALSE(machine->SurIdle());
  EXPECT_EQ(machine->EtatCourant(), machine->FA);
  EXPECT_FALSE(machine->SurIdle());
  EXPECT_FALSE(machine->SurIdle());
  // Nothing queued: the current state's own idle work.
  EXPECT_TRUE(machine->SurIdle());
  EXPECT_EQ(machine->FTrace,
            (TTrace{"arrivee A", "depart A", "arrivee B", "depart B", "arrivee A", "idle A"}));
}

TEST(MachineAEtatsClient, StateQueuedTwiceInARowIsQueuedOnce) {
  TRef<TMachineEssai> machine = Creer<TMachineEssai>();
  machine->TMachineAEtatsClient::Demarrer(machine->FA);
  machine->EntrerConnecte();
  machine->EntrerConnecte();
  EXPECT_EQ(machine->NombreEtatsEnAttente(), 2u);
}

TEST(MachineAEtatsClient, FailingDepartureAndArrivalDoNotStopTheTransition) {
  TRef<TMachineEssai> machine = Creer<TMachineEssai>();
  machine->TMachineAEtatsClient::Demarrer(machine->FA);
  machine->SurIdle();
  machine->FA->FEchecDepart = true;
  machine->FB->FEchecArrivee = true;
  machine->EmpilerEtat(machine->FB);
  EXPECT_FALSE(machine->SurIdle());
  EXPECT_EQ(machine->EtatCourant(), machine->FB);
}

TEST(MachineAEtatsClient, PausedOrStoppedMachineMakesNoTransition) {
  TRef<TMachineEssai> machine = Creer<TMachineEssai>();
  EXPECT_THROW(machine->Suspendre(), Exception);
  EXPECT_THROW(machine->Reprendre(), Exception);
  machine->TMachineAEtatsClient::Demarrer(machine->FA);
  EXPECT_THROW(machine->TMachineAEtatsClient::Demarrer(machine->FB), Exception);
  machine->Suspendre();
  EXPECT_TRUE(machine->SurIdle());
  EXPECT_EQ(machine->EtatCourant(), nullptr);
  machine->Reprendre();
  EXPECT_FALSE(machine->SurIdle());
  machine->Arreter();
  EXPECT_EQ(machine->FTrace, (TTrace{"arrivee A", "depart A"}));
  machine->EmpilerEtat(machine->FB);
  EXPECT_TRUE(machine->SurIdle());
  EXPECT_EQ(machine->EtatCourant(), machine->FA);
}

TEST(MachineAEtatsClientQuelm, GuardedOperationsFollowTheCurrentState) {
  TRef<TMachineEssai> machine = Creer<TMachineEssai>();
  machine->Demarrer(nullptr);
  machine->SurIdle();
  machine->EntrerConnecte();
  machine->SurIdle();
  ASSERT_EQ(machine->EtatCourant()->Classe().Nom, "TEtatConnecte");
  // Refused: nothing changes.
  EXPECT_FALSE(machine->SeConnecter());
  EXPECT_FALSE(machine->Activer());
  EXPECT_EQ(machine->NombreEtatsEnAttente(), 0u);
  EXPECT_FALSE(machine->EstBaseChargee());
}

TEST(MachineAEtatsClientQuelm, DerivedLoadedStateCountsAsLoaded) {
  TRef<TMachineEssai> machine = Creer<TMachineEssai>();
  machine->Demarrer(nullptr);
  machine->EntrerBaseChargee();
  machine->SurIdle();
  machine->SurIdle();
  EXPECT_EQ(machine->EtatCourant()->Classe().Nom, "TEtatBaseChargeeDerive");
  EXPECT_TRUE(machine->EstBaseChargee());
  EXPECT_TRUE(machine->Activer());
}

// The states' permissions, as the connection needs them.
TEST(EtatsConnexionClientQuelm, EachStateAllowsItsOwnOperations) {
  struct TCas {
    std::unique_ptr<TEtatConnexionClientQuelm> Etat;
    std::string Permis;
  };
  auto permis = [](TEtatConnexionClientQuelm& AEtat) {
    std::string texte;
    if (AEtat.OnPeutRechercherServeurs()) texte += "R";
    if (AEtat.OnPeutSuspendreRechercheServeurs()) texte += "S";
    if (AEtat.OnPeutSeConnecter()) texte += "C";
    if (AEtat.OnPeutSeDeconnecter()) texte += "D";
    if (AEtat.OnPeutSeLoguer()) texte += "L";
    if (AEtat.OnPeutSeDeloguer()) texte += "l";
    if (AEtat.OnPeutActiver()) texte += "A";
    if (AEtat.OnPeutDesactiver()) texte += "a";
    if (AEtat.EstConnecte() || AEtat.EstDeconnecte() || AEtat.EstEnCoursDeConnexion()) texte += "?";
    return texte;
  };
  std::vector<TCas> cas;
  cas.push_back({std::make_unique<TEtatEnRechercheDeServeurs>(), "C"});
  cas.push_back({std::make_unique<TEtatRechercheDeServeursSuspendue>(), "RC"});
  cas.push_back({std::make_unique<TEtatEnCoursDeConnexion>(), ""});
  cas.push_back({std::make_unique<TEtatConnecte>(), "DL"});
  cas.push_back({std::make_unique<TEtatDeconnecte>(), "RC"});
  cas.push_back({std::make_unique<TEtatLogue>(), "l"});
  cas.push_back({std::make_unique<TEtatDelogue>(), ""});
  cas.push_back({std::make_unique<TEtatBaseChargee>(), "lA"});
  cas.push_back({std::make_unique<TEtatActive>(), ""});
  cas.push_back({std::make_unique<TEtatDesactive>(), ""});
  for (TCas& c : cas) EXPECT_EQ(permis(*c.Etat), c.Permis) << c.Etat->Classe().Nom;
}

TEST(InformationsMachineAEtats, ReconnectionWaitsForTheQuietTimeOfTheSession) {
  constexpr double kSeconde = 1.0 / 86400;
  struct TCas {
    double Inactivite;  // seconds since the last activity
    bool Proportionnelle;
    double Delai;
    double DureeMax;
    bool Attendu;
  };
  const TCas cas[] = {
      {10, false, 0.25, 0, false},  // 15 s of quiet are asked
      {20, false, 0.25, 0, true},
      {30, true, 0, 0, false},  // as long as the session lasted: a minute
      {61, true, 0, 0, true},
      {20, false, 0.25, 1.0, false},  // the session is too old: forgotten
  };
  for (const TCas& c : cas) {
    TDateTime maintenant = 45000.0;
    TRef<TInformationsMachineAEtats> informations =
        Creer<TInformationsMachineAEtats>([&] { return maintenant; });
    EXPECT_FALSE(informations->PeutSeReconnecter(false, 0.25, 0));
    informations->SetSessionEtablie(true);
    maintenant += 60 * kSeconde;
    informations->NoterActivite();
    maintenant += c.Inactivite * kSeconde;
    EXPECT_EQ(informations->PeutSeReconnecter(c.Proportionnelle, c.Delai, c.DureeMax), c.Attendu)
        << c.Inactivite << " s";
    EXPECT_EQ(informations->GetSessionEtablie(), c.DureeMax == 0);
  }
}

}  // namespace
}  // namespace calvane
