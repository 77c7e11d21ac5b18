/*
 * Writes a small tree of competences into a test base and keeps the row numbers the tests need to
 * find it again. Rows are created from the top down because each child stores its parent's number:
 * the stage and pillars come first, then the element, then its items. All the work is done in the
 * constructor, and only numbers are kept, so the current state of a row has to be read from its
 * table.
 */
#pragma once

// A small competence tree for the tests of the competence services: a stage, two pillars, an
// element of the first with two items, and the levels of three origins.

#include <cstdint>
#include <string>

#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane::essai {

// A day of the base's school year, which runs from 1 September 2025 to 3 July 2026.
inline const TDateTime kAujourdhuiEssai = EncoderDate(2026, 3, 10);

struct TArbreCompetencesEssai {
  explicit TArbreCompetencesEssai(TBaseXiMrvEssai& AEssai) {
    TypePalier cycle = AEssai.Table<TXiPalier>().NouvelArticle();
    cycle.Libelle = "Cycle 4";
    cycle.Code = "C4";
    Palier = AEssai.Table<TXiPalier>().Creer(cycle);
    auto& piliers = AEssai.Table<TXiPilierDeCompetence>();
    TypePilierDeCompetence pilier = piliers.NouvelArticle();
    pilier.Libelle = "Langue";
    pilier.Code = "D1";
    pilier.Ordre = 1;
    Langue = piliers.Creer(pilier);
    // The same row variable is used again for the second pillar, so whatever isn't reassigned
    // carries over from the first.
    pilier.Libelle = "Sciences";
    pilier.Code = "D4";
    pilier.Ordre = 4;
    Sciences = piliers.Creer(pilier);
    TypeElementPilierDeCompetence element =
        AEssai.Table<TXiElementPilierDeCompetence>().NouvelArticle();
    element.NumeroPilierDeCompetence = Langue;
    element.NumeroPalier = Palier;
    element.Libelle = "Lire";
    const uint32_t lire = AEssai.Table<TXiElementPilierDeCompetence>().Creer(element);
    TypeCompetence competence = AEssai.Table<TXiCompetence>().NouvelArticle();
    competence.NumeroElementPilierDeCompetence = lire;
    competence.Libelle = "Lire un texte";
    competence.IdCompetence = "LIRE";
    Item = AEssai.Table<TXiCompetence>().Creer(competence);
    competence.Libelle = "Écrire un texte";
    // Only the second item gets an explicit rank; the first keeps the one NouvelArticle gave it.
    competence.Ordre = 2;
    competence.IdCompetence = "ECRIRE";
    AutreItem = AEssai.Table<TXiCompetence>().Creer(competence);
    auto niveau = [&](TypeOrigineCreationNiveauDAcquisition AOrigine, const std::string& ALibelle,
                      int32_t AOrdre) {
      // The level's number is stored under its origin, so a test asks for Niveaux[OCNDA_Acquis]
      // without searching the table.
      auto& niveaux = AEssai.Table<TXiNiveauDAcquisition>();
      TypeNiveauDAcquisition ligne = niveaux.NouvelArticle();
      ligne.OrigineCreation = AOrigine;
      ligne.Libelle = ALibelle;
      ligne.Ordre = AOrdre;
      Niveaux[AOrigine] = niveaux.Creer(ligne);
    };
    niveau(OCNDA_Expert, "Expert", 1);
    niveau(OCNDA_Acquis, "Acquis", 2);
    niveau(OCNDA_NonAcquis, "Non acquis", 6);
  }

  uint32_t Palier = 0;
  uint32_t Langue = 0;
  uint32_t Sciences = 0;
  uint32_t Item = 0;
  uint32_t AutreItem = 0;
  // The size makes OCNDA_NonEvalue itself a valid index. Origins for which no level is created
  // stay at 0.
  uint32_t Niveaux[OCNDA_NonEvalue + 1] = {};
};

}  // namespace calvane::essai
