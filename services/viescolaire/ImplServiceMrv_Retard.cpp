/*
 * Records pupils' late arrivals and carries them through reasons, letters, SMS, punishments and
 * settlement. A lateness is created in the same transaction as its follow-up, and Supprimer
 * removes what hangs on it before the row itself. Most setters are generated by macros on top of
 * ModifierChamp, and the batch versions call the single ones. GererPourLesEleves is the grid entry
 * point and chooses between creating, changing and deleting. Two clean-up operations gather rows
 * by their place in the timetable and delete them by the same path.
 */
#include "services/viescolaire/ImplServiceMrv_Retard.h"

#include <cmath>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/JourUnAnEtUnJourAvant.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/viescolaire/ServiceConvocationVieScolaireEvenement.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/viescolaire/SuppressionEvenementVS.h"
#include "services/viescolaire/UtilitaireMrv_SaisieGrilleAbsenceEleve.h"
#include "storage/tables/absences/ServiceSuiviAbsenceRetard.h"

namespace calvane {

TXiRetard& TServiceRetard::Retards() const {
  return TableDeBase<TXiRetard>(Base());
}

// True when at least one responsible of the pupil can be reached by SMS. The table's question is a
// negative one, so it is reversed here; a base without that table answers false.
bool TServiceRetard::JoignableParSMS(uint32_t AEleve) const {
  auto* relations = TableDeBaseSiPresente<TXiRelationEleveResponsable>(Base());
  return relations && !relations->AucunResponsableJoignableParSMS(AEleve);
}

// Ties a follow-up to the lateness by the pair of kind and number, the same pair that Supprimer
// later searches with. A change to one side must be made to the other.
void TServiceRetard::CreerSuivi(uint32_t ARetard) {
  TypeSuiviAbsenceRetard suivi = TableDeBase<TXiSuiviAbsenceRetard>(Base()).NouvelArticle();
  suivi.GenreAbsenceRetard = GAR_Retard;
  suivi.NumeroElement = ARetard;
  // Creer needs somewhere to put the new number, which is not used afterwards.
  uint32_t numero = 0;
  ServiceDe<IServiceSuiviAbsenceRetard>(*this)->Creer(suivi, numero);
}

void TServiceRetard::ModifierChamp(uint32_t ARetard,
                                   const std::function<void(TypeRetard&)>& AChangement,
                                   bool AVerifierModifiable) {
  ModifierChampService(*this, Retards(), ARetard, AChangement, AVerifierModifiable);
}

void TServiceRetard::CreerSurModele(TypeRetard& ARetard, uint32_t& ANumeroCree) {
  // If the follow-up cannot be made, the lateness must not remain without one.
  EnTransaction([&]() -> TRef<IResultat> {
    // The model may come from a lateness that was punished; the new one starts without a
    // punishment. The caller's own record is changed by this line.
    ARetard.NumeroPunition = 0;
    ANumeroCree = Retards().Creer(ARetard);
    CreerSuivi(ANumeroCree);
    return {};
  });
}

void TServiceRetard::Creer(uint32_t ANumeroEleve, uint32_t APlace, uint32_t ANumeroMotif,
                           uint32_t ADuree, uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    // The references are checked before anything is written. The pupil is required, whereas true
    // lets a 0 pass for the reason and the teacher, 0 meaning none.
    TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroEleve, false);
    auto& motifs = TableDeBase<TXiMotifRetard>(Base());
    motifs.VerifierArticleExiste(ANumeroMotif, true);
    dynamic_cast<TBaseXiMrv&>(Base())
        .TableDeGenreIndividu(GI_Professeur)
        ->VerifierArticleExiste(ANumeroProfesseur, true);
    TypeRetard retard = Retards().NouvelArticle();
    retard.NumeroEleve = ANumeroEleve;
    retard.Place = APlace;
    retard.NumeroMotif = ANumeroMotif;
    if (ANumeroMotif != 0) {
      // The reason brings its templates with it: the letter always, the SMS only if someone can
      // receive it. Otherwise the SMS template stays as NouvelArticle set it.
      const TypeMotifRetard& motif = motifs.Donnees(ANumeroMotif);
      retard.NumeroLettreType = motif.NumeroLettreType;
      if (JoignableParSMS(ANumeroEleve)) retard.NumeroSMSType = motif.NumeroSMSType;
    }
    // The due date depends on the letter template alone: with template 7 it is 1.0, with 0 it is
    // 0. ModifierMotifRetard applies the same rule, so the two must change together.
    retard.DateEcheance = retard.NumeroLettreType != 0 ? 1.0 : 0;
    retard.Duree = ADuree;
    retard.NumeroProfesseur = ANumeroProfesseur;
    retard.NumeroPunition = 0;
    ANumeroCree = Retards().Creer(retard);
    // Comes after the creation because the follow-up stores the number just given to the lateness.
    CreerSuivi(ANumeroCree);
    return {};
  });
}

// Applies one entry to a group of pupils at one place, with three outcomes. If none of them is
// late there yet, all get a lateness. If all already have exactly this one, it is removed. In a
// mixed case, the missing ones are created and the differing ones changed.
void TServiceRetard::GererPourLesEleves(const std::vector<uint32_t>& ATableauEleves,
                                        uint32_t APlace, uint32_t ANumeroMotif, uint32_t ADuree,
                                        uint32_t ANumeroProfesseur) {
  // The calls below to Creer, Modifier and SupprimerTableau open their own transactions inside
  // this one, which makes the entry a single step for the whole group.
  EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiMotifRetard>(Base()).VerifierArticleExiste(ANumeroMotif, true);
    auto& base = dynamic_cast<TBaseXiMrv&>(Base());
    base.TableDeGenreIndividu(GI_Professeur)->VerifierArticleExiste(ANumeroProfesseur, true);
    TUtilitaireMrvSaisieGrilleAbsenceEleve analyseur(base, ATableauEleves, TR_Retard, APlace,
                                                     APlace);
    analyseur.Analyse();
    // Refused pupils are left alone, and nothing is reported of them.
    if (!analyseur.DesElevesPeuventEtreTraites()) return {};
    // From here on, only the pupils the analysis accepted count, including in the comparison of
    // sizes below.
    const std::vector<uint32_t> eleves = analyseur.ElevesATraiter();
    const std::vector<uint32_t> existants = Retards().RetardsDElevesALaPlace(eleves, APlace);
    uint32_t numero = 0;
    if (existants.empty()) {
      for (const uint32_t eleve : eleves)
        Creer(eleve, APlace, ANumeroMotif, ADuree, ANumeroProfesseur, numero);
      return {};
    }
    // A pupil without a lateness is enough to rule out the removal: with 3 pupils and 2 existing
    // rows this is false from the start, even if both rows match the entry.
    bool tousPareils = existants.size() == eleves.size();
    for (const uint32_t retard : existants)
      tousPareils = tousPareils && Retards().Donnees(retard).NumeroMotif == ANumeroMotif &&
                    Retards().Donnees(retard).Duree == ADuree;
    // The same entry again takes back what it made.
    if (tousPareils) {
      // Example: three pupils already have reason 4 and duration 10 at this place, and the same
      // values are entered again, so the three rows are deleted. With OOT_AnnulerSiErreur, one row
      // that cannot go cancels the removal.
      SupprimerTableau(existants, OOT_AnnulerSiErreur);
      return {};
    }
    // Example with reason 4 and duration 10 entered: a pupil without a row gets one, a pupil with
    // 4 and 10 is left as is, and a pupil with 4 and 5 has the duration changed to 10.
    for (const uint32_t eleve : eleves) {
      const uint32_t retard = Retards().RetardDEleveALaPlace(eleve, APlace);
      if (retard == 0) {
        Creer(eleve, APlace, ANumeroMotif, ADuree, ANumeroProfesseur, numero);
      } else if (Retards().Donnees(retard).NumeroMotif != ANumeroMotif ||
                 Retards().Donnees(retard).Duree != ADuree) {
        // Works on a copy of the row, so the fields not touched here go back unchanged when
        // Modifier writes the whole record.
        TypeRetard ligne = Retards().Donnees(retard);
        ligne.NumeroMotif = ANumeroMotif;
        ligne.Duree = ADuree;
        Modifier(retard, ligne);
      }
    }
    return {};
  });
}

void TServiceRetard::Modifier(uint32_t ANumeroRetard, TypeRetard& ARetard) {
  ModifierArticleService(*this, Retards(), ANumeroRetard, ARetard, false);
}

void TServiceRetard::ModifierMotifRetard(uint32_t ANumeroRetard, uint32_t ANumeroMotif) {
  auto& motifs = TableDeBase<TXiMotifRetard>(Base());
  // A reason is required here, unlike in Creer: 0 is not accepted, and the lambda can read the
  // reason's row without testing for it.
  motifs.VerifierArticleExiste(ANumeroMotif, false);
  ModifierChamp(ANumeroRetard, [&](TypeRetard& ARetard) {
    const TypeMotifRetard& motif = motifs.Donnees(ANumeroMotif);
    ARetard.NumeroMotif = ANumeroMotif;
    ARetard.NumeroLettreType = motif.NumeroLettreType;
    // Without a responsible to reach, the SMS template stays as it was.
    if (JoignableParSMS(ARetard.NumeroEleve)) ARetard.NumeroSMSType = motif.NumeroSMSType;
    // Recomputed at each change of reason, so a due date set by hand beforehand is replaced, by 0
    // if the new reason has no letter.
    ARetard.DateEcheance = ARetard.NumeroLettreType != 0 ? 1.0 : 0;
  });
}

void TServiceRetard::ModifierMotifParent(uint32_t ANumeroRetard, uint32_t ANumeroMotifParent) {
  // Called directly because this method writes the row itself and does not pass through
  // ModifierChamp.
  VerifierArticleModifiable(*this, Retards(), ANumeroRetard);
  auto& motifs = TableDeBase<TXiMotifRetard>(Base());
  motifs.VerifierArticleExiste(ANumeroMotifParent, false);
  TypeRetard retard;
  Retards().LireArticle(ANumeroRetard, retard);
  // The parents may only name the reason of an open lateness not yet known.
  if (retard.Regle || !motifs.EstMotifNonEncoreConnu(retard.NumeroMotif)) return;
  retard.NumeroMotifParent = ANumeroMotifParent;
  Retards().Modifier(ANumeroRetard, retard);
}

// Generates a setter for one field. Verification is a statement that runs first, so an unknown
// template number stops the call before the row is touched; (void)0 fills the slot when there is
// nothing to check. Modifiable is passed on as AVerifierModifiable.
#define CALVANE_RETARD_SETTER(Nom, Type, Parametre, Champ, Modifiable, Verification)         \
  void TServiceRetard::Nom(uint32_t ANumeroRetard, Type Parametre) {                         \
    Verification;                                                                            \
    ModifierChamp(                                                                           \
        ANumeroRetard, [&](TypeRetard& ARetard) { ARetard.Champ = Parametre; }, Modifiable); \
  }
// The fifth argument is false for these setters except ModifierPunition and ModifierJustification,
// which ask for the check that the row may be modified.
CALVANE_RETARD_SETTER(ModifierPlace, uint32_t, APlace, Place, false, (void)0)
CALVANE_RETARD_SETTER(ModifierDuree, uint32_t, ADuree, Duree, false, (void)0)
CALVANE_RETARD_SETTER(ModifierReglement, bool, ARegle, Regle, false, (void)0)
CALVANE_RETARD_SETTER(ModifierLettreType, uint32_t, ANumeroLettreType, NumeroLettreType, false,
                      TableDeBase<TXiLettreType>(Base()).VerifierArticleExiste(ANumeroLettreType,
                                                                               true))
CALVANE_RETARD_SETTER(
    ModifierLettreTypeEntreprise, uint32_t, ANumeroLettreTypeEntreprise, NumeroLettreTypeEntreprise,
    false,
    TableDeBase<TXiLettreType>(Base()).VerifierArticleExiste(ANumeroLettreTypeEntreprise, true))
CALVANE_RETARD_SETTER(ModifierSMSType, uint32_t, ANumeroSMSType, NumeroSMSType, false,
                      TableDeBase<TXiSMSType>(Base()).VerifierArticleExiste(ANumeroSMSType, true))
CALVANE_RETARD_SETTER(ModifierEnvoyerSMS, bool, AEnvoyerSMS, EnvoyerSMS, false, (void)0)
CALVANE_RETARD_SETTER(ModifierDateEcheance, TDateTime, ADateEcheance, DateEcheance, false, (void)0)
CALVANE_RETARD_SETTER(ModifierEnvoyerLettre, bool, AEnvoyerLettre, EnvoyerLettre, false, (void)0)
CALVANE_RETARD_SETTER(ModifierPunition, uint32_t, ANumeroPunition, NumeroPunition, true, (void)0)
CALVANE_RETARD_SETTER(ModifierJustification, const std::string&, AJustification, Justification,
                      true, (void)0)
#undef CALVANE_RETARD_SETTER

#define CALVANE_RETARD_TABLEAU(Nom, Type, Parametre, Unitaire)                              \
  TRef<IResultat> TServiceRetard::Nom(const std::vector<uint32_t>& ATableauRetards,         \
                                      Type Parametre, TypeOptionOperationTableau AOption) { \
    return ModifierTableauService(ATableauRetards, AOption, Retards(),                      \
                                  [&](uint32_t ARetard) { Unitaire(ARetard, Parametre); }); \
  }
CALVANE_RETARD_TABLEAU(ModifierReglementTableau, bool, AReglee, ModifierReglement)
CALVANE_RETARD_TABLEAU(ModifierMotifTableau, uint32_t, ANumeroMotif, ModifierMotifRetard)
CALVANE_RETARD_TABLEAU(ModifierLettreTypeTableau, uint32_t, ANumeroLettreType, ModifierLettreType)
CALVANE_RETARD_TABLEAU(ModifierLettreTypeEntrepriseTableau, uint32_t, ANumeroLettreTypeEntreprise,
                       ModifierLettreTypeEntreprise)
CALVANE_RETARD_TABLEAU(ModifierSMSTypeTableau, uint32_t, ANumeroSMSType, ModifierSMSType)
CALVANE_RETARD_TABLEAU(ModifierEnvoyerSMSTableau, bool, AEnvoyerSMS, ModifierEnvoyerSMS)
CALVANE_RETARD_TABLEAU(ModifierDateEcheanceTableau, TDateTime, ADateEcheance, ModifierDateEcheance)
CALVANE_RETARD_TABLEAU(ModifierEnvoyerLettreTableau, bool, AEnvoyerLettre, ModifierEnvoyerLettre)
CALVANE_RETARD_TABLEAU(ModifierTableauPunitions, uint32_t, ANumeroPunition, ModifierPunition)
#undef CALVANE_RETARD_TABLEAU

void TServiceRetard::ModifierPourPublipostage(uint32_t ANumeroRetard, uint32_t ANumeroLettreType,
                                              TDateTime ADateEcheance, bool AEnvoyerLettre) {
  // As in ModifierLettreType, 0 is accepted and removes the template.
  TableDeBase<TXiLettreType>(Base()).VerifierArticleExiste(ANumeroLettreType, true);
  // The three fields of a mailing are written in one change, where the separate setters would
  // write the row three times. The due date is the caller's and is not derived from the template.
  ModifierChamp(ANumeroRetard, [&](TypeRetard& ARetard) {
    ARetard.NumeroLettreType = ANumeroLettreType;
    ARetard.DateEcheance = ADateEcheance;
    ARetard.EnvoyerLettre = AEnvoyerLettre;
  });
}

// Deletes the latenesses whose place falls on a time that is not open, for use after the working
// days or holidays have changed.
void TServiceRetard::ConvertirSuivantJoursOuvresEtFeries() {
  TRequetesPlaces& places = *dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesPlaces>();
  std::vector<uint32_t> fermes;
  // The numbers are gathered first and the rows deleted in a second loop, since deleting while
  // listing would change the table being walked.
  for (const uint32_t retard : Retards().ListeNumeros())
    if (!places.PlaceOuvree(Retards().Donnees(retard).Place, true)) fermes.push_back(retard);
  // Uses the single deletion, so follow-ups and convocations go too. An error ends the loop at
  // that row.
  for (const uint32_t retard : fermes) Supprimer(retard);
}

void TServiceRetard::Supprimer(uint32_t ANumeroRetard) {
  // Everything that refers to the lateness is removed before the row. The order matters because
  // each step finds its rows by this number, and one transaction keeps a failure halfway from
  // leaving a lateness stripped of part of its data.
  EnTransaction([&]() -> TRef<IResultat> {
    Retards().VerifierArticleExiste(ANumeroRetard, false);
    SupprimerElementsDossierDEvenement(*this, GE_Retard, ANumeroRetard);
    // A base without this table has no follow-ups to remove, and the step is skipped. The same
    // holds for the convocations below.
    if (auto* suivis = TableDeBaseSiPresente<TXiSuiviAbsenceRetard>(Base())) {
      const std::vector<uint32_t> numeros = suivis->NumerosDeSuivi(ANumeroRetard, GAR_Retard);
      if (!numeros.empty())
        ServiceDe<IServiceSuiviAbsenceRetard>(*this)->SupprimerTableau(numeros,
                                                                       OOT_AnnulerSiErreur);
    }
    if (auto* convocations = TableDeBaseSiPresente<TXiConvocationVieScolaireEvenement>(Base())) {
      // Numbers of different kinds of event can coincide, so the search gives the kind along with
      // the number. What is deleted is the link between convocation and event.
      const std::vector<uint32_t> numeros =
          convocations->EvenementsDEvenement(ANumeroRetard, CVS_Retard);
      if (!numeros.empty())
        ServiceDe<IServiceConvocationVieScolaireEvenement>(*this)->SupprimerTableauEvenementVS(
            numeros, OOT_AnnulerSiErreur);
    }
    // Runs while the row can still be read, hence its place just before the deletion.
    AvantSuppressionEvenementVS(*this, GEVS_Retard, ANumeroRetard);
    Retards().Supprimer(ANumeroRetard);
    return {};
  });
}

TRef<IResultat> TServiceRetard::SupprimerTableau(const std::vector<uint32_t>& ATableauRetards,
                                                 TypeOptionOperationTableau AOption) {
  // Deleting through Supprimer clears the dependants of each row, which the table's own deletion
  // is not asked to do.
  return SupprimerTableauService(ATableauRetards, AOption, Retards(),
                                 [&](uint32_t ARetard) { Supprimer(ARetard); });
}

void TServiceRetard::SupprimerTousLesRetardsEleveDePlusDUnAn() {
  // FMaintenant, when set, replaces the system clock. The time of day is dropped, so 45000.75
  // becomes 45000 and the limit is the same whatever the hour of the call.
  const TDateTime aujourdhui =
      std::floor(FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant());
  TRequetesPlaces& places = *dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesPlaces>();
  // Latenesses hold a place and not a date, so the limit day is turned into its first place. The
  // comparison below is strict: with a limit of 1200, a row at 1199 goes and one at 1200 stays.
  const auto limite = static_cast<uint32_t>(places.PremierePlaceDeDate(JourUnAnAvant(aujourdhui)));
  std::vector<uint32_t> anciens;
  for (const uint32_t retard : Retards().ListeNumeros())
    if (Retards().Donnees(retard).Place < limite) anciens.push_back(retard);
  // One row that cannot be deleted does not hold back the others. The result is dropped, so
  // failures are not reported to the caller.
  SupprimerTableau(anciens, OOT_ContinuerSiErreur);
}

void TServiceRetard::DeclarerProxies() {
  // The list is built by a lambda that runs once, on the first call, and is then shared by later
  // ones.
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste;
    // These methods all name the row ANumeroRetard. A new setter generated above must be added
    // here as well, or to the next list if it takes an array.
    for (const char* methode :
         {"Modifier", "ModifierPlace", "ModifierDuree", "ModifierReglement", "ModifierMotifRetard",
          "ModifierLettreType", "ModifierLettreTypeEntreprise", "ModifierSMSType",
          "ModifierEnvoyerSMS", "ModifierDateEcheance", "ModifierEnvoyerLettre",
          "ModifierPourPublipostage", "ModifierPunition", "ModifierJustification",
          "ModifierMotifParent", "Supprimer"})
      liste.push_back({methode, "ANumeroRetard", "Retard"});
    for (const char* methode :
         {"ModifierReglementTableau", "ModifierMotifTableau", "ModifierLettreTypeTableau",
          "ModifierLettreTypeEntrepriseTableau", "ModifierSMSTypeTableau",
          "ModifierEnvoyerSMSTableau", "ModifierDateEcheanceTableau",
          "ModifierEnvoyerLettreTableau", "ModifierTableauPunitions", "SupprimerTableau"})
      liste.push_back({methode, "ATableauRetards.Elements", "Retard"});
    // The remaining entries vary in parameter or table. Both letter templates, the ordinary one
    // and the Entreprise one, refer to the same table of letter templates.
    liste.insert(
        liste.end(),
        {{"CreerSurModele", "ANumeroCree", "Retard"},
         {"Creer", "ANumeroCree", "Retard"},
         {"Creer", "ANumeroEleve", "Eleve"},
         {"Creer", "ANumeroMotif", "MotifRetard"},
         {"Creer", "ANumeroProfesseur", "Professeur"},
         {"GererPourLesEleves", "ATableauEleves.Elements", "Eleve"},
         {"GererPourLesEleves", "ANumeroMotif", "MotifRetard"},
         {"GererPourLesEleves", "ANumeroProfesseur", "Professeur"},
         {"ModifierMotifRetard", "ANumeroMotif", "MotifRetard"},
         {"ModifierMotifTableau", "ANumeroMotif", "MotifRetard"},
         {"ModifierMotifParent", "ANumeroMotifParent", "MotifRetard"},
         {"ModifierLettreType", "ANumeroLettreType", "LettreType"},
         {"ModifierLettreTypeTableau", "ANumeroLettreType", "LettreType"},
         {"ModifierLettreTypeEntreprise", "ANumeroLettreTypeEntreprise", "LettreType"},
         {"ModifierLettreTypeEntrepriseTableau", "ANumeroLettreTypeEntreprise", "LettreType"},
         {"ModifierPourPublipostage", "ANumeroLettreType", "LettreType"},
         {"ModifierSMSType", "ANumeroSMSType", "SMSType"},
         {"ModifierSMSTypeTableau", "ANumeroSMSType", "SMSType"}});
    return liste;
  }();
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceRetard>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The cast is on a reference, so a base of another type raises std::bad_cast here, after the
  // interface was registered.
  auto& base = dynamic_cast<TBaseXiMrv&>(Base());
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"Retard", &Retards()},
                           {"Eleve", base.TableDeGenreIndividu(GI_Eleve)},
                           {"Professeur", base.TableDeGenreIndividu(GI_Professeur)},
                           {"MotifRetard", TableDeBaseSiPresente<TXiMotifRetard>(Base())},
                           {"LettreType", TableDeBaseSiPresente<TXiLettreType>(Base())},
                           {"SMSType", TableDeBaseSiPresente<TXiSMSType>(Base())}});
  // These two methods receive a whole lateness record, declared against the same table as the
  // numbers.
  DeclarerArticleService(description, "CreerSurModele", "ARetard", RuzBase(), &Retards());
  DeclarerArticleService(description, "Modifier", "ARetard", RuzBase(), &Retards());
}

}  // namespace calvane
