#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"

namespace calvane {

TXiConvocationConseil::TXiConvocationConseil(TXiConseilDeClasse& AConseils) : FConseils(AConseils) {
  FIndexConvoque = CreerIndex(true, {"GenreConvoque", "NumeroConvoque", "NumeroConseil"});
  FIndexConseil =
      CreerIndexFiltre({"NumeroConseil", "GenreConvoque"}, &TXiConvocationConseil::PredicatConseil);
}

void TXiConvocationConseil::DeclarerReferencements() {
  DeclarerReferencement("NumeroConseil", &FConseils, false);
  DeclarerReferencementParGenre<TypeGenreConvocationConseil>(false, false, "GenreConvoque",
                                                             "NumeroConvoque");
}

uint32_t TXiConvocationConseil::ChercherConvocation(TypeGenreConvocationConseil AGenre,
                                                    uint32_t AConvoque, uint32_t AConseil) {
  TypeConvocationConseil cle;
  cle.GenreConvoque = AGenre;
  cle.NumeroConvoque = AConvoque;
  cle.NumeroConseil = AConseil;
  return FIndexConvoque->ChercherNumero(cle);
}

bool TXiConvocationConseil::TrouverConvocation(TypeGenreConvocationConseil AGenre,
                                               uint32_t AConvoque, uint32_t AConseil,
                                               uint32_t& AConvocation) {
  AConvocation = ChercherConvocation(AGenre, AConvoque, AConseil);
  return AConvocation != 0;
}

std::vector<uint32_t> TXiConvocationConseil::ConvocationsDeConseil(uint32_t AConseil) {
  TypeConvocationConseil cle;
  cle.NumeroConseil = AConseil;
  return FIndexConseil->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiConvocationConseil::ConvocationsDeConseilParGenre(
    uint32_t AConseil, TypeGenreConvocationConseil AGenre) {
  TypeConvocationConseil cle;
  cle.NumeroConseil = AConseil;
  cle.GenreConvoque = AGenre;
  return FIndexConseil->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiConvocationConseil::ConvoquesDeConseil(
    uint32_t AConseil, TypeGenreConvocationConseil AGenre) {
  std::vector<uint32_t> convoques;
  for (uint32_t convocation : ConvocationsDeConseilParGenre(AConseil, AGenre))
    convoques.push_back(Donnees(convocation).NumeroConvoque);
  return convoques;
}

std::vector<uint32_t> TXiConvocationConseil::ConvocationsDePersonne(
    uint32_t AConvoque, TypeGenreConvocationConseil AGenre) {
  TypeConvocationConseil cle;
  cle.GenreConvoque = AGenre;
  cle.NumeroConvoque = AConvoque;
  return FIndexConvoque->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiConvocationConseil::ConvocationsDePersonneDansSession(
    uint32_t ASession, uint32_t AConvoque, TypeGenreConvocationConseil AGenre) {
  std::vector<uint32_t> convocations;
  for (uint32_t convocation : ConvocationsDePersonne(AConvoque, AGenre)) {
    const uint32_t conseil = Donnees(convocation).NumeroConseil;
    const TypeConseilDeClasse* ligne = conseil == 0 ? nullptr : FConseils.Article(conseil, 0);
    if (ligne && ligne->NumeroSession == ASession) convocations.push_back(convocation);
  }
  return convocations;
}

std::unique_ptr<TXiConvocationConseil> TXiConvocationConseil::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiConvocationConseil>(TableDeBase<TXiConseilDeClasse>(ABase));
}

}  // namespace calvane
