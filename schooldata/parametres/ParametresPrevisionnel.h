#pragma once

// The settings of the next year's forecast.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"
#include "schooldata/parametres/TypesParametres.h"

namespace calvane {

class TParametresPrevisionnel : public TParametresMrv {
  CALVANE_CLASSE(TParametresPrevisionnel, TParametresMrv)

 public:
  bool GetCalculParClassePrev() const { return FCalculParClassePrev; }
  const TypeOptionsColService& GetColsMasquees() const { return FColsMasquees; }
  TDateTime GetDateDerniereRecup() const { return FDateDerniereRecup; }
  bool GetAffecterServicesSansDiscipline() const { return FAffecterServicesSansDiscipline; }
  bool GetTenirCompteIndisposRepartition() const { return FTenirCompteIndisposRepartition; }
  double GetValeurTotalDGH() const { return FValeurTotalDGH; }
  double GetValeurTotalHS() const { return FValeurTotalHS; }
  uint32_t GetNombreElevesParClasseParDefaut() const { return FNombreElevesParClasseParDefaut; }
  uint32_t GetNombreElevesParGroupeParDefaut() const { return FNombreElevesParGroupeParDefaut; }

  void SetCalculParClassePrev(bool ACalculParClassePrev);
  void SetColsMasquees(const TypeOptionsColService& AColsMasquees);
  void SetDateDerniereRecup(TDateTime ADateDerniereRecup);
  void SetAffecterServicesSansDiscipline(bool AAffecterServicesSansDiscipline);
  void SetTenirCompteIndisposRepartition(bool ATenirCompteIndisposRepartition);
  void SetValeurTotalDGH(double AValeurTotalDGH);
  void SetValeurTotalHS(double AValeurTotalHS);
  void SetNombreElevesParClasseParDefaut(uint32_t ANombreElevesParClasseParDefaut);
  void SetNombreElevesParGroupeParDefaut(uint32_t ANombreElevesParGroupeParDefaut);

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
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
