#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"

#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiCoursPrevisionnel::TXiCoursPrevisionnel(TXiAlignementPrevisionnel& AAlignements,
                                           TXiNiveau& ANiveaux, TXiServicePrevisionnel& AServices)
    : FAlignements(AAlignements), FNiveaux(ANiveaux), FServices(AServices) {
  FIndexServiceAlignement = CreerIndex(true, {"NumeroServicePrev", "NumeroAlignementPrev"});
  FIndexAlignementService = CreerIndex(false, {"NumeroAlignementPrev", "NumeroServicePrev"});
  FIndexNiveau = CreerIndex(false, {"NumeroNiveau"});
}

void TXiCoursPrevisionnel::DeclarerReferencements() {
  DeclarerReferencement("NumeroAlignementPrev", &FAlignements, true);
  DeclarerReferencement("NumeroNiveau", &FNiveaux, true);
  DeclarerReferencement("NumeroServicePrev", &FServices, true);
}

uint32_t TXiCoursPrevisionnel::CoursDeServiceEtAlignement(uint32_t AService, uint32_t AAlignement) {
  TypeCoursPrevisionnel cle;
  cle.NumeroServicePrev = AService;
  cle.NumeroAlignementPrev = AAlignement;
  return FIndexServiceAlignement->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiCoursPrevisionnel::CoursDAlignement(uint32_t AAlignement) {
  TypeCoursPrevisionnel cle;
  cle.NumeroAlignementPrev = AAlignement;
  return FIndexAlignementService->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiCoursPrevisionnel::CoursDeNiveau(uint32_t ANiveau) {
  TypeCoursPrevisionnel cle;
  cle.NumeroNiveau = ANiveau;
  return FIndexNiveau->NumerosPourCle(cle, 1);
}

bool TXiCoursPrevisionnel::AjouterComposition(TypeCoursPrevisionnel& ACours,
                                              const TypeCompositionCoursPrev& AComposition) {
  if (AComposition.NombreCours == 0 || !(AComposition.DureeCours.FValeur > 0)) return false;
  for (TypeCompositionCoursPrev& existante : ACours.ListeCompositions.FItems)
    if (existante.MemeGenre(AComposition)) {
      existante.NombreCours += AComposition.NombreCours;
      return true;
    }
  ACours.ListeCompositions.FItems.push_back(AComposition);
  return true;
}

void TXiCoursPrevisionnel::FusionnerCompositions(TypeCoursPrevisionnel& ACours,
                                                 const TypeListeCompositionCoursPrev& AListe1,
                                                 const TypeListeCompositionCoursPrev& AListe2,
                                                 const TypeListeCompositionCoursPrev& AListe3) {
  ACours.ListeCompositions.FItems.clear();
  for (const TypeListeCompositionCoursPrev* liste : {&AListe1, &AListe2, &AListe3})
    for (const TypeCompositionCoursPrev& composition : liste->FItems)
      AjouterComposition(ACours, composition);
}

void EnregistrerTableMrv_CoursPrevisionnel(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiCoursPrevisionnel>([](TBaseXi& ABase) {
    return CreerPossede<TXiCoursPrevisionnel>(TableDeBase<TXiAlignementPrevisionnel>(ABase),
                                              TableDeBase<TXiNiveau>(ABase),
                                              TableDeBase<TXiServicePrevisionnel>(ABase));
  });
}

}  // namespace calvane
