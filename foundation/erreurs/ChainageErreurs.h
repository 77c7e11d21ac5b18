#pragma once

// Chaining of errors under one parent: each helper takes an error variable
// that may be empty and creates the parent (a TErreur) on first need, so that
// every failure of one step gathers under one error, in the order added.

#include <initializer_list>
#include <string_view>

#include "foundation/erreurs/Erreur.h"
#include "foundation/texte/Format.h"

namespace calvane {

// Nothing for a null source; otherwise adds it under AErreur, created with
// AMessage when empty. The source must be a result (EIntfCastError otherwise).
void AjouterErreurResultat(const TRef<IInterface>& ASource, TRef<IErreur>& AErreur,
                           std::string_view AMessage);
// The same for a source that is already a result.
void AjouterErreur(const TRef<IResultat>& ASource, TRef<IErreur>& AErreur,
                   std::string_view AMessage);
// As AjouterErreurResultat; the parent's message is AFormat filled with
// AArguments, formatted only when the parent is created.
void AjouterErreurFormat(const TRef<IInterface>& ASource, TRef<IErreur>& AErreur,
                         std::string_view AFormat,
                         std::initializer_list<TArgumentFormat> AArguments);
// As AjouterErreurFormat with a result variable; the parent is still a TErreur.
void AjouterResultatFormat(const TRef<IResultat>& ASource, TRef<IResultat>& AResultat,
                           std::string_view AFormat,
                           std::initializer_list<TArgumentFormat> AArguments);

}  // namespace calvane
