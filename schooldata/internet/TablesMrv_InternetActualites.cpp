#include "schooldata/internet/TablesMrv_InternetActualites.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

const char* NomClasseTablePublicInternet(uint8_t AGenre) {
  static constexpr const char* kTables[] = {"TXiClasse",
                                            "TXiGroupe",
                                            "TXiProfesseur",
                                            "TXiResponsable",
                                            "TXiEleve",
                                            "TXiMaitreDeStage",
                                            "TXiInspecteurPedagogique",
                                            "TXiPersonnel"};
  return AGenre < std::size(kTables) ? kTables[AGenre] : "";
}

uint32_t TXiInternetCategorie::CategorieDeNom(std::string_view ANom) {
  TypeInternetCategorie cle;
  cle.Nom = std::string(ANom);
  return FIndexNom->ChercherNumero(cle);
}

uint32_t TXiInternetCategorie::CategorieDOrigine(TypeOrigineCreationInternetCategorie AOrigine) {
  TypeInternetCategorie cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle);
}

void EnregistrerTablesMrv_InternetActualites(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiInternetCategorie>();
  ACatalogue.Enregistrer<TXiInternetEnumere>();
  ACatalogue.Enregistrer<TXiInternetInfosDiverses>();
  ACatalogue.Enregistrer<TXiInternetListeReponse>();
  ACatalogue.Enregistrer<TXiInternetReponseQuest>();
  ACatalogue.Enregistrer<TXiInternetRelationActualitePublic>();
  ACatalogue.Enregistrer<TXiInternetRelationActualiteDocJointEtablissement>();
}

}  // namespace calvane
