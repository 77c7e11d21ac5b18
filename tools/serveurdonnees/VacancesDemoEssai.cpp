/*
 * Reads the calendar year of the base's first date and creates three holiday rows from it. Dates
 * from January on use the following year: with a first date in September 2026, the winter holidays
 * fall in February 2027.
 */
#include "tools/serveurdonnees/VacancesDemoEssai.h"

#include <cstdint>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void AjouterVacancesDemo(TBaseXiMrv& ABase) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(ParametresDeBase<TParametresAnnee>(ABase).GetPremiereDate(), annee, mois, jour);
  auto& feries = TableDeBase<TXiJourFerie>(ABase);
  const auto ajouter = [&](const char* ALibelle, TDateTime ADebut, TDateTime AFin) {
    TypeJourFerie ferie = feries.NouvelArticle();
    ferie.Libelle = ALibelle;
    ferie.DateDebut = ADebut;
    ferie.DateFin = AFin;
    feries.Creer(ferie);
  };
  // The start and the end are both days off, so a single day has the same date twice.
  ajouter("Armistice", EncoderDate(annee, 11, 11), EncoderDate(annee, 11, 11));
  ajouter("Vacances de Noël", EncoderDate(annee, 12, 19), EncoderDate(annee + 1, 1, 3));
  ajouter("Vacances d'hiver", EncoderDate(annee + 1, 2, 13), EncoderDate(annee + 1, 2, 28));
}

}  // namespace calvane
