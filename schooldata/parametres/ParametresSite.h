/*
 * Holds the settings for changes of site between courses: how they are activated, three pauses and
 * the daily and weekly limits. The getter interface is for reading and the RW interface derived
 * from it for changes; one class implements both over the same fields. Besides the setters, the
 * defaults can be recomputed for a given day length, which replaces every setting of the block at
 * once.
 */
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

// AGenre does not have the same range everywhere: it goes from 0 to 2 for the pauses, but only 0
// to 1 for the two limits.
struct IParametresSite : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{2BACCB69-8B10-4F3D-B4AE-658CE3E9D1FD}");
  virtual TypeGenreActivation GetGenreActivation() const = 0;
  virtual bool GetActivationPause(int32_t AGenre) const = 0;
  virtual int32_t GetPositionPause(int32_t AGenre) const = 0;
  virtual int32_t GetMaxChangements(int32_t AGenre) const = 0;
  virtual int32_t GetMaxChangementsHebdo(int32_t AGenre) const = 0;
};

struct IParametresSiteRW : virtual IParametresSite {
  static constexpr TGUID IID = TGUID::Depuis("{66CFDEAC-1105-4D44-8EBC-4B04042182E7}");
  virtual void SetGenreActivation(TypeGenreActivation AGenreActivation) = 0;
  virtual void SetActivationPause(int32_t AGenre, bool AActivationPause) = 0;
  virtual void SetPositionPause(int32_t AGenre, int32_t APositionPause) = 0;
  virtual void SetMaxChangements(int32_t AGenre, int32_t AMaxChangements) = 0;
  virtual void SetMaxChangementsHebdo(int32_t AGenre, int32_t AMaxChangementsHebdo) = 0;
};

class TParametresSite : public TParametresMrv, public virtual IParametresSiteRW {
  CALVANE_CLASSE(TParametresSite, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresSite, IParametresSiteRW)

 public:
  // This mode alone decides what EstActive returns; the three pause flags are separate and may be
  // set while the mode is Aucune.
  TypeGenreActivation GetGenreActivation() const override { return FGenreActivation; }
  bool GetActivationPause(int32_t AGenre) const override {
    return ElementVerifie(FActivationPause, AGenre);
  }
  int32_t GetPositionPause(int32_t AGenre) const override {
    return ElementVerifie(FPositionPause, AGenre);
  }
  int32_t GetMaxChangements(int32_t AGenre) const override {
    return ElementVerifie(FMaxChangements, AGenre);
  }
  int32_t GetMaxChangementsHebdo(int32_t AGenre) const override {
    return ElementVerifie(FMaxChangementsHebdo, AGenre);
  }

  void SetGenreActivation(TypeGenreActivation AGenreActivation) override;
  void SetActivationPause(int32_t AGenre, bool AActivationPause) override;
  void SetPositionPause(int32_t AGenre, int32_t APositionPause) override;
  void SetMaxChangements(int32_t AGenre, int32_t AMaxChangements) override;
  void SetMaxChangementsHebdo(int32_t AGenre, int32_t AMaxChangementsHebdo) override;

  bool EstActive() const { return FGenreActivation != TypeGenreActivation::Aucune; }
  // The defaults of a day of APlacesParJour places.
  void InitialiserSelonPlacesParJour(int32_t APlacesParJour);

  // Equivalent to the defaults for a day of 0 places, so call InitialiserSelonPlacesParJour
  // afterwards once the real day length is known. That call overwrites any setting made in
  // between.
  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  TypeGenreActivation FGenreActivation{};
  // One flag per pause; the element with the same index in FPositionPause is that pause's
  // position.
  std::array<bool, 3> FActivationPause{};
  std::array<int32_t, 3> FPositionPause{};
  // Two limits, one per AGenre. The defaults give both the same value, but each can be set
  // separately afterwards.
  std::array<int32_t, 2> FMaxChangements{};
  // Defaults to three times FMaxChangements. The link holds only at initialization: a later change
  // of the daily limit does not adjust this one.
  std::array<int32_t, 2> FMaxChangementsHebdo{};
};

}  // namespace calvane
