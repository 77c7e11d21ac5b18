#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"

namespace calvane {

TXiConvocationVieScolaireEvenement::TXiConvocationVieScolaireEvenement(
    TXiConvocationVieScolaire& AConvocations)
    : FConvocations(AConvocations) {
  // At most one event of each kind in a convocation.
  FIndexConvocation = CreerIndex(true, {"NumeroConvocationVS", "GenreConvocationVS"});
  FIndexEvenement = CreerIndex(false, {"GenreConvocationVS", "NumeroGenreVS"});
}

void TXiConvocationVieScolaireEvenement::DeclarerReferencements() {
  DeclarerReferencement("NumeroConvocationVS", &FConvocations, false);
  DeclarerReferencementGenreConvocationVS(*this, "NumeroGenreVS", "GenreConvocationVS", true);
}

std::vector<uint32_t> TXiConvocationVieScolaireEvenement::EvenementsDeConvocation(
    uint32_t AConvocation) {
  TypeConvocationVieScolaireEvenement cle;
  cle.NumeroConvocationVS = AConvocation;
  return FIndexConvocation->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiConvocationVieScolaireEvenement::EvenementsDEvenement(
    uint32_t AEvenement, TypeGenreConvocationVieScolaire AGenre) {
  TypeConvocationVieScolaireEvenement cle;
  cle.GenreConvocationVS = AGenre;
  cle.NumeroGenreVS = AEvenement;
  return FIndexEvenement->NumerosPourCle(cle, 2);
}

std::unique_ptr<TXiConvocationVieScolaireEvenement>
TXiConvocationVieScolaireEvenement::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiConvocationVieScolaireEvenement>(
      TableDeBase<TXiConvocationVieScolaire>(ABase));
}

}  // namespace calvane
