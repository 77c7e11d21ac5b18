/*
 * Finds a person's private identifier through the national base's queries, then works out the
 * value that reserves it; the second function only computes, and storing is left to the caller.
 */
#include "services/eleves/ReservationIdPrv.h"

#include <optional>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/gep/Requetes_Sconet.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

uint32_t IdPrvTrouve(TBaseXi& ABase, TypePersonneIdPrv APersonne, uint32_t ANumero,
                     bool& ADejaAttribue) {
  ADejaAttribue = false;
  auto* mrv = dynamic_cast<TBaseXiMrv*>(&ABase);
  const TRequetesSconet* sconet = mrv != nullptr ? mrv->Requetes<TRequetesSconet>() : nullptr;
  // A base without its queries still answers, through queries made for the call.
  std::optional<TRequetesSconet> locales;
  // The local queries are declared outside this branch because sconet points into them until the
  // return.
  if (sconet == nullptr)
    sconet = &locales.emplace(TableDeBase<TXiResponsable>(ABase), TableDeBase<TXiEleve>(ABase));
  const TRequetesSconet& requetes = *sconet;
  return APersonne == TypePersonneIdPrv::Eleve
             ? requetes.IdPrvDEleve(ANumero, ADejaAttribue)
             : requetes.IdPrvDeResponsable(ANumero, ADejaAttribue);
}

uint32_t IdPrvAReserver(uint32_t AIdPrvTrouve, bool ADejaAttribue, uint32_t AIdPrvActuel) {
  // With 42 found and not attributed, 100042 is returned, or 0 if 100042 is already stored. A
  // found 100042 gives 0, so the offset is not added twice.
  if (ADejaAttribue || AIdPrvTrouve >= kIdPrvReserve) return 0;
  const uint32_t reserve = AIdPrvTrouve + kIdPrvReserve;
  return reserve != AIdPrvActuel ? reserve : 0;
}

}  // namespace calvane
