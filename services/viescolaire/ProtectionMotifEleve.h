#pragma once

// The not-yet-known motive of the pupils' absences and of the latenesses keeps what makes it
// so whatever its service is asked: its code, label, exemption and parents' availability, and
// what the service adds to them.

#include <cstdint>
#include <utility>

#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

// AMotif replaces the stored row, which keeps its Ident; on the not-yet-known motive the
// protected fields keep their stored values, and AAutresProteges(stocke, AMotif) copies back
// the service's own.
template <class Table, class T, class F>
void ModifierMotifEleve(const TServiceBase& AService, Table& AMotifs, uint32_t ANumero, T& AMotif,
                        F&& AAutresProteges) {
  VerifierArticleModifiable(AService, AMotifs, ANumero);
  T stocke;
  AMotifs.LireArticle(ANumero, stocke);
  AMotif.Ident = stocke.Ident;
  if (AMotifs.EstMotifNonEncoreConnu(ANumero)) {
    AMotif.Code = stocke.Code;
    AMotif.Libelle = stocke.Libelle;
    AMotif.Dispense = stocke.Dispense;
    AMotif.ADispositionParents = stocke.ADispositionParents;
    std::forward<F>(AAutresProteges)(stocke, AMotif);
  }
  AMotifs.Modifier(ANumero, AMotif);
}

// A field change; with AProtege the not-yet-known motive is left as it is, silently. True when
// the row was written.
template <class Table, class F>
bool ModifierChampMotifEleve(const TServiceBase& AService, Table& AMotifs, uint32_t ANumero,
                             bool AProtege, F&& AChangement) {
  VerifierArticleModifiable(AService, AMotifs, ANumero);
  if (AProtege && AMotifs.EstMotifNonEncoreConnu(ANumero)) return false;
  ModifierChampService(AService, AMotifs, ANumero, std::forward<F>(AChangement));
  return true;
}

}  // namespace calvane

// Classe::Nom(number, Parametre) sets Champ of the row of Motifs(*this), a Article.
#define CALVANE_SETTER_MOTIF_ELEVE(Classe, Motifs, Article, Nom, Type, Parametre, Champ, AProtege) \
  void Classe::Nom(uint32_t ANumeroMotif, Type Parametre) {                                        \
    ::calvane::ModifierChampMotifEleve(*this, Motifs(*this), ANumeroMotif, AProtege,               \
                                       [&](Article& AMotif) { AMotif.Champ = Parametre; });        \
  }
