#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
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
  // Draws a new owner password.
  using TTireur = std::function<std::string()>;
  // The derivations begun together: the eight hashes of four protections run their rounds
  // together (ClesPdfR6.h), their digests side by side.
  static constexpr size_t KParLot = 4;

  // At most AFils threads, and fewer than the cores the calling thread may run on (one is left to
  // it); none derives each key in Prendre. ADeriveur derives the keys of a few protections
  // (DeriverClesPdfR6 when empty). ATireur, when given, lets DemanderTiree draw the owner
  // passwords.
  explicit TDerivationsPdfR6(uint32_t AFils, TDeriveur ADeriveur = {}, TTireur ATireur = {});
  ~TDerivationsPdfR6();
  TDerivationsPdfR6(const TDerivationsPdfR6&) = delete;
  TDerivationsPdfR6& operator=(const TDerivationsPdfR6&) = delete;

  uint32_t NombreFils() const { return FNombreFils; }

  // Starts the derivation of AProtection's keys; its number, to take them.
  uint64_t Demander(const TypeProtectionPdf& AProtection);

  // A derivation asked by DemanderTiree: its number and the owner password drawn for it.
  struct TypeDemandeTiree {
    uint64_t Numero = 0;
    std::string MotDePasseProprietaire;
  };
  // True when DemanderTiree can draw owner passwords (a drawer was given).
  bool TireLesProprietaires() const { return static_cast<bool>(FTireur); }
  // The keys of AGabarit under an owner password drawn here (its own is not read), each
  // document's own. Where threads derive and AGabarit has no user password, protections of its
  // rights are drawn and derived ahead, a lot at a time, while nothing waits on the threads: a
  // document asked one at a time then takes one already derived, and the lots fill the
  // interleaved rounds that one protection leaves half idle. Between KParLot and twice KParLot of
  // them are held for each right; each is given once and holds no secret of the caller. Raises
  // EErreurPlateforme without a drawer.
  TypeDemandeTiree DemanderTiree(const TypeProtectionPdf& AGabarit);
  // Protections drawn ahead and not given yet.
  size_t NombreReserves();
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
    // Drawn ahead by DemanderTiree, not given yet.
    bool Reserve = false;
    std::optional<TypeClesPdfR6> Cles;
    std::exception_ptr Erreur;
  };

  void Travailler();
  // Moves the oldest (else newest) waiting derivations to ALot, up to KParLot in all: the asked
  // ones first, the reserves only in a lot of their own and only for the threads (APlusAnciennes),
  // so that no asked key waits on a reserve's derivation.
  void CompleterLot(std::vector<uint64_t>& ALot, bool APlusAnciennes) CALVANE_EXIGE(FVerrou);
  // The waiting derivation ANumero of AProtection.
  void AjouterEnAttente(uint64_t ANumero, TypeProtectionPdf AProtection, bool AReserve)
      CALVANE_EXIGE(FVerrou);
  void DemarrerFils();
  // Derives the derivations of ALot, taken off the waiting ones, the lock released meanwhile;
  // wakes the waiters.
  void DeriverLot(const std::vector<uint64_t>& ALot) CALVANE_EXIGE(FVerrou);

  const uint32_t FNombreFils;
  const TDeriveur FDeriveur;
  const TTireur FTireur;
  TMutex FVerrou;
  std::condition_variable FChangement;
  uint64_t FProchain CALVANE_GARDE_PAR(FVerrou) = 0;
  bool FArret CALVANE_GARDE_PAR(FVerrou) = false;
  std::map<uint64_t, TDerivation> FDerivations CALVANE_GARDE_PAR(FVerrou);
  // The numbers not begun, oldest first.
  std::deque<uint64_t> FAttente CALVANE_GARDE_PAR(FVerrou);
  // The reserves of each right, oldest first.
  std::map<TypeImpressionPdf, std::deque<uint64_t>> FReserves CALVANE_GARDE_PAR(FVerrou);
  std::vector<std::thread> FFils;
};

}  // namespace calvane
