/*
 * Assembles a result graph's title in stages: the options' title, an optional name looked up by
 * kind of data, then a period label or a date range. The lookups return an empty text when their
 * query object is missing, and the trimming after each stage keeps such gaps from leaving stray
 * spaces.
 */
#include "web/notation/TitreGrapheResultat.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Classe.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/TextesVisu.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

namespace {

// Strips spaces only, not tabs or line breaks. A text of spaces alone leaves at the first test, so
// the second search cannot fail: "  T1 " gives a start of 2 and a last position of 3, hence 2
// characters.
std::string Rogner(const std::string& ATexte) {
  const size_t debut = ATexte.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  return ATexte.substr(debut, ATexte.find_last_not_of(' ') - debut + 1);
}

std::string NomClasse(TBaseXiMrv& ABase, uint32_t AClasse) {
  const auto* classes = ABase.Requetes<TRequetesVisuClasse>();
  return classes != nullptr ? classes->NomClasse(AClasse) : std::string();
}

std::string NomDuGraphe(TBaseXiMrv& ABase, TypeImpGrapheGenreDonnees AGenre, uint32_t ANumero) {
  switch (AGenre) {
    case grapheProfesseur: {
      const auto* professeurs = ABase.Requetes<TRequetesVisuProfesseur>();
      return professeurs != nullptr ? professeurs->NomAvecOptions(ANumero, true, false)
                                    : std::string();
    }
    case grapheEleve: {
      const auto* eleves = ABase.Requetes<TRequetesVisuEleve>();
      TRequetesEleve* requetes = ABase.RequetesEleve();
      const std::string nom =
          eleves != nullptr ? eleves->Nom(ANumero, MNP_PremierPrenomFormatte_Nom) : std::string();
      // Class 0 stands for no class found; NomClasse is still asked for it, so the separator is
      // present either way.
      const uint32_t classe = requetes != nullptr ? requetes->ClasseDEleveSurAnnee(ANumero) : 0;
      return nom + " - " + NomClasse(ABase, classe);
    }
    case grapheClasse:
      return NomClasse(ABase, ANumero);
  }
  return {};
}

}  // namespace

std::string ConstruireTitre(TBaseXiMrv& ABase, const TOptionsGrapheResultat& AOptions,
                            uint32_t ANumero, uint32_t APeriode, TDateTime ADebut, TDateTime AFin) {
  if (!AOptions.FAvecTitre || AOptions.FTitre.empty()) return {};
  std::string titre = AOptions.FTitre;
  if (!AOptions.FEstGrapheComparaison && AOptions.FEstTitreNominatif)
    titre += " " + NomDuGraphe(ABase, AOptions.FGenreDonneesImp, ANumero);
  // Trimmed before the period is appended: an empty name would otherwise leave "Bilan " and give
  // two spaces before the dash.
  titre = Rogner(titre);
  const std::string periode =
      APeriode != 0 ? TableDeBase<TXiPeriodeNotation>(ABase).Libelle(APeriode) : std::string();
  // A period whose label is empty is treated like period 0, and the dates take its place.
  if (!periode.empty())
    titre += " - " + periode;
  else
    titre += " - du " + DateCourteVisu(ADebut, true) + " au " + DateCourteVisu(AFin, true);
  return Rogner(titre);
}

}  // namespace calvane
