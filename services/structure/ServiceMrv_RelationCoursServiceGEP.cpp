#include "services/structure/ServiceMrv_RelationCoursServiceGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationCoursServiceGEP,
                                        CALVANE_METHODES_IServiceRelationCoursServiceGEP)

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationCoursServiceGEP() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "RelationCoursServiceGEP"},
      {"Creer", "ANumeroCoursZav", "Cours"},
      {"Creer", "ANumeroServiceGEP", "ServiceGEP"},
      {"Creer", "ANumeroCree", "RelationCoursServiceGEP"},
      {"SupprimerCorrespondancesRessource", "ANumeroRessource", "TypeGenreRessource",
       "AGenreRessource"},
      {"SupprimerCorrespondancesRessource", "ANumeroGroupeReference", "Groupe"},
      {"SupprimerCorrespondancesRessourcesLieesA", "ANumeroRessource", "TypeGenreRessource",
       "AGenreRessource"},
      {"SupprimerCorrespondancesRessourcesLieesA", "ANumeroGroupeReference", "Groupe"},
      {"EnleverCorrespondancesCoursNumero", "ANumeroCours", "Cours"},
      {"Supprimer", "ANumeroRelationCoursServiceGEP", "RelationCoursServiceGEP"},
      {"SupprimerTableau", "ATableauRelationsCoursServiceGEP.Elements", "RelationCoursServiceGEP"},
  };
  return numeros;
}

void EnregistrerServiceRelationCoursServiceGEP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationCoursServiceGEP::Table());
}

}  // namespace calvane
