/*
 * Implements the table of forecast structures. One index over eight fields serves both to find a
 * row by its full key and to list the rows of a level, while four single-field indexes serve the
 * searches by subject, sub-subject, discipline and weighting. The subject table is used twice, as
 * the target of two references and as the source of the forbidden value.
 */
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"

#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiStructurePRV::TXiStructurePRV(TXiDiscipline& ADisciplines, TXiMatiere& AMatieres,
                                 TXiNiveau& ANiveaux, TXiPonderation& APonderations)
    : FDisciplines(ADisciplines),
      FMatieres(AMatieres),
      FNiveaux(ANiveaux),
      FPonderations(APonderations) {
  // NumeroNiveau must stay first, because StructuresDeNiveau searches on it alone. The 8 in
  // StructureDeCle is the number of fields listed here, so the two must change together.
  FIndexCle = CreerIndex(true, {"NumeroNiveau", "NumeroMatiere", "Modalite", "NumeroSousMatiere",
                                "NumeroDiscipline", "GenreDuree", "DureeMEF", "NumeroPonderation"});
  FIndexMatiere = CreerIndex(false, {"NumeroMatiere"});
  FIndexDiscipline = CreerIndex(false, {"NumeroDiscipline"});
  FIndexSousMatiere = CreerIndex(false, {"NumeroSousMatiere"});
  FIndexPonderation = CreerIndex(false, {"NumeroPonderation"});
}

void TXiStructurePRV::DeclarerReferencements() {
  DeclarerReferencement("NumeroDiscipline", &FDisciplines, true);
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
  DeclarerReferencement("NumeroSousMatiere", &FMatieres, false);
  DeclarerReferencement("NumeroNiveau", &FNiveaux, true);
  DeclarerReferencement("NumeroPonderation", &FPonderations, false);
}

void TXiStructurePRV::DeclarerValeursInterdites() {
  // With no empty subject there is nothing to forbid. Going on would declare 0 as the forbidden
  // value, which is the default of both fields.
  if (FMatieres.MatiereVide() == 0) return;
  DeclarerValeurInterdite("NumeroMatiere", FMatieres.MatiereVide());
  DeclarerValeurInterdite("NumeroSousMatiere", FMatieres.MatiereVide());
}

uint32_t TXiStructurePRV::StructureDeCle(const TypeStructurePRV& ACle) {
  // The eight fields all count, so one left at its default is compared as such: a key with
  // NumeroPonderation at 0 does not find a row whose weighting is 5. Ident, EffectifReel,
  // NombreClasses and NombreGroupes are not part of the key.
  return FIndexCle->ChercherNumero(ACle, 8);
}

std::vector<uint32_t> TXiStructurePRV::StructuresDeNiveau(uint32_t ANiveau) {
  TypeStructurePRV cle;
  cle.NumeroNiveau = ANiveau;
  // Only the first of the eight fields is compared, so the level's rows come back whatever their
  // subject or duration.
  return FIndexCle->NumerosPourCle(cle, 1);
}

// Looks at NumeroMatiere only. Rows that have the subject as their sub-subject come from
// StructuresDeSousMatiere, so a caller who wants both must ask twice.
std::vector<uint32_t> TXiStructurePRV::StructuresDeMatiere(uint32_t AMatiere) {
  TypeStructurePRV cle;
  cle.NumeroMatiere = AMatiere;
  return FIndexMatiere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiStructurePRV::StructuresDeSousMatiere(uint32_t ASousMatiere) {
  TypeStructurePRV cle;
  cle.NumeroSousMatiere = ASousMatiere;
  return FIndexSousMatiere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiStructurePRV::StructuresDeDiscipline(uint32_t ADiscipline) {
  TypeStructurePRV cle;
  cle.NumeroDiscipline = ADiscipline;
  return FIndexDiscipline->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiStructurePRV::StructuresDePonderation(uint32_t APonderation) {
  TypeStructurePRV cle;
  cle.NumeroPonderation = APonderation;
  return FIndexPonderation->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiStructurePRV> TXiStructurePRV::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiStructurePRV>(
      TableDeBase<TXiDiscipline>(ABase), TableDeBase<TXiMatiere>(ABase),
      TableDeBase<TXiNiveau>(ABase), TableDeBase<TXiPonderation>(ABase));
}

}  // namespace calvane
