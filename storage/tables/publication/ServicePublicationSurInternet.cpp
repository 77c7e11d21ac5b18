/*
 * Applies the changes of publication nodes directly to FTable and adds a text line to FJournal for
 * each change made. The modifying methods go through Changer, which reads the row, lets a callback
 * edit the copy and writes it back only if the callback reports a change. Creations and deletions
 * call the table themselves. The journal line follows the table call, so an operation that throws
 * leaves no line.
 */
#include "storage/tables/publication/ServicePublicationSurInternet.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePublicationSurInternet,
                                        CALVANE_METHODES_IServicePublicationSurInternet)

template <class F>
void TServicePublicationSurInternetLocal::Changer(uint32_t ANumero, const char* ATrace,
                                                  F&& AChangement) {
  // Works on a copy, so a callback that returns false leaves the row and the journal untouched. A
  // rank changed on row 12 is journalled as "Rang 12".
  TypePublicationSurInternet noeud;
  FTable.LireArticle(ANumero, noeud);
  if (!AChangement(noeud)) return;
  FTable.Modifier(ANumero, noeud);
  FJournal.push_back(std::string(ATrace) + " " + std::to_string(ANumero));
}

void TServicePublicationSurInternetLocal::CreerSurModele(
    TypePublicationSurInternet& APublicationSurInternet, uint32_t& ANumeroCree) {
  ANumeroCree = FTable.Creer(APublicationSurInternet);
  FJournal.push_back("Creer " + std::to_string(ANumeroCree));
}

// The value, rank and publication state are each written twice, as current and as default, so a
// new node starts out equal to its defaults. The Modifie flags keep what NouvelArticle gives them.
void TServicePublicationSurInternetLocal::Creer(uint32_t AIdentPere, const std::string& ANom,
                                                uint32_t AIndice, uint8_t ATypeVariable,
                                                const std::string& AValeur,
                                                uint32_t ARangPublication, bool APublie,
                                                uint32_t& ANumeroCree) {
  TypePublicationSurInternet noeud = FTable.NouvelArticle();
  noeud.IdentPere = AIdentPere;
  noeud.Nom = ANom;
  noeud.Indice = AIndice;
  noeud.TypeVariable = ATypeVariable;
  noeud.Valeur = AValeur;
  noeud.ValeurParDefaut = AValeur;
  noeud.Rang = ARangPublication;
  noeud.RangParDefaut = ARangPublication;
  noeud.Publie = APublie;
  noeud.PublieParDefaut = APublie;
  ANumeroCree = FTable.Creer(noeud);
  FJournal.push_back("Creer " + std::to_string(ANumeroCree));
}

void TServicePublicationSurInternetLocal::Modifier(
    uint32_t ANumeroPublicationSurInternet, TypePublicationSurInternet& APublicationSurInternet) {
  Changer(ANumeroPublicationSurInternet, "Modifier", [&](TypePublicationSurInternet& ANoeud) {
    // The caller's row replaces everything except Ident, which is kept because children point to
    // it through their IdentPere; another Ident would detach them. The callback returns true, so
    // the row is written even when nothing differs.
    const uint32_t ident = ANoeud.Ident;
    ANoeud = APublicationSurInternet;
    ANoeud.Ident = ident;
    return true;
  });
}

void TServicePublicationSurInternetLocal::ModifierValeur(uint32_t ANumeroPublicationSurInternet,
                                                         const std::string& AValeur,
                                                         bool AValeurModifie) {
  // The current value, its default and its flag go together to FixerAvecDefaut, whose result
  // decides whether the row is written and journalled. ModifierRang and ModifierPublie follow the
  // same pattern.
  Changer(ANumeroPublicationSurInternet, "Valeur", [&](TypePublicationSurInternet& ANoeud) {
    return FixerAvecDefaut(ANoeud.Valeur, ANoeud.ValeurParDefaut, ANoeud.ValeurModifie, AValeur,
                           AValeurModifie);
  });
}

void TServicePublicationSurInternetLocal::ModifierRang(uint32_t ANumeroPublicationSurInternet,
                                                       uint32_t ARangPublication,
                                                       bool ARangModifie) {
  Changer(ANumeroPublicationSurInternet, "Rang", [&](TypePublicationSurInternet& ANoeud) {
    return FixerAvecDefaut(ANoeud.Rang, ANoeud.RangParDefaut, ANoeud.RangModifie, ARangPublication,
                           ARangModifie);
  });
}

void TServicePublicationSurInternetLocal::ModifierIndice(uint32_t ANumeroPublicationSurInternet,
                                                         uint32_t AIndice) {
  Changer(ANumeroPublicationSurInternet, "Indice", [&](TypePublicationSurInternet& ANoeud) {
    // The index has no default or flag beside it, so a plain comparison is enough to avoid a
    // needless write.
    if (ANoeud.Indice == AIndice) return false;
    ANoeud.Indice = AIndice;
    return true;
  });
}

void TServicePublicationSurInternetLocal::ModifierPublie(uint32_t ANumeroPublicationSurInternet,
                                                         bool APublie, bool APublieModifie) {
  Changer(ANumeroPublicationSurInternet, "Publie", [&](TypePublicationSurInternet& ANoeud) {
    return FixerAvecDefaut(ANoeud.Publie, ANoeud.PublieParDefaut, ANoeud.PublieModifie, APublie,
                           APublieModifie);
  });
}

void TServicePublicationSurInternetLocal::Supprimer(uint32_t ANumeroPublicationSurInternet) {
  // Journalled only if the table reports a removal, so a refused deletion leaves no trace.
  if (FTable.Supprimer(ANumeroPublicationSurInternet))
    FJournal.push_back("Supprimer " + std::to_string(ANumeroPublicationSurInternet));
}

}  // namespace calvane
