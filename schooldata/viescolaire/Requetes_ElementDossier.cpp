/*
 * Resolves a file element to the event behind it and answers from the table of that event's kind.
 * An element is only a kind and a row number, so the methods first check that the element exists,
 * then switch on the kind and check the event row before reading it. A failed check leaves the
 * neutral value set at the start. The yearly counts work from the pupil instead and hand absences,
 * lateness and exemptions to their own request classes, bounded by the school year.
 */
#include "schooldata/viescolaire/Requetes_ElementDossier.h"

#include <algorithm>
#include <cmath>

namespace calvane {

namespace {

// Rows of a table whose pupil is AEleve; the table has no index on the pupil.
template <class X>
int32_t NombreLignesDEleveElement(X& ATable, uint32_t AEleve) {
  // Reads the whole table on each call, so the cost grows with all pupils' rows and not just this
  // pupil's.
  int32_t nombre = 0;
  for (uint32_t numero : ATable.ListeNumeros())
    if (ATable.Donnees(numero).NumeroEleve == AEleve) ++nombre;
  return nombre;
}

}  // namespace

TRequetesElementDossier::TRequetesElementDossier(
    const TParametresAnnee& AAnnee, TRequetesPlaces& APlaces, TXiSanction& ASanctions,
    TXiRetard& ARetards, TXiPunition& APunitions, TXiDispense& ADispenses,
    TXiConvocationVieScolaire& AConvocations, TXiCommunication& ACommunications,
    TXiAbsenceEleve& AAbsences, TXiElementDossier& AElements, TRequetesDispense& ARequetesDispense,
    TRequetesRetard& ARequetesRetard, TRequetesAbsenceEleve& ARequetesAbsence)
    : FAnnee(AAnnee),
      FPlaces(APlaces),
      FSanctions(ASanctions),
      FRetards(ARetards),
      FPunitions(APunitions),
      FDispenses(ADispenses),
      FConvocations(AConvocations),
      FCommunications(ACommunications),
      FAbsences(AAbsences),
      FElements(AElements),
      FRequetesDispense(ARequetesDispense),
      FRequetesRetard(ARequetesRetard),
      FRequetesAbsence(ARequetesAbsence) {}

TDateTime TRequetesElementDossier::DateElement(uint32_t AElement) {
  if (!FElements.ArticleExiste(AElement)) return 0;
  const TypeElementDossier& element = FElements.Donnees(AElement);
  // The element carries no date of its own here; the day is read from the event, so it follows any
  // change made to that row.
  return DateEvenement(element.GenreElement, element.NumeroElement);
}

TDateTime TRequetesElementDossier::DateEvenement(TypeGenreElementDossier AGenre,
                                                 uint32_t AEvenement) {
  // Stays 0 when the row is missing or the kind has no case, and rounding down leaves 0 unchanged.
  TDateTime date = 0;
  switch (AGenre) {
    case GE_Absence:
      // Absences and lateness are stored by grid place, so their day comes from converting the
      // place; the other kinds hold a date.
      if (FAbsences.ArticleExiste(AEvenement))
        date = FPlaces.DateDePlace(FAbsences.Donnees(AEvenement).PlaceDebut);
      break;
    case GE_Retard:
      if (FRetards.ArticleExiste(AEvenement))
        date = FPlaces.DateDePlace(FRetards.Donnees(AEvenement).Place);
      break;
    case GE_Dispense:
      if (FDispenses.ArticleExiste(AEvenement)) date = FDispenses.Donnees(AEvenement).DateDebut;
      break;
    case GE_Punition:
      if (FPunitions.ArticleExiste(AEvenement)) date = FPunitions.Donnees(AEvenement).DateDemande;
      break;
    case GE_Sanction:
      if (FSanctions.ArticleExiste(AEvenement)) date = FSanctions.Donnees(AEvenement).DateDemande;
      break;
    case GE_Communication:
      if (FCommunications.ArticleExiste(AEvenement))
        date = FCommunications.Donnees(AEvenement).Date;
      break;
    case GE_ConvocationVS:
      if (FConvocations.ArticleExiste(AEvenement))
        date = FConvocations.Donnees(AEvenement).DTConvocation;
      break;
    default:
      break;
  }
  // Drops the time so that the kinds give comparable days: 45000.75 becomes 45000.
  return std::floor(date);
}

uint32_t TRequetesElementDossier::MediaDElement(uint32_t AElement) {
  if (!FElements.ArticleExiste(AElement)) return 0;
  const TypeElementDossier& element = FElements.Donnees(AElement);
  // The kind must be tested before the row: the same number may exist in the communications table
  // while the element points into another one.
  if (element.GenreElement != GE_Communication ||
      !FCommunications.ArticleExiste(element.NumeroElement))
    return 0;
  return FCommunications.Donnees(element.NumeroElement).NumeroMedia;
}

TypeAuteurElement TRequetesElementDossier::AuteurDElement(uint32_t AElement) {
  // Starts as number 0 of kind GIA_Personnel, which is what remains when no case fills it in.
  TypeAuteurElement auteur;
  if (!FElements.ArticleExiste(AElement)) return auteur;
  const TypeElementDossier& element = FElements.Donnees(AElement);
  const uint32_t evenement = element.NumeroElement;
  switch (element.GenreElement) {
    case GE_Absence:
      if (FAbsences.ArticleExiste(evenement))
        auteur = {FAbsences.Donnees(evenement).NumeroProfesseur, GIA_Professeur};
      break;
    case GE_Retard:
      if (FRetards.ArticleExiste(evenement))
        auteur = {FRetards.Donnees(evenement).NumeroProfesseur, GIA_Professeur};
      break;
    case GE_Punition:
      if (FPunitions.ArticleExiste(evenement)) {
        const TypePunition& punition = FPunitions.Donnees(evenement);
        // A teacher who asked for the punishment takes precedence. Without one, the staff number
        // is returned as it stands, even when it is 0.
        if (punition.NumeroProfesseurDemandeur != 0)
          auteur = {punition.NumeroProfesseurDemandeur, GIA_Professeur};
        else
          auteur = {punition.NumeroPersonnelDemandeur, GIA_Personnel};
      }
      break;
    case GE_Sanction:
      if (FSanctions.ArticleExiste(evenement)) {
        const TypeSanction& sanction = FSanctions.Donnees(evenement);
        // The row names the kind of its author, so the number must be read together with that
        // kind; the same number in another table is someone else.
        auteur = {sanction.NumeroIndividu, sanction.GenreIndividu};
      }
      break;
    case GE_ConvocationVS:
      if (FConvocations.ArticleExiste(evenement)) {
        const TypeConvocationVieScolaire& convocation = FConvocations.Donnees(evenement);
        auteur = {convocation.NumeroIndividu, convocation.GenreIndividu};
      }
      break;
    case GE_Communication:
      if (FCommunications.ArticleExiste(evenement))
        auteur = {FCommunications.Donnees(evenement).NumeroPersonnel, GIA_Personnel};
      break;
    default:
      break;
  }
  return auteur;
}

// Both bounds are included. The last one is found from the day after the year's end: if that day
// starts at place 2400, the last place is 2399. Negative lookups are raised to 0 before the cast
// to unsigned.
void TRequetesElementDossier::PlacesDeLAnnee(uint32_t& APremiere, uint32_t& ADerniere) {
  APremiere =
      static_cast<uint32_t>(std::max(FPlaces.PremierePlaceDeDate(FAnnee.GetPremiereDate()), 0));
  // The place before the first of the next day.
  ADerniere = static_cast<uint32_t>(
      std::max(FPlaces.PremierePlaceDeDate(std::floor(FAnnee.GetDerniereDate()) + 1) - 1, 0));
}

int32_t TRequetesElementDossier::NombreEvenementsDEleve(TypeGenreElementDossier AGenre,
                                                        uint32_t AEleve) {
  // Filled in only for exemptions, the one kind counted here by year places rather than dates.
  uint32_t premiere = 0;
  uint32_t derniere = 0;
  switch (AGenre) {
    case GE_Absence:
      return static_cast<int32_t>(
          FRequetesAbsence
              .ListerAbsencesSurPeriode(AEleve, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate())
              .size());
    case GE_Retard:
      return FRequetesRetard.NombreRetardsSurPeriode(AEleve, false, FAnnee.GetPremiereDate(),
                                                     FAnnee.GetDerniereDate());
    case GE_Dispense:
      PlacesDeLAnnee(premiere, derniere);
      // Counts only exemptions whose subject is taught in one of the pupil's courses during the
      // year, so the figure can be lower than the number of rows in the table.
      return FRequetesDispense.NombreDispensesDEleveAvecCours(AEleve, premiere, derniere);
    case GE_Punition:
      // Goes through the full scan above, unlike the kinds below, whose tables list a pupil's rows
      // themselves.
      return NombreLignesDEleveElement(FPunitions, AEleve);
    case GE_Sanction:
      return static_cast<int32_t>(FSanctions.SanctionsDEleve(AEleve).size());
    case GE_Communication:
      return static_cast<int32_t>(FCommunications.CommunicationsDEleve(AEleve).size());
    case GE_ConvocationVS:
      return static_cast<int32_t>(FConvocations.ConvocationsDEleve(AEleve).size());
    default:
      return 0;
  }
}

}  // namespace calvane
