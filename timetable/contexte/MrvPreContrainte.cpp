/*
 * Fills, copies and reports the evaluation state that the constraints of a run share. The caller's
 * set of inactive diagnostics is filtered before it is kept, and the figures for the diagnostic
 * collector are rebuilt from the public fields only when asked for.
 */
#include "timetable/contexte/MrvPreContrainte.h"

#include <boost/describe/enum_to_string.hpp>

namespace calvane {

TContexteContraintes::TContexteContraintes(const TypeInfoGrilleCalcul& AInfoBase)
    : InfoBase(AInfoBase) {
  // One past the last start place: on a grid of 50 places a week it is 50, which matches no place
  // from 0 to 49.
  CoursAEvaluer.PlaceUnique = AInfoBase.PlacesParSemaine;
}

// FContexteDiagnostics is left out because the next ContexteDiagnostics call rebuilds it from the
// fields copied here.
void TContexteContraintes::Copier(const TContexteContraintes& AModele) {
  FDiagnosticsInactifs = AModele.FDiagnosticsInactifs;
  InfoBase = AModele.InfoBase;
  OptionsEvaluation = AModele.OptionsEvaluation;
  CoursAEvaluer = AModele.CoursAEvaluer;
  RessourceARemplacer = AModele.RessourceARemplacer;
  RessourceAEvaluer = AModele.RessourceAEvaluer;
}

bool TContexteContraintes::AvecCouleursPartielles(uint32_t /*ANumeroCours*/) const {
  return true;
}

void TContexteContraintes::SetDiagnosticsInactifs(const TypeDiagnostics& AValeur) {
  FDiagnosticsInactifs = AValeur;
  for (TypeDiagnostic toujours :
       {DiagOccupeCoursPrioritaire, DiagOccupe, DiagOccupeVerrouilleDure, DiagHorsGrille})
    FDiagnosticsInactifs.Exclure(toujours);
}

// A later change to the course, options or resource shows only after another call.
const TypeContexteDiagnostics& TContexteContraintes::ContexteDiagnostics() {
  FContexteDiagnostics.DureeCours = static_cast<int32_t>(CoursAEvaluer.Duree);
  FContexteDiagnostics.PlacesParJour = InfoBase.PlacesParJour;
  FContexteDiagnostics.AvecPlaceUnique = OptionsEvaluation.Contient(oeAvecPlaceUnique);
  FContexteDiagnostics.PlaceUnique = CoursAEvaluer.PlaceUnique;
  FContexteDiagnostics.GenreRessourceAEvaluer = RessourceAEvaluer.Genre;
  FContexteDiagnostics.NumeroRessourceAEvaluer = RessourceAEvaluer.Numero;
  FContexteDiagnostics.AvecCouleursPartielles = AvecCouleursPartielles(CoursAEvaluer.Numero);
  return FContexteDiagnostics;
}

// Place 12 as the only option gives "[ PU=12 ]"; oeAvecPermutations and
// oeAvecPlacesGenantesForcees leave no mark in the text.
std::string TContexteContraintes::StrOptionsEvaluation() const {
  std::string texte = "[";
  if (OptionsEvaluation.Contient(oeAvecMeilleurePlace)) texte += " avMP";
  if (OptionsEvaluation.Contient(oeAvecSolutionEchec)) texte += " avSE";
  if (OptionsEvaluation.Contient(oeAvecDiagnostic)) texte += " avDiag";
  if (OptionsEvaluation.Contient(oeAvecPlaceUnique))
    texte += " PU=" + std::to_string(CoursAEvaluer.PlaceUnique);
  if (OptionsEvaluation.Contient(oeAvecRessourceARemplacer)) {
    texte += std::string(" RR=") + boost::describe::enum_to_string(RessourceARemplacer.Genre, "?") +
             "/" + std::to_string(RessourceARemplacer.Numero);
  }
  return texte + " ]";
}

}  // namespace calvane
