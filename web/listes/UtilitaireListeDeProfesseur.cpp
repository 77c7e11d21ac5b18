/*
 * Works out which classes and groups a teacher has in each tab and writes them as nodes of the
 * reply, and also lists subjects and levels in JSON with a mark on those he teaches. For a tab,
 * ClassesCandidates and GroupesCandidats first gather raw numbers from services, principal-teacher
 * links, courses and internships; the Ajouter methods then filter them by the tab's own rules and
 * write what remains. Tabs 45 and 70 go through the pillars first and hang the resources under
 * each one. Tabs 53 and 83 add disciplines under the resource nodes. Methods report whether a
 * resource was written, and RemplirListesProfesseur turns that into the set of tabs.
 */
#include "web/listes/UtilitaireListeDeProfesseur.h"

#include <algorithm>
#include <array>
#include <boost/json/array.hpp>
#include <map>
#include <set>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/stages/Requetes_Stage.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/valeurs/AbreviationGenreEnseignement.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/listes/UtilitaireHttpListe.h"
#include "web/listes/UtilitaireHttpListePeriodesNotation.h"

namespace calvane {

namespace {

using O = TypeGenreOngletInternet;
using N = TXmlNoeudsReponse;

// AjouterDisciplinesLivret puts this text in square brackets in the label of a class service that
// has no correspondence.
constexpr TChaineRessource kSHorsLivretScolaire{"UtilitaireListeDeProfesseur_SHorsLivretScolaire",
                                                97900, "HORS LIVRET SCOLAIRE"};

// Classes and groups share the node name "Classe", so this kind is what separates them in the
// reply. AjouterDisciplinesLivret also receives it to choose between its class and group paths.
constexpr int64_t KGenreClasse = 1;
constexpr int64_t KGenreGroupe = 2;

// The tabs whose resources the teacher's lists look for, in the order they are written; the
// previous years' tab comes last and holds the years instead.
constexpr int KOngletAnneesPrecedentes = 67;
// Tab 0 is absent because RemplirListesProfesseur writes it apart, directly under the parent.
// OngletsAvecListes reads the same table, so a tab added here changes both the lists written and
// the set announced.
constexpr int KOngletsAvecListes[] = {17, 56, 45, 70, 50,
                                      51, 23, 25, 30, 27,
                                      13, 12, 34, 41, 53,
                                      20, 42, 60, 62, 77,
                                      83, 44, 64, 78, KOngletAnneesPrecedentes};

// The tabs whose lists also hold groups.
bool OngletAvecGroupes(O AOnglet) {
  // For a tab missing from this table, such as 12, 34 or 53, AjouterOngletRessources writes
  // classes alone and GroupesCandidats is not asked.
  static constexpr std::array<uint8_t, 15> onglets{0,  17, 23, 25, 29, 30, 42, 45,
                                                   50, 51, 56, 60, 70, 77, 83};
  return std::find(onglets.begin(), onglets.end(), static_cast<uint8_t>(AOnglet)) != onglets.end();
}

bool EstOnglet(O AOnglet, std::initializer_list<int> AOnglets) {
  return std::find(AOnglets.begin(), AOnglets.end(), static_cast<int>(AOnglet)) != AOnglets.end();
}

// The rows the lists read, looked up once per call.
struct TTablesListes {
  // Binds the tables as references, so this object must not outlive the base it was made from.
  // Methods build their own on entry and drop it on return; nothing is kept between calls.
  explicit TTablesListes(TBaseXiMrv& ABase)
      : Classes(TableDeBase<TXiClasse>(ABase)),
        Groupes(TableDeBase<TXiGroupe>(ABase)),
        Parties(TableDeBase<TXiPartieDeClasse>(ABase)),
        ProfsPrincipaux(TableDeBase<TXiRelationClassePP>(ABase)),
        Services(TableDeBase<TXiService>(ABase)),
        Liens(TableDeBase<TXiRelationCoursRessource>(ABase)),
        Composantes(TableDeBase<TXiRelationGroupeComposante>(ABase)),
        Piliers(TableDeBase<TXiPilierDeCompetence>(ABase)),
        ClassesPiliers(TableDeBase<TXiRelationClassePilierDeCompetence>(ABase)),
        Professeurs(TableDeBase<TXiProfesseur>(ABase)),
        Profils(TableDeBase<TXiAutorisationProfesseur>(ABase)),
        Maquettes(TableDeBase<TXiMaquetteReleve>(ABase)),
        Matieres(TableDeBase<TXiMatiere>(ABase)),
        Niveaux(TableDeBase<TXiNiveau>(ABase)),
        Eleves(ABase.RequetesEleve()) {}

  TXiClasse& Classes;
  TXiGroupe& Groupes;
  TXiPartieDeClasse& Parties;
  TXiRelationClassePP& ProfsPrincipaux;
  TXiService& Services;
  TXiRelationCoursRessource& Liens;
  TXiRelationGroupeComposante& Composantes;
  TXiPilierDeCompetence& Piliers;
  TXiRelationClassePilierDeCompetence& ClassesPiliers;
  TXiProfesseur& Professeurs;
  TXiAutorisationProfesseur& Profils;
  TXiMaquetteReleve& Maquettes;
  TXiMatiere& Matieres;
  TXiNiveau& Niveaux;
  // A pointer, unlike the tables, since it can be null. Code that uses it tests it first and
  // otherwise goes on as if there were no pupils.
  TRequetesEleve* Eleves;

  // The teacher's web rights; the empty profile when he has none.
  TypeAutorisationModeEnseignant Droits(uint32_t AProfesseur) {
    // The request object is local, so the rights are returned by value rather than as the pointer
    // BlocProf gives. Callers may keep them after this method ends.
    TRequetesAutorisation autorisations(Profils, Professeurs);
    const TypeAutorisationModeEnseignant* bloc =
        autorisations.BlocProf(AProfesseur, TypeLectureDroitProf::W, kGenreApplicationWeb);
    return bloc ? *bloc : TypeAutorisationModeEnseignant{};
  }

  // The teacher's competence right on a pillar, by the pillar's rank in the common base.
  bool DroitPilier(const TypeAutorisationCompetence& ADroits, uint32_t APilier) {
    // The first test that matches decides, so the order counts if a pillar answers to several.
    // Mathematics and CSCT share the right SaisirPilier3. A pillar that matches none of the named
    // ones is granted only if it was created by a user and the teacher holds SaisirPilierPerso;
    // number 0 or an unknown pillar gives no right.
    if (APilier == 0 || !Piliers.ArticleExiste(APilier)) return false;
    if (Piliers.EstPilierLANGFRANC(APilier)) return ADroits.SaisirPilier1;
    if (Piliers.EstPilierLVEA2(APilier)) return ADroits.SaisirNiveauA2;
    if (Piliers.EstPilierMATH(APilier) || Piliers.EstPilierCSCT(APilier))
      return ADroits.SaisirPilier3;
    if (Piliers.EstPilierINFCOM(APilier)) return ADroits.SaisirPilier4;
    if (Piliers.EstPilierHUMAN(APilier)) return ADroits.SaisirPilier5;
    if (Piliers.EstPilierCIVIQ(APilier)) return ADroits.SaisirPilier6;
    if (Piliers.EstPilierAUTOINI(APilier)) return ADroits.SaisirPilier7;
    return Piliers.Donnees(APilier).OrigineCreation == OCPIL_Utilisateur &&
           ADroits.SaisirPilierPerso;
  }

  // A pillar number of 0 means "any pillar": the answer is then whether the class has a relation
  // at all. Callers that need one definite pillar must therefore rule out 0 before asking.
  bool ClasseAvecPilier(uint32_t AClasse, uint32_t APilier) {
    for (uint32_t relation : ClassesPiliers) {
      const TypeRelationClassePilierDeCompetence& lien = ClassesPiliers.Donnees(relation);
      if (lien.NumeroClasse == AClasse &&
          (APilier == 0 || lien.NumeroPilierDeCompetence == APilier))
        return true;
    }
    return false;
  }

  // The classes and groups of the teacher's courses over every week (every status but the
  // class councils); a class part counts for its class.
  void RessourcesDeCours(uint32_t AProfesseur, std::set<uint32_t>* AClasses,
                         std::set<uint32_t>* AGroupes) {
    const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementRemplacement,
                                     EnseignementAnnule, EnseignementPermanence,
                                     EnseignementHistorique};
    for (uint32_t cours :
         Liens.CoursDeRessource(Professeur, AProfesseur, statuts, TypeDomaine::Plein(), {}, true)) {
      // Either set may be null, and that half of the work is then skipped. The numbers are added
      // to what the set already holds, which lets the candidate methods merge courses with
      // services.
      if (AClasses) {
        for (uint32_t classe : Liens.RessourcesDeGenre(cours, Classe)) AClasses->insert(classe);
        // A part is replaced by the number of its class. For instance a course given to part 8 of
        // class 3 adds 3, and a second course given to the whole of class 3 adds nothing more.
        for (uint32_t partie : Liens.RessourcesDeGenre(cours, PartieDivision))
          if (Parties.ArticleExiste(partie)) AClasses->insert(Parties.Donnees(partie).NumeroClasse);
      }
      if (AGroupes)
        for (uint32_t groupe : Liens.RessourcesDeGenre(cours, Groupe)) AGroupes->insert(groupe);
    }
  }

  std::vector<uint32_t> ElevesSurAnnee(TypeGenreRessource AGenre, uint32_t ARessource) {
    // Without the pupil requests the resource simply looks empty, so callers need no test of their
    // own before looping.
    if (!Eleves) return {};
    return Eleves->ElevesDeRessourceSurAnnee(AGenre, ARessource, 0).GetItems();
  }
};

// Whether the teacher may see one of the internships of the class's or group's pupils: the
// rule the tab's list of pupils applies to each of them, with the resource's teaching team.
bool RessourceAvecStageVisible(TBaseXiMrv& ABase, uint32_t ARessource, TypeGenreRessource AGenre,
                               uint32_t AProfesseur) {
  // If the internship requests are not available the answer is false, and tab 42 then shows
  // neither classes nor groups.
  TRequetesStage* stages = ABase.Requetes<TRequetesStage>();
  return stages && stages->ProfesseurVoitStagesDeRessource(ARessource, AGenre, AProfesseur);
}

}  // namespace

std::string TUtilitaireListeDeProfesseur::TexteService(uint32_t AService,
                                                       const std::string& ASeparateur) const {
  // Joins the names in the order class, group, teacher, leaving out those whose row does not
  // exist. The separator is added only when some text precedes it, so nothing starts with one:
  // class "3A" without group and teacher "PROF" give "3A/PROF" with "/", and a group "GR1" alone
  // gives "GR1". An unknown service gives an empty text.
  TTablesListes t(FBaseXi);
  if (!t.Services.ArticleExiste(AService)) return {};
  const TypeService& service = t.Services.Donnees(AService);
  std::string texte;
  if (t.Classes.ArticleExiste(service.NumeroClasse))
    texte = t.Classes.Donnees(service.NumeroClasse).Nom;
  if (t.Groupes.ArticleExiste(service.NumeroGroupe)) {
    if (!texte.empty()) texte += ASeparateur;
    texte += t.Groupes.Donnees(service.NumeroGroupe).NomCALVANE;
  }
  if (t.Professeurs.ArticleExiste(service.NumeroProfesseur)) {
    if (!texte.empty()) texte += ASeparateur;
    texte += t.Professeurs.Donnees(service.NumeroProfesseur).Nom;
  }
  return texte;
}

void TUtilitaireListeDeProfesseur::RemplirListesProfesseur(uint32_t AProfesseur,
                                                           const TNoeudXml& AParent,
                                                           TypeEnsembleOngletsInternet& AOnglets,
                                                           TypeGenreEspace AEspace) {
  // The set is emptied first, so what the caller had in it does not count; at the end it holds
  // just the tabs for which something was written.
  AOnglets = TypeEnsembleOngletsInternet();
  TTablesListes t(FBaseXi);
  // This first list does not depend on the teacher: it holds the classes and groups of the whole
  // base, except the two rows that stand for "no class" and "no group".
  const TNoeudXml base = N::CreerNoeud(AParent, "ListeClassesBase");
  if (FXmlDonnee.FClasse)
    for (uint32_t classe : t.Classes)
      if (classe != t.Classes.NumeroClasseVide)
        N::CreerNoeudArticle(*FXmlDonnee.FClasse, base, "Classe", classe, KGenreClasse);
  if (FXmlDonnee.FGroupe)
    for (uint32_t groupe : t.Groupes)
      if (groupe != t.Groupes.NumeroGroupeVide)
        N::CreerNoeudArticle(*FXmlDonnee.FGroupe, base, "Classe", groupe, KGenreGroupe);

  // Tab 0 has no node of its own, so its resources go directly under AParent. The result is
  // dropped on purpose of the loop below: tab 0 is not part of the set.
  AjouterOngletRessources(AProfesseur, O::Onglet_General_Racine, AEspace, AParent);
  for (int onglet : KOngletsAvecListes) {
    // The previous years are not resources of the teacher. They are written after the loop by
    // FListe, which also keeps them last.
    if (onglet == KOngletAnneesPrecedentes) continue;
    const O genre = static_cast<O>(onglet);
    // Tabs 45 and 70 need a pillar level between the tab and its resources; the others list
    // resources directly.
    const bool avecRessource = EstOnglet(genre, {45, 70})
                                   ? AjouterOngletPiliers(AProfesseur, AParent, genre)
                                   : AjouterOngletRessources(AProfesseur, genre, AEspace, AParent);
    // A tab node may have been created and stayed empty. The set, not the presence of the node,
    // tells whether the tab has something to show.
    if (avecRessource) AOnglets.Inclure(static_cast<uint8_t>(onglet));
  }
  if (FListe.AjouterListeAnneesPrecedentes(AParent)) AOnglets.Inclure(KOngletAnneesPrecedentes);
}

// Gives the tabs that can have lists, without looking at a teacher. The set filled by
// RemplirListesProfesseur is a subset of this one.
TypeEnsembleOngletsInternet TUtilitaireListeDeProfesseur::OngletsAvecListes() {
  TypeEnsembleOngletsInternet onglets;
  for (int onglet : KOngletsAvecListes) onglets.Inclure(static_cast<uint8_t>(onglet));
  return onglets;
}

bool TUtilitaireListeDeProfesseur::AjouterOngletRessources(uint32_t AProfesseur, O AOnglet,
                                                           TypeGenreEspace AEspace,
                                                           const TNoeudXml& AParent,
                                                           uint32_t APilier) {
  TNoeudXml noeud = AParent;
  // In these three tabs, and in Espace_Etablissement, the resources go straight into the node
  // passed by the caller. Otherwise a tab node is created before anything is known about its
  // content, and it stays even when no class or group follows.
  if (!EstOnglet(AOnglet, {0, 45, 70}) && AEspace != Espace_Etablissement)
    noeud = N::CreerNoeud(AParent, "Onglet", static_cast<int64_t>(AOnglet));
  bool avecRessource = AjouterClassesDeProfesseur(AProfesseur, AOnglet, AEspace, noeud, APilier);
  // The groups are asked for whether or not a class was found, since the call also writes them.
  // Classes thus come before groups under the node.
  if (OngletAvecGroupes(AOnglet) &&
      AjouterGroupesDeProfesseur(AProfesseur, AOnglet, AEspace, noeud, APilier))
    avecRessource = true;
  return avecRessource;
}

// Returns raw numbers: the set removes duplicates and sorts them, which fixes the order of the
// nodes, but it may still hold the empty class or a number without a row. Users of the result must
// check both.
std::set<uint32_t> TUtilitaireListeDeProfesseur::ClassesCandidates(uint32_t AProfesseur,
                                                                   O AOnglet) const {
  TTablesListes t(FBaseXi);
  const TypeAutorisationModeEnseignant droits = t.Droits(AProfesseur);
  const int onglet = static_cast<int>(AOnglet);
  // Two tabs can open up to the whole class table: 42 when his consultation of pupils is not
  // limited, and 60 with AccesZAVClasses. The teacher's own links then have nothing to add and are
  // not read.
  const bool toutesClasses = (onglet == 42 && !droits.AutStage.LimiterConsultEleves) ||
                             (onglet == 60 && droits.AccesZAVClasses);
  std::set<uint32_t> candidates;
  if (toutesClasses) {
    for (uint32_t classe : t.Classes) candidates.insert(classe);
  } else {
    for (uint32_t classe : t.ProfsPrincipaux.ClassesDeProfesseurPrincipal(AProfesseur))
      candidates.insert(classe);
    for (uint32_t service : t.Services.ListerServicesDeProfesseur(AProfesseur)) {
      const TypeService& article = t.Services.Donnees(service);
      // In tab 56 a service tied to a group does not bring its class in; the group itself is
      // picked up by GroupesCandidats.
      if (onglet == 56 && article.NumeroGroupe != 0) continue;
      // 0 stands for no class. A service with class 12 and group 0 adds 12, while one with class 0
      // and group 7 adds nothing here and leaves 7 to GroupesCandidats.
      if (article.NumeroClasse != 0) candidates.insert(article.NumeroClasse);
    }
    // In tabs 0 and 60 a class also counts when the teacher merely has a course with it, without
    // any service.
    if (EstOnglet(AOnglet, {0, 60})) t.RessourcesDeCours(AProfesseur, &candidates, nullptr);
    // For internships, the classes of the pupils whose internship he follows are added, even if he
    // does not teach them. Rows that no longer exist and pupils without a class are skipped.
    if (onglet == 42 && t.Eleves) {
      auto& stages = TableDeBase<TXiStage>(FBaseXi);
      auto& suivis = TableDeBase<TXiRelationStageProfesseur>(FBaseXi);
      for (uint32_t stage : suivis.StagesDeProfesseur(AProfesseur)) {
        if (!stages.ArticleExiste(stage)) continue;
        const uint32_t classe = t.Eleves->ClasseDEleveSurAnnee(stages.Donnees(stage).NumeroEleve);
        if (classe != 0) candidates.insert(classe);
      }
    }
  }
  return candidates;
}

bool TUtilitaireListeDeProfesseur::AjouterClassesDeProfesseur(uint32_t AProfesseur, O AOnglet,
                                                              TypeGenreEspace /*AEspace*/,
                                                              const TNoeudXml& AParent,
                                                              uint32_t APilier) {
  TTablesListes t(FBaseXi);
  const TypeAutorisationModeEnseignant droits = t.Droits(AProfesseur);
  const int onglet = static_cast<int>(AOnglet);
  // Tabs 12, 13 and 70 are kept to the classes where he is principal teacher unless the matching
  // right lifts the limit. Tab 27 keeps it whatever his rights are.
  const bool seulementPrincipal = (EstOnglet(AOnglet, {12, 13}) && !droits.AccesToutBulletin) ||
                                  onglet == 27 ||
                                  (onglet == 70 && !droits.AutCompetence.AccesBilanClasse);
  const std::set<uint32_t> candidates = ClassesCandidates(AProfesseur, AOnglet);
  // Tabs 50 and 51 are bound to the INFCOM pillar, so APilier is ignored there. Elsewhere the
  // caller's pillar is used, which matters for tabs 45 and 70.
  const uint32_t pilier = EstOnglet(AOnglet, {50, 51}) ? t.Piliers.PilierINFCOM() : APilier;
  bool ecrit = false;
  for (uint32_t classe : candidates) {
    // The candidates are unchecked, so missing rows and the empty class are dropped before a test
    // below reads the class.
    if (!t.Classes.ArticleExiste(classe) || classe == t.Classes.NumeroClasseVide) continue;
    if (seulementPrincipal && !t.ProfsPrincipaux.EstProfesseurPrincipal(AProfesseur, classe))
      continue;
    if (EstOnglet(AOnglet, {34, 53}) && !t.Classes.EstClasseDeTroisieme(classe)) continue;
    if (onglet == 56 && !t.ClasseAvecPilier(classe, 0)) continue;
    // Pillar 0 must be refused before the call: ClasseAvecPilier would take it as "any pillar" and
    // keep classes that do not follow the one wanted.
    if (EstOnglet(AOnglet, {45, 50, 51, 70}) &&
        (pilier == 0 || !t.ClasseAvecPilier(classe, pilier)))
      continue;
    // This test also applies when ClassesCandidates returned the whole table, so a wide right on
    // tab 42 still shows just the classes with an internship he may see.
    if (onglet == 42 &&
        !RessourceAvecStageVisible(FBaseXi, classe, TypeGenreRessource::Classe, AProfesseur))
      continue;
    // Tab 30 is about appreciations, so the class needs an existing report template that displays
    // them. A class without a template is left out.
    if (onglet == 30) {
      const uint32_t maquette = t.Classes.NumeroMaquetteReleve(classe);
      if (!t.Maquettes.ArticleExiste(maquette) ||
          !t.Maquettes.Donnees(maquette).AfficherAppreciations)
        continue;
    }
    // Without the class label helper nothing can be written; the result stays false and the tab is
    // not announced.
    if (!FXmlDonnee.FClasse) continue;
    const TNoeudXml noeud =
        N::CreerNoeudArticle(*FXmlDonnee.FClasse, AParent, "Classe", classe, KGenreClasse);
    ecrit = true;
    // The class node has to exist first, because periods and disciplines are attached to it. The
    // class counts as written even when these calls add nothing beneath it.
    if (onglet == 0) FPeriodes.AjouterPeriodesDeClasse(noeud, classe, true);
    if (onglet == 53) AjouterDisciplinesBrevet(AProfesseur, noeud, classe);
    if (onglet == 83) AjouterDisciplinesLivret(AProfesseur, noeud, classe, KGenreClasse);
  }
  return ecrit;
}

// Like ClassesCandidates, returns a sorted set of unchecked numbers that may hold the empty group.
std::set<uint32_t> TUtilitaireListeDeProfesseur::GroupesCandidats(uint32_t AProfesseur,
                                                                  O AOnglet) const {
  const int onglet = static_cast<int>(AOnglet);
  TTablesListes t(FBaseXi);
  const TypeAutorisationModeEnseignant droits = t.Droits(AProfesseur);
  std::set<uint32_t> candidats;
  // Only tab 60 opens to all groups. Tab 42 has no such opening here, even when ClassesCandidates
  // gives it every class: its groups come from his services and from the classes where he is
  // principal teacher.
  if (onglet == 60 && droits.AccesZAVClasses) {
    for (uint32_t groupe : t.Groupes) candidats.insert(groupe);
  } else {
    for (uint32_t service : t.Services.ListerServicesDeProfesseur(AProfesseur)) {
      const uint32_t groupe = t.Services.Donnees(service).NumeroGroupe;
      if (groupe != 0) candidats.insert(groupe);
    }
    // In these tabs a principal teacher also gets the groups that have one of his classes as a
    // component, even if he does not teach them. Tabs such as 56 or 77 go by his services alone.
    if (EstOnglet(AOnglet, {0, 17, 23, 25, 30, 42, 60, 83}))
      for (uint32_t classe : t.ProfsPrincipaux.ClassesDeProfesseurPrincipal(AProfesseur))
        for (uint32_t groupe :
             t.Composantes.GroupesDeComposante(TypeGenreRessource::Classe, classe))
          candidats.insert(groupe);
    if (EstOnglet(AOnglet, {0, 17, 60})) t.RessourcesDeCours(AProfesseur, nullptr, &candidats);
  }
  return candidats;
}

// Asks the same candidate methods as tab 0, so the answer matches the resources listed there:
// services, principal-teacher links and courses all count. AGroupe chooses the table in which
// ARessource is read, so the same number can give two different answers.
bool TUtilitaireListeDeProfesseur::EstRessourceDuProfesseur(uint32_t AProfesseur, bool AGroupe,
                                                            uint32_t ARessource) const {
  TTablesListes t(FBaseXi);
  if (AGroupe) {
    if (!t.Groupes.ArticleExiste(ARessource) || ARessource == t.Groupes.NumeroGroupeVide)
      return false;
    return GroupesCandidats(AProfesseur, O::Onglet_General_Racine).contains(ARessource);
  }
  if (!t.Classes.ArticleExiste(ARessource) || ARessource == t.Classes.NumeroClasseVide)
    return false;
  return ClassesCandidates(AProfesseur, O::Onglet_General_Racine).contains(ARessource);
}

bool TUtilitaireListeDeProfesseur::AjouterGroupesDeProfesseur(uint32_t AProfesseur, O AOnglet,
                                                              TypeGenreEspace /*AEspace*/,
                                                              const TNoeudXml& AParent,
                                                              uint32_t APilier) {
  const int onglet = static_cast<int>(AOnglet);
  // These tabs concern classes alone. OngletAvecGroupes already leaves them out, and this test
  // gives the same answer to a caller that comes here directly.
  if (EstOnglet(AOnglet, {12, 13, 27})) return false;
  TTablesListes t(FBaseXi);
  const std::set<uint32_t> candidats = GroupesCandidats(AProfesseur, AOnglet);
  const uint32_t pilier = EstOnglet(AOnglet, {50, 51}) ? t.Piliers.PilierINFCOM() : APilier;
  bool ecrit = false;
  for (uint32_t groupe : candidats) {
    if (!t.Groupes.ArticleExiste(groupe) || groupe == t.Groupes.NumeroGroupeVide) continue;
    // Pillars are linked to classes, not to groups, so a group is judged by its component classes
    // and one that fits is enough. With components 4 and 9, of which only 9 follows the pillar,
    // the group is kept. A group without component classes fails every such test.
    const std::vector<uint32_t> classes = t.Composantes.ClassesComposantesDeGroupe(groupe);
    auto uneClasse = [&](auto APredicat) {
      return std::any_of(classes.begin(), classes.end(), APredicat);
    };
    if (onglet == 56 &&
        !uneClasse([&](uint32_t AClasse) { return t.ClasseAvecPilier(AClasse, 0); }))
      continue;
    // As for classes, pillar 0 is refused before ClasseAvecPilier could read it as "any pillar".
    if (EstOnglet(AOnglet, {45, 50, 51, 70}) && (pilier == 0 || !uneClasse([&](uint32_t AClasse) {
                                                   return t.ClasseAvecPilier(AClasse, pilier);
                                                 })))
      continue;
    if (onglet == 42 &&
        !RessourceAvecStageVisible(FBaseXi, groupe, TypeGenreRessource::Groupe, AProfesseur))
      continue;
    // The group's template is not looked up directly; the search goes through its pupils to their
    // classes of the year. One class whose template shows appreciations is enough. A group without
    // pupils, or a base without pupil requests, is left out of tab 30.
    if (onglet == 30) {
      bool avecAppreciations = false;
      if (t.Eleves)
        for (uint32_t eleve : t.ElevesSurAnnee(TypeGenreRessource::Groupe, groupe))
          for (uint32_t classe : t.Eleves->ClassesDEleveSurAnnee(eleve)) {
            const uint32_t maquette = t.Classes.NumeroMaquetteReleve(classe);
            if (t.Maquettes.ArticleExiste(maquette) &&
                t.Maquettes.Donnees(maquette).AfficherAppreciations)
              avecAppreciations = true;
          }
      if (!avecAppreciations) continue;
    }
    // As for classes, a missing label helper leaves the result false.
    if (!FXmlDonnee.FGroupe) continue;
    const TNoeudXml noeud =
        N::CreerNoeudArticle(*FXmlDonnee.FGroupe, AParent, "Classe", groupe, KGenreGroupe);
    ecrit = true;
    if (onglet == 0) FPeriodes.AjouterPeriodesDeGroupe(noeud, groupe, true);
    if (onglet == 83) AjouterDisciplinesLivret(AProfesseur, noeud, groupe, KGenreGroupe);
  }
  return ecrit;
}

bool TUtilitaireListeDeProfesseur::AjouterOngletPiliers(uint32_t AProfesseur,
                                                        const TNoeudXml& AParent, O AOnglet) {
  TTablesListes t(FBaseXi);
  const TypeAutorisationModeEnseignant droits = t.Droits(AProfesseur);
  // Created before the rights are examined, so the tab node is present even for a teacher without
  // any pillar right; the return value tells whether it holds something.
  const TNoeudXml onglet = N::CreerNoeud(AParent, "Onglet", static_cast<int64_t>(AOnglet));
  TXmlUtilitaireLibelle<TXiPilierDeCompetence, &TypePilierDeCompetence::Libelle> utilitaire(
      t.Piliers, FXmlDonnee);
  bool garde = false;
  for (uint32_t pilier : t.Piliers.PiliersParOrdre()) {
    // CSCT is left out before the rights are consulted, although DroitPilier would grant it with
    // the mathematics right.
    if (!t.Piliers.ArticleExiste(pilier) || t.Piliers.EstPilierCSCT(pilier) ||
        !t.DroitPilier(droits.AutCompetence, pilier))
      continue;
    const TNoeudXml noeud = N::CreerNoeudArticle(utilitaire, onglet, "Pilier", pilier, -1, {},
                                                 t.Piliers.Donnees(pilier).Ordre);
    N::CreerBoolean(noeud, "AvecService", t.Piliers.EstPilierLVEA2(pilier));
    // The resources attach themselves to the pillar node, so it has to be written before it is
    // known whether any exist. That is why an empty one is removed afterwards instead of never
    // being created.
    bool avecRessource =
        AjouterClassesDeProfesseur(AProfesseur, AOnglet, Espace_Professeur, noeud, pilier);
    if (OngletAvecGroupes(AOnglet) &&
        AjouterGroupesDeProfesseur(AProfesseur, AOnglet, Espace_Professeur, noeud, pilier))
      avecRessource = true;
    if (avecRessource) {
      garde = true;
    } else {
      // A pillar without resource goes; the tab node stays, possibly empty.
      TNoeudXml parent = noeud.Parent();
      parent.RetirerFils(noeud);
    }
  }
  return garde;
}

// Starts from the pupils to find which exams the class sits, then from the teacher's services to
// find which meta-subjects he teaches there. It finally writes the meta-subjects of those exams
// that he teaches, or all of them for a principal teacher with the matching right.
void TUtilitaireListeDeProfesseur::AjouterDisciplinesBrevet(uint32_t AProfesseur,
                                                            const TNoeudXml& AClasse,
                                                            uint32_t AClasseNum) {
  TTablesListes t(FBaseXi);
  auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
  auto& examens = TableDeBase<TXiRelationExamenScolaireMetaMatiere>(FBaseXi);
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(FBaseXi);
  const std::vector<uint32_t> elevesClasse =
      t.ElevesSurAnnee(TypeGenreRessource::Classe, AClasseNum);
  // A vector rather than a set: exams stay in the order in which the pupils bring them up, and
  // that order decides the order of the disciplines. Number 0 means that the pupil has no exam.
  std::vector<uint32_t> examensClasse;
  for (uint32_t eleve : elevesClasse) {
    if (!eleves.ArticleExiste(eleve)) continue;
    const uint32_t examen = eleves.Donnees(eleve).NumeroExamenScolaire;
    if (examen != 0 &&
        std::find(examensClasse.begin(), examensClasse.end(), examen) == examensClasse.end())
      examensClasse.push_back(examen);
  }
  const TypeAutorisationModeEnseignant droits = t.Droits(AProfesseur);
  // Both conditions are needed. The right to change the appreciations of other teachers has no
  // effect in a class where he is not principal teacher.
  const bool principalModifiant = droits.AutProfPrincipal.ModifAppAutresProfs &&
                                  t.ProfsPrincipaux.EstProfesseurPrincipal(AProfesseur, AClasseNum);
  // The meta-subjects the teacher teaches to a pupil of the class, by his services' subjects.
  std::set<uint32_t> enseignees;
  for (uint32_t service : t.Services.ListerServicesDeProfesseur(AProfesseur)) {
    const TypeService& article = t.Services.Donnees(service);
    // A service counts if it is given to the class itself, or to a group with at least one of its
    // pupils. If the class has pupils 101 and 102 and the group has 102 and 205, the shared pupil
    // 102 is enough.
    const bool pourLaClasse =
        article.NumeroClasse == AClasseNum ||
        (article.NumeroGroupe != 0 && t.Eleves &&
         std::any_of(elevesClasse.begin(), elevesClasse.end(), [&](uint32_t AEleve) {
           return t.Eleves
               ->ElevesDeRessourceSurAnnee(TypeGenreRessource::Groupe, article.NumeroGroupe, 0)
               .Contains(AEleve);
         }));
    // The exam relations name meta-subjects, so the service's subject is converted here to make
    // the two comparable below.
    if (pourLaClasse)
      enseignees.insert(t.Matieres.NumeroMetaMatiere(t.Services.GetMatiere(service)));
  }
  TXmlUtilitaireLibelle<TXiMetaMatiere, &TypeMetaMatiere::LibelleLong> utilitaire(metaMatieres,
                                                                                  FXmlDonnee);
  std::set<uint32_t> prises;
  for (uint32_t examen : examensClasse)
    for (uint32_t relation : examens) {
      const TypeRelationExamenScolaireMetaMatiere& lien = examens.Donnees(relation);
      // A relation is left out when it is both optional and not calculated; one of the two alone
      // does not exclude it.
      if (lien.NumeroExamenScolaire != examen || (lien.Facultatif && lien.NonCalculee)) continue;
      // The number is recorded before the two tests that follow, which is harmless because their
      // outcome does not depend on the exam. It comes after the optional test on purpose of order:
      // a meta-subject passed over in one exam can still be taken from another.
      if (!prises.insert(lien.NumeroMetaMatiere).second) continue;
      if (!principalModifiant && !enseignees.contains(lien.NumeroMetaMatiere)) continue;
      std::string libelle;
      // If no label can be had, the discipline is not written at all rather than shown without a
      // name.
      if (!FPeriodes.LibelleMetaMatiere(lien.NumeroMetaMatiere, false, libelle)) continue;
      N::CreerNoeudArticle(utilitaire, AClasse, "DisciplineBrevet", lien.NumeroMetaMatiere, -1,
                           libelle);
    }
}

// Writes one row with its service as a child node. For rows outside the booklet the caller passes
// meta-subject 0 and ALibelle is what names the row.
void TUtilitaireListeDeProfesseur::AjouterDisciplineLivret(const TNoeudXml& AParent,
                                                           uint32_t AMetaMatiere, bool AHorsLivret,
                                                           TypeGenreEnseignement AGenreEnseignement,
                                                           const std::string& ALibelle,
                                                           uint32_t AService) {
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(FBaseXi);
  TXmlUtilitaireLibelle<TXiMetaMatiere, &TypeMetaMatiere::Libelle> utilitaire(metaMatieres,
                                                                              FXmlDonnee);
  const TNoeudXml noeud =
      N::CreerNoeudArticle(utilitaire, AParent, "DisciplineLivret", AMetaMatiere, -1, ALibelle);
  N::CreerInteger(noeud, "TypeEnseignement", static_cast<int32_t>(AGenreEnseignement));
  N::CreerBoolean(noeud, "HorsLivret", AHorsLivret);
  auto& services = TableDeBase<TXiService>(FBaseXi);
  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&FXmlDonnee);
  // The service is labelled by its class, group and teacher joined with "/", with the missing ones
  // left out.
  N::CreerNoeudArticle(utilitaireService, noeud, "Service", AService, -1,
                       TexteService(AService, "/"));
}

// Works in three steps: gather the services of the resource, decide whether a stream of studies
// applies (avecFiliere), then write rows for each service from its correspondences. Classes and
// groups differ in all three steps, and the last step can still change avecFiliere.
void TUtilitaireListeDeProfesseur::AjouterDisciplinesLivret(uint32_t AProfesseur,
                                                            const TNoeudXml& ARessource,
                                                            uint32_t ARessourceNum, int AGenre) {
  TTablesListes t(FBaseXi);
  auto& correspondances = TableDeBase<TXiCorrespondanceLivretScolaire>(FBaseXi);
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(FBaseXi);
  const bool estClasse = AGenre == KGenreClasse;
  // The services of the resource, class-and-group services standing for their parents.
  std::set<uint32_t> services;
  // A class-and-group service is replaced by its parent, and the set merges those with the same
  // one: if 31 and 32 both have parent 30, a single 30 remains. When the parent number is 0
  // nothing is added.
  auto ajouter = [&](uint32_t AService) {
    if (t.Services.ArticleExiste(AService) &&
        TXiService::AClasseEtGroupe(t.Services.Donnees(AService)))
      AService = t.Services.GetServicePere(AService);
    if (AService != 0) services.insert(AService);
  };
  if (estClasse) {
    for (uint32_t service : t.Services.ListerServicesDeClasse(ARessourceNum, true))
      ajouter(service);
    // A principal teacher of the class, or one with AccesServiceAutreProfs, keeps all the
    // services. The restriction exists for classes only; the group path below does not apply it.
    if (!t.ProfsPrincipaux.EstProfesseurPrincipal(AProfesseur, ARessourceNum) &&
        !t.Droits(AProfesseur).AccesServiceAutreProfs) {
      // Only the teacher's own services remain; his services without a parent count as
      // themselves.
      std::set<uint32_t> siens;
      for (uint32_t service : t.Services.ListerServicesDeProfesseur(AProfesseur)) {
        // The class's services were brought to their parents above, so his own must be too, or the
        // two sets would not meet. His service 31 with parent 30 is compared as 30.
        const uint32_t pere = t.Services.GetServicePere(service);
        siens.insert(pere != 0 ? pere : service);
      }
      std::set<uint32_t> restants;
      // set_intersection needs both ranges sorted, which std::set guarantees. The result goes into
      // a separate set because the inputs must not change while they are read.
      std::set_intersection(services.begin(), services.end(), siens.begin(), siens.end(),
                            std::inserter(restants, restants.end()));
      services = std::move(restants);
    }
  } else {
    // Two sources are merged: the services of the component classes that name this group, then the
    // services of the group itself. One found by both ways appears once in the set.
    for (uint32_t classe : t.Composantes.ClassesComposantesDeGroupe(ARessourceNum))
      for (uint32_t service : t.Services.ListerServicesDeClasse(classe, true))
        if (t.Services.GetGroupe(service) == ARessourceNum) ajouter(service);
    for (uint32_t service : t.Services.ListerServicesDeGroupe(ARessourceNum, false))
      ajouter(service);
  }

  const std::vector<uint32_t> eleves = t.ElevesSurAnnee(
      estClasse ? TypeGenreRessource::Classe : TypeGenreRessource::Groupe, ARessourceNum);
  bool avecFiliere = false;
  // For a class, one pupil whose stream has a row among the booklet's teachings is enough to set
  // the flag. A group starts with false and depends on the correspondences examined further down.
  if (estClasse) {
    auto& enseignements = TableDeBase<TXiEnseignementLivretScolaire>(FBaseXi);
    auto& elevesTable = TableDeBase<TXiEleve>(FBaseXi);
    std::set<uint32_t> filieres;
    for (uint32_t eleve : eleves)
      if (elevesTable.ArticleExiste(eleve))
        filieres.insert(elevesTable.Donnees(eleve).NumeroFiliere);
    for (uint32_t enseignement : enseignements)
      if (filieres.contains(enseignements.Donnees(enseignement).NumeroFiliere)) avecFiliere = true;
  }

  std::set<uint32_t> contreparties;
  for (uint32_t service : services) {
    // Services that are not subject services, or whose subject no longer exists, give no row.
    if (!t.Services.EstUnServiceDeMatiere(service)) continue;
    const TypeService& article = t.Services.Donnees(service);
    if (!t.Matieres.ArticleExiste(article.NumeroMatiere)) continue;
    std::vector<uint32_t> liens;
    for (uint32_t correspondance : correspondances)
      if (correspondances.Donnees(correspondance).NumeroService == service)
        liens.push_back(correspondance);
    // Second chance for the flag: a correspondence of a pupil of this class sets it, and for a
    // group any correspondence does. Once true it stays so for the services that follow and for
    // the value written at the end.
    if (!avecFiliere) {
      for (uint32_t lien : liens) {
        if (!estClasse ||
            (t.Eleves && t.Eleves->ClasseDEleveSurAnnee(
                             correspondances.Donnees(lien).NumeroEleve) == ARessourceNum)) {
          avecFiliere = true;
          break;
        }
      }
    }
    // The counterpart in the class, and its label when it is a class-and-group service. The
    // suffix belongs to this service alone: a service without such a counterpart has none.
    const uint32_t contrepartie =
        estClasse ? t.Services.ChercherService(GS_Matiere, article.NumeroMatiere, ARessourceNum,
                                               article.NumeroGroupe, article.NumeroProfesseur)
                  : 0;
    std::string suffixe;
    // A class-and-group counterpart "3A/GR1/PROF" gives the suffix "<3A/GR1/PROF>". For a group
    // the suffix stays empty.
    if (estClasse && t.Services.EstUnServiceDeClasseEtDeGroupe(contrepartie))
      suffixe = "<" + TexteService(contrepartie, "/") + ">";
    const std::string matiere = t.Matieres.Donnees(article.NumeroMatiere).Libelle;
    const std::string texte = TexteService(service, "/");

    // By teaching kind, the meta-subjects of the service's correspondences (for a class, of
    // its pupils), and the number of kinds each meta-subject has for the service.
    std::map<uint32_t, std::set<int>> genresDeMeta;
    for (uint32_t lien : liens) {
      const TypeCorrespondanceLivretScolaire& c = correspondances.Donnees(lien);
      genresDeMeta[c.NumeroMetaMatiere].insert(static_cast<int>(c.GenreEnseignement));
    }
    // The correspondences are gathered by service, not by class, so some may belong to pupils
    // elsewhere. This keeps a pair of meta-subject and kind only if a pupil of this class has it.
    auto concerneClasse = [&](uint32_t AMeta, int AGenreEns) {
      for (uint32_t lien : liens) {
        const TypeCorrespondanceLivretScolaire& c = correspondances.Donnees(lien);
        if (c.NumeroMetaMatiere == AMeta && static_cast<int>(c.GenreEnseignement) == AGenreEns &&
            std::find(eleves.begin(), eleves.end(), c.NumeroEleve) != eleves.end())
          return true;
      }
      return false;
    };
    // AMeta must already be a key of genresDeMeta, as it is for the callers that loop over that
    // map; operator[] would otherwise add an empty entry to it.
    auto libelleMeta = [&](uint32_t AMeta, int AGenreEns) {
      std::string libelle =
          metaMatieres.ArticleExiste(AMeta) ? metaMatieres.Donnees(AMeta).Libelle : std::string();
      // The kind is shown only where it is needed to tell rows apart. Correspondences (12, kind
      // 0), (12, kind 3) and (15, kind 0) give 12 two kinds and 15 one, so the two rows of 12
      // carry an abbreviation and that of 15 does not.
      if (genresDeMeta[AMeta].size() > 1)
        libelle += " (" +
                   std::string(AbreviationDeTypeEnseignement(
                       static_cast<TypeGenreEnseignement>(AGenreEns))) +
                   ")";
      return libelle;
    };

    // Three cases get a row outside the booklet with meta-subject 0: any service of a group, a
    // class with no stream found so far, and a class service whose counterpart was already used by
    // an earlier one. With subject "ANGLAIS" and service "3A/PROF" the label starts with "ANGLAIS
    // - 3A/PROF".
    if (!estClasse || !avecFiliere || contreparties.contains(contrepartie)) {
      AjouterDisciplineLivret(ARessource, 0, true, EnsCommun,
                              matiere + " - " + texte + " " + suffixe, service);
      // A group gets its booklet rows in addition to the row above, without a test on its pupils.
      // The names inside the service text are joined with "," here.
      if (!estClasse)
        for (int genre = 0; genre <= 8; ++genre)
          for (const auto& [meta, genres] : genresDeMeta)
            if (genres.contains(genre))
              AjouterDisciplineLivret(ARessource, meta, false,
                                      static_cast<TypeGenreEnseignement>(genre),
                                      matiere + " - " + TexteService(service, ",") + " [" +
                                          libelleMeta(meta, genre) + "]",
                                      service);
      continue;
    }
    // Recorded only for a class service that goes on to the normal rows, so the first one claims
    // the counterpart and later ones fall into the case above.
    contreparties.insert(contrepartie);
    // No correspondence at all: the service still appears, marked as outside the booklet by both
    // the flag and the bracketed text, as in "ANGLAIS - 3A/PROF [HORS LIVRET SCOLAIRE]".
    if (liens.empty()) {
      AjouterDisciplineLivret(
          ARessource, 0, true, EnsCommun,
          matiere + " - " + texte + " [" + ChaineRessource(kSHorsLivretScolaire) + "] " + suffixe,
          service);
      continue;
    }
    // The kind is the outer loop, so rows are ordered by kind and then by meta-subject number. A
    // kind outside 0 to 8 is not written. A service whose correspondences concern no pupil of this
    // class gets no row.
    for (int genre = 0; genre <= 8; ++genre)
      for (const auto& [meta, genres] : genresDeMeta)
        if (genres.contains(genre) && concerneClasse(meta, genre))
          AjouterDisciplineLivret(
              ARessource, meta, false, static_cast<TypeGenreEnseignement>(genre),
              matiere + " - " + texte + " [" + libelleMeta(meta, genre) + "] " + suffixe, service);
  }
  // Written last because the loop over the services may still have turned the flag to true.
  N::CreerBoolean(ARessource, "avecFiliere", avecFiliere);
}

void TUtilitaireListeDeProfesseur::AjouterListeMatieres(boost::json::object& AReponse,
                                                        uint32_t AProfesseur, bool ADepuisServices,
                                                        bool ADepuisCours) {
  TTablesListes t(FBaseXi);
  // The two sources add up, and a subject found by both counts once. If the caller asks for
  // neither, the subjects are still listed but none is marked as taught.
  std::set<uint32_t> enseignees;
  if (ADepuisCours) {
    const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementRemplacement,
                                     EnseignementAnnule, EnseignementPermanence,
                                     EnseignementHistorique};
    for (uint32_t matiere :
         t.Liens.MatieresDeProfesseur(AProfesseur, statuts, TypeDomaine::Plein(), true))
      enseignees.insert(matiere);
  }
  if (ADepuisServices)
    for (uint32_t service : t.Services.ListerServicesDeProfesseur(AProfesseur))
      enseignees.insert(t.Services.GetMatiere(service));
  boost::json::array liste;
  // Without the subject label helper the key is still sent, with an empty array.
  if (FXmlDonnee.FMatiere)
    for (uint32_t matiere : t.Matieres) {
      boost::json::object element = FXmlDonnee.FMatiere->ArticleToJSON(matiere, {}, -1, -1, true);
      element["code"] = t.Matieres.Donnees(matiere).Code;
      element["couleur"] = static_cast<int64_t>(t.Matieres.CouleurMatiere(matiere));
      // The whole subject table goes out, and this mark is what lets the receiver pick the
      // teacher's own subjects.
      element["estEnseignee"] = enseignees.contains(matiere);
      liste.push_back(std::move(element));
    }
  AReponse["listeMatieres"] = std::move(liste);
}

void TUtilitaireListeDeProfesseur::AjouterListeNiveaux(boost::json::object& AReponse,
                                                       uint32_t AProfesseur, bool ADepuisServices,
                                                       bool ADepuisCours) {
  TTablesListes t(FBaseXi);
  // Levels are not read from the courses or services themselves: the classes and groups are
  // gathered first, and their levels are looked up afterwards.
  std::set<uint32_t> classes;
  std::set<uint32_t> groupes;
  if (ADepuisCours) t.RessourcesDeCours(AProfesseur, &classes, &groupes);
  if (ADepuisServices)
    for (uint32_t service : t.Services.ListerServicesDeProfesseur(AProfesseur)) {
      // 0 means that the service has no class, or no group; it is skipped so that no level is
      // looked up for it. A class-and-group service adds to both sets.
      if (t.Services.GetClasse(service) != 0) classes.insert(t.Services.GetClasse(service));
      if (t.Services.GetGroupe(service) != 0) groupes.insert(t.Services.GetGroupe(service));
    }
  std::set<uint32_t> enseignes;
  // Several classes of one level merge here: classes 4 and 9, both of level 2, leave a single 2.
  for (uint32_t classe : classes) enseignes.insert(t.Classes.NumeroNiveau(classe));
  for (uint32_t groupe : groupes) enseignes.insert(t.Groupes.NumeroNiveau(groupe));
  boost::json::array liste;
  // As with the subjects, all levels are listed and only the mark depends on the teacher; without
  // the level helper the array is empty.
  if (FXmlDonnee.FNiveau)
    for (uint32_t niveau : t.Niveaux) {
      boost::json::object element = FXmlDonnee.FNiveau->ArticleToJSON(niveau, {}, -1, -1, true);
      element["estEnseigne"] = enseignes.contains(niveau);
      liste.push_back(std::move(element));
    }
  AReponse["listeNiveaux"] = std::move(liste);
}

// Declares the text that AjouterDisciplinesLivret fetches through ChaineRessource. Another
// resource string in this code needs its place in the array, with the array's size raised to
// match.
void EnregistrerUtilitaireListeDeProfesseur() {
  static constexpr std::array<TChaineRessource, 1> chaines{kSHorsLivretScolaire};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
