#include "sessions/reponses/XmlDonnee.h"

#include "foundation/base/BaseXi.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/IndexTriVisu.h"
#include "sessions/reponses/XmlUtilitairesXiMrv.h"

namespace calvane {

namespace {

using R = TypeHttpRessource;

}  // namespace

TXmlDonnee::TXmlDonnee(TBaseXi& ABase) {
  // Each builder over the base's table of its subject, when the base holds it.
  auto creer = [&]<class U, class X>(TXmlUtilitaireXi*& AChamp, R AGenre) {
    if (X* table = TableDeBaseSiPresente<X>(ABase))
      AChamp = Ajouter(std::make_unique<U>(*table, nullptr), AGenre);
  };
  creer.operator()<TXmlUtilitaireXiClasse, TXiClasse>(FClasse, R::HttpRessource_Classe);
  creer.operator()<TXmlUtilitaireXiGroupe, TXiGroupe>(FGroupe, R::HttpRessource_Groupe);
  creer.operator()<TXmlUtilitaireXiEleve, TXiEleve>(FEleve, R::HttpRessource_Eleve);
  creer.operator()<TXmlUtilitaireXiResponsable, TXiResponsable>(FResponsable,
                                                                R::HttpRessource_Responsable);
  // Teachers' elements carry their rank in the table's order, name then first name.
  if (auto* professeurs = TableDeBaseSiPresente<TXiProfesseur>(ABase))
    FProfesseur = Ajouter(std::make_unique<TXmlUtilitaireXiProfesseur>(
                              *professeurs, IndexSurChampsVisu(*professeurs, {"Nom", "Prenom"})),
                          R::HttpRessource_Enseignant);
  creer.operator()<TXmlUtilitaireXiInspecteurPedagogique, TXiInspecteurPedagogique>(
      FInspecteurPedagogique, R::HttpRessource_InspecteurPedagogique);
  creer.operator()<TXmlUtilitaireXiMaitreDeStage, TXiMaitreDeStage>(FMaitreDeStage,
                                                                    R::HttpRessource_MaitreDeStage);
  // Staff members' elements carry their rank in the table's order, name then first name.
  if (auto* personnels = TableDeBaseSiPresente<TXiPersonnel>(ABase))
    FPersonnel = Ajouter(std::make_unique<TXmlUtilitaireXiPersonnel>(
                             *personnels, TableDeBaseSiPresente<TXiFonctionPersonnel>(ABase),
                             IndexSurChampsVisu(*personnels, {"Nom", "Prenom"})),
                         R::HttpRessource_Personnel);
  // Subjects, disciplines, establishments and periods have no builder by kind.
  creer.operator()<TXmlUtilitaireXiDiscipline, TXiDiscipline>(FDiscipline, R::HttpRessource_Aucune);
  creer.operator()<TXmlUtilitaireXiMotifAbsenceEleve, TXiMotifAbsenceEleve>(
      FMotifAbsenceEleve, R::HttpRessource_Aucune);
  creer.operator()<TXmlUtilitaireXiMotifRetard, TXiMotifRetard>(FMotifRetard,
                                                                R::HttpRessource_Aucune);
  creer.operator()<TXmlUtilitaireXiMatiere, TXiMatiere>(FMatiere, R::HttpRessource_Aucune);
  creer.operator()<TXmlUtilitaireXiSalle, TXiSalle>(FSalle, R::HttpRessource_Salle);
  creer.operator()<TXmlUtilitaireXiNiveau, TXiNiveau>(FNiveau, R::HttpRessource_Niveau);
  creer.operator()<TXmlUtilitaireXiEtablissement, TXiEtablissement>(FEtablissement,
                                                                    R::HttpRessource_Aucune);
  creer.operator()<TXmlUtilitaireXiPilierDeCompetence, TXiPilierDeCompetence>(
      FPilierDeCompetence, R::HttpRessource_PilierDeCompetence);
  if (auto* jours = TableDeBaseSiPresente<TXiJourFerie>(ABase))
    FJourFerie =
        Ajouter(std::make_unique<TXmlUtilitaireXiMrv>(*jours, nullptr), R::HttpRessource_Aucune);
  if (auto* periodes = TableDeBaseSiPresente<TXiPeriodeNotation>(ABase))
    FPeriodeNotation =
        Ajouter(std::make_unique<TXmlUtilitaireXiMrv>(*periodes, nullptr), R::HttpRessource_Aucune);
}

TXmlDonnee::~TXmlDonnee() = default;

TXmlUtilitaireXi* TXmlDonnee::Ajouter(std::unique_ptr<TXmlUtilitaireXi> AUtilitaire, R AGenre) {
  AUtilitaire->SetXmlDonnee(this);
  TXmlUtilitaireXi* utilitaire = AUtilitaire.get();
  FListeXi.push_back(std::move(AUtilitaire));
  if (AGenre != R::HttpRessource_Aucune) FDictionnaireRessources[AGenre] = utilitaire;
  return utilitaire;
}

const TXmlUtilitaireXi* TXmlDonnee::UtilitaireParGenre(R AGenre) const {
  auto trouve = FDictionnaireRessources.find(AGenre);
  return trouve == FDictionnaireRessources.end() ? nullptr : trouve->second;
}

boost::json::object* TXmlDonnee::CreerNoeudParGenre(boost::json::object& AParent,
                                                    std::string_view ANom, uint32_t ANumero,
                                                    R AGenre, std::string_view ALibelle,
                                                    bool AAvecPosition) const {
  const TXmlUtilitaireXi* utilitaire = UtilitaireParGenre(AGenre);
  if (!utilitaire) return nullptr;
  return utilitaire->CreerNoeud(AParent, ANom, ANumero, static_cast<int64_t>(AGenre), ALibelle,
                                AAvecPosition);
}

std::optional<boost::json::object> TXmlDonnee::ArticleToJSON(uint32_t ANumero, R AGenre,
                                                             std::string_view ALibelle,
                                                             int64_t APosition,
                                                             bool AAvecLibelle) const {
  const TXmlUtilitaireXi* utilitaire = UtilitaireParGenre(AGenre);
  if (!utilitaire) return std::nullopt;
  return utilitaire->ArticleToJSON(ANumero, ALibelle, static_cast<int64_t>(AGenre), APosition,
                                   AAvecLibelle);
}

bool TXmlDonnee::GetNumeroEtGenreJSON(const boost::json::object* AObjet, uint32_t& ANumero,
                                      R& AGenre) const {
  ANumero = 0;
  AGenre = R::HttpRessource_Aucune;
  if (!AObjet) return false;
  uint32_t genre = 0;
  if (TJSONUtilitaire::GetCardinal(AObjet, "G", genre) && genre <= KDernierTypeHttpRessource)
    AGenre = static_cast<R>(genre);
  const TXmlUtilitaireXi* utilitaire = UtilitaireParGenre(AGenre);
  if (!utilitaire) {
    AGenre = R::HttpRessource_Aucune;
    return false;
  }
  return utilitaire->GetNumeroJSON(AObjet, ANumero);
}

}  // namespace calvane
