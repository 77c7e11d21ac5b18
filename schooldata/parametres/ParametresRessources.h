#pragma once

// The naming rules of class parts, partitions and groups, and the default teacher quota.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"
#include "schooldata/parametres/TypesParametres.h"

namespace calvane {

class TParametresRessources : public TParametresMrv {
  CALVANE_CLASSE(TParametresRessources, TParametresMrv)

 public:
  bool GetPrefixerPartieAvecClasse() const { return FPrefixerPartieAvecClasse; }
  bool GetPrefixerPartieAvecMatiere() const { return FPrefixerPartieAvecMatiere; }
  const std::string& GetPrefixePartieStd() const { return FPrefixePartieStd; }
  const std::string& GetNomPartiePredefini(int32_t AGenreNom) const {
    return ElementVerifie(FNomPartiePredefini, AGenreNom);
  }
  const std::string& GetNomPartitionPredefini(int32_t AGenreNom) const {
    return ElementVerifie(FNomPartitionPredefini, AGenreNom);
  }
  bool GetPrefixerPartiesDblAvecClasse() const { return FPrefixerPartiesDblAvecClasse; }
  const std::string& GetSuffixePartiesDbl() const { return FSuffixePartiesDbl; }
  TEnumOptionsNomGroupe GetPaternNomGroupe(int32_t AIndexParternGroupe) const {
    return ElementVerifie(FPaternNomGroupe, AIndexParternGroupe);
  }
  const std::string& GetSuffixeNomGroupe() const { return FSuffixeNomGroupe; }
  double GetValeurQuotiteProfesseurParDefaut() const { return FValeurQuotiteProfesseurParDefaut; }

  void SetPrefixerPartieAvecClasse(bool APrefixerPartieAvecClasse);
  void SetPrefixerPartieAvecMatiere(bool APrefixerPartieAvecMatiere);
  void SetPrefixePartieStd(const std::string& APrefixePartieStd);
  void SetNomPartiePredefini(int32_t AGenreNom, const std::string& ANomPartiePredefini);
  void SetNomPartitionPredefini(int32_t AGenreNom, const std::string& ANomPartitionPredefini);
  void SetPrefixerPartiesDblAvecClasse(bool APrefixerPartiesDblAvecClasse);
  void SetSuffixePartiesDbl(const std::string& ASuffixePartiesDbl);
  void SetPaternNomGroupe(int32_t AIndexParternGroupe, TEnumOptionsNomGroupe APaternNomGroupe);
  void SetSuffixeNomGroupe(const std::string& ASuffixeNomGroupe);
  void SetValeurQuotiteProfesseurParDefaut(double AValeurQuotiteProfesseurParDefaut);

  TypeDuree QuotiteProfesseurParDefaut() const {
    return TypeDuree(FValeurQuotiteProfesseurParDefaut);
  }

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  bool FPrefixerPartieAvecClasse{};
  bool FPrefixerPartieAvecMatiere{};
  std::string FPrefixePartieStd{};
  std::array<std::string, 4> FNomPartiePredefini{};
  std::array<std::string, 4> FNomPartitionPredefini{};
  bool FPrefixerPartiesDblAvecClasse{};
  std::string FSuffixePartiesDbl{};
  std::array<TEnumOptionsNomGroupe, 4> FPaternNomGroupe{};
  std::string FSuffixeNomGroupe{};
  double FValeurQuotiteProfesseurParDefaut{};
};

// Declares the default names.
void EnregistrerParametresRessources();

}  // namespace calvane
