/*
 * Manages the links between a medical file and the medical items recorded in it, each with a
 * reminder date and a confidentiality flag. Some operations take a link number, others a file
 * number, and others a pupil number that DossierDEleve turns into a file. Creations from a file
 * and an item all pass through Creer, then CreerSurModele, which inserts the row in a transaction.
 * The pupil-level update may first create the file, then removes items and adds others.
 */
#include "services/viescolaire/ImplServiceMrv_RelationDossierInfoMedical.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "schooldata/eleves/TableMrv_RelationDossierInfoMedical.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/viescolaire/ServiceDossierMedical.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiRelationDossierInfoMedical& TServiceRelationDossierInfoMedical::Relations() const {
  return TableDeBase<TXiRelationDossierInfoMedical>(Base());
}

// Returns 0 both for an unknown pupil and for a pupil without a file, so a caller cannot tell the
// two apart from the result.
uint32_t TServiceRelationDossierInfoMedical::DossierDEleve(uint32_t AEleve) const {
  auto& eleves = TableDeBase<TXiEleve>(Base());
  return eleves.ArticleExiste(AEleve) ? eleves.Donnees(AEleve).NumeroDossierMedical : 0;
}

void TServiceRelationDossierInfoMedical::CreerSurModele(
    TypeRelationDossierInfoMedical& ARelationDossierInfoMedical, uint32_t& ANumeroCree) {
  // Cleared first so that a creation that throws leaves 0 in the caller's variable and not an
  // earlier number.
  ANumeroCree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    ANumeroCree = Relations().Creer(ARelationDossierInfoMedical);
    return {};
  });
}

void TServiceRelationDossierInfoMedical::Creer(uint32_t ANumeroDossierMedical,
                                               uint32_t ANumeroInfoMedicale,
                                               uint32_t& ANumeroCree) {
  // File and item are both checked before the row is prepared, so a link made here starts from two
  // existing ends.
  TableDeBase<TXiDossierMedical>(Base()).VerifierArticleExiste(ANumeroDossierMedical, false);
  TableDeBase<TXiInfoMedicale>(Base()).VerifierArticleExiste(ANumeroInfoMedicale, false);
  TypeRelationDossierInfoMedical relation = Relations().NouvelArticle();
  relation.NumeroDossierMedical = ANumeroDossierMedical;
  relation.NumeroInfoMedicale = ANumeroInfoMedicale;
  CreerSurModele(relation, ANumeroCree);
}

void TServiceRelationDossierInfoMedical::ModifierDateRappel(
    uint32_t ANumeroRelationDossierInfoMedical, TDateTime ADateRappel) {
  ModifierChampService(
      *this, Relations(), ANumeroRelationDossierInfoMedical,
      [&](TypeRelationDossierInfoMedical& ARelation) { ARelation.DateRappel = ADateRappel; });
}

void TServiceRelationDossierInfoMedical::ModifierConfidentialite(
    uint32_t ANumeroRelationDossierInfoMedical, bool AConfidentiel) {
  ModifierChampService(
      *this, Relations(), ANumeroRelationDossierInfoMedical,
      [&](TypeRelationDossierInfoMedical& ARelation) { ARelation.Confidentiel = AConfidentiel; });
}

void TServiceRelationDossierInfoMedical::ModifierConfidentialiteDesInfosMedicalesDeLEleve(
    uint32_t ANumeroEleve, bool AConfidentiel) {
  EnTransaction([&]() -> TRef<IResultat> {
    // A pupil without a file has no links to change, and the call then ends without doing
    // anything.
    if (const uint32_t dossier = DossierDEleve(ANumeroEleve); dossier != 0)
      for (uint32_t relation : Relations().RelationsDeDossier(dossier))
        ModifierConfidentialite(relation, AConfidentiel);
    return {};
  });
}

TRef<IResultat> TServiceRelationDossierInfoMedical::CreerTableau(
    uint32_t ANumeroDossierMedical, const std::vector<uint32_t>& ATableauInfoMedicale,
    TypeOptionOperationTableau AOption) {
  TableDeBase<TXiDossierMedical>(Base()).VerifierArticleExiste(ANumeroDossierMedical, false);
  // The elements are item numbers, so they are matched against the item table even though it is
  // links that get created.
  return CreerTableauService(ATableauInfoMedicale, AOption, TableDeBase<TXiInfoMedicale>(Base()),
                             [&](uint32_t AInfo) {
                               // The new link's number is needed only to satisfy Creer's output
                               // parameter and is dropped after each element.
                               uint32_t cree = 0;
                               Creer(ANumeroDossierMedical, AInfo, cree);
                             });
}

void TServiceRelationDossierInfoMedical::ModifierInfosMedicalesDeLEleve(
    uint32_t ANumeroEleve, const std::vector<uint32_t>& ATableauInfosMedicalesAAjouter,
    const std::vector<uint32_t>& ATableauInfosMedicalesAEnlever,
    TypeOptionOperationTableau AOption) {
  // Creating the file, attaching it to the pupil, removing and adding share one transaction, as a
  // stop midway could otherwise leave a new file with only part of its items.
  EnTransaction([&]() -> TRef<IResultat> {
    uint32_t dossier = DossierDEleve(ANumeroEleve);
    // A first entry for a pupil creates the file. Creer writes the new number into dossier, which
    // ModifierDossierMedical then needs to attach the file to the pupil, and the steps below use
    // it too.
    if (dossier == 0) {
      ServiceDe<IServiceDossierMedical>(*this)->Creer("", dossier);
      ServiceDe<IServiceEleve>(*this)->ModifierDossierMedical(ANumeroEleve, dossier);
    }
    // Covers both routes: the number just created and the one read from the pupil's row, which
    // must still name an existing file.
    TableDeBase<TXiDossierMedical>(Base()).VerifierArticleExiste(dossier, false);
    // The array holds item numbers, not link numbers, so each one is turned into the link that
    // joins it to this file before deletion.
    ModifierTableauService(
        ATableauInfosMedicalesAEnlever, AOption, TableDeBase<TXiInfoMedicale>(Base()),
        [&](uint32_t AInfo) {
          // An item the pupil does not have is passed over.
          if (const uint32_t lien = Relations().RelationDeDossierEtInfo(dossier, AInfo); lien != 0)
            Supprimer(lien);
        });
    // Adding comes after removing, which settles an item present in both lists. With 3 and 8 on
    // file, removing 3 and 8 and adding 3 leaves only 3, on a new row that does not carry over the
    // old reminder date or confidentiality.
    CreerTableau(dossier, ATableauInfosMedicalesAAjouter, AOption);
    return {};
  });
}

void TServiceRelationDossierInfoMedical::Supprimer(uint32_t ANumeroRelationDossierInfoMedical) {
  // No lambda is passed to release other rows, unlike a deletion where pupils point to the row.
  SupprimerArticleService(*this, Relations(), ANumeroRelationDossierInfoMedical);
}

TRef<IResultat> TServiceRelationDossierInfoMedical::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsDossierInfoMedical,
    TypeOptionOperationTableau AOption) {
  // Here the elements are link numbers, hence the link table, where the removal by pupil above
  // takes item numbers.
  return SupprimerTableauService(ATableauRelationsDossierInfoMedical, AOption, Relations(),
                                 [&](uint32_t ARelation) { Supprimer(ARelation); });
}

void TServiceRelationDossierInfoMedical::DeclarerProxies() {
  // The keys separate four kinds of number. Two arrays of the same method both hold items, while
  // the array of SupprimerTableau holds links.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "RelationDossierInfoMedical"},
      {"Creer", "ANumeroDossierMedical", "DossierMedical"},
      {"Creer", "ANumeroInfoMedicale", "InfoMedicale"},
      {"Creer", "ANumeroCree", "RelationDossierInfoMedical"},
      {"ModifierDateRappel", "ANumeroRelationDossierInfoMedical", "RelationDossierInfoMedical"},
      {"ModifierConfidentialite", "ANumeroRelationDossierInfoMedical",
       "RelationDossierInfoMedical"},
      {"ModifierConfidentialiteDesInfosMedicalesDeLEleve", "ANumeroEleve", "Eleve"},
      {"CreerTableau", "ANumeroDossierMedical", "DossierMedical"},
      {"CreerTableau", "ATableauInfoMedicale.Elements", "InfoMedicale"},
      {"ModifierInfosMedicalesDeLEleve", "ANumeroEleve", "Eleve"},
      {"ModifierInfosMedicalesDeLEleve", "ATableauInfosMedicalesAAjouter.Elements", "InfoMedicale"},
      {"ModifierInfosMedicalesDeLEleve", "ATableauInfosMedicalesAEnlever.Elements", "InfoMedicale"},
      {"Supprimer", "ANumeroRelationDossierInfoMedical", "RelationDossierInfoMedical"},
      {"SupprimerTableau", "ATableauRelationsDossierInfoMedical.Elements",
       "RelationDossierInfoMedical"}};
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationDossierInfoMedical>(false, 10);
  // Only the link table must be present; the file, item and pupil tables are looked up as
  // optional, so the declaration does not require them.
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
                          {{"RelationDossierInfoMedical", &Relations()},
                           {"DossierMedical", TableDeBaseSiPresente<TXiDossierMedical>(Base())},
                           {"InfoMedicale", TableDeBaseSiPresente<TXiInfoMedicale>(Base())},
                           {"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())}});
  // The link's file and item travel by Ident with the row.
  DeclarerArticleService(*proxy->GetInfoServiceInvocable(), "CreerSurModele",
                         "ARelationDossierInfoMedical", RuzBase(), &Relations());
}

}  // namespace calvane
