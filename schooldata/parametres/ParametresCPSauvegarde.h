/*
 * Describes the backup settings of a school base: a read interface, a writable interface derived
 * from it, and a class that implements both over plain fields. Changes enter through the setters
 * or through AppliquerModification, which takes a setting's number and a dictionary of parameters.
 * The final classes share all of this, including numbering and field order, and differ in the
 * sub-folder passed to the base constructor.
 */
#pragma once

// How a school base is backed up; the final classes give the sub-folder.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"

namespace calvane {

struct IParametresSauvegarde : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{4B1AB3CD-45B9-4AA4-9C03-0BD107CDB4E4}");
  virtual bool GetSauvegardeActive() const = 0;
  virtual int32_t GetFrequenceSauvegarde() const = 0;
  virtual const std::string& GetRepertoireSauvegarde() const = 0;
  virtual int32_t GetCompteurDerniereSauvegarde() const = 0;
  virtual TDateTime GetDateDerniereSauvegarde() const = 0;
};

// Code that is handed the read interface has no setter in reach; this one adds them. The virtual
// derivation keeps a single read interface inside the object.
struct IParametresSauvegardeRW : virtual IParametresSauvegarde {
  static constexpr TGUID IID = TGUID::Depuis("{4C38ADE6-15E9-4A91-AAD8-8F645AA0782A}");
  virtual void SetSauvegardeActive(bool ASauvegardeActive) = 0;
  virtual void SetFrequenceSauvegarde(int32_t AFrequenceSauvegarde) = 0;
  virtual void SetRepertoireSauvegarde(const std::string& ARepertoireSauvegarde) = 0;
  virtual void SetCompteurDerniereSauvegarde(int32_t ACompteurDerniereSauvegarde) = 0;
  virtual void SetDateDerniereSauvegarde(TDateTime ADateDerniereSauvegarde) = 0;
};

class TParametresCPSauvegarde : public TParametresMrv, public virtual IParametresSauvegardeRW {
  CALVANE_CLASSE(TParametresCPSauvegarde, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresSauvegarde, IParametresSauvegardeRW)

 public:
  // Explicit, so that a string is not silently converted into a settings object. The argument is
  // taken by value and moved into the field.
  explicit TParametresCPSauvegarde(std::string ASousDossier)
      : FSousDossier(std::move(ASousDossier)) {}

  bool GetSauvegardeActive() const override { return FSauvegardeActive; }
  int32_t GetFrequenceSauvegarde() const override { return FFrequenceSauvegarde; }
  // Gives access to the stored string itself: it follows later changes and is valid only as long
  // as this object.
  const std::string& GetRepertoireSauvegarde() const override { return FRepertoireSauvegarde; }
  int32_t GetCompteurDerniereSauvegarde() const override { return FCompteurDerniereSauvegarde; }
  TDateTime GetDateDerniereSauvegarde() const override { return FDateDerniereSauvegarde; }

  void SetSauvegardeActive(bool ASauvegardeActive) override;
  void SetFrequenceSauvegarde(int32_t AFrequenceSauvegarde) override;
  void SetRepertoireSauvegarde(const std::string& ARepertoireSauvegarde) override;
  void SetCompteurDerniereSauvegarde(int32_t ACompteurDerniereSauvegarde) override;
  void SetDateDerniereSauvegarde(TDateTime ADateDerniereSauvegarde) override;

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  // The braces give a zero state, which is not the default state: after construction
  // FSauvegardeActive is false and FFrequenceSauvegarde is 0, and InitialiserValeursParDefaut
  // turns them into true and 24.
  bool FSauvegardeActive{};
  int32_t FFrequenceSauvegarde{};
  std::string FRepertoireSauvegarde{};
  int32_t FCompteurDerniereSauvegarde{};
  TDateTime FDateDerniereSauvegarde{};
  // Must be set before InitialiserValeursParDefaut runs, which derives the default folder from it;
  // the constructor sees to that.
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
