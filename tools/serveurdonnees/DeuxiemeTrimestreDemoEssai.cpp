/*
 * Gives class 4A its settings for the second and third terms, then grades and appraisals for one
 * pupil in the second. All the rows it depends on are looked up first, and it stops before any
 * write if one is missing. The terms' settings are copied from those of the first term. For each
 * subject the service is then opened for the term, and an assessment, a grade and an appraisal
 * follow. It should run once per base, since nothing here looks for rows that an earlier run made.
 */
#include "tools/serveurdonnees/DeuxiemeTrimestreDemoEssai.h"

#include <cstdint>
#include <utility>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notes/Note.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/DevoirDemoEssai.h"

namespace calvane {

void AjouterDeuxiemeTrimestreDemo(TBaseXiMrv& ABase) {
  auto& classes = TableDeBase<TXiClasse>(ABase);
  uint32_t quatriemeA = 0;
  for (const uint32_t numero : classes.ListeNumeros().Items())
    if (classes.Donnees(numero).Nom == "4A") quatriemeA = numero;
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  uint32_t lea = 0;
  for (const uint32_t numero : eleves.ListeNumeros().Items())
    if (eleves.Donnees(numero).Nom == "PETIT" && eleves.Donnees(numero).Prenom == "Léa")
      lea = numero;
  // The terms by their origin: the table learns its predefined periods once the base is loaded.
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  uint32_t premier = 0, deuxieme = 0, troisieme = 0;
  for (const uint32_t numero : periodes.ListeNumeros().Items()) {
    const TypeOrigineCreationPeriodeNotation origine = periodes.Donnees(numero).OrigineCreation;
    if (origine == OCPN_Pre_Trimestre1) premier = numero;
    if (origine == OCPN_Pre_Trimestre2) deuxieme = numero;
    if (origine == OCPN_Pre_Trimestre3) troisieme = numero;
  }
  auto& reglagesClasses = TableDeBase<TXiRelationPeriodeNotationClasse>(ABase);
  // The first term is not tested by itself: its settings are what is needed, and a result of 0
  // here stops the work below.
  const uint32_t reglagePremier =
      quatriemeA == 0 ? 0 : reglagesClasses.ChercherParClasseEtPeriode(quatriemeA, premier);
  if (reglagePremier == 0 || lea == 0 || deuxieme == 0 || troisieme == 0) return;

  // The terms to come, on the first term's template, for the teachers alone.
  const auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
  // Each term is paired with its closing date. The third closes on the last day of the school
  // year, the second on the end date the year's settings give it.
  for (const auto& [periode, cloture] :
       {std::pair{deuxieme, annee.GetDateFinPeriodeNotation(SecondTrimestre)},
        std::pair{troisieme, annee.GetDerniereDate()}}) {
    // A fresh copy of the first term's row on each pass, so what is not reset below, such as the
    // template, is carried over and nothing leaks from one term to the next.
    TypeRelationPeriodeNotationClasse reglage = reglagesClasses.Donnees(reglagePremier);
    // The copy still holds the first term's row number, which must not go with the new row.
    reglage.Ident = 0;
    reglage.NumeroPeriodeNotation = periode;
    reglage.BulletinPublie = reglage.RelevePublie = false;
    reglage.DatePublicationBulletin = reglage.DatePublicationReleve = 0;
    reglage.DateClotureVS = cloture;
    reglagesClasses.Creer(reglage);
  }

  // The second term's grades and appraisals of Léa in 4A's maths and French.
  int32_t an = 0, mois = 0, jour = 0;
  DecoderDate(annee.GetDerniereDate(), an, mois, jour);
  // A school year runs over two calendar years and January falls in the second, so the year is
  // taken from the last day: a school year ending on 4 July 2025 gives 12 January 2025.
  const TDateTime janvier = EncoderDate(an, 1, 12);
  auto& services = TableDeBase<TXiService>(ABase);
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  auto& reglages = TableDeBase<TXiRelationPeriodeNotationService>(ABase);
  auto& appreciations = TableDeBase<TXiAppreciation>(ABase);
  const struct {
    const char* Matiere;
    int32_t Note;
    const char* Appreciation;
  } notes[] = {{"MATHEMATIQUES", 11, "Un trimestre plus difficile"},
               {"Français", 14, "De bonnes lectures"}};
  for (const auto& note : notes) {
    uint32_t service = 0;
    for (const uint32_t numero : services.ListeNumeros().Items()) {
      const TypeService& article = services.Donnees(numero);
      // The subject's existence is tested before its row is read, as a service may name none.
      if (article.NumeroClasse == quatriemeA && matieres.ArticleExiste(article.NumeroMatiere) &&
          matieres.Donnees(article.NumeroMatiere).Libelle == note.Matiere)
        service = numero;
    }
    // Only this subject is passed over; the other is still graded.
    if (service == 0) continue;
    TypeRelationPeriodeNotationService reglage = reglages.NouvelArticle();
    reglage.NumeroService = service;
    reglage.NumeroPeriodeNotation = deuxieme;
    reglage.PeriodeActive = true;
    reglage.CoefficientService = 256;
    reglages.Creer(reglage);
    // The assessment comes before the grade because the grade carries its number.
    const uint32_t numeroDevoir = CreerDevoirDemo(ABase, service, deuxieme, janvier);
    TableDeBase<TXiNoteDEleve>(ABase).Creer(
        TypeNoteDEleve{0, ComposerNote(note.Note, 0), lea, numeroDevoir});
    TypeAppreciation appreciation = appreciations.NouvelArticle();
    appreciation.NumeroEleve = lea;
    appreciation.NumeroClasse = quatriemeA;
    appreciation.NumeroService = service;
    appreciation.NumeroPeriodeNotation = deuxieme;
    appreciation.Rang = 1;
    appreciation.Intitule = note.Appreciation;
    appreciations.Creer(appreciation);
  }
}

}  // namespace calvane
