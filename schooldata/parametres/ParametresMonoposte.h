#pragma once

// The passwords and per-mode flag records of the single-user edition: this
// server keeps them, gives their defaults and writes them back, but reads
// nothing from them.

#include <array>
#include <cstdint>

#include "foundation/chiffrement/LoginChiffre.h"
#include "schooldata/parametres/ParametresMrv.h"

namespace calvane {

struct TypeModeMonoposte {
  std::array<bool, 9> Drapeaux{};
  uint32_t Cardinal1 = 0;
  uint32_t Cardinal2 = 0;
  std::array<bool, 5> DrapeauxFinaux{};
  friend bool operator==(const TypeModeMonoposte&, const TypeModeMonoposte&) = default;
};

struct TypeModeMonoposteCourt {
  std::array<bool, 9> Drapeaux{};
  uint32_t Cardinal1 = 0;
  uint32_t Cardinal2 = 0;
  std::array<bool, 2> DrapeauxFinaux{};
  friend bool operator==(const TypeModeMonoposteCourt&, const TypeModeMonoposteCourt&) = default;
};

class TParametresMonoposte : public TParametresMrv {
  CALVANE_CLASSE(TParametresMonoposte, TParametresMrv)

 public:
  // Kind 1 or 2; another kind is ignored.
  const TypeMotDePasseChiffre& GetMotDePasseMonoposte(int32_t AGenre) const;
  // Mode 0 or 1; another mode is ignored by the setters and raises in the getters.
  const TypeModeMonoposte& GetModeMonoposte(int32_t AMode) const;
  const TypeModeMonoposteCourt& GetModeMonoposteCourt(int32_t AMode) const;
  const TypeModeMonoposteCourt& GetModeMonoposteCourtCommun() const { return FCourtCommun; }
  // The 16-byte value kept after password 1 (kind 1) or 2; zero unless a rollback put one back.
  const TGUID& GetGuidMotDePasse(int32_t AGenre) const;

  // Recorded as number 0 (kind 1) or 1 (kind 2) with the password's text
  // under an empty name; never notified.
  void SetMotDePasseMonoposte(int32_t AGenre, const TypeMotDePasseChiffre& AMotDePasse);
  // Snapshot only: neither recorded nor notified.
  void SetModeMonoposte(int32_t AMode, const TypeModeMonoposte& AValeur);
  void SetModeMonoposteCourt(int32_t AMode, const TypeModeMonoposteCourt& AValeur);

  void InitialiserValeursParDefaut() override;
  // The password changes are never replayed by this server.
  void AppliquerModification(int32_t, const TDictionnaireParametres&) override {}

 protected:
  // Passwords as text each followed by its GUID, the long records of modes 0
  // and 1, the short ones, then the shared short record.
  void Champs(TFluxChamps& AFlux) override;

 private:
  std::array<TypeMotDePasseChiffre, 2> FMotsDePasse{};
  std::array<TGUID, 2> FGuids{};
  std::array<TypeModeMonoposte, 2> FModes{};
  std::array<TypeModeMonoposteCourt, 2> FModesCourts{};
  TypeModeMonoposteCourt FCourtCommun{};
};

}  // namespace calvane
