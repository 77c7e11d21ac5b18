#pragma once

// The list of the bases that the server holds, as the layers below the
// server's application see it: made and kept by the application, found in the
// interface registry.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/base/BaseXi.h"
#include "foundation/evenements/Publisher.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/basestockee/RuzBase.h"

namespace calvane {

// A base that the server holds: its stored image and its in-memory base object.
// The stored image refers to the base object, which it does not own, and reaches it while it
// goes: the image is always released before the base object, whether the couple is destroyed
// (a half-built couple unwound by an exception among them) or replaced.
struct TypeCoupleBaseXiRuzBase {
  // Declared first so that it is destroyed last.
  std::unique_ptr<TBaseXi> BaseXi;
  TRef<TRuzBase> RuzBase;

  TypeCoupleBaseXiRuzBase() = default;
  TypeCoupleBaseXiRuzBase(TypeCoupleBaseXiRuzBase&&) noexcept = default;
  TypeCoupleBaseXiRuzBase& operator=(TypeCoupleBaseXiRuzBase&& AAutre) noexcept {
    if (this != &AAutre) {
      Liberer();
      RuzBase = std::move(AAutre.RuzBase);
      BaseXi = std::move(AAutre.BaseXi);
    }
    return *this;
  }
  ~TypeCoupleBaseXiRuzBase() { Liberer(); }

  // Empties the couple, then frees the image, then the base object: what their destructors
  // reach of the list already sees an empty couple.
  void Liberer() noexcept {
    TRef<TRuzBase> image = std::move(RuzBase);
    std::unique_ptr<TBaseXi> base = std::move(BaseXi);
    image = nullptr;
    base.reset();
  }
};

// Makes the couple of a rank.
struct IInstanciateurBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5E0F3C1B-8B2D-4C7A-9E61-3D2A7F4B9C08}");
  virtual void InstancierBase(int32_t ARang, std::unique_ptr<TBaseXi>& ABaseXi,
                              TRef<TRuzBase>& ARuzBase) = 0;
  // Gives the image of a couple just made, its base object bound, the lists of services it
  // works through; nothing here.
  virtual void CablerServices(TRuzBase& ARuzBase) { (void)ARuzBase; }
  // Tells whom it may concern that the base goes; nothing here.
  virtual void SignalerDechargementBase(TRuzBase& ARuzBase) { (void)ARuzBase; }
};

enum TypeEvenementListeBase : uint8_t {
  ELB_AjoutCreation,
  ELB_AjoutManuel,
  ELB_Suppression,
};
BOOST_DESCRIBE_ENUM(TypeEvenementListeBase, ELB_AjoutCreation, ELB_AjoutManuel, ELB_Suppression)

// Publishes each event of the list under the single segment of its name, with the couple
// (TypeCoupleBaseXiRuzBase*) as argument.
class TPublisherListeBases : public TPublisher {
 public:
  void NotifierListeBases(TypeEvenementListeBase AEvenement, TypeCoupleBaseXiRuzBase& ACouple);
  // False when the segment names no event.
  static bool QuelEvenementListeBases(std::string_view ASegment,
                                      TypeEvenementListeBase& AEvenement);
};

// Told of every creation (rank, base object) and removal (rank, null) of a base.
using TObservateurListeRuzBases = std::function<void(int32_t ARang, TBaseXi* ABaseXi)>;

// The bases that the server holds, numbered by rank from 0.
struct IListeRuzBases : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{A31C6D52-47E9-4B0D-8F2E-6B1D9C3E7A45}");
  virtual TRef<IInstanciateurBase> GetInstanciateur() = 0;
  virtual TPublisherListeBases& GetPublisher() = 0;
  // Creates the couple of the rank through AInstanciateur, else the list's own; answers the
  // stored base.
  virtual TRuzBase* CreerBase(int32_t ARang, const TRef<IInstanciateurBase>& AInstanciateur) = 0;
  virtual TRuzBase* GetRuzBase(int32_t ARang) = 0;
  virtual TBaseXi* GetBaseXi(int32_t ARang) = 0;
  virtual void SupprimerBase(int32_t ARang) = 0;
  // -1 when the stored base is not in the list.
  virtual int32_t RangDeRuzBase(const TRuzBase* ARuzBase) = 0;
  virtual bool Existe(int32_t ARang) = 0;
  virtual bool EstOuverte(int32_t ARang) = 0;
  virtual bool EstChargee(int32_t ARang) = 0;
  virtual std::string GetNomFichier(int32_t ARang) = 0;
  virtual std::string GetNomBase(int32_t ARang) = 0;
  virtual std::string GetRepertoire(int32_t ARang) = 0;
  // The first rank that holds no base, AExclu left out; the length of the list when every rank
  // holds one (plus one when that length is AExclu).
  virtual int32_t PremierRangLibre(int32_t AExclu) = 0;
  virtual void LibererTout() = 0;
  // The rank of the base shown to the user, -1 for none.
  virtual int32_t GetRangBaseAffichee() = 0;
  virtual void SetRangBaseAffichee(int32_t ARang) = 0;
};

// The list registered in the interface registry; null when none.
TRef<IListeRuzBases> ListeRuzBases();

}  // namespace calvane
