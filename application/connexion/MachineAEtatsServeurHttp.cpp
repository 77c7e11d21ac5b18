#include "application/connexion/MachineAEtatsServeurHttp.h"

#include "application/connexion/ModuleClientDonneesCVL.h"
#include "application/modeexclusif/GestionEtatModeExclusif.h"
#include "foundation/temps/CustomTime.h"

namespace calvane {

namespace {

class TEtatServeurHttpRechercheSuspendue : public TEtatRechercheDeServeursSuspendue {
  CALVANE_CLASSE(TEtatServeurHttpRechercheSuspendue, TEtatRechercheDeServeursSuspendue)

 public:
  explicit TEtatServeurHttpRechercheSuspendue(TMachineAEtatsServeurHttp& AMachine)
      : FMachine(AMachine) {}
  bool SurIdle() override {
    FMachine.SeConnecter();
    return false;
  }

 private:
  TMachineAEtatsServeurHttp& FMachine;
};

class TEtatServeurHttpConnecte : public TEtatConnecte {
  CALVANE_CLASSE(TEtatServeurHttpConnecte, TEtatConnecte)

 public:
  explicit TEtatServeurHttpConnecte(TMachineAEtatsServeurHttp& AMachine) : FMachine(AMachine) {}
  void SurArrivee(TEtatConnexionClient*) override { FMachine.SeLoguer(FMachine.FStatutDemande); }

 private:
  TMachineAEtatsServeurHttp& FMachine;
};

class TEtatServeurHttpLogue : public TEtatLogue {
  CALVANE_CLASSE(TEtatServeurHttpLogue, TEtatLogue)

 public:
  explicit TEtatServeurHttpLogue(TMachineAEtatsServeurHttp& AMachine) : FMachine(AMachine) {}
  void SurArrivee(TEtatConnexionClient*) override {
    FMachine.Informations().SetSessionEtablie(true);
    FACharger = true;
  }
  bool SurIdle() override {
    if (!FACharger) return true;
    FACharger = false;
    FMachine.ChargerBase();
    return false;
  }

 private:
  TMachineAEtatsServeurHttp& FMachine;
  bool FACharger = false;
};

class TEtatServeurHttpDeconnecte : public TEtatDeconnecte {
  CALVANE_CLASSE(TEtatServeurHttpDeconnecte, TEtatDeconnecte)

 public:
  explicit TEtatServeurHttpDeconnecte(TMachineAEtatsServeurHttp& AMachine) : FMachine(AMachine) {}
  bool SurIdle() override {
    FMachine.Reconnecter();
    return true;
  }

 private:
  TMachineAEtatsServeurHttp& FMachine;
};

}  // namespace

TMachineAEtatsServeurHttp::TMachineAEtatsServeurHttp(TRef<IInformationsMachineAEtats> AInformations,
                                                     TRef<ITelechargeurRuzBase> ATelechargeur,
                                                     TypeFabriqueBase AFabrique)
    : TMachineAEtatsClientQuelm(std::move(AInformations)),
      FTelechargeur(std::move(ATelechargeur)),
      FFabrique(std::move(AFabrique)) {}

void TMachineAEtatsServeurHttp::CreerEtats() {
  AjouterEtat(std::make_unique<TEtatServeurHttpRechercheSuspendue>(*this));
  AjouterEtat(std::make_unique<TEtatEnRechercheDeServeurs>());
  AjouterEtat(std::make_unique<TEtatEnCoursDeConnexion>());
  AjouterEtat(std::make_unique<TEtatServeurHttpConnecte>(*this));
  AjouterEtat(std::make_unique<TEtatServeurHttpDeconnecte>(*this));
  AjouterEtat(std::make_unique<TEtatServeurHttpLogue>(*this));
  AjouterEtat(std::make_unique<TEtatDelogue>());
  AjouterEtat(std::make_unique<TEtatBaseChargee>());
  AjouterEtat(std::make_unique<TEtatActive>());
  AjouterEtat(std::make_unique<TEtatDesactive>());
}

void TMachineAEtatsServeurHttp::ChargerBase() {
  TModuleClientDonneesCVL* module = TModuleClientDonneesCVL::Courant();
  if (!module || !FTelechargeur || !FFabrique) return;
  // The base that was shown goes: the exclusive mode is followed again from the new one.
  FBase.Reset();
  if (auto* modeExclusif =
          dynamic_cast<TGestionEtatModeExclusif*>(ConsultationEtatModeExclusif().get()))
    modeExclusif->Suspendre();
  FBase = FFabrique();
  try {
    module->ChargerBaseEtParametresUtilisateurs(FBase, *FTelechargeur, 0);
  } catch (const std::exception&) {
    // Journalled by the module; the connection is given up and taken again later.
    EffectuerDeconnexion();
    EntrerDeconnecte();
  }
}

void TMachineAEtatsServeurHttp::Reconnecter() {
  TModuleClientDonneesCVL* module = TModuleClientDonneesCVL::Courant();
  if (module && module->GetDateFinBlacklistage() > TUtilitaireDateTime::Maintenant()) return;
  if (Informations().PeutSeReconnecter(false, FDelaiReconnexion, 0)) SeConnecter();
}

}  // namespace calvane
