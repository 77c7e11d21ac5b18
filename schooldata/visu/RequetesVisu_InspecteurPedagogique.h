#pragma once

// The texts about a pedagogical inspector: the name in every layout.

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"
#include "schooldata/visu/AdresseIndividuVisu.h"

namespace calvane {

class TRequetesVisuCivilite;
class TXiInspecteurPedagogique;
struct TypeInspecteurPedagogique;

class TRequetesVisuInspecteurPedagogique : public TRequetesVisu, public TAdresseIndividuVisu {
  CALVANE_CLASSE(TRequetesVisuInspecteurPedagogique, TRequetesVisu)
  CALVANE_INTERFACES(TRequetesVisu, IRequetesVisuIndividu)

 public:
  // Keeps the references; owns nothing.
  TRequetesVisuInspecteurPedagogique(TXiInspecteurPedagogique& AInspecteurs,
                                     const TRequetesVisuCivilite& ACivilites,
                                     const TSourcesAdresseVisu& AAdresses = {})
      : TAdresseIndividuVisu(AAdresses), FInspecteurs(AInspecteurs), FCivilites(ACivilites) {}

  // Each text is empty for a number that designates no inspector.
  std::string Civilite(uint32_t ANumero) const override;
  std::string Nom(uint32_t ANumero, int32_t AMode) const override;
  std::string NomSelonMode(const TypeInspecteurPedagogique& AInspecteur, int32_t AMode) const;

 protected:
  uint32_t FicheDIndividu(uint32_t ANumero) const override;

 private:
  TXiInspecteurPedagogique& FInspecteurs;
  const TRequetesVisuCivilite& FCivilites;
};

}  // namespace calvane
