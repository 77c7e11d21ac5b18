#include "storage/tables/publication/ServicePublicationSurInternet.h"

namespace calvane {

uint32_t TServicePublicationSurInternetLocal::Creer(uint32_t AIdentPere, const std::string& ANom,
                                                    uint32_t AIndice, uint8_t ATypeVariable,
                                                    const std::string& AValeur,
                                                    uint32_t ARangPublication, bool APublie) {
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
  const uint32_t numero = FTable.Creer(noeud);
  FJournal.push_back("Creer " + std::to_string(numero));
  return numero;
}

void TServicePublicationSurInternetLocal::ModifierValeur(uint32_t ANumero,
                                                         const std::string& AValeur,
                                                         bool AValeurModifie) {
  TypePublicationSurInternet noeud;
  FTable.LireArticle(ANumero, noeud);
  if (noeud.Valeur == AValeur && noeud.ValeurParDefaut == AValeur &&
      noeud.ValeurModifie == AValeurModifie)
    return;
  noeud.Valeur = AValeur;
  noeud.ValeurParDefaut = AValeur;
  noeud.ValeurModifie = AValeurModifie;
  FTable.Modifier(ANumero, noeud);
  FJournal.push_back("Valeur " + std::to_string(ANumero));
}

void TServicePublicationSurInternetLocal::ModifierRang(uint32_t ANumero, uint32_t ARangPublication,
                                                       bool ARangModifie) {
  TypePublicationSurInternet noeud;
  FTable.LireArticle(ANumero, noeud);
  if (noeud.Rang == ARangPublication && noeud.RangParDefaut == ARangPublication &&
      noeud.RangModifie == ARangModifie)
    return;
  noeud.Rang = ARangPublication;
  noeud.RangParDefaut = ARangPublication;
  noeud.RangModifie = ARangModifie;
  FTable.Modifier(ANumero, noeud);
  FJournal.push_back("Rang " + std::to_string(ANumero));
}

void TServicePublicationSurInternetLocal::ModifierPublie(uint32_t ANumero, bool APublie,
                                                         bool APublieModifie) {
  TypePublicationSurInternet noeud;
  FTable.LireArticle(ANumero, noeud);
  if (noeud.Publie == APublie && noeud.PublieParDefaut == APublie &&
      noeud.PublieModifie == APublieModifie)
    return;
  noeud.Publie = APublie;
  noeud.PublieParDefaut = APublie;
  noeud.PublieModifie = APublieModifie;
  FTable.Modifier(ANumero, noeud);
  FJournal.push_back("Publie " + std::to_string(ANumero));
}

void TServicePublicationSurInternetLocal::Supprimer(uint32_t ANumero) {
  if (FTable.Supprimer(ANumero)) FJournal.push_back("Supprimer " + std::to_string(ANumero));
}

}  // namespace calvane
