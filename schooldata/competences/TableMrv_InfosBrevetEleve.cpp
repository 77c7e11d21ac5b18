/*
 * Keeps at most one record per pupil and stage, with links to the head's opinion, the acquisition
 * level and the pupil's relation to a pillar. The methods for stage 3 ask the stage table for its
 * number on each call, then search by pupil and stage. A missing stage or row yields 0 or a blank
 * record, not an error. The LVE service is not read from this table: it is reached through the
 * pillar relation.
 */
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"

#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiInfosBrevetEleve::TXiInfosBrevetEleve(TXiPalier& APaliers,
                                         TXiRelationElevePilierDeCompetence& AElevesPiliers,
                                         TXiEleve& AEleves, TXiAvisChefDEtablissement& AAvis,
                                         TXiNiveauDAcquisition& ANiveauxDAcquisition)
    : FPaliers(APaliers),
      FElevesPiliers(AElevesPiliers),
      FEleves(AEleves),
      FAvis(AAvis),
      FNiveauxDAcquisition(ANiveauxDAcquisition) {
  // The pupil comes first, so this index also serves ListerParEleve; a search by stage alone
  // cannot use it and needs FIndexPalier.
  FIndexElevePalier = CreerIndex(true, {"NumeroEleve", "NumeroPalier"});
  FIndexAvis = CreerIndex(false, {"NumeroAvisChefDEtablissement"});
  FIndexNiveau = CreerIndex(false, {"NumeroNiveauDAcquisitionSocle"});
  FIndexPalier = CreerIndex(false, {"NumeroPalier"});
  FIndexRelation = CreerIndex(false, {"NumeroRelationElevePilier"});
}

uint32_t TXiInfosBrevetEleve::ChercherInfos(uint32_t AEleve, uint32_t APalier) {
  TypeInfosBrevetEleve cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroPalier = APalier;
  return FIndexElevePalier->ChercherNumero(cle);
}

std::vector<uint32_t> TXiInfosBrevetEleve::ListerParEleve(uint32_t AEleve) {
  TypeInfosBrevetEleve cle;
  cle.NumeroEleve = AEleve;
  // Matching on the pupil alone leaves the rows in the order of the second field: a pupil with
  // records for stages 2 and 3 gets stage 2 first.
  return FIndexElevePalier->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiInfosBrevetEleve::ListerParPalier(uint32_t APalier) {
  TypeInfosBrevetEleve cle;
  cle.NumeroPalier = APalier;
  return FIndexPalier->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiInfosBrevetEleve::ListerParAvis(uint32_t AAvis) {
  TypeInfosBrevetEleve cle;
  cle.NumeroAvisChefDEtablissement = AAvis;
  return FIndexAvis->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiInfosBrevetEleve::ListerParNiveauDAcquisition(uint32_t ANiveau) {
  TypeInfosBrevetEleve cle;
  cle.NumeroNiveauDAcquisitionSocle = ANiveau;
  return FIndexNiveau->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiInfosBrevetEleve::ListerParRelationElevePilier(uint32_t ARelation) {
  TypeInfosBrevetEleve cle;
  cle.NumeroRelationElevePilier = ARelation;
  return FIndexRelation->NumerosPourCle(cle, 1);
}

uint32_t TXiInfosBrevetEleve::GetRelationElevePilier(uint32_t AEleve, uint32_t APalier) {
  // The methods for stage 3 pass on what GetPalier3 returns without testing it, so this check is
  // what stops a stage number of 0 before the look-up.
  if (AEleve == 0 || APalier == 0) return 0;
  const uint32_t infos = ChercherInfos(AEleve, APalier);
  // A result of 0 covers two cases, no record for the pair or a record without a relation;
  // ChercherInfos tells them apart.
  return infos != 0 ? Donnees(infos).NumeroRelationElevePilier : 0;
}

uint32_t TXiInfosBrevetEleve::ServiceLVEDuPalier(uint32_t AEleve, uint32_t APalier) {
  // A relation of 0 is passed on as it is, so the relation table's answer for number 0 becomes the
  // result.
  return FElevesPiliers.GetService(GetRelationElevePilier(AEleve, APalier));
}

TypeInfosBrevetEleve TXiInfosBrevetEleve::InfosPalier3(uint32_t AEleve) {
  const uint32_t palier3 = FPaliers.GetPalier3();
  if (AEleve == 0 || palier3 == 0) return {};
  const uint32_t infos = ChercherInfos(AEleve, palier3);
  // The record is returned as a copy, so changing it leaves the table as it was. The blank one
  // lets the getters below read a field without testing whether a row was found.
  return infos != 0 ? Donnees(infos) : TypeInfosBrevetEleve{};
}

uint32_t TXiInfosBrevetEleve::ChercherInfosPalier3(uint32_t AEleve) {
  const uint32_t palier3 = FPaliers.GetPalier3();
  // This gives the row number where InfosPalier3 gives the contents, and it tests the stage but
  // not the pupil.
  return palier3 != 0 ? ChercherInfos(AEleve, palier3) : 0;
}

uint32_t TXiInfosBrevetEleve::GetAvisPalier3(uint32_t AEleve) {
  // Each of these getters repeats the search and copies a whole record to read one field; a caller
  // that needs several does better to call InfosPalier3 once.
  return InfosPalier3(AEleve).NumeroAvisChefDEtablissement;
}

uint32_t TXiInfosBrevetEleve::GetRelationElevePilierPalier3(uint32_t AEleve) {
  return GetRelationElevePilier(AEleve, FPaliers.GetPalier3());
}

uint32_t TXiInfosBrevetEleve::ServiceLVEDuPalier3(uint32_t AEleve) {
  return ServiceLVEDuPalier(AEleve, FPaliers.GetPalier3());
}

uint32_t TXiInfosBrevetEleve::GetEvaluationA2LangueRegionalePalier3(uint32_t AEleve) {
  return InfosPalier3(AEleve).EvaluationA2LangueRegionale;
}

uint32_t TXiInfosBrevetEleve::GetNiveauDAcquisitionSoclePalier3(uint32_t AEleve) {
  return InfosPalier3(AEleve).NumeroNiveauDAcquisitionSocle;
}

TDateTime TXiInfosBrevetEleve::GetDateAttestationSoclePalier3(uint32_t AEleve) {
  // A pupil without a record gets the blank record's date, so the result alone does not show
  // whether a record exists.
  return InfosPalier3(AEleve).DateAttestationSocle;
}

void TXiInfosBrevetEleve::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroPalier", &FPaliers, false);
  DeclarerReferencement("NumeroAvisChefDEtablissement", &FAvis, true);
  DeclarerReferencement("NumeroNiveauDAcquisitionSocle", &FNiveauxDAcquisition, true);
  DeclarerReferencement("NumeroRelationElevePilier", &FElevesPiliers, true);
}

std::unique_ptr<TXiInfosBrevetEleve> TXiInfosBrevetEleve::CreerDansBase(TBaseXi& ABase) {
  // The tables are passed in the order of the constructor's parameters; a new dependency has to be
  // added at the same place in both.
  return CreerPossede<TXiInfosBrevetEleve>(
      TableDeBase<TXiPalier>(ABase), TableDeBase<TXiRelationElevePilierDeCompetence>(ABase),
      TableDeBase<TXiEleve>(ABase), TableDeBase<TXiAvisChefDEtablissement>(ABase),
      TableDeBase<TXiNiveauDAcquisition>(ABase));
}

}  // namespace calvane
