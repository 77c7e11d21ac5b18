#pragma once

// The lock shared by the pupils' item and sub-item results: a validation at an acquired level
// settles once the configured period has passed.

#include <functional>

#include "foundation/base/BaseXi.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane {

// Today without its time of day.
TDateTime AujourdhuiResultats(const std::function<TDateTime()>& AMaintenant);
// The later of today and the first date of the school year.
TDateTime DateVerrouResultat(TBaseXi& ABase, TDateTime AAujourdhui);
bool EstResultatVerrouille(TBaseXi& ABase, uint32_t ANiveauDAcquisition, TDateTime ADateVerrou,
                           TDateTime AAujourdhui);

// Reads the result, lets AChangement set it and writes it back unless it is locked: a settled
// validation stands as it is and the caller is not told.
template <class T, class F>
void ModifierResultatSiNonVerrouille(TBaseXi& ABase, TXiClientServeur<T>& ATable, uint32_t ANumero,
                                     TDateTime AAujourdhui, F&& AChangement) {
  T resultat;
  ATable.LireArticle(ANumero, resultat);
  if (EstResultatVerrouille(ABase, resultat.NumeroNiveauDAcquisition, resultat.DateVerrou,
                            AAujourdhui))
    return;
  AChangement(resultat);
  ATable.Modifier(ANumero, resultat);
}

// Deletes the result unless it is locked and ADeverrouiller is false.
template <class T>
void SupprimerResultatSiNonVerrouille(TBaseXi& ABase, TXiClientServeur<T>& ATable, uint32_t ANumero,
                                      bool ADeverrouiller, TDateTime AAujourdhui) {
  T resultat;
  ATable.LireArticle(ANumero, resultat);
  if (ADeverrouiller || !EstResultatVerrouille(ABase, resultat.NumeroNiveauDAcquisition,
                                               resultat.DateVerrou, AAujourdhui))
    ATable.Supprimer(ANumero);
}

}  // namespace calvane
