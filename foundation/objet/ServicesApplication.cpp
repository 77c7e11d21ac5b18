/*
 * Keeps the process's main-loop services in lists by trigger and priority and runs them from two
 * hooks set on the loop. Each hook calls Invoquer, which works through copies of the lists and
 * lets exceptions rise to the hook, where Signaler reports them. The registry is shared by all of
 * this, so a service may be removed or destroyed in the middle of a pass. The pass copes with that
 * only if the destructor has called SignalerDestruction.
 */
#include "foundation/objet/ServicesApplication.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <thread>
#include <vector>

#include "platform/mainloop/BouclePrincipale.h"

namespace calvane {

namespace {

struct TRegistre {
  TBouclePrincipale* Boucle = nullptr;
  // Indexed by trigger, then by priority, so the sizes 2 and 3 must follow the enumerators in the
  // header.
  std::array<std::array<std::vector<IServiceQuelm*>, 3>, 2> Listes;
  std::function<void(std::exception_ptr)> GestionErreur;
  // Services destroyed while a pass runs (nested passes included).
  int32_t PassesEnCours = 0;
  std::vector<IServiceQuelm*> Detruits;

  // False when the service was destroyed during its run, its entry in Detruits then being used up;
  // otherwise releases the guard taken by Entrer.
  bool SortirSiVivant(IServiceQuelm* AService) {
    const auto detruit = std::find(Detruits.begin(), Detruits.end(), AService);
    if (detruit != Detruits.end()) {
      Detruits.erase(detruit);
      return false;
    }
    AService->Sortir();
    return true;
  }

  // Compares addresses without touching the service, so it can be asked about one already freed.
  bool Contient(IServiceQuelm* AService) const {
    for (const auto& priorites : Listes)
      for (const auto& liste : priorites)
        if (std::find(liste.begin(), liste.end(), AService) != liste.end()) return true;
    return false;
  }
};

// Never destroyed: services are finalised at program end, after the statics
// made before the first of them.
TRegistre& Registre() {
  static TRegistre& registre = *new TRegistre;
  return registre;
}

void Signaler(std::exception_ptr AErreur) {
  if (Registre().GestionErreur) {
    Registre().GestionErreur(AErreur);
    return;
  }
  try {
    std::rethrow_exception(AErreur);
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
  } catch (...) {
  }
}

}  // namespace

void TServicesApplication::Installer(TBouclePrincipale* ABoucle) {
  TRegistre& registre = Registre();
  if (registre.Boucle) {
    // The old loop is unhooked first, or it would go on running the services after being replaced.
    registre.Boucle->DefinirCrochetIdle(nullptr);
    registre.Boucle->DefinirCrochetBouclePrincipale(nullptr);
  }
  registre.Boucle = ABoucle;
  if (!ABoucle) return;
  // A failing service must not end the wait that is pumping the loop.
  ABoucle->DefinirCrochetIdle([] {
    try {
      return Invoquer(dsiIdle);
    } catch (...) {
      Signaler(std::current_exception());
    }
    // After a failure, true avoids asking for another pass without waiting.
    return true;
  });
  ABoucle->DefinirCrochetBouclePrincipale([] {
    try {
      Invoquer(dsiBouclePrincApp);
    } catch (...) {
      Signaler(std::current_exception());
    }
  });
}

TBouclePrincipale* TServicesApplication::Boucle() {
  return Registre().Boucle;
}

bool TServicesApplication::Patienter(std::chrono::milliseconds ADuree) {
  TBouclePrincipale* boucle = Registre().Boucle;
  if (!boucle || !boucle->EstThreadPrincipal()) {
    std::this_thread::sleep_for(ADuree);
    return true;
  }
  if (boucle->Termine()) return false;
  bool ecoule = false;
  // The callback writes to a local variable, so the timer must not outlive this call; hence the
  // stop below when the loop ended first.
  const TBouclePrincipale::TypeIdMinuterie minuterie =
      boucle->DemarrerMinuterie(ADuree, false, [&ecoule] { ecoule = true; });
  while (!ecoule && !boucle->Termine()) {
    try {
      boucle->TraiterUnEvenement(true);
    } catch (...) {
      Signaler(std::current_exception());
    }
  }
  if (!ecoule) boucle->ArreterMinuterie(minuterie);
  return ecoule;
}

bool TServicesApplication::EvenementsEnAttente() {
  TBouclePrincipale* boucle = Registre().Boucle;
  return boucle && boucle->EstThreadPrincipal() && boucle->EvenementsEnAttente();
}

bool TServicesApplication::Ajouter(IServiceQuelm* AService,
                                   TypeDeclenchementServiceQuelm ADeclenchement,
                                   TypePrioriteServiceQuelm APriorite, bool AActiverService) {
  // Enlever comes first, so a service sits on one list at most and adding it again moves it to the
  // end.
  const bool nouveau = !Enlever(AService);
  Registre().Listes[ADeclenchement][APriorite].push_back(AService);
  if (AActiverService) AService->SetActif(true);
  return nouveau;
}

bool TServicesApplication::Enlever(IServiceQuelm* AService) {
  bool trouve = false;
  // The erase stands before the || so that it runs on every list, even once a match was found.
  for (auto& priorites : Registre().Listes)
    for (auto& liste : priorites) trouve = std::erase(liste, AService) > 0 || trouve;
  return trouve;
}

void TServicesApplication::SignalerDestruction(IServiceQuelm* AService) {
  Enlever(AService);
  if (Registre().PassesEnCours > 0) Registre().Detruits.push_back(AService);
}

bool TServicesApplication::Invoquer(TypeDeclenchementServiceQuelm ADeclenchement) {
  ++Registre().PassesEnCours;
  // Its destructor runs on return and on an exception alike; Detruits is kept until the outermost
  // pass ends, since an outer pass may still have to consult it.
  struct TFinPasse {
    ~TFinPasse() {
      if (--Registre().PassesEnCours == 0) Registre().Detruits.clear();
    }
  } finPasse;
  bool reponse = true;
  for (size_t priorite = 0; priorite < 3; ++priorite) {
    const std::vector<IServiceQuelm*> copie = Registre().Listes[ADeclenchement][priorite];
    for (IServiceQuelm* service : copie) {
      // Services are held uncounted: one removed by a service run before it may be gone.
      if (!Registre().Contient(service)) continue;
      // An inactive service is skipped before Entrer, so no guard is taken that would need
      // releasing.
      if (!service->GetActif() || !service->Entrer()) continue;
      bool resultat;
      try {
        resultat = service->Executer();
      } catch (...) {
        Registre().SortirSiVivant(service);
        throw;
      }
      Registre().SortirSiVivant(service);
      reponse = resultat && reponse;
    }
  }
  return reponse;
}

void TServicesApplication::Arreter() {
  // Each list is copied so that the iteration stays valid if SetActif changes the registration.
  for (const auto& priorites : Registre().Listes)
    for (const auto& liste : priorites)
      for (IServiceQuelm* service : std::vector<IServiceQuelm*>(liste)) service->SetActif(false);
}

void TServicesApplication::DefinirGestionErreur(std::function<void(std::exception_ptr)> AGestion) {
  Registre().GestionErreur = std::move(AGestion);
}

}  // namespace calvane
