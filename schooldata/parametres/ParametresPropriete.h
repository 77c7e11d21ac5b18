/*
 * Declares the block that describes a base, with a read interface, a write interface and the class
 * behind them. Its ten values fall into two groups: five are changed through numbered entries in
 * the source file, and five through ModifierDerivee, inline in the class. The interfaces show no
 * difference between the groups, so a caller cannot tell from them which values are stored.
 */
#pragma once

// The base's own description: its random identifier, its owner and dates.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"

namespace calvane {

// Covers both stored and in-memory values. The interface names are plural while the class name is
// singular, which matters when searching for one from the other.
struct IParametresProprietes : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{E0310194-F592-4879-B92B-9163D3744A32}");
  virtual uint32_t GetIdentificateurBase() const = 0;
  virtual uint32_t GetProfesseurProprietaire() const = 0;
  virtual TDateTime GetDateDerniereMAJSMS() const = 0;
  virtual TDateTime GetDateReceptCNIL() const = 0;
  virtual TDateTime GetDateCNIL() const = 0;
  virtual TDateTime GetDateDerniereModification() const = 0;
  // Gives a reference, not a copy, as does GetNomSystemeBase. The implementing class returns its
  // own field, so the text changes with the next set and must not be used after the block is
  // destroyed.
  virtual const std::string& GetCarteIdentite() const = 0;
  virtual int32_t GetTypeLecteur() const = 0;
  virtual const std::string& GetNomSystemeBase() const = 0;
  virtual uint32_t GetFlagSysteme() const = 0;
};

// The first five setters have an entry in the change table; the last five, from
// SetDateDerniereModification on, have none.
struct IParametresProprietesRW : virtual IParametresProprietes {
  static constexpr TGUID IID = TGUID::Depuis("{0FD70DE4-A308-4ACA-AD80-3B9332D53D62}");
  virtual void SetIdentificateurBase(uint32_t AIdentificateurBase) = 0;
  virtual void SetProfesseurProprietaire(uint32_t AProfesseurProprietaire) = 0;
  virtual void SetDateDerniereMAJSMS(TDateTime ADateDerniereMAJSMS) = 0;
  virtual void SetDateReceptCNIL(TDateTime ADateReceptCNIL) = 0;
  virtual void SetDateCNIL(TDateTime ADateCNIL) = 0;
  virtual void SetDateDerniereModification(TDateTime ADateDerniereModification) = 0;
  virtual void SetCarteIdentite(const std::string& ACarteIdentite) = 0;
  virtual void SetTypeLecteur(int32_t ATypeLecteur) = 0;
  virtual void SetNomSystemeBase(const std::string& ANomSystemeBase) = 0;
  virtual void SetFlagSysteme(uint32_t AFlagSysteme) = 0;
};

// A new value has to be placed in one group or the other: a table entry, Modifier and Champs for a
// stored one, or ModifierDerivee and ChampsDerives for one kept in memory.
class TParametresPropriete : public TParametresMrv, public virtual IParametresProprietesRW {
  CALVANE_CLASSE(TParametresPropriete, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresProprietes, IParametresProprietesRW)

 public:
  uint32_t GetIdentificateurBase() const override { return FIdentificateurBase; }
  uint32_t GetProfesseurProprietaire() const override { return FProfesseurProprietaire; }
  TDateTime GetDateDerniereMAJSMS() const override { return FDateDerniereMAJSMS; }
  TDateTime GetDateReceptCNIL() const override { return FDateReceptCNIL; }
  TDateTime GetDateCNIL() const override { return FDateCNIL; }

  void SetIdentificateurBase(uint32_t AIdentificateurBase) override;
  void SetProfesseurProprietaire(uint32_t AProfesseurProprietaire) override;
  void SetDateDerniereMAJSMS(TDateTime ADateDerniereMAJSMS) override;
  void SetDateReceptCNIL(TDateTime ADateReceptCNIL) override;
  void SetDateCNIL(TDateTime ADateCNIL) override;

  // Values that live only in memory: never stored nor recorded, but a rollback
  // restores them.
  TDateTime GetDateDerniereModification() const override { return FDateDerniereModification; }
  const std::string& GetCarteIdentite() const override { return FCarteIdentite; }
  int32_t GetTypeLecteur() const override { return FTypeLecteur; }
  const std::string& GetNomSystemeBase() const override { return FNomSystemeBase; }
  uint32_t GetFlagSysteme() const override { return FFlagSysteme; }
  // Passes just the field and the value, with no table entry or selector. Without a number, such a
  // change cannot be named in a call to AppliquerModification.
  void SetDateDerniereModification(TDateTime ADateDerniereModification) override {
    ModifierDerivee(FDateDerniereModification, ADateDerniereModification);
  }
  void SetCarteIdentite(const std::string& ACarteIdentite) override {
    ModifierDerivee(FCarteIdentite, ACarteIdentite);
  }
  void SetTypeLecteur(int32_t ATypeLecteur) override {
    ModifierDerivee(FTypeLecteur, ATypeLecteur);
  }
  void SetNomSystemeBase(const std::string& ANomSystemeBase) override {
    ModifierDerivee(FNomSystemeBase, ANomSystemeBase);
  }
  void SetFlagSysteme(uint32_t AFlagSysteme) override {
    ModifierDerivee(FFlagSysteme, AFlagSysteme);
  }

  // A number drawn uniformly in 0..65534.
  static uint32_t NouvelIdentificateurBase();

  void InitialiserValeursParDefaut() override;
  // Accepts the five numbered changes, 0 for the identifier to 4 for SetDateCNIL.
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  uint32_t FIdentificateurBase{};
  uint32_t FProfesseurProprietaire{};
  TDateTime FDateDerniereMAJSMS{};
  TDateTime FDateReceptCNIL{};
  TDateTime FDateCNIL{};
  // From here on the fields are the in-memory ones. Their initialisers matter for FTypeLecteur,
  // FNomSystemeBase and FFlagSysteme, which get their starting value here and not in
  // InitialiserValeursParDefaut.
  TDateTime FDateDerniereModification = 0;
  std::string FCarteIdentite;
  int32_t FTypeLecteur = 0;
  std::string FNomSystemeBase;
  uint32_t FFlagSysteme = 0;

 protected:
  // Separate from Champs so that the in-memory fields stay out of the list of stored ones.
  void ChampsDerives(TFluxChamps& AFlux) override;
};

}  // namespace calvane
