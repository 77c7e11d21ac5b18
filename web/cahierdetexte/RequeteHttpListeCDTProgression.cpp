/*
 * Answers with the progressions of the connected teacher, each as a JSON tree of folders and
 * items. Traiter refuses a request whose two booleans are unreadable, then one whose lesson is not
 * his, and only then collects numbers in listees. The lambdas element, dossierJSON and
 * progressionJSON call one another to build the tree and share the request's locals, among them
 * the lesson's entries that decide what an item says of its use. listees serves again near the
 * end, to keep progressions already sent out of those offered for copy. The progressions go into
 * the JSON reply, while levels, categories and attached documents go into the XML one.
 */
#include "web/cahierdetexte/RequeteHttpListeCDTProgression.h"

#include <algorithm>
#include <boost/json.hpp>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/Requetes_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProgressionProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/cahierdetexte/UtilitaireHttpCahierDeTextes.h"
#include "web/programmes/UtilitaireHttpCacheBaseXi.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"
#include "web/viescolaire/LecteurParametresAppel.h"

namespace calvane {

namespace {

using NA = TXmlNoeudsReponse;
using TProduit = TXmlUtilitaireProduit;

// Contents and homework land in the same "listeElements" array, where a row number alone would not
// tell which table it belongs to; the genre sent with it does.
constexpr int64_t KGenreDossierProgression = 36;
constexpr int64_t KGenreContenuDeCours = 37;
constexpr int64_t KGenreTravailAFaire = 38;
constexpr int64_t KGenreProgression = 39;
// Folders nest a few levels deep; a deeper chain can only be a loop in the links.
constexpr int KProfondeurDossiersMax = 16;

// A required boolean of the parameters: false when missing or neither "true" nor "false".
bool LireBooleenRequis(const TNoeudXml& AParametres, std::string_view ANom, bool& AValeur) {
  // The text must match exactly, so "True" or "1" is refused like a missing node. AValeur is
  // written only on success and keeps the caller's value otherwise.
  const TNoeudXml noeud = NA::Fils(AParametres, ANom);
  if (!noeud) return false;
  const std::string texte = noeud.Texte();
  if (texte != "true" && texte != "false") return false;
  AValeur = texte == "true";
  return true;
}

// One builder per table the reply names rows of.
struct TBuilders {
  // The loop runs over addresses because a braced list cannot hold references; a builder added to
  // the struct must also be added to that list to receive the reply's shared data.
  explicit TBuilders(TBaseXiMrv& ABase, TXmlDonnee& AXml)
      : Progressions(TableDeBase<TXiProgression>(ABase), nullptr),
        Dossiers(TableDeBase<TXiDossierProgression>(ABase), nullptr),
        Contenus(TableDeBase<TXiContenuDeCours>(ABase), nullptr),
        Travaux(TableDeBase<TXiTravailAFaire>(ABase), nullptr),
        Categories(TableDeBase<TXiCategorieCahierDeTexte>(ABase), nullptr),
        Documents(TableDeBase<TXiDocumentJoint>(ABase), nullptr) {
    for (TXmlUtilitaireXi* builder :
         {&Progressions, &Dossiers, &Contenus, &Travaux, &Categories, &Documents})
      builder->SetXmlDonnee(&AXml);
  }
  TXmlUtilitaireXi Progressions, Dossiers, Contenus, Travaux, Categories, Documents;
};

}  // namespace

void TRequeteHttpListeCDTProgression::Traiter(TParametresHttpConsultation& AParametres) {
  bool avecMatiereNiveau = false;
  bool progressionsDeCours = false;
  // Both parameters are required, even when one of them is false: either one missing ends the
  // request.
  if (!LireBooleenRequis(AParametres.FNoeudParametres, "AvecMatiereNiveau", avecMatiereNiveau) ||
      !LireBooleenRequis(AParametres.FNoeudParametres, "ProgressionsDeCours",
                         progressionsDeCours)) {
    // The exception object is handed over, not thrown, so the return below is what stops the
    // method from going on with the two default values.
    FUtilitaires.Divers().TraiterException(EExceptionConsultationHttp("Erreur lecture Xml"),
                                           AParametres);
    return;
  }

  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  TUtilitaireHttpCahierDeTextes& cahiers = FUtilitaires.CahierDeTextes();
  // Taken from the session and not from the parameters, so the lists below are about the connected
  // user whatever the request names.
  const uint32_t professeur = AParametres.FParametresSession.FNumeroUtilisateur;
  auto& tableCours = TableDeBase<TXiCours>(base);
  auto& liensCours = TableDeBase<TXiRelationCoursRessource>(base);
  auto& progressions = TableDeBase<TXiProgression>(base);
  auto& liensProfesseurs = TableDeBase<TXiRelationProgressionProfesseur>(base);
  auto& dossiers = TableDeBase<TXiDossierProgression>(base);
  auto& sousDossiers = TableDeBase<TXiRelationDossierProgression>(base);
  auto& elementsDossiers = TableDeBase<TXiRelationDossierProgressionElement>(base);
  auto& elementsCahiers = TableDeBase<TXiRelationCahierDeTexteElement>(base);
  auto& contenus = TableDeBase<TXiContenuDeCours>(base);
  auto& travaux = TableDeBase<TXiTravailAFaire>(base);
  auto& matieres = TableDeBase<TXiMatiere>(base);
  auto& classes = TableDeBase<TXiClasse>(base);
  auto& groupes = TableDeBase<TXiGroupe>(base);
  auto* requetes = base.Requetes<TRequetesCahierDeTexte>();
  TBuilders b(base, xml);

  TXmlUtilitaireXi utilitaireCours(tableCours, nullptr);
  utilitaireCours.SetXmlDonnee(&xml);
  const TLecteurParametresAppel lecteur(AParametres.FNoeudParametres);
  const uint32_t cours = lecteur.Ligne(&utilitaireCours, "Cours");
  // Zero stands for no week and leaves the domain below empty. A value above 2147483647 becomes
  // negative in the cast and is treated the same way by the tests on semaine > 0.
  uint32_t semaineLue = 0;
  lecteur.Cardinal("NumeroSemaine", semaineLue);
  const auto semaine = static_cast<int32_t>(semaineLue);
  TypeDomaine domaineSemaine;
  if (semaine > 0) domaineSemaine.AjouterSemaine(semaine);
  // A lesson named must be one of the teacher's in that week.
  if (NA::Fils(AParametres.FNoeudParametres, "Cours") &&
      (cours == 0 || semaine <= 0 ||
       !liensCours.RessourcesDeCoursDeGenre(cours, TypeGenreRessource::Professeur, domaineSemaine)
            .Contains(professeur)))
    return;

  // The lesson's entries over every week it is taught, and its entry of the week.
  std::set<uint32_t> cahiersDuCours;
  uint32_t cahierDeLaSemaine = 0;
  // A zero here means that no "Cours" node was sent, since a node that gives no course has already
  // returned above.
  if (cours != 0) {
    for (uint32_t cahier : TableDeBase<TXiCahierDeTexte>(base).CahiersDeCours(cours))
      cahiersDuCours.insert(cahier);
    cahierDeLaSemaine = cahiers.CahierDeTexteDeCoursEnSemaine(cours, semaine);
  }

  // The progressions of interest, each once, in order.
  std::vector<uint32_t> listees;
  // The linear search keeps the order of arrival, which a set would lose. Repeats do occur: if
  // levels 2 and 3 both lead to progression 7, it is added for level 2 and ignored for level 3.
  const auto ajouterProgression = [&](uint32_t AProgression) {
    if (std::find(listees.begin(), listees.end(), AProgression) == listees.end())
      listees.push_back(AProgression);
  };
  // With the flag set but no lesson, neither branch runs and the reply carries an empty
  // "ListeProgressions".
  if (!progressionsDeCours) {
    for (uint32_t progression : liensProfesseurs.ProgressionsDeProfesseur(professeur))
      ajouterProgression(progression);
  } else if (cours != 0) {
    // A set, so that three classes of one level cause a single query for that level further down.
    std::set<uint32_t> niveaux;
    for (uint32_t classe :
         liensCours.RessourcesDeCoursDeGenre(cours, TypeGenreRessource::Classe, domaineSemaine)
             .Items())
      niveaux.insert(classes.NumeroNiveau(classe));
    // A group brings the levels of the classes it draws from, so one that mixes two levels opens
    // the progressions of both.
    if (auto* requetesGroupes = base.Requetes<TRequetesGroupe>())
      for (uint32_t groupe :
           liensCours.RessourcesDeCoursDeGenre(cours, TypeGenreRessource::Groupe, domaineSemaine)
               .Items())
        for (uint32_t classe : requetesGroupes->ClassesDeGroupe(groupe))
          niveaux.insert(classes.NumeroNiveau(classe));
    // The subject comes from the course itself and is the same for each level queried.
    const uint32_t matiere = tableCours.Donnees(cours).NumeroMatiere;
    for (uint32_t niveau : niveaux)
      for (uint32_t progression : liensProfesseurs.ProgressionsDeProfesseurPourNiveauEtMatiere(
               professeur, niveau, matiere))
        ajouterProgression(progression);
  }

  // An item of a folder, with the lesson's entries that use it.
  const auto element = [&](TXmlUtilitaireXi& ABuilder, uint32_t ANumero, const std::string& ATitre,
                           int64_t AGenre, int32_t AOrdre, TypeGenreElementCDT AGenreCDT) {
    // AGenre is the number sent to the client and AGenreCDT the one stored in the link tables. The
    // two must be passed as a matching pair, or the uses looked up below would be those of another
    // kind of item.
    boost::json::object objet = ABuilder.ArticleToJSON(ANumero, ATitre, AGenre, -1, true);
    if (AGenreCDT == tGECDT_TravailAFaire)
      objet["GenreTAF"] = static_cast<int64_t>(travaux.Donnees(ANumero).GenreTAF);
    // The rank belongs to the link and not to the item, so an item placed in two folders can have
    // a different rank in each.
    objet["Ordre"] = AOrdre;
    // Without a lesson the key is left out altogether; with a lesson that never uses the item it
    // is an empty array.
    if (cours != 0) {
      boost::json::array utilisations;
      for (uint32_t lien : elementsCahiers.RelationsDElement(AGenreCDT, ANumero)) {
        const uint32_t cahier = elementsCahiers.Donnees(lien).NumeroCahierDeTexte;
        // An item can be linked to entries of other courses as well; only those gathered in
        // cahiersDuCours for this lesson are reported.
        if (!cahiersDuCours.contains(cahier)) continue;
        boost::json::object utilisation = cahiers.CahierDeTexteToJSON(cahier);
        TProduit::CreerDateTime(utilisation, "Date", requetes ? requetes->DateDuCahier(cahier) : 0,
                                true);
        // Sent only when true, so the client must read a missing key as false. "EstPublic" and
        // "prop" below follow the same rule.
        if (cahier == cahierDeLaSemaine) utilisation["AffecteCours"] = true;
        utilisations.push_back(std::move(utilisation));
      }
      objet["listeElements"] = std::move(utilisations);
    }
    return objet;
  };
  // A folder, its items and, below it, its sub-folders.
  std::function<boost::json::object(uint32_t, int)> dossierJSON = [&](uint32_t ADossier,
                                                                      int AProfondeur) {
    // The lambda is held in a std::function because it calls itself by name, which a variable
    // declared auto could not do inside its own initialiser.
    const TypeDossierProgression& ligne = dossiers.Donnees(ADossier);
    boost::json::object objet =
        b.Dossiers.ArticleToJSON(ADossier, ligne.Titre, KGenreDossierProgression, -1, true);
    objet["Ordre"] = ligne.Ordre;
    // Roots enter at depth 0, so a folder at depth 16 is still written with its items but not its
    // sub-folders. Two folders that contain each other thus give 17 nested levels and then stop,
    // instead of recursing without end.
    if (AProfondeur < KProfondeurDossiersMax)
      for (uint32_t fils : sousDossiers.DossiersFils(ADossier)) {
        // A link can outlive its folder; the test comes before the recursive call because that
        // call reads the row at once.
        if (!dossiers.ArticleExiste(fils)) continue;
        // The subscript creates a null value the first time, which the next line turns into an
        // array. A folder with no existing sub-folder therefore has no "ListeDossiers" key at all.
        boost::json::value& liste = objet["ListeDossiers"];
        if (!liste.is_array()) liste = boost::json::array();
        liste.get_array().push_back(dossierJSON(fils, AProfondeur + 1));
      }
    boost::json::array items;
    for (uint32_t lien : elementsDossiers.RelationsDeDossier(ADossier)) {
      const TypeRelationDossierProgressionElement& relation = elementsDossiers.Donnees(lien);
      const uint32_t numero = relation.NumeroElementCDT;
      // Existence is tested before the title is read from the row. Links of any other genre, links
      // to missing rows, and homework when the option is off are passed over, so the ranks sent
      // may have gaps.
      if (relation.GenreElementCDT == tGECDT_ContenuDeCours && contenus.ArticleExiste(numero))
        items.push_back(element(b.Contenus, numero, contenus.Donnees(numero).Titre,
                                KGenreContenuDeCours, relation.Ordre, tGECDT_ContenuDeCours));
      else if (relation.GenreElementCDT == tGECDT_TravailAFaire &&
               FUtilitaires.AvecTAFsDansProgressions() && travaux.ArticleExiste(numero))
        items.push_back(element(b.Travaux, numero, travaux.Donnees(numero).Titre,
                                KGenreTravailAFaire, relation.Ordre, tGECDT_TravailAFaire));
    }
    // Set even when empty, unlike "ListeDossiers" above.
    objet["listeElements"] = std::move(items);
    return objet;
  };
  const auto progressionJSON = [&](uint32_t AProgression, bool AAvecDossiers) {
    // Serves both the full list and the copies: with AAvecDossiers false the object has no
    // "ListeDossiers" key, and the folders are not walked.
    const TypeProgression& ligne = progressions.Donnees(AProgression);
    boost::json::object objet =
        b.Progressions.ArticleToJSON(AProgression, ligne.Titre, KGenreProgression, -1, true);
    // The subject needs both its builder and its row; when either is missing the key is omitted
    // and the progression is still sent. The level is treated alike.
    if (xml.FMatiere && matieres.ArticleExiste(ligne.NumeroMatiere))
      objet["matiere"] = xml.FMatiere->ArticleToJSON(ligne.NumeroMatiere, {}, -1, -1, true);
    if (xml.FNiveau && xml.FNiveau->Xi().ArticleExiste(ligne.NumeroNiveau))
      objet["niveau"] = xml.FNiveau->ArticleToJSON(ligne.NumeroNiveau, {}, -1, -1, true);
    if (ligne.EstPublic) objet["EstPublic"] = true;
    const std::vector<uint32_t> lies = liensProfesseurs.ProfesseursDeProgression(AProgression);
    // The list is sent only if it says more than "the connected teacher alone". For teacher 5,
    // links {5} give no list, while {5, 8} and {8} both give one; no link at all gives none.
    if (xml.FProfesseur && (lies.size() > 1 || (lies.size() == 1 && lies[0] != professeur))) {
      boost::json::array profs;
      for (uint32_t lie : lies) {
        if (!xml.FProfesseur->Xi().ArticleExiste(lie)) continue;
        boost::json::object prof = xml.FProfesseur->ArticleToJSON(lie, {}, -1, -1, true);
        // Among the linked teachers, only those who own the progression get the mark; the others
        // are sent without it.
        if (liensProfesseurs.EstProprietaire(lie, AProgression)) prof["prop"] = true;
        profs.push_back(std::move(prof));
      }
      objet["listeProfs"] = std::move(profs);
    }
    if (AAvecDossiers) {
      boost::json::array racines;
      for (uint32_t dossier : dossiers.DossiersRacines(AProgression))
        racines.push_back(dossierJSON(dossier, 0));
      objet["ListeDossiers"] = std::move(racines);
    }
    return objet;
  };

  boost::json::array liste;
  // Numbers whose row is missing are dropped from the reply here, though they remain in listees.
  for (uint32_t progression : listees)
    if (progressions.ArticleExiste(progression))
      liste.push_back(progressionJSON(progression, true));
  AParametres.FJSONReponse["ListeProgressions"] = std::move(liste);

  if (avecMatiereNiveau) {
    // The subjects the teacher teaches at each level, by grading service or by course.
    std::map<uint32_t, std::set<uint32_t>> matieresParNiveau;
    const auto ajouter = [&](uint32_t AClasse, uint32_t AGroupe, uint32_t AMatiere) {
      // The class wins when both are given: ajouter(3, 12, 4) uses the level of class 3, and
      // ajouter(0, 12, 4) that of group 12.
      const uint32_t niveau =
          AClasse != 0 ? classes.NumeroNiveau(AClasse) : groupes.NumeroNiveau(AGroupe);
      // The tests come before the subscript, which would otherwise create an empty entry; so a
      // level present in the map has at least one subject.
      if (niveau != 0 && AMatiere != 0 && matieres.ArticleExiste(AMatiere))
        matieresParNiveau[niveau].insert(AMatiere);
    };
    auto& services = TableDeBase<TXiService>(base);
    for (uint32_t service : services.ListerServicesDeProfesseur(professeur))
      ajouter(services.GetClasse(service), services.GetGroupe(service),
              services.GetMatiere(service));
    // Courses complete the services. A subject found both ways at the same level is kept once,
    // thanks to the set.
    for (uint32_t lien :
         liensCours.NumerosDeRessource(TypeGenreRessource::Professeur, professeur)) {
      const uint32_t numero = liensCours.NumeroCoursDeRelation(lien);
      // The relation gives only a number, and the subject is read from the course's row, so
      // relations to a missing course are skipped first.
      if (!tableCours.ArticleExiste(numero)) continue;
      const uint32_t matiere = tableCours.Donnees(numero).NumeroMatiere;
      for (uint32_t classe :
           liensCours.RessourcesDeGenre(numero, TypeGenreRessource::Classe).Items())
        ajouter(classe, 0, matiere);
      for (uint32_t groupe :
           liensCours.RessourcesDeGenre(numero, TypeGenreRessource::Groupe).Items())
        ajouter(0, groupe, matiere);
    }
    const TNoeudXml niveaux = NA::CreerNoeud(AParametres.FNoeud, "ListeNiveaux");
    // The same subjects without their level: one taught at two levels gets two "M" nodes but a
    // single entry here. If either builder is missing this stays empty, and so do the colleagues
    // and the copies built from it.
    std::set<uint32_t> enseignees;
    // Walks the level table and not the map, so that the nodes come in the table's own order;
    // levels the teacher does not teach are skipped.
    if (xml.FNiveau && xml.FMatiere)
      for (uint32_t niveau : xml.FNiveau->Xi()) {
        const auto trouve = matieresParNiveau.find(niveau);
        if (trouve == matieresParNiveau.end()) continue;
        const TNoeudXml noeudNiveau =
            NA::CreerNoeudArticle(*xml.FNiveau, niveaux, "N", niveau, -1, {});
        for (uint32_t matiere : trouve->second) {
          enseignees.insert(matiere);
          const TNoeudXml noeudMatiere =
              NA::CreerNoeudArticle(*xml.FMatiere, noeudNiveau, "M", matiere, -1, {});
          NA::CreerString(noeudMatiere, "Code", matieres.Donnees(matiere).Code);
          NA::CreerInteger(noeudMatiere, "Couleur",
                           static_cast<int32_t>(matieres.CouleurMatiere(matiere)));
        }
      }
    // The colleagues of each subject, in the teachers' sort order.
    boost::json::array profsParMatiere;
    auto* equipes = base.Requetes<TRequetesEquipePedagogique>();
    if (equipes && xml.FProfesseur) {
      std::vector<std::pair<int64_t, boost::json::object>> autres;
      std::map<uint32_t, std::vector<uint32_t>> matieresDesAutres;
      // Each colleague's subjects are fetched once, ahead of the loop over subjects. With 80
      // colleagues and 10 subjects this makes 80 queries, where asking inside that loop would make
      // 800.
      for (uint32_t autre : TableDeBase<TXiProfesseur>(base))
        if (autre != professeur) matieresDesAutres[autre] = equipes->MatieresEnseignees(autre);
      for (uint32_t matiere : enseignees) {
        std::vector<boost::json::object> collegues;
        for (const auto& [autre, sesMatieres] : matieresDesAutres)
          if (std::find(sesMatieres.begin(), sesMatieres.end(), matiere) != sesMatieres.end())
            collegues.push_back(xml.FProfesseur->ArticleToJSON(autre, {}, -1, -2, true));
        // A subject that no colleague teaches is left out, rather than sent with an empty list.
        if (collegues.empty()) continue;
        // The rank is read back from the "P" value already in each object; one that is absent or
        // not a signed integer counts as 0. Equal ranks keep the order of the map, by ascending
        // teacher number, because the sort is stable.
        std::stable_sort(collegues.begin(), collegues.end(), [](const auto& A, const auto& B) {
          const auto rang = [](const boost::json::object& AObjet) {
            const boost::json::value* position = AObjet.if_contains("P");
            return position && position->is_int64() ? position->as_int64() : 0;
          };
          return rang(A) < rang(B);
        });
        boost::json::object objet = xml.FMatiere->ArticleToJSON(matiere, {}, -1, -1, true);
        boost::json::array profs;
        for (auto& collegue : collegues) profs.push_back(std::move(collegue));
        objet["listeProfs"] = std::move(profs);
        profsParMatiere.push_back(std::move(objet));
      }
    }
    // Set even when empty, whereas the key for the copies below appears only if there is something
    // to copy.
    AParametres.FJSONReponse["listeProfsParMatiere"] = std::move(profsParMatiere);
    // Public progressions of those subjects he could copy.
    boost::json::array copies;
    for (uint32_t matiere : enseignees)
      for (uint32_t progression : progressions.ProgressionsDeMatiere(matiere)) {
        // The link to the teacher is tested besides listees because listees may hold only the
        // progressions of one lesson: a progression of his for another level is not in it, yet
        // must not be offered as a copy. One without folders has nothing to copy.
        if (!progressions.EstPublic(progression) ||
            std::find(listees.begin(), listees.end(), progression) != listees.end() ||
            liensProfesseurs.EstProgressionDeProfesseur(progression, professeur) ||
            dossiers.DossiersDeProgression(progression).empty())
          continue;
        copies.push_back(progressionJSON(progression, false));
      }
    if (!copies.empty())
      AParametres.FJSONReponse["listeProgressionsPublicCopie"] = std::move(copies);
  }

  // Categories and documents go only with the teacher's whole list, not with the list narrowed to
  // a lesson.
  if (!progressionsDeCours) {
    auto& categories = TableDeBase<TXiCategorieCahierDeTexte>(base);
    for (uint32_t categorie : categories) {
      const TNoeudXml noeud =
          NA::CreerNoeudArticle(b.Categories, AParametres.FNoeud, "Categorie", categorie, -1,
                                categories.Donnees(categorie).Libelle);
      NA::CreerBoolean(noeud, "Editable", categories.EstModifiable(categorie));
      // The query object answers when there is one; the table's own rule is only the fallback.
      NA::CreerBoolean(noeud, "Supprimable",
                       requetes ? requetes->EstCategorieSupprimable(categorie)
                                : categories.EstSupprimable(categorie));
    }
    auto& documents = TableDeBase<TXiDocumentJoint>(base);
    const TNoeudXml noeudDocuments = NA::CreerNoeud(AParametres.FNoeud, "ListeDocumentsJoints");
    for (uint32_t document : documents.DocumentsDeProfesseur(professeur)) {
      if (!documents.ArticleExiste(document)) continue;
      const TypeDocumentJoint& ligne = documents.Donnees(document);
      NA::CreerNoeudArticle(b.Documents, noeudDocuments, "PieceJointe", document,
                            static_cast<int64_t>(ligne.LienExterne.NatureDocument),
                            ligne.LienExterne.LibellePublie);
    }
  }

  // Optional, and read from the JSON parameters, while the two flags at the top come from the XML
  // ones. It does not depend on either of them.
  bool avecProgrammes = false;
  if (TJSONUtilitaire::GetBoolean(AParametres.FJSONParametres, "avecListeProgrammesNiveaux",
                                  avecProgrammes) &&
      avecProgrammes)
    FUtilitaires.CacheBaseXi().AjouterListeProgrammesNiveaux(AParametres.FJSONReponse);
}

}  // namespace calvane
