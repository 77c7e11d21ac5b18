/*
 * Declares three settings behind a read interface and a read-write extension of it. The class
 * keeps the values in private fields, so outside changes go through the setters, the defaults,
 * replay or a stream read.
 */
#pragma once

// The import of the school structure.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"

namespace calvane {

struct IParametresGEP : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{2409970E-7258-48E9-BC81-D1CBCA6F6B21}");
  virtual bool GetConformiteMEFSDepuisGEP() const = 0;
  virtual uint32_t GetNumeroServiceGEPAGenerer() const = 0;
  virtual bool GetBaseCreeeAPartirDePROECO() const = 0;
};

// Code that holds this interface can also read, since the getters come from the virtual base.
struct IParametresGEPRW : virtual IParametresGEP {
  static constexpr TGUID IID = TGUID::Depuis("{F9ED7B7D-FB49-4240-8663-B8E60E38A8B0}");
  virtual void SetConformiteMEFSDepuisGEP(bool AConformiteMEFSDepuisGEP) = 0;
  virtual void SetNumeroServiceGEPAGenerer(uint32_t ANumeroServiceGEPAGenerer) = 0;
  virtual void SetBaseCreeeAPartirDePROECO(bool ABaseCreeeAPartirDePROECO) = 0;
};

class TParametresGEP : public TParametresMrv, public virtual IParametresGEPRW {
  CALVANE_CLASSE(TParametresGEP, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresGEP, IParametresGEPRW)

 public:
  // The three getters return copies, so a result already obtained does not follow later changes.
  bool GetConformiteMEFSDepuisGEP() const override { return FConformiteMEFSDepuisGEP; }
  uint32_t GetNumeroServiceGEPAGenerer() const override { return FNumeroServiceGEPAGenerer; }
  bool GetBaseCreeeAPartirDePROECO() const override { return FBaseCreeeAPartirDePROECO; }

  void SetConformiteMEFSDepuisGEP(bool AConformiteMEFSDepuisGEP) override;
  void SetNumeroServiceGEPAGenerer(uint32_t ANumeroServiceGEPAGenerer) override;
  void SetBaseCreeeAPartirDePROECO(bool ABaseCreeeAPartirDePROECO) override;

  void InitialiserValeursParDefaut() override;
  // AIndice selects an entry of the modifier table, and AParametres carries the arguments of the
  // change to replay.
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  // False and 0 from the braces are the same values InitialiserValeursParDefaut sets for these
  // three fields.
  bool FConformiteMEFSDepuisGEP{};
  uint32_t FNumeroServiceGEPAGenerer{};
  bool FBaseCreeeAPartirDePROECO{};
};

}  // namespace calvane
