/*
 * Holds the rules for naming class parts, partitions and groups, and the default teacher quota.
 * Readers use the getter interface and editors the RW interface derived from it; one class
 * implements both over the same private fields. The simple getters return the field, while the
 * indexed ones go through ElementVerifie, as the indexed setters do. The setters, the replay of a
 * recorded change, the streaming and the defaults are implemented in the .cpp file, and they must
 * cover the same set of fields.
 */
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

// The getters that return const std::string& give access to the stored text itself. A caller that
// needs the value to survive a later change must take a copy.
struct IParametresRessources : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{D41C2DA9-C422-4FD1-9E6A-C6D2FF83624C}");
  virtual bool GetPrefixerPartieAvecClasse() const = 0;
  virtual bool GetPrefixerPartieAvecMatiere() const = 0;
  virtual const std::string& GetPrefixePartieStd() const = 0;
  virtual const std::string& GetNomPartiePredefini(int32_t AGenreNom) const = 0;
  virtual const std::string& GetNomPartitionPredefini(int32_t AGenreNom) const = 0;
  virtual bool GetPrefixerPartiesDblAvecClasse() const = 0;
  virtual const std::string& GetSuffixePartiesDbl() const = 0;
  virtual TEnumOptionsNomGroupe GetPaternNomGroupe(int32_t AIndexParternGroupe) const = 0;
  virtual const std::string& GetSuffixeNomGroupe() const = 0;
  virtual double GetValeurQuotiteProfesseurParDefaut() const = 0;
};

// An indexed setter takes the same index as its getter and changes that one element, not the whole
// array.
struct IParametresRessourcesRW : virtual IParametresRessources {
  static constexpr TGUID IID = TGUID::Depuis("{1D7E484C-89F3-4A5A-A558-D5B24CA65ABA}");
  virtual void SetPrefixerPartieAvecClasse(bool APrefixerPartieAvecClasse) = 0;
  virtual void SetPrefixerPartieAvecMatiere(bool APrefixerPartieAvecMatiere) = 0;
  virtual void SetPrefixePartieStd(const std::string& APrefixePartieStd) = 0;
  virtual void SetNomPartiePredefini(int32_t AGenreNom, const std::string& ANomPartiePredefini) = 0;
  virtual void SetNomPartitionPredefini(int32_t AGenreNom,
                                        const std::string& ANomPartitionPredefini) = 0;
  virtual void SetPrefixerPartiesDblAvecClasse(bool APrefixerPartiesDblAvecClasse) = 0;
  virtual void SetSuffixePartiesDbl(const std::string& ASuffixePartiesDbl) = 0;
  virtual void SetPaternNomGroupe(int32_t AIndexParternGroupe,
                                  TEnumOptionsNomGroupe APaternNomGroupe) = 0;
  virtual void SetSuffixeNomGroupe(const std::string& ASuffixeNomGroupe) = 0;
  virtual void SetValeurQuotiteProfesseurParDefaut(double AValeurQuotiteProfesseurParDefaut) = 0;
};

// A new setting touches several places that must stay in step: the field, its getter and setter in
// both interfaces, an entry with an unused number in the modifier table, a line in Champs and a
// value in InitialiserValeursParDefaut.
class TParametresRessources : public TParametresMrv, public virtual IParametresRessourcesRW {
  CALVANE_CLASSE(TParametresRessources, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresRessources, IParametresRessourcesRW)

 public:
  bool GetPrefixerPartieAvecClasse() const override { return FPrefixerPartieAvecClasse; }
  bool GetPrefixerPartieAvecMatiere() const override { return FPrefixerPartieAvecMatiere; }
  const std::string& GetPrefixePartieStd() const override { return FPrefixePartieStd; }
  const std::string& GetNomPartiePredefini(int32_t AGenreNom) const override {
    return ElementVerifie(FNomPartiePredefini, AGenreNom);
  }
  const std::string& GetNomPartitionPredefini(int32_t AGenreNom) const override {
    return ElementVerifie(FNomPartitionPredefini, AGenreNom);
  }
  bool GetPrefixerPartiesDblAvecClasse() const override { return FPrefixerPartiesDblAvecClasse; }
  const std::string& GetSuffixePartiesDbl() const override { return FSuffixePartiesDbl; }
  // Returns one component of the group name pattern; to get the whole pattern, call it for 0 to 3
  // in turn.
  TEnumOptionsNomGroupe GetPaternNomGroupe(int32_t AIndexParternGroupe) const override {
    return ElementVerifie(FPaternNomGroupe, AIndexParternGroupe);
  }
  const std::string& GetSuffixeNomGroupe() const override { return FSuffixeNomGroupe; }
  double GetValeurQuotiteProfesseurParDefaut() const override {
    return FValeurQuotiteProfesseurParDefaut;
  }

  void SetPrefixerPartieAvecClasse(bool APrefixerPartieAvecClasse) override;
  void SetPrefixerPartieAvecMatiere(bool APrefixerPartieAvecMatiere) override;
  void SetPrefixePartieStd(const std::string& APrefixePartieStd) override;
  void SetNomPartiePredefini(int32_t AGenreNom, const std::string& ANomPartiePredefini) override;
  void SetNomPartitionPredefini(int32_t AGenreNom,
                                const std::string& ANomPartitionPredefini) override;
  void SetPrefixerPartiesDblAvecClasse(bool APrefixerPartiesDblAvecClasse) override;
  void SetSuffixePartiesDbl(const std::string& ASuffixePartiesDbl) override;
  void SetPaternNomGroupe(int32_t AIndexParternGroupe,
                          TEnumOptionsNomGroupe APaternNomGroupe) override;
  void SetSuffixeNomGroupe(const std::string& ASuffixeNomGroupe) override;
  void SetValeurQuotiteProfesseurParDefaut(double AValeurQuotiteProfesseurParDefaut) override;

  // Gives the stored double back as a TypeDuree, the type the country settings use for it, so
  // callers can work with the quota as a duration without converting it themselves.
  TypeDuree QuotiteProfesseurParDefaut() const {
    return TypeDuree(FValeurQuotiteProfesseurParDefaut);
  }

  // Until this has run, the member initializers below leave false flags, empty texts and a quota
  // of 0, which are not the product's defaults.
  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  bool FPrefixerPartieAvecClasse{};
  bool FPrefixerPartieAvecMatiere{};
  std::string FPrefixePartieStd{};
  // Indexed by AGenreNom, 0 to 3. The meaning of each index is set by the order of the default
  // names.
  std::array<std::string, 4> FNomPartiePredefini{};
  // Also four entries, but the same index stands for something else here than in the part names,
  // so the two arrays cannot be read in parallel.
  std::array<std::string, 4> FNomPartitionPredefini{};
  bool FPrefixerPartiesDblAvecClasse{};
  std::string FSuffixePartiesDbl{};
  // The order of the elements matters: element 0 is the first component of the pattern and element
  // 3 the last.
  std::array<TEnumOptionsNomGroupe, 4> FPaternNomGroupe{};
  std::string FSuffixeNomGroupe{};
  // Kept as a double because the interfaces, the modifier and the stream handle it as a real
  // number; the default is 0.75.
  double FValeurQuotiteProfesseurParDefaut{};
};

// Declares the default names.
void EnregistrerParametresRessources();

}  // namespace calvane
