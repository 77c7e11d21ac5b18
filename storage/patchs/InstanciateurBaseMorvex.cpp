/*
 * Supplies the family's file object and patch list to the loading of a base. ExecuterPatchs builds
 * a list for the base just read, runs it and lets it go. Wherever the base is a TRuzBaseMrv, that
 * class has its say: it prepares the file object and names the product that selects the patches.
 */
#include "storage/patchs/InstanciateurBaseMorvex.h"

#include "foundation/basestockee/RuzBase.h"
#include "schooldata/parametresbase/RuzFichierParametresMorvex.h"
#include "storage/cadre/RuzBaseMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"

namespace calvane {

TRef<TFichierRuzBase> TCustomInstanciateurBaseMorvex::CreerFichierRuzBase(TRuzBase& ABase) {
  TRef<TRuzFichierParametresMorvex> fichier = Creer<TRuzFichierParametresMorvex>(ABase);
  if (auto* ruzMrv = dynamic_cast<TRuzBaseMrv*>(&ABase)) ruzMrv->PreparerFichier(*fichier);
  return fichier;
}

TRef<IListePatcheursRuzBase> TCustomInstanciateurBaseMorvex::CreerListePatcheurs(TRuzBase& ABase) {
  // Without a data base object there is nothing to patch, so null is returned here too.
  if (!PatchsApplicables() || !ABase.GetBaseXi()) return nullptr;
  // A school base's image may hold the product it was read as.
  const auto* ruzMrv = dynamic_cast<const TRuzBaseMrv*>(&ABase);
  return Creer<TListePatcheursRuzBaseMorvex>(*ABase.GetBaseXi(),
                                             ruzMrv ? ruzMrv->GetProduit() : ABase.GetProduit(),
                                             ABase.GetVersionBase());
}

void TCustomInstanciateurBaseMorvex::ExecuterPatchs(TRuzBase& ABase, bool AConversion,
                                                    TRef<IErreur>& AErreur) {
  // Cleared first, so the caller gets no stale report when there is no list to run.
  AErreur.Reset();
  if (const TRef<IListePatcheursRuzBase> liste = CreerListePatcheurs(ABase))
    liste->AppliquerPatchs(AConversion, AErreur);
}

}  // namespace calvane
