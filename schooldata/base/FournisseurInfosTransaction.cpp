/*
 * Keeps non-owning pointers to the recensed parts and gathers their transaction records in
 * recensing order, so a part must be withdrawn before it is destroyed.
 */
#include "schooldata/base/FournisseurInfosTransaction.h"

#include <algorithm>

namespace calvane {

void TFournisseursInfosTransaction::Recenser(IFournisseurInfosTransaction* AFournisseur) {
  if (!AFournisseur ||
      std::find(FFournisseurs.begin(), FFournisseurs.end(), AFournisseur) != FFournisseurs.end())
    return;
  FFournisseurs.push_back(AFournisseur);
}

void TFournisseursInfosTransaction::Retirer(IFournisseurInfosTransaction* AFournisseur) {
  // Withdrawing a part that is not in the list changes nothing.
  std::erase(FFournisseurs, AFournisseur);
}

void TFournisseursInfosTransaction::AjouterInfos(TypeTableauInfosTransaction& AInfos) const {
  for (IFournisseurInfosTransaction* fournisseur : FFournisseurs)
    if (auto info = fournisseur->CreerInfosTransaction()) AInfos.push_back(std::move(info));
}

}  // namespace calvane
