#include "web/cahierdetexte/UtilitaireHttpCahierDeTextes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "foundation/formatage/HttpChaine.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/cahierdetexte/TableMrv_VisaCahierDeTexte.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/Requetes_GAEV.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/cryptage/CryptageInternet.h"
#include "sessions/espaces/TypeGenreEspaceInternet.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "shared/images/Couleurs.h"
#include "web/cahierdetexte/ObjChargeTAF.h"
#include "web/notation/UtilitaireHttpQCM.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

using TXmlP = TXmlUtilitaireProduit;

// Every status but cancelled courses and class councils.
const TypeEnsembleStatut kStatutsCahierDeTextes{EnseignementNormal, EnseignementRemplacement,
                                                EnseignementPermanence, EnseignementHistorique};

// The kind of the attached documents in the gadget links.
constexpr int kGenreDocumentJointGadget = 48;

bool EspaceDesEleves(TypeGenreEspace AEspace) {
  return AEspace == Espace_Parent || AEspace == Espace_Eleve || AEspace == Espace_Entreprise;
}

}  // namespace

struct TUtilitaireHttpCahierDeTextes::TRequetes {
  explicit TRequetes(TBaseXiMrv& ABase)
      : Annee(ParametresDeBase<TParametresAnnee>(ABase)),
        Grille(ParametresDeBase<TParametresGrille>(ABase)),
        Cours(TableDeBase<TXiCours>(ABase)),
        Liens(TableDeBase<TXiRelationCoursRessource>(ABase)),
        Cahiers(TableDeBase<TXiCahierDeTexte>(ABase)),
        Travaux(TableDeBase<TXiTravailAFaire>(ABase)),
        Elements(TableDeBase<TXiRelationCahierDeTexteElement>(ABase)),
        DocumentsDElements(TableDeBase<TXiRelationDocumentJointTAF>(ABase)),
        Documents(TableDeBase<TXiDocumentJoint>(ABase)),
        ElevesDeTravaux(TableDeBase<TXiRelationTravailAFaireEleve>(ABase)),
        Contenus(TableDeBase<TXiContenuDeCours>(ABase)),
        Categories(TableDeBase<TXiCategorieCahierDeTexte>(ABase)),
        Visas(TableDeBase<TXiVisaCahierDeTexte>(ABase)),
        Detachements(TableDeBase<TXiDetachementCDT>(ABase)),
        Matieres(TableDeBase<TXiMatiere>(ABase)),
        Professeurs(TableDeBase<TXiProfesseur>(ABase)),
        Profils(TableDeBase<TXiAutorisationProfesseur>(ABase)),
        Places(TableDeBase<TXiJourFerie>(ABase), TableDeBase<TXiLibelleHoraire>(ABase), Grille,
               Annee) {
    Substituts =
        CreerPossede<TRequetesSubstituts>(Cours, TableDeBase<TXiAnnulationCours>(ABase), Liens,
                                          TableDeBase<TXiRelationCoursSubstitut>(ABase));
    if (TRequetesEleve* eleves = ABase.RequetesEleve()) {
      CoursDEleve = CreerPossede<TRequetesCoursDEleve>(Annee, Places, *Substituts, *eleves, Liens,
                                                       TableDeBase<TXiPartieDeClasse>(ABase), Cours,
                                                       Matieres);
      GAEV =
          CreerPossede<TRequetesGAEV>(Cours, TableDeBase<TXiPartieDeClasse>(ABase), Liens, *eleves);
      EmploiDuTemps = CreerPossede<TRequetesEmploiDuTemps>(
          Annee, Places, *Substituts, *CoursDEleve, *GAEV, Cours, Liens, Matieres,
          TableDeBase<TXiRelationGroupeComposante>(ABase), TableDeBase<TXiPartieDeClasse>(ABase));
    }
  }

  // The date and time of the start of the visa of the entry; 0 without visa.
  TDateTime DateVisa(uint32_t ACahier) {
    for (uint32_t visa : Visas)
      if (Visas.Donnees(visa).NumeroCahierDeTexte == ACahier) return Visas.Donnees(visa).DateVisa;
    return 0;
  }

  TParametresAnnee& Annee;
  TParametresGrille& Grille;
  TXiCours& Cours;
  TXiRelationCoursRessource& Liens;
  TXiCahierDeTexte& Cahiers;
  TXiTravailAFaire& Travaux;
  TXiRelationCahierDeTexteElement& Elements;
  TXiRelationDocumentJointTAF& DocumentsDElements;
  TXiDocumentJoint& Documents;
  TXiRelationTravailAFaireEleve& ElevesDeTravaux;
  TXiContenuDeCours& Contenus;
  TXiCategorieCahierDeTexte& Categories;
  TXiVisaCahierDeTexte& Visas;
  TXiDetachementCDT& Detachements;
  TXiMatiere& Matieres;
  TXiProfesseur& Professeurs;
  TXiAutorisationProfesseur& Profils;
  TRequetesPlaces Places;
  std::unique_ptr<TRequetesSubstituts> Substituts;
  std::unique_ptr<TRequetesCoursDEleve> CoursDEleve;
  std::unique_ptr<TRequetesGAEV> GAEV;
  std::unique_ptr<TRequetesEmploiDuTemps> EmploiDuTemps;
};

TUtilitaireHttpCahierDeTextes::TUtilitaireHttpCahierDeTextes(
    TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee, TUtilitaireDivers& ADivers,
    TUtilitaireHttpQCM& AQCM, std::string AGadgetCle, const THorlogeSessions& AHorloge)
    : TConteneurHttp(ABaseXi, AXmlDonnee),
      FDivers(ADivers),
      FQCM(AQCM),
      FGadgetCle(std::move(AGadgetCle)),
      FHorloge(AHorloge),
      FRequetes(std::make_unique<TRequetes>(ABaseXi)),
      FChargeTAF(Creer<TObjChargeTAF>(ABaseXi)) {}

TUtilitaireHttpCahierDeTextes::~TUtilitaireHttpCahierDeTextes() = default;

uint32_t TUtilitaireHttpCahierDeTextes::CahierDeTexteDeCoursEnSemaine(uint32_t ACours,
                                                                      int32_t ASemaine) const {
  if (ACours == 0) return 0;
  TXiCahierDeTexte& cahiers = FRequetes->Cahiers;
  for (uint32_t cahier : cahiers) {
    const TypeCahierDeTexte& ligne = cahiers.Donnees(cahier);
    if (ligne.NumeroCours == ACours && ligne.Domaine.Contient(ASemaine)) return cahier;
  }
  return 0;
}

TDateTime TUtilitaireHttpCahierDeTextes::DateHeureDeCoursEnSemaine(uint32_t ACours,
                                                                   int32_t ASemaine) const {
  TRequetes& r = *FRequetes;
  if (ASemaine <= 0 || ACours == 0 || !r.Cours.ArticleExiste(ACours)) return 0;
  const TypeCours& cours = r.Cours.Donnees(ACours);
  if (!cours.DomaineCours.Contient(ASemaine)) return 0;
  return r.Places.DateHeureDePlace(r.Places.PlaceAnnee(r.Cours.PlaceReelle(cours), ASemaine),
                                   false);
}

void TUtilitaireHttpCahierDeTextes::AjouterMatiere(boost::json::object& ANoeud,
                                                   uint32_t AMatiere) const {
  if (FXmlDonnee.FMatiere) FXmlDonnee.FMatiere->CreerNoeud(ANoeud, "Matiere", AMatiere, -1);
  const auto couleur = static_cast<int32_t>(FRequetes->Matieres.CouleurMatiere(AMatiere));
  TXmlP::CreerColor(ANoeud, "CouleurFond", couleur);
  TXmlP::CreerColor(ANoeud, "CouleurTexte", CouleurTexteSurFond(couleur));
}

void TUtilitaireHttpCahierDeTextes::AjouterCahiersDeTextes(
    TParametresHttpConsultation& AParametres, boost::json::array& AListe, bool AAvecEleves,
    bool AAvecTravauxAFaire, bool AActif, uint32_t AMembre, TypeDomaine ADomaine, uint32_t ACours,
    uint32_t ACahierDeTexte) {
  if (!AActif) return;
  TRequetes& r = *FRequetes;
  const bool cahierDonne = ACahierDeTexte != 0 && r.Cahiers.ArticleExiste(ACahierDeTexte);
  if (cahierDonne) ADomaine = r.Cahiers.Donnees(ACahierDeTexte).Domaine;
  if (ADomaine.EstVide()) return;
  auto noeuds = UtilitaireLibelle(
      r.Cahiers, [](const TypeCahierDeTexte&) { return std::string(); }, FXmlDonnee);
  const TypeGenreEspace espace = AParametres.GenreEspace();
  for (int32_t semaine = ADomaine.PremiereSemaine(); semaine <= ADomaine.DerniereSemaine();
       ++semaine) {
    const uint32_t cahier =
        ACours != 0 ? CahierDeTexteDeCoursEnSemaine(ACours, semaine) : ACahierDeTexte;
    if (cahier == 0 || !r.Cahiers.ArticleExiste(cahier) ||
        !EstCahierDeTextesVisible(
            AParametres, ACours != 0 ? ACours : r.Cahiers.Donnees(cahier).NumeroCours, semaine))
      continue;
    const TypeCahierDeTexte& ligne = r.Cahiers.Donnees(cahier);
    boost::json::object noeud = noeuds.ArticleToJSON(cahier, {}, -1, -1, true);
    const TDateTime dateVisa = r.DateVisa(cahier);
    TXmlP::CreerBoolean(
        noeud, "Verrouille",
        espace == Espace_Professeur &&
            ParametresDeBase<TParametresConfiguration>(FBaseXi).GetVerrouillerCDTVises() &&
            dateVisa > 0);
    TXmlP::CreerDateTime(noeud, "DateVisa", dateVisa, true);
    if (ACours != 0 && FXmlDonnee.FGroupe) {
      boost::json::array groupes;
      TypeDomaine domaineSemaine;
      domaineSemaine.AjouterSemaine(semaine);
      for (uint32_t groupe : r.Liens.RessourcesDeCoursDeGenre(ACours, Groupe, domaineSemaine))
        groupes.push_back(FXmlDonnee.FGroupe->ArticleToJSON(groupe, {}, -1, -1, true));
      if (!groupes.empty()) noeud["Groupe"] = std::move(groupes);
    }
    boost::json::array contenus;
    for (uint32_t contenu : r.Elements.ElementsDeCahierDeTexte(cahier, tGECDT_ContenuDeCours))
      AjouterContenuDeCours(AParametres, contenus, contenu);
    noeud["Contenus"] = std::move(contenus);
    // A detached entry keeps its own subject and slot.
    const bool detache =
        ligne.NumeroDetachementCDT != 0 && r.Detachements.ArticleExiste(ligne.NumeroDetachementCDT);
    uint32_t matiere = 0;
    if (detache)
      matiere = r.Detachements.Donnees(ligne.NumeroDetachementCDT).NumeroMatiere;
    else if (ACours != 0 && r.Cours.ArticleExiste(ACours))
      matiere = r.Cours.Donnees(ACours).NumeroMatiere;
    if (matiere != 0) AjouterMatiere(noeud, matiere);
    TDateTime date = 0;
    if (detache &&
        r.Detachements.Donnees(ligne.NumeroDetachementCDT).Place < r.Grille.GetPlacesParSemaine())
      date = r.Places.DateHeureDePlace(
          r.Places.PlaceAnnee(r.Detachements.Donnees(ligne.NumeroDetachementCDT).Place, semaine),
          false);
    else if (ACours != 0)
      date = DateHeureDeCoursEnSemaine(ACours, semaine);
    TXmlP::CreerDateTime(noeud, "Date", date, true);
    if (espace == Espace_Professeur) TXmlP::CreerBoolean(noeud, "Publie", ligne.Publie);
    if (AAvecTravauxAFaire) {
      boost::json::array travaux;
      for (uint32_t travail : r.Elements.ElementsDeCahierDeTexte(cahier, tGECDT_TravailAFaire))
        AjouterTravailAFaire(AParametres, travaux, true, AAvecEleves, AMembre, travail);
      noeud["TravailAFaire"] = std::move(travaux);
    }
    AListe.push_back(std::move(noeud));
  }
}

void TUtilitaireHttpCahierDeTextes::AjouterTravailAFaire(TParametresHttpConsultation& AParametres,
                                                         boost::json::array& AListe,
                                                         bool AAvecCours, bool AAvecEleves,
                                                         uint32_t AMembre,
                                                         uint32_t ATravailAFaire) {
  TRequetes& r = *FRequetes;
  if (ATravailAFaire == 0 || !r.Travaux.ArticleExiste(ATravailAFaire)) return;
  uint32_t cahier = 0;
  if (AAvecCours) {
    cahier = r.Elements.CahierDeTexteDElement(tGECDT_TravailAFaire, ATravailAFaire);
    if (cahier == 0 || !r.Cahiers.ArticleExiste(cahier)) return;
  }
  const TypeTravailAFaire& travail = r.Travaux.Donnees(ATravailAFaire);
  auto noeuds = UtilitaireLibelle(
      r.Travaux, [](const TypeTravailAFaire&) { return std::string(); }, FXmlDonnee);
  boost::json::object noeud =
      noeuds.ArticleToJSON(ATravailAFaire, {}, static_cast<int64_t>(travail.GenreTAF), -1, true);
  TXmlP::CreerHtml(noeud, "Descriptif", travail.Libelle);
  TXmlP::CreerDateTime(noeud, "PourLe", travail.Date, true);
  TXmlP::CreerInteger(noeud, "Ordre", static_cast<int32_t>(std::floor(travail.Date)));
  const std::vector<uint32_t> eleves = r.ElevesDeTravaux.ElevesDeTravailAFaire(ATravailAFaire);
  TXmlP::CreerBoolean(noeud, "PourTousLesEleves", eleves.empty());
  if (AAvecCours) {
    const TypeCahierDeTexte& ligne = r.Cahiers.Donnees(cahier);
    if (r.Cours.ArticleExiste(ligne.NumeroCours) && !ligne.Domaine.EstVide()) {
      TXmlP::CreerDateTime(
          noeud, "DonneLe",
          DateHeureDeCoursEnSemaine(ligne.NumeroCours, ligne.Domaine.PremiereSemaine()), true);
      AjouterMatiere(noeud, r.Cours.Donnees(ligne.NumeroCours).NumeroMatiere);
    }
  }
  if (AAvecEleves && FXmlDonnee.FEleve) {
    boost::json::array noeudsEleves;
    for (uint32_t eleve : eleves)
      noeudsEleves.push_back(FXmlDonnee.FEleve->ArticleToJSON(eleve, {}, -1, -1, true));
    noeud["Eleve"] = std::move(noeudsEleves);
  }
  boost::json::array pieces;
  for (uint32_t document :
       r.DocumentsDElements.DocumentsDElement(tGECDT_TravailAFaire, ATravailAFaire))
    AjouterPieceJointe(AParametres, pieces, document);
  if (!pieces.empty()) noeud["PieceJointe"] = std::move(pieces);
  if (std::optional<boost::json::object> execution =
          FQCM.ExecutionDeTravailAFaireToJSON(ATravailAFaire, AMembre))
    noeud["ExcecutionQCM"] = std::move(*execution);
  AListe.push_back(std::move(noeud));
}

void TUtilitaireHttpCahierDeTextes::AjouterTravailAFaireJSON(
    TParametresHttpConsultation& /*AParametres*/, boost::json::array& ATableau,
    uint32_t ATravailAFaire) {
  TRequetes& r = *FRequetes;
  if (ATravailAFaire == 0 || !r.Travaux.ArticleExiste(ATravailAFaire)) return;
  const uint32_t cahier = r.Elements.CahierDeTexteDElement(tGECDT_TravailAFaire, ATravailAFaire);
  if (cahier == 0 || !r.Cahiers.ArticleExiste(cahier)) return;
  const uint32_t cours = r.Cahiers.Donnees(cahier).NumeroCours;
  if (cours == 0 || !r.Cours.ArticleExiste(cours)) return;
  const TypeTravailAFaire& travail = r.Travaux.Donnees(ATravailAFaire);
  auto noeuds = UtilitaireLibelle(
      r.Travaux, [](const TypeTravailAFaire&) { return std::string(); }, FXmlDonnee);
  boost::json::object element =
      noeuds.ArticleToJSON(ATravailAFaire, {}, static_cast<int64_t>(travail.GenreTAF), -1, true);
  const uint32_t matiere = r.Cours.Donnees(cours).NumeroMatiere;
  if (FXmlDonnee.FMatiere)
    element["matiere"] = FXmlDonnee.FMatiere->ArticleToJSON(matiere, {}, -1, -1, true);
  TJSONUtilitaire::SetInteger(&element, "ordre", static_cast<int64_t>(std::floor(travail.Date)));
  TJSONUtilitaire::SetDateTime(&element, "pourLe", true, travail.Date);
  const auto couleur = static_cast<int32_t>(r.Matieres.CouleurMatiere(matiere));
  TJSONUtilitaire::SetColor(&element, "couleurFond", couleur);
  TJSONUtilitaire::SetColor(&element, "couleurTexte", CouleurTexteSurFond(couleur));
  ATableau.push_back(std::move(element));
}

void TUtilitaireHttpCahierDeTextes::AjouterContenuDeCours(TParametresHttpConsultation& AParametres,
                                                          boost::json::array& AListe,
                                                          uint32_t AContenu) {
  TRequetes& r = *FRequetes;
  auto noeuds = UtilitaireLibelle(
      r.Contenus, [](const TypeContenuDeCours& ALigne) { return ALigne.Titre; }, FXmlDonnee);
  boost::json::object noeud = noeuds.ArticleToJSON(AContenu, {}, -1, -1, true);
  if (AContenu != 0 && r.Contenus.ArticleExiste(AContenu)) {
    const TypeContenuDeCours& contenu = r.Contenus.Donnees(AContenu);
    TXmlP::CreerHtml(noeud, "Descriptif", contenu.Libelle);
    auto categories = UtilitaireLibelle(
        r.Categories, [](const TypeCategorieCahierDeTexte& ALigne) { return ALigne.Libelle; },
        FXmlDonnee);
    categories.CreerNoeud(noeud, "Categorie", contenu.NumeroCategorie, -1);
    boost::json::array pieces;
    for (uint32_t document :
         r.DocumentsDElements.DocumentsDElement(tGECDT_ContenuDeCours, AContenu))
      AjouterPieceJointe(AParametres, pieces, document);
    if (!pieces.empty()) noeud["PieceJointe"] = std::move(pieces);
    const uint32_t membre =
        EspaceDesEleves(AParametres.GenreEspace()) ? AParametres.NumeroMembre : 0;
    boost::json::object training;
    FQCM.AjouterExecutionsDeContenuDeCours(AContenu, membre, training);
    noeud["Training"] = std::move(training);
  }
  AListe.push_back(std::move(noeud));
}

void TUtilitaireHttpCahierDeTextes::AjouterPieceJointe(TParametresHttpConsultation& AParametres,
                                                       boost::json::array& AListe,
                                                       uint32_t ADocument) {
  TRequetes& r = *FRequetes;
  if (ADocument == 0 || !r.Documents.ArticleExiste(ADocument)) return;
  const TypeDocumentJoint& document = r.Documents.Donnees(ADocument);
  std::string libelle = document.LienExterne.LibellePublie;
  if (AParametres.FEstGadget && document.LienExterne.NatureDocument == DJ_Fichier) {
    const std::string lien = "{\"N\":" + std::to_string(document.Ident) +
                             ", \"G\": " + std::to_string(kGenreDocumentJointGadget) +
                             ", \"D\":\"" +
                             THttpChaine::TDateTimeToString(true, FHorloge.Maintenant()) + "\"}";
    libelle = "FichiersExternes_gadget/" +
              TCryptageInternet::FluxCrypteString(lien, FGadgetCle, "", false) + "/" + libelle;
  }
  auto noeuds = UtilitaireLibelle(
      r.Documents, [](const TypeDocumentJoint& ALigne) { return ALigne.LienExterne.LibellePublie; },
      FXmlDonnee);
  AListe.push_back(noeuds.ArticleToJSON(
      ADocument, libelle, static_cast<int64_t>(document.LienExterne.NatureDocument), -1, true));
}

boost::json::object TUtilitaireHttpCahierDeTextes::CahierDeTexteToJSON(uint32_t ACahierDeTexte) {
  auto noeuds = UtilitaireLibelle(
      FRequetes->Cahiers, [](const TypeCahierDeTexte&) { return std::string(); }, FXmlDonnee);
  return noeuds.ArticleToJSON(ACahierDeTexte, {}, -1, -1, true);
}

TDateTime TUtilitaireHttpCahierDeTextes::DateVisaCahierDeTexte(uint32_t ACahierDeTexte) {
  return ACahierDeTexte == 0 ? 0 : FRequetes->DateVisa(ACahierDeTexte);
}

bool TUtilitaireHttpCahierDeTextes::TravailConcerneEleve(uint32_t ATravail, uint32_t ACahier,
                                                         uint32_t AEleve) {
  TRequetes& r = *FRequetes;
  const std::vector<uint32_t> eleves = r.ElevesDeTravaux.ElevesDeTravailAFaire(ATravail);
  if (!eleves.empty()) return std::find(eleves.begin(), eleves.end(), AEleve) != eleves.end();
  const TypeCahierDeTexte& cahier = r.Cahiers.Donnees(ACahier);
  return r.CoursDEleve &&
         r.CoursDEleve->EleveSuitCoursDansDomaine(AEleve, cahier.NumeroCours, 0, cahier.Domaine);
}

std::vector<uint32_t> TUtilitaireHttpCahierDeTextes::TravauxAFaireDEleve(uint32_t AEleve,
                                                                         TDateTime APremiereDate,
                                                                         TDateTime ADerniereDate) {
  TRequetes& r = *FRequetes;
  std::vector<uint32_t> travaux;
  const double premier = std::floor(APremiereDate);
  const double dernier = std::floor(ADerniereDate);
  for (uint32_t travail : r.Travaux) {
    const double jour = std::floor(r.Travaux.Donnees(travail).Date);
    if (jour < premier || jour > dernier) continue;
    const uint32_t cahier = r.Elements.CahierDeTexteDElement(tGECDT_TravailAFaire, travail);
    if (cahier == 0 || !r.Cahiers.ArticleExiste(cahier)) continue;
    if (!EstVisibleDesEleves(cahier) || !TravailConcerneEleve(travail, cahier, AEleve)) continue;
    travaux.push_back(travail);
  }
  return travaux;
}

bool TUtilitaireHttpCahierDeTextes::AvecTAFPublieEleve(uint32_t AEleve, uint32_t AMatiere,
                                                       TDateTime ADate) {
  TRequetes& r = *FRequetes;
  if (ADate <= 0) return false;
  const double jour = std::floor(ADate);
  for (uint32_t travail : r.Travaux) {
    if (std::floor(r.Travaux.Donnees(travail).Date) != jour) continue;
    const uint32_t cahier = r.Elements.CahierDeTexteDElement(tGECDT_TravailAFaire, travail);
    if (cahier == 0 || !r.Cahiers.ArticleExiste(cahier)) continue;
    const TypeCahierDeTexte& ligne = r.Cahiers.Donnees(cahier);
    if (!ligne.Publie || ligne.NumeroCours == 0 || !r.Cours.ArticleExiste(ligne.NumeroCours) ||
        r.Cours.Donnees(ligne.NumeroCours).NumeroMatiere != AMatiere)
      continue;
    if (TravailConcerneEleve(travail, cahier, AEleve)) return true;
  }
  return false;
}

bool TUtilitaireHttpCahierDeTextes::PeutToutConsulter(uint32_t AProfesseur) {
  TRequetes& r = *FRequetes;
  if (AProfesseur == 0 || !r.Professeurs.ArticleExiste(AProfesseur)) return false;
  const uint32_t profil = r.Professeurs.Donnees(AProfesseur).NumeroAutorisation;
  return profil != 0 && r.Profils.ArticleExiste(profil) &&
         r.Profils.Donnees(profil).AutInternet.AutCahierDeTexte.ToutConsulter;
}

void TUtilitaireHttpCahierDeTextes::RemplirCahierDeTextes(
    TParametresHttpConsultation& AParametres) {
  TRequetes& r = *FRequetes;
  const boost::json::object* parametres = AParametres.FJSONParametres;
  TDateTime premiereDate = 0;
  TDateTime derniereDate = 0;
  TypeDomaine domaine;
  std::string texte;
  if (TJSONUtilitaire::GetVariable(parametres, "Domaine", texte,
                                   TypeHttpVariable::TypeHttpDomaine)) {
    domaine = THttpChaine::StringCourteToTypeDomaine(texte);
    r.Annee.BornesDomaine(domaine, premiereDate, derniereDate);
  } else {
    TJSONUtilitaire::GetDateTime(parametres, "DateDebut", false, premiereDate);
    TJSONUtilitaire::GetDateTime(parametres, "DateFin", false, derniereDate);
    domaine = r.Annee.DomaineEntreDates(premiereDate, derniereDate);
  }
  const TypeGenreEspace espace = AParametres.GenreEspace();
  if (espace == Espace_Professeur || espace == Espace_Academie || espace == Espace_Etablissement)
    RemplirCahierDeTextesProfesseur(AParametres, domaine, derniereDate, premiereDate);
  else
    RemplirCahierDeTextesEleve(AParametres, domaine, derniereDate, premiereDate);
}

void TUtilitaireHttpCahierDeTextes::RemplirCahierDeTextesProfesseur(
    TParametresHttpConsultation& AParametres, const TypeDomaine& ADomaine, TDateTime ADerniereDate,
    TDateTime APremiereDate) {
  TRequetes& r = *FRequetes;
  uint32_t ressource = 0;
  TypeHttpRessource genreHttp = TypeHttpRessource::HttpRessource_Aucune;
  FXmlDonnee.GetNumeroEtGenreJSON(
      TJSONUtilitaire::GetObjet(AParametres.FJSONParametres, "Ressource"), ressource, genreHttp);
  const bool classeOuGroupe = genreHttp == TypeHttpRessource::HttpRessource_Classe ||
                              genreHttp == TypeHttpRessource::HttpRessource_Groupe;
  const TypeGenreRessource genre = genreHttp == TypeHttpRessource::HttpRessource_Groupe
                                       ? TypeGenreRessource::Groupe
                                       : TypeGenreRessource::Classe;
  const auto onglet = static_cast<TypeGenreOngletInternet>(AParametres.Onglet);
  if (onglet == TypeGenreOngletInternet::Onglet_CahierDeTextesClasse) {
    boost::json::array travaux;
    const double premier = std::floor(APremiereDate);
    const double dernier = std::floor(ADerniereDate);
    for (uint32_t travail : r.Travaux) {
      const double jour = std::floor(r.Travaux.Donnees(travail).Date);
      if (!classeOuGroupe || jour < premier || jour > dernier) continue;
      const uint32_t cahier = r.Elements.CahierDeTexteDElement(tGECDT_TravailAFaire, travail);
      if (cahier == 0 || !r.Cahiers.ArticleExiste(cahier)) continue;
      const TypeCahierDeTexte& ligne = r.Cahiers.Donnees(cahier);
      if (ligne.NumeroCours == 0 || !r.Cours.ArticleExiste(ligne.NumeroCours) ||
          !r.Liens
               .CoursDeRessource(genre, ressource, kStatutsCahierDeTextes, ligne.Domaine, {}, false)
               .Contains(ligne.NumeroCours))
        continue;
      AjouterTravailAFaire(AParametres, travaux, true, false, 0, travail);
    }
    AParametres.FJSONReponse["ListeTravauxAFaire"] =
        boost::json::object{{"TravailAFaire", travaux}};
  }
  // Which courses count and whether their homework is listed, by space.
  std::function<bool(uint32_t)> compte = [](uint32_t) { return false; };
  bool avecTravaux = false;
  const auto coursDe = [&](uint32_t AProfesseur) {
    return r.Liens.CoursDeRessource(Professeur, AProfesseur, kStatutsCahierDeTextes, ADomaine, {},
                                    false);
  };
  TypeEnsembleCardinal coursDuProfesseur;
  switch (AParametres.GenreEspace()) {
    case Espace_Professeur: {
      const uint32_t professeur = AParametres.FParametresSession.FNumeroUtilisateur;
      avecTravaux = onglet == TypeGenreOngletInternet::Onglet_CahierDeTexte;
      if (PeutToutConsulter(professeur)) {
        compte = [](uint32_t) { return true; };
      } else {
        coursDuProfesseur = coursDe(professeur);
        compte = [&](uint32_t ACours) { return coursDuProfesseur.Contains(ACours); };
      }
      break;
    }
    case Espace_Academie: {
      const uint32_t professeur = AParametres.NumeroMembre;
      avecTravaux = true;
      if (professeur != 0 && r.Professeurs.ArticleExiste(professeur) &&
          r.Professeurs.Donnees(professeur).ConsultationCDTAutorisee) {
        coursDuProfesseur = coursDe(professeur);
        compte = [&](uint32_t ACours) { return coursDuProfesseur.Contains(ACours); };
      }
      break;
    }
    case Espace_Etablissement:
      compte = [](uint32_t) { return true; };
      break;
    default:
      break;
  }
  boost::json::array cahiers;
  if (classeOuGroupe)
    for (uint32_t cours :
         r.Liens.CoursDeRessource(genre, ressource, kStatutsCahierDeTextes, ADomaine, {}, false))
      if (compte(cours))
        AjouterCahiersDeTextes(AParametres, cahiers, false, avecTravaux, true, 0, ADomaine, cours,
                               0);
  AParametres.FJSONReponse["ListeCahierDeTextes"] =
      boost::json::object{{"CahierDeTextes", cahiers}};
}

void TUtilitaireHttpCahierDeTextes::RemplirCahierDeTextesEleve(
    TParametresHttpConsultation& AParametres, const TypeDomaine& ADomaine, TDateTime ADerniereDate,
    TDateTime APremiereDate) {
  TRequetes& r = *FRequetes;
  const uint32_t eleve = AParametres.NumeroMembre;
  TypeEnsembleCardinal cours;
  if (r.CoursDEleve)
    cours = r.CoursDEleve->CoursDEleveEntreDates(
        eleve, std::floor(APremiereDate), std::floor(ADerniereDate), 0, {Impose, Pose}, {},
        {EnseignementNormal, EnseignementRemplacement, EnseignementAnnule, EnseignementPermanence,
         EnseignementHistorique});
  boost::json::array travaux;
  for (uint32_t travail : TravauxAFaireDEleve(eleve, APremiereDate, ADerniereDate))
    AjouterTravailAFaire(AParametres, travaux, true, false, eleve, travail);
  AParametres.FJSONReponse["ListeTravauxAFaire"] = boost::json::object{{"TravailAFaire", travaux}};
  boost::json::array cahiers;
  for (uint32_t numero : cours)
    AjouterCahiersDeTextes(AParametres, cahiers, false, false, true, eleve, ADomaine, numero, 0);
  AParametres.FJSONReponse["ListeCahierDeTextes"] =
      boost::json::object{{"CahierDeTextes", cahiers}};
  boost::json::object traduction;
  TXmlP::CreerString(traduction, "PourLe", "Pour le");
  TXmlP::CreerString(traduction, "AConsulter", "Documents à consulter");
  AParametres.FJSONReponse["Traduction"] = std::move(traduction);
}

void TUtilitaireHttpCahierDeTextes::AjouterListeTAFAccueil(TParametresHttpConsultation& AParametres,
                                                           boost::json::object& AObjet,
                                                           TDateTime ADerniereDate,
                                                           TDateTime APremiereDate) {
  boost::json::array liste;
  for (uint32_t travail :
       TravauxAFaireDEleve(AParametres.NumeroMembre, APremiereDate, ADerniereDate))
    AjouterTravailAFaireJSON(AParametres, liste, travail);
  AObjet["listeTAF"] = std::move(liste);
}

bool TUtilitaireHttpCahierDeTextes::AvecCahierDeTextesPourCours(
    TParametresHttpConsultation& AParametres, uint32_t ACours, int32_t ASemaine) {
  TRequetes& r = *FRequetes;
  bool candidat = false;
  switch (AParametres.GenreEspace()) {
    case Espace_Professeur: {
      const auto onglet = static_cast<TypeGenreOngletInternet>(AParametres.Onglet);
      if (onglet == TypeGenreOngletInternet::Onglet_Accueil ||
          onglet == TypeGenreOngletInternet::Onglet_EmploiDuTemps ||
          onglet == TypeGenreOngletInternet::Onglet_Saisie_CahierDeTextes ||
          onglet == TypeGenreOngletInternet::Onglet_Affectation_Progression) {
        candidat = true;
      } else if (onglet == TypeGenreOngletInternet::Onglet_EmploiDuTempsClasse) {
        const uint32_t professeur = AParametres.FParametresSession.FNumeroUtilisateur;
        bool toutConsulter = false;
        if (professeur != 0 && r.Professeurs.ArticleExiste(professeur)) {
          const uint32_t profil = r.Professeurs.Donnees(professeur).NumeroAutorisation;
          toutConsulter = profil != 0 && r.Profils.ArticleExiste(profil) &&
                          r.Profils.Donnees(profil).AutInternet.AutCahierDeTexte.ToutConsulter;
        }
        candidat =
            toutConsulter ||
            (professeur != 0 && r.Liens
                                    .CoursDeRessource(Professeur, professeur,
                                                      {EnseignementNormal, EnseignementRemplacement,
                                                       EnseignementAnnule, EnseignementPermanence,
                                                       EnseignementHistorique},
                                                      TypeDomaine::Plein(), {}, false)
                                    .Contains(ACours));
      }
      break;
    }
    case Espace_Academie: {
      const uint32_t professeur = AParametres.NumeroMembre;
      candidat = professeur != 0 && r.Professeurs.ArticleExiste(professeur) &&
                 r.Professeurs.Donnees(professeur).ConsultationCDTAutorisee;
      break;
    }
    default:
      return false;
  }
  return candidat && r.EmploiDuTemps &&
         r.EmploiDuTemps->EstCoursUtilisable(ACours, ASemaine, false, 2);
}

bool TUtilitaireHttpCahierDeTextes::AvecChargeTAF(TParametresHttpConsultation& /*AParametres*/,
                                                  uint32_t ACours, int32_t ASemaine) {
  if (ACours == 0 || !FRequetes->Cours.ArticleExiste(ACours)) return false;
  const TDateTime date = DateHeureDeCoursEnSemaine(ACours, ASemaine);
  return date > 0 && !FChargeTAF->NumerosTAFsCoursPourLaDate(ACours, date).empty();
}

bool TUtilitaireHttpCahierDeTextes::EstCahierDeTextesVisible(
    TParametresHttpConsultation& AParametres, uint32_t ACours, int32_t ASemaine) {
  if (!EspaceDesEleves(AParametres.GenreEspace())) return true;
  return EstVisibleDesEleves(CahierDeTexteDeCoursEnSemaine(ACours, ASemaine));
}

bool TUtilitaireHttpCahierDeTextes::EstVisibleDesEleves(uint32_t ACahier) {
  TRequetes& r = *FRequetes;
  const uint32_t cahier = ACahier;
  if (cahier == 0 || !r.Cahiers.ArticleExiste(cahier)) return false;
  const TypeCahierDeTexte& ligne = r.Cahiers.Donnees(cahier);
  if (ligne.NumeroCours == 0 || !r.Cours.ArticleExiste(ligne.NumeroCours)) return false;
  if (ligne.Publie) return true;
  const TDateTime debut =
      DateHeureDeCoursEnSemaine(ligne.NumeroCours, ligne.Domaine.PremiereSemaine());
  return debut > 0 && FHorloge.Maintenant() >= debut;
}

}  // namespace calvane
