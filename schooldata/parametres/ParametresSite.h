#pragma once

// The changes of site between courses.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"
#include "schooldata/parametres/TypesParametres.h"

namespace calvane {

class TParametresSite : public TParametresMrv {
  CALVANE_CLASSE(TParametresSite, TParametresMrv)

 public:
  TypeGenreActivation GetGenreActivation() const { return FGenreActivation; }
  bool GetActivationPause(int32_t AGenre) const { return ElementVerifie(FActivationPause, AGenre); }
  int32_t GetPositionPause(int32_t AGenre) const { return ElementVerifie(FPositionPause, AGenre); }
  int32_t GetMaxChangements(int32_t AGenre) const {
    return ElementVerifie(FMaxChangements, AGenre);
  }
  int32_t GetMaxChangementsHebdo(int32_t AGenre) const {
    return ElementVerifie(FMaxChangementsHebdo, AGenre);
  }

  void SetGenreActivation(TypeGenreActivation AGenreActivation);
  void SetActivationPause(int32_t AGenre, bool AActivationPause);
  void SetPositionPause(int32_t AGenre, int32_t APositionPause);
  void SetMaxChangements(int32_t AGenre, int32_t AMaxChangements);
  void SetMaxChangementsHebdo(int32_t AGenre, int32_t AMaxChangementsHebdo);

  bool EstActive() const { return FGenreActivation != TypeGenreActivation::Aucune; }
  // The defaults of a day of APlacesParJour places.
  void InitialiserSelonPlacesParJour(int32_t APlacesParJour);

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  TypeGenreActivation FGenreActivation{};
  std::array<bool, 3> FActivationPause{};
  std::array<int32_t, 3> FPositionPause{};
  std::array<int32_t, 2> FMaxChangements{};
  std::array<int32_t, 2> FMaxChangementsHebdo{};
};

}  // namespace calvane
