#pragma once

// Stores, for each item of a portal's reply, the CAS login of the person whose login in this
// base the item names. Best effort: a reply that does not read, a login that matches nobody or
// a person service that refuses are passed over without a report. The services that store
// the logins belong to each kind of person and are given at creation. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "services/administration/ReponseRequetesENT.h"
#include "services/administration/ServiceMrv_GestionExportDonneesVersENT.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TRequetesAuthentifiant;

// One kind of person: the look-up of its logins, and the store of a person's CAS login.
struct TypePersonnesENT {
  TRequetesAuthentifiant* Requetes = nullptr;
  std::function<void(uint32_t APersonne, const TypeLoginChiffre& ALoginCAS)> ModifierLoginCAS;
};

// Indexed by TypeGenrePersonneENT; a kind left empty is skipped.
using TypeTablePersonnesENT = std::array<TypePersonnesENT, 6>;

class TServiceGestionExportDonneesVersENT : public TServiceBaseTransactionnel,
                                            public virtual IServiceGestionExportDonneesVersENT {
  CALVANE_CLASSE(TServiceGestionExportDonneesVersENT, TServiceBaseTransactionnel)
  CALVANE_INTERFACES(TServiceBaseTransactionnel, IServiceGestionExportDonneesVersENT)

 public:
  TServiceGestionExportDonneesVersENT(TListeProxiesServicesInvocables& AListe, TBaseXi& ABase,
                                      TypeTablePersonnesENT APersonnes);

  void GererReponseRequetesENT(const std::vector<uint8_t>& AReponse) override;

 protected:
  // Its interface is listed by the base's creation table.
  void DeclarerProxies() override {}

 private:
  TypeTablePersonnesENT FPersonnes;
};

}  // namespace calvane
