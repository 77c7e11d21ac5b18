/*
 * Weighs the room group links of a parent course against the peak use its children make of them.
 * The map gets its keys from the parent's own links, then each key is measured over the children,
 * place by place and week by week. The yes/no test stops at the first group in deficit and answers
 * false for an empty map.
 */
#include "storage/verificateurs/VerificateurGroupeSallesCoursPere.h"

#include <algorithm>
#include <vector>

#include "platform/erreurs/Exception.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

std::map<uint32_t, TypeOccurencesGroupeSalles> OccurencesGroupesSallesDeCoursPere(TBaseXiMrv& ABase,
                                                                                  uint32_t ACours) {
  std::map<uint32_t, TypeOccurencesGroupeSalles> occurences;
  auto& cours = TableDeBase<TXiCours>(ABase);
  if (!cours.ArticleExiste(ACours)) return occurences;
  const TypeCours pere = cours.Donnees(ACours);
  if (pere.Parente != CoursPere || pere.StatutCours != EnseignementNormal) return occurences;
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  auto& salles = TableDeBase<TXiSalle>(ABase);
  for (uint32_t relation : relations.NumerosDeCoursEtGenre(ACours, Salle)) {
    const uint32_t salle = relations.Donnees(relation).NumeroRessource;
    // The first link creates the entry at zero, so a group linked twice ends with Pere 2; a room
    // that is not multiple gets no entry.
    if (salles.EstSalleMultiple(salle)) ++occurences[salle].Pere;
  }
  const std::vector<uint32_t> fils = cours.NumerosCoursFils(ACours);
  for (auto& [groupe, compte] : occurences) {
    // Counters per place of the parent, weeks A then weeks B.
    std::vector<int32_t> semainesA(pere.Duree, 0);
    std::vector<int32_t> semainesB(pere.Duree, 0);
    for (uint32_t enfant : fils) {
      const TypeCours ligne = cours.Donnees(enfant);
      const auto liens =
          static_cast<int32_t>(relations.NumerosDeCoursEtRessource(enfant, Salle, groupe).size());
      // A child running past its parent's duration is another check's fault.
      for (uint32_t place = ligne.Place; place < ligne.Place + ligne.Duree && place < pere.Duree;
           ++place) {
        // A child tied to neither single week counts in both. Parent of 4 places, one link each: a
        // weekly child on 0-1 and a week A child on 1-2 give A = 1,2,1,0 and B = 1,1,0,0, so
        // MaxFils is 2.
        if (ligne.Periode != SemaineB) semainesA[place] += liens;
        if (ligne.Periode != SemaineA) semainesB[place] += liens;
      }
    }
    for (int32_t valeur : semainesA) compte.MaxFils = std::max(compte.MaxFils, valeur);
    for (int32_t valeur : semainesB) compte.MaxFils = std::max(compte.MaxFils, valeur);
  }
  return occurences;
}

bool CousPereManqueOccurrencesGroupeSalles(TBaseXiMrv& ABase, uint32_t ACours) {
  try {
    for (const auto& [groupe, compte] : OccurencesGroupesSallesDeCoursPere(ABase, ACours))
      if (compte.Pere < compte.MaxFils) return true;
    return false;
  } catch (const Exception&) {
    // The check reports a failure of its own reading as an error.
    return true;
  }
}

}  // namespace calvane
