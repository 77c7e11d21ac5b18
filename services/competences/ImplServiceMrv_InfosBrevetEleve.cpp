/*
 * Creates, changes and deletes the pupils' brevet records, mostly through helpers shared with
 * other services. The array setters run the matching single setter for each number, so a rule
 * added to the single one holds for both. The attestation date is the setter that reaches beyond
 * its own row: it saves the record, then may pass it to RepercuterAttestation, which changes the
 * pupil's pillar results through their own service. Both steps run inside one EnTransaction call.
 * DeclarerProxies describes the parameters to the invocation layer by name.
 */
#include "services/competences/ImplServiceMrv_InfosBrevetEleve.h"

#include <algorithm>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"

namespace calvane {

TXiInfosBrevetEleve& TServiceInfosBrevetEleve::Infos() const {
  // The table is fetched from the base at each call; the service keeps no pointer to it.
  return TableDeBase<TXiInfosBrevetEleve>(Base());
}

void TServiceInfosBrevetEleve::CreerSurModele(TypeInfosBrevetEleve& AInfosBrevetEleve,
                                              uint32_t& ANumeroCree) {
  ANumeroCree = Infos().Creer(AInfosBrevetEleve);
}

void TServiceInfosBrevetEleve::Creer(uint32_t ANumeroEleve, uint32_t ANumeroPalier,
                                     uint32_t ANumeroRelationElevePilier, uint32_t& ANumeroCree) {
  // Starting from NouvelArticle gives the fields not set below, such as the attestation date and
  // the head's opinion, the values of a new row.
  TypeInfosBrevetEleve infos = Infos().NouvelArticle();
  infos.NumeroEleve = ANumeroEleve;
  infos.NumeroPalier = ANumeroPalier;
  infos.NumeroRelationElevePilier = ANumeroRelationElevePilier;
  ANumeroCree = Infos().Creer(infos);
}

void TServiceInfosBrevetEleve::ModifierRelationElevePilier(uint32_t ANumeroInfosBrevetEleve,
                                                           uint32_t ANumeroRelationElevePilier) {
  // The relation is checked before the record is touched. The setters below make no such check of
  // their own on the value they store.
  TableDeBase<TXiRelationElevePilierDeCompetence>(Base()).VerifierArticleExiste(
      ANumeroRelationElevePilier, true);
  // The lambda holds the new number by reference, so it has to run before this method returns.
  ModifierChampService(*this, Infos(), ANumeroInfosBrevetEleve, [&](TypeInfosBrevetEleve& AInfos) {
    AInfos.NumeroRelationElevePilier = ANumeroRelationElevePilier;
  });
}

void TServiceInfosBrevetEleve::ModifierEvaluationA2LangueRegionale(
    uint32_t ANumeroInfosBrevetEleve, uint32_t AEvaluationA2LangueRegionale) {
  ModifierChampService(
      *this, Infos(), ANumeroInfosBrevetEleve,
      [&](TypeInfosBrevetEleve& AInfos) {
        AInfos.EvaluationA2LangueRegionale = AEvaluationA2LangueRegionale;
      },
      true);
}

void TServiceInfosBrevetEleve::ModifierAvisChefDEtablissement(
    uint32_t ANumeroInfosBrevetEleve, uint32_t ANumeroAvisChefDEtablissement) {
  ModifierChampService(
      *this, Infos(), ANumeroInfosBrevetEleve,
      [&](TypeInfosBrevetEleve& AInfos) {
        AInfos.NumeroAvisChefDEtablissement = ANumeroAvisChefDEtablissement;
      },
      true);
}

// 0 stands for no level: the deletion of an acquisition level passes it through the array form to
// detach the records that used the level.
void TServiceInfosBrevetEleve::ModifierNiveauDAcquisitionSocle(
    uint32_t ANumeroInfosBrevetEleve, uint32_t ANumeroNiveauDAcquisitionSocle) {
  ModifierChampService(
      *this, Infos(), ANumeroInfosBrevetEleve,
      [&](TypeInfosBrevetEleve& AInfos) {
        AInfos.NumeroNiveauDAcquisitionSocle = ANumeroNiveauDAcquisitionSocle;
      },
      true);
}

TRef<IResultat> TServiceInfosBrevetEleve::ModifierNiveauDAcquisitionSocleTableau(
    const std::vector<uint32_t>& ATableauInfosBrevet, uint32_t ANumeroNiveauDAcquisitionSocle,
    TypeOptionOperationTableau AOption) {
  // Going through the single setter keeps its checks for each record. AOption governs what happens
  // after an error, and the outcome goes back to the caller.
  return ModifierTableauService(ATableauInfosBrevet, AOption, Infos(), [&](uint32_t AInfos) {
    ModifierNiveauDAcquisitionSocle(AInfos, ANumeroNiveauDAcquisitionSocle);
  });
}

void TServiceInfosBrevetEleve::ModifierDateAttestationSocle(uint32_t ANumeroInfosBrevetEleve,
                                                            TDateTime ADateAttestationSocle,
                                                            bool ARepercuterSurLesCompetences) {
  // The record and the pillar results are written in one transaction, so that a failure in the
  // second step does not leave a new date without its effects.
  EnTransaction([&]() -> TRef<IResultat> {
    // The row is read and written directly here, not through ModifierChampService, so the check
    // has to be made by hand and come first.
    VerifierArticleModifiable(*this, Infos(), ANumeroInfosBrevetEleve);
    TypeInfosBrevetEleve infos;
    Infos().LireArticle(ANumeroInfosBrevetEleve, infos);
    // Must be worked out before the next line overwrites the stored date. With 0 stored and 45000
    // given it is true; with 45000 stored and 45010 given it is false, as it is when 45000 is
    // replaced by 0.
    const bool nouvelle = infos.DateAttestationSocle == 0 && ADateAttestationSocle > 0;
    infos.DateAttestationSocle = ADateAttestationSocle;
    Infos().Modifier(ANumeroInfosBrevetEleve, infos);
    // The flag is tested first, so the stage is not looked up unless the caller asked for the
    // effect on the pillars.
    if (ARepercuterSurLesCompetences &&
        TableDeBase<TXiPalier>(Base()).EstPalier1a3(infos.NumeroPalier))
      RepercuterAttestation(infos, nouvelle, ADateAttestationSocle);
    return {};
  });
}

// Expects AInfos as already saved and runs inside the caller's transaction. ANouvelle selects
// marking as acquired; otherwise a date of 0 selects withdrawal.
void TServiceInfosBrevetEleve::RepercuterAttestation(const TypeInfosBrevetEleve& AInfos,
                                                     bool ANouvelle, TDateTime ADate) {
  // Moving an existing date, say from 45000 to 45010, stops here and leaves the pillar results and
  // their dates as they were.
  if (!ANouvelle && ADate != 0) return;
  TBaseXi& base = Base();
  auto& paliersPiliers = TableDeBase<TXiRelationPalierPilierDeCompetence>(base);
  const std::vector<uint32_t> lectureSeule =
      paliersPiliers.ListerPiliersOfficielsDuPalier(AInfos.NumeroPalier);
  // Without official pillars for the stage no relation could pass the filter below, so the rest is
  // skipped.
  if (lectureSeule.empty()) return;
  auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(base);
  auto& relations = TableDeBase<TXiRelationElevePilierDeCompetence>(base);
  // Changes go through the relation's service and not straight to its table, so that service's own
  // handling of a change applies.
  const TRef<IServiceRelationElevePilierDeCompetence> service =
      ServiceDe<IServiceRelationElevePilierDeCompetence>(*this);
  const uint32_t niveauAcquis = niveaux.NiveauAcquis();
  for (uint32_t relation :
       relations.ListerRelationsDeLEleveAuPalier(AInfos.NumeroEleve, AInfos.NumeroPalier)) {
    // The row is copied, so the tests below use the level it had before this pass changes it.
    const TypeRelationElevePilierDeCompetence article = relations.Donnees(relation);
    // Pillars outside the official list are left alone: with 3 and 5 in the list, a relation on
    // pillar 7 is skipped.
    if (std::find(lectureSeule.begin(), lectureSeule.end(), article.NumeroPilierDeCompetence) ==
        lectureSeule.end())
      continue;
    if (ANouvelle) {
      // A pillar already judged, either way, keeps its level and date; the attestation fills in
      // just the others.
      if (niveaux.EstAcquis(article.NumeroNiveauDAcquisition) ||
          niveaux.EstNonAcquis(article.NumeroNiveauDAcquisition))
        continue;
      service->ModifierNiveauDAcquisition(relation, niveauAcquis);
      // The pillar result takes the attestation's date, not the current day.
      service->ModifierDate(relation, ADate);
    } else if (niveaux.EstAcquis(article.NumeroNiveauDAcquisition)) {
      // Withdrawal goes by the present level alone: an acquired pillar returns to 0, whoever set
      // it, and another level stays. The pillar's date is not changed here.
      service->ModifierNiveauDAcquisition(relation, 0);
    }
  }
}

TRef<IResultat> TServiceInfosBrevetEleve::ModifierDateAttestationSocleTableau(
    const std::vector<uint32_t>& ATableauInfosBrevet, TDateTime ADateAttestationSocle,
    bool ARepercuterSurLesCompetences, TypeOptionOperationTableau AOption) {
  // Each record goes through the single method, which decides for itself whether the date is a
  // first one. Given 45010, a record holding 0 can mark pillars acquired, while one holding 45000
  // just gets the new date.
  return ModifierTableauService(ATableauInfosBrevet, AOption, Infos(), [&](uint32_t AInfos) {
    ModifierDateAttestationSocle(AInfos, ADateAttestationSocle, ARepercuterSurLesCompetences);
  });
}

void TServiceInfosBrevetEleve::Supprimer(uint32_t ANumeroInfosBrevetEleve) {
  // The table's Supprimer is called directly below, so the service's check has to come before it.
  VerifierArticleSupprimable(*this, Infos(), ANumeroInfosBrevetEleve);
  Infos().Supprimer(ANumeroInfosBrevetEleve);
}

// Method and parameter names are given as strings, which the compiler does not check against the
// signatures. Renaming a parameter or adding a method means updating this list as well.
void TServiceInfosBrevetEleve::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceInfosBrevetEleve>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  const TXiClientServeur_* infos = &Infos();
  // This parameter carries a whole record, so it is declared as an article; the ones below carry
  // row numbers.
  DeclarerArticleService(description, "CreerSurModele", "AInfosBrevetEleve", RuzBase(), infos);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), infos);
  for (const char* methode : {"ModifierRelationElevePilier", "ModifierEvaluationA2LangueRegionale",
                              "ModifierAvisChefDEtablissement", "ModifierNiveauDAcquisitionSocle",
                              "ModifierDateAttestationSocle", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroInfosBrevetEleve", RuzBase(), infos);
  // The suffix .Elements points at the numbers inside the vector rather than at the vector itself.
  for (const char* methode :
       {"ModifierNiveauDAcquisitionSocleTableau", "ModifierDateAttestationSocleTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauInfosBrevet.Elements", RuzBase(),
                                 infos);
  // A number that refers to another table is declared with that table, not with the brevet one,
  // since the same value names a different row in each.
  DeclarerNumeroArticleService(description, "Creer", "ANumeroEleve", RuzBase(),
                               &TableDeBase<TXiEleve>(base));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroPalier", RuzBase(),
                               &TableDeBase<TXiPalier>(base));
  for (const char* methode : {"Creer", "ModifierRelationElevePilier"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationElevePilier", RuzBase(),
                                 &TableDeBase<TXiRelationElevePilierDeCompetence>(base));
  DeclarerNumeroArticleService(description, "ModifierAvisChefDEtablissement",
                               "ANumeroAvisChefDEtablissement", RuzBase(),
                               &TableDeBase<TXiAvisChefDEtablissement>(base));
  for (const char* methode :
       {"ModifierNiveauDAcquisitionSocle", "ModifierNiveauDAcquisitionSocleTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroNiveauDAcquisitionSocle", RuzBase(),
                                 &TableDeBase<TXiNiveauDAcquisition>(base));
}

}  // namespace calvane
