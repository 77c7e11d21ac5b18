#pragma once

// A contact-details service that does nothing, for tests to override only the operations they
// watch.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/contacts/ServiceCoordonnees.h"

namespace calvane::essai {

class TServiceCoordonneesNeutre : public virtual IServiceCoordonnees {
 public:
  void CreerSurModele(TypeCoordonnees&, uint32_t& ANumeroCree) override { ANumeroCree = 0; }
  void ModifierSurModele(uint32_t, const TypeCoordonnees&) override {}
  void ModifierAdresse1(uint32_t, const std::string&) override {}
  void ModifierAdresse2(uint32_t, const std::string&) override {}
  void ModifierAdresse3(uint32_t, const std::string&) override {}
  void ModifierAdresse4(uint32_t, const std::string&) override {}
  void ModifierCodePostal(uint32_t, const std::string&) override {}
  void ModifierNumeroVille(uint32_t, uint32_t) override {}
  TRef<IResultat> ModifierNumeroVilleTableau(const std::vector<uint32_t>&, uint32_t,
                                             TypeOptionOperationTableau) override {
    return nullptr;
  }
  void ModifierNumeroDepartement(uint32_t, uint32_t) override {}
  TRef<IResultat> ModifierNumeroDepartementTableau(const std::vector<uint32_t>&, uint32_t,
                                                   TypeOptionOperationTableau) override {
    return nullptr;
  }
  void ModifierNumeroPays(uint32_t, uint32_t) override {}
  TRef<IResultat> ModifierNumeroPaysTableau(const std::vector<uint32_t>&, uint32_t,
                                            TypeOptionOperationTableau) override {
    return nullptr;
  }
  void ModifierAdressePrivee(uint32_t, bool) override {}
  void ModifierTelephoneFixe(uint32_t, const std::string&) override {}
  void ModifierTelephonePortable(uint32_t, const TypeTelephonePortable&) override {}
  void ModifierSMSAutorise(uint32_t, bool) override {}
  void ModifierAutreTelephone(uint32_t, const std::string&) override {}
  void ModifierEmail(uint32_t, const std::string&, bool) override {}
  void ModifierEmailAutorise(uint32_t, bool) override {}
  void ModifierCourrierPapierAutorise(uint32_t, bool) override {}
  void ModifierSiteInternet(uint32_t, const std::string&) override {}
  TRef<IResultat> MettreAJourIndicatifsTelephonique(const std::string&, const std::string&,
                                                    TypeOptionOperationTableau) override {
    return nullptr;
  }
  void FaireSurChangement(uint32_t, uint32_t, bool) override {}
  void Supprimer(uint32_t) override {}
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&,
                                   TypeOptionOperationTableau) override {
    return nullptr;
  }
};

}  // namespace calvane::essai
