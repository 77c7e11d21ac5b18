/*
 * Creates, edits, deletes and purges exemptions in the exemption table of the service's base.
 * Every deletion made here, whether single, batch or purge, ends in Supprimer, which is where the
 * files and documents tied to the exemption are dealt with. DeclarerProxies registers the
 * interface and declares which parameters and record fields are row numbers.
 */
#include "services/viescolaire/ImplServiceMrv_Dispense.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/viescolaire/SuppressionEvenementVS.h"

namespace calvane {

TXiDispense& TServiceDispense::Dispenses() const {
  return TableDeBase<TXiDispense>(Base());
}

void TServiceDispense::Creer(uint32_t ANumeroEleve, uint32_t ANumeroMatiere, TDateTime ADateDebut,
                             TDateTime ADateFin, const std::string& ACommentaire,
                             uint32_t& ANumeroCree) {
  // Cleared first, so a refused pupil or subject leaves 0 and not the caller's earlier value.
  ANumeroCree = 0;
  // Both checks run before the transaction opens: an unknown pupil or subject ends the call with
  // nothing started.
  TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroEleve, false);
  TableDeBase<TXiMatiere>(Base()).VerifierArticleExiste(ANumeroMatiere, false);
  EnTransaction([&]() -> TRef<IResultat> {
    TypeDispense dispense = Dispenses().NouvelArticle();
    dispense.NumeroEleve = ANumeroEleve;
    dispense.NumeroMatiere = ANumeroMatiere;
    dispense.DateDebut = ADateDebut;
    dispense.DateFin = ADateFin;
    dispense.Commentaire = ACommentaire;
    ANumeroCree = Dispenses().Creer(dispense);
    return {};
  });
}

void TServiceDispense::Modifier(uint32_t ANumeroDispense, TypeDispense& ADispense) {
  ModifierArticleService(*this, Dispenses(), ANumeroDispense, ADispense, false);
}

void TServiceDispense::Supprimer(uint32_t ANumeroDispense) {
  // The two cleanups are handed over as a callback so that they form part of the shared deletion.
  // They use different kind constants, GE_Dispense for the file elements and GEVS_Dispense for the
  // event, which must not be swapped.
  SupprimerArticleService(*this, Dispenses(), ANumeroDispense, [&] {
    SupprimerElementsDossierDEvenement(*this, GE_Dispense, ANumeroDispense);
    AvantSuppressionEvenementVS(*this, GEVS_Dispense, ANumeroDispense);
  });
}

TRef<IResultat> TServiceDispense::SupprimerTableau(const std::vector<uint32_t>& ATableauDispenses,
                                                   TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauDispenses, AOption, Dispenses(),
                                 [&](uint32_t ADispense) { Supprimer(ADispense); });
}

void TServiceDispense::SupprimerToutesLesDispensesDePlusDUnAn() {
  // FMaintenant is empty until SetMaintenant is called, and calling an empty std::function throws,
  // hence the test.
  const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
  const std::vector<uint32_t> anciennes = Dispenses().DispensesDePlusDUnAn(maintenant);
  // Going through SupprimerTableau gives purged exemptions the same cleanup as one deleted singly;
  // one failure does not stop the rest.
  if (!anciennes.empty()) SupprimerTableau(anciennes, OOT_ContinuerSiErreur);
}

void TServiceDispense::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroEleve", "Eleve"},
      {"Creer", "ANumeroMatiere", "Matiere"},
      {"Creer", "ANumeroCree", "Dispense"},
      {"Modifier", "ANumeroDispense", "Dispense"},
      {"Supprimer", "ANumeroDispense", "Dispense"},
      {"SupprimerTableau", "ATableauDispenses.Elements", "Dispense"}};
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceDispense>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The exemption table is required, while the pupil and subject tables may be missing from the
  // base at registration.
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"Dispense", &Dispenses()},
                           {"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())},
                           {"Matiere", TableDeBaseSiPresente<TXiMatiere>(Base())}});
  // The record's pupil and subject travel as Idents, as its number does.
  DeclarerArticleService(description, "Modifier", "ADispense", RuzBase(), &Dispenses());
}

}  // namespace calvane
