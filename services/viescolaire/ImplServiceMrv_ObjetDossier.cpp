/*
 * Creates, edits and deletes the subjects of school-life files. Edits start with a silent guard: a
 * subject the table calls fixed is left alone and the caller gets no error. Two operations reach
 * beyond the subject's own row: making the file compulsory creates the missing files of its
 * punishments, and deleting a subject first deletes the rows that refer to it through their own
 * services. Both run in a transaction so that the subject and its dependent rows change together.
 */
#include "services/viescolaire/ImplServiceMrv_ObjetDossier.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/stages/ServiceStage.h"
#include "services/interfaces/viescolaire/ServiceConvocationVieScolaire.h"
#include "services/interfaces/viescolaire/ServiceDossier.h"
#include "services/interfaces/viescolaire/ServicePunition.h"
#include "services/interfaces/viescolaire/ServiceSanction.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// Takes the service as a parameter so that the methods, the macro-made setters and the proxy
// declaration share one way to the table.
TXiObjetDossier& Objets(const TServiceBase& AService) {
  return TableDeBase<TXiObjetDossier>(AService.Base());
}

}  // namespace

void TServiceObjetDossier::Creer(TypeObjetDossier& AObjetDossier, uint32_t& ANumeroCree) {
  ANumeroCree = Objets(*this).Creer(AObjetDossier);
}

// The three subjects the software makes stay as they are, without an error.
void TServiceObjetDossier::Modifier(uint32_t ANumeroObjetDossier, TypeObjetDossier& AObjetDossier) {
  // The guard comes before the shared helper so that a fixed subject ends in a plain return. A
  // caller that must know whether the edit took place has to read the row again.
  if (!Objets(*this).ArticleModifiable(ANumeroObjetDossier)) return;
  ModifierArticleService(*this, Objets(*this), ANumeroObjetDossier, AObjetDossier, false);
}

// Makes a setter for one field, with the same silent guard as Modifier. Champ is pasted in as a
// member name, so it must be a field of TypeObjetDossier. ModifierDossierObligatoire is written by
// hand because it has more to do than store its value.
#define CALVANE_OBJETDOSSIER_SETTER(Nom, Type, Parametre, Champ)                       \
  void TServiceObjetDossier::Nom(uint32_t ANumeroObjetDossier, Type Parametre) {       \
    if (!Objets(*this).ArticleModifiable(ANumeroObjetDossier)) return;                 \
    ModifierChampService(*this, Objets(*this), ANumeroObjetDossier,                    \
                         [&](TypeObjetDossier& AObjet) { AObjet.Champ = Parametre; }); \
  }
CALVANE_OBJETDOSSIER_SETTER(ModifierCouleur, TColor, AColor, Couleur)
CALVANE_OBJETDOSSIER_SETTER(ModifierLibelle, const std::string&, ALibelle, Libelle)
CALVANE_OBJETDOSSIER_SETTER(ModifierPublicationWeb, bool, APublicationWeb, PublicationWeb)
#undef CALVANE_OBJETDOSSIER_SETTER

void TServiceObjetDossier::ModifierDossierObligatoire(uint32_t ANumeroObjetDossier,
                                                      bool ADossierObligatoire) {
  if (!Objets(*this).ArticleModifiable(ANumeroObjetDossier)) return;
  // The flag and the new files share one transaction, so an exception while a file is being
  // created does not leave the subject marked compulsory with part of its files.
  EnTransaction([&]() -> TRef<IResultat> {
    ModifierChampService(*this, Objets(*this), ANumeroObjetDossier, [&](TypeObjetDossier& AObjet) {
      AObjet.DossierObligatoire = ADossierObligatoire;
    });
    // Lifting the requirement stores the flag and stops: files that already exist are kept.
    if (!ADossierObligatoire) return {};
    auto* punitions = TableDeBaseSiPresente<TXiPunition>(Base());
    if (!punitions) return {};
    auto& elements = TableDeBase<TXiElementDossier>(Base());
    for (const uint32_t numero : punitions->PunitionsDObjetDossier(ANumeroObjetDossier)) {
      // A punishment that already appears in a file is passed over. With punishments 4, 7 and 9 of
      // which 7 has its file, files are created for 4 and 9. The old value of the flag is not
      // looked at, so setting it to true again fills in what is still missing without doubling the
      // rest.
      if (!elements.ElementsDEvenement(numero, GE_Punition).empty()) continue;
      const TypePunition& punition = punitions->Donnees(numero);
      uint32_t cree = 0;
      // The punishment's two requester numbers go with the request. The number of the created file
      // is not needed here.
      ServiceDe<IServiceDossier>(*this)->CreerPourElementDeGenre(
          GE_Punition, numero, ANumeroObjetDossier, punition.NumeroProfesseurDemandeur,
          punition.NumeroPersonnelDemandeur, cree);
    }
    return {};
  });
}

void TServiceObjetDossier::Supprimer(uint32_t ANumeroObjetDossier) {
  // Two cases are told apart. A subject that exists but may not be deleted returns silently,
  // whereas an unknown number goes on to the existence check inside the transaction.
  if (Objets(*this).ArticleExiste(ANumeroObjetDossier) &&
      !Objets(*this).ArticleSupprimable(ANumeroObjetDossier))
    return;
  EnTransaction([&]() -> TRef<IResultat> {
    Objets(*this).VerifierArticleExiste(ANumeroObjetDossier, false);
    TBaseXi& base = Base();
    // Files go first, then punishments, sanctions, internship follow-ups and convocations. Each
    // list is read only once the earlier deletions are done, so a row they already took away is
    // not asked for a second time. The file table is required; the four others are skipped when
    // the base lacks them.
    if (const std::vector<uint32_t> dossiers =
            TableDeBase<TXiDossier>(base).DossiersDObjetDossier(ANumeroObjetDossier);
        !dossiers.empty())
      ServiceDe<IServiceDossier>(*this)->SupprimerTableau(dossiers, OOT_AnnulerSiErreur);
    if (auto* punitions = TableDeBaseSiPresente<TXiPunition>(base))
      if (const std::vector<uint32_t> liste =
              punitions->PunitionsDObjetDossier(ANumeroObjetDossier);
          !liste.empty())
        ServiceDe<IServicePunition>(*this)->SupprimerTableau(liste, OOT_AnnulerSiErreur);
    if (auto* sanctions = TableDeBaseSiPresente<TXiSanction>(base))
      if (const std::vector<uint32_t> liste =
              sanctions->SanctionsDObjetDossier(ANumeroObjetDossier);
          !liste.empty())
        ServiceDe<IServiceSanction>(*this)->SupprimerTableau(liste, OOT_AnnulerSiErreur);
    if (auto* suivis = TableDeBaseSiPresente<TXiSuiviStage>(base))
      if (const std::vector<uint32_t> liste = suivis->SuivisDObjetDossier(ANumeroObjetDossier);
          !liste.empty())
        ServiceDe<IServiceSuiviStage>(*this)->SupprimerTableau(liste, OOT_AnnulerSiErreur);
    if (auto* convocations = TableDeBaseSiPresente<TXiConvocationVieScolaire>(base))
      if (const std::vector<uint32_t> liste =
              convocations->ConvocationsDObjetDossier(ANumeroObjetDossier);
          !liste.empty())
        ServiceDe<IServiceConvocationVieScolaire>(*this)->SupprimerTableauVS(liste,
                                                                             OOT_AnnulerSiErreur);
    // The subject goes last, once the rows found through it are gone, so they do not lose their
    // subject while their own services are still deleting them.
    Objets(*this).Supprimer(ANumeroObjetDossier);
    return {};
  });
}

TRef<IResultat> TServiceObjetDossier::SupprimerTableau(
    const std::vector<uint32_t>& ATableauObjetsDossier, TypeOptionOperationTableau AOption) {
  // AOption goes both to the transaction wrapper and to the loop. A fixed subject in the array
  // does not count as a failure, because Supprimer returns normally for it: its row stays and the
  // result does not report it.
  return EnTransactionSiAnnulation(*this, AOption, [&]() -> TRef<IResultat> {
    return SupprimerTableauService(ATableauObjetsDossier, AOption, Objets(*this),
                                   [&](uint32_t AObjet) { Supprimer(AObjet); });
  });
}

void TServiceObjetDossier::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"Creer", "ANumeroCree", "ObjetDossier"},
        {"SupprimerTableau", "ATableauObjetsDossier.Elements", "ObjetDossier"}};
    // These six operations name their subject parameter alike, so their rows are generated. A new
    // operation on one subject belongs in this list.
    for (const char* methode :
         {"Modifier", "ModifierCouleur", "ModifierLibelle", "ModifierDossierObligatoire",
          "ModifierPublicationWeb", "Supprimer"})
      liste.push_back({methode, "ANumeroObjetDossier", "ObjetDossier"});
    return liste;
  }();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceObjetDossier>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // "ObjetDossier" is the key that ties the rows of the list to the table, so both spellings must
  // agree.
  DeclarerNumerosArticles(description, numeros, RuzBase(), {{"ObjetDossier", &Objets(*this)}});
  DeclarerArticleService(description, "Creer", "AObjetDossier", RuzBase(), &Objets(*this));
  DeclarerArticleService(description, "Modifier", "AObjetDossier", RuzBase(), &Objets(*this));
}

}  // namespace calvane
