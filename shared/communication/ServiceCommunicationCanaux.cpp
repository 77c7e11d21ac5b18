#include "shared/communication/ServiceCommunicationCanaux.h"

#include <chrono>

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "platform/mainloop/BouclePrincipale.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IAbonneServiceCommunication,
                                        CALVANE_METHODES_IAbonneServiceCommunication)

namespace {

TBouclePrincipale& BoucleRequise() {
  TBouclePrincipale* boucle = TServicesApplication::Boucle();
  if (!boucle) throw Exception("Aucune boucle principale n'est installée.");
  return *boucle;
}

void AjouterTexteService(std::string& ATextes, const std::string& ATexte) {
  if (!ATextes.empty()) ATextes += "\r\n";
  ATextes += ATexte;
}

}  // namespace

TServiceCommunication::TServiceCommunication()
    : FAbonnes(TInvocateurMultiple::CreerPourInterface<IAbonneServiceCommunication>()),
      FReveilEnAttente(std::make_shared<std::atomic<bool>>(false)) {
  TServicesApplication::Ajouter(this, dsiIdle, psiIndifferent, false);
}

TServiceCommunication::~TServiceCommunication() {
  *FVivant = false;
  try {
    SetActif(false);
  } catch (...) {
  }
  if (FThread) {
    // The stop could not be awaited (no loop): end the thread here.
    FThread->DemanderArret(false);
    FThread->Attendre();
  }
  TServicesApplication::SignalerDestruction(this);
}

void TServiceCommunication::CreerThread() {
  TBouclePrincipale* boucle = &BoucleRequise();
  FReveilEnAttente->store(false);
  FThread = std::make_unique<TThreadCommunication>(FPointDAttache,
                                                   [boucle, enAttente = FReveilEnAttente] {
                                                     if (!enAttente->exchange(true))
                                                       boucle->Poster([] {});
                                                   });
}

void TServiceCommunication::Demarrer() {
  if (!FThread) CreerThread();
}

void TServiceCommunication::SetActif(bool AActif) {
  if (AActif == GetActif()) return;
  TRef<IParamAppelSynchroneServiceCommunication> attente =
      Creer<TParamAppelSynchroneActivationServiceCommunication>(AActif);
  FAbonnes->Abonner(attente);
  try {
    if (AActif) {
      CreerThread();
      Attendre(attente, 0, false);
    } else {
      FThread->DemanderArret(true);
      Attendre(attente, 3000, true);
      if (FThread) {
        FThread->DemanderArret(false);
        Attendre(attente, 0, true);
      }
    }
  } catch (...) {
    FAbonnes->Desabonner(attente);
    throw;
  }
  FAbonnes->Desabonner(attente);
}

void TServiceCommunication::Attendre(const TRef<IParamAppelSynchroneServiceCommunication>& AParam,
                                     uint32_t ATimeout, bool AIgnorerFinApplication) {
  TBouclePrincipale& boucle = BoucleRequise();
  bool fini = false;
  AParam->DeclPtrAttenteTerminee(&fini);
  const auto debut = std::chrono::steady_clock::now();
  // Wakes the loop when the time is up, should nothing else happen.
  const TBouclePrincipale::TypeIdMinuterie minuterie =
      ATimeout != 0
          ? boucle.DemarrerMinuterie(
                std::chrono::milliseconds(ATimeout) + std::chrono::milliseconds(1), false, [] {})
          : 0;
  try {
    while (!fini && FThread) {
      if (!AIgnorerFinApplication && boucle.Termine()) break;
      if (ATimeout != 0 &&
          std::chrono::steady_clock::now() - debut > std::chrono::milliseconds(ATimeout))
        break;
      boucle.TraiterUnMessage();
    }
  } catch (...) {
    if (minuterie) boucle.ArreterMinuterie(minuterie);
    AParam->DeclPtrAttenteTerminee(nullptr);
    throw;
  }
  if (minuterie) boucle.ArreterMinuterie(minuterie);
  AParam->AttenteTerminee();
}

void TServiceCommunication::EnvoyerDonnees(TypeCanal ACanal, TOctets& ADonnees,
                                           int32_t ANumeroAppel) {
  if (FThread)
    FThread->DemanderEnvoiDonnees(ACanal, ADonnees, ANumeroAppel);
  else
    ADonnees.clear();
}

void TServiceCommunication::DiffuserParametre(TypeCanal ACanal,
                                              const TRef<IInterface>& AParametre) {
  if (!FThread) {
    FAbonnes->Invocateur<IAbonneServiceCommunication>()->SurDiffusionParametre(ACanal, AParametre);
    return;
  }
  FParametres[++FDernierTicket] = AParametre;
  FThread->DemanderDiffusionParametre(ACanal, FDernierTicket);
}

void TServiceCommunication::FermerCanal(TypeCanal ACanal, const std::string& ARaison) {
  if (FThread) FThread->DemanderFermetureCanal(ACanal, ARaison);
}

int32_t TServiceCommunication::NumeroAppelSuivant() {
  if (FCompteurAppels == INT32_MAX) FCompteurAppels = 0;
  return ++FCompteurAppels;
}

bool TServiceCommunication::Executer() {
  TRef<IAbonneServiceCommunication> abonnes = FAbonnes->Invocateur<IAbonneServiceCommunication>();
  if (FProfondeur > 1 && !FListeTravail.empty())
    abonnes->SurTrace("Réentrance dans le service de communication, compteur = " +
                      std::to_string(FProfondeur));
  FReveilEnAttente->store(false);
  if (FThread) FThread->RecupererParamPourService(FListeTravail);
  if (FListeTravail.empty()) return true;
  const std::shared_ptr<bool> vivant = FVivant;
  while (!FListeTravail.empty()) {
    TypeParamServiceCommunication param = std::move(FListeTravail.front());
    FListeTravail.pop_front();
    Delivrer(param, *abonnes);
    if (!*vivant) break;
  }
  // Not done: what was delivered may have ended the wait that runs the loop, which must look
  // again before the loop sleeps.
  return false;
}

void TServiceCommunication::Delivrer(TypeParamServiceCommunication& AParam,
                                     IAbonneServiceCommunication& AAbonnes) {
  switch (AParam.Genre) {
    case gpDemarrage:
      AAbonnes.SurDemarrage();
      break;
    case gpOuvertureCanal:
      AAbonnes.SurOuvertureCanal(AParam.Canal);
      break;
    case gpFermetureCanal:
      AAbonnes.SurFermetureCanal(AParam.Canal);
      break;
    case gpEnvoiDonnees:
      AAbonnes.SurEnvoiDonnees(AParam.Canal, AParam.NumeroAppel);
      break;
    case gpReceptionDonnees:
      AAbonnes.SurReceptionDonnees(AParam.Canal, AParam.Donnees);
      break;
    case gpDiffusionParametre: {
      TRef<IInterface> parametre;
      if (const auto it = FParametres.find(AParam.Parametre); it != FParametres.end()) {
        parametre = std::move(it->second);
        FParametres.erase(it);
      }
      AAbonnes.SurDiffusionParametre(AParam.Canal, parametre);
      break;
    }
    case gpTrace:
      AAbonnes.SurTrace(AParam.StrMessage);
      break;
    case gpErreur:
      AAbonnes.SurErreur(AParam.Canal, AParam.StrMessage);
      break;
    case gpArret:
      if (FThread) {
        FThread->Attendre();
        FThread.reset();
      }
      FParametres.clear();
      AAbonnes.SurArret();
      break;
  }
}

void TParamAppelSynchroneActivationServiceCommunication::AttenteTerminee() {
  FPtrAttenteTerminee = nullptr;
  if (FErreur) {
    FErreur = false;
    throw Exception(std::exchange(FErreurs, {}));
  }
}

void TParamAppelSynchroneActivationServiceCommunication::SurDemarrage() {
  if (FPtrAttenteTerminee && FActivation) {
    *FPtrAttenteTerminee = true;
    FPtrAttenteTerminee = nullptr;
  }
}

void TParamAppelSynchroneActivationServiceCommunication::SurErreur(uint64_t,
                                                                   const std::string& AMessage) {
  if (FActivation && FPtrAttenteTerminee && !*FPtrAttenteTerminee) {
    FErreur = true;
    AjouterTexteService(FErreurs, AMessage);
  }
}

void TParamAppelSynchroneActivationServiceCommunication::SurArret() {
  if (FPtrAttenteTerminee) {
    *FPtrAttenteTerminee = true;
    FPtrAttenteTerminee = nullptr;
  }
}

void EnregistrerServiceCommunication() {
  TRegistreInterfacesInvocables::Enregistrer(IAbonneServiceCommunication::Table());
}

}  // namespace calvane
