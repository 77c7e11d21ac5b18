// A class's grading mode: the class row takes the new mode, then the grading data of the class
// follows from the periods of the old mode to those of the new one (assessments, pupils'
// enrolments and appraisals, orientation wishes, groups, report cards and roundings), each
// through its own service, in one transaction.

#include <optional>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationEleveService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notes/Note.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/notation/ServiceAppreciation.h"
#include "services/interfaces/notation/ServiceRelationEleveService.h"
#include "services/interfaces/orientation/ServiceOrientationEleve.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/ImplServiceMrv_Classe.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/notation/ServiceRelationDevoirService.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationClasse.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationService.h"

namespace calvane {

namespace {

using TPosition = TypePeriodeNotationOfficielle;

// The rounding a new link starts with.
constexpr TypeArrondiNote kArrondiParDefaut = TypeArrondiNote::PasDArrondi;

// What becomes of an enrolment in a predefined period when the class takes a mode: moved to
// one period of the new mode (none: deleted), and copied, same bonus, into the others.
struct TReportInscription {
  TypeGenreNotation Genre;
  TPosition Source;
  // Empty means the enrolment is deleted. The loop then stops before it looks at Copies, so a row
  // without a target has no use for copies.
  std::optional<TPosition> Cible;
  // Each copy is a new enrolment, made only where the service has a link in that period. The list
  // is read only when Cible is set.
  std::vector<TPosition> Copies;
};

// Each pair of mode and source period appears once, so the first matching row is the only one. A
// pupil enrolled in the second semester of a class that turns to terms is moved to the second term
// and copied into the third. The other way round, the first two terms become the two semesters and
// the third-term enrolment is deleted, so no semester receives two. A pair without a row, such as
// a term when the new mode is already by terms, leaves the enrolment as it is.
const std::vector<TReportInscription>& ReportsInscriptions() {
  static const std::vector<TReportInscription> reports = {
      {Trimestrielle, PremierSemestre, PremierTrimestre, {}},
      {Trimestrielle, SecondSemestre, SecondTrimestre, {TroisiemeTrimestre}},
      {Trimestrielle, PeriodeContinue, PremierTrimestre, {SecondTrimestre, TroisiemeTrimestre}},
      {Semestrielle, PremierTrimestre, PremierSemestre, {}},
      {Semestrielle, SecondTrimestre, SecondSemestre, {}},
      {Semestrielle, TroisiemeTrimestre, std::nullopt, {}},
      {Semestrielle, PeriodeContinue, PremierSemestre, {SecondSemestre}},
      {Annuelle, PremierTrimestre, PeriodeContinue, {}},
      {Annuelle, PremierSemestre, PeriodeContinue, {}},
      {Annuelle, SecondTrimestre, std::nullopt, {}},
      {Annuelle, TroisiemeTrimestre, std::nullopt, {}},
      {Annuelle, SecondSemestre, std::nullopt, {}},
  };
  return reports;
}

// The period of the new mode an appraisal of that predefined period goes to.
struct TReportAppreciation {
  TypeGenreNotation Genre;
  TPosition Source;
  TPosition Cible;
};

// Unlike enrolments, appraisals are neither copied nor deleted for want of a target. A third-term
// appraisal under semesters, or a second-semester one under a year-long mode, has no row here and
// stays on its old period. Each pair of mode and source appears once.
const std::vector<TReportAppreciation>& ReportsAppreciations() {
  static const std::vector<TReportAppreciation> reports = {
      {Trimestrielle, PremierSemestre, PremierTrimestre},
      {Trimestrielle, PeriodeContinue, PremierTrimestre},
      {Trimestrielle, SecondSemestre, SecondTrimestre},
      {Semestrielle, PremierTrimestre, PremierSemestre},
      {Semestrielle, PeriodeContinue, PremierSemestre},
      {Semestrielle, SecondTrimestre, SecondSemestre},
      {Annuelle, PremierTrimestre, PeriodeContinue},
      {Annuelle, PremierSemestre, PeriodeContinue},
  };
  return reports;
}

// Whether the mode grades in that predefined period.
bool GenreUtilisePeriode(TypeGenreNotation AGenre, TPosition APosition) {
  // The term test relies on the three terms being the lowest values of the enumeration, so a value
  // inserted before or among them would count as a term. The default answers true, so an unlisted
  // mode drops no period.
  switch (AGenre) {
    case Trimestrielle:
      return APosition <= TroisiemeTrimestre;
    case Semestrielle:
      return APosition == PremierSemestre || APosition == SecondSemestre;
    case Annuelle:
      return APosition == PeriodeContinue;
    default:
      return true;
  }
}

// Gives nothing for a period that is not one of the predefined ones. The bounds are checked before
// the cast, so callers never get a position outside the enumeration, and they take an empty answer
// as a reason to leave the row alone.
std::optional<TPosition> PositionDe(TXiPeriodeNotation& APeriodes, uint32_t APeriode) {
  const int32_t indice = APeriodes.IndicePeriodePredefinie(APeriode);
  if (indice < 0 || indice >= TXiPeriodeNotation::kAucunePeriodePredefinie) return std::nullopt;
  return static_cast<TPosition>(indice);
}

}  // namespace

// Checks, reads, writes and carries over inside one transaction, so a failure in any carried-over
// table leaves through the same function as the write of the class row.
void TServiceClasse::ModifierGenreNotation(uint32_t ANumeroClasse,
                                           TypeGenreNotation AGenreNotation) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiClasse& classes = TableDeBase<TXiClasse>(Base());
    VerifierArticleModifiable(*this, classes, ANumeroClasse);
    TypeClasse classe;
    classes.LireArticle(ANumeroClasse, classe);
    // Kept before the field is overwritten, since the comparison after the write is what decides
    // whether the grading data moves.
    const TypeGenreNotation ancien = classe.GenreNotation;
    // Set on the local record before the brevet date is worked out, because
    // DateDebutDernierePeriode receives this record and must see the new mode rather than the
    // stored one.
    classe.GenreNotation = AGenreNotation;
    auto* niveaux = TableDeBaseSiPresente<TXiNiveau>(Base());
    if (niveaux && classe.NumeroNiveau != 0 && niveaux->ArticleExiste(classe.NumeroNiveau) &&
        niveaux->Donnees(classe.NumeroNiveau).OrigineCreation == OCN_Pre_3EME)
      classe.DatePublierBrevet = classes.DateDebutDernierePeriode(classe);
    classes.Modifier(ANumeroClasse, classe);
    // The row is written first, so the services called while carrying the data over find the class
    // already in its new mode. Asking for the mode the class already has still rewrites the row,
    // brevet date included, but moves no grading data.
    if (ancien != AGenreNotation) ReporterDonneesNotation(ANumeroClasse, AGenreNotation);
    return {};
  });
}

// Each class goes through the single-class method, with its own checks and its own carrying over.
// AOption decides what a failure on one class does to the rest of the array.
TRef<IResultat> TServiceClasse::ModifierGenreNotationTableau(
    const std::vector<uint32_t>& ATableauClasses, TypeGenreNotation AGenreNotation,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, TableDeBase<TXiClasse>(Base()),
      [&](uint32_t AClasse) { ModifierGenreNotation(AClasse, AGenreNotation); });
}

// Expects the class row to carry the new mode already, and a transaction opened by the caller, as
// it opens none itself. Optional tables that are absent make their part a no-op.
void TServiceClasse::ReporterDonneesNotation(uint32_t AClasse, TypeGenreNotation AGenre) {
  TBaseXi& base = Base();
  // Null when the base is not of this type. Pupils and groups are then passed over, whereas an
  // assessment that has a period to convert raises an error.
  auto* baseMrv = dynamic_cast<TBaseXiMrv*>(&base);
  auto& periodes = TableDeBase<TXiPeriodeNotation>(base);
  auto* services = TableDeBaseSiPresente<TXiService>(base);
  auto* liensServices = TableDeBaseSiPresente<TXiRelationPeriodeNotationService>(base);

  // Assessments: each period of a mode of its own goes to the period of the new mode holding
  // the assessment's date.
  if (auto* devoirs = TableDeBaseSiPresente<TXiRelationDevoirService>(base); devoirs && services) {
    TRequetesServiceNotation* requetes =
        baseMrv ? baseMrv->Requetes<TRequetesServiceNotation>() : nullptr;
    auto* tableDevoirs = TableDeBaseSiPresente<TXiDevoir>(base);
    // True only for an existing period that belongs to a mode. Number 0, a deleted period and a
    // period whose mode is Aucun are left untouched. The existence test must come before Donnees
    // reads the row.
    const auto aSonGenre = [&](uint32_t APeriode) {
      return APeriode != 0 && periodes.ArticleExiste(APeriode) &&
             periodes.Donnees(APeriode).InfosPeriodeNotation.GenreNotation != Aucun;
    };
    for (const uint32_t service : services->ListerServicesDeClasse(AClasse, true))
      for (const uint32_t lien : devoirs->ListerRelationsDuService(service)) {
        // A copy, so the secondary period read further down is still the one from before the
        // principal period was changed through the service.
        const TypeRelationDevoirService ligne = devoirs->Donnees(lien);
        // Comes before the check on the request object, so a base without it can still change mode
        // as long as no assessment needs converting.
        if (!aSonGenre(ligne.NumeroPeriodeNotationPrincipale) &&
            !aSonGenre(ligne.NumeroPeriodeNotationSecondaire))
          continue;
        if (!requetes) throw EOperationNonApplicable("Requêtes de notation non disponibles");
        // An assessment whose row or table cannot be found is converted with date 0.
        const TDateTime date = tableDevoirs && tableDevoirs->ArticleExiste(ligne.NumeroDevoir)
                                   ? tableDevoirs->Donnees(ligne.NumeroDevoir).DateDevoir
                                   : 0;
        // From here to the end of the loop body, service is the interface and hides the
        // teaching-service number of the outer loop.
        const TRef<IServiceRelationDevoirService> service =
            ServiceDe<IServiceRelationDevoirService>(*this);
        // The same variable goes into the conversion as the old period and is then written as the
        // new one. When the conversion returns false, nothing is written and the assessment keeps
        // its period. The secondary period is handled separately, so one can move without the
        // other.
        uint32_t periode = ligne.NumeroPeriodeNotationPrincipale;
        if (aSonGenre(periode) && requetes->ConvertirPeriodeVersGenre(periode, AGenre, date))
          service->ModifierPeriodePrincipale(lien, periode);
        periode = ligne.NumeroPeriodeNotationSecondaire;
        if (aSonGenre(periode) && requetes->ConvertirPeriodeVersGenre(periode, AGenre, date))
          service->ModifierPeriodeSecondaire(lien, periode);
      }
  }

  // Pupils: enrolments, appraisals and, for a year-long mode, the wishes of the terms it drops.
  TRequetesEleve* eleves = baseMrv ? baseMrv->RequetesEleve() : nullptr;
  // Stays empty without the request object, and the pupil loop below then does nothing.
  std::vector<uint32_t> elevesDeClasse;
  if (eleves)
    for (const uint32_t eleve : eleves->ElevesDontClasseSurAnnee(AClasse))
      elevesDeClasse.push_back(eleve);
  auto* inscriptions = TableDeBaseSiPresente<TXiRelationEleveService>(base);
  auto* appreciations = TableDeBaseSiPresente<TXiAppreciation>(base);
  for (const uint32_t eleve : elevesDeClasse) {
    if (inscriptions && liensServices)
      for (const uint32_t inscription : inscriptions->ListerRelationsDeLEleve(eleve)) {
        // Copied before any change, because the bonus is needed for the copies after the enrolment
        // itself has been moved.
        const TypeRelationEleveService ligne = inscriptions->Donnees(inscription);
        // An enrolment whose link no longer exists has no period to start from, so it is left as
        // it is.
        if (!liensServices->ArticleExiste(ligne.NumeroRelationPeriodeNotationService)) continue;
        const TypeRelationPeriodeNotationService lien =
            liensServices->Donnees(ligne.NumeroRelationPeriodeNotationService);
        const std::optional<TPosition> position = PositionDe(periodes, lien.NumeroPeriodeNotation);
        if (!position) continue;
        for (const TReportInscription& report : ReportsInscriptions()) {
          if (report.Genre != AGenre || report.Source != *position) continue;
          const TRef<IServiceRelationEleveService> service =
              ServiceDe<IServiceRelationEleveService>(*this);
          // Finds the link of the same teaching service in the target period. It gives 0 when the
          // service has none there, and both uses below then skip that period.
          const auto lienDe = [&](TPosition ACible) {
            return liensServices->ChercherRelation(periodes.GetPeriodePredefinie(ACible),
                                                   lien.NumeroService);
          };
          if (!report.Cible) {
            service->Supprimer(inscription);
            break;
          }
          // A service not graded in the new period keeps the enrolment where it is.
          if (const uint32_t cible = lienDe(*report.Cible))
            service->ModifierRelationPeriodeNotationService(inscription, cible);
          // Copies do not depend on the move having happened. With a year-long enrolment and a
          // bonus of 1 going to semesters, the enrolment moves to the first semester and a new one
          // with bonus 1 is created in the second; if the service only has a link in the second,
          // the original stays put and the copy is still made.
          for (const TPosition copie : report.Copies)
            if (const uint32_t cible = lienDe(copie)) {
              uint32_t cree = 0;
              service->Creer(eleve, cible, ligne.Bonus, cree);
            }
          break;
        }
      }
    if (appreciations)
      for (const uint32_t numero : appreciations->ListerAppreciationsDeLEleve(eleve)) {
        // A working copy: its period is replaced below and the whole record is handed back to the
        // service, so the other fields keep their values.
        TypeAppreciation ligne = appreciations->Donnees(numero);
        const std::optional<TPosition> position = PositionDe(periodes, ligne.NumeroPeriodeNotation);
        if (!position) continue;
        for (const TReportAppreciation& report : ReportsAppreciations()) {
          if (report.Genre != AGenre || report.Source != *position) continue;
          const uint32_t cible = periodes.GetPeriodePredefinie(report.Cible);
          // Without a row for the target period, or when the appraisal is already there, nothing
          // is written.
          if (cible == 0 || cible == ligne.NumeroPeriodeNotation) break;
          const TRef<IServiceAppreciation> service = ServiceDe<IServiceAppreciation>(*this);
          // An appraisal already held for the same pupil, class, service, period and rank gives
          // way to the one that moves. The search has to come before the change, as afterwards it
          // could find the moved row itself. Under a year-long mode, first-term and first-semester
          // appraisals share one target, so the one handled later replaces the other.
          if (const uint32_t deja = appreciations->ChercherAppreciation(
                  ligne.NumeroEleve, ligne.NumeroClasse, ligne.NumeroService, cible, ligne.Rang))
            service->Supprimer(deja);
          ligne.NumeroPeriodeNotation = cible;
          service->Modifier(numero, ligne);
          break;
        }
      }
    if (AGenre == Annuelle) {
      // The wishes are gathered before the first deletion, so the table is not changed while it is
      // being scanned. Only the two listed kinds go; the pupil's other wishes stay.
      const std::vector<uint32_t> voeux =
          LignesTellesQue<TXiOrientationEleve>(base, [&](const TypeOrientationEleve& AVoeu) {
            return AVoeu.NumeroEleve == eleve && (AVoeu.GenreOrientation == CO_DemandeFamilleT2 ||
                                                  AVoeu.GenreOrientation == CO_AvisConseil);
          });
      if (!voeux.empty()) {
        const TRef<IServiceOrientationEleve> service = ServiceDe<IServiceOrientationEleve>(*this);
        for (const uint32_t voeu : voeux) service->Supprimer(voeu);
      }
    }
  }

  // Groups follow the modes of their classes.
  if (TRequetesGroupe* groupes = baseMrv ? baseMrv->Requetes<TRequetesGroupe>() : nullptr) {
    const std::vector<uint32_t> liste = groupes->GroupesDeClasse(AClasse);
    if (!liste.empty()) {
      const TRef<IServiceGroupe> service = ServiceDe<IServiceGroupe>(*this);
      // The call passes no mode, only the group, which is why this comes after the class row has
      // been written.
      for (const uint32_t groupe : liste) service->ActualiserGenreNotation(groupe);
    }
  }

  // The class's periods the new mode drops go back to the standard report card; a year-long
  // mode rounds by default.
  const std::vector<uint32_t> liensClasse =
      LignesDuChamp<TXiRelationPeriodeNotationClasse,
                    &TypeRelationPeriodeNotationClasse::NumeroClasse>(base, AClasse);
  // Any other mode skips the whole block, report cards and roundings alike, so the default branch
  // of GenreUtilisePeriode is not reached from here.
  if (!liensClasse.empty() &&
      (AGenre == Trimestrielle || AGenre == Semestrielle || AGenre == Annuelle)) {
    auto& liens = TableDeBase<TXiRelationPeriodeNotationClasse>(base);
    auto* bulletins = TableDeBaseSiPresente<TXiBulletin>(base);
    // 0 when the base has no report card table, and that 0 is then what the dropped periods
    // receive.
    const uint32_t standard = bulletins ? bulletins->BulletinStandard() : 0;
    const TRef<IServiceRelationPeriodeNotationClasse> service =
        ServiceDe<IServiceRelationPeriodeNotationClasse>(*this);
    for (const uint32_t lien : liensClasse) {
      const std::optional<TPosition> position =
          PositionDe(periodes, liens.Donnees(lien).NumeroPeriodeNotation);
      // For a class going to semesters, the link of its third term gets the standard report card
      // while that of its first semester keeps its own. A link whose period is not predefined
      // keeps its report card too.
      if (position && !GenreUtilisePeriode(AGenre, *position))
        service->ModifierBulletin(lien, standard);
      // Applies to each link of the class, including those whose period is not predefined or is
      // not used by the year-long mode.
      if (AGenre == Annuelle) service->ModifierArrondi(lien, kArrondiParDefaut);
    }
  }
  if (AGenre == Annuelle && services && liensServices) {
    // Only the link stored under period number 0 is reset for each service. A service without one
    // is passed over, and the roundings of its other links are not touched.
    for (const uint32_t service : services->ListerServicesDeClasse(AClasse, false))
      if (const uint32_t lien = liensServices->ChercherRelation(0, service))
        ServiceDe<IServiceRelationPeriodeNotationService>(*this)->ModifierArrondi(
            lien, kArrondiParDefaut);
  }
}

}  // namespace calvane
