#include "services/internet/ImplServiceMrv_PublicationSurInternet.h"

#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesPublicationSurInternet = TFormesStandardLien<TXiPublicationSurInternet>;

}  // namespace

const TDescripteurServiceLien& TServicePublicationSurInternet::DescripteurStatique() {
  using F = TypeFormeStandard;
  using T = TypeTestArticle;
  static const TDescripteurServiceLien descripteur{
      "TServicePublicationSurInternet",
      &IServicePublicationSurInternet::Table,
      &TableLien<TXiPublicationSurInternet>,
      {{"CreerSurModele", F::CreationSurModele, "APublicationSurInternet"},
       // The value, rank and flag are also the defaults.
       {"Creer", F::Creation},
       {"Modifier",
        F::ModificationArticle,
        "ANumeroPublicationSurInternet",
        {{"APublicationSurInternet",
          "",
          &TableLien<TXiPublicationSurInternet>,
          false,
          false,
          {},
          true}},
        T::Modifiable},
       {"ModifierValeur", F::Propre, "ANumeroPublicationSurInternet", {}, T::Modifiable},
       {"ModifierRang", F::Propre, "ANumeroPublicationSurInternet", {}, T::Modifiable},
       {"ModifierIndice", F::Propre, "ANumeroPublicationSurInternet", {}, T::Modifiable},
       {"ModifierPublie", F::Propre, "ANumeroPublicationSurInternet", {}, T::Modifiable},
       {"Supprimer", F::Suppression, "ANumeroPublicationSurInternet", {}, T::Existence}}};
  return descripteur;
}

template <class F>
void TServicePublicationSurInternet::ChangerAvecDefaut(uint32_t ANumero, F&& AChangement) {
  auto& reglages = TableDeBase<TXiPublicationSurInternet>(Base());
  VerifierArticleModifiable(*this, reglages, ANumero);
  TypePublicationSurInternet reglage;
  reglages.LireArticle(ANumero, reglage);
  if (AChangement(reglage)) reglages.Modifier(ANumero, reglage);
}

void TServicePublicationSurInternet::CreerSurModele(
    TypePublicationSurInternet& APublicationSurInternet, uint32_t& ANumeroCree) {
  ANumeroCree =
      TFormesPublicationSurInternet(*this, Descripteur()).CreerSurModele(APublicationSurInternet);
}

void TServicePublicationSurInternet::Creer(uint32_t AIdentPere, const std::string& ANom,
                                           uint32_t AIndice, uint8_t ATypeVariable,
                                           const std::string& AValeur, uint32_t ARangPublication,
                                           bool APublie, uint32_t& ANumeroCree) {
  auto& reglages = TableDeBase<TXiPublicationSurInternet>(Base());
  TypePublicationSurInternet reglage = reglages.NouvelArticle();
  reglage.IdentPere = AIdentPere;
  reglage.Nom = ANom;
  reglage.Indice = AIndice;
  reglage.TypeVariable = ATypeVariable;
  reglage.Valeur = AValeur;
  reglage.ValeurParDefaut = AValeur;
  reglage.Rang = ARangPublication;
  reglage.RangParDefaut = ARangPublication;
  reglage.Publie = APublie;
  reglage.PublieParDefaut = APublie;
  reglage.ValeurModifie = reglage.RangModifie = reglage.PublieModifie = false;
  ANumeroCree = reglages.Creer(reglage);
}

void TServicePublicationSurInternet::Modifier(uint32_t ANumeroPublicationSurInternet,
                                              TypePublicationSurInternet& APublicationSurInternet) {
  TFormesPublicationSurInternet(*this, Descripteur())
      .Modifier("Modifier", ANumeroPublicationSurInternet, APublicationSurInternet);
}

void TServicePublicationSurInternet::ModifierValeur(uint32_t ANumeroPublicationSurInternet,
                                                    const std::string& AValeur,
                                                    bool AValeurModifie) {
  ChangerAvecDefaut(ANumeroPublicationSurInternet, [&](TypePublicationSurInternet& AReglage) {
    return FixerAvecDefaut(AReglage.Valeur, AReglage.ValeurParDefaut, AReglage.ValeurModifie,
                           AValeur, AValeurModifie);
  });
}

void TServicePublicationSurInternet::ModifierRang(uint32_t ANumeroPublicationSurInternet,
                                                  uint32_t ARangPublication, bool ARangModifie) {
  ChangerAvecDefaut(ANumeroPublicationSurInternet, [&](TypePublicationSurInternet& AReglage) {
    return FixerAvecDefaut(AReglage.Rang, AReglage.RangParDefaut, AReglage.RangModifie,
                           ARangPublication, ARangModifie);
  });
}

void TServicePublicationSurInternet::ModifierIndice(uint32_t ANumeroPublicationSurInternet,
                                                    uint32_t AIndice) {
  ChangerAvecDefaut(ANumeroPublicationSurInternet, [&](TypePublicationSurInternet& AReglage) {
    if (AReglage.Indice == AIndice) return false;
    AReglage.Indice = AIndice;
    return true;
  });
}

void TServicePublicationSurInternet::ModifierPublie(uint32_t ANumeroPublicationSurInternet,
                                                    bool APublie, bool APublieModifie) {
  ChangerAvecDefaut(ANumeroPublicationSurInternet, [&](TypePublicationSurInternet& AReglage) {
    return FixerAvecDefaut(AReglage.Publie, AReglage.PublieParDefaut, AReglage.PublieModifie,
                           APublie, APublieModifie);
  });
}

void TServicePublicationSurInternet::Supprimer(uint32_t ANumeroPublicationSurInternet) {
  TFormesPublicationSurInternet(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroPublicationSurInternet);
}

}  // namespace calvane
