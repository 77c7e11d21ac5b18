/*
 * Holds an ordered list of patches and runs those that suit the product, version and conversion
 * state of one base. Construction only stores the base; AfterConstruction then hands it to the
 * derived class and asks for the patches. AppliquerPatchs filters and runs them in the order they
 * were added. What they report gathers in FErreur and is attached to the caller's error once the
 * run is over.
 */
#include "storage/patchs/ListePatcheursRuzBase.h"

#include <array>

#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSBilanPatch{"ListePatcheursRuzBase_SBilan", 97020,
                                        "%s - (%d corrigées, %d non corrigées)"};

// The node that holds the list's report in the load's report.
constexpr const char* kSeparateurPatchs = "------------------------------------";

// The product mask has 16 bits, so product 15 is the last that can be tested.
constexpr uint8_t kDernierProduitPatch = 15;

bool OptionPresente(TypeOptionsApplicationPatch AOptions, TypeOptionApplicationPatch AOption) {
  return (AOptions & (1u << AOption)) != 0;
}

}  // namespace

TListePatcheursRuzBase::TListePatcheursRuzBase(TBaseXi& ABase, uint8_t AProduitBase,
                                               TypeVersion AVersionBase)
    : FBaseDonnee(ABase), FVersionBase(std::move(AVersionBase)), FProduitBase(AProduitBase) {}

// Kept out of the constructor because a virtual call made there would not reach the derived class.
// The base is assigned before the patches are registered, so registration can count on it.
void TListePatcheursRuzBase::AfterConstruction() {
  AffecterBase(FBaseDonnee);
  EnregistrerPatchs();
}

void TListePatcheursRuzBase::AjouterPatch(TypeProduitsQuelmSorbalint AProduits,
                                          TypeOptionsApplicationPatch AOptions,
                                          std::function<void()> AFctPatch) {
  // Two empty versions mean that no range applies.
  AjouterPatch(AProduits, TypeVersion{}, TypeVersion{}, AOptions, std::move(AFctPatch));
}

void TListePatcheursRuzBase::AjouterPatch(TypeProduitsQuelmSorbalint AProduits,
                                          TypeVersion AVersionMax,
                                          TypeOptionsApplicationPatch AOptions,
                                          std::function<void()> AFctPatch) {
  AjouterPatch(AProduits, TypeVersion{}, std::move(AVersionMax), AOptions, std::move(AFctPatch));
}

void TListePatcheursRuzBase::AjouterPatch(TypeProduitsQuelmSorbalint AProduits,
                                          TypeVersion AVersionMin, TypeVersion AVersionMax,
                                          TypeOptionsApplicationPatch AOptions,
                                          std::function<void()> AFctPatch) {
  FPatcheurs.push_back(
      {AProduits, std::move(AVersionMin), std::move(AVersionMax), AOptions, std::move(AFctPatch)});
}

bool TListePatcheursRuzBase::Applicable(const TypePatcheur& APatcheur, bool AConversionBase) const {
  // The bound is tested before the shift, so a product above 15 matches no patch.
  if (FProduitBase > kDernierProduitPatch || (APatcheur.Produits & (1u << FProduitBase)) == 0)
    return false;
  if (OptionPresente(APatcheur.Options, OAP_DebugSeulement) && !OptionsLibrairies().debug)
    return false;
  // Without a range, a patch marked OAP_SurConversionBase runs only on conversion and the others
  // run at each load. With a range, the mark widens it: a base outside the range is still patched
  // if it was converted.
  const bool sansBornes =
      APatcheur.VersionMax == TypeVersion{} && APatcheur.VersionMax == APatcheur.VersionMin;
  const bool dansBornes =
      !(FVersionBase < APatcheur.VersionMin) && FVersionBase < APatcheur.VersionMax;
  const bool surConversion = OptionPresente(APatcheur.Options, OAP_SurConversionBase);
  if (sansBornes) return !surConversion || AConversionBase;
  return surConversion ? dansBornes || AConversionBase : dansBornes;
}

void TListePatcheursRuzBase::AppliquerPatchs(bool AConversionBase, TRef<IErreur>& AErreur) {
  AErreur.Reset();
  // The run walks a copy, so a patch that registered another would not disturb the loop.
  const std::vector<TypePatcheur> patcheurs = FPatcheurs;
  for (const TypePatcheur& patcheur : patcheurs) {
    if (!Applicable(patcheur, AConversionBase)) continue;
    FNombreCorriges = 0;
    FNombreNonCorriges = 0;
    patcheur.FctPatch();
  }
  if (FErreur) FErreur->AttacherA(AErreur, kSeparateurPatchs);
}

void TListePatcheursRuzBase::AjouterErreurPatch(const TRef<IErreur>& AErreur) {
  TErreur_::AttacherA(AErreur, FErreur, Classe().Nom);
}

void TListePatcheursRuzBase::AjouterBilanPatch(const std::string& ALibelle) {
  // Must be called from inside the patch, since the counters go back to 0 before the next one.
  if (FNombreCorriges + FNombreNonCorriges <= 0) return;
  AjouterErreurPatch(Creer<TErreur>(
      Formater(ChaineRessource(kSBilanPatch), {ALibelle, FNombreCorriges, FNombreNonCorriges})));
}

void EnregistrerListePatcheursRuzBase() {
  const std::array<TChaineRessource, 1> chaines{kSBilanPatch};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
