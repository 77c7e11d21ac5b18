/*
 * Checks and repairs the intervals of places during which a class council is unavailable. One
 * check keeps an interval within the places of the council's session, the other merges the
 * intervals of one council that overlap. In both, Tester stores what the correction needs, the
 * size of the session or the merged interval with its absorbed rows, so a correction must follow
 * the test of the same row. The full set and the static method both put the bounds check before
 * the merging.
 */
#include "storage/verificateurs/VerificateurMrv_IndisponibiliteConseil.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteConseil.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

TXiIndisponibiliteConseil& Indisponibilites(TBaseXiMrv& ABase) {
  return TableDeBase<TXiIndisponibiliteConseil>(ABase);
}

// Places count from 0 and PlaceFin is included, so a valid row satisfies PlaceDebut <= PlaceFin <
// number of places in the session.
class TVerificateurPlacesDeIndisponibiliteConseil final
    : public TVerificationArticleMrvCorrectionModification<TypeIndisponibiliteConseil> {
 public:
  using TVerificationArticleMrvCorrectionModification::
      TVerificationArticleMrvCorrectionModification;
  const char* NomClasse() const override { return "TVerificateurPlacesDeIndisponibiliteConseil"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeIndisponibiliteConseil& indisponibilite =
        Indisponibilites(FBaseXi).Donnees(ANumeroArticle);
    auto& conseils = TableDeBase<TXiConseilDeClasse>(FBaseXi);
    auto& sessions = TableDeBase<TXiSessionConseil>(FBaseXi);
    // Without its council or session the row is the reference check's.
    if (!conseils.ArticleExiste(indisponibilite.NumeroConseil)) return;
    const uint32_t session = conseils.Donnees(indisponibilite.NumeroConseil).NumeroSession;
    if (!sessions.ArticleExiste(session)) return;
    // Kept for CorrigerArticle, which receives the row alone and does not look the session up
    // again.
    FNbPlacesSession = sessions.Donnees(session).PlacesDansSession;
    // These two tests also cover a start past the session, since a start no greater than an end
    // within bounds is itself within bounds.
    if (indisponibilite.PlaceFin < indisponibilite.PlaceDebut ||
        indisponibilite.PlaceFin >= FNbPlacesSession)
      AErreur =
          GenerationErreurStandard("Débordement de session dans indisponibiliteConseil numéro " +
                                       std::to_string(ANumeroArticle),
                                   ANumeroArticle);
  }

 protected:
  // Only an end past the session is cut; any other fault stays and the row
  // goes at the next correction.
  void CorrigerArticle(TypeIndisponibiliteConseil& AArticle) override {
    // In a session of 10 places, 7 to 12 becomes 7 to 9, while 12 to 14 and 8 to 5 are left
    // unchanged. Requiring PlaceDebut below the number of places also excludes a session of 0
    // places, where the unsigned subtraction would wrap round to a huge end.
    if (AArticle.PlaceFin >= AArticle.PlaceDebut && AArticle.PlaceDebut < FNbPlacesSession &&
        AArticle.PlaceFin >= FNbPlacesSession)
      AArticle.PlaceFin = FNbPlacesSession - 1;
  }

 private:
  uint32_t FNbPlacesSession = 0;
};

// Overlapping unavailabilities of one council become one: the row tested
// takes the merged interval and the rows merged into it go.
class TVerificateurDoublonIndisponibiliteConseil final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurDoublonIndisponibiliteConseil"; }

  // Grows the interval of the tested row until no other row of the council meets it, and collects
  // the absorbed rows. Nothing is written here; Corriger applies the result.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& indisponibilites = Indisponibilites(FBaseXi);
    const TypeIndisponibiliteConseil& courante = indisponibilites.Donnees(ANumeroArticle);
    FTableauDisponibilites.clear();
    FPlaceDebutMin = courante.PlaceDebut;
    FPlaceFinMax = courante.PlaceFin;
    const std::vector<uint32_t> memeConseil =
        indisponibilites.NumerosDeConseil(courante.NumeroConseil);
    // An interval widened by one merge may reach one passed over before.
    for (bool fusion = true; fusion;) {
      fusion = false;
      for (uint32_t autre : memeConseil) {
        // Passes over the tested row, which would always overlap itself, and the rows already
        // absorbed. Each further round thus needs a new row, which guarantees that the loop ends.
        if (autre == ANumeroArticle || FTableauDisponibilites.contains(autre)) continue;
        const TypeIndisponibiliteConseil& ligne = indisponibilites.Donnees(autre);
        // Both ends are included: 1 to 3 and 3 to 5 merge, 1 to 3 and 4 to 6 do not. If the tested
        // row is 5 to 6 and the others are 1 to 2 then 2 to 5, the first round skips 1 to 2 and
        // widens to 2 to 6; the second absorbs it and gives 1 to 6.
        if (ligne.PlaceDebut > FPlaceFinMax || ligne.PlaceFin < FPlaceDebutMin) continue;
        FPlaceDebutMin = std::min(FPlaceDebutMin, ligne.PlaceDebut);
        FPlaceFinMax = std::max(FPlaceFinMax, ligne.PlaceFin);
        FTableauDisponibilites.insert(autre);
        fusion = true;
      }
    }
    if (!FTableauDisponibilites.empty())
      AErreur =
          GenerationErreurStandard("Il y a des doublons dans l'indisponibiliteConseil numéro " +
                                       std::to_string(ANumeroArticle),
                                   ANumeroArticle);
  }

  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // Only the first correction merges; a later one forgets the collected rows and stops without a
    // report.
    if (AOptions.FNombreCorrections != 1) {
      FTableauDisponibilites.clear();
      AOptions.SetArret(true);
      return;
    }
    auto& indisponibilites = Indisponibilites(FBaseXi);
    // Works on a copy of the whole row, so that only its two places change and its other fields
    // are written back as they were.
    TypeIndisponibiliteConseil article = indisponibilites.Donnees(ANumeroArticle);
    article.PlaceDebut = FPlaceDebutMin;
    article.PlaceFin = FPlaceFinMax;
    // The widened interval is written before the absorbed rows go, so their places are already
    // covered when they are deleted.
    ModificationArticle(ANumeroArticle, &article);
    // One merged row that cannot go does not keep the others.
    for (uint32_t numero : FTableauDisponibilites) SuppressionArticle(numero);
    AErreur =
        GenerationErreurStandard("Suppression des doublons pour l'indisponibilitéConseil numéro " +
                                     std::to_string(ANumeroArticle),
                                 ANumeroArticle);
    AOptions.FContinuer = true;
  }

 private:
  uint32_t FPlaceDebutMin = 0;
  uint32_t FPlaceFinMax = 0;
  // Numbers of the rows absorbed by the tested one, never its own, as Corriger deletes each of
  // them.
  std::set<uint32_t> FTableauDisponibilites;
};

}  // namespace

TVerificateurIndisponibiliteConseil_Base::TVerificateurIndisponibiliteConseil_Base(
    TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiIndisponibiliteConseil>(ABase)) {}

void TVerificateurIndisponibiliteConseil_Base::AjouterVerificateurs() {
  // An unavailability means nothing without its council, so a faulty reference removes the row
  // instead of being replaced.
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroConseil"));
}

void TVerificateurIndisponibiliteConseil::AjouterVerificateurs() {
  TVerificateurIndisponibiliteConseil_Base::AjouterVerificateurs();
  AjouterVerificationArticle(
      std::make_unique<TVerificateurPlacesDeIndisponibiliteConseil>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurDoublonIndisponibiliteConseil>(FBaseXi));
}

// Runs the two interval checks without the reference corrector being declared here. They are
// passed together, bounds first, and the vector is moved because its unique pointers cannot be
// copied.
void TVerificateurIndisponibiliteConseil::VerifierPlacesEtDoublonIndisponibiliteConseil(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  std::vector<std::unique_ptr<TVerificationUnitaire>> verifications;
  verifications.push_back(std::make_unique<TVerificateurPlacesDeIndisponibiliteConseil>(ABase));
  verifications.push_back(std::make_unique<TVerificateurDoublonIndisponibiliteConseil>(ABase));
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurIndisponibiliteConseil>(
      ABase, std::move(verifications), AErreurMere);
}

}  // namespace calvane
