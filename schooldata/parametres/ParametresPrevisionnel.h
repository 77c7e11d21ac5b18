/*
 * Declares the class that stores the forecast settings and implements the read and write
 * interfaces taken from I_ParametresPrevisionnel.h. Getters return the fields directly; setters,
 * defaults, replay and streaming are defined in the source file, next to the change table they
 * share.
 */
#pragma once

// The settings of the next year's forecast.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/I_ParametresPrevisionnel.h"
#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"
#include "schooldata/parametres/TypesParametres.h"

namespace calvane {

// Other code can work with the interfaces through their own header and need not include this
// class. The write interface is inherited virtually, so its base parts are not duplicated if they
// are reached by another path.
class TParametresPrevisionnel : public TParametresMrv, public virtual IParametresPrevisionnelRW {
  CALVANE_CLASSE(TParametresPrevisionnel, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresPrevisionnel, IParametresPrevisionnelRW)

 public:
  bool GetCalculParClassePrev() const override { return FCalculParClassePrev; }
  // Returns a reference to the field itself, so it is valid while the block lives and shows later
  // changes. A caller that needs the set as it was must copy it.
  const TypeOptionsColService& GetColsMasquees() const override { return FColsMasquees; }
  TDateTime GetDateDerniereRecup() const override { return FDateDerniereRecup; }
  bool GetAffecterServicesSansDiscipline() const override {
    return FAffecterServicesSansDiscipline;
  }
  bool GetTenirCompteIndisposRepartition() const override {
    return FTenirCompteIndisposRepartition;
  }
  double GetValeurTotalDGH() const override { return FValeurTotalDGH; }
  double GetValeurTotalHS() const override { return FValeurTotalHS; }
  uint32_t GetNombreElevesParClasseParDefaut() const override {
    return FNombreElevesParClasseParDefaut;
  }
  uint32_t GetNombreElevesParGroupeParDefaut() const override {
    return FNombreElevesParGroupeParDefaut;
  }

  void SetCalculParClassePrev(bool ACalculParClassePrev) override;
  void SetColsMasquees(const TypeOptionsColService& AColsMasquees) override;
  void SetDateDerniereRecup(TDateTime ADateDerniereRecup) override;
  void SetAffecterServicesSansDiscipline(bool AAffecterServicesSansDiscipline) override;
  void SetTenirCompteIndisposRepartition(bool ATenirCompteIndisposRepartition) override;
  void SetValeurTotalDGH(double AValeurTotalDGH) override;
  void SetValeurTotalHS(double AValeurTotalHS) override;
  void SetNombreElevesParClasseParDefaut(uint32_t ANombreElevesParClasseParDefaut) override;
  void SetNombreElevesParGroupeParDefaut(uint32_t ANombreElevesParGroupeParDefaut) override;

  void InitialiserValeursParDefaut() override;
  // AIndice counts the setters in the order declared above, from 0 for SetCalculParClassePrev to 8
  // for SetNombreElevesParGroupeParDefaut.
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  // Before InitialiserValeursParDefaut runs, these hold zero, false or an empty value. Three
  // fields then change: FTenirCompteIndisposRepartition becomes true, and the class and group
  // sizes go from 0 to 30 and 15.
  bool FCalculParClassePrev{};
  TypeOptionsColService FColsMasquees{};
  TDateTime FDateDerniereRecup{};
  bool FAffecterServicesSansDiscipline{};
  bool FTenirCompteIndisposRepartition{};
  double FValeurTotalDGH{};
  double FValeurTotalHS{};
  uint32_t FNombreElevesParClasseParDefaut{};
  uint32_t FNombreElevesParGroupeParDefaut{};
};

}  // namespace calvane
