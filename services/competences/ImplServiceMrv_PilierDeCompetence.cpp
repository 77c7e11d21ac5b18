/*
 * Keeps the competence pillars: creation with a check of the rank, edits of one field at a time,
 * exchange of ranks and deletion. Deletion is the heavy path: it clears the dependents through
 * their own services, unlinks the meta subjects, removes the row, then closes the gaps among the
 * positive ranks by way of ModifierOrdre. All of that runs in a single transaction.
 */
#include "services/competences/ImplServiceMrv_PilierDeCompetence.h"

#include <algorithm>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/matieres/ServiceMetaMatiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/competences/RangsCompetences.h"
#include "services/competences/ServiceMrv_ElementPilierDeCompetence.h"
#include "services/structure/ServiceMrv_RelationClassePilierDeCompetence.h"
#include "services/structure/TableStockeeService.h"
#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"
#include "storage/tables/competences/ServiceRelationPalierPilierDeCompetence.h"

namespace calvane {

namespace {

// A pillar with this rank stands outside the numbered sequence; it is the one value below 1 that
// the creations accept.
constexpr int32_t kRangHorsSequence = -99;

// Ranks 1, 2 and up pass, and so does -99; 0 or -5 throws.
void VerifierRang(int32_t AOrdre) {
  if (AOrdre < 1 && AOrdre != kRangHorsSequence) throw EOrdrePlusPetitQueUn();
}

}  // namespace

TXiPilierDeCompetence& TServicePilierDeCompetence::Piliers() const {
  return TableDeBase<TXiPilierDeCompetence>(Base());
}

void TServicePilierDeCompetence::CreerSurModele(TypePilierDeCompetence& APilierDeCompetence,
                                                uint32_t& ANumeroCree) {
  // The check comes before the table is touched, so a refused rank creates nothing.
  VerifierRang(APilierDeCompetence.Ordre);
  ANumeroCree = Piliers().Creer(APilierDeCompetence);
}

void TServicePilierDeCompetence::Creer(const std::string& ALibelle,
                                       const std::string& ALibelleCourt, const std::string& ACode,
                                       int32_t AOrdre, TypeOrigineCreationPilier AOrigineCreation,
                                       bool ADepuisXML, uint32_t& ANumeroCree) {
  VerifierRang(AOrdre);
  // Fields not listed below keep what the table puts in a new row.
  TypePilierDeCompetence pilier = Piliers().NouvelArticle();
  pilier.Libelle = ALibelle;
  pilier.LibelleCourt = ALibelleCourt;
  pilier.Code = ACode;
  pilier.Ordre = AOrdre;
  pilier.OrigineCreation = AOrigineCreation;
  pilier.DepuisXML = ADepuisXML;
  ANumeroCree = Piliers().Creer(pilier);
}

void TServicePilierDeCompetence::ModifierCode(uint32_t ANumeroPilierDeCompetence,
                                              const std::string& ACode) {
  ModifierChampService(
      *this, Piliers(), ANumeroPilierDeCompetence,
      [&](TypePilierDeCompetence& APilier) { APilier.Code = ACode; }, true);
}

void TServicePilierDeCompetence::ModifierLibelle(uint32_t ANumeroPilierDeCompetence,
                                                 const std::string& ALibelle) {
  ModifierChampService(
      *this, Piliers(), ANumeroPilierDeCompetence,
      [&](TypePilierDeCompetence& APilier) { APilier.Libelle = ALibelle; }, true);
}

void TServicePilierDeCompetence::ModifierLibelleCourt(uint32_t ANumeroPilierDeCompetence,
                                                      const std::string& ALibelleCourt) {
  ModifierChampService(
      *this, Piliers(), ANumeroPilierDeCompetence,
      [&](TypePilierDeCompetence& APilier) { APilier.LibelleCourt = ALibelleCourt; }, true);
}

void TServicePilierDeCompetence::ModifierOrdre(uint32_t ANumeroPilierDeCompetence, int32_t AOrdre) {
  // Supprimer also comes through here for each rank it moves, so a renumbering follows the same
  // path as a caller's own edit.
  ModifierChampService(
      *this, Piliers(), ANumeroPilierDeCompetence,
      [&](TypePilierDeCompetence& APilier) { APilier.Ordre = AOrdre; }, true);
}

void TServicePilierDeCompetence::EchangerOrdre(uint32_t ANumeroPilierA, uint32_t ANumeroPilierB) {
  EchangerRangs(*this, Piliers(), &TypePilierDeCompetence::Ordre, ANumeroPilierA, ANumeroPilierB,
                INT32_MIN);
}

void TServicePilierDeCompetence::Supprimer(uint32_t ANumeroPilierDeCompetence) {
  const uint32_t pilier = ANumeroPilierDeCompetence;
  TBaseXi& base = Base();
  auto& piliers = Piliers();
  // Both checks come before the transaction opens, so a pillar that is missing or may not be
  // deleted is refused with nothing changed.
  piliers.VerifierArticleExiste(pilier, false);
  VerifierArticleSupprimable(*this, piliers, pilier);
  EnTransaction([&]() -> TRef<IResultat> {
    // Class relations go first because their service also deletes the matching relations of the
    // classes' pupils. The pupil list that follows is read afterwards and so holds just those that
    // remain.
    if (const auto classes =
            TableDeBase<TXiRelationClassePilierDeCompetence>(base).ListerRelationsDuPilier(pilier);
        !classes.empty())
      ServiceDe<IServiceRelationClassePilierDeCompetence>(*this)->SupprimerTableau(
          classes, OOT_AnnulerSiErreur);
    if (const auto eleves =
            TableDeBase<TXiRelationElevePilierDeCompetence>(base).ListerRelationsDuPilier(pilier);
        !eleves.empty())
      ServiceDe<IServiceRelationElevePilierDeCompetence>(*this)->SupprimerTableau(
          eleves, true, OOT_AnnulerSiErreur);
    if (const auto elements =
            TableDeBase<TXiElementPilierDeCompetence>(base).ListerElementsDuPilier(pilier);
        !elements.empty())
      ServiceDe<IServiceElementPilierDeCompetence>(*this)->SupprimerTableau(elements,
                                                                            OOT_AnnulerSiErreur);
    // Meta subjects outlive the pillar: they are not deleted, and their link is set to 0, meaning
    // no pillar. Each number is checked for existence before its row is read.
    auto& metas = TableDeBase<TXiMetaMatiere>(base);
    for (uint32_t meta : metas.ListeNumeros())
      if (metas.ArticleExiste(meta) && metas.Donnees(meta).NumeroPilierDeCompetence == pilier)
        ServiceDe<IServiceMetaMatiere>(*this)->ModifierPilierDeCompetence(meta, 0);
    for (uint32_t placement :
         TableDeBase<TXiRelationPalierPilierDeCompetence>(base).ListerRelationsDuPilier(pilier))
      ServiceDe<IServiceRelationPalierPilierDeCompetence>(*this)->Supprimer(placement);
    // The row goes once its dependents have been dealt with, and before the ranks are collected,
    // so that its own rank leaves a gap to close.
    piliers.Supprimer(pilier);
    // The ranks left are numbered again; a rank of 0 or less keeps its place outside the
    // sequence.
    std::vector<uint32_t> parRang;
    // The numbers are copied into a separate list, so the rank changes made below do not disturb
    // the walk.
    for (uint32_t numero : piliers.ListeNumeros())
      if (piliers.ArticleExiste(numero)) parRang.push_back(numero);
    // The sort is stable, so pillars of equal rank stay in the order the table lists them.
    std::stable_sort(parRang.begin(), parRang.end(), [&](uint32_t AA, uint32_t AB) {
      return piliers.Donnees(AA).Ordre < piliers.Donnees(AB).Ordre;
    });
    // With ranks -99, 1, 3 and 5 left, -99 is skipped, 1 stays, 3 becomes 2 and 5 becomes 3. Going
    // upwards matters: when the positive ranks are distinct, each new rank is already free at the
    // moment it is written.
    int32_t compteur = 1;
    for (uint32_t numero : parRang) {
      // Skipping before the increment means that a pillar outside the sequence uses up no rank.
      if (piliers.Donnees(numero).Ordre <= 0) continue;
      // Pillars already at the right rank are left alone, which spares a needless modification.
      if (piliers.Donnees(numero).Ordre != compteur) ModifierOrdre(numero, compteur);
      ++compteur;
    }
    return {};
  });
}

TRef<IResultat> TServicePilierDeCompetence::SupprimerTableau(
    const std::vector<uint32_t>& ATableauPiliersDeCompetence, TypeOptionOperationTableau AOption) {
  // Every deletion renumbers what is left, so ranks may shift several times during one batch. The
  // array holds pillar numbers, not ranks, and is not affected by this.
  return SupprimerTableauService(ATableauPiliersDeCompetence, AOption, Piliers(),
                                 [&](uint32_t APilier) { Supprimer(APilier); });
}

void TServicePilierDeCompetence::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServicePilierDeCompetence>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // One table serves every declaration below, since each declared parameter is a pillar or a
  // pillar number.
  const TXiClientServeur_* piliers = &Piliers();
  DeclarerArticleService(description, "CreerSurModele", "APilierDeCompetence", RuzBase(), piliers);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), piliers);
  for (const char* methode :
       {"ModifierCode", "ModifierLibelle", "ModifierLibelleCourt", "ModifierOrdre", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroPilierDeCompetence", RuzBase(),
                                 piliers);
  for (const char* parametre : {"ANumeroPilierA", "ANumeroPilierB"})
    DeclarerNumeroArticleService(description, "EchangerOrdre", parametre, RuzBase(), piliers);
  DeclarerNumeroArticleService(description, "SupprimerTableau",
                               "ATableauPiliersDeCompetence.Elements", RuzBase(), piliers);
}

}  // namespace calvane
