/*
 * Carries the stored durations of one table at a time to the new grid: a row is copied, its
 * durations are recomputed on the copy, and the copy or the new value is written back. The
 * rounding comes from FAux, except for travel times, which are rounded here against the base's
 * current place length. Course compositions have to be converted before the forecast teachers,
 * whose durations are added up again from the courses. A method whose main table is absent returns
 * without doing anything. Row updates are caught one row at a time, so a refused row does not stop
 * the loop.
 */
#include "services/conversion/ConversionDurees.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/Requetes_Previsionnels.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationDisciplineStructurePRV.h"
#include "schooldata/previsionnel/TableMrv_RelationProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/salles/TableMrv_TrajetSite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/conversion/AuxServiceMrv_GestionConversionBase.h"
#include "services/interfaces/salles/ServiceTrajetSite.h"
#include "storage/tables/eleves/ServiceContrainteMatiereClasse.h"

namespace calvane {

namespace {

// The nearest whole number of places, halves to even: durations are binary fractions of a day,
// so a ratio a hair from a half is that half.
TypeDuree ArrondiAuxPlaces(TypeDuree ADuree, TypeDuree APlace) {
  // A zero, negative or NaN place length gives no usable ratio, so the duration comes back as it
  // was.
  if (!(static_cast<double>(APlace) > 0)) return ADuree;
  double rapport = ADuree / APlace;
  // Snapping to the nearest half comes before the rounding because noise would otherwise decide
  // the side: 3.4999999999 becomes 3.5 and rounds to 4 instead of 3, while 2.5000000001 becomes
  // 2.5 and rounds to 2 instead of 3.
  const double demis = std::round(rapport * 2) / 2;
  if (std::abs(rapport - demis) < 1e-9) rapport = demis;
  return std::nearbyint(rapport) * APlace;
}

}  // namespace

// A travel time is a real length, so it is rounded to the new place but not rescaled. On 60-minute
// places, 40 minutes become 60 and 20 minutes become 0.
void TConversionDurees::ConvertirTrajetsSites() {
  auto* table = TableDeBaseSiPresente<TXiTrajetSite>(FBase);
  const auto service = ServiceDeBase<IServiceTrajetSite>(&FBase);
  if (!table || !service) return;
  const TypeDuree place = ParametresDeBase<TParametresGrille>(FBase).GetDureePlace();
  for (const uint32_t numero : table->ListeNumeros()) {
    if (!table->ArticleExiste(numero)) continue;
    const TypeDuree duree = ArrondiAuxPlaces(table->Donnees(numero).DureeTrajet, place);
    try {
      service->ModifierDureeTrajet(numero, duree);
    } catch (const Exception&) {
      // The travel time keeps its old length.
    }
  }
}

// The maximum is a count of places, not a length, so it goes through DureeCorrespondante.
void TConversionDurees::ConvertirContraintesMatiereClasse() {
  auto* table = TableDeBaseSiPresente<TXiContrainteMatiereClasse>(FBase);
  const auto service = ServiceDeBase<IServiceContrainteMatiereClasse>(&FBase);
  if (!table || !service) return;
  // The service writes a constraint and its mirror together: the mirror is not converted twice.
  std::set<uint32_t> faites;
  for (const uint32_t numero : table->ListeNumeros()) {
    if (!table->ArticleExiste(numero) || faites.count(numero)) continue;
    const TypeContrainteMatiereClasse contrainte = table->Donnees(numero);
    // The mirror is noted before the write, so it is skipped even when the service refuses this
    // constraint.
    if (const uint32_t symetrique = table->TrouverContrainteSymetrique(contrainte))
      faites.insert(symetrique);
    try {
      // Rounding is downwards: 5 places of 30 minutes become 2 places of 60. The floor at 0 keeps
      // a negative result from wrapping to a huge maximum in the unsigned cast.
      service->ModifierMaxHeures(
          numero, static_cast<uint32_t>(std::max(
                      0, FAux.DureeCorrespondante(static_cast<int32_t>(contrainte.MaxHeures)))));
    } catch (const Exception&) {
      // The constraint keeps its old maximum.
    }
  }
}

void TConversionDurees::ConvertirCoursPrevisionnels() {
  auto* table = TableDeBaseSiPresente<TXiCoursPrevisionnel>(FBase);
  if (!table) return;
  for (const uint32_t numero : table->ListeNumeros()) {
    if (!table->ArticleExiste(numero)) continue;
    TypeCoursPrevisionnel cours = table->Donnees(numero);
    // The old compositions are copied first because the course's own list is emptied and filled
    // again in the loop below.
    const std::vector<TypeCompositionCoursPrev> anciennes = cours.ListeCompositions.FItems;
    cours.ListeCompositions.FItems.clear();
    for (TypeCompositionCoursPrev composition : anciennes) {
      // The loop variable is a copy, so the cut changes neither the saved list nor the stored row.
      // Each composition then goes back through AjouterComposition, since lengths that differed
      // before may be equal after the cut.
      FAux.TronquerLaDureeSuivantPasHoraire(composition.DureeCours);
      TXiCoursPrevisionnel::AjouterComposition(cours, composition);
    }
    try {
      table->Modifier(numero, cours);
    } catch (const Exception&) {
      // The course keeps its old compositions.
    }
  }
}

// Durations are rebuilt from the courses rather than converted from the old value, so this must
// follow ConvertirCoursPrevisionnels. Group sums also read the courses, not the teacher rows,
// which makes the order of the rows irrelevant.
void TConversionDurees::ConvertirProfesseursPrevisionnels() {
  auto* table = TableDeBaseSiPresente<TXiProfesseurPrevisionnel>(FBase);
  auto* arbre = TableDeBaseSiPresente<TXiRelationProfesseurPrevisionnel>(FBase);
  auto* requetes = RequetesDeBaseMrv<TRequetesPrevisionnels>(FBase);
  if (!table || !arbre || !requetes) return;
  // A row without a course yields the default-constructed duration.
  const auto dureeDeCours = [&](uint32_t AProfesseur) {
    TypeDuree duree;
    if (const uint32_t cours = requetes->CoursPrevDeProfesseurPrev(AProfesseur))
      requetes->DureeDeCoursPrevParNumero(cours, true, duree);
    return duree;
  };
  for (const uint32_t numero : table->ListeNumeros()) {
    if (!table->ArticleExiste(numero)) continue;
    TypeProfesseurPrevisionnel professeur = table->Donnees(numero);
    try {
      TypeDuree duree;
      if (professeur.NumeroAlignementMatiere != 0) {
        duree = dureeDeCours(numero);
      } else {
        // Descendants whose alignment number is zero add nothing to the sum, so a group below this
        // one is not counted on top of its teachers.
        for (const uint32_t descendant : arbre->Descendants(numero))
          if (table->Donnees(descendant).NumeroAlignementMatiere != 0)
            duree = duree + dureeDeCours(descendant);
      }
      if (duree == professeur.Duree) continue;
      professeur.Duree = duree;
      table->Modifier(numero, professeur);
    } catch (const Exception&) {
      // The row keeps its old duration.
    }
  }
}

// The duration is part of what identifies a structure, so two structures that differed by it alone
// can coincide once cut. In that case the one being converted is merged into the one already
// there.
void TConversionDurees::ConvertirStructuresPRV() {
  auto* table = TableDeBaseSiPresente<TXiStructurePRV>(FBase);
  if (!table) return;
  auto* disciplines = TableDeBaseSiPresente<TXiRelationDisciplineStructurePRV>(FBase);
  auto* liens = TableDeBaseSiPresente<TXiRelationStructureMatiereMEF>(FBase);
  std::vector<uint32_t> fusionnees;
  for (const uint32_t numero : table->ListeNumeros()) {
    if (!table->ArticleExiste(numero)) continue;
    TypeStructurePRV structure = table->Donnees(numero);
    // Only a structure whose duration was really cut goes on to the key search and the write.
    if (!FAux.TronquerLaDureeSuivantPasHoraire(structure.DureeMEF)) continue;
    try {
      // The search uses the copy with its new duration. Zero or the structure's own number means
      // that no other row holds this key, and a plain update is enough.
      const uint32_t existante = table->StructureDeCle(structure);
      if (existante == 0 || existante == numero) {
        table->Modifier(numero, structure);
        continue;
      }
      // The structure is now the same as another: its links go to it and it goes.
      if (disciplines)
        for (const uint32_t lien : disciplines->RelationsDeStructure(numero)) {
          TypeRelationDisciplineStructurePRV ligne = disciplines->Donnees(lien);
          ligne.NumeroStructure = existante;
          disciplines->Modifier(lien, ligne);
        }
      if (liens)
        for (const uint32_t lien : liens->RelationsDeStructure(numero)) {
          TypeRelationStructureMatiereMEF ligne = liens->Donnees(lien);
          ligne.NumeroStructure = existante;
          liens->Modifier(lien, ligne);
        }
      // Reached only once the links have been moved: if one of those writes throws, the structure
      // is not listed and will not be deleted while links still point to it.
      fusionnees.push_back(numero);
    } catch (const Exception&) {
      // The structure keeps its old duration.
    }
  }
  // Deletion waits until the main loop is over, and it runs outside the try block, so a failure
  // here leaves the method.
  for (const uint32_t numero : fusionnees)
    if (table->ArticleExiste(numero)) table->Supprimer(numero);
}

void TConversionDurees::ConvertirRelationsMatiereMEF() {
  auto* table = TableDeBaseSiPresente<TXiRelationMatiereMEF>(FBase);
  if (!table) return;
  for (const uint32_t numero : table->ListeNumeros()) {
    if (!table->ArticleExiste(numero)) continue;
    TypeRelationMatiereMEF relation = table->Donnees(numero);
    bool change = false;
    // The pointers aim at the local copy, so the six durations reach the table in a single write
    // and are accepted or refused together.
    for (TypeDuree* duree :
         {&relation.DureeMinimum, &relation.DureeMaximum, &relation.DureeDedoublee,
          &relation.DureeClasseEtablissement, &relation.DureeDedoubleeEtablissement,
          &relation.DureeReduiteEtablissement}) {
      const TypeDuree avant = *duree;
      FAux.TronquerLaDureeSuivantPasHoraire(*duree);
      // Comparing values also catches a duration that was rescaled without being cut, which the
      // return value of the truncation does not report.
      change = change || !(avant == *duree);
    }
    if (!change) continue;
    try {
      table->Modifier(numero, relation);
    } catch (const Exception&) {
      // The relation keeps its old durations.
    }
  }
}

void TConversionDurees::ConvertirServicesPrevisionnels() {
  auto* table = TableDeBaseSiPresente<TXiServicePrevisionnel>(FBase);
  if (!table) return;
  for (const uint32_t numero : table->ListeNumeros()) {
    if (!table->ArticleExiste(numero)) continue;
    TypeServicePrevisionnel service = table->Donnees(numero);
    bool change = false;
    // Works as in ConvertirRelationsMatiereMEF: the three durations change on the copy, and an
    // unchanged service is not written.
    for (TypeDuree* duree :
         {&service.DureeClasse, &service.DureeDedoublee, &service.DureeReduite}) {
      const TypeDuree avant = *duree;
      FAux.TronquerLaDureeSuivantPasHoraire(*duree);
      change = change || !(avant == *duree);
    }
    if (!change) continue;
    try {
      table->Modifier(numero, service);
    } catch (const Exception&) {
      // The service keeps its old durations.
    }
  }
}

}  // namespace calvane
