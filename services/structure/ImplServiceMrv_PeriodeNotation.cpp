/*
 * Creates, changes and deletes the grading periods of a base, and keeps the rows that depend on
 * them in step. Creation stores the period and then links it to the services and classes inside
 * one transaction, using CreerRelationPeriodeNotationServiceSiAbsente for the service links. The
 * setters hand the row to shared helpers, and the array setters call the single ones for each
 * number. Deletion runs its checks first and then walks one static list of cascade steps, which
 * both the reachability check and the deletion read. DeclarerProxies describes the methods to the
 * invocation layer.
 */
#include "services/structure/ImplServiceMrv_PeriodeNotation.h"

#include <algorithm>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationEleveJeuCoefficient.h"
#include "schooldata/notation/TableMrv_RelationNiveauPeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/ServiceSessionConseil.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "services/interfaces/notation/ServiceAppreciation.h"
#include "services/interfaces/notation/ServiceCoefficientGeneral.h"
#include "services/interfaces/notation/ServiceJeuCoefficient.h"
#include "services/interfaces/notation/ServiceRelationEleveJeuCoefficient.h"
#include "services/interfaces/notation/ServiceRelationNiveauPeriodeNotation.h"
#include "services/interfaces/notation/ServiceRelationPeriodeNotationEleve.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/notation/ServiceRelationDevoirService.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationClasse.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationService.h"
#include "storage/tables/stages/ServiceRelationStagePeriodeNotation.h"

namespace calvane {

namespace {

TXiPeriodeNotation& Periodes(TBaseXi& ABase) {
  return TableDeBase<TXiPeriodeNotation>(ABase);
}

// What names a period goes, or leaves it, in this order before the period goes.
const std::vector<TEtapeCascade>& EtapesSuppressionPeriode() {
  // Each step pairs a finder, which lists the rows whose given field holds the period, with the
  // action applied to those rows. The list is built on the first call and then shared by every
  // base, so the steps capture nothing and get their base or services from the arguments they
  // receive.
  static const std::vector<TEtapeCascade> etapes = {
      {LignesDuChamp<TXiAppreciation, &TypeAppreciation::NumeroPeriodeNotation>,
       SupprimerEnTableau<IServiceAppreciation>},
      {LignesDuChamp<TXiRelationDevoirService,
                     &TypeRelationDevoirService::NumeroPeriodeNotationPrincipale>,
       SupprimerEnTableau<IServiceRelationDevoirService>},
      // An assessment that also counted in the period keeps its main one.
      {LignesDuChamp<TXiRelationDevoirService,
                     &TypeRelationDevoirService::NumeroPeriodeNotationSecondaire>,
       [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
         const TRef<IServiceRelationDevoirService> service =
             ServiceDe<IServiceRelationDevoirService>(AService);
         // Writing 0 empties only the secondary period, so the link between the assessment and its
         // service stays in place.
         for (const uint32_t lien : ALignes) service->ModifierPeriodeSecondaire(lien, 0);
       }},
      {LignesDuChamp<TXiRelationPeriodeNotationService,
                     &TypeRelationPeriodeNotationService::NumeroPeriodeNotation>,
       SupprimerEnTableau<IServiceRelationPeriodeNotationService>},
      {LignesDuChamp<TXiRelationPeriodeNotationClasse,
                     &TypeRelationPeriodeNotationClasse::NumeroPeriodeNotation>,
       SupprimerUnParUn<IServiceRelationPeriodeNotationClasse>},
      {LignesDuChamp<TXiJeuCoefficient, &TypeJeuCoefficient::NumeroPeriodeNotation>,
       SupprimerUnParUn<IServiceJeuCoefficient>},
      {LignesDuChamp<TXiRelationNiveauPeriodeNotation,
                     &TypeRelationNiveauPeriodeNotation::NumeroPeriodeNotation>,
       SupprimerUnParUn<IServiceRelationNiveauPeriodeNotation>},
      {LignesDuChamp<TXiCoefficientGeneral, &TypeCoefficientGeneral::NumeroPeriodeNotation>,
       SupprimerUnParUn<IServiceCoefficientGeneral>},
      {LignesDuChamp<TXiRelationEleveJeuCoefficient,
                     &TypeRelationEleveJeuCoefficient::NumeroPeriodeNotation>,
       SupprimerEnTableau<IServiceRelationEleveJeuCoefficient>},
      {LignesDuChamp<TXiRelationPeriodeNotationEleve,
                     &TypeRelationPeriodeNotationEleve::NumeroPeriodeNotation>,
       SupprimerEnTableau<IServiceRelationPeriodeNotationEleve>},
      // The sessions move to the annual period.
      {LignesDuChamp<TXiSessionConseil, &TypeSessionConseil::NumeroPeriodeNotation>,
       [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
         // The annual period is looked up while the step runs, from the base of the calling
         // service. A number kept in the static list would be wrong for another base.
         const uint32_t annuelle =
             TableDeBase<TXiPeriodeNotation>(AService.Base()).GetPeriodePredefinie(PeriodeContinue);
         ServiceDe<IServiceSessionConseil>(AService)->ModifierPeriodeNotationTableau(
             ALignes, annuelle, OOT_AnnulerSiErreur);
       }},
      {LignesDuChamp<TXiRelationStagePeriodeNotation,
                     &TypeRelationStagePeriodeNotation::NumeroPeriodeNotation>,
       SupprimerEnTableau<IServiceRelationStagePeriodeNotation>},
  };
  return etapes;
}

// Grades or appraisals are closed in the period for the class.
bool ClasseCloturee(TXiRelationPeriodeNotationClasse* ALiensClasses, uint32_t AClasse,
                    uint32_t APeriode) {
  // A missing link table or a class number of 0 counts as not closed. Either kind of closure is
  // enough to answer true.
  return ALiensClasses && AClasse != 0 &&
         (ALiensClasses->EstNoteCloturee(AClasse, APeriode) ||
          ALiensClasses->EstAppreciationCloturee(AClasse, APeriode));
}

}  // namespace

void CreerRelationPeriodeNotationServiceSiAbsente(TBaseXi& ABase, uint32_t APeriode,
                                                  uint32_t AService) {
  auto& services = TableDeBase<TXiService>(ABase);
  // The row is copied, so the tests below keep working on the same values while links are created
  // and changed through the service.
  const TypeService ligne = services.Donnees(AService);
  if (TXiService::AClasseEtGroupe(ligne)) return;
  // This table may be absent from the base; the null pointer then makes each closure test answer
  // false.
  auto* liensClasses = TableDeBaseSiPresente<TXiRelationPeriodeNotationClasse>(ABase);
  bool cloturee = ClasseCloturee(liensClasses, ligne.NumeroClasse, APeriode);
  // A group service has no class of its own, so the test above gave false and its parts decide
  // instead. One closed class is enough: with parts in classes 4 and 7, and only 7 closed, the
  // result goes from false to true and the link is made inactive.
  if (ligne.NumeroClasse == 0 && ligne.NumeroGroupe != 0)
    for (const uint32_t part : services.ListerSousServices(AService))
      cloturee = cloturee || ClasseCloturee(liensClasses, services.GetClasse(part), APeriode);
  auto& liens = TableDeBase<TXiRelationPeriodeNotationService>(ABase);
  // An existing link is left exactly as it is, including its active state, so calling this again
  // for the same pair changes nothing.
  if (liens.ChercherRelation(APeriode, AService) != 0) return;
  const TRef<IServiceRelationPeriodeNotationService> service =
      ServiceListeCliente<IServiceRelationPeriodeNotationService>(ABase);
  uint32_t lien = 0;
  // The link has to exist first: its number, returned in lien, is what the calls below use to set
  // its state.
  service->Creer(APeriode, AService, lien);
  // A subject service depends on the closure alone; no parent is consulted and the choice about
  // grades above 10 is not written.
  if (ligne.GenreService == GS_Matiere) {
    service->ModifierPeriodeActive(lien, !cloturee);
    return;
  }
  const uint32_t pere = services.GetServicePere(AService);
  // 0 stands both for no parent and for a parent not linked to this period.
  const uint32_t lienPere = pere == 0 ? 0 : liens.ChercherRelation(APeriode, pere);
  // A parent without a link does not hold the child back. The zero test also keeps Donnees from
  // being asked for row 0.
  const bool pereActif = lienPere == 0 || liens.Donnees(lienPere).PeriodeActive;
  // Both conditions must hold: with an open class but an inactive parent link, true && false gives
  // an inactive link.
  service->ModifierPeriodeActive(lien, !cloturee && pereActif);
  // Without a parent link the value written is false.
  service->ModifierUniquementNotesSupA10(
      lien, lienPere != 0 && liens.Donnees(lienPere).UniquementNotesSupA10);
}

// Each entry gives a method, the parameter that holds the row number and the table it belongs to.
// Creation methods name their output parameter, and array methods name the Elements of their
// array. The table name must match the key that DeclarerProxies pairs with the table, and a
// renamed method or parameter must be renamed here too.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePeriodeNotation() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCree", "PeriodeNotation"},
      {"CreerAvecDates", "ANumeroCree", "PeriodeNotation"},
      {"Modifier", "ANumeroPeriodeNotation", "PeriodeNotation"},
      {"ModifierLibelle", "ANumeroPeriodeNotation", "PeriodeNotation"},
      {"ModifierAbreviation", "ANumeroPeriodeNotation", "PeriodeNotation"},
      {"ModifierDateDebut", "ANumeroPeriodeNotation", "PeriodeNotation"},
      {"ModifierDateDebutTableau", "ATableauPeriodeNotation.Elements", "PeriodeNotation"},
      {"ModifierDateFin", "ANumeroPeriodeNotation", "PeriodeNotation"},
      {"ModifierDateFinTableau", "ATableauPeriodeNotation.Elements", "PeriodeNotation"},
      {"ModifierDateDebutEtFin", "ANumeroPeriodeNotation", "PeriodeNotation"},
      {"Supprimer", "ANumeroPeriodeNotation", "PeriodeNotation"},
  };
  return numeros;
}

void TServicePeriodeNotation::Creer(const std::string& ALibelle, const std::string& AAbreviation,
                                    TypeGenreNotation AGenreNotation,
                                    TypeNotationTrimestrielle ANotationTrimestrielle,
                                    TypeNotationSemestrielle ANotationSemestrielle,
                                    bool AModifiable, uint32_t& ANumeroCree) {
  // Creation without dates takes the same path with both dates at 0, so the links are made in the
  // same way.
  CreerAvecDates(ALibelle, AAbreviation, AGenreNotation, ANotationTrimestrielle,
                 ANotationSemestrielle, AModifiable, 0, 0, ANumeroCree);
}

void TServicePeriodeNotation::CreerAvecDates(const std::string& ALibelle,
                                             const std::string& AAbreviation,
                                             TypeGenreNotation AGenreNotation,
                                             TypeNotationTrimestrielle ANotationTrimestrielle,
                                             TypeNotationSemestrielle ANotationSemestrielle,
                                             bool AModifiable, TDateTime ADateDebut,
                                             TDateTime ADateFin, uint32_t& ANumeroCree) {
  // A period left without its classes would be reported refused yet stay: it is made with
  // its class links or not at all.
  EnTransaction([&]() -> TRef<IResultat> {
    TXiPeriodeNotation& periodes = Periodes(Base());
    // Fields not assigned below keep the values that NouvelArticle gave them.
    TypePeriodeNotation periode = periodes.NouvelArticle();
    periode.Libelle = ALibelle;
    periode.Abreviation = AAbreviation;
    periode.InfosPeriodeNotation.GenreNotation = AGenreNotation;
    // Only the position of the period's own kind is taken; the other keeps its default.
    if (AGenreNotation == Trimestrielle)
      periode.InfosPeriodeNotation.NotationTrimestrielle = ANotationTrimestrielle;
    // For a semester period the trimester argument is ignored, and the reverse holds above; for
    // any other kind both positions are ignored.
    if (AGenreNotation == Semestrielle)
      periode.InfosPeriodeNotation.NotationSemestrielle = ANotationSemestrielle;
    periode.Modifiable = AModifiable;
    periode.DateDebut = ADateDebut;
    periode.DateFin = ADateFin;
    // The number is written to the caller's variable at once because both loops below need it to
    // create their links.
    ANumeroCree = periodes.Creer(periode);
    if (auto* services = TableDeBaseSiPresente<TXiService>(Base()))
      for (const uint32_t numero : services->ListeNumeros())
        if (services->ArticleExiste(numero))
          CreerRelationPeriodeNotationServiceSiAbsente(Base(), ANumeroCree, numero);
    // Every class gets the new period once.
    auto* classes = TableDeBaseSiPresente<TXiClasse>(Base());
    auto* liens = TableDeBaseSiPresente<TXiRelationPeriodeNotationClasse>(Base());
    // Without classes or class links there is nothing more to attach; the period and its service
    // links are kept.
    if (!classes || !liens) return {};
    for (const uint32_t classe : classes->ListeNumeros()) {
      // A class already linked to the period is skipped, which prevents a second link for the same
      // pair.
      if (liens->ChercherParClasseEtPeriode(classe, ANumeroCree) != 0) continue;
      uint32_t lien = 0;
      // The link is created through its own service rather than directly in the table. Its number
      // is not used afterwards.
      ServiceDe<IServiceRelationPeriodeNotationClasse>(*this)->Creer(ANumeroCree, classe, lien);
    }
    return {};
  });
}

void TServicePeriodeNotation::Modifier(uint32_t ANumeroPeriodeNotation,
                                       TypePeriodeNotation& APeriodeNotation) {
  // The whole row is replaced through the helper, unlike the setters below, which change chosen
  // fields.
  ModifierArticleService(*this, Periodes(Base()), ANumeroPeriodeNotation, APeriodeNotation, false);
}

void TServicePeriodeNotation::ModifierLibelle(uint32_t ANumeroPeriodeNotation,
                                              const std::string& ALibelle) {
  // The lambda receives the row and changes one field, so the others keep their values. The other
  // field setters work the same way.
  ModifierChampService(
      *this, Periodes(Base()), ANumeroPeriodeNotation,
      [&](TypePeriodeNotation& APeriode) { APeriode.Libelle = ALibelle; }, true);
}

void TServicePeriodeNotation::ModifierAbreviation(uint32_t ANumeroPeriodeNotation,
                                                  const std::string& AAbreviation) {
  ModifierChampService(
      *this, Periodes(Base()), ANumeroPeriodeNotation,
      [&](TypePeriodeNotation& APeriode) { APeriode.Abreviation = AAbreviation; }, true);
}

void TServicePeriodeNotation::ModifierDateDebut(uint32_t ANumeroPeriodeNotation, TDateTime ADate) {
  ModifierChampService(*this, Periodes(Base()), ANumeroPeriodeNotation,
                       [&](TypePeriodeNotation& APeriode) { APeriode.DateDebut = ADate; });
}

TRef<IResultat> TServicePeriodeNotation::ModifierDateDebutTableau(
    const std::vector<uint32_t>& ATableauPeriodeNotation, TDateTime ADate,
    TypeOptionOperationTableau AOption) {
  // Each number goes through ModifierDateDebut, so a change made there also applies to the array
  // form. AOption is passed on to the helper that runs the array.
  return ModifierTableauService(
      ATableauPeriodeNotation, AOption, Periodes(Base()),
      [&](uint32_t APeriode) { ModifierDateDebut(APeriode, ADate); }, false);
}

void TServicePeriodeNotation::ModifierDateFin(uint32_t ANumeroPeriodeNotation, TDateTime ADate) {
  ModifierChampService(*this, Periodes(Base()), ANumeroPeriodeNotation,
                       [&](TypePeriodeNotation& APeriode) { APeriode.DateFin = ADate; });
}

TRef<IResultat> TServicePeriodeNotation::ModifierDateFinTableau(
    const std::vector<uint32_t>& ATableauPeriodeNotation, TDateTime ADate,
    TypeOptionOperationTableau AOption) {
  // Same path as for the start dates, with ModifierDateFin called for each number.
  return ModifierTableauService(
      ATableauPeriodeNotation, AOption, Periodes(Base()),
      [&](uint32_t APeriode) { ModifierDateFin(APeriode, ADate); }, false);
}

void TServicePeriodeNotation::ModifierDateDebutEtFin(uint32_t ANumeroPeriodeNotation,
                                                     TDateTime ADateDebut, TDateTime ADateFin) {
  ModifierChampService(*this, Periodes(Base()), ANumeroPeriodeNotation,
                       [&](TypePeriodeNotation& APeriode) {
                         APeriode.DateDebut = ADateDebut;
                         // An end earlier than the start is raised to the start: a start of 100
                         // with an end of 90 stores 100 for both. Equal dates are accepted.
                         APeriode.DateFin = std::max(ADateDebut, ADateFin);
                       });
}

void TServicePeriodeNotation::Supprimer(uint32_t ANumeroPeriodeNotation) {
  VerifierArticleSupprimable(*this, Periodes(Base()), ANumeroPeriodeNotation);
  // This must come before the deletion and use the same list of steps, so that a step that cannot
  // be carried out is found while the rows are still untouched.
  VerifierCascadeAtteignable(EtapesSuppressionPeriode(), Base(), ANumeroPeriodeNotation,
                             "IServicePeriodeNotation.Supprimer");
  SupprimerAvecEtapes(*this, Periodes(Base()), ANumeroPeriodeNotation, EtapesSuppressionPeriode());
}

void TServicePeriodeNotation::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServicePeriodeNotation>(false, 10);
  // The description is reached through the proxy, which the local reference holds until both
  // declarations are done.
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServicePeriodeNotation(), RuzBase(),
                          {{"PeriodeNotation", &Periodes(Base())}});
  // Modifier also receives a full row, so its APeriodeNotation parameter is declared along with
  // the table, in addition to the row numbers above.
  DeclarerArticleService(description, "Modifier", "APeriodeNotation", RuzBase(), &Periodes(Base()));
}

}  // namespace calvane
