/*
 * Declares the service through which sub-items are changed, so that their ranks and dependent rows
 * stay consistent.
 */
#pragma once

// The competence sub-items over the base's table, numbered 1, 2, 3... inside their item. Main
// thread only.

#include "storage/tables/competences/ServiceSousItem.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceSousItem : public TServiceMorvex, public virtual IServiceSousItem {
  CALVANE_CLASSE(TServiceSousItem, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSousItem)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeSousItem& ASousItem, uint32_t& ANumeroCree) override;
  // Takes a full record; the two methods below change one field each.
  void Modifier(uint32_t ANumeroSousItem, TypeSousItem& ASousItem) override;
  void ModifierLibelle(uint32_t ANumeroSousItem, const std::string& ALibelle) override;
  void ModifierCode(uint32_t ANumeroSousItem, const std::string& ACode) override;
  void EchangerOrdre(uint32_t ANumeroSousItemA, uint32_t ANumeroSousItemB) override;
  // Also removes the pupil results and evaluation links of the sub-item, then closes the gap in
  // its siblings' ranks.
  void Supprimer(uint32_t ANumeroSousItem) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiSousItem& SousItems() const;
};

}  // namespace calvane
