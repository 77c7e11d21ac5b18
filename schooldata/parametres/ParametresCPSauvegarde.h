#pragma once

// How a school base is backed up; the final classes give the sub-folder.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"

namespace calvane {

class TParametresCPSauvegarde : public TParametresMrv {
  CALVANE_CLASSE(TParametresCPSauvegarde, TParametresMrv)

 public:
  explicit TParametresCPSauvegarde(std::string ASousDossier)
      : FSousDossier(std::move(ASousDossier)) {}

  bool GetSauvegardeActive() const { return FSauvegardeActive; }
  int32_t GetFrequenceSauvegarde() const { return FFrequenceSauvegarde; }
  const std::string& GetRepertoireSauvegarde() const { return FRepertoireSauvegarde; }
  int32_t GetCompteurDerniereSauvegarde() const { return FCompteurDerniereSauvegarde; }
  TDateTime GetDateDerniereSauvegarde() const { return FDateDerniereSauvegarde; }

  void SetSauvegardeActive(bool ASauvegardeActive);
  void SetFrequenceSauvegarde(int32_t AFrequenceSauvegarde);
  void SetRepertoireSauvegarde(const std::string& ARepertoireSauvegarde);
  void SetCompteurDerniereSauvegarde(int32_t ACompteurDerniereSauvegarde);
  void SetDateDerniereSauvegarde(TDateTime ADateDerniereSauvegarde);

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  bool FSauvegardeActive{};
  int32_t FFrequenceSauvegarde{};
  std::string FRepertoireSauvegarde{};
  int32_t FCompteurDerniereSauvegarde{};
  TDateTime FDateDerniereSauvegarde{};
  std::string FSousDossier;
};

class TParametresSauvegarde : public TParametresCPSauvegarde {
  CALVANE_CLASSE(TParametresSauvegarde, TParametresCPSauvegarde)

 public:
  TParametresSauvegarde();
};

class TParametresSauvegardeMonoposte : public TParametresCPSauvegarde {
  CALVANE_CLASSE(TParametresSauvegardeMonoposte, TParametresCPSauvegarde)

 public:
  TParametresSauvegardeMonoposte();
};

}  // namespace calvane
