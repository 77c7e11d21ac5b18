#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include "platform/pdf/ClesPdfR6.h"
#include "platform/threads/Mutex.h"

namespace calvane {

// Revision-6 keys derived ahead on a few threads of their own. The keys do not depend on what
// a document holds, so a run of protected documents asks for each one's keys as soon as the
// document begins and takes them when it is written: the derivations run while the pages are
// laid out. The threads start at the first request and end with the object. The threads take the
// oldest requests; a caller whose keys are being derived takes the newest ones meanwhile, so
// that no core idles while keys remain to derive.
class TDerivationsPdfR6 {
 public:
  using TDeriveur =
      std::function<std::vector<TypeClesPdfR6>(const std::vector<TypeProtectionPdf>&)>;
  // The derivations begun together: the eight hashes of four protections run their rounds
  // together (ClesPdfR6.h), their digests side by side.
  static constexpr size_t KParLot = 4;

  // At most AFils threads, and fewer than the cores the calling thread may run on (one is left to
  // it); none derives each key in Prendre. ADeriveur derives the keys of a few protections
  // (DeriverClesPdfR6 when empty).
  explicit TDerivationsPdfR6(uint32_t AFils, TDeriveur ADeriveur = {});
  ~TDerivationsPdfR6();
  TDerivationsPdfR6(const TDerivationsPdfR6&) = delete;
  TDerivationsPdfR6& operator=(const TDerivationsPdfR6&) = delete;

  uint32_t NombreFils() const { return FNombreFils; }

  // Starts the derivation of AProtection's keys; its number, to take them.
  uint64_t Demander(const TypeProtectionPdf& AProtection);
  // The keys of derivation ANumero, once: derived here when no thread has begun them, with the
  // newest other; while a thread derives them, the newest derivations not begun are derived here.
  // Raises what the derivation raised, or EErreurPlateforme for a number that was never asked or
  // already taken.
  TypeClesPdfR6 Prendre(uint64_t ANumero);
  // True when Prendre(ANumero) would not wait for a thread: its keys are derived, their
  // derivation failed, the number is unknown, or no thread derives.
  bool Prete(uint64_t ANumero);
  // The keys of derivation ANumero will not be taken: not derived if not begun, dropped if done.
  void Abandonner(uint64_t ANumero);
  // Derivations asked and neither taken nor abandoned.
  size_t NombreEnCours();

 private:
  enum class TypeEtat : uint8_t { eAttente, eEnCours, eFinie };
  struct TDerivation {
    TypeProtectionPdf Protection;
    TypeEtat Etat = TypeEtat::eAttente;
    bool Abandonnee = false;
    std::optional<TypeClesPdfR6> Cles;
    std::exception_ptr Erreur;
  };

  void Travailler();
  // Moves the oldest (else newest) waiting derivations to ALot, up to KParLot in all.
  void CompleterLot(std::vector<uint64_t>& ALot, bool APlusAnciennes) CALVANE_EXIGE(FVerrou);
  // Derives the derivations of ALot, taken off the waiting ones, the lock released meanwhile;
  // wakes the waiters.
  void DeriverLot(const std::vector<uint64_t>& ALot) CALVANE_EXIGE(FVerrou);

  const uint32_t FNombreFils;
  const TDeriveur FDeriveur;
  TMutex FVerrou;
  std::condition_variable FChangement;
  uint64_t FProchain CALVANE_GARDE_PAR(FVerrou) = 0;
  bool FArret CALVANE_GARDE_PAR(FVerrou) = false;
  std::map<uint64_t, TDerivation> FDerivations CALVANE_GARDE_PAR(FVerrou);
  // The numbers not begun, oldest first.
  std::deque<uint64_t> FAttente CALVANE_GARDE_PAR(FVerrou);
  std::vector<std::thread> FFils;
};

}  // namespace calvane
