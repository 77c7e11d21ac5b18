#include "schooldata/viescolaire/TableMrv_ElementDossier.h"

#include <algorithm>

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"

namespace calvane {

const char* NomClasseTableGenreElementDossier(uint8_t AGenre) {
  switch (AGenre) {
    case GE_Absence:
      return "TXiAbsenceEleve";
    case GE_Retard:
      return "TXiRetard";
    case GE_Dispense:
      return "TXiDispense";
    case GE_Punition:
      return "TXiPunition";
    case GE_Sanction:
      return "TXiSanction";
    case GE_Communication:
      return "TXiCommunication";
    case GE_ConvocationVS:
      return "TXiConvocationVieScolaire";
    default:
      return "";
  }
}

TXiElementDossier::TXiElementDossier(TXiDossier& ADossiers) : FDossiers(ADossiers) {
  FIndexDossier = CreerIndex(false, {"NumeroDossier"});
  FIndexEvenement = CreerIndex(false, {"GenreElement", "NumeroElement"});
  FIndexGenreDossier = CreerIndex(false, {"GenreElement", "NumeroDossier"});
}

void TXiElementDossier::DeclarerReferencements() {
  DeclarerReferencement("NumeroDossier", &FDossiers, false);
}

std::vector<uint32_t> TXiElementDossier::ElementsDeDossier(uint32_t ADossier) {
  TypeElementDossier cle;
  cle.NumeroDossier = ADossier;
  return FIndexDossier->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiElementDossier::ElementsDEvenement(uint32_t AEvenement,
                                                            TypeGenreElementDossier AGenre) {
  TypeElementDossier cle;
  cle.GenreElement = AGenre;
  cle.NumeroElement = AEvenement;
  return FIndexEvenement->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiElementDossier::ElementsDeDossierEtGenre(uint32_t ADossier,
                                                                  TypeGenreElementDossier AGenre) {
  TypeElementDossier cle;
  cle.GenreElement = AGenre;
  cle.NumeroDossier = ADossier;
  return FIndexGenreDossier->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiElementDossier::DossiersDEvenement(uint32_t AEvenement,
                                                            TypeGenreElementDossier AGenre) {
  std::vector<uint32_t> dossiers;
  for (uint32_t element : ElementsDEvenement(AEvenement, AGenre))
    dossiers.push_back(Donnees(element).NumeroDossier);
  std::sort(dossiers.begin(), dossiers.end());
  dossiers.erase(std::unique(dossiers.begin(), dossiers.end()), dossiers.end());
  return dossiers;
}

bool TXiElementDossier::PublicationWeb(uint32_t AElement) const {
  return ArticleExiste(AElement) && Donnees(AElement).PublicationWeb;
}

bool TXiElementDossier::PublicationWebDeSanction(uint32_t ASanction) {
  const std::vector<uint32_t> elements = ElementsDEvenement(ASanction, GE_Sanction);
  return !elements.empty() && Donnees(elements.front()).PublicationWeb;
}

void EnregistrerTableMrv_ElementDossier(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiElementDossier>([](TBaseXi& ABase) {
    return CreerPossede<TXiElementDossier>(TableDeBase<TXiDossier>(ABase));
  });
}

}  // namespace calvane
