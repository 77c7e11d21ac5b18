/*
 * Compares the school's groups with national groups through the division number held by each
 * class. One method checks a whole group and maps its class parts, a second keeps only that
 * verdict, and a third goes the other way, from national divisions to classes.
 */
#include "schooldata/gep/Requetes_StructuresGEP.h"

#include <algorithm>
#include <set>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/gep/TableMrv_RelationGroupeDivisionGEP.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"

namespace calvane {

bool TRequetesStructuresGEP::CorrespondanceGroupeDivisions(
    uint32_t AGroupe, uint32_t AGroupeGEP, MappingCardinalCardinal& ACorrespondance) const {
  // Cleared first, so no earlier pair survives; a later return of false may still leave some pairs
  // in it.
  ACorrespondance.Clear();
  const TypeVecteurGenreRessourceEtNumero composantes = FComposantes.ListeComposantes(AGroupe);
  // The class of a component: itself, or the class of the part.
  auto classeDe = [this](const TypeGenreRessourceEtNumero& AComposante) -> uint32_t {
    // A missing part gives 0, which still counts as a class in the set below.
    if (AComposante.Genre != PartieDivision) return AComposante.Numero;
    return FParties.ArticleExiste(AComposante.Numero)
               ? FParties.Donnees(AComposante.Numero).NumeroClasse
               : 0;
  };
  std::set<uint32_t> classes;
  for (const auto& composante : composantes) classes.insert(classeDe(composante));
  // Counts distinct classes, not components: parts 11 and 12 of class 3 plus class 5 make {3, 5},
  // so the national group needs exactly two relations.
  if (FGroupesDivisions.RelationsDeGroupeComposante(AGroupeGEP).size() != classes.size())
    return false;
  const std::vector<uint32_t> divisions = FGroupesDivisions.DivisionsDeGroupeComposante(AGroupeGEP);
  std::set<uint32_t> classesVues;
  for (const auto& composante : composantes) {
    const uint32_t classe = classeDe(composante);
    uint32_t division = 0;
    bool trouvee = false;
    if (FClasses.ArticleExiste(classe)) {
      const uint32_t divisionDeClasse = FClasses.Donnees(classe).NumeroDivisionGEP;
      for (uint32_t candidate : divisions)
        if (FGroupesDivisions.ClassePartieDeDivision(candidate) == divisionDeClasse) {
          division = candidate;
          trouvee = true;
          break;
        }
    }
    if (!trouvee) return false;
    // A whole class must find its division too, but only parts enter the mapping.
    if (composante.Genre != PartieDivision) continue;
    if (!FParties.ArticleExiste(composante.Numero)) continue;
    const TypePartieDeClasse& partie = FParties.Donnees(composante.Numero);
    // A part already tied to another division is left unmapped without failing the match; 0 means
    // it is tied to none.
    if (partie.NumeroDivisionGEP != 0 && partie.NumeroDivisionGEP != division) continue;
    // With parts 11 and 12 of class 3, 11 is mapped first; 12 then finds class 3 seen, and 11 is
    // removed. The class stays in classesVues, so a third part is not mapped either.
    if (classesVues.contains(classe)) {
      // Two parts of one class: which one stands for the division is unknown.
      std::vector<uint32_t> aRetirer;
      for (const auto& autre : composantes)
        if (autre.Genre == PartieDivision && classeDe(autre) == classe)
          aRetirer.push_back(autre.Numero);
      // The key test is needed because the list includes the current part, which was never added.
      for (uint32_t numero : aRetirer)
        if (ACorrespondance.HasKey(numero)) ACorrespondance.DelKey(numero);
    } else {
      ACorrespondance.SetValue(composante.Numero, division);
      classesVues.insert(classe);
    }
  }
  return true;
}

bool TRequetesStructuresGEP::GroupeCorrespondADivisions(uint32_t AGroupe,
                                                        uint32_t AGroupeGEP) const {
  MappingCardinalCardinal correspondance;
  correspondance.Init(false);
  return CorrespondanceGroupeDivisions(AGroupe, AGroupeGEP, correspondance);
}

std::vector<uint32_t> TRequetesStructuresGEP::ClassesDeGroupeGEP(uint32_t AGroupeGEP,
                                                                 bool& AUnique) const {
  AUnique = true;
  std::set<uint32_t> resultat;
  // A group without divisions gives an empty list and leaves AUnique true. Two divisions that lead
  // to the same class add it once.
  for (uint32_t division : FGroupesDivisions.DivisionsDeGroupeComposante(AGroupeGEP)) {
    const uint32_t valeur = FGroupesDivisions.ClassePartieDeDivision(division);
    std::vector<uint32_t> classes;
    for (uint32_t classe : FClasses.ListeNumeros())
      if (FClasses.ArticleExiste(classe) && FClasses.Donnees(classe).NumeroDivisionGEP == valeur)
        classes.push_back(classe);
    if (classes.size() == 1)
      resultat.insert(classes.front());
    else
      AUnique = false;
  }
  return {resultat.begin(), resultat.end()};
}

}  // namespace calvane
