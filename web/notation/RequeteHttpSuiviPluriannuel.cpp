/*
 * Sets a pupil's past years beside the current one, first as a list of years with their classes,
 * then discipline by discipline with the pupil's and the class's averages. Past figures are read
 * from the history records, while the current year's are calculated from the services the pupil
 * follows. Both meet under the same discipline nodes, found again through a map. The calculations
 * depend on the notation context and on the current rows of the pupil and class tables, set before
 * they run.
 */
#include "web/notation/RequeteHttpSuiviPluriannuel.h"

#include <map>
#include <set>
#include <string>

#include "foundation/xi/IndexXi.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/MoyennesMetaMatieres.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notes/TableauDeNotes.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/IndexTriVisu.h"
#include "sessions/notes/HttpChaineNote.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "web/notation/UtilitaireHttpGlobalesCalvane.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;

// The school year is known by the calendar year of its date: 1 September 2023 gives 2023.
int32_t AnneeCivile(TDateTime ADate) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  return annee;
}

}  // namespace

void TRequeteHttpSuiviPluriannuel::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  auto& historiques = TableDeBase<TXiHistorique>(base);
  // Looks through the whole history for one record tied to any pupil and stops at the first. This
  // is done before the requested pupil is read, so the message depends on the base and not on him.
  bool avecEleve = false;
  for (uint32_t numero : historiques)
    if (historiques.Donnees(numero).NumeroEleve != 0) {
      avecEleve = true;
      break;
    }
  if (!avecEleve) {
    N::CreerString(AParametres.FNoeud, "Message",
                   "Le suivi pluriannuel n'est pas disponible pour cet élève");
    return;
  }
  auto& eleves = TableDeBase<TXiEleve>(base);
  uint32_t eleve = 0;
  uint8_t genre = 0;
  const TNoeudXml noeudEleve = N::Fils(AParametres.FNoeudParametres, "Eleve");
  // A pupil who is missing, unreadable or unknown ends the request without a message.
  if (!noeudEleve ||
      !LireElementRessourceHttp(AParametres.FParametresSession, noeudEleve, eleve, genre) ||
      !eleves.ArticleExiste(eleve))
    return;
  const TypeGenreEspace espace = AParametres.GenreEspace();
  const bool espaceFamille =
      espace == TypeGenreEspace::Espace_Parent || espace == TypeGenreEspace::Espace_Eleve;
  // A family reads only the pupil its signature names, as for its other pages.
  if (espaceFamille && eleve != AParametres.NumeroMembre) return;

  const auto* visu = base.Requetes<TRequetesVisuCalculMoyenne>();
  const auto* calcul = base.Requetes<TRequetesCalculMoyenne>();
  auto* notation = base.Requetes<TRequetesServiceNotation>();
  auto* requetesEleves = base.RequetesEleve();
  // Tested once here, because the lambdas below dereference these pointers freely.
  if (!visu || !calcul || !notation || !requetesEleves) return;
  N::CreerBoolean(AParametres.FNoeud, "AvecMoyenneGenerale",
                  ParametresDeBase<TParametresNotation>(base).GetAfficherMoyenneGenerale());
  auto note = [&](const TNoeudXml& AParent, const char* ANom, TypeNote ANote) {
    N::CreerVariable(AParent, ANom, TypeHttpVariable::TypeHttpNote,
                     THttpChaineNote::TypeNoteToString(*visu, ANote));
  };
  // A mark on 20 of the history, in the calculator's form.
  auto surVingt = [&](TypeNote ANote) {
    // Runs a single mark, out of 20 and with coefficient one, through an average without rounding:
    // the value stays the same, 14 remains 14.
    TypeTableauDeNotes tableau;
    tableau.ViderTableauDeNotes();
    calcul->AjouterNote(tableau, ANote, KNoteUn, false, false, false, ComposerNote(20, 0), false);
    return calcul->CalculerMoyenne(tableau, false, KNoteUn, KNoteUn, TypeArrondiNote::PasDArrondi);
  };

  auto& classes = TableDeBase<TXiClasse>(base);
  TXmlUtilitaireLibelle<TXiClasseHistorique, &TypeClasseHistorique::Nom> classesPassees(
      TableDeBase<TXiClasseHistorique>(base), xml);
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(base);
  TXmlUtilitaireLibelle<TXiMetaMatiere, &TypeMetaMatiere::Libelle> utilitaireMeta(metaMatieres,
                                                                                  xml);
  // Keeps the parent records only. The list serves twice, for the years and then for the
  // disciplines.
  std::vector<uint32_t> enregistrements;
  for (uint32_t numero :
       historiques.HistoriquesDEleveFiltres(EH_Eleve, eleve, TXiHistorique::kToutesAnnees, false))
    if (historiques.EstPere(numero)) enregistrements.push_back(numero);

  std::set<uint32_t> anneesEcrites;
  for (uint32_t numero : enregistrements) {
    const TypeHistorique& ligne = historiques.Donnees(numero);
    // A year has one record per discipline but must appear once: the first record met writes the
    // node and supplies the class, and the later ones of that year are passed over.
    if (!anneesEcrites.insert(ligne.Annee).second) continue;
    const TNoeudXml annee = N::CreerNoeud(AParametres.FNoeud, "Annee", ligne.Annee);
    // The record tells which table its class number belongs to, the present classes or the
    // historical ones; the same number read in the other table would name another class.
    if (ligne.GenreClasseHistorique == CH_Classe) {
      if (xml.FClasse) N::CreerNoeudArticle(*xml.FClasse, annee, "Classe", ligne.NumeroClasse);
    } else {
      N::CreerNoeudArticle(classesPassees, annee, "Classe", ligne.NumeroClasse);
    }
  }
  const auto& parametresAnnee = ParametresDeBase<TParametresAnnee>(base);
  // Taken from the first day of the school year, so a year running from 2023 to 2024 is headed
  // 2023.
  const int32_t anneeCourante = AnneeCivile(parametresAnnee.GetPremiereDate());
  const uint32_t classe = requetesEleves->ClasseDEleveSurAnnee(eleve);
  // Added after the past years, and present even when the pupil has no class, in which case it has
  // no class node.
  const TNoeudXml courante = N::CreerNoeud(AParametres.FNoeud, "Annee", anneeCourante);
  if (classe != 0 && xml.FClasse) N::CreerNoeudArticle(*xml.FClasse, courante, "Classe", classe);

  TIndexComparaison_* ordreMeta = IndexSurChampsVisu(metaMatieres, {"Ordre", "Libelle"});
  // Keeps the node made for each discipline, so that the past years and the current one are
  // gathered under a single entry.
  std::map<uint32_t, TNoeudXml> matieresEcrites;
  auto noeudMatiere = [&](uint32_t AMetaMatiere) {
    const auto trouvee = matieresEcrites.find(AMetaMatiere);
    // Both passes below go through here; only the first request for a discipline creates its node.
    if (trouvee != matieresEcrites.end()) return trouvee->second;
    // "P": the discipline's rank in the meta-subjects' display order.
    const TNoeudXml noeud =
        N::CreerNoeudArticle(utilitaireMeta, AParametres.FNoeud, "Matiere", AMetaMatiere, -1, {},
                             ordreMeta ? ordreMeta->RangDeNumero(AMetaMatiere) : -1);
    matieresEcrites[AMetaMatiere] = noeud;
    return noeud;
  };
  for (uint32_t numero : enregistrements) {
    const TypeHistorique& ligne = historiques.Donnees(numero);
    // A record whose discipline no longer exists is dropped here, though its year is already in
    // the list above.
    if (!metaMatieres.ArticleExiste(ligne.NumeroMetaMatiere)) continue;
    const TNoeudXml annee =
        N::CreerNoeud(noeudMatiere(ligne.NumeroMetaMatiere), "Annee", ligne.Annee);
    note(annee, "MoyenneEleve", surVingt(ligne.MoyenneEleve));
    note(annee, "MoyenneClasse", surVingt(ligne.MoyenneClasse));
  }

  // For families the averages take the present moment as their limit; the other spaces pass 0.
  const TDateTime limite = espaceFamille ? FUtilitaires.Horloge().Maintenant() : 0;
  auto& services = TableDeBase<TXiService>(base);
  auto& matieres = TableDeBase<TXiMatiere>(base);
  TGardeLignesCourantes garde(eleves, classes);
  // Must come before the calculations, which read this context. It is prepared for the pupil's
  // class, without a period.
  TUtilitaireHttpGlobalesCalvane::PreparerContexteNotation(base, 0, 0, 0, classe, TousLesDevoirs);
  std::set<uint32_t> metasCalculees;
  // Covers the whole school year, so a service followed for only part of it is included.
  const TypeEnsembleCardinal suivis = notation->ListerServicesDeLEleve(
      eleve, parametresAnnee.GetPremiereDate(), parametresAnnee.GetDerniereDate());
  for (uint32_t service : suivis.Items()) {
    if (!services.EstUnServiceDeMatiere(service)) continue;
    const uint32_t matiere = services.GetMatiere(service);
    if (!matieres.ArticleExiste(matiere)) continue;
    const uint32_t meta = matieres.Donnees(matiere).NumeroMetaMatiere;
    // The average covers a whole discipline, so two services attached to the same one lead to one
    // calculation. The existence test comes first, and an unknown discipline is not recorded in
    // the set.
    if (!metaMatieres.ArticleExiste(meta) || !metasCalculees.insert(meta).second) continue;
    TypeNote hyper = 0, nette = 0, brute = 0;
    // The calculation below is given no pupil number, hence the current row.
    eleves.Courant().Acceder(eleve);
    CalculerMoyennesGeneralesMetaMatiere(base, meta, 0, classe, hyper, nette, brute, limite);
    // Set aside at once, because the class's calculation writes into the same three variables.
    const TypeNote moyenneEleve = nette;
    classes.Courant().Acceder(classe);
    // Returns gross, hyper, net, whereas the pupil's calculation above returns hyper, net, gross;
    // the class likewise comes from the current row.
    CalculerMoyennesMetaMatiereClasse(base, meta, 0, brute, hyper, nette, limite);
    // Joins the discipline's past years if it has any, and otherwise creates its node, so a
    // discipline new this year appears too.
    const TNoeudXml annee = N::CreerNoeud(noeudMatiere(meta), "Annee", anneeCourante);
    note(annee, "MoyenneEleve", moyenneEleve);
    note(annee, "MoyenneClasse", nette);
  }
}

}  // namespace calvane
