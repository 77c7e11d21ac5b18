#pragma once

// An establishment-base service that does nothing, for tests to override only the operations
// they watch.

#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/etablissements/ServiceEtablissementBase.h"

namespace calvane::essai {

class TServiceEtablissementBaseNeutre : public virtual IServiceEtablissementBase {
 public:
  void Creer(TypeRangEtablissement, const std::string&, const std::string&,
             uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
  }
  void ModifierRang(uint32_t, TypeRangEtablissement) override {}
  void ModifierSensible(uint32_t, bool) override {}
  void ModifierNumeroRNESconet(uint32_t, const std::string&) override {}
  void ModifierDateFichiersSconet(uint32_t, TDateTime) override {}
  void ModifierAnneeScolaireSconet(uint32_t, int32_t) override {}
  void ModifierMotDePasseSynchroSconet(uint32_t, const TypeMotDePasseChiffre&) override {}
  void ModifierInfosSynchroSconet(uint32_t, const std::vector<uint8_t>&,
                                  const TypeMotDePasseChiffre&, const std::string&) override {}
  void ModifierOrigineConstruction(uint32_t, TypeOrigineConstruction) override {}
  TRef<IResultat> ModifierOrigineConstructionTableau(const std::vector<uint32_t>&,
                                                     TypeOrigineConstruction,
                                                     TypeOptionOperationTableau) override {
    return nullptr;
  }
  void ModifierCheminExportCalVane(uint32_t, const std::string&) override {}
  void ModifierNumeroHebergement(uint32_t, const std::string&) override {}
  void ModifierCheminExportSocleEnt(uint32_t, const std::string&) override {}
  void ModifierExportationSocleEnt(uint32_t, const TypeExportationSocleEnt&) override {}
  void ModifierSocleEntPartenaire(uint32_t, TypeSocleEntPartenaire) override {}
  void ModifierEtablissement(uint32_t, uint32_t) override {}
  void ModifierEnteteParDefaut(uint32_t, uint32_t) override {}
  TRef<IResultat> ModifierEnteteParDefautTableau(const std::vector<uint32_t>&, uint32_t,
                                                 TypeOptionOperationTableau) override {
    return nullptr;
  }
  void TransfererEtablissementsDansUnEtablissement(uint32_t,
                                                   const std::vector<uint32_t>&) override {}
  void Supprimer(uint32_t) override {}
};

}  // namespace calvane::essai
