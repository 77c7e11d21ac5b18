#pragma once

// An external-file service that does nothing, for tests to override only the
// operations they watch.

#include <memory>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/serialisation/Flux.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"

namespace calvane::essai {

class TServiceFichierExterneNeutre : public TObjetInterfacable,
                                     public virtual IServiceFichierExterne {
  CALVANE_CLASSE(TServiceFichierExterneNeutre, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceFichierExterne)

 public:
  void CreerFichier(const std::string&, uint32_t, const std::string&, uint32_t&) override {}
  void CreerEnregistrement(const std::string&, uint32_t, int64_t, const std::string&,
                           uint32_t&) override {}
  void CreerEnregistrementFichier(const std::string&, uint32_t, const std::string&,
                                  uint32_t&) override {}
  void ModifierNomFichier(uint32_t, const std::string&, bool) override {}
  void ModifierFichier(uint32_t, const std::string&, bool) override {}
  bool ModifierEnregistrement(uint32_t, const std::string&) override { return false; }
  bool RenommerFichierPhysique(const std::string&, const std::string&, uint32_t) override {
    return false;
  }
  void GestionFichierPhysiqueAbsent(uint32_t) override {}
  void SupprimerFichier(uint32_t, bool) override {}
  bool SupprimerFichierPhysique(uint32_t) override { return false; }
  void SupprimerArticle(uint32_t) override {}
  void SupprimerFichiersObsoletes() override {}
  void SupprimerRollBackInformations() override {}
  void RollBack() override {}
  void GetStreamFichier(uint32_t, std::unique_ptr<TMemoryStream>& AStream) override {
    AStream.reset();
  }
  void SynchroniserAvecFichierPhysique() override {}
};

}  // namespace calvane::essai
