#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/erreurs/Exception.h"

namespace calvane {

class EVerrouNomme : public EErreurPlateforme {
 public:
  using EErreurPlateforme::EErreurPlateforme;
};

// A lock shared by the processes of the machine under one name: an exclusive flock on a
// lock file named after it in a folder. The file is open to its owner's account only, and a
// lock file that belongs to another account is refused, so that no other account can hold
// the lock to stall its users.
class TVerrouNomme {
 public:
  // ADossier: an existing folder; the name may hold any character (it is made a file name).
  TVerrouNomme(std::string ADossier, std::string_view ANom);
  ~TVerrouNomme();
  TVerrouNomme(const TVerrouNomme&) = delete;
  TVerrouNomme& operator=(const TVerrouNomme&) = delete;

  static constexpr std::chrono::milliseconds KDelaiParDefaut{5000};

  // Waits at most ADelaiMax for the lock; EVerrouNomme when it is not held by then, or when
  // the file cannot be opened or belongs to another account. Not re-entrant within one object.
  void Acquerir(std::chrono::milliseconds ADelaiMax = KDelaiParDefaut);
  // The same, answering false instead of raising when the wait ends without the lock.
  bool EssayerAcquerir(std::chrono::milliseconds ADelaiMax);
  bool Tenu() const { return FDescripteur >= 0; }
  void Liberer();
  const std::string& NomFichier() const { return FNomFichier; }

 private:
  std::string FNomFichier;
  int FDescripteur = -1;
};

// Holds the lock for a scope.
class TGardeVerrouNomme {
 public:
  explicit TGardeVerrouNomme(TVerrouNomme& AVerrou,
                             std::chrono::milliseconds ADelaiMax = TVerrouNomme::KDelaiParDefaut)
      : FVerrou(AVerrou) {
    FVerrou.Acquerir(ADelaiMax);
  }
  ~TGardeVerrouNomme() { FVerrou.Liberer(); }
  TGardeVerrouNomme(const TGardeVerrouNomme&) = delete;
  TGardeVerrouNomme& operator=(const TGardeVerrouNomme&) = delete;

 private:
  TVerrouNomme& FVerrou;
};

}  // namespace calvane
