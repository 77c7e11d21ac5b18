/*
 * Gathers failures under one parent error held in the caller's variable. The first non-null source
 * creates the parent, and later ones are appended to it. A null source returns before anything is
 * created, so the variable stays empty when nothing failed.
 */
#include "foundation/erreurs/ChainageErreurs.h"

namespace calvane {

void AjouterErreurResultat(const TRef<IInterface>& ASource, TRef<IErreur>& AErreur,
                           std::string_view AMessage) {
  if (!ASource) return;
  // Converted before the parent is created: if the conversion throws, AErreur is left as it was.
  const TRef<IResultat> source = Convertir<IResultat>(ASource);
  if (!AErreur) AErreur = Creer<TErreur>(std::string(AMessage));
  AErreur->AjouterResultat(source);
}

void AjouterErreur(const TRef<IResultat>& ASource, TRef<IErreur>& AErreur,
                   std::string_view AMessage) {
  if (!ASource) return;
  // With two failures in a row, the first call's message names the parent and the second call's
  // message is ignored.
  if (!AErreur) AErreur = Creer<TErreur>(std::string(AMessage));
  AErreur->AjouterResultat(ASource);
}

void AjouterErreurFormat(const TRef<IInterface>& ASource, TRef<IErreur>& AErreur,
                         std::string_view AFormat,
                         std::initializer_list<TArgumentFormat> AArguments) {
  if (!ASource) return;
  const TRef<IResultat> source = Convertir<IResultat>(ASource);
  // The arguments are formatted here only, so later failures cost no formatting.
  if (!AErreur) AErreur = Creer<TErreur>(Formater(AFormat, AArguments));
  AErreur->AjouterResultat(source);
}

void AjouterResultatFormat(const TRef<IResultat>& ASource, TRef<IResultat>& AResultat,
                           std::string_view AFormat,
                           std::initializer_list<TArgumentFormat> AArguments) {
  if (!ASource) return;
  if (!AResultat) AResultat = Creer<TErreur>(Formater(AFormat, AArguments));
  AResultat->AjouterResultat(ASource);
}

}  // namespace calvane
