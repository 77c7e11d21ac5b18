#pragma once

// Row numbers mapped to week sets, sorted by number; an absent number reads as
// the empty week set, and a number whose weeks become empty is removed.

#include <cstdint>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/collections/Association.h"
#include "schooldata/collections/CardinalDomaine.h"

namespace calvane {

// Week sets in value order: equal when they hold the same weeks; otherwise the
// first week held by only one of them puts that one first.
template <>
struct TOrdreAssociation<TypeDomaine> {
  static int32_t Comparer(const TypeDomaine& AGauche, const TypeDomaine& ADroite) {
    const uint64_t difference = AGauche.Mot() ^ ADroite.Mot();
    if (difference == 0) return 0;
    const uint64_t premiere = difference & (~difference + 1);
    return (AGauche.Mot() & premiere) ? -1 : 1;
  }
};

class TAssociationCardinalDomaine : public TObjetInterfacable,
                                    public TAssociation_BASE<uint32_t, TypeDomaine> {
  CALVANE_CLASSE(TAssociationCardinalDomaine, TObjetInterfacable)

 public:
  // Unique keys, no value index, the empty week set as default.
  TAssociationCardinalDomaine() : TAssociation_BASE(TypeDomaine(), false, false) {}

  TypeDomaine GetValeur(uint32_t ACle) const { return TAssociation_BASE::GetValeur(ACle); }
  // Each answers the key's new weeks.
  TypeDomaine AjouterSemaineClef(uint32_t ACle, int32_t ASemaine);
  TypeDomaine AjouterDomaineClef(uint32_t ACle, const TypeDomaine& ADomaine);
  TypeDomaine EnleverDomaineClef(uint32_t ACle, const TypeDomaine& ADomaine);
  int32_t NombreClefs() const { return NombreCles(); }

  // Walks in ascending key order; false at the end.
  bool PremiereClef(uint32_t& ACle);
  bool ClefSuivante(uint32_t& ACle);
  bool PremierePaire(uint32_t& ACle, TypeDomaine& ADomaine);
  bool PaireSuivante(uint32_t& ACle, TypeDomaine& ADomaine);
  TypeCardinalDomaineDynArray VersTableau() const;

 private:
  int32_t FCurseurClef = -1;
  int32_t FCurseurPaire = -1;
};

}  // namespace calvane
