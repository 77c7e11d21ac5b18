#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"

#include <algorithm>
#include <cmath>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"

namespace calvane {

TXiConvocationVieScolaire::TXiConvocationVieScolaire(TXiEleve& AEleves,
                                                     TXiObjetDossier& AObjetsDossier)
    : FEleves(AEleves), FObjetsDossier(AObjetsDossier) {
  FIndexDate = CreerIndex(false, {"DTConvocation", "NumeroEleve"});
  FIndexEleve = CreerIndex(false, {"NumeroEleve"});
  FIndexObjet = CreerIndex(false, {"NumeroObjetDossier"});
  FIndexAuteur = CreerIndex(false, {"GenreIndividu", "NumeroIndividu"});
}

void TXiConvocationVieScolaire::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroObjetDossier", &FObjetsDossier, true);
  DeclarerReferencementIndividuAuteur(*this, "NumeroIndividu", "GenreIndividu", true);
}

std::vector<uint32_t> TXiConvocationVieScolaire::ConvocationsDEleve(uint32_t AEleve) {
  TypeConvocationVieScolaire cle;
  cle.NumeroEleve = AEleve;
  return FIndexEleve->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiConvocationVieScolaire::ConvocationsDObjetDossier(uint32_t AObjet) {
  TypeConvocationVieScolaire cle;
  cle.NumeroObjetDossier = AObjet;
  return FIndexObjet->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiConvocationVieScolaire::ConvocationsDePersonnel(uint32_t APersonnel) {
  TypeConvocationVieScolaire cle;
  cle.GenreIndividu = GIA_Personnel;
  cle.NumeroIndividu = APersonnel;
  return FIndexAuteur->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiConvocationVieScolaire::ConvocationsDEleveEntreDates(
    uint32_t AEleve, bool ANonRegleesSeulement, TDateTime ADebut, TDateTime AFin) {
  std::vector<uint32_t> convocations;
  TypeConvocationVieScolaire cle;
  cle.DTConvocation = std::floor(ADebut);
  cle.NumeroEleve = AEleve;
  bool trouve = false;
  const int32_t nombre = FIndexDate->Nombre();
  // Ranks count from 1.
  for (int32_t rang = FIndexDate->RangPourCle(cle, 2, trouve); rang >= 1 && rang <= nombre;
       ++rang) {
    const uint32_t numero = FIndexDate->NumeroParRang(rang);
    const TypeConvocationVieScolaire& convocation = Donnees(numero);
    if (std::floor(convocation.DTConvocation) > std::floor(AFin)) break;
    if (convocation.NumeroEleve != AEleve) continue;
    if (ANonRegleesSeulement && convocation.EstReglee) continue;
    convocations.push_back(numero);
  }
  std::sort(convocations.begin(), convocations.end());
  return convocations;
}

std::unique_ptr<TXiConvocationVieScolaire> TXiConvocationVieScolaire::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiConvocationVieScolaire>(TableDeBase<TXiEleve>(ABase),
                                                 TableDeBase<TXiObjetDossier>(ABase));
}

}  // namespace calvane
