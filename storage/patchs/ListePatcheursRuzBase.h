#pragma once

// The repair patches of a base just read: each one looks for one known
// inconsistency left by older versions and corrects it. A list knows every
// patch of a product family in a fixed order, with the products and the base
// versions it applies to; its runner applies, in order, those that fit the
// base and gathers what they report under one node named after the list.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/erreurs/Erreur.h"
#include "foundation/objet/Interface.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/Version.h"

namespace calvane {

class TBaseXi;

enum TypeOptionApplicationPatch : uint8_t { OAP_SurConversionBase, OAP_DebugSeulement };

// Bit n: product n of TypeProduitQuelmSorbalint.
using TypeProduitsQuelmSorbalint = uint16_t;
// Bit n: option n.
using TypeOptionsApplicationPatch = uint8_t;

constexpr TypeProduitsQuelmSorbalint ProduitsPatch(
    std::initializer_list<TypeProduitQuelmSorbalint> AProduits) {
  TypeProduitsQuelmSorbalint produits = 0;
  for (const TypeProduitQuelmSorbalint produit : AProduits)
    produits = static_cast<TypeProduitsQuelmSorbalint>(produits | (1u << produit));
  return produits;
}

constexpr TypeOptionsApplicationPatch OptionsPatch(
    std::initializer_list<TypeOptionApplicationPatch> AOptions) {
  TypeOptionsApplicationPatch options = 0;
  for (const TypeOptionApplicationPatch option : AOptions)
    options = static_cast<TypeOptionsApplicationPatch>(options | (1u << option));
  return options;
}

// One registered patch. VersionMin is the first base version concerned
// (empty: no lower bound), VersionMax the version from which it no longer
// applies; both empty: no range.
struct TypePatcheur {
  TypeProduitsQuelmSorbalint Produits = 0;
  TypeVersion VersionMin;
  TypeVersion VersionMax;
  TypeOptionsApplicationPatch Options = 0;
  std::function<void()> FctPatch;
};

struct IListePatcheursRuzBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{4F8B2D61-9A3E-4C07-B5D2-7E1C6A903B48}");
  // Applies the patches that fit the base; AConversionBase when the base was
  // converted at this load. AErreur receives the report, null when no patch
  // reported. An exception escaping a patch ends the run.
  virtual void AppliquerPatchs(bool AConversionBase, TRef<IErreur>& AErreur) = 0;
};

// Create it counted with Creer: the patches are registered once the object is
// built. Main thread only, for one load of one base.
class TListePatcheursRuzBase : public TObjetInterfacable, public virtual IListePatcheursRuzBase {
  CALVANE_CLASSE(TListePatcheursRuzBase, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IListePatcheursRuzBase)

 public:
  TListePatcheursRuzBase(TBaseXi& ABase, uint8_t AProduitBase, TypeVersion AVersionBase);

  void AppliquerPatchs(bool AConversionBase, TRef<IErreur>& AErreur) override;

  uint8_t ProduitBase() const { return FProduitBase; }
  const TypeVersion& VersionBase() const { return FVersionBase; }
  const std::vector<TypePatcheur>& Patcheurs() const { return FPatcheurs; }

 protected:
  void AfterConstruction() override;
  virtual void AffecterBase(TBaseXi& ABase) { FBase = &ABase; }
  virtual void EnregistrerPatchs() = 0;

  void AjouterPatch(TypeProduitsQuelmSorbalint AProduits, TypeOptionsApplicationPatch AOptions,
                    std::function<void()> AFctPatch);
  // Bases before AVersionMax.
  void AjouterPatch(TypeProduitsQuelmSorbalint AProduits, TypeVersion AVersionMax,
                    TypeOptionsApplicationPatch AOptions, std::function<void()> AFctPatch);
  // Bases from AVersionMin to before AVersionMax.
  void AjouterPatch(TypeProduitsQuelmSorbalint AProduits, TypeVersion AVersionMin,
                    TypeVersion AVersionMax, TypeOptionsApplicationPatch AOptions,
                    std::function<void()> AFctPatch);

  // Chains AErreur under the list's node, made on the first report with the
  // list's class name; a null error adds nothing.
  void AjouterErreurPatch(const TRef<IErreur>& AErreur);
  // "%s - (%d corrigées, %d non corrigées)" when the patch counted any row.
  void AjouterBilanPatch(const std::string& ALibelle);

  TBaseXi* FBase = nullptr;
  TRef<IErreur> FErreur;
  // The counters of the patch being run, both 0 before each patch.
  int32_t FNombreCorriges = 0;
  int32_t FNombreNonCorriges = 0;

 private:
  bool Applicable(const TypePatcheur& APatcheur, bool AConversionBase) const;

  TBaseXi& FBaseDonnee;
  std::vector<TypePatcheur> FPatcheurs;
  TypeVersion FVersionBase;
  uint8_t FProduitBase;
};

// Declares the texts of the patch lists.
void EnregistrerListePatcheursRuzBase();

}  // namespace calvane
