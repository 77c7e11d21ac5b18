/*
 * Gives the course memo interface its row-number table and its registration. Unlike its neighbours
 * it expands no implementation macro, because the interface comes from a header declared
 * elsewhere.
 */
#include "services/structure/ServiceMrv_MemoCours.h"

#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceMemoCours() {
  // Here the lists hold structures, so the path goes on to a field:
  // ACoursEtDomaines.Elements.Numero is the course number inside each element. Methods that move
  // or copy between two courses have two rows, one for ANumeroCoursInitial and one for
  // ANumeroCoursFinal.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Affecter", "ANumeroCours", "Cours"},
      {"Enlever", "ANumeroCours", "Cours"},
      {"AffecterEnleverTableau", "ACoursEtDomaines.Elements.Numero", "Cours"},
      {"AffecterEnleverTableau", "ACoursEtDomainesEnEchec.Elements.Numero", "Cours"},
      {"CorrigerDomainesPourCours", "ANumeroCours", "Cours"},
      {"SupprimerDeCours", "ANumeroCours", "Cours"},
      {"TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine",
       "ANumeroCoursInitial", "Cours"},
      {"TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine", "ANumeroCoursFinal",
       "Cours"},
      {"CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine", "ANumeroCoursInitial",
       "Cours"},
      {"CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine", "ANumeroCoursFinal",
       "Cours"},
      {"Remplacer", "ANumeroCoursFinal", "Cours"},
  };
  return numeros;
}

void EnregistrerServiceMemoCours() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceMemoCours::Table());
}

}  // namespace calvane
