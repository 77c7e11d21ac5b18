#include "web/listes/RequeteHttpStageSuivi.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/formatage/HttpChaine.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/stages/Requetes_Stage.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"
#include "schooldata/visu/RequetesVisu_Entreprise.h"
#include "schooldata/visu/RequetesVisu_MaitreDeStage.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/RequetesVisu_Stage.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/documents/UtilitaireHttpFichiersExternes.h"
#include "web/listes/UtilitaireHttpListe.h"
#include "web/utilitaires/LectureParametresHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

using X = TXmlNoeudsReponse;

constexpr int64_t KGenreMaitreDeStage = 32;
constexpr int64_t KGenreProfesseur = 3;
// The tutor's name as the internship page shows it: name and formatted first name.
constexpr int32_t KModeNomMaitreDeStage = MNP_Nom_PremierPrenomFormatte;

// A row builder of a table the reply builder has none for.
class TUtilitaireTable : public TXmlUtilitaireXi {
 public:
  TUtilitaireTable(TXiClientServeur_& ATable, const TXmlDonnee& AXmlDonnee)
      : TXmlUtilitaireXi(ATable, nullptr) {
    SetXmlDonnee(&AXmlDonnee);
  }
};

}  // namespace

void TRequeteHttpStageSuivi::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const TypeGenreEspace espace = AParametres.GenreEspace();
  const bool professeur = espace == Espace_Professeur;
  const bool entreprise = espace == Espace_Entreprise;
  const bool parent = espace == Espace_Parent;
  auto& stages = TableDeBase<TXiStage>(base);
  const TUtilitaireTable utilitaireStages(stages, xml);
  const uint32_t stage =
      NumeroDuFilsParametresHttp(&utilitaireStages, AParametres.FNoeudParametres, "Stage");
  const uint32_t eleve =
      NumeroDuFilsParametresHttp(xml.FEleve, AParametres.FNoeudParametres, "Eleve");
  if (stage == 0 || eleve == 0 || !stages.ArticleExiste(stage) ||
      stages.Donnees(stage).NumeroEleve != eleve)
    return;
  // A family reads its own pupil's internships only, a teacher those of the pupils his
  // internship list offers him, a tutor those he follows.
  RefuserAutreEleveQueLeMembre(AParametres, eleve);
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
  if (professeur && !FUtilitaires.Liste().EleveDeStageOffertAuProfesseur(utilisateur, eleve))
    throw EExceptionSecuriteHttp(std::string(Classe().Nom) + " - Eleve");
  auto& maitres = TableDeBase<TXiRelationStageMaitreDeStage>(base);
  if (entreprise) {
    const std::vector<uint32_t> suivis = maitres.MaitresDeStageDeStage(stage);
    if (std::find(suivis.begin(), suivis.end(), utilisateur) == suivis.end())
      throw EExceptionSecuriteHttp(std::string(Classe().Nom) + " - Stage");
  }
  const TypeStage& ligne = stages.Donnees(stage);
  auto& sujets = TableDeBase<TXiSujetDeStage>(base);
  const TNoeudXml noeud = X::CreerNoeudArticle(utilitaireStages, AParametres.FNoeud, "Stage", stage,
                                               -1, sujets.LibelleSujet(ligne.NumeroSujetDeStage));

  if (auto* requetes = base.Requetes<TRequetesStage>()) {
    const TypeIntervalDateTime dates = requetes->PeriodeValiditeGlobaleStage(stage);
    X::CreerDateTime(noeud, "DateDebut", dates.DateDebut, false);
    X::CreerDateTime(noeud, "DateFin", dates.DateFin, false);
  }
  for (const auto& [nom, texte] :
       {std::pair{"SujetDetaille", &ligne.SujetDetaille}, std::pair{"Objectifs", &ligne.Objectifs},
        std::pair{"ActivitesPrevues", &ligne.ActivitesPrevues},
        std::pair{"CompetencesVisees", &ligne.CompetencesVisees},
        std::pair{"ModalitesConcertation", &ligne.ModalitesConcertation},
        std::pair{"ModalitesEvaluation", &ligne.ModalitesEvaluation},
        std::pair{"Commentaire", &ligne.Commentaire}})
    X::CreerString(noeud, nom, *texte);
  X::CreerBoolean(noeud, "ConventionSignee", ligne.SignatureConvention);

  // The company; its address and telephones only for the teachers.
  const auto* visuEntreprises = base.Requetes<TRequetesVisuEntreprise>();
  TNoeudXml noeudEntreprise;
  if (auto* entreprises = TableDeBaseSiPresente<TXiEntreprise>(base);
      entreprises && entreprises->ArticleExiste(ligne.NumeroEntreprise))
    noeudEntreprise = X::CreerNoeudArticle(
        TUtilitaireTable(*entreprises, xml), noeud, "Entreprise", ligne.NumeroEntreprise, -1,
        visuEntreprises ? visuEntreprises->RaisonSociale(ligne.NumeroEntreprise, false) : "");
  else
    noeudEntreprise = X::CreerNoeud(noeud, "Entreprise");
  if (professeur && visuEntreprises && ligne.NumeroEntreprise != 0) {
    const uint32_t numero = ligne.NumeroEntreprise;
    X::CreerString(noeudEntreprise, "Adresse1", visuEntreprises->Adresse1(numero));
    X::CreerString(noeudEntreprise, "Adresse2", visuEntreprises->Adresse2(numero));
    X::CreerString(noeudEntreprise, "Adresse3", visuEntreprises->Adresse3(numero));
    X::CreerString(noeudEntreprise, "Adresse4", visuEntreprises->Adresse4(numero));
    X::CreerString(noeudEntreprise, "CodePostal", visuEntreprises->CodePostal(numero));
    if (const std::string ville = visuEntreprises->Ville(numero); !ville.empty())
      X::CreerString(noeudEntreprise, "Ville", ville);
    X::CreerString(noeudEntreprise, "TelFixe", visuEntreprises->TelephoneFixe(numero, false));
    X::CreerString(noeudEntreprise, "Fax", visuEntreprises->AutreTelephone(numero, false));
    if (const std::string pays = visuEntreprises->Pays(numero); !pays.empty())
      X::CreerString(noeudEntreprise, "Pays", pays);
  }

  auto& professeursDuStage = TableDeBase<TXiRelationStageProfesseur>(base);
  const bool avecSuivi = parent ? TableDeBase<TXiPublicationSurInternet>(base).AvecSuiviStage()
                                : espace != Espace_Eleve;
  X::CreerBoolean(noeud, "AvecSuivi", avecSuivi);
  bool avecEdition = entreprise;
  if (professeur) {
    auto& professeurs = TableDeBase<TXiProfesseur>(base);
    avecEdition =
        professeursDuStage.EstProfesseurDeStage(stage, utilisateur) ||
        (professeurs.ArticleExiste(utilisateur) &&
         professeurs.AutorisationDeProfesseur(utilisateur).AutInternet.AutStage.SaisieSuivi);
  }
  X::CreerBoolean(noeud, "AvecEdition", avecEdition);

  const auto* visuStages = base.Requetes<TRequetesVisuStage>();
  const auto* visuMaitres = base.Requetes<TRequetesVisuMaitreDeStage>();
  if (xml.FMaitreDeStage)
    for (uint32_t maitre : maitres.MaitresDeStageDeStage(stage)) {
      const TNoeudXml noeudMaitre = X::CreerNoeudArticle(
          *xml.FMaitreDeStage, noeud, "MaitreDeStage", maitre, KGenreMaitreDeStage,
          visuMaitres ? visuMaitres->Nom(maitre, KModeNomMaitreDeStage) : "");
      X::CreerString(noeudMaitre, "Appreciation",
                     visuStages ? visuStages->AppreciationMaitreDeStage(stage, maitre, false) : "");
      if (professeur && visuMaitres) {
        X::CreerString(noeudMaitre, "TelFixe", visuMaitres->TelephoneFixe(maitre, false));
        X::CreerString(noeudMaitre, "TelPortable", visuMaitres->TelephonePortable(maitre, false));
        X::CreerString(noeudMaitre, "Fax", visuMaitres->AutreTelephone(maitre, false));
        X::CreerString(noeudMaitre, "Email", visuMaitres->Email(maitre));
      }
    }

  // The kind of internship of its session.
  auto& sessions = TableDeBase<TXiSessionDeStage>(base);
  auto& types = TableDeBase<TXiTypeDeStage>(base);
  const uint32_t type = sessions.ArticleExiste(ligne.NumeroSessionDeStage)
                            ? sessions.Donnees(ligne.NumeroSessionDeStage).NumeroTypeDeStage
                            : 0;
  if (types.ArticleExiste(type))
    X::CreerNoeudArticle(TUtilitaireTable(types, xml), noeud, "TypeDeStage", type, -1,
                         types.Donnees(type).Libelle);
  else
    X::CreerNoeud(noeud, "TypeDeStage");

  const auto* visuProfesseurs = base.Requetes<TRequetesVisuProfesseur>();
  if (xml.FProfesseur)
    for (uint32_t enseignant : professeursDuStage.ProfesseursDeStage(stage)) {
      const TNoeudXml noeudProfesseur = X::CreerNoeudArticle(
          *xml.FProfesseur, noeud, "Professeur", enseignant, KGenreProfesseur,
          visuProfesseurs ? visuProfesseurs->Nom(enseignant, MNP_Civ_Nom_Prenom) : "");
      X::CreerString(
          noeudProfesseur, "Appreciation",
          visuStages ? visuStages->AppreciationProfesseur(stage, enseignant, false) : "");
    }

  // The teachers and the tutors see the documents attached to the internship, the teachers
  // also the size the school accepts for a new one.
  const bool avecDocuments = professeur || entreprise;
  const TUtilitaireHttpFichiersExternes& fichiers = FUtilitaires.FichiersExternes();
  if (avecDocuments) fichiers.AjouterDocumentsDEvenement(noeud, eleve, stage, GEVS_Stage);
  if (professeur) fichiers.AjouterTailleMaxDocJoint(AParametres.FNoeud);

  if (avecSuivi) AjouterSuivis(AParametres, noeud, stage, eleve, avecDocuments);
  if (avecDocuments)
    fichiers.AjouterListeDocumentsEleve(AParametres.FNoeud, eleve, GEVS_SuiviStage);
}

void TRequeteHttpStageSuivi::AjouterSuivis(TParametresHttpConsultation& AParametres,
                                           const TNoeudXml& AStage, uint32_t AStageNumero,
                                           uint32_t AEleve, bool AAvecDocuments) const {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const bool parent = AParametres.GenreEspace() == Espace_Parent;
  const auto* visuStages = base.Requetes<TRequetesVisuStage>();
  auto& suivis = TableDeBase<TXiSuiviStage>(base);
  auto& objets = TableDeBase<TXiObjetDossier>(base);
  auto& lieux = TableDeBase<TXiLieuDossier>(base);
  const TUtilitaireTable utilitaireSuivis(suivis, xml);
  const TUtilitaireTable utilitaireObjets(objets, xml);
  const TUtilitaireTable utilitaireLieux(lieux, xml);
  for (uint32_t suivi : suivis) {
    const TypeSuiviStage& evenement = suivis.Donnees(suivi);
    if (evenement.NumeroStage != AStageNumero || (parent && !evenement.PublicationWeb)) continue;
    const TNoeudXml noeudSuivi =
        X::CreerNoeudArticle(utilitaireSuivis, AStage, "SuiviStage", suivi, -1,
                             visuStages ? visuStages->LibelleSuivi(suivi) : std::string());
    X::CreerDateTime(noeudSuivi, "Date", evenement.Date);
    X::CreerString(noeudSuivi, "Commentaire", evenement.Commentaire);
    if (objets.ArticleExiste(evenement.NumeroObjetDossier)) {
      const TypeObjetDossier& objet = objets.Donnees(evenement.NumeroObjetDossier);
      const TNoeudXml noeudObjet =
          X::CreerNoeudArticle(utilitaireObjets, noeudSuivi, "Evenement",
                               evenement.NumeroObjetDossier, -1, objet.Libelle);
      X::CreerVariable(noeudObjet, "Couleur", TypeHttpVariable::TypeHttpColor,
                       THttpChaine::TColorToString(static_cast<int32_t>(objet.Couleur)));
    }
    if (lieux.ArticleExiste(evenement.NumeroLieuDossier))
      X::CreerNoeudArticle(utilitaireLieux, noeudSuivi, "Lieu", evenement.NumeroLieuDossier, -1,
                           lieux.Donnees(evenement.NumeroLieuDossier).Nom);
    if (!parent) X::CreerBoolean(noeudSuivi, "Publier", evenement.PublicationWeb);
    if (AAvecDocuments)
      FUtilitaires.FichiersExternes().AjouterDocumentsDEvenement(noeudSuivi, AEleve, suivi,
                                                                 GEVS_SuiviStage);
  }
}

}  // namespace calvane
