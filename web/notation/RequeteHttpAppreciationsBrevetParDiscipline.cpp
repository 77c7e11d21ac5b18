/*
 * Answers with the pupils of one class for one exam discipline, then with the class's mean. The
 * notation context is set for the whole year first, as it gives the dates that bound the pupil
 * list. The loop then places the current pupil and exam rows before each average is worked out.
 * Each average goes both to the pupil's node and into one table of marks, from which the mean is
 * drawn after the loop.
 */
#include "web/notation/RequeteHttpAppreciationsBrevetParDiscipline.h"

#include <cstdint>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/MoyennesMetaMatieres.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notes/TableauDeNotes.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/notes/HttpChaineNote.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "web/notation/DroitsAppreciationBrevet.h"
#include "web/utilitaires/LectureParametresHttp.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;

}  // namespace

void TRequeteHttpAppreciationsBrevetParDiscipline::Traiter(
    TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = BaseXi();
  const TXmlDonnee& xml = XmlDonnee();
  const TNoeudXml& parametres = AParametres.FNoeudParametres;
  const auto* visu = base.Requetes<TRequetesVisuCalculMoyenne>();
  auto* calcul = base.Requetes<TRequetesCalculMoyenne>();
  TRequetesEleve* requetesEleves = base.RequetesEleve();
  auto& classes = TableDeBase<TXiClasse>(base);
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(base);
  const uint32_t classe = NumeroDuFilsParametresHttp(xml.FClasse, parametres, "Classe");
  TXmlUtilitaireXi utilitaireMetaXi(metaMatieres, nullptr);
  utilitaireMetaXi.SetXmlDonnee(&xml);
  const uint32_t meta = NumeroDuFilsParametresHttp(&utilitaireMetaXi, parametres, "MetaMatiere");
  // Checked before anything is written, so an unknown class leaves the reply untouched. An unknown
  // discipline passes: it filters out each pupil and ends in the message below.
  if (!visu || !calcul || !requetesEleves || !xml.FEleve || !classes.ArticleExiste(classe)) return;
  const uint32_t professeur = AParametres.FParametresSession.FNumeroUtilisateur;
  PreparerContexteNotation(base, professeur, 0, 0, classe, AnneeComplete);
  const TypePeriodeNotationCalcul& periode = TContexteNotation::Instance().PeriodeNotationCalcul;

  const TNoeudXml& reponse = AParametres.FNoeud;
  N::CreerNoeud(reponse, "IntituleAppreciation").SetAttribut("L", "Appréciation");
  const TNoeudXml liste = N::CreerNoeud(reponse, "ListeEleves");
  const bool disciplineExiste = metaMatieres.ArticleExiste(meta);
  auto& eleves = TableDeBase<TXiEleve>(base);
  auto& examens = TableDeBase<TXiExamenScolaire>(base);
  auto& relations = TableDeBase<TXiRelationExamenScolaireMetaMatiere>(base);
  auto& annuelles = TableDeBase<TXiAppreciationAnnuelle>(base);
  auto& niveaux = TableDeBase<TXiNiveau>(base);
  const TXmlUtilitaireLibelle<TXiAppreciationAnnuelle, &TypeAppreciationAnnuelle::Libelle>
      utilitaireAppreciation(annuelles, xml);
  // The exam appraisals are kept at the first level of the levels table.
  uint32_t premierNiveau = 0;
  // Takes the first number the table yields and stops; an empty table leaves 0, and the appraisal
  // search then runs with level 0.
  for (const uint32_t niveau : niveaux) {
    premierNiveau = niveau;
    break;
  }
  TypeTableauDeNotes notes;
  bool avecEleve = false;
  // Built before the first Acceder and kept to the end of the method, so it spans each move of the
  // current rows in these three tables.
  TGardeLignesCourantes garde(eleves, examens, classes);
  classes.Courant().Acceder(classe);
  for (const uint32_t eleve :
       requetesEleves
           ->ElevesDeClasse(classe, false, periode.DateDebutNotation, periode.DateFinNotation)
           .Items()) {
    if (!eleves.ArticleExiste(eleve)) continue;
    const uint32_t examen = eleves.NumeroExamenScolaire(eleve);
    // A pupil whose exam does not hold the discipline gets no node and has no part in the mean:
    // with 28 pupils, 3 of them in that case, 25 nodes are written and 25 averages collected.
    if (!disciplineExiste || !examens.ArticleExiste(examen) ||
        relations.ChercherRelation(examen, meta) == 0)
      continue;
    avecEleve = true;
    eleves.Courant().Acceder(eleve);
    examens.Courant().Acceder(examen);
    const TNoeudXml noeudEleve = N::CreerNoeudArticle(*xml.FEleve, liste, "Eleve", eleve);
    const TNoeudXml noeudExamen = N::CreerNoeud(noeudEleve, "ExamenScolaire");
    N::CreerString(noeudExamen, "Abreviation", examens.AbreviationAffichee(examen));
    N::CreerString(noeudExamen, "LibelleLong", examens.Donnees(examen).LibelleLong);
    // Starts at no value, which is what goes out if the calculation leaves it alone. The call
    // names no pupil: it depends on the current rows placed above, so Acceder must come first.
    TypeNote moyenne = KNoteSansValeur;
    CalculerMoyenneBrevetMetaMatiere(base, moyenne, meta, classe, 0);
    N::CreerVariable(noeudEleve, "MoyenneEleve", TypeHttpVariable::TypeHttpNote,
                     THttpChaineNote::TypeNoteToString(*visu, moyenne));
    N::CreerBoolean(noeudEleve, "AfficherMessageAPSA", moyenne == KNoteSansValeur);
    // Comes before the editable test, so a pupil whose appraisal the teacher may not enter still
    // counts in the class's mean.
    calcul->AjouterNote(notes, moyenne, KNoteUn, false, false, false, calcul->BaremeCalcul(),
                        false);
    const bool editable =
        ProfesseurPeutSaisirAppreciationBrevet(base, professeur, eleve, classe, meta);
    N::CreerBoolean(noeudEleve, "Editable", editable);
    // Without the right, the pupil's node ends here with no Appreciation child; with it the child
    // is there even when nothing has been entered, and is then empty.
    if (!editable) continue;
    const uint32_t appreciation =
        annuelles.ChercherAppreciationAnnuelle(eleve, premierNiveau, meta, 0);
    if (appreciation != 0)
      N::CreerNoeudArticle(utilitaireAppreciation, noeudEleve, "Appreciation", appreciation);
    else
      N::CreerNoeud(noeudEleve, "Appreciation");
  }
  if (!avecEleve)
    N::CreerString(reponse, "Message", "Aucun service n'est affecté à cette discipline brevet.");
  // Worked out even when no pupil was kept, so MoyenneClasse follows the message too, from a table
  // that received no mark.
  const TypeNote moyenneClasse =
      calcul->CalculerMoyenne(notes, false, KNoteUn, KNoteUn, TypeArrondiNote::PasDArrondi);
  N::CreerVariable(reponse, "MoyenneClasse", TypeHttpVariable::TypeHttpNote,
                   THttpChaineNote::TypeNoteToString(*visu, moyenneClasse));
}

}  // namespace calvane
