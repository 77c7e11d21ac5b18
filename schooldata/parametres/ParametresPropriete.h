#pragma once

// The base's own description: its random identifier, its owner and dates.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"

namespace calvane {

class TParametresPropriete : public TParametresMrv {
  CALVANE_CLASSE(TParametresPropriete, TParametresMrv)

 public:
  uint32_t GetIdentificateurBase() const { return FIdentificateurBase; }
  uint32_t GetProfesseurProprietaire() const { return FProfesseurProprietaire; }
  TDateTime GetDateDerniereMAJSMS() const { return FDateDerniereMAJSMS; }
  TDateTime GetDateReceptCNIL() const { return FDateReceptCNIL; }
  TDateTime GetDateCNIL() const { return FDateCNIL; }

  void SetIdentificateurBase(uint32_t AIdentificateurBase);
  void SetProfesseurProprietaire(uint32_t AProfesseurProprietaire);
  void SetDateDerniereMAJSMS(TDateTime ADateDerniereMAJSMS);
  void SetDateReceptCNIL(TDateTime ADateReceptCNIL);
  void SetDateCNIL(TDateTime ADateCNIL);

  // Values that live only in memory: never stored nor recorded, but a rollback
  // restores them.
  TDateTime GetDateDerniereModification() const { return FDateDerniereModification; }
  const std::string& GetCarteIdentite() const { return FCarteIdentite; }
  int32_t GetTypeLecteur() const { return FTypeLecteur; }
  const std::string& GetNomSystemeBase() const { return FNomSystemeBase; }
  uint32_t GetFlagSysteme() const { return FFlagSysteme; }
  void SetDateDerniereModification(TDateTime ADateDerniereModification) {
    ModifierDerivee(FDateDerniereModification, ADateDerniereModification);
  }
  void SetCarteIdentite(const std::string& ACarteIdentite) {
    ModifierDerivee(FCarteIdentite, ACarteIdentite);
  }
  void SetTypeLecteur(int32_t ATypeLecteur) { ModifierDerivee(FTypeLecteur, ATypeLecteur); }
  void SetNomSystemeBase(const std::string& ANomSystemeBase) {
    ModifierDerivee(FNomSystemeBase, ANomSystemeBase);
  }
  void SetFlagSysteme(uint32_t AFlagSysteme) { ModifierDerivee(FFlagSysteme, AFlagSysteme); }

  // A number drawn uniformly in 0..65534.
  static uint32_t NouvelIdentificateurBase();

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  uint32_t FIdentificateurBase{};
  uint32_t FProfesseurProprietaire{};
  TDateTime FDateDerniereMAJSMS{};
  TDateTime FDateReceptCNIL{};
  TDateTime FDateCNIL{};
  TDateTime FDateDerniereModification = 0;
  std::string FCarteIdentite;
  int32_t FTypeLecteur = 0;
  std::string FNomSystemeBase;
  uint32_t FFlagSysteme = 0;

 protected:
  void ChampsDerives(TFluxChamps& AFlux) override;
};

}  // namespace calvane
