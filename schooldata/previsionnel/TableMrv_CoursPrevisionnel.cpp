/*
 * Keeps how forecast teaching is cut into courses, a row belonging to one service or to a whole
 * alignment, with 0 in the field that does not apply. Pair lookups go through (service,
 * alignment), where service 0 finds the alignment's own row; the services and weighting of a
 * course are then worked out through the service table. The two static composition methods change
 * only the record they are given, so storing the result is left to the caller.
 */
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"

#include <algorithm>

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

uint32_t TXiCoursPrevisionnel::LireCoursDeServiceEtAlignement(uint32_t AService,
                                                              uint32_t AAlignement,
                                                              TypeCoursPrevisionnel& ACours) {
  const uint32_t numero = CoursDeServiceEtAlignement(AService, AAlignement);
  // ACours keeps its former contents when nothing is found, so the returned number has to be
  // tested before the record is used.
  if (numero != 0) ACours = Donnees(numero);
  return numero;
}

std::vector<uint32_t> TXiCoursPrevisionnel::ServicesDeCours(uint32_t ACours) {
  VerifierArticleExiste(ACours, false);
  const TypeCoursPrevisionnel& cours = Donnees(ACours);
  // The alignment wins when both numbers are set; a course with neither gives a list holding the
  // single number 0, not an empty list.
  if (cours.NumeroAlignementPrev != 0)
    return FServices.ServicesDAlignement(cours.NumeroAlignementPrev);
  return {cours.NumeroServicePrev};
}

uint32_t TXiCoursPrevisionnel::PonderationDeCours(const TypeCoursPrevisionnel& ACours) {
  uint32_t service = ACours.NumeroServicePrev;
  // The service comes first here, the reverse of ServicesDeCours: with service 4 and alignment 9
  // the weighting is that of 4, whatever services 9 has.
  if (service == 0 && ACours.NumeroAlignementPrev != 0) {
    const std::vector<uint32_t> services =
        FServices.ServicesDAlignement(ACours.NumeroAlignementPrev);
    // Services 12, 5 and 8 give 5, so the result does not depend on the list's order. On an empty
    // list min_element returns the end, which must not be dereferenced.
    if (!services.empty()) service = *std::min_element(services.begin(), services.end());
  }
  // The number may still be 0 or name a missing row, hence the test before Donnees.
  return FServices.ArticleExiste(service) ? FServices.Donnees(service).NumeroPonderation : 0;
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
      // A count of 2 joined by 3 of the same kind becomes 5 in place, so the kind keeps its
      // position in the list.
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
  // Cleared before the lists are read, so none of them may be ACours's own list, which would then
  // contribute nothing.
  ACours.ListeCompositions.FItems.clear();
  for (const TypeListeCompositionCoursPrev* liste : {&AListe1, &AListe2, &AListe3})
    for (const TypeCompositionCoursPrev& composition : liste->FItems)
      AjouterComposition(ACours, composition);
}

std::unique_ptr<TXiCoursPrevisionnel> TXiCoursPrevisionnel::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiCoursPrevisionnel>(TableDeBase<TXiAlignementPrevisionnel>(ABase),
                                            TableDeBase<TXiNiveau>(ABase),
                                            TableDeBase<TXiServicePrevisionnel>(ABase));
}

}  // namespace calvane
