#include "platform/pdf/DerivationsPdfR6.h"

#include <algorithm>
#include <string>

#include "platform/erreurs/Exception.h"
#include "platform/threads/CoeursDisponibles.h"

namespace calvane {

namespace {

// The thread that asks keeps a core for its own work: threads beyond the others would only take
// turns with it.
uint32_t FilsBornes(uint32_t ADemandes) {
  return std::min(ADemandes, CoeursDisponibles() - 1);
}

}  // namespace

TDerivationsPdfR6::TDerivationsPdfR6(uint32_t AFils, TDeriveur ADeriveur)
    : FNombreFils(FilsBornes(AFils)),
      FDeriveur(ADeriveur ? std::move(ADeriveur)
                          : [](const std::vector<TypeProtectionPdf>& AProtections) {
                              return DeriverClesPdfR6(AProtections);
                            }) {}

TDerivationsPdfR6::~TDerivationsPdfR6() {
  {
    TVerrouMutex verrou(FVerrou);
    FArret = true;
  }
  FChangement.notify_all();
  for (std::thread& fil : FFils) fil.join();
}

uint64_t TDerivationsPdfR6::Demander(const TypeProtectionPdf& AProtection) {
  uint64_t numero = 0;
  {
    TVerrouMutex verrou(FVerrou);
    numero = FProchain++;
    FDerivations[numero].Protection = AProtection;
    FAttente.push_back(numero);
  }
  // Only the owner asks, so the threads are started by one thread alone.
  if (FFils.size() < FNombreFils && FFils.size() < NombreEnCours())
    FFils.emplace_back([this] { Travailler(); });
  FChangement.notify_all();
  return numero;
}

TypeClesPdfR6 TDerivationsPdfR6::Prendre(uint64_t ANumero) {
  TVerrouMutex verrou(FVerrou);
  auto trouvee = FDerivations.find(ANumero);
  if (trouvee == FDerivations.end() || trouvee->second.Abandonnee)
    throw EErreurPlateforme("Dérivation de clés inconnue : " + std::to_string(ANumero));
  TDerivation& derivation = trouvee->second;
  // No thread has begun it: the caller, who would only wait, derives it.
  if (derivation.Etat == TypeEtat::eAttente) {
    FAttente.erase(std::find(FAttente.begin(), FAttente.end(), ANumero));
    std::vector<uint64_t> lot{ANumero};
    CompleterLot(lot, false);
    DeriverLot(lot);
  }
  // A thread derives it: the caller derives the keys asked last meanwhile, which the threads
  // reach last.
  while (derivation.Etat != TypeEtat::eFinie) {
    if (FAttente.empty()) {
      verrou.Attendre(FChangement);
      continue;
    }
    std::vector<uint64_t> lot;
    CompleterLot(lot, false);
    DeriverLot(lot);
  }
  const std::exception_ptr erreur = derivation.Erreur;
  std::optional<TypeClesPdfR6> cles = std::move(derivation.Cles);
  FDerivations.erase(trouvee);
  if (erreur) std::rethrow_exception(erreur);
  return std::move(*cles);
}

bool TDerivationsPdfR6::Prete(uint64_t ANumero) {
  if (FNombreFils == 0) return true;
  TVerrouMutex verrou(FVerrou);
  auto trouvee = FDerivations.find(ANumero);
  return trouvee == FDerivations.end() || trouvee->second.Abandonnee ||
         trouvee->second.Etat == TypeEtat::eFinie;
}

void TDerivationsPdfR6::Abandonner(uint64_t ANumero) {
  TVerrouMutex verrou(FVerrou);
  auto trouvee = FDerivations.find(ANumero);
  if (trouvee == FDerivations.end()) return;
  switch (trouvee->second.Etat) {
    case TypeEtat::eAttente:
      FAttente.erase(std::find(FAttente.begin(), FAttente.end(), ANumero));
      FDerivations.erase(trouvee);
      break;
    case TypeEtat::eEnCours:
      // Its thread drops it when done.
      trouvee->second.Abandonnee = true;
      break;
    case TypeEtat::eFinie:
      FDerivations.erase(trouvee);
      break;
  }
}

size_t TDerivationsPdfR6::NombreEnCours() {
  TVerrouMutex verrou(FVerrou);
  size_t nombre = 0;
  for (const auto& [numero, derivation] : FDerivations)
    if (!derivation.Abandonnee) ++nombre;
  return nombre;
}

void TDerivationsPdfR6::Travailler() {
  TVerrouMutex verrou(FVerrou);
  while (true) {
    while (!FArret && FAttente.empty()) verrou.Attendre(FChangement);
    if (FArret) return;
    std::vector<uint64_t> lot;
    CompleterLot(lot, true);
    DeriverLot(lot);
  }
}

void TDerivationsPdfR6::CompleterLot(std::vector<uint64_t>& ALot, bool APlusAnciennes) {
  while (ALot.size() < KParLot && !FAttente.empty()) {
    if (APlusAnciennes) {
      ALot.push_back(FAttente.front());
      FAttente.pop_front();
    } else {
      ALot.push_back(FAttente.back());
      FAttente.pop_back();
    }
  }
}

void TDerivationsPdfR6::DeriverLot(const std::vector<uint64_t>& ALot) {
  std::vector<TDerivation*> derivations;
  std::vector<TypeProtectionPdf> protections;
  for (uint64_t numero : ALot) {
    TDerivation& derivation = FDerivations.at(numero);
    derivation.Etat = TypeEtat::eEnCours;
    derivations.push_back(&derivation);
    protections.push_back(derivation.Protection);
  }
  // A node of std::map stays where it is while others come and go: no lock is needed on the
  // derivations that this thread alone has begun, until they are marked done.
  FVerrou.unlock();
  std::exception_ptr erreur;
  std::vector<TypeClesPdfR6> cles;
  try {
    cles = FDeriveur(protections);
    if (cles.size() != derivations.size()) throw EErreurPlateforme("Dérivation de clés incomplète");
  } catch (...) {
    erreur = std::current_exception();
  }
  for (size_t i = 0; i < derivations.size(); ++i) {
    if (erreur)
      derivations[i]->Erreur = erreur;
    else
      derivations[i]->Cles = std::move(cles[i]);
  }
  FVerrou.lock();
  for (size_t i = 0; i < derivations.size(); ++i) {
    derivations[i]->Etat = TypeEtat::eFinie;
    if (derivations[i]->Abandonnee) FDerivations.erase(ALot[i]);
  }
  FChangement.notify_all();
}

}  // namespace calvane
