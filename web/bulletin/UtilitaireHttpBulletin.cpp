/*
 * Writes a pupil's internships for a grading period as XML nodes. The internship table is walked
 * once and filtered by pupil and period; for each one kept, the tutor and teacher relation tables
 * are walked in turn to find the links to it. Missing rows are tested for before they are read, so
 * a dangling number drops a detail or a person, not the internship. The fixed words of the labels
 * are resource texts, declared by EnregistrerUtilitaireHttpBulletin.
 */
#include "web/bulletin/UtilitaireHttpBulletin.h"

#include <array>
#include <string>

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/reponses/XmlUtilitairesXiMrv.h"

namespace calvane {

namespace {

using TNoeuds = TXmlNoeudsReponse;

constexpr TChaineRessource kSStage{"UtilitaireHttpBulletin_SStage", 97920, "Stage"};
constexpr TChaineRessource kSMaitreDeStage{"UtilitaireHttpBulletin_SMaitreDeStage", 97921,
                                           "Maître de stage"};
constexpr TChaineRessource kSProfesseurReferent{"UtilitaireHttpBulletin_SProfesseurReferent", 97922,
                                                "Professeur référent"};

// Tutors and teachers are both written as "Demandeur" nodes; this genre tells them apart.
constexpr int64_t KGenreProfesseur = 3;
constexpr int64_t KGenreMaitreDeStage = 32;

}  // namespace

// The four flags choose details and do not filter: an internship without tutor, company or subject
// still gets its node.
void TUtilitaireHttpBulletin::AjouterListeStages(const TNoeudXml& AParent, uint32_t AEleve,
                                                 bool AAvecMaitresDeStage,
                                                 bool AAvecProfesseursReferents,
                                                 bool AAvecEntreprise, bool AAvecSujet,
                                                 uint32_t APeriode) const {
  if (!AAvecMaitresDeStage && !AAvecProfesseursReferents && !AAvecEntreprise && !AAvecSujet) return;
  // Created before the search, so a pupil without internships gets an empty list once a flag is
  // set.
  const TNoeudXml liste = TNoeuds::CreerNoeud(AParent, "ListeStages");
  auto& stages = TableDeBase<TXiStage>(FBaseXi);
  auto& periodes = TableDeBase<TXiRelationStagePeriodeNotation>(FBaseXi);
  auto& sujets = TableDeBase<TXiSujetDeStage>(FBaseXi);
  auto& entreprises = TableDeBase<TXiEntreprise>(FBaseXi);
  auto& tuteurs = TableDeBase<TXiRelationStageMaitreDeStage>(FBaseXi);
  auto& maitres = TableDeBase<TXiMaitreDeStage>(FBaseXi);
  auto& referents = TableDeBase<TXiRelationStageProfesseur>(FBaseXi);
  auto& professeurs = TableDeBase<TXiProfesseur>(FBaseXi);
  // The builders are made once, ahead of the loop, and serve all the nodes of their table.
  TXmlUtilitaireXi utilitaireStage(stages, nullptr);
  utilitaireStage.SetXmlDonnee(&FXmlDonnee);
  TXmlUtilitaireXi utilitaireMaitre(maitres, nullptr);
  utilitaireMaitre.SetXmlDonnee(&FXmlDonnee);
  for (uint32_t stage : stages) {
    const TypeStage& article = stages.Donnees(stage);
    if (article.NumeroEleve != AEleve) continue;
    if (!periodes.EstStageDePeriodeNotation(stage, APeriode)) continue;
    // Default label, replaced as a whole when the subject is wanted and its row exists.
    std::string libelle = ChaineRessource(kSStage);
    if (AAvecSujet && sujets.ArticleExiste(article.NumeroSujetDeStage))
      libelle = sujets.Donnees(article.NumeroSujetDeStage).Libelle;
    // A company without a name adds nothing, which avoids empty brackets. Subject "Vente" and
    // company "Alpha" give "Vente  (Alpha)", with two spaces.
    if (AAvecEntreprise && entreprises.ArticleExiste(article.NumeroEntreprise) &&
        !entreprises.Donnees(article.NumeroEntreprise).RaisonSociale.empty())
      libelle += "  (" + entreprises.Donnees(article.NumeroEntreprise).RaisonSociale + ")";
    const TNoeudXml noeud =
        TNoeuds::CreerNoeudArticle(utilitaireStage, liste, "Stage", stage, -1, libelle);
    if (AAvecMaitresDeStage)
      for (uint32_t relation : tuteurs) {
        const TypeRelationStageMaitreDeStage& lien = tuteurs.Donnees(relation);
        // The existence test must come before the row is read just below.
        if (lien.NumeroStage != stage || !maitres.ArticleExiste(lien.NumeroMaitreDeStage)) continue;
        const TypeMaitreDeStage& maitre = maitres.Donnees(lien.NumeroMaitreDeStage);
        const TNoeudXml demandeur = TNoeuds::CreerNoeudArticle(
            utilitaireMaitre, noeud, "Demandeur", lien.NumeroMaitreDeStage, KGenreMaitreDeStage,
            NomEtPrenomXmlUtilitaire(maitre.Nom, maitre.Prenoms, false) + " (" +
                ChaineRessource(kSMaitreDeStage) + ")");
        // The appraisal belongs to the link and not to the tutor, so one tutor can have a
        // different text for each internship.
        TNoeuds::CreerString(demandeur, "Appreciation", lien.Appreciation);
      }
    // FProfesseur is dereferenced in the loop; when the reply data has no teacher builder, the
    // teachers are left out even if asked for.
    if (AAvecProfesseursReferents && FXmlDonnee.FProfesseur)
      for (uint32_t relation : referents) {
        const TypeRelationStageProfesseur& lien = referents.Donnees(relation);
        if (lien.NumeroStage != stage || !professeurs.ArticleExiste(lien.NumeroProfesseur))
          continue;
        const TypeProfesseur& professeur = professeurs.Donnees(lien.NumeroProfesseur);
        const TNoeudXml demandeur = TNoeuds::CreerNoeudArticle(
            *FXmlDonnee.FProfesseur, noeud, "Demandeur", lien.NumeroProfesseur, KGenreProfesseur,
            NomEtPrenomXmlUtilitaire(professeur.Nom, professeur.Prenom, false) + " (" +
                ChaineRessource(kSProfesseurReferent) + ")");
        TNoeuds::CreerString(demandeur, "Appreciation", lien.Appreciation);
      }
  }
}

// A text added to the constants above must also join this array to be declared. The array is
// static, so it outlives the call.
void EnregistrerUtilitaireHttpBulletin() {
  static constexpr std::array<TChaineRessource, 3> chaines{kSStage, kSMaitreDeStage,
                                                           kSProfesseurReferent};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
