#pragma once

// The service of the web publication settings, which the default tree of the settings asks on
// every load; the slot numbers travel on the wire. Its local form changes the loaded table
// itself when the base lists no such service.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"

namespace calvane {

#define CALVANE_METHODES_IServicePublicationSurInternet(M)                                       \
  M(void, CreerSurModele, (TypePublicationSurInternet&, APublicationSurInternet),                \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Creer, (uint32_t, AIdentPere), (const std::string&, ANom), (uint32_t, AIndice),        \
    (uint8_t, ATypeVariable), (const std::string&, AValeur), (uint32_t, ARangPublication),       \
    (bool, APublie), (TSortie<uint32_t>, ANumeroCree))                                           \
  M(void, Modifier, (uint32_t, ANumeroPublicationSurInternet),                                   \
    (TypePublicationSurInternet&, APublicationSurInternet))                                      \
  M(void, ModifierValeur, (uint32_t, ANumeroPublicationSurInternet),                             \
    (const std::string&, AValeur), (bool, AValeurModifie))                                       \
  M(void, ModifierRang, (uint32_t, ANumeroPublicationSurInternet), (uint32_t, ARangPublication), \
    (bool, ARangModifie))                                                                        \
  M(void, ModifierIndice, (uint32_t, ANumeroPublicationSurInternet), (uint32_t, AIndice))        \
  M(void, ModifierPublie, (uint32_t, ANumeroPublicationSurInternet), (bool, APublie),            \
    (bool, APublieModifie))                                                                      \
  M(void, Supprimer, (uint32_t, ANumeroPublicationSurInternet))
CALVANE_INTERFACE_INVOCABLE(IServicePublicationSurInternet, ::calvane::IInterface,
                            "{31A1F17D-0981-4547-8E5A-BDBE8DB05EAA}",
                            CALVANE_METHODES_IServicePublicationSurInternet);

// The setter of a value that keeps a product default beside it: AValeur on AChamp, and on
// ADefaut too when AModifie is false (a new default); AMarque takes AModifie. False, with
// nothing changed, when the field already holds the value and either the user changed it or
// the default agrees.
template <class V>
bool FixerAvecDefaut(V& AChamp, V& ADefaut, bool& AMarque, const V& AValeur, bool AModifie) {
  if (AChamp == AValeur && (AModifie || ADefaut == AValeur)) return false;
  AChamp = AValeur;
  if (!AModifie) ADefaut = AValeur;
  AMarque = AModifie;
  return true;
}

class TServicePublicationSurInternetLocal : public TObjetInterfacable,
                                            public virtual IServicePublicationSurInternet {
  CALVANE_CLASSE(TServicePublicationSurInternetLocal, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServicePublicationSurInternet)

 public:
  explicit TServicePublicationSurInternetLocal(TXiPublicationSurInternet& ATable)
      : FTable(ATable) {}

#define CALVANE_PP_DECLARER_OPERATION_PUBLICATION_LOCALE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServicePublicationSurInternet(CALVANE_PP_DECLARER_OPERATION_PUBLICATION_LOCALE)
#undef CALVANE_PP_DECLARER_OPERATION_PUBLICATION_LOCALE

      // One line per change: "Creer n", "Valeur n", "Rang n", "Indice n", "Publie n", "Modifier n",
      // "Supprimer n".
      const std::vector<std::string>& Journal() const {
    return FJournal;
  }

 private:
  template <class F>
  void Changer(uint32_t ANumero, const char* ATrace, F&& AChangement);

  TXiPublicationSurInternet& FTable;
  std::vector<std::string> FJournal;
};

}  // namespace calvane
