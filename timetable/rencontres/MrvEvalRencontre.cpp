/*
 * Applies the meeting constraints to a grid of start minutes, picks the best start and derives
 * from the same grid how urgent the meeting is to place. The queries about a single start reuse
 * that evaluation over a range of one place and then read the diagnostics it filled. Evaluations
 * share one constraint set, one grid and one diagnostic store, so each overwrites what the
 * previous one left there. The static helpers use none of this state and work from the tables
 * alone.
 */
#include "timetable/rencontres/MrvEvalRencontre.h"

#include <algorithm>

#include "foundation/calcul/Mathematique.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvPreContrainte.h"
#include "timetable/diagnostics/MrvDiagnostic.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

namespace {

using MathRencontre = TMethodesMathematique;

// Gives the in-place increment the form of an expression; the argument is a copy, so the caller's
// value is untouched.
int32_t SommeSaturee(int32_t AValeur, int32_t AIncrement) {
  MathRencontre::IncrementerSansDebordement(AValeur, AIncrement);
  return AValeur;
}

// Every diagnostic but those that tell of a hard unavailability or a busy resource.
TypeDiagnostics InactifsSaufDurs() {
  TypeDiagnostics inactifs;
  for (int32_t d = TypeDiagnostics::kMin; d <= TypeDiagnostics::kMax; ++d)
    inactifs.Inclure(static_cast<TypeDiagnostic>(d));
  // DiagHorsGrille stays active as well, so a start that leaves the grid is still reported.
  for (TypeDiagnostic actif : {DiagIndisponibiliteDureRessource, DiagOccupeCoursPrioritaire,
                               DiagOccupe, DiagOccupeVerrouilleDure, DiagHorsGrille})
    inactifs.Exclure(actif);
  return inactifs;
}

}  // namespace

// The grid is built from the context of the constraint set, so FContraintes must stay declared
// before FValeursPlaces in the class.
TEvaluateurRencontre::TEvaluateurRencontre(TBaseXiMrv& ABase)
    : FBaseXiMrv(ABase),
      FContraintes(CreerJeuDeContraintesRencontres(ABase)),
      FValeursPlaces(std::make_unique<TValeursPlaces>(FContraintes->Contexte().InfoBase)),
      FDiagnostics(std::make_unique<TDiagnostics>(ABase, kGrilleRencontres.PlacesParSemaine,
                                                  TypeDomaine::Plein())) {}

// Defined here because the header only declares TValeursPlaces and TDiagnostics, and unique_ptr
// needs the complete types to delete them.
TEvaluateurRencontre::~TEvaluateurRencontre() = default;

// Fills the grid, scans the starts that fit for the best two, then combines their difference, the
// number of starts and the priority into the non-urgency. With values -10 and -50, 12 starts and
// priority 5, the default options give 10 * -40 + 144 + 0 = -256.
uint32_t TEvaluateurRencontre::Evaluer(uint32_t ANumeroRencontre, uint32_t APlaceDebut,
                                       uint32_t APlaceFin,
                                       const TypeDiagnostics& ADiagnosticsInactifs,
                                       bool AAvecDiagnostic,
                                       const TypeTestSolutionEchec& AModeSolutionEchec) {
  FContraintes->AppliquerContraintesRencontreNumero(ANumeroRencontre, AModeSolutionEchec,
                                                    AAvecDiagnostic ? FDiagnostics.get() : nullptr,
                                                    ADiagnosticsInactifs, *FValeursPlaces);
  auto& rencontres = TableDeBase<TXiRencontre>(FBaseXiMrv);
  TypeRencontre rencontre = rencontres.Donnees(ANumeroRencontre);
  // Read after the constraints are applied, since that step works on the set this session comes
  // from.
  const TypeSessionRencontre& session = FContraintes->Session();
  const uint32_t duree = rencontre.Duree;
  const int32_t nonUrgence = rencontre.NonUrgence;

  uint32_t meilleure = kPlaceRencontreAucune;
  int32_t meilleureValeur = kMoinsInfini;
  uint32_t seconde = kPlaceRencontreAucune;
  int32_t secondeValeur = kMoinsInfini;
  // In failure mode, a start must be worth more than twice the stored non-urgency: with -200, a
  // value of -400 is refused and -399 kept.
  const int32_t seuil = SommeSaturee(nonUrgence, nonUrgence);
  int32_t nombre = 0;
  // A session reaching past the day ends with the day.
  const uint64_t finSession = std::min<uint64_t>(uint64_t{session.DebutSession} + session.Duree,
                                                 kGrilleRencontres.PlacesParJour);
  const uint32_t premier = std::max(APlaceDebut, session.DebutSession);
  // Guards the unsigned subtraction below. For a session ending at 600 and a duration of 15, the
  // last start is 585.
  if (finSession >= duree) {
    const auto dernier = static_cast<uint32_t>(std::min<uint64_t>(APlaceFin, finSession - duree));
    for (uint32_t place = premier; place <= dernier; ++place) {
      if (!FValeursPlaces->Possible(1, place)) continue;
      const int32_t valeur = FValeursPlaces->GetValeur(1, place);
      if (AModeSolutionEchec && valeur <= seuil) continue;
      // Counts every accepted start, not just the two retained, because the count weighs in the
      // urgency.
      ++nombre;
      // Starts ascend: an equal value never displaces an earlier start.
      const bool devantSeconde = seconde == kPlaceRencontreAucune || valeur > secondeValeur;
      if (!devantSeconde) continue;
      if (meilleure == kPlaceRencontreAucune || valeur > meilleureValeur) {
        // The former best becomes the second. Values 5, 9, 7 leave 9 as best and 7 as second, 7
        // having replaced the 5 moved down by 9.
        seconde = meilleure;
        secondeValeur = meilleureValeur;
        meilleure = place;
        meilleureValeur = valeur;
      } else {
        seconde = place;
        secondeValeur = valeur;
      }
    }
  }

  int32_t urgence = 0;
  if (meilleure != kPlaceRencontreAucune) {
    // A single possible start is the most urgent case. Otherwise the result is zero or negative,
    // and the more the second choice loses against the best, the lower it gets.
    urgence = seconde == kPlaceRencontreAucune ? kMoinsInfini
                                               : SommeSaturee(secondeValeur, -meilleureValeur);
  } else {
    const auto liens = static_cast<int64_t>(TableDeBase<TXiRelationRencontreResponsable>(FBaseXiMrv)
                                                .RelationsDeRencontre(ANumeroRencontre)
                                                .size());
    // With no start left, length makes the meeting more urgent and each linked guardian slightly
    // less: two guardians and 15 minutes give 2 - 150 = -148. The clamp keeps this off both
    // infinities before weighting.
    urgence = static_cast<int32_t>(
        std::clamp<int64_t>(liens + int64_t{FOptionsEval.CoefNonUrgenceDernierePlace} * duree,
                            kMoinsInfini + 1, kPlusInfini - 1));
  }
  urgence =
      MathRencontre::ProduitSansDebordement(FOptionsEval.CoefNonUrgencePartieValeurs, urgence);
  // Squaring makes a wide choice count: 12 starts add 144, 3 only 9.
  urgence = SommeSaturee(urgence, MathRencontre::ProduitSansDebordement(
                                      FOptionsEval.CoefNonUrgenceNombrePlaces,
                                      MathRencontre::ProduitSansDebordement(nombre, nombre)));
  // The clamp also keeps the index inside the table of eight increments.
  const int32_t priorite =
      std::clamp(NonUrgenceDeVoeux(rencontre.VoeuProfesseur, rencontre.VoeuEleve), 0, 7);
  urgence = SommeSaturee(urgence, FOptionsEval.IncrementNonUrgenceParPriorite[priorite]);
  // Writes the row only on a real change. The qualified call runs the base class's Modifier,
  // whatever TXiRencontre may override.
  if (urgence != nonUrgence) {
    rencontre.NonUrgence = urgence;
    rencontres.TCustomXi::Modifier(ANumeroRencontre, &rencontre);
  }
  return meilleure;
}

// Judges only a meeting that has a place; one without gets false, as there is no position to
// question.
bool TEvaluateurRencontre::PlaceRencontreImpossiblePourResponsable(uint32_t ANumeroRencontre,
                                                                   uint32_t ANumeroResponsable) {
  auto& rencontres = TableDeBase<TXiRencontre>(FBaseXiMrv);
  if (!rencontres.ArticleExiste(ANumeroRencontre) ||
      !TableDeBase<TXiResponsable>(FBaseXiMrv).ArticleExiste(ANumeroResponsable))
    return true;
  const TypeRencontre& rencontre = rencontres.Donnees(ANumeroRencontre);
  if (rencontre.Place >= kPlaceRencontreAucune || !EstEtatPlace(rencontre.Etat)) return false;
  const uint32_t place = rencontre.Place;
  // Diagnostics must be requested, as the answer is read from them and not from the returned
  // start. Evaluer may also store a new non-urgency for the meeting.
  Evaluer(ANumeroRencontre, place, place, TypeDiagnostics(), true);
  const TypeDiagnostics diagnostics = FDiagnostics->DiagnosticsRessourceNumeroDuGenre(
      Groupe, ANumeroResponsable, TypeDomaine::Plein(), place);
  return diagnostics.Contient(DiagOccupe) || diagnostics.Contient(DiagOccupeVerrouilleDure) ||
         diagnostics.Contient(DiagIndisponibiliteDureRessource);
}

bool TEvaluateurRencontre::PresenceIndisponibiliteDure(uint32_t ANumeroRencontre, uint32_t APlace,
                                                       int64_t ADecalageSession) {
  // The values of a shifted session are no one's afterwards.
  struct TDecalage {
    TEvaluateurRencontre& FEvaluateur;
    int64_t FDecalage;
    ~TDecalage() {
      if (FDecalage == 0) return;
      FEvaluateur.FContraintes->SetDecalageSession(0);
      FEvaluateur.FValeursPlaces->InvaliderSaufCours(0);
    }
  } const decalage{*this, ADecalageSession};
  FContraintes->SetDecalageSession(ADecalageSession);
  Evaluer(ANumeroRencontre, APlace, APlace, InactifsSaufDurs(), true);
  // The answer is worked out before the guard's destructor runs, and it looks only at
  // DiagIndisponibiliteDureRessource.
  return FDiagnostics->DiagnosticsCumulRessources(TypeDomaine::Plein(), APlace)
      .Contient(DiagIndisponibiliteDureRessource);
}

void TEvaluateurRencontre::InvaliderSaufCours(uint32_t ANumeroRencontre) {
  FValeursPlaces->InvaliderSaufCours(ANumeroRencontre);
}

std::vector<uint32_t> TEvaluateurRencontre::RencontresLiees(TBaseXiMrv& ABase,
                                                            uint32_t ANumeroRencontre,
                                                            bool AAvecElleMeme) {
  auto& rencontres = TableDeBase<TXiRencontre>(ABase);
  TypeRencontre rencontre;
  rencontres.LireArticle(ANumeroRencontre, rencontre);
  const uint32_t session = rencontre.NumeroSessionRencontre;
  // A set, because a meeting that shares both the teacher and a guardian is offered more than
  // once.
  TypeEnsembleCardinal liees;
  auto ajouter = [&](const std::vector<uint32_t>& ARencontres) {
    for (uint32_t numero : ARencontres)
      if ((AAvecElleMeme || numero != ANumeroRencontre) &&
          rencontres.Donnees(numero).NumeroSessionRencontre == session)
        liees.Add(numero);
  };
  ajouter(rencontres.RencontresDeProfesseurDansSession(rencontre.NumeroProfesseur, session));
  auto& liens = TableDeBase<TXiRelationRencontreResponsable>(ABase);
  for (uint32_t responsable : liens.ResponsablesDeRencontre(ANumeroRencontre))
    ajouter(liens.RencontresDeResponsableDansSession(responsable, session));
  return liees.Items();
}

// Compares half-open spans: a meeting from 600 to 615 does not collide with one starting at 615.
// AGenants is not emptied first, and on a false return it keeps the meetings added before the
// locked one.
bool TEvaluateurRencontre::RencontresEnCollision(TBaseXiMrv& ABase, uint32_t ANumeroRencontre,
                                                 uint32_t APlace, TypeEnsembleCardinal& AGenants,
                                                 bool AForcerVerrous, uint32_t ADuree) {
  auto& rencontres = TableDeBase<TXiRencontre>(ABase);
  const uint32_t duree = ADuree != 0 ? ADuree : rencontres.Donnees(ANumeroRencontre).Duree;
  for (uint32_t numero : RencontresLiees(ABase, ANumeroRencontre, false)) {
    const TypeRencontre& autre = rencontres.Donnees(numero);
    // The sums are made in 64 bits so that a large place plus a duration cannot wrap and pass for
    // an early end.
    if (uint64_t{autre.Place} + autre.Duree <= APlace || uint64_t{APlace} + duree <= autre.Place)
      continue;
    if (!AForcerVerrous && autre.Etat == Impose) return false;
    AGenants.Add(numero);
  }
  return true;
}

}  // namespace calvane
