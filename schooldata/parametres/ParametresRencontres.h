/*
 * Holds the settings for the meeting wishes of parents and teachers: one flag and four legends for
 * each side. Code that only reads goes through the getter interface, and code that changes values
 * goes through the RW interface derived from it; one class implements both. The private fields are
 * the state that both sides share. Two helpers take a kind number, so that a caller can pick the
 * teacher or the parent side without choosing a getter itself.
 */
#pragma once

// The rules and legends of meeting wishes.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"

namespace calvane {

struct IParametresRencontres : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{218374A7-C684-467E-9EAD-29EA76BD55A0}");
  virtual bool GetAutoriserPasDeRencontreParent() const = 0;
  virtual bool GetAutoriserPasDeRencontreProf() const = 0;
  virtual const std::string& GetLegendesParent(int32_t AVoeuRencontre) const = 0;
  virtual const std::string& GetLegendesProf(int32_t AVoeuRencontre) const = 0;
};

// Adds the setters to the read interface. The inheritance is virtual, so an object reached through
// either interface has a single read base and a single set of getters.
struct IParametresRencontresRW : virtual IParametresRencontres {
  static constexpr TGUID IID = TGUID::Depuis("{F5A2A3B7-94B7-4215-88B9-079239715AC6}");
  virtual void SetAutoriserPasDeRencontreParent(bool AAutoriserPasDeRencontreParent) = 0;
  virtual void SetAutoriserPasDeRencontreProf(bool AAutoriserPasDeRencontreProf) = 0;
  virtual void SetLegendesParent(int32_t AVoeuRencontre, const std::string& ALegendesParent) = 0;
  virtual void SetLegendesProf(int32_t AVoeuRencontre, const std::string& ALegendesProf) = 0;
};

class TParametresRencontres : public TParametresMrv, public virtual IParametresRencontresRW {
  CALVANE_CLASSE(TParametresRencontres, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresRencontres, IParametresRencontresRW)

 public:
  bool GetAutoriserPasDeRencontreParent() const override { return FAutoriserPasDeRencontreParent; }
  bool GetAutoriserPasDeRencontreProf() const override { return FAutoriserPasDeRencontreProf; }
  // Returns a reference to the stored string, not a copy, so a later change of that legend shows
  // through a reference the caller has kept.
  const std::string& GetLegendesParent(int32_t AVoeuRencontre) const override {
    return ElementVerifie(FLegendesParent, AVoeuRencontre);
  }
  const std::string& GetLegendesProf(int32_t AVoeuRencontre) const override {
    return ElementVerifie(FLegendesProf, AVoeuRencontre);
  }

  void SetAutoriserPasDeRencontreParent(bool AAutoriserPasDeRencontreParent) override;
  void SetAutoriserPasDeRencontreProf(bool AAutoriserPasDeRencontreProf) override;
  void SetLegendesParent(int32_t AVoeuRencontre, const std::string& ALegendesParent) override;
  void SetLegendesProf(int32_t AVoeuRencontre, const std::string& ALegendesProf) override;

  // Kind 1 is a teacher; any other kind a parent.
  bool AutoriserPasDeRencontre(int32_t AGenre) const {
    // Kind 1 gives the teacher flag; 0, 2 or a negative kind gives the parent flag, with no error
    // for an unknown kind.
    return AGenre == 1 ? FAutoriserPasDeRencontreProf : FAutoriserPasDeRencontreParent;
  }
  const std::string& Legende(int32_t AGenre, int32_t AVoeu) const {
    return AGenre == 1 ? GetLegendesProf(AVoeu) : GetLegendesParent(AVoeu);
  }

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  bool FAutoriserPasDeRencontreParent{};
  bool FAutoriserPasDeRencontreProf{};
  // Both legend arrays are indexed by the wish, so the valid values of AVoeuRencontre are 0 to 3.
  std::array<std::string, 4> FLegendesParent{};
  std::array<std::string, 4> FLegendesProf{};
};

// Declares the default legends.
void EnregistrerParametresRencontres();

}  // namespace calvane
