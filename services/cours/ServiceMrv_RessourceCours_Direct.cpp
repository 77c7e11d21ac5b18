/*
 * Describes the service of course resources for invocation, registers it, and lists the parameters
 * that carry row numbers. It also converts between the two week-set types, since the service's
 * methods take a TypeDomaineHebdomadaire where other course services take a TypeDomaine.
 */
#include "services/cours/ServiceMrv_RessourceCours_Direct.h"

#include <cstring>

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRessourceCoursDirect,
                                        CALVANE_METHODES_IServiceRessourceCoursDirect)

TypeDomaine DomaineDeHebdomadaire(const TypeDomaineHebdomadaire& ADomaine) {
  TypeDomaine domaine;
  // Both conversions copy raw bytes between the same two members, so this one compile-time check
  // covers HebdomadaireDeDomaine as well.
  static_assert(sizeof(domaine.FSemaines) == sizeof(ADomaine.FSemaines));
  // The length is an element count, which equals a byte count only while FSemaines holds one-byte
  // elements.
  std::memcpy(domaine.FSemaines.data(), ADomaine.FSemaines.data(), domaine.FSemaines.size());
  return domaine;
}

TypeDomaineHebdomadaire HebdomadaireDeDomaine(const TypeDomaine& ADomaine) {
  TypeDomaineHebdomadaire domaine;
  std::memcpy(domaine.FSemaines.data(), ADomaine.FSemaines.data(), domaine.FSemaines.size());
  return domaine;
}

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRessourceCoursDirect() {
  // In ModifierRessources the replaced and replacing lists share AGenreRessources, so one call
  // handles a single kind of resource. SetDomaineRelationCoursRessource reads its kind from
  // AGenreRessourcesRemplacantes instead, and its ARelation is a row of the relation table, not a
  // course.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"ModifierPrecisionDeRelation", "ANumeroRelationCoursRessource", "RelationCoursRessource"},
      {"ModifierPrecisionDeRelation", "ANumeroMatiere", "Matiere"},
      {"ModifierPrecisionDeRelation", "ANumeroAlternance", "Alternance"},
      {"ModifierPrecisionDeRelation", "ANumeroPonderation", "Ponderation"},
      {"ModifierRessources", "ARessourcesRemplacees.Elements", "TypeGenreRessource",
       "AGenreRessources"},
      {"ModifierRessources", "ARessourcesRemplacantes.Elements", "TypeGenreRessource",
       "AGenreRessources"},
      {"ModifierRessources", "AListeCours.Elements", "Cours"},
      {"SetDomaineRelationCoursRessource", "ANumerosRessourcesRemplacantes.Elements",
       "TypeGenreRessource", "AGenreRessourcesRemplacantes"},
      {"SetDomaineRelationCoursRessource", "ARelation", "RelationCoursRessource"},
      {"ModifierMatiereProfDansCours", "ACours", "Cours"},
      {"ModifierMatiereProfDansCours", "AProf", "Professeur"},
      {"ModifierMatiereProfDansCours", "AMatiere", "Matiere"},
      {"AjouterProfsPrincipaux", "ANosCours.Elements", "Cours"},
      {"DifferencierGaev", "ANoCours", "Cours"},
      {"DifferencierGaev", "ANoGroupeRemplace", "Groupe"},
      {"DifferencierGaev", "ANoGroupeRemplacant", "Groupe"},
  };
  return numeros;
}

void EnregistrerServiceRessourceCoursDirect() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRessourceCoursDirect::Table());
}

}  // namespace calvane
