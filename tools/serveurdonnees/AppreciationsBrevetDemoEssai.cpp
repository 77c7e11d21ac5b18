/*
 * Carries out two kinds of exam appraisal entry with one routine: a pupil's sheet, whose rows are
 * disciplines, and a discipline's page, whose rows are pupils. Either way each row becomes a
 * pupil, a discipline and a text, and the teacher's right to write is checked for that pair. Only
 * when the full list has passed are the texts turned into yearly appraisals and written in a
 * single transaction. The two public functions differ only in the kind they pass on.
 */
#include "tools/serveurdonnees/AppreciationsBrevetDemoEssai.h"

#include <string>
#include <string_view>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/AppreciationsAnnuellesDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EntreeDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"
#include "web/notation/DroitsAppreciationBrevet.h"

namespace calvane {

namespace {

// One pupil's exam appraisal of one discipline.
struct TAppreciationBrevetSaisie {
  uint32_t Eleve = 0;
  uint32_t MetaMatiere = 0;
  std::string Texte;
};

// An entry's rows: the sheet's fixed pupil and its disciplines, or the page's fixed discipline
// and its pupils.
enum class TypeSaisieBrevet { FicheEleve, ParDiscipline };

// Whether the pupil's exam counts that discipline, and the teacher may write its appraisal for
// him in his class.
bool AppreciationPermise(TBaseXiMrv& ABase, uint32_t AProfesseur, uint32_t AEleve,
                         uint32_t AMetaMatiere) {
  TRequetesEleve* requetesEleve = ABase.RequetesEleve();
  // Stays 0 when the base gives no pupil queries, which refuses the appraisal below.
  const uint32_t classe = requetesEleve ? requetesEleve->ClasseDEleveSurAnnee(AEleve) : 0;
  auto& epreuves = TableDeBase<TXiRelationExamenScolaireMetaMatiere>(ABase);
  const uint32_t examen = TableDeBase<TXiEleve>(ABase).NumeroExamenScolaire(AEleve);
  bool epreuve = false;
  for (const uint32_t relation : epreuves.NumerosDExamenScolaire(examen)) {
    const TypeRelationExamenScolaireMetaMatiere& lien = epreuves.Donnees(relation);
    // A discipline is left out only when its link is both optional and not calculated: an optional
    // one that is calculated still counts, and so does a compulsory one that is not.
    if (lien.NumeroMetaMatiere == AMetaMatiere && !(lien.Facultatif && lien.NonCalculee))
      epreuve = true;
  }
  // The order matters: the teacher's right is asked only once the pupil has a class and his exam
  // counts the discipline.
  return classe != 0 && epreuve &&
         ProfesseurPeutSaisirAppreciationBrevet(ABase, AProfesseur, AEleve, classe, AMetaMatiere);
}

std::optional<std::vector<std::vector<uint8_t>>> AppliquerAppreciationsBrevet(
    const boost::json::object& ARacine, TypeSaisieBrevet AGenre) {
  const bool fiche = AGenre == TypeSaisieBrevet::FicheEleve;
  // The kind picks the name of the list to read, and the maximum number of rows goes with it.
  const std::optional<TEntreeDemo> entree = LireEntreeDemo(
      ARacine, fiche ? "ListeDisciplines" : "ListeEleves", KMaxLignesAppreciationsBrevetDemo);
  if (!entree) return std::nullopt;
  TBaseXiMrv& base = *entree->Base;
  TCryptageXml* cryptage = entree->Cryptage.get();
  auto& eleves = TableDeBase<TXiEleve>(base);
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(base);
  // The user is sought as a teacher among the teachers; 0 refuses the entry below, before its rows
  // are read.
  const uint32_t professeur = UtilisateurDeSaisieEssai(ARacine, KGenreEnseignant,
                                                       TableDeBase<TXiProfesseur>(base), cryptage);
  // The row the whole entry is about: the sheet's pupil or the page's discipline.
  const uint32_t fixe =
      fiche ? LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(entree->Donnees, "Eleve"), eleves,
                                 cryptage)
            : LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(entree->Donnees, "MetaMatiere"),
                                 metaMatieres, cryptage);
  if (professeur == 0 || fixe == 0) return std::nullopt;

  // Every appraisal is read before anything changes.
  std::vector<TAppreciationBrevetSaisie> saisies;
  for (const boost::json::object* element : TJSONUtilitaire::GetItemsObject(entree->Liste)) {
    TAppreciationBrevetSaisie saisie;
    // The row's table is the opposite of the fixed one: disciplines on a pupil's sheet, pupils on
    // a discipline's page.
    const uint32_t ligne = fiche ? LigneDeSaisieEssai(element, metaMatieres, cryptage)
                                 : LigneDeSaisieEssai(element, eleves, cryptage);
    // Both kinds end in the same pair: a sheet of pupil 12 with a row for discipline 5, and a page
    // of discipline 5 with a row for pupil 12, each give Eleve 12 and MetaMatiere 5.
    saisie.Eleve = fiche ? fixe : ligne;
    saisie.MetaMatiere = fiche ? ligne : fixe;
    // One bad row refuses the whole entry. The unknown row is tested first, so the right is never
    // asked for a pupil or a discipline numbered 0.
    if (ligne == 0 ||
        !TJSONUtilitaire::GetString(element, "Appreciation", KLongueurMaxAppreciationBrevetDemo,
                                    saisie.Texte) ||
        !AppreciationPermise(base, professeur, saisie.Eleve, saisie.MetaMatiere))
      return std::nullopt;
    saisies.push_back(std::move(saisie));
  }
  // An element that the walk over objects passed by would leave fewer appraisals than list
  // elements; the entry is then refused rather than written in part.
  if (saisies.size() != entree->Liste->size()) return std::nullopt;
  // The exam appraisals are kept at the first level of the levels table.
  uint32_t premierNiveau = 0;
  // Takes the first number the table's iteration gives and stops; an empty table leaves 0, refused
  // below.
  for (const uint32_t niveau : TableDeBase<TXiNiveau>(base)) {
    premierNiveau = niveau;
    break;
  }
  if (premierNiveau == 0) return std::nullopt;

  // Service 0 makes the key that of the discipline alone. The texts are moved out, so saisies must
  // not be read after this loop.
  std::vector<TAppreciationAnnuelleDemo> annuelles;
  for (TAppreciationBrevetSaisie& saisie : saisies)
    annuelles.push_back(
        {saisie.Eleve, premierNiveau, saisie.MetaMatiere, 0, std::move(saisie.Texte)});
  // Watches the yearly appraisals' table from before the transaction, so that rows made, changed
  // or removed in it can be told to the clients.
  TChangementsLignesDemo changements({&TableDeBase<TXiAppreciationAnnuelle>(base)});
  DansTransactionDemo(base, [&] { EcrireAppreciationsAnnuellesDemo(base, annuelles); });
  return changements.Commandes();
}

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerFicheBrevetDemo(
    const boost::json::object& ARacine) {
  return AppliquerAppreciationsBrevet(ARacine, TypeSaisieBrevet::FicheEleve);
}

std::optional<std::vector<std::vector<uint8_t>>> AppliquerAppreciationsBrevetDemo(
    const boost::json::object& ARacine) {
  return AppliquerAppreciationsBrevet(ARacine, TypeSaisieBrevet::ParDiscipline);
}

}  // namespace calvane
