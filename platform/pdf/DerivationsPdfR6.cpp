/*
 * Derives the keys of PDF protections ahead of their use, in lots, and hands them out by number.
 * An ask stores a numbered derivation in FDerivations and queues its number in FAttente; a worker
 * thread, or the caller inside Prendre, takes a lot from the queue, derives it with the lock
 * released and marks it done. Prendre then returns the keys and forgets the number. Derivations
 * with drawn owner passwords are also queued in advance as reserves. FVerrou guards this state,
 * and FChangement wakes both idle threads and a waiting Prendre.
 */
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
  // With 4 cores, 8 threads asked give 3; with a single core none runs, and Prendre derives the
  // keys itself.
  return std::min(ADemandes, CoeursDisponibles() - 1);
}

}  // namespace

TDerivationsPdfR6::TDerivationsPdfR6(uint32_t AFils, TDeriveur ADeriveur, TTireur ATireur)
    : FNombreFils(FilsBornes(AFils)),
      FDeriveur(ADeriveur ? std::move(ADeriveur)
                          : [](const std::vector<TypeProtectionPdf>&
                                   AProtections) { return DeriverClesPdfR6(AProtections); }),
      FTireur(std::move(ATireur)) {}

TDerivationsPdfR6::~TDerivationsPdfR6() {
  {
    TVerrouMutex verrou(FVerrou);
    // Set under the lock, so that no thread can test FArret, miss the notification and then wait
    // for ever. A thread finishes the lot in hand before it stops.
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
    AjouterEnAttente(numero, AProtection, false);
  }
  // DemarrerFils takes FVerrou itself through its two counts, hence the call after the block has
  // released it.
  DemarrerFils();
  FChangement.notify_all();
  return numero;
}

TDerivationsPdfR6::TypeDemandeTiree TDerivationsPdfR6::DemanderTiree(
    const TypeProtectionPdf& AGabarit) {
  if (!FTireur) throw EErreurPlateforme("Dérivation de clés sans tirage des mots de passe");
  TypeProtectionPdf protection = AGabarit;
  // Reserves are filed by Impression alone and drawn with an empty user password, so a template
  // with a user password cannot use them.
  if (FNombreFils == 0 || !AGabarit.MotDePasseUtilisateur.empty()) {
    protection.MotDePasseProprietaire = FTireur();
    const uint64_t numero = Demander(protection);
    return {numero, std::move(protection.MotDePasseProprietaire)};
  }
  TypeDemandeTiree demande;
  {
    TVerrouMutex verrou(FVerrou);
    std::deque<uint64_t>& reserves = FReserves[AGabarit.Impression];
    if (reserves.empty()) {
      demande.Numero = FProchain++;
      protection.MotDePasseProprietaire = FTireur();
      demande.MotDePasseProprietaire = protection.MotDePasseProprietaire;
      AjouterEnAttente(demande.Numero, protection, false);
    } else {
      demande.Numero = reserves.front();
      reserves.pop_front();
      TDerivation& derivation = FDerivations.at(demande.Numero);
      // From here it counts as an ask: if still waiting, CompleterLot serves it ahead of the
      // reserves.
      derivation.Reserve = false;
      demande.MotDePasseProprietaire = derivation.Protection.MotDePasseProprietaire;
    }
    // A lot drawn when no more than a lot is left: the threads keep a lot ahead of the asks.
    while (reserves.size() <= KParLot) {
      // From an empty list two lots are drawn, as the first leaves exactly KParLot; after that,
      // one lot for every KParLot asks.
      for (size_t i = 0; i < KParLot; ++i) {
        protection.MotDePasseProprietaire = FTireur();
        const uint64_t numero = FProchain++;
        AjouterEnAttente(numero, protection, true);
        reserves.push_back(numero);
      }
    }
  }
  DemarrerFils();
  FChangement.notify_all();
  return demande;
}

size_t TDerivationsPdfR6::NombreReserves() {
  TVerrouMutex verrou(FVerrou);
  size_t nombre = 0;
  for (const auto& [impression, reserves] : FReserves) nombre += reserves.size();
  return nombre;
}

void TDerivationsPdfR6::AjouterEnAttente(uint64_t ANumero, TypeProtectionPdf AProtection,
                                         bool AReserve) {
  TDerivation& derivation = FDerivations[ANumero];
  derivation.Protection = std::move(AProtection);
  derivation.Reserve = AReserve;
  FAttente.push_back(ANumero);
}

// Starts one thread at most per call. With no reserves, a first ask starts one (0 < 1), and a
// second starts another only if the first is still untaken (1 < 2).
void TDerivationsPdfR6::DemarrerFils() {
  // Only the owner asks, so the threads are started by one thread alone; one thread is enough
  // for the reserves, which go a lot at a time.
  if (FFils.size() < FNombreFils && FFils.size() < NombreEnCours() + (NombreReserves() > 0 ? 1 : 0))
    FFils.emplace_back([this] { Travailler(); });
}

TypeClesPdfR6 TDerivationsPdfR6::Prendre(uint64_t ANumero) {
  TVerrouMutex verrou(FVerrou);
  auto trouvee = FDerivations.find(ANumero);
  if (trouvee == FDerivations.end() || trouvee->second.Abandonnee)
    throw EErreurPlateforme("Dérivation de clés inconnue : " + std::to_string(ANumero));
  TDerivation& derivation = trouvee->second;
  // No thread has begun it: the caller, who would only wait, derives it.
  if (derivation.Etat == TypeEtat::eAttente) {
    // Left in the queue, the number could enter the same lot twice.
    FAttente.erase(std::find(FAttente.begin(), FAttente.end(), ANumero));
    std::vector<uint64_t> lot{ANumero};
    CompleterLot(lot, false);
    DeriverLot(lot);
  }
  // A thread derives it: the caller derives the keys asked last meanwhile, which the threads
  // reach last.
  while (derivation.Etat != TypeEtat::eFinie) {
    std::vector<uint64_t> lot;
    CompleterLot(lot, false);
    // Empty when nothing but reserves is waiting.
    if (lot.empty()) {
      verrou.Attendre(FChangement);
      continue;
    }
    DeriverLot(lot);
  }
  // Moved out before the erase destroys them; a failed number is forgotten too, so it cannot be
  // taken again.
  const std::exception_ptr erreur = derivation.Erreur;
  std::optional<TypeClesPdfR6> cles = std::move(derivation.Cles);
  FDerivations.erase(trouvee);
  if (erreur) std::rethrow_exception(erreur);
  return std::move(*cles);
}

bool TDerivationsPdfR6::Prete(uint64_t ANumero) {
  // Without threads nothing is derived before Prendre, and a caller polling for readiness would
  // never see it.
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
      // The number leaves the queue and the map together, since CompleterLot looks up every queued
      // number with at, which throws on a missing one.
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
    if (!derivation.Abandonnee && !derivation.Reserve) ++nombre;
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

// A lot never mixes asks and reserves, and reserves go only to the threads, when no ask waits.
// Newest first, with KParLot at 2 and a queue of 5, 6 (reserve), 7, 8, the lot is 8, 7; the rest,
// gathered as 6, 5, is reversed to keep its order.
void TDerivationsPdfR6::CompleterLot(std::vector<uint64_t>& ALot, bool APlusAnciennes) {
  bool reserves = true;
  if (!ALot.empty())
    reserves = FDerivations.at(ALot.front()).Reserve;
  else
    for (uint64_t numero : FAttente)
      if (!FDerivations.at(numero).Reserve) reserves = false;
  if (reserves && !APlusAnciennes) return;
  const size_t attente = FAttente.size();
  std::vector<uint64_t> restes;
  for (size_t i = 0; i < attente; ++i) {
    const uint64_t numero = APlusAnciennes ? FAttente[i] : FAttente[attente - 1 - i];
    if (ALot.size() < KParLot && FDerivations.at(numero).Reserve == reserves)
      ALot.push_back(numero);
    else
      restes.push_back(numero);
  }
  if (!APlusAnciennes) std::reverse(restes.begin(), restes.end());
  FAttente.assign(restes.begin(), restes.end());
}

// Entered and left with FVerrou held. One failure is recorded for the whole lot, and Prendre
// rethrows it for each number.
void TDerivationsPdfR6::DeriverLot(const std::vector<uint64_t>& ALot) {
  std::vector<TDerivation*> derivations;
  std::vector<TypeProtectionPdf> protections;
  for (uint64_t numero : ALot) {
    TDerivation& derivation = FDerivations.at(numero);
    // Marked before the lock is released, so that Abandonner only flags it and the pointer stays
    // valid.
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
