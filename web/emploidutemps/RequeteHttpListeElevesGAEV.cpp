/*
 * Lists the pupils concerned by a support course in one week, each as an "Eleve" node with flags
 * and messages on his availability. Traiter reads the course and week, takes the class parts the
 * course holds that week and builds one TFiltreEleveDeGroupes from them. The candidates, the
 * flags, the groups and the absences all come from that filter, so they refer to the same course
 * and the same dates. The candidates are sorted before the nodes are written, as the order of the
 * nodes is the order of the list.
 */
#include "web/emploidutemps/RequeteHttpListeElevesGAEV.h"

#include <algorithm>
#include <string>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "web/emploidutemps/FiltreEleveDeGroupes.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/viescolaire/LecteurParametresAppel.h"

namespace calvane {

namespace {

// Inclusive bound: week 55 is accepted, week 56 gives an empty list.
constexpr uint32_t KDerniereSemaine = 55;

}  // namespace

void TRequeteHttpListeElevesGAEV::Traiter(TParametresHttpConsultation& AParametres) {
  using N = TXmlNoeudsReponse;
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  TXmlUtilitaireXi utilitaireCours(TableDeBase<TXiCours>(base), nullptr);
  utilitaireCours.SetXmlDonnee(&xml);
  const TLecteurParametresAppel lecteur(AParametres.FNoeudParametres);
  const uint32_t cours = lecteur.Ligne(&utilitaireCours, "cours");
  uint32_t semaine = 0;
  lecteur.Cardinal("numeroSemaine", semaine);
  // Created before the checks, so a request without a valid course or week still receives a
  // "listeElevesGAEV" node, simply empty. The week starts at 0, which the test below rejects, so a
  // missing number ends there too.
  const TNoeudXml liste = N::CreerNoeud(AParametres.FNoeud, "listeElevesGAEV");
  TRequetesEleve* eleves = base.RequetesEleve();
  if (cours == 0 || semaine < 1 || semaine > KDerniereSemaine || !eleves || !xml.FEleve) return;
  const auto& annee = ParametresDeBase<TParametresAnnee>(base);
  const TDateTime debut = annee.DateDebutSemaine(static_cast<int32_t>(semaine));
  const TDateTime fin = annee.DateFinSemaine(static_cast<int32_t>(semaine));
  // The same week in two forms: as a domain for the relations of the course, and as first and last
  // dates for what is looked up by date.
  TypeDomaine domaine;
  domaine.AjouterSemaine(static_cast<int32_t>(semaine));
  const std::vector<uint32_t> parties =
      TableDeBase<TXiRelationCoursRessource>(base)
          .RessourcesDeCoursDeGenre(cours, PartieDivision, domaine)
          .Items();
  const TRef<TFiltreEleveDeGroupes> filtre =
      Creer<TFiltreEleveDeGroupes>(base, cours, parties, debut, fin, domaine);
  auto& classes = TableDeBase<TXiClasse>(base);
  const auto* visu = base.Requetes<TRequetesVisuEleve>();
  // The teacher reads the list by name, as the pupil table sorts it.
  std::vector<uint32_t> candidats = filtre->Candidats().Items();
  // Sorts a copy, which leaves the filter's own set as it is. Without the index the pupils keep
  // the filter's order, and so do pupils of equal rank, because the sort is stable.
  if (auto* tri = TableDeBase<TXiEleve>(base).IndexNomPrenomNaissance())
    std::stable_sort(candidats.begin(), candidats.end(), [tri](uint32_t AGauche, uint32_t ADroite) {
      return tri->RangDeNumero(AGauche) < tri->RangDeNumero(ADroite);
    });
  for (uint32_t eleve : candidats) {
    const TNoeudXml noeud = N::CreerNoeudArticle(*xml.FEleve, liste, "Eleve", eleve);
    // The class is looked up over the dates of the week asked, not as of today. If the number
    // found is not in the class table, the name is sent empty and the pupil stays in the list.
    const uint32_t classe = eleves->ClasseDEleve(eleve, debut, fin);
    N::CreerString(noeud, "classe",
                   classes.ArticleExiste(classe) ? classes.Donnees(classe).Nom : std::string());
    // The subjects he chose this year, as his sheet shows them.
    N::CreerString(noeud, "options",
                   visu ? visu->MatieresDEleve(eleve, IA_EnCours, 0) : std::string());
    // The five flags are asked of the filter one by one, and nothing here makes them exclude each
    // other.
    N::CreerBoolean(noeud, "estTotalementDesGroupes", filtre->EstTotalementDansPartie(eleve));
    N::CreerBoolean(noeud, "estPartiellementDesGroupes", filtre->EstDansPartie(eleve));
    N::CreerBoolean(noeud, "estOccupe", filtre->EstOccupe(eleve));
    N::CreerBoolean(noeud, "estLibre", filtre->EstLibre(eleve));
    N::CreerBoolean(noeud, "estAbsent", filtre->EstAbsent(eleve));
    // A pupil may have several groups: their texts are joined with a line break between them and
    // none at the end, so "A" and "B" give two lines. A pupil without an entry gets no
    // "messageOccupe" node.
    if (const auto trouve = filtre->Groupes().find(eleve); trouve != filtre->Groupes().end()) {
      std::string message;
      for (const TypeInfosGroupesGAEV& groupe : trouve->second) {
        if (!message.empty()) message += "\r\n";
        message += groupe.Hint;
      }
      N::CreerString(noeud, "messageOccupe", message);
    }
    // Just the first absence is told, even when the pupil has several. Text and kind are read from
    // the same entry so that they match.
    if (const auto* absences = filtre->Absences(eleve); absences && !absences->empty()) {
      N::CreerString(noeud, "messageAbsent", absences->front().Hint);
      N::CreerInteger(noeud, "genreAbsent", absences->front().TypeAbsence);
    }
  }
}

}  // namespace calvane
