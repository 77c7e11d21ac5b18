/*
 * Owns the bases by rank and serves them through IListeRuzBases. The pointers it hands out are
 * borrowed: they last until their rank is deleted or created again. Whoever follows the bases does
 * so through the observer given at construction or by subscribing to the publisher.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/evenements/Publisher.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/basestockee/RuzBase.h"
#include "storage/cadre/I_ListeRuzBases.h"

namespace calvane {

class TListeRuzBases : public TObjetInterfacable, public virtual IListeRuzBases {
  CALVANE_CLASSE(TListeRuzBases, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IListeRuzBases)

 public:
  TListeRuzBases(TRef<IInstanciateurBase> AInstanciateur, TObservateurListeRuzBases AObservateur);
  ~TListeRuzBases() override;

  TRef<IInstanciateurBase> GetInstanciateur() override { return FInstanciateur; }
  TPublisherListeBases& GetPublisher() override { return FPublisher; }
  TRuzBase* CreerBase(int32_t ARang, const TRef<IInstanciateurBase>& AInstanciateur) override;
  TRuzBase* GetRuzBase(int32_t ARang) override;
  TBaseXi* GetBaseXi(int32_t ARang) override;
  void SupprimerBase(int32_t ARang) override;
  int32_t RangDeRuzBase(const TRuzBase* ARuzBase) override;
  // True as soon as the rank holds a base object, even one that is neither open nor loaded.
  bool Existe(int32_t ARang) override { return GetRuzBase(ARang) != nullptr; }
  bool EstOuverte(int32_t ARang) override;
  bool EstChargee(int32_t ARang) override;
  std::string GetNomFichier(int32_t ARang) override;
  std::string GetNomBase(int32_t ARang) override;
  std::string GetRepertoire(int32_t ARang) override;
  int32_t PremierRangLibre(int32_t AExclu) override;
  void LibererTout() override;
  int32_t GetRangBaseAffichee() override { return FRangBaseAffichee; }
  void SetRangBaseAffichee(int32_t ARang) override { FRangBaseAffichee = ARang; }

 private:
  TypeCoupleBaseXiRuzBase* Couple(int32_t ARang);

  // The index is the rank; a deleted base leaves an empty couple behind.
  std::vector<TypeCoupleBaseXiRuzBase> FBases;
  TRef<IInstanciateurBase> FInstanciateur;
  // May be empty. Called with the stored base after a creation and with null before a release.
  TObservateurListeRuzBases FObservateur;
  TPublisherListeBases FPublisher;
  // -1 when no base is displayed; the setter does not check the rank.
  int32_t FRangBaseAffichee = -1;
};

}  // namespace calvane
