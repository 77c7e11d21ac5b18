/*
 * Adds, subtracts and prints violation quantities whose layout depends on the diagnostic. The
 * diagnostic is first reduced to a form, and the form gives the number of integers to walk, so a
 * new form needs its count in EntiersSommes and its own case wherever a plain sum does not fit. No
 * state is kept between calls.
 */
#include "timetable/violations/QuantiteViolation.h"

namespace calvane {

namespace {

// How a diagnostic reads its quantity.
enum class TypeFormeQuantite { Aucune, Entier, DemiJours, LimitesAuPlus, Services };

TypeFormeQuantite FormeQuantite(TypeDiagnostic ADiagnostic) {
  switch (ADiagnostic) {
    case DiagPlageHoraireGarantie:
    case DiagDemiJourneeTravaillee:
      return TypeFormeQuantite::DemiJours;
    case DiagJoursEcourtesGarantis:
      return TypeFormeQuantite::LimitesAuPlus;
    case DiagDemiPensionPasDeService:
      return TypeFormeQuantite::Services;
    case DiagEnchainementImposeJournee:
    case DiagEnchainementImposeDemiJournee:
      return TypeFormeQuantite::Entier;
    // Wishes, unavailabilities, occupations and the rest count no amount.
    case DiagAucun:
    case DiagVoeuCours:
    case DiagVoeuRessource:
    case DiagRepartitionQuinzaine:
    case DiagRecreation:
    case DiagIndisponibiliteSoupleClasse:
    case DiagIndisponibiliteSoupleProf:
    case DiagIndisponibiliteSoupleSalle:
    case DiagIndisponibiliteSoupleCours:
    case DiagSitesIncompatiblesNbTransitionsJour:
    case DiagDemiPensionMaximaDepasses:
    case DiagIndisponibiliteCours:
    case DiagChoixSemaineCours:
    case DiagIndisponibiliteDureRessource:
    case DiagOccupeCoursPrioritaire:
    case DiagOccupe:
      return TypeFormeQuantite::Aucune;
    default:
      // Unlisted diagnostics are split by their order in the enumeration, so the position of a new
      // one decides whether it is summed.
      return ADiagnostic >= DiagOccupeVerrouilleDure ? TypeFormeQuantite::Aucune
                                                     : TypeFormeQuantite::Entier;
  }
}

// The integers a form sums one by one: seven days of three, or of two.
size_t EntiersSommes(TypeFormeQuantite AForme) {
  // The per-day totals must stay multiples of seven, because the printing divides them by seven.
  // Zero makes the summing loops do nothing.
  switch (AForme) {
    case TypeFormeQuantite::Entier:
      return 1;
    case TypeFormeQuantite::DemiJours:
      return 21;
    case TypeFormeQuantite::LimitesAuPlus:
      return 14;
    default:
      return 0;
  }
}

}  // namespace

void AjouterQuantiteViolation(TypeDiagnostic ADiagnostic, const TypeQuantiteViolation& AAjout,
                              TypeQuantiteViolation& AQuantite) {
  const TypeFormeQuantite forme = FormeQuantite(ADiagnostic);
  if (forme == TypeFormeQuantite::Services) {
    // Services are bits, so a union is needed: 5 and 6 give 7, where a sum would give 11. Adding
    // the same service twice changes nothing.
    AQuantite.SetEntier(0, AQuantite.Entier(0) | AAjout.Entier(0));
    return;
  }
  for (size_t i = 0; i < EntiersSommes(forme); ++i)
    AQuantite.SetEntier(i, AQuantite.Entier(i) + AAjout.Entier(i));
}

void RetirerQuantiteViolation(TypeDiagnostic ADiagnostic, const TypeQuantiteViolation& ARetrait,
                              TypeQuantiteViolation& AQuantite) {
  const TypeFormeQuantite forme = FormeQuantite(ADiagnostic);
  if (forme == TypeFormeQuantite::Services) {
    // Clears the withdrawn bits: 7 without 6 leaves 1. Bits hold no count, so one withdrawal
    // clears a service however often it was added.
    AQuantite.SetEntier(0, AQuantite.Entier(0) & ~ARetrait.Entier(0));
    return;
  }
  for (size_t i = 0; i < EntiersSommes(forme); ++i)
    AQuantite.SetEntier(i, AQuantite.Entier(i) - ARetrait.Entier(i));
}

std::string QuantiteViolationEnChaine(TypeDiagnostic ADiagnostic,
                                      const TypeQuantiteViolation& AQuantite) {
  const TypeFormeQuantite forme = FormeQuantite(ADiagnostic);
  std::string texte;
  switch (forme) {
    case TypeFormeQuantite::Aucune:
      // No amount gives an empty text.
      break;
    case TypeFormeQuantite::Entier:
      texte = std::to_string(AQuantite.Places());
      break;
    case TypeFormeQuantite::Services: {
      // The numbers of the occupied lunch services, side by side.
      const auto services = static_cast<uint32_t>(AQuantite.Entier(0));
      texte = "[";
      // Bits 1 and 4 give [14], and no bit gives [].
      for (uint32_t service = 0; service < 32; ++service)
        if ((services >> service) & 1u) texte += std::to_string(service);
      texte += "]";
      break;
    }
    default: {
      // Each day's counts joined by dots, each day closed by a slash.
      const size_t parJour = EntiersSommes(forme) / 7;
      // Only the two per-day forms get here. With three counts a day, the day of index 2 reads
      // integers 6 to 8, and counts of 1, 0 and 2 print as 1.0.2/.
      for (size_t jour = 0; jour < 7; ++jour) {
        for (size_t i = 0; i < parJour; ++i) {
          if (i) texte += ".";
          texte += std::to_string(AQuantite.Entier(jour * parJour + i));
        }
        texte += "/";
      }
    }
  }
  return texte;
}

}  // namespace calvane
