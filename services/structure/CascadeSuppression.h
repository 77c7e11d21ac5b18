#pragma once

// The usual steps of a deletion's cascade: the rows of one table whose field names the row
// going away, handed to their service's one-row or array deletion. A step without a treatment
// stands for rows whose service the deleting one does not reach: the deletion is then refused
// whole, before anything changes, while such rows exist. Main thread only.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/xi/XiGenerique.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/structure/VerbesReferentielMrv.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

// The live rows of table T whose field AChamp holds ANumero, ascending.
template <class T, auto AChamp>
std::vector<uint32_t> LignesDuChamp(TBaseXi& ABase, uint32_t ANumero) {
  std::vector<uint32_t> lignes;
  auto* table = TableDeBaseSiPresente<T>(ABase);
  if (!table) return lignes;
  for (const uint32_t numero : table->ListeNumeros())
    if (table->ArticleExiste(numero) && table->Donnees(numero).*AChamp == ANumero)
      lignes.push_back(numero);
  return lignes;
}

// The live rows of table T that APredicat holds for, ascending; none when the base has no T.
template <class T, class P>
std::vector<uint32_t> LignesTellesQue(TBaseXi& ABase, P&& APredicat) {
  std::vector<uint32_t> lignes;
  auto* table = TableDeBaseSiPresente<T>(ABase);
  if (!table) return lignes;
  for (const uint32_t numero : table->ListeNumeros())
    if (table->ArticleExiste(numero) && APredicat(table->Donnees(numero))) lignes.push_back(numero);
  return lignes;
}

// Each row through the service's one-row deletion.
template <class I>
void SupprimerUnParUn(const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
  // No rows, no call: a base that does not list the service has nothing for it to do.
  if (ALignes.empty()) return;
  const TRef<I> service = ServiceDe<I>(AService);
  for (const uint32_t ligne : ALignes) service->Supprimer(ligne);
}

// The rows through the service's array deletion, the first failure raising.
template <class I>
void SupprimerEnTableau(const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
  if (ALignes.empty()) return;
  ServiceDe<I>(AService)->SupprimerTableau(ALignes, OOT_AnnulerSiErreur);
}

// Each row of table T rewritten through the service's Modifier once AChamps changed it.
template <class I, class T, class F>
void ModifierParService(const TServiceBase& AService, const std::vector<uint32_t>& ALignes,
                        F&& AChamps) {
  if (ALignes.empty()) return;
  const TRef<I> service = ServiceDe<I>(AService);
  auto& table = TableDeBase<T>(AService.Base());
  for (const uint32_t numero : ALignes) {
    auto ligne = table.Donnees(numero);
    AChamps(ligne);
    service->Modifier(numero, ligne);
  }
}

// Raises EOperationNonApplicable naming AOperation when a step without a treatment has rows.
void VerifierCascadeAtteignable(std::span<const TEtapeCascade> AEtapes, TBaseXi& ABase,
                                uint32_t ANumero, const std::string& AOperation);

}  // namespace calvane
