#pragma once

// The rules and legends of meeting wishes.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"

namespace calvane {

class TParametresRencontres : public TParametresMrv {
  CALVANE_CLASSE(TParametresRencontres, TParametresMrv)

 public:
  bool GetAutoriserPasDeRencontreParent() const { return FAutoriserPasDeRencontreParent; }
  bool GetAutoriserPasDeRencontreProf() const { return FAutoriserPasDeRencontreProf; }
  const std::string& GetLegendesParent(int32_t AVoeuRencontre) const {
    return ElementVerifie(FLegendesParent, AVoeuRencontre);
  }
  const std::string& GetLegendesProf(int32_t AVoeuRencontre) const {
    return ElementVerifie(FLegendesProf, AVoeuRencontre);
  }

  void SetAutoriserPasDeRencontreParent(bool AAutoriserPasDeRencontreParent);
  void SetAutoriserPasDeRencontreProf(bool AAutoriserPasDeRencontreProf);
  void SetLegendesParent(int32_t AVoeuRencontre, const std::string& ALegendesParent);
  void SetLegendesProf(int32_t AVoeuRencontre, const std::string& ALegendesProf);

  // Kind 1 is a teacher; any other kind a parent.
  bool AutoriserPasDeRencontre(int32_t AGenre) const {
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
  std::array<std::string, 4> FLegendesParent{};
  std::array<std::string, 4> FLegendesProf{};
};

// Declares the default legends.
void EnregistrerParametresRencontres();

}  // namespace calvane
