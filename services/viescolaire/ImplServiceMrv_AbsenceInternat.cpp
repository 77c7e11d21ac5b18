/*
 * Keeps the boarding absences of a base, each one a pupil, a motive and a span of days, together
 * with the follow-ups attached to it by kind and number. Creer and Supprimer handle an absence and
 * its follow-ups as a unit, and the single-field setters change the rest. The day entry and the
 * trimming of closed days touch the table only through these, while the array forms repeat the
 * unit operation for each number. DeclarerProxies publishes the interface and says which
 * parameters carry row numbers of which table.
 */
#include "services/viescolaire/ImplServiceMrv_AbsenceInternat.h"

#include <cmath>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceSuiviAbsenceRetard.h"

namespace calvane {

TXiAbsenceInternat& TServiceAbsenceInternat::Absences() const {
  return TableDeBase<TXiAbsenceInternat>(Base());
}

// The query object is fetched from the base by type; a base that has none raises an exception here
// instead of letting a null pointer through.
TRequetesPlaces& TServiceAbsenceInternat::Places() const {
  TRequetesPlaces* places = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesPlaces>();
  if (!places) throw Exception("Requêtes absentes TRequetesPlaces");
  return *places;
}

// The time of day is dropped first, so 45000.75 is tested as day 45000. A day is closed if either
// test says so: a bank holiday on a working weekday counts as closed.
bool TServiceAbsenceInternat::JourFerme(TDateTime ADate) const {
  const TDateTime jour = std::floor(ADate);
  return !ParametresDeBase<TParametresGrille>(Base()).EstJourOuvreDeDate(jour) ||
         TableDeBase<TXiJourFerie>(Base()).EstJourFerie(jour);
}

// Copies only: the follow-ups of ADe stay in place, and callers that merge two absences delete ADe
// afterwards.
void TServiceAbsenceInternat::DupliquerSuivis(uint32_t ADe, uint32_t AVers) {
  ServiceDe<IServiceSuiviAbsenceRetard>(*this)->DupliquerFils(GAR_AbsenceInternat, ADe, AVers);
}

// Creates the absence and one first follow-up for it. The absence has to come first, because the
// follow-up stores its new number in NumeroElement; GenreAbsenceRetard tells which kind of record
// that number belongs to.
void TServiceAbsenceInternat::Creer(uint32_t ANumeroEleve, TDateTime ADateDebutAbsence,
                                    TDateTime ADateFinAbsence, uint32_t ANumeroMotif,
                                    uint32_t& ANumeroCree) {
  // Zeroed before the transaction, so a failure ahead of the creation leaves 0 and not the
  // caller's old value.
  ANumeroCree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    TypeAbsenceInternat absence = Absences().NouvelArticle();
    absence.NumeroEleve = ANumeroEleve;
    absence.DateDebut = ADateDebutAbsence;
    absence.DateFin = ADateFinAbsence;
    absence.NumeroMotif = ANumeroMotif;
    ANumeroCree = Absences().Creer(absence);
    TypeSuiviAbsenceRetard suivi = TableDeBase<TXiSuiviAbsenceRetard>(Base()).NouvelArticle();
    suivi.GenreAbsenceRetard = GAR_AbsenceInternat;
    suivi.NumeroElement = ANumeroCree;
    uint32_t cree = 0;
    ServiceDe<IServiceSuiviAbsenceRetard>(*this)->Creer(suivi, cree);
    return {};
  });
}

// Generates a setter for one field. Verification is an expression run before the write, so if it
// throws the absence is left as it was; (void)0 stands for no check.
#define CALVANE_INTERNAT_SETTER(Nom, Type, Parametre, Champ, Verification)                    \
  void TServiceAbsenceInternat::Nom(uint32_t ANumeroAbsenceInternat, Type Parametre) {        \
    Verification;                                                                             \
    ModifierChampService(*this, Absences(), ANumeroAbsenceInternat,                           \
                         [&](TypeAbsenceInternat& AAbsence) { AAbsence.Champ = Parametre; }); \
  }
// Generates the array form of a setter. It goes through the unit setter for each number, so that
// setter's Verification applies here too, and AOption is handed on to ModifierTableauService.
#define CALVANE_INTERNAT_TABLEAU(Nom, Type, Parametre, Unitaire)                              \
  TRef<IResultat> TServiceAbsenceInternat::Nom(                                               \
      const std::vector<uint32_t>& ATableauAbsencesInternat, Type Parametre,                  \
      TypeOptionOperationTableau AOption) {                                                   \
    return ModifierTableauService(ATableauAbsencesInternat, AOption, Absences(),              \
                                  [&](uint32_t AAbsence) { Unitaire(AAbsence, Parametre); }); \
  }
// No check is attached to either date, so code that moves both bounds, such as the day entry or
// the closed-day trimming, has to work out a valid span before calling these.
CALVANE_INTERNAT_SETTER(ModifierDateDebut, TDateTime, ADateDebutAbsence, DateDebut, (void)0)
CALVANE_INTERNAT_SETTER(ModifierDateFin, TDateTime, ADateFinAbsence, DateFin, (void)0)
CALVANE_INTERNAT_SETTER(
    ModifierMotif, uint32_t, ANumeroMotif, NumeroMotif,
    TableDeBase<TXiMotifAbsenceEleve>(Base()).VerifierArticleExiste(ANumeroMotif, false))
CALVANE_INTERNAT_TABLEAU(ModifierMotifTableau, uint32_t, ANumeroMotif, ModifierMotif)
CALVANE_INTERNAT_SETTER(ModifierReglement, bool, AReglement, Reglee, (void)0)
CALVANE_INTERNAT_TABLEAU(ModifierReglementTableau, bool, AReglement, ModifierReglement)
CALVANE_INTERNAT_SETTER(ModifierDateEcheance, TDateTime, ADateEcheance, DateEcheance, (void)0)
CALVANE_INTERNAT_TABLEAU(ModifierDateEcheanceTableau, TDateTime, ADateEcheance,
                         ModifierDateEcheance)
CALVANE_INTERNAT_SETTER(ModifierLettreType, uint32_t, ANumeroLettreType, NumeroLettreType, (void)0)
CALVANE_INTERNAT_TABLEAU(ModifierLettreTypeTableau, uint32_t, ANumeroLettreType, ModifierLettreType)
CALVANE_INTERNAT_SETTER(ModifierSMSType, uint32_t, ANumeroSMSType, NumeroSMSType, (void)0)
CALVANE_INTERNAT_TABLEAU(ModifierSMSTypeTableau, uint32_t, ANumeroSMSType, ModifierSMSType)
CALVANE_INTERNAT_SETTER(ModifierEnvoyerLettre, bool, AEnvoyerLettre, EnvoyerLettre, (void)0)
CALVANE_INTERNAT_TABLEAU(ModifierEnvoyerLettreTableau, bool, AEnvoyerLettre, ModifierEnvoyerLettre)
CALVANE_INTERNAT_SETTER(ModifierEnvoyerSMS, bool, AEnvoyerSMS, EnvoyerSMS, (void)0)
CALVANE_INTERNAT_TABLEAU(ModifierEnvoyerSMSTableau, bool, AEnvoyerSMS, ModifierEnvoyerSMS)
#undef CALVANE_INTERNAT_TABLEAU
#undef CALVANE_INTERNAT_SETTER

void TServiceAbsenceInternat::AjouterModifierOuSupprimerPourEleveALaDate(uint32_t ANumeroEleve,
                                                                         TDateTime ADate,
                                                                         uint32_t ANumeroMotif) {
  // Enters one day for a pupil, and the outcome depends on what covers that day (c), the working
  // day before (b) and the one after (a). Equal numbers mean that one absence spans several of
  // these days. One entry may shorten, create, copy and delete, hence a single transaction around
  // it all.
  EnTransaction([&]() -> TRef<IResultat> {
    const TDateTime jour = ADate;
    TDateTime veille = Places().RetirerJoursOuvres(1, jour);
    TDateTime lendemain = Places().AjouterJoursOuvres(1, jour);
    // If the working-day calculation gives back the day itself, the plain calendar neighbour is
    // used. Otherwise b or a would find the absence of the day itself, and a one-day absence would
    // look like a longer one.
    if (veille == jour) veille = jour - 1;
    if (lendemain == jour) lendemain = jour + 1;
    const uint32_t c = Absences().AbsenceDEleveALaDate(ANumeroEleve, jour);
    const uint32_t b = Absences().AbsenceDEleveALaDate(ANumeroEleve, veille);
    const uint32_t a = Absences().AbsenceDEleveALaDate(ANumeroEleve, lendemain);
    TypeAbsenceInternat absenceC;
    TypeAbsenceInternat absenceB;
    TypeAbsenceInternat absenceA;
    // Copies taken before any change. The branches below rely on them for the old bounds, for
    // instance absenceB.DateFin after b has already been shortened.
    Absences().LireArticleSiExistant(c, absenceC);
    Absences().LireArticleSiExistant(b, absenceB);
    Absences().LireArticleSiExistant(a, absenceA);
    const bool bMemeMotif = b != 0 && absenceB.NumeroMotif == ANumeroMotif;
    const bool aMemeMotif = a != 0 && absenceA.NumeroMotif == ANumeroMotif;
    uint32_t cree = 0;
    if (c != 0 && absenceC.NumeroMotif == ANumeroMotif) {
      // The same motive entered again takes the day out.
      if (b != 0 && b == a) {
        // The day lies inside the absence, which is cut in two: 3 to 7 with day 5 removed gives 3
        // to 4 and a new 6 to 7. The new part receives the pupil, dates and motive, and its own
        // first follow-up from Creer.
        ModifierDateFin(b, veille);
        Creer(ANumeroEleve, lendemain, absenceB.DateFin, absenceB.NumeroMotif, cree);
      } else if (bMemeMotif) {
        ModifierDateFin(b, veille);
      } else if (aMemeMotif) {
        ModifierDateDebut(a, lendemain);
      } else {
        // No neighbour shares the motive, so nothing remains once the day is taken out.
        Supprimer(c);
      }
    } else if (c != 0) {
      if (b == 0 && a == 0) {
        ModifierMotif(c, ANumeroMotif);
      } else if (b != 0 && b == a) {
        // Another motive in the middle of an absence makes three: 3 to 7 with day 5 entered gives
        // 3 to 4 and 6 to 7 under the old motive, and 5 alone under the new one.
        ModifierDateFin(b, veille);
        Creer(ANumeroEleve, lendemain, absenceB.DateFin, absenceB.NumeroMotif, cree);
        Creer(ANumeroEleve, jour, jour, ANumeroMotif, cree);
      } else if (b == c) {
        // The day is the last one of its absence: the absence now ends the working day before, and
        // the day gets its own.
        ModifierDateFin(b, veille);
        Creer(ANumeroEleve, jour, jour, ANumeroMotif, cree);
      } else if (a == c) {
        ModifierDateDebut(a, lendemain);
        Creer(ANumeroEleve, jour, jour, ANumeroMotif, cree);
      } else {
        if (bMemeMotif) {
          // Follow-ups are copied to c before b goes, because Supprimer deletes those of b with
          // it. c then takes over b's start; if a matches as well, c ends up spanning all three.
          DupliquerSuivis(b, c);
          Supprimer(b);
          ModifierDateDebut(c, absenceB.DateDebut);
          ModifierMotif(c, ANumeroMotif);
        }
        if (aMemeMotif) {
          DupliquerSuivis(a, c);
          Supprimer(a);
          ModifierDateFin(c, absenceA.DateFin);
          ModifierMotif(c, ANumeroMotif);
        }
        if (b == 0 && a == 0) ModifierMotif(c, ANumeroMotif);
      }
    } else if (b == 0 && a == 0) {
      Creer(ANumeroEleve, jour, jour, ANumeroMotif, cree);
    } else if (bMemeMotif && aMemeMotif) {
      // The day fills the gap between two absences of the same motive: 3 to 4 and 6 to 7 with day
      // 5 entered become 3 to 7. b survives, and a's follow-ups are copied to it before a is
      // deleted.
      ModifierDateFin(b, absenceA.DateFin);
      DupliquerSuivis(a, b);
      Supprimer(a);
    } else if (bMemeMotif) {
      // Closed days in between are covered too: an absence ending Friday 7, with Monday 10
      // entered, now ends on the 10th.
      ModifierDateFin(b, jour);
    } else if (aMemeMotif) {
      ModifierDateDebut(a, jour);
    } else {
      Creer(ANumeroEleve, jour, jour, ANumeroMotif, cree);
    }
    return {};
  });
}

// Trims closed days from both ends of each absence and deletes those made up of closed days only.
// Closed days between two open ones stay inside, so an absence is never split here.
void TServiceAbsenceInternat::ConvertirSuivantJoursOuvresEtFeries() {
  for (const uint32_t numero : Absences().ListeNumeros().Items()) {
    TypeAbsenceInternat absence;
    if (!Absences().LireArticleSiExistant(numero, absence)) continue;
    const TDateTime debut = absence.DateDebut;
    const TDateTime fin = absence.DateFin;
    if (debut == fin) {
      if (JourFerme(debut)) Supprimer(numero);
      continue;
    }
    TDateTime jour = debut;
    while (JourFerme(jour) && jour <= fin) jour += 1;
    // Every day of it closed: moving its start would leave it ending before it starts.
    if (jour > fin) {
      Supprimer(numero);
      continue;
    }
    // With Saturday and Sunday closed, Saturday 8 to Tuesday 11 now starts on Monday 10.
    ModifierDateDebut(numero, jour);
    // The start has reached the end, and the loop above has just found that day open, so there is
    // no end left to trim.
    if (jour == fin) continue;
    jour = fin;
    while (JourFerme(jour) && jour >= debut) jour -= 1;
    // The backward walk stops at the latest on the open day found from the start, so the end
    // cannot pass before it. Thursday 6 to Sunday 9 ends on Friday 7.
    ModifierDateFin(numero, jour);
  }
}

void TServiceAbsenceInternat::Supprimer(uint32_t ANumeroAbsenceInternat) {
  EnTransaction([&]() -> TRef<IResultat> {
    Absences().VerifierArticleExiste(ANumeroAbsenceInternat, false);
    // Follow-ups point to the absence by number and kind, so they are removed first; otherwise
    // they would be left referring to a deleted row.
    const std::vector<uint32_t> suivis = TableDeBase<TXiSuiviAbsenceRetard>(Base()).NumerosDeSuivi(
        ANumeroAbsenceInternat, GAR_AbsenceInternat);
    if (!suivis.empty())
      ServiceDe<IServiceSuiviAbsenceRetard>(*this)->SupprimerTableau(suivis, OOT_AnnulerSiErreur);
    Absences().Supprimer(ANumeroAbsenceInternat);
    return {};
  });
}

TRef<IResultat> TServiceAbsenceInternat::SupprimerTableau(
    const std::vector<uint32_t>& ATableauAbsencesInternat, TypeOptionOperationTableau AOption) {
  // Each number goes through Supprimer, so the follow-ups are removed here as well.
  return SupprimerTableauService(ATableauAbsencesInternat, AOption, Absences(),
                                 [&](uint32_t AAbsence) { Supprimer(AAbsence); });
}

void TServiceAbsenceInternat::SupprimerToutesLesAbsencesInternatDePlusDUnAn() {
  // The list is copied into a vector before the first deletion, so removing rows cannot disturb
  // the walk. What counts as old is decided by AbsencesAnciennes.
  const std::vector<uint32_t> anciennes = Absences().AbsencesAnciennes().Items();
  if (!anciennes.empty()) SupprimerTableau(anciennes, OOT_ContinuerSiErreur);
}

void TServiceAbsenceInternat::DeclarerProxies() {
  // Built once, on the first call, and shared by every instance. It holds names only; the tables
  // belong to one base and are therefore passed at each call below.
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"Creer", "ANumeroEleve", "Eleve"},
        {"Creer", "ANumeroMotif", "MotifAbsenceEleve"},
        {"Creer", "ANumeroCree", "AbsenceInternat"},
        {"AjouterModifierOuSupprimerPourEleveALaDate", "ANumeroEleve", "Eleve"},
        {"AjouterModifierOuSupprimerPourEleveALaDate", "ANumeroMotif", "MotifAbsenceEleve"},
        {"ModifierMotif", "ANumeroMotif", "MotifAbsenceEleve"},
        {"ModifierMotifTableau", "ANumeroMotif", "MotifAbsenceEleve"},
        {"ModifierLettreType", "ANumeroLettreType", "LettreType"},
        {"ModifierLettreTypeTableau", "ANumeroLettreType", "LettreType"},
        {"ModifierSMSType", "ANumeroSMSType", "SMSType"},
        {"ModifierSMSTypeTableau", "ANumeroSMSType", "SMSType"},
    };
    // Methods whose first parameter is ANumeroAbsenceInternat. A new unit setter has to be listed
    // here, and its array form in the next list, for its numbers to be declared as row numbers.
    static const char* const kAvecNumero[] = {
        "ModifierDateDebut",    "ModifierDateFin",    "ModifierMotif",   "ModifierReglement",
        "ModifierDateEcheance", "ModifierLettreType", "ModifierSMSType", "ModifierEnvoyerLettre",
        "ModifierEnvoyerSMS",   "Supprimer"};
    // Here the row numbers are the items of the array, hence the .Elements suffix on the parameter
    // name.
    static const char* const kAvecTableau[] = {
        "ModifierMotifTableau",      "ModifierReglementTableau", "ModifierDateEcheanceTableau",
        "ModifierLettreTypeTableau", "ModifierSMSTypeTableau",   "ModifierEnvoyerLettreTableau",
        "ModifierEnvoyerSMSTableau", "SupprimerTableau"};
    for (const char* methode : kAvecNumero)
      liste.push_back({methode, "ANumeroAbsenceInternat", "AbsenceInternat"});
    for (const char* methode : kAvecTableau)
      liste.push_back({methode, "ATableauAbsencesInternat.Elements", "AbsenceInternat"});
    return liste;
  }();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceAbsenceInternat>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The keys of this map must match the third column of the list above, since they link each
  // declared parameter to its table in this base.
  DeclarerNumerosArticles(
      description, numeros, RuzBase(),
      {{"AbsenceInternat", &Absences()},
       {"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())},
       {"LettreType", TableDeBaseSiPresente<TXiLettreType>(Base())},
       {"SMSType", TableDeBaseSiPresente<TXiSMSType>(Base())},
       {"MotifAbsenceEleve", TableDeBaseSiPresente<TXiMotifAbsenceEleve>(Base())}});
}

}  // namespace calvane
