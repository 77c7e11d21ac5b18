/*
 * Manages the visits of pupils to the infirmary. Its central operation, GererSaisiePourLesEleves,
 * turns one click on a timetable place into creations, extensions, mergers or deletions of visits,
 * and carries them out through the service's own setters, Supprimer and CreerSurModele. Symptoms
 * and medical acts are held in link tables and changed through the services of those links.
 * Supprimer removes a visit's links before the visit, and the array deletion and the yearly purge
 * both end there.
 */
#include "services/viescolaire/ImplServiceMrv_PassageInfirmerie.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/eleves/Requetes_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_ActeMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_IssueInterventionInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_SymptomeMedical.h"
#include "schooldata/eleves/TableMrv_TypeInterventionInfirmerie.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/eleves/ServiceRelationActeMedicalPassageInfirmerie.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/viescolaire/ServiceMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "services/viescolaire/UtilitaireMrv_SaisieGrilleAbsenceEleve.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

TXiPassageInfirmerie& TServicePassageInfirmerie::Passages() const {
  return TableDeBase<TXiPassageInfirmerie>(Base());
}

// The visit is stored as given: overlaps are looked for only in GererSaisiePourLesEleves, before
// it calls this method.
void TServicePassageInfirmerie::CreerSurModele(TypePassageInfirmerie& APassageInfirmerie,
                                               uint32_t& ANumeroCree) {
  ANumeroCree = Passages().Creer(APassageInfirmerie);
}

// Works as a switch on the place APlace: if a pupil to be handled is already at the infirmary
// there, the place is taken away, otherwise it is added for each of them. The whole set shares one
// transaction, so an exception for one pupil undoes the changes made for the others.
void TServicePassageInfirmerie::GererSaisiePourLesEleves(
    const std::vector<uint32_t>& ATableauEleves, uint32_t APlace, uint32_t APlaceFinTheorique) {
  EnTransaction([&]() -> TRef<IResultat> {
    // A missing end, or one before the start, falls back to the single place. With APlace 12, an
    // end of 0 or 10 gives 12 and an end of 15 gives 15. This range serves the analysis below; the
    // visits themselves are worked out from APlace.
    const uint32_t fin =
        APlaceFinTheorique == 0 || APlaceFinTheorique < APlace ? APlace : APlaceFinTheorique;
    // The queries are reached through the derived base type. A base of another type makes this
    // reference cast throw std::bad_cast.
    auto& base = dynamic_cast<TBaseXiMrv&>(Base());
    TUtilitaireMrvSaisieGrilleAbsenceEleve analyseur(base, ATableauEleves, TR_Infirmerie, APlace,
                                                     fin);
    // Must run before the two questions that follow, since they read its findings.
    analyseur.Analyse();
    // Refused pupils are left alone, and nothing is reported of them.
    if (!analyseur.DesElevesPeuventEtreTraites()) return {};
    const std::vector<uint32_t> eleves = analyseur.ElevesATraiter();
    // Both query objects are needed on each path below, so their absence is an error. The course
    // query further down is optional.
    auto* requetes = base.Requetes<TRequetesPassageInfirmerie>();
    auto* places = base.Requetes<TRequetesPlaces>();
    if (!requetes || !places) throw Exception("Requêtes absentes TRequetesPassageInfirmerie");
    auto& tableEleves = TableDeBase<TXiEleve>(Base());
    // The second argument selects the bound of the place: false gives its start, true its end.
    const TDateTime debut = places->DateHeureDePlace(APlace, false);
    // One pupil present is enough to turn the whole set to removal. If A is at the infirmary on
    // this place and B is not, A's visit is changed and B is passed over; no visit is created for
    // B.
    if (requetes->UnElevePasseALaPlace(eleves, APlace)) {
      // The place is taken out of the visits that cover it.
      for (const uint32_t eleve : eleves) {
        tableEleves.VerifierArticleExiste(eleve, false);
        const uint32_t passage = requetes->PassageALaPlace(eleve, APlace);
        if (passage == 0) continue;
        // A copy, because the calls below change or delete the stored row while its times are
        // still being compared.
        const TypePassageInfirmerie ligne = Passages().Donnees(passage);
        // A visit that starts exactly at this place is deleted whole, later places included. For a
        // visit from 09:00 to 12:00, a click on the place of 09:00 deletes it, and a click on that
        // of 10:00 makes it end at 10:00.
        if (debut == ligne.HeureDepart)
          Supprimer(passage);
        else if (debut < ligne.HeureDepart)
          ModifierHeureDepart(passage, debut);
        else if (debut != ligne.HeureRetour)
          ModifierHeureRetour(passage, debut);
      }
      // A click removes or adds, never both: nothing below runs after a removal.
      return {};
    }
    auto* coursDEleve = base.Requetes<TRequetesCoursDEleve>();
    // Gives 0 when the base has no course query. As the comparisons below are made against a
    // course other than 0, neighbouring visits are then not joined.
    const auto coursA = [&](uint32_t AEleve, uint32_t APlaceCours) -> uint32_t {
      return coursDEleve ? coursDEleve->CoursDEleveALaPlace(AEleve, APlaceCours) : 0;
    };
    const uint32_t parJour = places->PlacesParJour();
    // Times are counted in days, so the length in minutes is divided by 1440: a place of 60
    // minutes is about 0.04167.
    const double dureePlace =
        ParametresDeBase<TParametresGrille>(Base()).GetDureePlaceEnMinutes() / (24.0 * 60.0);
    for (const uint32_t eleve : eleves) {
      tableEleves.VerifierArticleExiste(eleve, false);
      int32_t semaine = 0;
      // One place is the default length, used when the query leaves the value alone, for instance
      // if the pupil has no course there.
      int32_t nombrePlaces = 1;
      const uint32_t cours = requetes->CoursALaPlace(eleve, APlace, semaine, nombrePlaces);
      // Visits on the places just before and just after, kept only if the same course runs on into
      // them. A visit during another course stays separate, and without a course both remain 0.
      uint32_t precedent = 0;
      uint32_t suivant = 0;
      if (cours != 0) {
        // The test against 0 keeps the unsigned subtraction from wrapping round. The modulo finds
        // the first place of a day: with 10 places a day, place 20 opens a day and place 19
        // belongs to the day before.
        if (APlace != 0 && (APlace % parJour != 0 || places->EstApresMidi(APlace)) &&
            coursA(eleve, APlace - 1) == cours)
          precedent = requetes->PassageALaPlace(eleve, APlace - 1);
        // The same limit at the end of the day: with 10 places a day, place 19 is the last one,
        // since 20 is a multiple of 10, and it has no following neighbour.
        if ((APlace + 1) % parJour != 0 && coursA(eleve, APlace + 1) == cours)
          suivant = requetes->PassageALaPlace(eleve, APlace + 1);
      }
      // The place fills the gap between two visits of the course, which become one. With visits
      // from 09:00 to 10:00 and from 11:00 to 12:00, a click on 10:00 makes the first run until
      // 12:00 and deletes the second. The return time has to be read before that deletion.
      if (precedent != 0 && suivant != 0 && precedent != suivant) {
        ModifierHeureRetour(precedent, Passages().Donnees(suivant).HeureRetour);
        Supprimer(suivant);
        continue;
      }
      if (precedent != 0) {
        // Only the place before is taken: its visit is lengthened to the end of this place.
        ModifierHeureRetour(precedent, places->DateHeureDePlace(APlace, true));
        continue;
      }
      if (suivant != 0) {
        // Only the place after is taken: its visit now begins at the start of this place.
        ModifierHeureDepart(suivant, debut);
        continue;
      }
      // Without a neighbour, the visit lasts as many places as the query gave. From 10:00, two
      // places of 60 minutes end at 12:00.
      const TDateTime finPassage = debut + nombrePlaces * dureePlace;
      if (cours != 0) {
        // Visits of the pupil that overlap this span would clash with a new one, so they are
        // looked for first. This is done only when there is a course to compare them with.
        std::vector<uint32_t> chevauchants =
            Passages().PassagesDEleveChevauchant(eleve, debut, finPassage);
        // Sorted by departure so that front() is the earliest visit; it is the one whose course is
        // tested and the one that may be kept.
        std::sort(chevauchants.begin(), chevauchants.end(), [&](uint32_t AUn, uint32_t AAutre) {
          return Passages().Donnees(AUn).HeureDepart < Passages().Donnees(AAutre).HeureDepart;
        });
        if (!chevauchants.empty() && requetes->CoursAuDepart(chevauchants.front()) == cours) {
          // One visit of the course is kept over the whole course; the others go.
          const uint32_t garde = chevauchants.front();
          ModifierHeureDepart(garde, debut);
          ModifierHeureRetour(garde, finPassage);
          // The kept visit leaves the list before the deletion, otherwise it would be deleted with
          // the others.
          chevauchants.erase(chevauchants.begin());
          if (!chevauchants.empty()) SupprimerTableau(chevauchants, OOT_AnnulerSiErreur);
          continue;
        }
      }
      // No visit could be extended or reused, so a new one is made from the table's own new row,
      // which sets the fields not filled here.
      TypePassageInfirmerie passage = Passages().NouvelArticle();
      passage.NumeroEleve = eleve;
      passage.HeureDepart = debut;
      passage.HeureRetour = finPassage;
      uint32_t cree = 0;
      CreerSurModele(passage, cree);
    }
    return {};
  });
}

void TServicePassageInfirmerie::ModifierSurModele(uint32_t ANumeroPassageInfirmerie,
                                                  TypePassageInfirmerie& APassageInfirmerie) {
  ModifierArticleService(*this, Passages(), ANumeroPassageInfirmerie, APassageInfirmerie, false);
}

// Makes a setter for one field. Verification is a statement run before the write, and (void)0
// stands for no check. If it throws, the visit is unchanged. A comma outside parentheses in that
// argument would be taken as the start of another macro argument.
#define CALVANE_PASSAGE_SETTER(Nom, Type, Parametre, Champ, Verification)                       \
  void TServicePassageInfirmerie::Nom(uint32_t ANumeroPassageInfirmerie, Type Parametre) {      \
    Verification;                                                                               \
    ModifierChampService(*this, Passages(), ANumeroPassageInfirmerie,                           \
                         [&](TypePassageInfirmerie& APassage) { APassage.Champ = Parametre; }); \
  }
// Of these setters, ModifierAccompagnateur is the one with a check: the companion is looked up in
// the table of pupils. The two time setters do not compare departure and return, so a caller
// moving both must see to their order.
CALVANE_PASSAGE_SETTER(ModifierHeureDepart, TDateTime, AHeureDepart, HeureDepart, (void)0)
CALVANE_PASSAGE_SETTER(ModifierHeureRetour, TDateTime, AHeureRetour, HeureRetour, (void)0)
CALVANE_PASSAGE_SETTER(ModifierAccompagnateur, uint32_t, ANumeroAccompagnateur,
                       NumeroAccompagnateur,
                       TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroAccompagnateur,
                                                                           true))
CALVANE_PASSAGE_SETTER(ModifierCommentaire, const std::string&, ACommentaire, Commentaire, (void)0)
CALVANE_PASSAGE_SETTER(ModifierHorsCours, bool, AHorsCours, HorsCours, (void)0)
CALVANE_PASSAGE_SETTER(ModifierTypeIntervention, uint32_t, ANumeroTypeIntervention,
                       NumeroTypeIntervention, (void)0)
CALVANE_PASSAGE_SETTER(ModifierIssueIntervention, uint32_t, ANumeroIssueIntervention,
                       NumeroIssueIntervention, (void)0)
CALVANE_PASSAGE_SETTER(ModifierConfidentialiteCommentaireInfirmerie, bool, AConfidentiel,
                       CommentaireConfidentiel, (void)0)
CALVANE_PASSAGE_SETTER(ModifierPublicationWeb, bool, APublicationWeb, PublicationWeb, (void)0)
#undef CALVANE_PASSAGE_SETTER

void TServicePassageInfirmerie::ModifierConfidentialiteInfirmerie(uint32_t ANumeroPassageInfirmerie,
                                                                  bool AConfidentiel) {
  ModifierChampService(
      *this, Passages(), ANumeroPassageInfirmerie,
      [&](TypePassageInfirmerie& APassage) {
        APassage.Confidentiel = AConfidentiel;
        // Making a visit confidential also withdraws it from the web, in the same write. Going
        // back to non-confidential does not restore the publication, which must be set again
        // through ModifierPublicationWeb.
        if (AConfidentiel) APassage.PublicationWeb = false;
      },
      true);
}

void TServicePassageInfirmerie::AjouterSymptomesMedicaux(
    uint32_t ANumeroPassageInfirmerie, const std::vector<uint32_t>& ANumerosSymptomes) {
  auto& liens = TableDeBase<TXiRelationSymptomeMedicalPassageInfirmerie>(Base());
  for (const uint32_t symptome : ANumerosSymptomes) {
    // A symptom already linked is skipped, so repeating the call adds nothing. Asking for symptoms
    // 3 and 5 when 3 is linked creates the link of 5 alone.
    if (liens.NumeroRelation(ANumeroPassageInfirmerie, symptome) != 0) continue;
    uint32_t cree = 0;
    ServiceDe<IServiceRelationSymptomeMedicalPassageInfirmerie>(*this)
        ->CreerSymptomeMedicalPassageInfirmerie(ANumeroPassageInfirmerie, symptome, cree);
  }
}

void TServicePassageInfirmerie::SupprimerSymptomesMedicaux(
    uint32_t ANumeroPassageInfirmerie, const std::vector<uint32_t>& ANumerosSymptomes) {
  auto& liens = TableDeBase<TXiRelationSymptomeMedicalPassageInfirmerie>(Base());
  for (const uint32_t symptome : ANumerosSymptomes) {
    const uint32_t lien = liens.NumeroRelation(ANumeroPassageInfirmerie, symptome);
    // The link service deletes by the link's own number, hence the search first. A symptom not
    // linked to the visit gives 0 and is ignored.
    if (lien != 0)
      ServiceDe<IServiceRelationSymptomeMedicalPassageInfirmerie>(*this)
          ->SupprimerSymptomeMedicalPassageInfirmerie(lien);
  }
}

void TServicePassageInfirmerie::AjouterActesMedicaux(uint32_t ANumeroPassageInfirmerie,
                                                     const std::vector<uint32_t>& ANumerosActes) {
  auto& liens = TableDeBase<TXiRelationActeMedicalPassageInfirmerie>(Base());
  for (const uint32_t acte : ANumerosActes) {
    // Same rule as for the symptoms: one link per act and visit, and an act already linked is
    // passed over.
    if (liens.NumeroRelation(ANumeroPassageInfirmerie, acte) != 0) continue;
    uint32_t cree = 0;
    ServiceDe<IServiceRelationActeMedicalPassageInfirmerie>(*this)
        ->CreerActeMedicalPassageInfirmerie(ANumeroPassageInfirmerie, acte, cree);
  }
}

void TServicePassageInfirmerie::SupprimerActesMedicaux(uint32_t ANumeroPassageInfirmerie,
                                                       const std::vector<uint32_t>& ANumerosActes) {
  auto& liens = TableDeBase<TXiRelationActeMedicalPassageInfirmerie>(Base());
  for (const uint32_t acte : ANumerosActes) {
    const uint32_t lien = liens.NumeroRelation(ANumeroPassageInfirmerie, acte);
    // An act without a link to this visit is ignored, as for the symptoms.
    if (lien != 0)
      ServiceDe<IServiceRelationActeMedicalPassageInfirmerie>(*this)
          ->SupprimerActeMedicalPassageInfirmerie(lien);
  }
}

void TServicePassageInfirmerie::Supprimer(uint32_t ANumeroPassageInfirmerie) {
  // The check stands before the transaction, so a refusal by exception comes before any link is
  // touched.
  VerifierArticleSupprimable(*this, Passages(), ANumeroPassageInfirmerie);
  // The links and the visit go together: if a link cannot be deleted, the exception leaves the
  // visit with its links. Either link table may be missing from the base, and its step is then
  // skipped.
  EnTransaction([&]() -> TRef<IResultat> {
    if (auto* symptomes =
            TableDeBaseSiPresente<TXiRelationSymptomeMedicalPassageInfirmerie>(Base())) {
      const std::vector<uint32_t> liens = symptomes->NumerosDePassage(ANumeroPassageInfirmerie);
      if (!liens.empty())
        ServiceDe<IServiceRelationSymptomeMedicalPassageInfirmerie>(*this)
            ->SupprimerTableauPassageSymptomes(liens, OOT_AnnulerSiErreur);
    }
    if (auto* actes = TableDeBaseSiPresente<TXiRelationActeMedicalPassageInfirmerie>(Base())) {
      const std::vector<uint32_t> liens = actes->NumerosDePassage(ANumeroPassageInfirmerie);
      if (!liens.empty())
        ServiceDe<IServiceRelationActeMedicalPassageInfirmerie>(*this)
            ->SupprimerTableauPassageActes(liens, OOT_AnnulerSiErreur);
    }
    // Comes after the links, so that none is left pointing at a visit that no longer exists.
    Passages().Supprimer(ANumeroPassageInfirmerie);
    return {};
  });
}

TRef<IResultat> TServicePassageInfirmerie::SupprimerTableau(
    const std::vector<uint32_t>& ATableauPassagesInfirmerie, TypeOptionOperationTableau AOption) {
  // Each visit goes through Supprimer, so the array deletion clears the links as well.
  return SupprimerTableauService(ATableauPassagesInfirmerie, AOption, Passages(),
                                 [&](uint32_t APassage) { Supprimer(APassage); });
}

void TServicePassageInfirmerie::SupprimerTousLesPassagesInfirmerieDePlusDUnAn() {
  // The replaceable clock is used when it is set, otherwise the system's time. The time of day is
  // then dropped, so the purge gives the same choice at any hour of a day.
  const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
  const std::vector<uint32_t> anciens = Passages().PassagesDePlusDUnAn(std::floor(maintenant));
  // A visit that cannot be deleted does not stop the purge of the others.
  if (!anciens.empty()) SupprimerTableau(anciens, OOT_ContinuerSiErreur);
}

void TServicePassageInfirmerie::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"CreerSurModele", "ANumeroCree", "PassageInfirmerie"},
        {"GererSaisiePourLesEleves", "ATableauEleves.Elements", "Eleve"},
        {"ModifierAccompagnateur", "ANumeroAccompagnateur", "Eleve"},
        {"AjouterSymptomesMedicaux", "ANumerosSymptomes.Elements", "SymptomeMedical"},
        {"SupprimerSymptomesMedicaux", "ANumerosSymptomes.Elements", "SymptomeMedical"},
        {"AjouterActesMedicaux", "ANumerosActes.Elements", "ActeMedical"},
        {"SupprimerActesMedicaux", "ANumerosActes.Elements", "ActeMedical"},
        {"ModifierTypeIntervention", "ANumeroTypeIntervention", "TypeIntervention"},
        {"ModifierIssueIntervention", "ANumeroIssueIntervention", "IssueIntervention"},
        {"SupprimerTableau", "ATableauPassagesInfirmerie.Elements", "PassageInfirmerie"},
    };
    // These operations name the visit's number alike, so their rows are generated. Those with a
    // second number, such as ModifierAccompagnateur, also appear in the list above. A new
    // operation on one visit has to be added here.
    static const char* const kAvecNumero[] = {"ModifierSurModele",
                                              "ModifierHeureDepart",
                                              "ModifierHeureRetour",
                                              "ModifierAccompagnateur",
                                              "ModifierCommentaire",
                                              "ModifierHorsCours",
                                              "AjouterSymptomesMedicaux",
                                              "SupprimerSymptomesMedicaux",
                                              "AjouterActesMedicaux",
                                              "SupprimerActesMedicaux",
                                              "ModifierTypeIntervention",
                                              "ModifierIssueIntervention",
                                              "Supprimer",
                                              "ModifierConfidentialiteCommentaireInfirmerie",
                                              "ModifierPublicationWeb",
                                              "ModifierConfidentialiteInfirmerie"};
    for (const char* methode : kAvecNumero)
      liste.push_back({methode, "ANumeroPassageInfirmerie", "PassageInfirmerie"});
    return liste;
  }();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServicePassageInfirmerie>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The visit table must exist, while the others are passed as pointers that may be null in a base
  // without them. The keys repeat the names used in the list.
  DeclarerNumerosArticles(
      description, numeros, RuzBase(),
      {{"PassageInfirmerie", &Passages()},
       {"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())},
       {"ActeMedical", TableDeBaseSiPresente<TXiActeMedical>(Base())},
       {"SymptomeMedical", TableDeBaseSiPresente<TXiSymptomeMedical>(Base())},
       {"TypeIntervention", TableDeBaseSiPresente<TXiTypeInterventionInfirmerie>(Base())},
       {"IssueIntervention", TableDeBaseSiPresente<TXiIssueInterventionInfirmerie>(Base())}});
  // The whole rows of these two operations are declared against the visit table.
  DeclarerArticleService(description, "CreerSurModele", "APassageInfirmerie", RuzBase(),
                         &Passages());
  DeclarerArticleService(description, "ModifierSurModele", "APassageInfirmerie", RuzBase(),
                         &Passages());
}

}  // namespace calvane
