/*
 * Checks the absences of pupils and repairs what it finds. Each check pairs a Tester, which leaves
 * the error null when the absence passes, with a Corriger, which repairs and tells through the
 * options whether to stop or to test again. The overlap check keeps its findings between the two
 * calls, so both must run on the same object, Tester first. The table verifier declares the
 * reference correctors, then adds the three checks; the overlap check can also be run alone.
 */
#include "storage/verificateurs/VerificateurMrv_AbsenceEleve.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/texte/Format.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceSuiviAbsenceRetard.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

TXiAbsenceEleve& Absences(TBaseXiMrv& ABase) {
  return TableDeBase<TXiAbsenceEleve>(ABase);
}

// Every absence has its follow-up, where its letters and messages are kept;
// a missing one is created empty and the absence is tested again.
class TVerificateurSuivisDAbsenceEleve final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurSuivisDAbsenceEleve"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // The lookup needs both the element number and the kind; the correction fills these same two
    // fields, so the next test finds the row it created.
    if (TableDeBase<TXiSuiviAbsenceRetard>(FBaseXi)
            .NumerosDeSuivi(ANumeroArticle, GAR_Absence)
            .empty())
      AErreur = GenerationErreurStandard("Suivi Absence manquant", ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TRef<IServiceSuiviAbsenceRetard> service =
        ServiceDeBase<IServiceSuiviAbsenceRetard>(&FBaseXi);
    // Tested again after a creation that did nothing, the absence would
    // come back here without end.
    if (!service || AOptions.FNombreCorrections > 1) {
      // With a count of 0 or 1 the creation is tried; from 2 on, or without the service, the loop
      // is stopped and the error stays reported.
      AOptions.SetArret(true);
      AErreur = GenerationErreurStandard("Suivi Absence manquant", ANumeroArticle);
      return;
    }
    TypeSuiviAbsenceRetard suivi = TableDeBase<TXiSuiviAbsenceRetard>(FBaseXi).NouvelArticle();
    suivi.GenreAbsenceRetard = GAR_Absence;
    suivi.NumeroElement = ANumeroArticle;
    uint32_t numero = 0;
    try {
      service->Creer(suivi, numero);
    } catch (const std::exception&) {
      // A failed creation becomes an error on this absence and does not leave the method as an
      // exception; stopping here avoids a retry.
      AOptions.SetArret(true);
      AErreur = GenerationErreurStandard("Suivi Absence manquant", ANumeroArticle);
      return;
    }
    // The error is still null here: the new test, not this method, decides whether the follow-up
    // now exists.
    AOptions.FContinuer = true;
  }
};

// The absences of a pupil that overlap one another go into the first: it
// ends at the latest end and the others are deleted.
class TVerificateurChevauchementAbsenceEleve final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurChevauchementAbsenceEleve"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // Merged into an absence before it: its correction deals with it.
    if (FEnsembleAbsences.contains(ANumeroArticle)) return;
    auto& absences = Absences(FBaseXi);
    if (!absences.ArticleExiste(ANumeroArticle)) return;
    // Emptied for each absence that gets this far, the set holds only what was merged into the
    // latest of them. The absences it names are skipped above, so they do not report the same
    // overlap again.
    FEnsembleAbsences.clear();
    const TypeAbsenceEleve& absence = absences.Donnees(ANumeroArticle);
    // This end grows during the walk, so a chain is merged whole. For an absence on places 10-20
    // followed by 15-30, 25-40 and 50-60: 15 is within 20 and moves the end to 30, 25 is within 30
    // and moves it to 40, 50 is beyond 40 and ends the walk. Two absences are merged and the end
    // is 40.
    uint32_t fin = absence.PlaceFin;
    std::set<uint32_t> fusionnees;
    // By first place: the walk starts at the absence's own first place.
    for (uint32_t autre : absences.AbsencesDEleve(absence.NumeroEleve)) {
      const TypeAbsenceEleve& ligne = absences.Donnees(autre);
      // An absence that starts earlier is passed over, since an overlap with it is found when that
      // one is tested. One with the same first place is merged.
      if (ligne.PlaceDebut < absence.PlaceDebut || autre == ANumeroArticle) continue;
      // Stopping is right only because the list is in order of first place: the following ones
      // start no earlier. The comparison is strict, so an absence that starts on the very place
      // where the other ends is merged too.
      if (ligne.PlaceDebut > fin) break;
      // Unsigned: an open absence keeps the merged one open.
      fin = std::max(fin, ligne.PlaceFin);
      fusionnees.insert(autre);
      FEnsembleAbsences.insert(autre);
    }
    if (fusionnees.empty()) return;
    // Counted before the set is moved into the dictionary on the next line, after which it can no
    // longer be relied on.
    const auto nombre = static_cast<int32_t>(fusionnees.size());
    FDictionnairePlaceFinAbsencesParAbsence[ANumeroArticle] = {fin, std::move(fusionnees)};
    AErreur = GenerationErreurStandard(
        Formater("%d absence(s) chevauche(nt) l'absence courante.", {nombre}), ANumeroArticle);
  }

  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    // Set before any branch, so each way out ends the correction after one pass.
    AOptions.SetArret(true);
    const auto trouve = FDictionnairePlaceFinAbsencesParAbsence.find(ANumeroArticle);
    // No entry means that Tester found no overlap for this absence on this object; there is then
    // no end to apply and nothing to delete.
    if (trouve == FDictionnairePlaceFinAbsencesParAbsence.end()) {
      AErreur = GenerationErreurStandard("L'absence n'a pas peu être corrigée.", ANumeroArticle);
      return;
    }
    const auto& [fin, fusionnees] = trouve->second;
    // Without the absence service, the loaded table takes the change.
    const TRef<IServiceAbsenceEleve> service = ServiceDeBase<IServiceAbsenceEleve>(&FBaseXi);
    if (service) {
      // The end is moved before the others are deleted, so the places they cover are already held
      // by the first absence if a deletion fails.
      service->ModifierPlaceFin(ANumeroArticle, fin);
      // The service deletes an absence with its follow-up and what hangs on it, which the
      // table alone refuses; one merged absence that cannot go does not keep the others.
      service->SupprimerTableau(std::vector<uint32_t>(fusionnees.begin(), fusionnees.end()),
                                OOT_ContinuerSiErreur);
    } else {
      // A copy is changed and handed over by address, so the row itself is altered only through
      // ModificationArticle.
      TypeAbsenceEleve absence = Absences(FBaseXi).Donnees(ANumeroArticle);
      absence.PlaceFin = fin;
      ModificationArticle(ANumeroArticle, &absence);
      for (uint32_t numero : fusionnees) SuppressionArticle(numero);
    }
    // Counted once done, so that an absence left in the base is not reported gone.
    const auto supprimees = std::count_if(
        fusionnees.begin(), fusionnees.end(),
        [&](uint32_t AAbsence) { return !Absences(FBaseXi).ArticleExiste(AAbsence); });
    // The error is filled even after a full success, as it carries the report: with two merged
    // absences of which one could not go, it says 1.
    AErreur = GenerationErreurStandard(
        Formater("%d absence(s) a/ont été supprimée(s).", {static_cast<int32_t>(supprimees)}),
        ANumeroArticle);
  }

 private:
  // Absences merged into the latest one tested; Tester reads it to skip them.
  std::set<uint32_t> FEnsembleAbsences;
  // By number of the absence that stays: its new end and the numbers of those to delete. Written
  // by Tester, read by Corriger.
  std::map<uint32_t, std::pair<uint32_t, std::set<uint32_t>>>
      FDictionnairePlaceFinAbsencesParAbsence;
};

// An absence starts within the school year and, unless open, ends within it;
// one that does not is deleted.
class TVerificateurBornesAbsenceEleve final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurBornesAbsenceEleve"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& absences = Absences(FBaseXi);
    auto* places = FBaseXi.Requetes<TRequetesPlaces>();
    // Without the place queries the limits of the year cannot be worked out, so the absence passes
    // untested.
    if (!places || !absences.ArticleExiste(ANumeroArticle)) return;
    const TypeAbsenceEleve& absence = absences.Donnees(ANumeroArticle);
    const auto& annee = ParametresDeBase<TParametresAnnee>(FBaseXi);
    const auto premiere =
        static_cast<uint32_t>(places->PremierePlaceDeDate(annee.GetPremiereDate()));
    const auto derniere =
        static_cast<uint32_t>(places->PremierePlaceDeDate(annee.GetDerniereDate()));
    const bool debutValide = premiere <= absence.PlaceDebut && absence.PlaceDebut <= derniere;
    // The open value lies outside the year and must be excepted by name. With limits 0 and 1000,
    // an end of 1000 passes, 1001 is invalid and the open value passes.
    const bool finInvalide = (absence.PlaceFin < premiere || absence.PlaceFin > derniere) &&
                             absence.PlaceFin != TXiAbsenceEleve::kPlaceFinOuverte;
    if (debutValide && !finInvalide) return;
    // Stays empty when the pupil's row does not exist; the error is raised all the same.
    std::string nom;
    auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
    if (eleves.ArticleExiste(absence.NumeroEleve)) {
      const TypeEleve& eleve = eleves.Donnees(absence.NumeroEleve);
      nom = eleve.Prenom.empty() ? eleve.Nom.str() : eleve.Nom + " " + eleve.Prenom;
    }
    const auto date = [&](uint32_t APlace) {
      return FormaterDate("dd/mm/yyyy", places->DateDePlace(APlace));
    };
    // A bound judged invalid is shown as "?" and its place is not turned into a date; the other
    // bound still helps to find the absence.
    AErreur = GenerationErreurStandard(
        Formater("L'élève %s possède une absence éronée (Début : %s - Fin : %s)",
                 {nom, debutValide ? date(absence.PlaceDebut) : std::string("?"),
                  finInvalide ? std::string("?") : date(absence.PlaceFin)}),
        ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    // Unlike the overlap correction, a success leaves the error null.
    AErreur.Reset();
    AOptions.SetArret(true);
    const TRef<IServiceAbsenceEleve> service = ServiceDeBase<IServiceAbsenceEleve>(&FBaseXi);
    try {
      // Thrown inside the try so that a missing service and a refused deletion end in the same
      // error.
      if (!service) throw std::runtime_error("IServiceAbsenceEleve");
      service->Supprimer(ANumeroArticle);
    } catch (const std::exception&) {
      AErreur = GenerationErreurStandard("Suppression de l'absence impossible", ANumeroArticle);
    }
  }
};

}  // namespace

TVerificateurAbsenceEleve_Base::TVerificateurAbsenceEleve_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiAbsenceEleve>(ABase)) {}

void TVerificateurAbsenceEleve_Base::AjouterVerificateurs() {
  // Read once, as it replaces both the motive and the parent's motive when their reference is
  // corrected.
  const uint32_t motif = TableDeBase<TXiMotifAbsenceEleve>(FBaseXi).MotifNonEncoreConnu();
  // The pupil is the one reference whose correction deletes the absence. The others keep it and
  // change just the field: the motives take the row read above, the letters, the SMS and the
  // teacher take 0.
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroEleve"));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroMotif", motif));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroLettreType", 0));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroLettreTypeEntreprise", 0));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroSMSType", 0));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroProfesseur", 0));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroMotifParent", motif));
}

void TVerificateurAbsenceEleve::AjouterVerificateurs() {
  // Calling the base first keeps its reference correctors; without this call only the three checks
  // below would be registered.
  TVerificateurAbsenceEleve_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurSuivisDAbsenceEleve>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurChevauchementAbsenceEleve>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurBornesAbsenceEleve>(FBaseXi));
}

void TVerificateurAbsenceEleve::VerifierChevauchementAbsence(TBaseXiMrv& ABase,
                                                             TRef<IErreur>& AErreurMere) {
  std::vector<std::unique_ptr<TVerificationUnitaire>> verifications;
  // Runs the same class as the full verifier, on a fresh object, so no merged set or dictionary is
  // carried over from another run. The list owns the check and is moved into the call.
  verifications.push_back(std::make_unique<TVerificateurChevauchementAbsenceEleve>(ABase));
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurAbsenceEleve>(
      ABase, std::move(verifications), AErreurMere);
}

}  // namespace calvane
