#pragma once

// Course rows of the test school base and the text of a list's refusals, for the tests of
// the course services.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/Types_TraitementEmploiDuTemps.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane::essai {

// "code@positions;" per entry, in order.
inline std::string TexteRefusMultiple(const TypeRefusMultiple& ARefus) {
  std::string texte;
  for (const TypeItemRefusMultiple& item : ARefus) {
    texte += std::to_string(item.CodeRefus) + "@";
    for (int32_t position : item.IndicesRefuses) texte += std::to_string(position) + ",";
    texte += ";";
  }
  return texte;
}

// A simple course of two places over weeks 1 to 30, placed at APlace (unplaced from place
// 50), each resource related over its weeks.
inline uint32_t NouveauCoursSimple(
    TBaseXiMrvEssai& AEssai, uint32_t APlace,
    std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> ARessources,
    TypeStatutCours AStatut = EnseignementNormal) {
  auto& cours = AEssai.Table<TXiCours>();
  auto& relations = AEssai.Table<TXiRelationCoursRessource>();
  TypeCours article = cours.NouvelArticle();
  article.StatutCours = AStatut;
  article.Duree = 2;
  article.DomainePotentiel = SemainesBaseXiMrv(1, 30);
  const bool place = APlace < 50;
  article.Place = APlace;
  article.Etat = place ? Pose : APoser;
  article.Periode = place ? SemaineAB : SemaineQ;
  article.ChoixSemaine = {S1, S2};
  article.DomaineCours = place ? article.DomainePotentiel : TypeDomaine();
  article.IdentifiantCours = cours.NouvelIdentifiantCours();
  const uint32_t numero = cours.Creer(article);
  article = cours.Donnees(numero);
  article.NumeroCoursPere = numero;
  cours.Modifier(numero, article);
  for (const auto& [genre, ressource] : ARessources) {
    TypeRelationCoursRessource lien = relations.NouvelArticle();
    lien.NumeroCours = numero;
    lien.GenreRessource = genre;
    lien.NumeroRessource = ressource;
    lien.DomaineRelation = article.DomainePotentiel;
    relations.Creer(lien);
  }
  return numero;
}

// One resource of a course row built by NouveauCoursPlace.
struct TRessourceCours {
  TypeGenreRessource Genre;
  uint32_t Numero;
};

// A placed weekly course of its own father over ASemaines, each resource related to it.
inline uint32_t NouveauCoursPlace(TBaseXiMrvEssai& AEssai, TypeStatutCours AStatut, uint32_t APlace,
                                  uint32_t ADuree, const TypeDomaine& ASemaines,
                                  std::initializer_list<TRessourceCours> ARessources) {
  auto& cours = AEssai.Table<TXiCours>();
  TypeCours article = cours.NouvelArticle();
  article.StatutCours = AStatut;
  article.Place = APlace;
  article.Duree = ADuree;
  article.Etat = Pose;
  article.Periode = SemaineAB;
  article.ChoixSemaine = {S1, S2};
  article.DomaineCours = ASemaines;
  article.DomainePotentiel = ASemaines;
  const uint32_t numero = cours.Creer(article);
  article = cours.Donnees(numero);
  article.NumeroCoursPere = numero;
  cours.Modifier(numero, article);
  for (const TRessourceCours& ressource : ARessources)
    AEssai.Lien(numero, ressource.Genre, ressource.Numero);
  return numero;
}

}  // namespace calvane::essai
