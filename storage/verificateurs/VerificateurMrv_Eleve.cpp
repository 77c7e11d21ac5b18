/*
 * Checks pupils and repairs them: blanks around names, unknown division names, overlapping class
 * memberships, and exit dates that disagree with memberships or absences. Each check pairs a test,
 * which leaves a null error when the pupil passes, with a correction that writes through a service
 * or edits the row it is handed. The overlap check keeps the memberships found by its test for its
 * correction, so the two must run in that order on one object. The table verifiers register
 * reference correctors and these checks; a static entry point runs a more cautious overlap
 * correction alone.
 */
#include "storage/verificateurs/VerificateurMrv_Eleve.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/texte/Format.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/TextesVisu.h"
#include "storage/tables/eleves/ServiceRelationRessourceEleveMrv.h"
#include "storage/verificateurs/SuffixeCleLibre.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

std::string DateSortie(TDateTime ADate) {
  return FormaterDate("dd/mm/yyyy", ADate);
}

// The checks that give a pupil's exit date again through the pupil service.
class TVerificationDateSortieEleve : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;

 protected:
  // The report built from the pupil when the service took the date, its refusal otherwise.
  TRef<IErreur> RedonnerDateSortie(uint32_t AEleve, TDateTime ADate, bool ARepercuterAuxRessources,
                                   bool ASupprimerAbsences,
                                   const std::function<std::string(const TypeEleve&)>& ARapport) {
    const TRef<IServiceEleve> service = ServiceDeBase<IServiceEleve>(&FBaseXi);
    // Without the service the caller gets an error to report and the date is left as it was.
    if (!service) return CorrectionSansService("IServiceEleve");
    // A copy is taken before the service runs, so the report describes the pupil as he was before
    // the call and holds no reference into a table being modified.
    const TypeEleve eleve = TableDeBase<TXiEleve>(FBaseXi).Donnees(AEleve);
    try {
      service->ModifierDateSortieEtablissement(AEleve, ADate, ARepercuterAuxRessources,
                                               ASupprimerAbsences);
      // Success also returns an IErreur, which carries the report. A non-null result of a
      // correction therefore does not by itself mean a failure.
      return GenerationErreurStandard(ARapport(eleve), AEleve);
    } catch (const std::exception& AException) {
      // The text of the service's exception becomes the report, so the reason for a refusal
      // reaches the user.
      return GenerationErreurStandard(AException.what(), AEleve);
    }
  }
};

// A pupil who left the establishment left his last class of the year no later:
// the exit date is given again through the pupil service, which carries it to
// his memberships.
class TVerificateurDateSortieEtabDEleveClasse final : public TVerificationDateSortieEleve {
 public:
  using TVerificationDateSortieEleve::TVerificationDateSortieEleve;
  const char* NomClasse() const override { return "TVerificateurDateSortieEtabDEleveClasse"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
    // A missing pupil is reported here, whereas the checks of names, division and classes pass
    // over it in silence.
    if (!eleves.ArticleExiste(ANumeroArticle)) {
      AErreur = GenerationErreurStandard("Article inexistant", ANumeroArticle);
      return;
    }
    const TypeEleve& eleve = eleves.Donnees(ANumeroArticle);
    // A date of 0 or less means that the pupil has no exit date, so there is nothing to compare.
    if (eleve.DateSortieEtablissement <= 0) return;
    const auto& annee = ParametresDeBase<TParametresAnnee>(FBaseXi);
    auto& relations = TableDeBase<TXiRelationRessourceEleve>(FBaseXi);
    // The maximum is computed over the memberships returned, without relying on their order. The 0
    // it starts from also serves as the mark of a pupil without a class this year.
    TDateTime derniere = 0;
    for (uint32_t relation : relations.RelationsDEleveDeGenre(
             ANumeroArticle, Classe, annee.GetPremiereDate(), annee.GetDerniereDate()))
      derniere = std::max(derniere, relations.Donnees(relation).DateFin);
    // With a last class ending on day 15, an exit on day 10 is reported, while an exit on day 15
    // or 20 passes. A pupil without any class membership in the year passes too.
    if (derniere == 0 || eleve.DateSortieEtablissement >= derniere) return;
    AErreur = GenerationErreurStandard(
        Formater("La date de sortie de l'établissement de l'élève %s (%s) est différente de celle "
                 "de sortie de la dernière classe de l'élève (%s).",
                 {eleve.Nom + " " + eleve.Prenom, DateSortie(eleve.DateSortieEtablissement),
                  DateSortie(derniere)}),
        ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // The pupil is not tested again after this correction, whatever the service answers.
    AOptions.FContinuer = false;
    // The date passed is the one already stored: the call is made for its effect on the
    // memberships. The flags ask to carry it to the resources (true) and to leave absences alone
    // (false), the reverse of the absence check below.
    AErreur = RedonnerDateSortie(
        ANumeroArticle,
        TableDeBase<TXiEleve>(FBaseXi).Donnees(ANumeroArticle).DateSortieEtablissement, true, false,
        [](const TypeEleve& AEleve) {
          return Formater("date de sortie de classe corrigée pour l'élève %s",
                          {AEleve.Nom + " " + AEleve.Prenom});
        });
  }
};

// A pupil who left the establishment has no absence nor lateness after his exit date: the exit
// date is given again through the pupil service, which deletes or closes them.
class TVerificateurDateSortieEtabDEleveAbsence final : public TVerificationDateSortieEleve {
 public:
  using TVerificationDateSortieEleve::TVerificationDateSortieEleve;
  const char* NomClasse() const override { return "TVerificateurDateSortieEtabDEleveAbsence"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
    if (!eleves.ArticleExiste(ANumeroArticle)) {
      AErreur = GenerationErreurStandard("Article inexistant", ANumeroArticle);
      return;
    }
    const TypeEleve& eleve = eleves.Donnees(ANumeroArticle);
    if (eleve.DateSortieEtablissement <= 0) return;
    const TDateTime derniere = ParametresDeBase<TParametresAnnee>(FBaseXi).GetDerniereDate();
    // The exit day itself is allowed. The floor drops the time of day, so an exit at 100.6 gives
    // 101 as the first day on which an absence is reported.
    const TDateTime lendemain = std::floor(eleve.DateSortieEtablissement) + 1;
    // A pupil who leaves on the last day of the year or later has no day left to check.
    if (lendemain > derniere) return;
    // Place lookups come from TBaseXiMrv. On another kind of base the pointer stays null, and the
    // two counts based on places are skipped while those based on dates still run.
    auto* base = dynamic_cast<TBaseXiMrv*>(&FBaseXi);
    const TRequetesPlaces* places = base != nullptr ? base->Requetes<TRequetesPlaces>() : nullptr;
    // Must be called only when places is not null, as the conditions below ensure. A negative
    // place is raised to 0 before the conversion, since -1 as an unsigned number would become
    // 4294967295.
    const auto place = [&](TDateTime ADate) {
      return static_cast<uint32_t>(std::max(places->PremierePlaceDeDate(ADate), 0));
    };
    size_t absences = 0;
    size_t retards = 0;
    // Pupil absences are stored by place, not by date. The upper bound is the place just before
    // the first one of the day after the year's end: if that day starts at place 960, the search
    // ends at 959. A table missing from the base adds nothing to the count.
    if (auto* table = TableDeBaseSiPresente<TXiAbsenceEleve>(FBaseXi); table && places)
      absences +=
          table->AbsencesDEleveSurPlaces(ANumeroArticle, place(lendemain), place(derniere + 1) - 1)
              .size();
    // Boarding and meal absences are searched by date, so they need no place lookup and add to the
    // same total.
    if (auto* table = TableDeBaseSiPresente<TXiAbsenceInternat>(FBaseXi))
      absences += table->AbsencesDEleveEntre(ANumeroArticle, lendemain, derniere).size();
    if (auto* table = TableDeBaseSiPresente<TXiAbsenceRepas>(FBaseXi))
      absences += table->AbsencesRepasDEleveEntreDates(ANumeroArticle, lendemain, derniere).size();
    if (auto* table = TableDeBaseSiPresente<TXiRetard>(FBaseXi); table && places)
      retards =
          table->RetardsDEleveEntrePlaces(ANumeroArticle, place(lendemain), place(derniere + 1) - 1)
              .size();
    if (absences + retards == 0) return;
    AErreur = GenerationErreurStandard(
        Formater("L'élève %s a des absences (%d) et retards (%d) postérieurs à sa date de sortie "
                 "de l'établissement (%s).",
                 {eleve.Nom + " " + eleve.Prenom, static_cast<int32_t>(absences),
                  static_cast<int32_t>(retards), DateSortie(eleve.DateSortieEtablissement)}),
        ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    AOptions.FContinuer = false;
    const TDateTime sortie =
        TableDeBase<TXiEleve>(FBaseXi).Donnees(ANumeroArticle).DateSortieEtablissement;
    // The whole day is given back, without its time, so the exit date may change slightly here.
    // The flags leave the resources alone (false) and ask for the removal of absences (true). The
    // lambda holds its own copy of the old date for the report.
    AErreur = RedonnerDateSortie(
        ANumeroArticle, std::floor(sortie), false, true, [sortie](const TypeEleve& AEleve) {
          return Formater(
              "Les absences et retards postérieurs à la date de sortie (%s) de l'élève %s "
              "ont été supprimés/clôturés",
              {DateSortie(sortie), AEleve.Nom + " " + AEleve.Prenom});
        });
  }
};

// A pupil's national division name, when given, is one of the GEP divisions'.
class TVerificateurDivisionGEPDEleve final
    : public TVerificationArticleMrvCorrectionModification<TypeEleve> {
 public:
  using TVerificationArticleMrvCorrectionModification::
      TVerificationArticleMrvCorrectionModification;
  const char* NomClasse() const override { return "TVerificateurDivisionGEPDEleve"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
    if (!eleves.ArticleExiste(ANumeroArticle)) return;
    const std::string& nom = eleves.Donnees(ANumeroArticle).NomDivisionGEP;
    if (nom.empty()) return;
    // The name is accepted when either lookup, with the flag false or true, finds a division. If
    // the table is not in the base, a name that is not empty counts as incorrect.
    auto* divisions = TableDeBaseSiPresente<TXiDivisionGEP>(FBaseXi);
    if (divisions && (divisions->DivisionGEPDeNomEtPartie(nom, false) != 0 ||
                      divisions->DivisionGEPDeNomEtPartie(nom, true) != 0))
      return;
    AErreur = GenerationErreurStandard(
        "NomDivisionGEP incorrect pour l'élève numéro " + std::to_string(ANumeroArticle),
        ANumeroArticle);
  }

 protected:
  // An empty name passes the test above, so clearing the field is enough to settle the error.
  void CorrigerArticle(TypeEleve& AArticle) override { AArticle.NomDivisionGEP.clear(); }
};

// Names without blanks at their ends; a stripped name that another pupil of
// the same birth date bears gets "_" and the first free number. A second
// correction deletes the pupil.
class TVerificateurNomPrenomEleveSansTrim final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurNomPrenomEleveSansTrim"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
    if (!eleves.ArticleExiste(ANumeroArticle)) return;
    const TypeEleve& eleve = eleves.Donnees(ANumeroArticle);
    const std::string nom(ChaineSansBlancs(eleve.Nom));
    const std::string prenom(ChaineSansBlancs(eleve.Prenom));
    // Blanks inside a name are not concerned: only a difference made by stripping the ends is an
    // error.
    if (nom == eleve.Nom && prenom == eleve.Prenom) return;
    const std::string numero = std::to_string(ANumeroArticle);
    AErreur = GenerationErreurStandard(
        eleves.EleveDeNomPrenomNaissance(nom, prenom, eleve.InfoNaissance.Date) != 0
            ? "L'élève numéro " + numero + " existe déjà sans espace"
            : "Le nom ou prénom de l'élève numéro " + numero + " contient des espaces",
        ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TRef<IServiceEleve> service = ServiceDeBase<IServiceEleve>(&FBaseXi);
    // Without the pupil service nothing is written.
    if (!service) {
      AOptions.FContinuer = false;
      AErreur = CorrectionSansService("IServiceEleve");
      return;
    }
    auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
    const std::string numero = std::to_string(ANumeroArticle);
    // The first correction renames; any later one for the same pupil falls through to the deletion
    // below. Changing how corrections are counted would therefore change which pupils get deleted.
    if (AOptions.FNombreCorrections == 1) {
      // The edits are made on a copy, which the service then uses as the model for the stored
      // pupil.
      TypeEleve eleve = eleves.Donnees(ANumeroArticle);
      eleve.Nom = std::string(ChaineSansBlancs(eleve.Nom));
      eleve.Prenom = std::string(ChaineSansBlancs(eleve.Prenom));
      // The lambda tells whether a pair of names is taken for this birth date, so namesakes born
      // on another day do not conflict. The one suffix goes to both fields: with "_2", "AB" and
      // "CD" become "AB_2" and "CD_2".
      const std::string suffixe = SuffixeCleLibre(
          eleve.Nom, eleve.Prenom, [&](const std::string& ANom, const std::string& APrenom) {
            return eleves.EleveDeNomPrenomNaissance(ANom, APrenom, eleve.InfoNaissance.Date) != 0;
          });
      eleve.Nom += suffixe;
      eleve.Prenom += suffixe;
      service->ModifierSurModele(ANumeroArticle, eleve, false, false, false, false, false);
      AErreur = GenerationErreurStandard("Correction nom et prénom de l'élève numéro " + numero,
                                         ANumeroArticle);
      // The pupil is tested again, and a name that still fails leads to the deletion branch.
      AOptions.FContinuer = true;
      return;
    }
    // Deletion is the last resort, so corrections stop here whether it succeeds or is refused.
    AOptions.SetArret(true);
    const std::string suffixe = Formater(" numéro %d", {ANumeroArticle});
    try {
      service->Supprimer(ANumeroArticle, false);
      AErreur = GenerationErreurStandard("Suppression de l'élève" + suffixe, ANumeroArticle);
    } catch (const std::exception&) {
      AErreur =
          GenerationErreurStandard("Suppression impossible pour l'élève" + suffixe, ANumeroArticle);
    }
  }
};

// Whole days of a membership, both ends included.
struct TIntervalleJours {
  TDateTime Debut;
  TDateTime Fin;
};

// The days of AIntervalles outside [ADebut, AFin].
std::vector<TIntervalleJours> Retirer(const std::vector<TIntervalleJours>& AIntervalles,
                                      TDateTime ADebut, TDateTime AFin) {
  // Taking [10, 15] out of [1, 30] leaves [1, 9] and [16, 30]. One interval can thus give two, one
  // or none, and the order of the pieces is kept.
  std::vector<TIntervalleJours> restes;
  for (const TIntervalleJours& intervalle : AIntervalles) {
    // With both ends included, two intervals that share a single day do overlap; only a strict gap
    // leaves the interval untouched.
    if (intervalle.Fin < ADebut || intervalle.Debut > AFin) {
      restes.push_back(intervalle);
      continue;
    }
    // A piece is kept only if it holds at least one day. Taking [10, 12] out of [10, 20] leaves no
    // left piece, only [13, 20], and an interval wholly covered leaves nothing.
    if (intervalle.Debut <= ADebut - 1) restes.push_back({intervalle.Debut, ADebut - 1});
    if (AFin + 1 <= intervalle.Fin) restes.push_back({AFin + 1, intervalle.Fin});
  }
  return restes;
}

// The class memberships of a pupil that overlap: read by end date, each one
// overlaps the one before it when that one does not end before it starts.
// The correction gives each shared day to the shortest membership: rows
// outside the year go first, the others lose the days of the shorter ones,
// split where a shorter one cuts them in two.
class TVerificateurClasseDEleve : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurClasseDEleve"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // Cleared before any return, so the memberships of the pupil tested before cannot reach this
    // pupil's correction.
    FTableauRelations.clear();
    auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
    if (!eleves.ArticleExiste(ANumeroArticle)) return;
    auto& relations = TableDeBase<TXiRelationRessourceEleve>(FBaseXi);
    // The search is not limited to the school year, so memberships outside it are found too and
    // the correction can remove them.
    const std::vector<uint32_t> classes =
        relations.RelationsDEleveDeGenre(ANumeroArticle, Classe, 0, DateInfinie);
    // Comparing neighbours is enough to detect an overlap because end dates ascend. If a row
    // starts on day 3 and an earlier one ends on day 5, the row just before it ends on day 5 or
    // later and so overlaps it as well. Rows [1, 10] and [11, 20] pass, while [1, 10] and [10, 20]
    // share day 10.
    for (size_t rang = 1; rang < classes.size(); ++rang) {
      if (relations.Donnees(classes[rang - 1]).DateFin < relations.Donnees(classes[rang]).DateDebut)
        continue;
      FTableauRelations.push_back(classes[rang - 1]);
      FTableauRelations.push_back(classes[rang]);
    }
    if (FTableauRelations.empty()) return;
    // A row that overlaps both its neighbours was added twice: a chain of 7, 9 and 12 gives 7, 9,
    // 9, 12. The sort is needed because unique removes only adjacent duplicates; it also leaves
    // the rows in order of number.
    std::sort(FTableauRelations.begin(), FTableauRelations.end());
    FTableauRelations.erase(std::unique(FTableauRelations.begin(), FTableauRelations.end()),
                            FTableauRelations.end());
    const TypeEleve& eleve = eleves.Donnees(ANumeroArticle);
    std::string texte = "L'élève " + eleve.Nom + " " + eleve.Prenom +
                        " est dans plusieurs classes à la même date : ";
    auto& tableClasses = TableDeBase<TXiClasse>(FBaseXi);
    for (uint32_t numero : FTableauRelations) {
      const TypeRelationRessourceEleve& relation = relations.Donnees(numero);
      // A membership may name a class that no longer exists; it is then listed with an empty class
      // name.
      const std::string classe = tableClasses.ArticleExiste(relation.NumeroRessource)
                                     ? tableClasses.Donnees(relation.NumeroRessource).Nom
                                     : std::string();
      // The text so far is passed back as the first argument, so each turn adds one line to it.
      texte = Formater("%s %s Relation %d : %s - %s : %s",
                       {texte, "\r\n", numero, DateSystemeVisu(relation.DateDebut),
                        DateSystemeVisu(relation.DateFin), classe});
    }
    AErreur = GenerationErreurStandard(texte, ANumeroArticle);
  }

  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // Tested once more; memberships that a refusal left overlapping are not
    // taken up again.
    AOptions.FContinuer = AOptions.FNombreCorrections == 1;
    const TRef<IServiceRelationRessourceEleveMrv> service =
        ServiceDeBase<IServiceRelationRessourceEleveMrv>(&FBaseXi);
    if (!service) {
      AOptions.FContinuer = false;
      AErreur = CorrectionSansService("IServiceRelationRessourceEleveMrv");
      return;
    }
    auto& relations = TableDeBase<TXiRelationRessourceEleve>(FBaseXi);
    const auto& annee = ParametresDeBase<TParametresAnnee>(FBaseXi);
    // Relation is a copy of the row with its original dates, still usable once the service has
    // changed the table. Intervalles starts as the full membership and shrinks to the days it
    // keeps.
    struct TGardee {
      uint32_t Numero;
      TypeRelationRessourceEleve Relation;
      std::vector<TIntervalleJours> Intervalles;
    };
    std::vector<TGardee> gardees;
    for (uint32_t numero : FTableauRelations) {
      const TypeRelationRessourceEleve& relation = relations.Donnees(numero);
      // One end outside the year is enough for the row to be destroyed; it is not cut to fit. Such
      // rows take no part in the sharing of days below.
      if (relation.DateDebut < annee.GetPremiereDate() ||
          relation.DateFin > annee.GetDerniereDate()) {
        service->Detruire(numero);
        continue;
      }
      gardees.push_back({numero, relation, {{relation.DateDebut, relation.DateFin}}});
    }
    // Durations are cut to whole days, so times of day do not decide which membership is shorter.
    auto jours = [](TDateTime ADuree) { return static_cast<int64_t>(ADuree); };
    std::stable_sort(gardees.begin(), gardees.end(), [&](const TGardee& A, const TGardee& B) {
      const int64_t dureeA = jours(A.Relation.DateFin - A.Relation.DateDebut);
      const int64_t dureeB = jours(B.Relation.DateFin - B.Relation.DateDebut);
      // At equal length the membership that ends first has priority. If the ends also fall within
      // the same day, the stable sort keeps the order of the numbers, which makes the result
      // repeatable.
      if (dureeA != dureeB) return dureeA < dureeB;
      return jours(A.Relation.DateFin - B.Relation.DateFin) < 0;
    });
    // When a rank is reached, the shorter rows have already taken their days from it, so its
    // intervals are final. With [10, 15], [1, 30] and [5, 40], the first stays whole, the second
    // keeps [1, 9] and [16, 30], and the third keeps [31, 40]. Only later ranks are changed, so
    // the list being walked through is not modified.
    for (size_t rang = 0; rang < gardees.size(); ++rang)
      for (const TIntervalleJours& intervalle : gardees[rang].Intervalles)
        for (size_t suivant = rang + 1; suivant < gardees.size(); ++suivant)
          gardees[suivant].Intervalles =
              Retirer(gardees[suivant].Intervalles, intervalle.Debut, intervalle.Fin);
    const std::string nom = NomEleve(ANumeroArticle);
    std::string texte;
    // Failures are gathered one per line, with the original dates of the membership, so that a
    // refused row does not prevent the next ones from being handled.
    auto echec = [&](const char* AModele, const TGardee& AGardee) {
      auto& classes = TableDeBase<TXiClasse>(FBaseXi);
      const uint32_t classe = AGardee.Relation.NumeroRessource;
      if (!texte.empty()) texte += "\r\n";
      texte += Formater(
          AModele,
          {nom, classes.ArticleExiste(classe) ? classes.Donnees(classe).Nom : std::string(),
           FormaterDate("dd/mm/yyyy", AGardee.Relation.DateDebut),
           FormaterDate("dd/mm/yyyy", AGardee.Relation.DateFin)});
    };
    // Rank 0 is the shortest membership: it loses no day, so it needs no writing. With no row or
    // one row kept, the loop does nothing.
    for (size_t rang = 1; rang < gardees.size(); ++rang) {
      TGardee& gardee = gardees[rang];
      // Shorter memberships took each of its days, so the row itself has to go.
      if (gardee.Intervalles.empty()) {
        try {
          service->Detruire(gardee.Numero);
        } catch (const std::exception&) {
          echec(
              "Une erreur est survenue lors de la suppression de l'appartenance de l'élève %s "
              "à la classe %s (%s - %s).",
              gardee);
        }
        continue;
      }
      try {
        TypeRelationRessourceEleve relation = gardee.Relation;
        // The first interval reuses the existing row, which keeps its number and its other fields.
        // For [1, 9] and [16, 30], the row becomes [1, 9] and the loop below creates a new one for
        // [16, 30].
        relation.DateDebut = gardee.Intervalles.front().Debut;
        relation.DateFin = gardee.Intervalles.front().Fin;
        service->Modifier(gardee.Numero, relation);
        // New rows are created after the existing one has been shortened, so they do not overlap
        // its old dates. If shortening throws, none is created.
        for (size_t autre = 1; autre < gardee.Intervalles.size(); ++autre) {
          uint32_t cree = 0;
          service->CreerAvecDates(relation.NumeroRessource, relation.GenreRessource,
                                  relation.NumeroEleve, gardee.Intervalles[autre].Debut,
                                  gardee.Intervalles[autre].Fin, cree);
        }
      } catch (const std::exception&) {
        echec(
            "Une erreur est survenue lors de la modification de l'appartenance de l'élève %s "
            "à la classe %s (%s - %s).",
            gardee);
      }
    }
    // A correction without failure leaves AErreur null, unlike the pupil corrections that report
    // their success, and keeps the new test planned at the top.
    if (texte.empty()) return;
    // One failure is enough to cancel the new test.
    AOptions.FContinuer = false;
    AErreur = GenerationErreurStandard(texte, ANumeroArticle);
  }

 protected:
  std::string NomEleve(uint32_t AEleve) {
    const TypeEleve& eleve = TableDeBase<TXiEleve>(FBaseXi).Donnees(AEleve);
    return eleve.Nom + " " + eleve.Prenom;
  }
  // Filled by Tester and read by Corriger, here and in the derived class: a correction is valid
  // only for the pupil this object tested last. The numbers are distinct and ascending.
  std::vector<uint32_t> FTableauRelations;
};

// After a load: only memberships of less than one day may go.
class TVerificateurClasseDElevePourPatch final : public TVerificateurClasseDEleve {
 public:
  using TVerificateurClasseDEleve::TVerificateurClasseDEleve;
  const char* NomClasse() const override { return "TVerificateurClasseDElevePourPatch"; }

  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& relations = TableDeBase<TXiRelationRessourceEleve>(FBaseXi);
    std::vector<uint32_t> courtes;
    for (uint32_t numero : FTableauRelations) {
      const TypeRelationRessourceEleve& relation = relations.Donnees(numero);
      // Dates include both ends, so a row that starts and ends on day 10 has a difference of 0 and
      // counts as short, while [10, 11] has a difference of 1 and is kept.
      if (relation.DateFin - relation.DateDebut < 1) courtes.push_back(numero);
    }
    std::string texte;
    // When each overlapping row is short, nothing is deleted: the report says so and leaves the
    // choice open, as removing them together would leave none of these memberships.
    if (courtes.size() == FTableauRelations.size()) {
      texte = "Toutes les relations peuvent être supprimées.";
    } else if (courtes.empty()) {
      texte = "Aucune relation ne peut être supprimée.";
    } else {
      const TRef<IServiceRelationRessourceEleveMrv> service =
          ServiceDeBase<IServiceRelationRessourceEleveMrv>(&FBaseXi);
      if (!service) {
        AOptions.SetArret(true);
        AErreur = CorrectionSansService("IServiceRelationRessourceEleveMrv");
        return;
      }
      try {
        service->DetruireTableau(courtes, OOT_AnnulerSiErreur);
        texte = Formater("Suppression de %d relations.", {static_cast<uint32_t>(courtes.size())});
        // With four overlapping rows of which two are short, two remain and may still overlap, so
        // the report calls the correction partial. With three rows of which two are short, a
        // single one remains.
        if (FTableauRelations.size() - courtes.size() > 1)
          texte += " Correction partiel du problème.";
      } catch (const std::exception&) {
        texte = "Erreur survenue lors de la suppression des relations";
      }
    }
    AErreur = GenerationErreurStandard(texte, ANumeroArticle);
    // Reached by the three outcomes and by a failed deletion; the path without a service sets the
    // same stop before it returns.
    AOptions.SetArret(true);
  }
};

}  // namespace

TVerificateurEleve_Base::TVerificateurEleve_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiEleve>(ABase)) {}

void TVerificateurEleve_Base::AjouterVerificateurs() {
  // Fields the pupil row does not hold are dropped by the declaration.
  for (const char* champ :
       {"NumeroCivilite", "InfoNaissance.NumeroVilleNaissance", "InfoNaissance.NumeroPaysNat",
        "InfoNaissance.NumeroPaysNaissance", "NumeroCoordonnees", "ScolariteActive.NumeroMEF",
        "ScolariteActive.NumeroRegimeEleve"})
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(champ, 0));
  // These references get the same treatment as the ones above: a corrector built with the value 0,
  // so the pupil is kept and the reference emptied.
  for (const char* champ : {"ScolariteActive.NumeroStatutEleve",
                            "ScolaritePrecedente.NumeroMEF",
                            "ScolaritePrecedente.NumeroStatutEleve",
                            "ScolaritePrecedente.NumeroEtablissement",
                            "NumeroDefautEtablissementBase",
                            "NumeroDernierEtablissement",
                            "NumeroProvenance",
                            "NumeroMotifDeSortie",
                            "NumeroExamenScolaire",
                            "NumeroDossierMedical",
                            "NumeroAuthentifiantCAS",
                            "NumeroAuthentifiantIManuel",
                            "NumeroAuthentifiantImportENT",
                            "NumeroCompagnieAssurance",
                            "NumeroMutuelle",
                            "NumeroRaisonNonCotisationMutuelle",
                            "NumeroEleveGEP",
                            "NumeroLiveEdu",
                            "NumeroFichierExternePhoto",
                            "NumeroFiliere"})
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(champ, 0));
}

void TVerificateurEleve::AjouterVerificateurs() {
  // The base call declares the reference correctors; leaving it out would keep the checks below
  // but lose those on the pupil's references.
  TVerificateurEleve_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurNomPrenomEleveSansTrim>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurDivisionGEPDEleve>(FBaseXi));
  // This is the full correction, which can shorten, split or destroy memberships. It is registered
  // ahead of the two exit date checks, the first of which reads those same memberships.
  AjouterVerificationArticle(std::make_unique<TVerificateurClasseDEleve>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurDateSortieEtabDEleveClasse>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurDateSortieEtabDEleveAbsence>(FBaseXi));
}

void TVerificateurEleve::VerifierPresenceJournaliereEleveDansPlusieursClasses(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  // Uses the cautious variant instead of the check registered above: it shares the detection of
  // overlaps but never changes dates, and deletes nothing but short rows.
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurEleve>(
      ABase, std::make_unique<TVerificateurClasseDElevePourPatch>(ABase), AErreurMere);
}

}  // namespace calvane
