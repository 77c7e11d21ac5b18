/*
 * Formats the date of a meal absence and the meals it covers, then joins the two in one phrase.
 * DateRepas and Repas each look the row up on their own, and TexteAbsenceRepas combines their
 * results.
 */
#include "schooldata/visu/RequetesVisu_AbsenceRepas.h"

#include <array>

#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/visu/TextesVisu.h"

namespace calvane {

namespace {

// Repas reads these by position, noon first and evening second.
constexpr std::array kTextesRepasVisu{
    TChaineRessource{"RequetesVisu_AbsenceRepas_Midi", 99430, "Midi"},
    TChaineRessource{"RequetesVisu_AbsenceRepas_Soir", 99431, "Soir"}};

}  // namespace

void EnregistrerRequetesVisu_AbsenceRepas() {
  DeclarerChainesRessources(kTextesRepasVisu);
}

std::string TRequetesVisuAbsenceRepas::DateRepas(uint32_t ANumero, bool AAvecAnnee,
                                                 bool AAnneeLongue) const {
  const TypeAbsenceRepas* absence = LigneVisu(FAbsences, ANumero);
  return absence ? DateCourteOuLongueVisu(absence->DateRepas, AAvecAnnee, AAnneeLongue)
                 : std::string();
}

std::string TRequetesVisuAbsenceRepas::Repas(uint32_t ANumero, bool AEntreParentheses) const {
  const TypeAbsenceRepas* absence = LigneVisu(FAbsences, ANumero);
  if (!absence) return {};
  // A meal is covered when the absence holds a state for it.
  const bool midi = !absence->GenreAbsenceRepas[RepasMidi].Vide();
  const bool soir = !absence->GenreAbsenceRepas[RepasSoir].Vide();
  std::string texte;
  if (midi) texte = ChaineRessource(kTextesRepasVisu[0]);
  if (soir) {
    // The comma is added only after a noon meal, so an evening alone gives "Soir" and both give
    // "Midi, Soir".
    if (midi) texte += ", ";
    texte += ChaineRessource(kTextesRepasVisu[1]);
  }
  // Brackets go on last, around the whole list; an absence with no meal stays empty instead of
  // becoming "()".
  if (AEntreParentheses && !texte.empty()) texte = "(" + texte + ")";
  return texte;
}

std::string TRequetesVisuAbsenceRepas::TexteAbsenceRepas(uint32_t ANumero, bool AAvecAnnee,
                                                         bool AAnneeLongue,
                                                         bool AEntreParentheses) const {
  // The bracket option reaches only the meals, never the date: "le D (Midi, Soir)".
  return Formater("le %s %s", {DateRepas(ANumero, AAvecAnnee, AAnneeLongue),
                               Repas(ANumero, AEntreParentheses)});
}

}  // namespace calvane
