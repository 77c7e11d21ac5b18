/*
 * With FCible set, groups and sets are added to it; otherwise sets go through FSource and groups
 * need nothing.
 */
#include "printing/engine/LiaisonProprietes.h"

namespace calvane {

void TLiaisonProprietes::Groupe(std::string_view ACle) const {
  if (FCible) FCible->Ajouter(ACle, std::make_unique<TProprietes>());
}

void TLiaisonProprietes::LierSet(std::string_view ACle, void* ASet, int32_t ATaille) const {
  if (FCible)
    FCible->AjouterSet(ACle, ASet, ATaille);
  else
    FSource->GetSet(ACle, ASet, ATaille);
}

}  // namespace calvane
