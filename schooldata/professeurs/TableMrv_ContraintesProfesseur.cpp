#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiContraintesProfesseur::InitialiserNouvelArticle(TypeContraintesProfesseur& AArticle) const {
  TXiMrv<TypeContraintesProfesseur>::InitialiserNouvelArticle(AArticle);
  AArticle.MaxMatinsTravailles = 8;
  AArticle.MaxApresMidisTravailles = 8;
  AArticle.NombreHeuresEcourteesAuPlusTot = FGrille.GetPlacesParSequence();
  AArticle.NombreHeuresEcourteesAuPlusTard = FGrille.GetPlacesParSequence();
  TypeJoursSemaine jours = 0;
  for (uint32_t jour = 0; jour < FGrille.GetJoursParSemaine() && jour < 7; ++jour)
    if (FGrille.GetJoursConcernesDemiPension(static_cast<int32_t>(jour)))
      jours = static_cast<TypeJoursSemaine>(jours | (1u << jour));
  AArticle.JoursConcernesDemiPension = jours;
}

std::unique_ptr<TXiContraintesProfesseur> TXiContraintesProfesseur::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiContraintesProfesseur>(ParametresDeBase<TParametresGrille>(ABase));
}

TXiContraintesProfesseur::TXiContraintesProfesseur(const IParametresGrille& AGrille)
    : FGrille(AGrille) {}

}  // namespace calvane
